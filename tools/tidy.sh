#!/usr/bin/env bash
# usage: tools/tidy.sh [FILE_REGEX]    Runs clang-tidy with .clang-tidy over the release build's sources.
# GCC builds the code, so the compile commands lose what clang does not understand: GCC's precompiled header
# (every file includes what it needs without it) and GCC-only warning switches.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/build.sh release >/dev/null
mkdir -p build/tidy
python3 - build/release/compile_commands.json build/tidy/compile_commands.json <<'EOF'
import json, re, sys
commands = json.load(open(sys.argv[1]))
for entry in commands:
    command = re.sub(r" -include \S+cmake_pch\.hxx", "", entry["command"])
    for gcc_only in ("-Winvalid-pch", "-Wno-maybe-uninitialized", "-Wno-restrict", "-Wshadow=local"):
        command = command.replace(" " + gcc_only, "")
    entry["command"] = command
json.dump(commands, open(sys.argv[2], "w"), indent=1)
EOF
run-clang-tidy -quiet -p build/tidy -j "$(nproc)" "${1:-/(src|tests|tools)/}"
