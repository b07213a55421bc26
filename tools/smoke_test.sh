#!/usr/bin/env bash
# usage: tools/smoke_test.sh GAME    Starts the real executable without a display, from another folder, and closes it.
set -euo pipefail
game=$(realpath "$1")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$scratch"
fail() {
    cat output
    echo "smoke test: $1"
    exit 1
}

started=$SECONDS
XDG_DATA_HOME=$scratch SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
    timeout --preserve-status --kill-after=10 3 "$game" >output 2>&1 || fail "the game did not close cleanly"
((SECONDS - started >= 2)) || fail "the game ended before it was asked to"
! grep -q '^\[[EX]\]' output || fail "the game logged an error"
echo "smoke test: the game starts and closes"
