#!/usr/bin/env bash
# bench.sh: builds Release and prints every benchmark figure of the game, each beside its goal.
#
#   tools/bench.sh [BUILD_DIR]      (default /tmp/rebusan-bench; QUICK=1 for short runs)
#
# Frame throughput (headless), desktop frames against their plain-SDL floors, start-up against a
# plain SDL program, peak memory of a scripted run and of the whole game, CPU time of the autoplay
# run. Needs libbenchmark-dev. Every timed run is pinned to one core (BENCH_CPU, default 2), and
# each comparison runs its sides in turn in one run, as the machine may be shared.
set -euo pipefail

SRC=$(cd "$(dirname "$0")/.." && pwd)
BUILD=${1:-/tmp/rebusan-bench}
QUICK=${QUICK:-0}
MIN_TIME=1.0
RUNS=30
[[ $QUICK == 1 ]] && MIN_TIME=0.2 && RUNS=10
CPU=${BENCH_CPU:-2} # every timed run is pinned to this one core
mkdir -p "$BUILD"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software # no GL anywhere
export XDG_CACHE_HOME=$BUILD/cache                                             # the raster cache of these runs

# ---------------------------------------------------------------- build
cmake -S "$SRC" -B "$BUILD/build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DREBUSAN_DESKTOP=ON \
  -DREBUSAN_BENCH=ON >"$BUILD/cmake.log" 2>&1 || {
  cat "$BUILD/cmake.log"
  exit 1
}
JOBS=$(($(nproc) < 4 ? $(nproc) : 4))
ninja -C "$BUILD/build" -j"$JOBS" rebusan frame_bench desktop_bench idle_floor sound_bench synth plain_sdl_start rebusan_assets rebusan_first_raster \
  >"$BUILD/ninja.log" 2>&1 || {
  tail -30 "$BUILD/ninja.log"
  exit 1
}
B=$BUILD/build
GAME=$B/rebusan
ASSETS=$B/assets
export REBUSAN_ASSETS=$ASSETS

echo "== machine: $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ *//')"
echo "== commit: $(git -C "$SRC" rev-parse --short HEAD 2>/dev/null || echo unknown)"

# ---------------------------------------------------------------- 1. frame throughput
echo
echo "== 1. headless frame throughput (goal >= 50000 frames/s, 0 allocations a frame)"
taskset -c "$CPU" "$B/frame_bench" --benchmark_min_time="$MIN_TIME" --benchmark_format=json >"$BUILD/frame.json" 2>/dev/null ||
  "$B/frame_bench" --benchmark_min_time="$MIN_TIME" --benchmark_format=json >"$BUILD/frame.json"
python3 - "$BUILD/frame.json" <<'EOF'
import json, sys
for b in json.load(open(sys.argv[1]))["benchmarks"]:
    if b.get("error_occurred"):
        print(f"  {b['name']:<28} ERROR {b.get('error_message')}"); continue
    fps, allocs = b["frames_per_s"], b["allocs_per_frame"]
    ok = "ok" if fps >= 50000 and allocs == 0 else "MISSED"
    print(f"  {b['name'].split('/')[1]:<18} {fps:>10.0f} frames/s  {b['cpu_time']/1000:6.2f} us  "
          f"{allocs:.2f} allocs/frame  {int(b['draw_calls'])} draw calls  {ok}")
EOF

# ---------------------------------------------------------------- 2. desktop frame against its floors
echo
echo "== 2. desktop frames, software renderer, dummy driver, 540 x 960 (goal <= 2 x the one-copy floor; a still frame next to nothing)"
REPS=15 SECS=0.2
[[ $QUICK == 1 ]] && REPS=5 SECS=0.1
taskset -c "$CPU" "$B/desktop_bench" --reps "$REPS" --seconds "$SECS" | sed 's/^/  /'

# ---------------------------------------------------------------- 2b. a standing screen in a window
echo
echo "== 2b. a standing screen in an X window without a GPU (Xvfb; goal <= 10 x a plain SDL window polling at 30 Hz)"
echo "       the game on its window path (surface: the window's own pixels, the changed boxes sent), on the"
echo "       texture path (GL, llvmpipe here) and on SDL's (its texture behind the window's pixels)"
IDLE_RUNS=3 IDLE_SECS=20
[[ $QUICK == 1 ]] && IDLE_RUNS=1 IDLE_SECS=5
( unset SDL_VIDEODRIVER SDL_RENDER_DRIVER
  IDLE_PATHS=surface,texture,sdl python3 "$SRC/bench/idle_times.py" "$IDLE_RUNS" "$IDLE_SECS" "$CPU" "$GAME" "$B/idle_floor" )

