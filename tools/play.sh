#!/usr/bin/env bash
# Sets up, builds and starts Rebusan in a window. Extra arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target rebusan
exec build/rebusan "$@"
