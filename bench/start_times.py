# start_times.py: exec to first presented frame of the game against plain SDL, every run pinned.
#
#   start_times.py RUNS CPU HOOK PLAIN_SDL_START GAME SPLASH.svg SPLASH.png [WxH ...]
#
# HOOK (bench/present_exit.c) ends each process inside its first SDL_RenderPresent. The four
# commands run in turn, RUNS times after 3 warm-up rounds, so drift on a shared machine hits all
# alike. The game starts with its raster cache written by an earlier run; as a new install would
# (no raster cache, no saves, the first screen's rasters that the build made); and with no raster
# anywhere, the build's left out too. Each further window size WxH (the build's rasters fit the
# default 540 x 960 only) adds a PNG floor of its own at that size, a first start and a warm one.
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

runs, cpu, hook, plain, game, svg, png = int(sys.argv[1]), sys.argv[2], *sys.argv[3:8]
sizes = sys.argv[8:]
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


def warm_cache(cache, extra=()):  # the game writes its cache once a frame is out, which the hook never lets happen
    subprocess.run([game, "--data-dir", data, "--seed", "1", "--frames", "30"] + list(extra),
                   env=dict(os.environ, XDG_CACHE_HOME=cache), check=True, stdout=subprocess.DEVNULL)


warm_cache(warm)
sides = {
    "plain SDL, splash as PNG": lambda: run([plain, png], warm),
    "plain SDL, splash as SVG": lambda: run([plain, svg], warm),
    "game, raster cache warm": lambda: run(game_cmd, warm),
    "game, first start": first_start,
    "game, no raster anywhere": lambda: first_start(["--assets", bare]),
}
# The same game with its sounds as the synthesiser's WAV files (as shipped before Ogg Vorbis).
wav_assets = os.environ.get("WAV_ASSETS")
if wav_assets:
    sides["game, warm, sounds as WAV"] = lambda: run(game_cmd + ["--assets", wav_assets], warm)
for size in sizes:
    window = ["--window", size]
    size_png = os.path.join(tmp, f"splash-{size}.png")
    subprocess.run([plain, svg, "--screenshot", size_png, "--window", size], check=True)
    size_warm = os.path.join(tmp, f"warm-{size}")
    warm_cache(size_warm, window)
    sides[f"{size}: plain SDL, PNG"] = lambda p=size_png, w=window: run([plain, p] + w, warm)
    sides[f"{size}: game, cache warm"] = lambda c=size_warm, w=window: run(game_cmd + w, c)
    sides[f"{size}: game, first start"] = lambda w=window: first_start(w)
times = {k: [] for k in sides}
for i in range(runs + 3):
    for k, f in sides.items():
        ms = f()
        if i >= 3:
            times[k].append(ms)
shutil.rmtree(tmp, ignore_errors=True)

for k, v in times.items():
    print(f"  {k:<32} min {min(v):5.1f}  median {statistics.median(v):5.1f}  max {max(v):5.1f} ms")
floor = times["plain SDL, splash as PNG"]
for k, goal in (("game, raster cache warm", 1.3), ("game, first start", 2.0), ("game, no raster anywhere", None)):
    ratio = [a / b for a, b in zip(times[k], floor)]
    q = statistics.median(ratio)
    verdict = "(what the build's rasters spare)" if goal is None else f"(goal <= {goal})  {'ok' if q <= goal else 'MISSED'}"
    print(f"  {k} / plain PNG, run by run: min {min(ratio):.2f}  median {q:.2f}  max {max(ratio):.2f} {verdict}")
if wav_assets:
    ratio = [a / b for a, b in zip(times["game, raster cache warm"], times["game, warm, sounds as WAV"])]
    print(f"  game, raster cache warm / the same with WAV sounds, run by run: min {min(ratio):.2f}  "
          f"median {statistics.median(ratio):.2f}  max {max(ratio):.2f}")
for size in sizes:
    floor = times[f"{size}: plain SDL, PNG"]
    for k, goal in ((f"{size}: game, cache warm", 1.3), (f"{size}: game, first start", 2.0)):
        ratio = [a / b for a, b in zip(times[k], floor)]
        q = statistics.median(ratio)
        print(f"  {k} / plain PNG at {size}, run by run: min {min(ratio):.2f}  median {q:.2f}  "
              f"max {max(ratio):.2f} (goal <= {goal})  {'ok' if q <= goal else 'MISSED'}")
print(f"  ({runs} runs of each in turn after 3 warm-up rounds, pinned to cpu {cpu})")
