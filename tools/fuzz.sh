#!/usr/bin/env bash
# Builds the libFuzzer target over data.ini and start-up, and runs it.
#   tools/fuzz.sh [SECONDS]        build, then fuzz for SECONDS (default 600) from fuzz/corpus
# Needs clang with its fuzzer runtime (Debian: apt-get install -y clang libclang-rt-14-dev) and a
# built asset folder (REBUSAN_ASSETS, default build/assets; made by tools/test.sh or play.sh).
# Out of the default build on purpose: CI machines without the fuzzer runtime still build.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-600}
out=${FUZZ_OUT:-build-fuzz}
export REBUSAN_ASSETS=${REBUSAN_ASSETS:-$PWD/build/assets}
if [[ ! -f $REBUSAN_ASSETS/sprites.txt ]]; then
  cmake -S . -B build -G Ninja >/dev/null
  cmake --build build --target rebusan_assets
fi

mkdir -p "$out/obj" "$out/corpus"
# FUZZ_FLAGS adds compiler flags, e.g. -fno-sanitize=float-cast-overflow to fuzz past a known finding.
flags=(-std=c++20 -O1 -g -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined
       -fno-omit-frame-pointer -Isrc "-DREBUSAN_ASSET_DIR=\"$REBUSAN_ASSETS\"" ${FUZZ_FLAGS:-})
# Other flags than the objects were made with: all of them are made again.
if [[ "$(cat "$out/obj/flags" 2>/dev/null)" != "${flags[*]}" ]]; then
  rm -f "$out"/obj/*.o "$out"/obj/*.d
  echo "${flags[*]}" >"$out/obj/flags"
fi
# An object is made again when its source or any header it includes is newer (a changed class layout
# left in an old object breaks the program in ways the sanitizers report far from the cause).
stale() {
  local obj=$1 dep
  [[ -f $obj && -f $obj.d ]] || return 0
  for dep in $(sed -e 's/^[^:]*://' -e 's/\\$//' "$obj.d"); do [[ $dep -nt $obj ]] && return 0; done
  return 1
}
objs=()
jobs=${JOBS:-$(nproc)}  # JOBS=4 on a shared machine
# Every area of the game (a new one too), without the platforms and the programs' main().
for src in src/*/*.cpp; do
  [[ $src != src/platform/* && $src != src/app/main.cpp && $src != src/app/main_web.cpp ]] || continue
  obj=$out/obj/$(echo "${src%.cpp}" | tr / _).o
  objs+=("$obj")
  stale "$obj" || continue
  while (( $(jobs -rp | wc -l) >= jobs )); do wait -n; done
  clang++ "${flags[@]}" -MMD -MF "$obj.d" -c "$src" -o "$obj" &
done
while (( $(jobs -rp | wc -l) > 0 )); do wait -n; done
for obj in "${objs[@]}"; do [[ -f $obj ]] || { echo "fuzz.sh: $obj did not build" >&2; exit 1; }; done
clang++ "${flags[@]/fuzzer-no-link/fuzzer}" fuzz/ini_fuzz.cpp "${objs[@]}" -o "$out/ini_fuzz"

# The long lines are made here rather than committed: one just within the 1 MB a save may have (read),
# one of 10 MB (kept aside unread).
long=$out/corpus/long_line.ini big=$out/corpus/one_long_line.ini
[[ -f $long ]] || { printf '[dat]\nskor='; head -c 1000000 /dev/zero | tr '\0' '7'; printf '\nlv0=3\n'; } >"$long"
[[ -f $big ]] || { printf '[dat]\nskor='; head -c 10000000 /dev/zero | tr '\0' '7'; printf '\nlv0=3\n'; } >"$big"
"$out/ini_fuzz" "$long" "$big" fuzz/corpus/*
# The target holds no memory from one input to the next (run over a corpus again and again, its memory
# stays flat); what grows is ASan's quarantine of freed blocks, 256 MB by default, kept in the size
# classes of the inputs as they change. A smaller one, handed back to the system, keeps the run flat.
export ASAN_OPTIONS=${ASAN_OPTIONS:-quarantine_size_mb=16:allocator_release_to_os_interval_ms=1000}
echo "fuzzing for $seconds s ..."
"$out/ini_fuzz" -max_total_time="$seconds" -max_len=65536 -timeout=10 -rss_limit_mb=2048 \
  -print_final_stats=1 -artifact_prefix="$out/" -dict=fuzz/ini.dict "$out/corpus" fuzz/corpus
