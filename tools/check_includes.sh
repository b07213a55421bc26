#!/usr/bin/env bash
# Fails when a folder includes one that stands above it, or when a platform library leaks out of the engine.
set -euo pipefail
cd "$(dirname "$0")/../src"
layers=(base engine 'run|rules|battle' ui battle_screen encounters documents world save devtools app)
status=0
complain() {
    echo "$1"
    echo "$2"
    status=1
}

allowed=
for layer in "${layers[@]}"; do
    allowed+="${allowed:+|}$layer"
    for folder in ${layer//|/ }; do
        [[ -d $folder ]] || continue
        if found=$(grep -rnP "^#include \"(?!($allowed)/)" "$folder"); then
            complain "src/$folder may include only $allowed, by the path from src/:" "$found"
        fi
    done
done
if found=$(grep -rnE '^#include <(SDL|ft2build|freetype|fontconfig|box2d|imgui)' . --exclude-dir=engine); then
    complain "Only src/engine may include the platform libraries:" "$found"
fi
exit $status
