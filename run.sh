#!/usr/bin/env bash
# Builds and starts the game.
set -euo pipefail
cd "$(dirname "$0")"
tools/build.sh release velloran
exec build/release/velloran
