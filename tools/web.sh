#!/usr/bin/env bash
# Builds the web bundle into build-web/site/.
#   tools/web.sh [build | serve [PORT] | test | perf [RUNS [SLOW_RUNS [SCENE_RUNS [IDLE_RUNS]]]]]
#   serve: builds, then serves the site on http://127.0.0.1:PORT/ (default 8080)
#   test:  builds, then runs the browser tests (tests/web/unpack.mjs, smoke.mjs, play.mjs, app.mjs, saves.mjs) in
#          Debian's chromium, update.mjs in chromium and firefox-esr, and engines.mjs: the player's path in
#          chromium, firefox-esr and WebKitGTK (under Xvfb)
#   perf:  builds, then measures cold starts, also on an emulated phone network and CPU, and the cost of a
#          frame in four scenes on the slow phone against a one-bitmap floor (tests/web/perf.mjs; a benchmark,
#          not a test; 0 runs leave a part out), then a standing title and level's CPU time a second
#          against an empty animation loop and their floors
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
# Emscripten's optimiser finds Debian's acorn through NODE_PATH.
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}

build() {
  command -v emcmake >/dev/null || { echo "web.sh: emcmake missing (apt-get install -y emscripten)" >&2; exit 1; }
  local src=.
  if ! grep -q 'cmake/web.cmake' CMakeLists.txt; then
    # Until CMakeLists.txt includes cmake/web.cmake itself, a small top level of our own stands in for it.
    src=build-web/top
    mkdir -p "$src"
    cat >"$src/CMakeLists.txt.new" <<CMAKE
cmake_minimum_required(VERSION 3.22)
project(rebusan CXX)
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_BUILD_TYPE Release)
add_compile_options(-Wall -Wextra -Werror)
include($root/cmake/web.cmake)
CMAKE
    cmp -s "$src/CMakeLists.txt.new" "$src/CMakeLists.txt" || mv "$src/CMakeLists.txt.new" "$src/CMakeLists.txt"
    rm -f "$src/CMakeLists.txt.new"
  fi
  local home
  home=$(cd "$src" && pwd)
  if [ -f build-web/CMakeCache.txt ] && ! grep -qx "CMAKE_HOME_DIRECTORY:INTERNAL=$home" build-web/CMakeCache.txt; then
    rm -rf build-web/CMakeCache.txt build-web/CMakeFiles  # configured from the other top level before
  fi
  emcmake cmake -S "$src" -B build-web -DREBUSAN_WEB=ON -DCMAKE_BUILD_TYPE=Release >/dev/null
  cmake --build build-web -j "${REBUSAN_JOBS:-4}"
}

# The test's npm packages live in the (ignored) build folder, never in the tree.
npm_ready() {
  local dir=build-web/node
  if ! cmp -s tests/web/package.json "$dir/package.json" || [ ! -d "$dir/node_modules/playwright-core" ] ||
     [ ! -d "$dir/node_modules/puppeteer-core" ]; then
    mkdir -p "$dir"
    cp tests/web/package.json tests/web/package-lock.json "$dir/"
    npm install --prefix "$dir" --no-audit --no-fund >/dev/null
  fi
  export REBUSAN_NODE_MODULES=$root/$dir/node_modules
}

case "${1:-build}" in
  build) build ;;
  serve) build; exec node tests/web/serve.mjs build-web/site "${2:-8080}" ;;
  test) build; npm_ready; node tests/web/unpack.mjs build-web/site && node tests/web/smoke.mjs build-web/site &&
        node tests/web/play.mjs build-web/site && node tests/web/app.mjs build-web/site &&
        node tests/web/saves.mjs build-web/site && node tests/web/update.mjs build-web/site &&
        node tests/web/a11y.mjs build-web/site &&
        node tests/web/engines.mjs build-web/site ;;
  perf) build; npm_ready; node tests/web/perf.mjs build-web/site "${2:-10}" "${3:-5}" "${4:-8}" "${5:-3}" ;;
  *) echo "usage: tools/web.sh [build | serve [PORT] | test | perf [RUNS [SLOW_RUNS [SCENE_RUNS [IDLE_RUNS]]]]]" >&2; exit 2 ;;
esac
