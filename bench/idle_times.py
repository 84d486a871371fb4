#!/usr/bin/python3
"""What a standing screen costs on the desktop: CPU time a second, in an X window with no GPU.

idle_times.py RUNS SECONDS CPU GAME IDLE_FLOOR

On one Xvfb screen (GL there is Mesa's llvmpipe, as for a player without a GPU), in turns, RUNS
times: a plain SDL window polling its events at 30 Hz; the title (`--room lvlTitle`) and a standing
level (`--room lvl0`) as the game runs them, and each one's floor (idle_floor --floor: only the box
that changed, at the rate it changes, made beforehand). Each is measured over SECONDS once it
stands, by the kernel's count of the time its threads ran (schedstat), and so is the X server's
time meanwhile (what it did for that window). Every program is pinned to core CPU, the server to
the next one. Prints min / median / max of each, and the run-by-run ratios.
"""
import os
import statistics
import subprocess
import sys
import tempfile
import time

RUNS, SECONDS, CPU = int(sys.argv[1]), float(sys.argv[2]), int(sys.argv[3])
GAME, FLOOR = sys.argv[4], sys.argv[5]
WINDOW = '540x960'
PATHS = os.environ.get('IDLE_PATHS', 'surface').split(',')  # the game's window paths to measure


def cpu_ns(pid):
    total = 0
    try:
        for tid in os.listdir(f'/proc/{pid}/task'):
            try:
                with open(f'/proc/{pid}/task/{tid}/schedstat') as fh:
                    total += int(fh.read().split()[0])
            except OSError:
                pass
    except OSError:
        pass
    return total


def start_x():
    r, w = os.pipe()
    server_cpu = str((CPU + 1) % os.cpu_count())
    xvfb = subprocess.Popen(['taskset', '-c', server_cpu, 'Xvfb', '-displayfd', str(w), '-screen', '0',
                             '1920x1080x24', '-nolisten', 'tcp'], pass_fds=(w,), stderr=subprocess.DEVNULL)
    os.close(w)
    with os.fdopen(r) as fh:
        display = ':' + fh.readline().strip()
    return display, xvfb


def measure(display, server_pid, cmd, warm, env_more):
    env = dict(os.environ, DISPLAY=display, SDL_AUDIODRIVER='dummy', **env_more)
    for k in ('SDL_VIDEODRIVER', 'SDL_RENDER_DRIVER'):
        env.pop(k, None)
    proc = subprocess.Popen(['taskset', '-c', str(CPU)] + cmd, env=env, stdout=subprocess.PIPE,
                            stderr=subprocess.DEVNULL, text=True)
    time.sleep(warm)
    a, sa, t0 = cpu_ns(proc.pid), cpu_ns(server_pid), time.monotonic()
    time.sleep(SECONDS)
    b, sb, t1 = cpu_ns(proc.pid), cpu_ns(server_pid), time.monotonic()
    alive = proc.poll() is None
    proc.terminate()
    out = proc.communicate(timeout=30)[0]
    if not alive:
        raise SystemExit(f'idle_times: {" ".join(cmd)} ended early')
    return (b - a) / 1e6 / (t1 - t0), (sb - sa) / 1e6 / (t1 - t0), out


def main():
    display, xvfb = start_x()
    data = tempfile.mkdtemp(prefix='rebusan-idle-')
    sides = [('plain', [FLOOR, '--plain', '--window', WINDOW], 2, {})]
    for room, name in (('lvlTitle', 'title'), ('lvl0', 'level')):
        sides.append((f'{name} floor', [FLOOR, '--floor', room, '--window', WINDOW], 6, {}))
        for path in PATHS:
            sides.append((f'{name} game' + ('' if path == 'surface' else f' ({path})'),
                          [GAME, '--data-dir', data, '--seed', '1', '--room', room, '--window', WINDOW], 4,
                          {'REBUSAN_WINDOW_PATH': path}))
    got = {name: [] for name, *_ in sides}
    server = {name: [] for name, *_ in sides}
    notes = {}
    try:
        for run in range(RUNS):
            order = sides[run % len(sides):] + sides[:run % len(sides)]  # a different side goes first each run
            for name, cmd, warm, env in order:
                ms, server_ms, out = measure(display, xvfb.pid, cmd, warm, env)
                got[name].append(ms)
                server[name].append(server_ms)
                if out.strip():
                    notes[name] = out.strip().splitlines()[-1]
    finally:
        xvfb.terminate()
        xvfb.wait()
    print(f'  {RUNS} runs of {SECONDS:.0f} s each, {WINDOW} window on Xvfb; ms of CPU a second, min / median / max')
    print(f'  {"":<24} {"the program":>24} {"the X server meanwhile":>26}')
    for name, *_ in sides:
        g, s = got[name], server[name]
        print(f'  {name:<24} {min(g):6.2f} / {statistics.median(g):6.2f} / {max(g):6.2f}'
              f'   {min(s):6.2f} / {statistics.median(s):6.2f} / {max(s):6.2f}  {notes.get(name, "")}')
    plain = got['plain']
    for name, *_ in sides:
        if ' game' not in name:
            continue
        floor = got[name.split(' game')[0] + ' floor']
        vs_plain = [g / p for g, p in zip(got[name], plain)]
        vs_floor = [g / f for g, f in zip(got[name], floor)]
        ok = 'ok' if statistics.median(vs_plain) <= 10 else 'MISSED'
        print(f'  {name:<24} {statistics.median(vs_plain):5.2f} x the plain window ({min(vs_plain):.2f} to '
              f'{max(vs_plain):.2f}; goal <= 10 x) {ok}; {statistics.median(vs_floor):5.2f} x its floor '
              f'({min(vs_floor):.2f} to {max(vs_floor):.2f})')


if __name__ == '__main__':
    main()
