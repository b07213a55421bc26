#!/usr/bin/env bash
# usage: tools/soak.sh [monkey|kills|fuzz]...    Abuses the game at full length under the sanitizers; all three by default.
#
# SOAK_SEED repeats an earlier run, and SOAK_JOBS limits the cores. The amounts are SOAK_FRAMES (for each of the monkey's
# starting points), SOAK_KILLS and SOAK_SECONDS (for each fuzzer). Each test's output is left in build/PRESET/soak/.
set -euo pipefail
cd "$(dirname "$0")/.."
readonly all_monkey_frames=2000000
export SOAK_SEED=${SOAK_SEED:-$((RANDOM * 1000))} SOAK_KILLS=${SOAK_KILLS:-200} SOAK_SECONDS=${SOAK_SECONDS:-600}
# Every dynamic_cast compares class names, and checking those comparisons would take a fifth of the time.
export UBSAN_OPTIONS=print_stacktrace=1 ASAN_OPTIONS=handle_abort=1:intercept_strcmp=0
status=0

list_tests() {
    "build/$1/soak_tests" --gtest_list_tests --gtest_filter="$2" | awk '/^[^ ]/ { suite = $1 } /^ / { print suite $1 }'
}

run_test() {
    local output=build/$1/soak/${2##*[./]}.txt
    if "build/$1/soak_tests" --gtest_filter="$2" >"$output" 2>&1; then
        echo "passed ${2##*[./]}: $(grep -E '^[0-9]+ ' "$output")"
    else
        echo "FAILED ${2##*[./]}: see $output"
        return 1
    fi
}
export -f run_test

# usage: run_tests PRESET FILTER
run_tests() {
    mkdir -p "build/$1/soak"
    list_tests "$@" | xargs -n 1 -P "${SOAK_JOBS:-$(nproc)}" bash -c 'run_test "$@"' - "$1" || status=1
}

# The monkey and the fuzzers save thousands of times, and need not wait for a disk.
memory_folder=${TMPDIR:-/tmp}
[[ ! -w /dev/shm ]] || memory_folder=/dev/shm

echo "SOAK_SEED=$SOAK_SEED"
for part in ${@:-monkey kills fuzz}; do
    case $part in
        monkey)
            tools/build.sh sanitize soak_tests
            starts=$(list_tests sanitize 'MonkeyFrom.*' | wc -l)
            SOAK_FRAMES=${SOAK_FRAMES:-$((all_monkey_frames / starts + 1))} TMPDIR=$memory_folder \
                run_tests sanitize 'MonkeyFrom.*'
            ;;
        kills)
            tools/build.sh sanitize soak_tests
            run_tests sanitize 'KilledWhileSaving.*'
            ;;
        fuzz)
            tools/build.sh fuzz soak_tests
            TMPDIR=$memory_folder run_tests fuzz '*Fuzzing.*'
            ;;
        *)
            echo "usage: tools/soak.sh [monkey|kills|fuzz]..." >&2
            exit 2
            ;;
    esac
done
exit $status
