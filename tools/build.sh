#!/usr/bin/env bash
# usage: tools/build.sh PRESET [TARGET...]    Installs what is missing, then builds.
set -euo pipefail
cd "$(dirname "$0")/.."
preset=$1
shift
tools/install_packages.sh
[[ -f build/$preset/build.ninja ]] || cmake --preset "$preset"
cmake --build "build/$preset" --target "${@:-all}"
