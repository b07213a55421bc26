#!/usr/bin/env bash
# usage: ./test.sh [release|sanitize|dev] [CTEST ARGUMENT...]    Builds everything and runs the tests.
set -euo pipefail
cd "$(dirname "$0")"
preset=release
if [[ ${1:-} =~ ^(release|sanitize|dev)$ ]]; then
    preset=$1
    shift
fi
tools/build.sh "$preset"
ctest --preset "$preset" --parallel "$(nproc)" "$@"
