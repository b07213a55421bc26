#!/usr/bin/env bash
# usage: tools/format.sh [--check]    Formats every C++ file, or only checks that it is formatted.
set -euo pipefail
cd "$(dirname "$0")/.."
mode=(-i)
[[ ${1:-} != --check ]] || mode=(--dry-run --Werror)
find . \( -path ./build -o -name '.?*' \) -prune -o \( -name '*.h' -o -name '*.cpp' \) -print0 |
    xargs -0 -n 40 -P "$(nproc)" clang-format "${mode[@]}"