# ---------------------------------------------------------------- 3. start-up
echo
echo "== 3a. start-up: exec to the first presented frame, software renderer, dummy driver"
echo "       (goal <= 1.3 x plain SDL showing the splash as PNG; a first start with no raster cache <= 2 x)"
# Every program ends inside its first SDL_RenderPresent (bench/present_exit.c, preloaded): no PNG
# written, no wait for the next frame tick. The game starts as on the desktop (window, audio).
cc -O2 -shared -fPIC "$SRC/bench/present_exit.c" -o "$BUILD/present_exit.so" -ldl
SPLASH=$ASSETS/sprites/spobawall2.svg                           # what the game's first frame shows
"$B/plain_sdl_start" "$SPLASH" --screenshot "$BUILD/splash.png" # the same picture as a PNG
# The sounds as WAV files, as the synthesiser writes them (what the game shipped before Ogg Vorbis).
WAV_ASSETS=$BUILD/assets-wav
rm -rf "$WAV_ASSETS" && mkdir -p "$WAV_ASSETS/sounds"
for entry in "$ASSETS"/*; do [[ $(basename "$entry") == sounds ]] || ln -s "$entry" "$WAV_ASSETS/"; done
"$B/synth" "$WAV_ASSETS/sounds" >/dev/null
WAV_ASSETS=$WAV_ASSETS python3 "$SRC/bench/start_times.py" "$RUNS" "$CPU" "$BUILD/present_exit.so" "$B/plain_sdl_start" \
  "$GAME" "$SPLASH" "$BUILD/splash.png" 720x1280 768x1024

echo
echo "== 3c. the first play of each sound (SDL_mixer decodes it then), the shipped Ogg Vorbis against WAV"
taskset -c "$CPU" "$B/sound_bench" "$WAV_ASSETS/sounds" --runs "$RUNS"

echo
echo "== 3b. peak resident memory on the desktop platform (dummy driver), from the kernel's own count"
cat >"$BUILD/tour.txt" <<'EOF'
frames 60
goto lvlTitle
frames 60
goto lvlMap
frames 30
press 40 1700
move 40 900
move 40 100
release
frames 30
goto lvl0
frames 120
goto rm1
frames 30
tap 540 300
frames 150
state
EOF
peak() { # peak RSS in kB of a command
  python3 - "$@" <<'EOF'
import resource, subprocess, sys
subprocess.run(sys.argv[1:], check=True, stdout=subprocess.DEVNULL)
print(resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss)
EOF
}
DATA=$(mktemp -d)
TOUR_KB=$(peak taskset -c "$CPU" "$GAME" --data-dir "$DATA" --seed 1 --script "$BUILD/tour.txt")
rm -rf "$DATA" && DATA=$(mktemp -d)
HEAD_KB=$(peak taskset -c "$CPU" "$GAME" --headless --data-dir "$DATA" --seed 1 --script "$BUILD/tour.txt")
# The whole game twice: with no raster cache (a first run makes and writes it as it goes), then with
# the cache that run wrote. The bot closes the house card with its cross, as a player does.
CACHE=$(mktemp -d)
rm -rf "$DATA" && DATA=$(mktemp -d)
COLD_KB=$(XDG_CACHE_HOME=$CACHE peak taskset -c "$CPU" "$GAME" --autoplay --data-dir "$DATA" --seed 1)
rm -rf "$DATA" && DATA=$(mktemp -d)
GAME_KB=$(XDG_CACHE_HOME=$CACHE peak taskset -c "$CPU" "$GAME" --autoplay --data-dir "$DATA" --seed 1)
rm -rf "$CACHE"
python3 - "$GAME_KB" "$TOUR_KB" "$HEAD_KB" "$COLD_KB" <<'EOF'
import sys
g, t, h, c = (int(v) / 1024 for v in sys.argv[1:])
print(f"  the whole game, 130 levels by the bot, raster cache warm: {g:5.1f} MB (goal <= 48)  {'ok' if g <= 48 else 'MISSED'}")
print(f"  the same on a first run (no raster cache):               {c:5.1f} MB (goal <= 48)  {'ok' if c <= 48 else 'MISSED'}")
print(f"  title, list, level, bonus round:       {t:5.1f} MB (goal <= 64)  {'ok' if t <= 64 else 'MISSED'};"
      f"  the same headless {h:.1f} MB")
EOF

echo
echo "== 3c. CPU time of the autoplay run of the whole game (goal <= 5 s)"
rm -rf "$DATA" && DATA=$(mktemp -d)
USAGE=$("$GAME" --help 2>&1 || true)
if [[ $USAGE == *--autoplay* ]]; then
  python3 - taskset -c "$CPU" "$GAME" --headless --autoplay --data-dir "$DATA" --seed 1 <<'EOF'
import resource, subprocess, sys
p = subprocess.run(sys.argv[1:], stdout=subprocess.PIPE, text=True)
u = resource.getrusage(resource.RUSAGE_CHILDREN)
cpu = u.ru_utime + u.ru_stime
last = p.stdout.strip().splitlines()[-1] if p.stdout.strip() else ""
print(f"  exit {p.returncode}, CPU {cpu:.2f} s (user {u.ru_utime:.2f}, sys {u.ru_stime:.2f}), "
      f"peak {u.ru_maxrss/1024:.1f} MB  {'ok' if cpu <= 5 and p.returncode == 0 else 'MISSED'}")
print(f"  summary: {last[:300]}")
EOF
else
  echo "  rebusan has no --autoplay yet: not measured"
fi
rm -rf "$DATA"
