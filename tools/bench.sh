#!/usr/bin/env bash
# bench.sh: builds Release and prints every benchmark figure of the game, each beside its goal.
#
#   tools/bench.sh [BUILD_DIR]      (default /tmp/rebusan-bench; QUICK=1 for short runs)
#
# Frame throughput (headless), desktop frame against plain SDL, start-up against a plain SDL
# program, peak memory of a scripted run, CPU time of the autoplay run. Needs libbenchmark-dev,
# valgrind is not needed; hyperfine is used when installed (apt-get install -y hyperfine),
# otherwise a simple timing loop.
set -euo pipefail

SRC=$(cd "$(dirname "$0")/.." && pwd)
BUILD=${1:-/tmp/rebusan-bench}
QUICK=${QUICK:-0}
MIN_TIME=1.0
RUNS=30
[[ $QUICK == 1 ]] && MIN_TIME=0.2 && RUNS=10
mkdir -p "$BUILD"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software  # no GL anywhere

# ---------------------------------------------------------------- build
cmake -S "$SRC" -B "$BUILD/build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DREBUSAN_DESKTOP=ON \
  -DREBUSAN_BENCH=ON >"$BUILD/cmake.log" 2>&1 || {
  cat "$BUILD/cmake.log"
  exit 1
}
JOBS=$(($(nproc) < 4 ? $(nproc) : 4))
ninja -C "$BUILD/build" -j"$JOBS" rebusan frame_bench desktop_bench plain_sdl_start rebusan_assets \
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
taskset -c 2 "$B/frame_bench" --benchmark_min_time="$MIN_TIME" --benchmark_format=json >"$BUILD/frame.json" 2>/dev/null ||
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

# ---------------------------------------------------------------- 2. desktop frame against plain SDL
echo
echo "== 2. desktop level frame, software renderer, dummy driver, 540 x 960 (goal <= 1.5 x plain SDL)"
taskset -c 2 "$B/desktop_bench" --benchmark_min_time="$MIN_TIME" 2>/dev/null | grep -E "^desktop" | sed 's/^/  /'

# ---------------------------------------------------------------- 3. start-up
echo
echo "== 3a. start-up: exec to the first presented frame, software renderer, dummy driver (goal <= 1.5 x plain SDL)"
# Both programs end inside their first SDL_RenderPresent (bench/present_exit.c, preloaded): no PNG
# written, no wait for the next frame tick. The game starts as on the desktop (window, audio).
cc -O2 -shared -fPIC "$SRC/bench/present_exit.c" -o "$BUILD/present_exit.so" -ldl
HOOK=$BUILD/present_exit.so
SPLASH=$ASSETS/sprites/spobawall2.svg  # what the game's first frame shows
"$B/plain_sdl_start" "$SPLASH" --screenshot "$BUILD/splash.png"  # the same picture as a PNG
DATA=$(mktemp -d)

C_PNG="env LD_PRELOAD=$HOOK $B/plain_sdl_start $BUILD/splash.png"
C_SVG="env LD_PRELOAD=$HOOK $B/plain_sdl_start $SPLASH"
C_GAME="env LD_PRELOAD=$HOOK $GAME --data-dir $DATA --seed 1 --frames 1"
for c in "$C_PNG" "$C_SVG" "$C_GAME"; do $c || { echo "  failed: $c"; exit 1; }; done
if command -v hyperfine >/dev/null; then
  hyperfine -N -w 3 -r "$RUNS" --export-json "$BUILD/start.json" "$C_PNG" "$C_SVG" "$C_GAME" >/dev/null 2>&1
  python3 - "$BUILD/start.json" <<'EOF2'
import json, sys
r = json.load(open(sys.argv[1]))["results"]
m = [x["mean"] * 1000 for x in r]
sd = [x["stddev"] * 1000 for x in r]
print(f"  plain SDL, splash as PNG      {m[0]:6.1f} ms +-{sd[0]:.1f}")
print(f"  plain SDL, splash SVG 540x960 {m[1]:6.1f} ms +-{sd[1]:.1f}")
print(f"  game, first frame             {m[2]:6.1f} ms +-{sd[2]:.1f}")
for name, k in (("PNG", 0), ("SVG", 1)):
    print(f"  game / plain ({name} floor) = {m[2]/m[k]:.2f}  {'ok' if m[2] <= 1.5 * m[k] else 'MISSED'}")
print("  (hyperfine means, %d runs each after 3 warm-up runs, in one run)" % len(r[0]["times"]))
EOF2
else
  python3 - "$RUNS" "$C_PNG" "$C_SVG" "$C_GAME" <<'EOF2'
import subprocess, sys, time, statistics
runs, cmds = int(sys.argv[1]), [c.split() for c in sys.argv[2:]]
t = [[] for _ in cmds]
for i in range(runs + 3):
    for k, c in enumerate(cmds):
        s = time.perf_counter(); subprocess.run(c, check=True); e = time.perf_counter() - s
        if i >= 3: t[k].append(e * 1000)
m = [statistics.median(x) for x in t]
print(f"  plain SDL PNG {m[0]:.1f} ms, plain SDL SVG {m[1]:.1f} ms, game {m[2]:.1f} ms (medians)")
for name, k in (("PNG", 0), ("SVG", 1)):
    print(f"  game / plain ({name} floor) = {m[2]/m[k]:.2f}  {'ok' if m[2] <= 1.5 * m[k] else 'MISSED'}")
EOF2
fi


echo
echo "== 3b. peak resident memory: title, list, level, bonus round on the desktop platform (goal <= 64 MB)"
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
peak() {  # peak RSS in kB of a command, from the kernel's own count
  python3 - "$@" <<'EOF'
import resource, subprocess, sys
subprocess.run(sys.argv[1:], check=True, stdout=subprocess.DEVNULL)
print(resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss)
EOF
}
rm -rf "$DATA" && DATA=$(mktemp -d)
DESK_KB=$(peak "$GAME" --data-dir "$DATA" --seed 1 --script "$BUILD/tour.txt")
rm -rf "$DATA" && DATA=$(mktemp -d)
HEAD_KB=$(peak "$GAME" --headless --data-dir "$DATA" --seed 1 --script "$BUILD/tour.txt")
"$GAME" --headless --data-dir "$DATA" --seed 1 --script "$BUILD/tour.txt" | tail -1 | grep -o '"room":"[^"]*"' | sed 's/^/  tour ends on /'
python3 -c "
d, h = $DESK_KB / 1024, $HEAD_KB / 1024
print(f'  desktop (SDL, dummy driver) {d:.1f} MB  {\"ok\" if d <= 64 else \"MISSED\"};  headless {h:.1f} MB')"

echo
echo "== 3c. CPU time of the autoplay run of the whole game (goal <= 5 s)"
rm -rf "$DATA" && DATA=$(mktemp -d)
USAGE=$("$GAME" --help 2>&1 || true)
if [[ $USAGE == *--autoplay* ]]; then
  python3 - "$GAME" --headless --autoplay --data-dir "$DATA" --seed 1 <<'EOF'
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
