# start_times.py: exec to first presented frame of the game against plain SDL, every run pinned.
#
#   start_times.py RUNS CPU HOOK PLAIN_SDL_START GAME SPLASH.svg SPLASH.png
#
# HOOK (bench/present_exit.c) ends each process inside its first SDL_RenderPresent. The four
# commands run in turn, RUNS times after 3 warm-up rounds, so drift on a shared machine hits all
# alike. The game starts with its raster cache written by an earlier run; as a new install would
# (no raster cache, no saves, the first screen's rasters that the build made); and with no raster
# anywhere, the build's left out too.
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

runs, cpu, hook, plain, game, svg, png = int(sys.argv[1]), sys.argv[2], *sys.argv[3:]
tmp = tempfile.mkdtemp()
data, warm, cold = (os.path.join(tmp, d) for d in ("data", "warm", "cold"))
game_cmd = [game, "--data-dir", data, "--seed", "1", "--frames", "1"]
# The build's assets without the rasters it made (links to everything else).
assets = os.path.join(os.path.dirname(svg), "..")
bare = os.path.join(tmp, "assets")
os.mkdir(bare)
for entry in os.listdir(assets):
    if entry != "raster":
        os.symlink(os.path.abspath(os.path.join(assets, entry)), os.path.join(bare, entry))


def run(cmd, cache, hooked=True):
    env = dict(os.environ, XDG_CACHE_HOME=cache)
    if hooked:
        env["LD_PRELOAD"] = hook
    start = time.perf_counter()
    subprocess.run(["taskset", "-c", cpu] + cmd, env=env, check=True, stdout=subprocess.DEVNULL)
    return (time.perf_counter() - start) * 1000


def first_start(extra=()):
    for d in (cold, data):
        shutil.rmtree(d, ignore_errors=True)
    return run(game_cmd + list(extra), cold)


# The game writes its raster cache once a frame is out, which the hook never lets happen.
run([game, "--data-dir", data, "--seed", "1", "--frames", "2"], warm, hooked=False)
sides = {
    "plain SDL, splash as PNG": lambda: run([plain, png], warm),
    "plain SDL, splash as SVG": lambda: run([plain, svg], warm),
    "game, raster cache warm": lambda: run(game_cmd, warm),
    "game, first start": first_start,
    "game, no raster anywhere": lambda: first_start(["--assets", bare]),
}
times = {k: [] for k in sides}
for i in range(runs + 3):
    for k, f in sides.items():
        ms = f()
        if i >= 3:
            times[k].append(ms)
shutil.rmtree(tmp, ignore_errors=True)

for k, v in times.items():
    print(f"  {k:<25} min {min(v):5.1f}  median {statistics.median(v):5.1f}  max {max(v):5.1f} ms")
floor = times["plain SDL, splash as PNG"]
for k, goal in (("game, raster cache warm", 1.3), ("game, first start", 2.0), ("game, no raster anywhere", None)):
    ratio = [a / b for a, b in zip(times[k], floor)]
    q = statistics.median(ratio)
    verdict = "(what the build's rasters spare)" if goal is None else f"(goal <= {goal})  {'ok' if q <= goal else 'MISSED'}"
    print(f"  {k} / plain PNG, run by run: min {min(ratio):.2f}  median {q:.2f}  max {max(ratio):.2f} {verdict}")
print(f"  ({runs} runs of each in turn after 3 warm-up rounds, pinned to cpu {cpu})")
