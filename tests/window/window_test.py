#!/usr/bin/python3
"""The desktop window on a small screen: a real X server (Xvfb, 1366 x 768) with a window manager.

window_test.py GAME

A first start opens the window whole inside the screen, frame included, at 9:16; the game ends and
the next start opens it where it was left; a place that lies off the screen, or a damaged file, opens
a window inside the screen again.
"""
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

GAME = sys.argv[1]
SCREEN_W, SCREEN_H = 1366, 768
failures = []


def check(ok, what):
    if not ok:
        failures.append(what)
        print('FAIL: ' + what, file=sys.stderr)
    return ok


def start_x():
    """Xvfb on a free display number, and openbox on it where installed."""
    r, w = os.pipe()
    xvfb = subprocess.Popen(['Xvfb', '-displayfd', str(w), '-screen', '0', f'{SCREEN_W}x{SCREEN_H}x24',
                             '-nolisten', 'tcp'], pass_fds=(w,), stderr=subprocess.DEVNULL)
    os.close(w)
    with os.fdopen(r) as fh:
        display = ':' + fh.readline().strip()
    wm = None
    if shutil.which('openbox'):
        wm = subprocess.Popen(['openbox', '--sm-disable'], env=dict(os.environ, DISPLAY=display),
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        time.sleep(0.5)
    return display, xvfb, wm


def window(display):
    """The game's window as the X server has it: its own area (x, y, w, h) and the whole frame's."""
    env = dict(os.environ, DISPLAY=display)
    for _ in range(100):
        info = subprocess.run(['xwininfo', '-name', 'Rebusan'], env=env, capture_output=True, text=True).stdout
        got = {k: int(v) for k, v in re.findall(r'(Absolute upper-left [XY]|Width|Height):\s+(-?\d+)', info)}
        if len(got) == 4:
            x, y, w, h = (got['Absolute upper-left X'], got['Absolute upper-left Y'], got['Width'], got['Height'])
            props = subprocess.run(['xprop', '-name', 'Rebusan', '_NET_FRAME_EXTENTS'], env=env,
                                   capture_output=True, text=True).stdout
            ext = [int(v) for v in re.findall(r'\d+', props.split('=')[-1])] if '=' in props else [0, 0, 0, 0]
            left, right, top, bottom = ext
            return (x, y, w, h), (x - left, y - top, w + left + right, h + top + bottom)
        time.sleep(0.05)
    return None, None


def play(display, data, settled):
    """Starts the game, waits (15 s at most, as a loaded machine may need) until its window is settled,
    then ends it as the desktop would (SIGTERM). Gives the window's place and frame as last seen."""
    env = dict(os.environ, DISPLAY=display, SDL_AUDIODRIVER='dummy', XDG_CACHE_HOME=data + '/cache')
    env.pop('SDL_VIDEODRIVER', None)
    game = subprocess.Popen([GAME, '--data-dir', data], env=env, stderr=subprocess.PIPE, text=True)
    place, frame = None, None
    deadline = time.monotonic() + 15
    time.sleep(1)
    while time.monotonic() < deadline:
        place, frame = window(display)
        if place and settled(place, frame):
            break
        time.sleep(0.2)
    time.sleep(0.5)  # the place as the window manager last told it, noted by the game
    game.send_signal(signal.SIGTERM)
    try:
        err = game.communicate(timeout=20)[1]
    except subprocess.TimeoutExpired:
        game.kill()
        err = 'did not end'
    check(game.returncode == 0, f'the game ended with {game.returncode}: {err}')
    return place, frame


def inside(frame):
    x, y, w, h = frame
    return x >= 0 and y >= 0 and x + w <= SCREEN_W and y + h <= SCREEN_H


def main():
    display, xvfb, wm = start_x()
    data = tempfile.mkdtemp(prefix='rebusan-window-')
    try:
        place, frame = play(display, data, lambda p, f: inside(f))
        if check(place is not None, 'no window on the screen'):
            x, y, w, h = place
            check(inside(frame), f'the first window {place} (framed {frame}) leaves the screen')
            check(abs(w * 16 - h * 9) <= 16, f'the first window {w} x {h} is not 9:16')
            check(h >= SCREEN_H - 80, f'the first window {w} x {h} is far smaller than the screen')
        ini = os.path.join(data, 'window.ini')
        check(os.path.exists(ini), 'no window.ini after the game ended')

        # Where the player left it, the next start opens it.
        with open(ini, 'w') as fh:
            fh.write('[window]\nx=120\ny=90\nw=360\nh=640\n')
        again, _ = play(display, data, lambda p, f: p == (120, 90, 360, 640))
        check(again == (120, 90, 360, 640), f'the window opened at {again}, not where it was left')

        # Off the screen (a monitor unplugged), or damaged: inside the screen again.
        for text in ('[window]\nx=3000\ny=2000\nw=360\nh=640\n', '[window]\nx=1,0\ny=\nw=abc\nh=640\n\0\xff'):
            with open(ini, 'w') as fh:
                fh.write(text)
            place, frame = play(display, data, lambda p, f: inside(f))
            check(place is not None and inside(frame), f'{text!r}: the window {frame} leaves the screen')
    finally:
        for proc in (wm, xvfb):
            if proc:
                proc.terminate()
                proc.wait()
        shutil.rmtree(data, ignore_errors=True)
    print(f'{0 if failures else 1} passed, {len(failures)} failed')
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())
