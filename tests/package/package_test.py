#!/usr/bin/python3
"""The Debian package: built from a desktop build, unpacked into a temporary root, played from there.

package_test.py SOURCE_DIR BUILD_DIR

Checks what a desktop installs (program, assets, desktop entry, icons, manual, copyright), plays from
the launch through the title to a won level on the desktop platform (SDL's dummy driver) with the same
seed as the built program and expects the same run and the same save, in the XDG data folder, with
the unpacked tree left as it was. Validates the AppStream entry with appstreamcli; runs lintian and
desktop-file-validate where they are installed.
"""
import gzip
import json
import os
import shutil
import stat
import struct
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

ICON_SIZES = (16, 24, 32, 48, 64, 128, 256, 512)
failures = []


def check(ok, what):
    if not ok:
        failures.append(what)
        print('FAIL: ' + what, file=sys.stderr)
    return ok


def run(cmd, **kw):
    return subprocess.run(cmd, capture_output=True, text=True, **kw)


def png_size(path):
    with open(path, 'rb') as fh:
        head = fh.read(24)
    if head[:8] != b'\x89PNG\r\n\x1a\n':
        return None
    return struct.unpack('>II', head[16:24])


def snapshot(root):
    """Every path under root with its kind, size and modification time."""
    out = {}
    for base, dirs, files in os.walk(root):
        for name in dirs + files:
            path = os.path.join(base, name)
            st = os.lstat(path)
            out[os.path.relpath(path, root)] = (stat.S_IFMT(st.st_mode), st.st_size, st.st_mtime_ns)
    return out


class Game:
    """The game under the script driver, asked one command at a time (it answers line by line)."""

    def __init__(self, program, env, shot):
        self.shot = shot
        self.proc = subprocess.Popen([program, '--seed', '1', '--script', '-'], stdin=subprocess.PIPE,
                                     stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True, env=env)
        self.log = []  # every line the game printed, to compare runs

    def ask(self, commands, answers):
        self.proc.stdin.write(commands + '\n')
        self.proc.stdin.flush()
        out = []
        for _ in range(answers):
            line = self.proc.stdout.readline()
            if not line:
                raise RuntimeError('the game stopped: ' + self.proc.stderr.read())
            out.append(json.loads(line))
        self.log.extend(out)
        return out

    def state(self, commands=''):
        return self.ask((commands + '\n' if commands else '') + 'state', 1)[0]

    def entities(self, kind):
        self.proc.stdin.write('entities %s\nstate\n' % kind)
        self.proc.stdin.flush()
        out = []
        while True:
            line = json.loads(self.proc.stdout.readline())
            if 'room' in line:
                return [e for e in out if e['type'] == kind]
            out.append(line)

    def until(self, room, what, step='frames 10', tries=60):
        for _ in range(tries):
            state = self.state(step)
            if state['room'] == room:
                return state
        raise RuntimeError('%s: still on %s' % (what, state['room']))

    def play_to_a_won_level(self):
        self.until('lvlTitle', 'the splash and loading screens')
        self.until('lvlMain', 'the play button', 'tap 540 1130\nframes 10')
        self.until('lvlMap', 'the how-to-play screen', 'tap 540 100\nframes 10')
        row = min(self.entities('olv1'), key=lambda e: e['y'])
        self.until('lvl0', 'the first list row', 'tap %d %d\nframes 10' % (row['x'], row['y']))
        self.state('frames 30')  # the picture slides in
        tiles = self.entities('btn_input')
        used = set()
        for slot in self.entities('btn_input_done'):
            tile = next(t for t in tiles if t['c'] == slot['c'] and t['id'] not in used)
            used.add(tile['id'])
            self.state('tap %d %d' % (tile['x'], tile['y']))
        nxt = []
        for _ in range(30):
            nxt = self.entities('btn_next')
            if nxt:
                break
            self.state('frames 5')
        if not nxt:
            raise RuntimeError('no next button after spelling the answer')
        shot = self.ask('frames 12\nscreenshot %s' % self.shot, 1)[0]
        check(shot.get('screenshot') == self.shot, 'screenshot: %s' % shot)
        self.log.pop()  # names this run's own file
        won = self.state('tap %d %d\nframes 30' % (nxt[0]['x'], nxt[0]['y']))
        saved = self.ask('file data.ini', 1)[0]['text']
        self.proc.stdin.close()
        self.proc.wait(timeout=60)
        return won, saved


