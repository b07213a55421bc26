#!/usr/bin/env bash
# usage: tools/smoke_test.sh GAME    Starts the real executable without a display, from another folder: with
# SDL's dummy driver it must run and close cleanly, and without it, it must say that it has no window and fail.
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

status=0
env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_RUNTIME_DIR="$scratch" XDG_DATA_HOME="$scratch" \
    timeout --kill-after=10 10 "$game" >output 2>&1 || status=$?
((status == 1)) || fail "with no display the game ended with status $status, not 1"
[[ $(grep -c '无法打开游戏窗口' output) == 1 ]] || fail "with no display the game did not say so once"
echo "smoke test: the game starts and closes, and reports a missing display"
