#!/usr/bin/env bash
# usage: tools/balance.sh [EXECUTABLE]    Lets the greedy bot play seeds 1 to 100, and fails when the game has become too
# hard or too easy for it. Without an executable, builds the release one.
set -euo pipefail
cd "$(dirname "$0")/.."
balance=${1:-build/release/balance}
[[ $# -gt 0 ]] || tools/build.sh release balance

runs=$(seq 100 | xargs -n 1 -P "$(nproc)" "$balance")
echo "Where runs ended (count, outcome, floor, enemies):"
cut -d ' ' -f 2- <<<"$runs" | sort | uniq -c
awk '
    $2 == "won" || $3 > 1 { cleared++ }
    $2 == "won" { won++ }
    $2 == "stuck" { stuck++; print "Seed " $1 " got stuck." }
    END {
        printf "Cleared floor 1: %d (wanted: at least 95)\n", cleared
        printf "Finished without a defeat: %d (wanted: 25 to 75)\n", won
        exit !(cleared >= 95 && won >= 25 && won <= 75 && !stuck)
    }' <<<"$runs"