def play(program, tmp, name):
    home = os.path.join(tmp, name)
    env = {k: v for k, v in os.environ.items() if k != 'REBUSAN_ASSETS' and not k.startswith('XDG_')}
    env.update(HOME=home, XDG_DATA_HOME=os.path.join(home, 'data'), XDG_CACHE_HOME=os.path.join(home, 'cache'),
               SDL_VIDEODRIVER='dummy', SDL_AUDIODRIVER='dummy')
    os.makedirs(home)
    game = Game(program, env, os.path.join(home, 'won.png'))
    won, saved = game.play_to_a_won_level()
    check(game.proc.returncode == 0, '%s: exit status %s' % (name, game.proc.returncode))
    return game, won, saved, home


def main(source, build):
    tmp = tempfile.mkdtemp(prefix='rebusan-package-')
    try:
        made = run([os.path.join(source, 'tools/package.sh'), '--build-dir', build, '--out', tmp])
        if not check(made.returncode == 0, 'tools/package.sh failed: ' + made.stderr):
            return
        deb = made.stdout.strip().splitlines()[-1]
        with open(os.path.join(source, 'packaging/changelog')) as fh:
            version = fh.readline().split('(')[1].split(')')[0]
        fields = run(['dpkg-deb', '-f', deb, 'Package', 'Version', 'Section', 'Depends']).stdout
        check('Package: rebusan\n' in fields and 'Version: %s\n' % version in fields, 'control: ' + fields)
        for dep in ('libsdl2-2.0-0', 'libsdl2-image-2.0-0', 'libsdl2-ttf-2.0-0', 'libsdl2-mixer-2.0-0'):
            check(dep + ' ' in fields, 'Depends lacks ' + dep)

        root = os.path.join(tmp, 'root')
        check(run(['dpkg-deb', '-x', deb, root]).returncode == 0, 'dpkg-deb -x')
        usr = os.path.join(root, 'usr')
        program = os.path.join(usr, 'games/rebusan')
        check(os.access(program, os.X_OK), 'no program at usr/games/rebusan')
        entry = os.path.join(usr, 'share/applications/rebusan.desktop')
        with open(entry) as fh:
            keys = dict(line.rstrip('\n').split('=', 1) for line in fh if '=' in line)
        check(os.path.isfile(os.path.join(usr, 'games', keys.get('Exec', '').split(' ')[0])), 'Exec: no such program')
        check('Game' in keys.get('Categories', '').split(';') and keys.get('Comment[id]'), 'desktop entry: ' + str(keys))
        icon = keys.get('Icon', '')
        for px in ICON_SIZES:
            path = os.path.join(usr, 'share/icons/hicolor/%dx%d/apps/%s.png' % (px, px, icon))
            check(os.path.isfile(path) and png_size(path) == (px, px), 'icon %dx%d' % (px, px))
        check(os.path.isfile(os.path.join(usr, 'share/icons/hicolor/scalable/apps/%s.svg' % icon)), 'scalable icon')
        with gzip.open(os.path.join(usr, 'share/man/man6/rebusan.6.gz'), 'rt') as fh:
            check(fh.read().startswith('.TH REBUSAN 6'), 'manual page')
        with open(os.path.join(usr, 'share/doc/rebusan/copyright')) as fh:
            text = fh.read()
        check(text.startswith('Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/'),
              'copyright format')
        for name in ('CC-BY-4.0', 'OFL-1.1', 'Apache-2.0', 'MIT'):
            check('\nLicense: %s\n ' % name in text, 'copyright: no %s text' % name)
        if shutil.which('desktop-file-validate'):
            said = run(['desktop-file-validate', entry])
            check(said.returncode == 0 and not said.stdout.strip(), 'desktop-file-validate: ' + said.stdout)

        # The software centres' entry: valid for Debian's appstreamcli, alone and with the tree it
        # names (desktop entry, icons), in English and Indonesian, with the screenshots the build made.
        meta = os.path.join(usr, 'share/metainfo/id.studiorebusan.rebusan.metainfo.xml')
        if check(os.path.isfile(meta), 'no metainfo file'):
            for cmd in (['validate', '--no-net', meta], ['validate-tree', '--no-net', root]):
                said = run(['appstreamcli'] + cmd)
                check(said.returncode == 0, 'appstreamcli %s:\n%s%s' % (cmd[0], said.stdout, said.stderr))
            component = ET.parse(meta).getroot()
            check(component.findtext('launchable') == os.path.basename(entry), 'launchable: not the desktop entry')
            lang = '{http://www.w3.org/XML/1998/namespace}lang'
            for tag in ('name', 'summary', 'description/p'):
                langs = {e.get(lang) for e in component.findall(tag)}
                check({None, 'id'} <= langs, '%s: in %s only' % (tag, langs))
            check(component.find('content_rating[@type="oars-1.1"]') is not None, 'no content rating')
            shots = [e.text for e in component.findall('screenshots/screenshot/image')]
            check(shots, 'no screenshot')
            for url in shots:
                made = os.path.join(build, 'packaging/screenshots', url.rsplit('/', 1)[1])
                check(png_size(made) == (540, 960), 'the build made no screenshot %s' % made)

        # Another asset folder is honoured, and a missing one says where it looked.
        said = run([program, '--headless', '--assets', os.path.join(tmp, 'nowhere'), '--frames', '1'])
        check(said.returncode == 1 and 'nowhere/sprites.txt' in said.stderr, '--assets: ' + said.stderr)

        # Played read-only from the unpacked tree, the game writes only to its XDG folders.
        before = snapshot(root)
        for path in [root] + [os.path.join(b, n) for b, ds, fs in os.walk(root) for n in ds + fs]:
            if not os.path.islink(path):
                os.chmod(path, os.stat(path).st_mode & ~0o222)
        built = play(os.path.join(build, 'rebusan'), tmp, 'built')
        installed = play(program, tmp, 'installed')
        check(snapshot(root) == before, 'the game changed its install tree')
        check(installed[1]['room'] == 'lvl0' and installed[1]['globals']['Gcatlvl'] == [1],
              'not on the next level: ' + json.dumps(installed[1])[:200])
        check(installed[0].log == built[0].log, 'the installed game played otherwise than the built one')
        check(installed[2] == built[2] and 'lv0=1' in (installed[2] or ''), 'saves: %r %r' % (installed[2], built[2]))
        with open(os.path.join(installed[3], 'data/rebusan/data.ini')) as fh:
            check(fh.read() == installed[2], 'data.ini is not in XDG_DATA_HOME/rebusan')
        check(png_size(os.path.join(installed[3], 'won.png')) == (540, 960), 'screenshot of the won level')
        check(os.path.isdir(os.path.join(installed[3], 'cache/rebusan/raster')), 'no raster cache in XDG_CACHE_HOME')

        if shutil.which('lintian'):
            said = run(['lintian', '--fail-on', 'error,warning', deb])
            check(said.returncode == 0, 'lintian:\n' + said.stdout)
        else:
            print('lintian is not installed: not run')
    finally:
        for base, dirs, _ in os.walk(tmp):
            for name in dirs:
                os.chmod(os.path.join(base, name), 0o755)
        shutil.rmtree(tmp, ignore_errors=True)


if __name__ == '__main__':
    main(sys.argv[1], sys.argv[2])
    if failures:
        sys.exit('%d check(s) failed' % len(failures))
    print('package: all checks passed')
