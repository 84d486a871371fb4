#!/usr/bin/env bash
# Builds the Debian package of the desktop game and prints its path.
#   tools/package.sh [--build-dir DIR] [--out DIR]
# Without --build-dir it sets up and builds the game alone in build-pkg/ (Debian's hardening flags,
# no tests); with it, DIR is a desktop build that is already made (the test command uses build/).
# The package goes to --out (default: dist/).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

build=""
out="$root/dist"
while [ $# -gt 0 ]; do
  case "$1" in
    --build-dir) build=$(realpath "$2"); shift 2 ;;
    --out) mkdir -p "$2"; out=$(realpath "$2"); shift 2 ;;
    *) echo "usage: tools/package.sh [--build-dir DIR] [--out DIR]" >&2; exit 2 ;;
  esac
done

if [ -z "$build" ]; then
  tools/setup.sh
  build="$root/build-pkg"
  export DEB_BUILD_MAINT_OPTIONS=hardening=+all
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DREBUSAN_TESTS=OFF -DREBUSAN_BENCH=OFF \
    -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
    -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" >/dev/null
  cmake --build "$build" -j "${JOBS:-$(nproc)}"
fi
if [ ! -f "$build/CPackConfig.cmake" ]; then
  echo "package: $build is not a desktop build (no CPackConfig.cmake)" >&2
  exit 1
fi

# CPack stages its files below the output folder; a fresh one each time, so nothing stale is packed.
mkdir -p "$out"
stage=$(mktemp -d "$out/.stage.XXXXXX")
trap 'rm -rf "$stage"' EXIT
if ! cpack --config "$build/CPackConfig.cmake" -B "$stage" >"$stage/cpack.log" 2>&1; then
  cat "$stage/cpack.log" >&2
  exit 1
fi
deb=$(ls "$stage"/*.deb)
mv "$deb" "$out/"
echo "$out/$(basename "$deb")"
