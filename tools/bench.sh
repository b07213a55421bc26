#!/usr/bin/env bash
# usage: tools/bench.sh [--once] [GROUP...]    Prints each figure of speed and memory beside its budget; fails when one
# is missed. With --once, each figure is taken once and fails only when it cannot be taken at all or when memory is
# over its budget.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/build.sh release velloran-bench
# The accelerated frame needs a display, for which a virtual one will do.
if [[ -z ${DISPLAY:-}${WAYLAND_DISPLAY:-} ]] && command -v xvfb-run >/dev/null; then
    exec xvfb-run --auto-servernum --server-args='-screen 0 1920x1080x24' build/release/velloran-bench "$@"
fi
exec build/release/velloran-bench "$@"
