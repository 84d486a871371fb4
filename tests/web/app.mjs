// app.mjs: the web game as a phone app, in a real browser: a light site whose pictures survive their
// minifying, a loading screen that waits for a slow package, the screen filled around the 9:16 display
// at every size, the page's own splash handing over to the game with no gap, and the title's two backs
// (a note, then leaving; a closing screen where there is nothing to go back to).
// node app.mjs [SITE_DIR [OUT_DIR]]
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { minifySvg } from '../../web/svgmin.mjs';
import { checks, launch_chromium, serve } from './serve.mjs';

const site = process.argv[2] || 'build-web/site';
const out = process.argv[3] || path.dirname(path.resolve(site));
const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const {check, report} = checks('web app');

const MAX_SITE = 1200000;  // bytes on disk, whatever the server compresses
const LATER_RATE = 40000;  // bytes a second for the later package: it takes several seconds

// ---------------------------------------------------------------- the site's size
const sizes = [];
const walk = (dir) => fs.readdirSync(dir, {withFileTypes: true}).forEach((e) => {
  const p = path.join(dir, e.name);
  if (e.isDirectory()) walk(p);
  else sizes.push([path.relative(site, p), fs.statSync(p).size]);
});
walk(site);
const total = sizes.reduce((n, s) => n + s[1], 0);
check(total <= MAX_SITE, `the whole site is ${(total / 1000).toFixed(0)} KB on disk, at most ${MAX_SITE / 1000} KB ` +
      `(${sizes.sort((a, b) => b[1] - a[1]).slice(0, 5).map(([f, n]) => `${f} ${(n / 1000).toFixed(0)} KB`).join(', ')})`);

const server = await serve(site, 0, {'rebusan_later.data': LATER_RATE});
const url = `http://127.0.0.1:${server.address().port}/`;
const browser = await launch_chromium(['--autoplay-policy=user-gesture-required']);

async function open(context) {
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (e) => errors.push(`page error: ${e.message}`));
  // The browser asks the page before the game (a plain file here) for its favicon: not the game's.
  page.on('console', (m) => {
    if (m.type() === 'error' && !/favicon\.ico$/.test(m.location().url)) errors.push(`console: ${m.text()} (${m.location().url})`);
  });
  const hook = (name, arg) => page.evaluate(([n, a]) => (window.rebusan && window.rebusan.state ? window.rebusan[n](a) : null),
                                            [name, arg]);
  const waitFor = (fn, arg, timeout = 30000) => page.waitForFunction(fn, arg, {timeout});
  const waitRoom = (room) => waitFor((r) => window.rebusan && window.rebusan.state && (window.rebusan.state() || {}).room === r,
                                     room);
  const waitFrames = async (n) => {
    const target = (await hook('frames')) + n;
    await waitFor((t) => window.rebusan.frames() >= t, target);
  };
  return {page, errors, hook, waitFor, waitRoom, waitFrames};
}

// No black outside the display: the bars carry the screen's colours; the display stays 9:16 and sharp.
const bars = (page) => page.evaluate(() => {
  const c = document.getElementById('rebusan'), ctx = c.getContext('2d');
  const s = Math.min(c.width / 1080, c.height / 1920), w = 1080 * s, h = 1920 * s;
  const x = (c.width - w) / 2, y = (c.height - h) / 2;
  const regions = x >= 1 ? [[0, 0, Math.floor(x), c.height], [Math.ceil(x + w), 0, c.width, c.height]]
                : y >= 1 ? [[0, 0, c.width, Math.floor(y)], [0, Math.ceil(y + h), c.width, c.height]] : [];
  let dark = 0, seen = 0;
  for (const [x0, y0, x1, y1] of regions) {
    if (x1 <= x0 || y1 <= y0) continue;
    const d = ctx.getImageData(x0, y0, x1 - x0, y1 - y0).data;
    for (let i = 0; i < d.length; i += 4 * 5, ++seen) if (d[i] + d[i + 1] + d[i + 2] < 30) dark++;
  }
  const sharp = c.width === Math.round(c.clientWidth * devicePixelRatio) &&
                c.height === Math.round(c.clientHeight * devicePixelRatio);
  return {dark, seen, bars: regions.length, sharp, share: 1 - (w * h) / (c.width * c.height)};
});

// Share of the pixels of two PNG screenshots of one size that differ clearly (by more than 64 in a channel).
const differ = (page, a, b) => page.evaluate(async ([a, b]) => {
  const pixels = async (png) => {
    const img = await createImageBitmap(await (await fetch('data:image/png;base64,' + png)).blob());
    const c = new OffscreenCanvas(img.width, img.height), ctx = c.getContext('2d');
    ctx.drawImage(img, 0, 0);
    return ctx.getImageData(0, 0, img.width, img.height).data;
  };
  const [x, y] = [await pixels(a), await pixels(b)];
  if (x.length !== y.length) return 1;
  let n = 0;
  for (let i = 0; i < x.length; i += 4)
    if (Math.max(Math.abs(x[i] - y[i]), Math.abs(x[i + 1] - y[i + 1]), Math.abs(x[i + 2] - y[i + 2])) > 64) n++;
  return n / (x.length / 4);
}, [a.toString('base64'), b.toString('base64')]);

async function look(p, name, width, height) {
  await p.page.setViewportSize({width, height});
  await p.waitFrames(4);
  const b = await bars(p.page);
  check(b.dark === 0 && b.sharp, `${name} at ${width} x ${height}: ${(b.share * 100).toFixed(0)} % of the screen ` +
        `outside the display, ${b.dark} black pixels of ${b.seen} looked at, drawn at device resolution`);
  await p.page.screenshot({path: path.join(out, `app-${name}-${width}x${height}.png`)});
}

try {
  // ---------------------------------------------------------------- pictures survive their minifying
  const emoji = ['emoji.txt', 'emoji_bonus.txt'].flatMap((f) => fs.readFileSync(path.join(root, 'assets', f), 'utf8')
    .split('\n').map((l) => l.trim()).filter((l) => l && !l.startsWith('#'))
    .map((stem) => path.join(root, 'third_party/node_modules/@twemoji/svg', `${stem}.svg`)));
  const sprites = fs.readdirSync(path.join(root, 'assets/sprites')).map((f) => path.join(root, 'assets/sprites', f));
  const pairs = [...sprites, ...emoji].filter((f) => fs.existsSync(f)).map((f) => {
    const svg = fs.readFileSync(f, 'utf8');
    return {name: path.basename(f), a: svg, b: minifySvg(svg)};
  });
  const plain = await browser.newContext();
  const blank = await plain.newPage();
  const worst = await blank.evaluate(async (list) => {
    const draw = async (svg, w, h) => {
      const img = new Image();
      img.src = URL.createObjectURL(new Blob([svg], {type: 'image/svg+xml'}));
      await img.decode();
      const c = document.createElement('canvas');
      c.width = w; c.height = h;
      const ctx = c.getContext('2d', {willReadFrequently: true});
      ctx.drawImage(img, 0, 0, w, h);
      return ctx.getImageData(0, 0, w, h).data;
    };
    // Per pixel the largest change of a premultiplied channel; edges that move a little change a few
    // pixels a little, a shape that changes changes many a lot.
    let bad = {name: '', mean: 0, big: 0};
    for (const p of list) {
      const m = /<svg[^>]*?width="([\d.]+)"[^>]*?height="([\d.]+)"/.exec(p.a) || [0, 36, 36];
      const k = 240 / Math.max(+m[1], +m[2]), w = Math.max(1, Math.round(m[1] * k)), h = Math.max(1, Math.round(m[2] * k));
      const [a, b] = [await draw(p.a, w, h), await draw(p.b, w, h)];
      let sum = 0, big = 0;
      for (let i = 0; i < a.length; i += 4) {
        let d = Math.abs(a[i + 3] - b[i + 3]);
        for (let j = 0; j < 3; ++j) d = Math.max(d, Math.abs(a[i + j] * a[i + 3] - b[i + j] * b[i + 3]) / 255);
        sum += d;
        if (d > 96) big++;
      }
      const mean = sum / (w * h);
      if (big > bad.big || (big === bad.big && mean > bad.mean)) bad = {name: p.name, mean, big};
    }
    return bad;
  }, pairs);
  const before = pairs.reduce((n, p) => n + p.a.length, 0), after = pairs.reduce((n, p) => n + p.b.length, 0);
  check(worst.mean < 0.5 && worst.big < 40, `${pairs.length} pictures look the same minified ` +
        `(${(before / 1000).toFixed(0)} KB to ${(after / 1000).toFixed(0)} KB; the most changed, ${worst.name}, ` +
        `${worst.mean.toFixed(2)} of 255 on average, ${worst.big} of 57600 pixels by more than 96)`);
  await plain.close();

  // ---------------------------------------------------------------- loading waits for the package
  const phone = await browser.newContext({viewport: {width: 390, height: 844}, deviceScaleFactor: 3, isMobile: true,
                                          hasTouch: true});
  const p = await open(phone);
  await p.page.goto(url + 'manifest.webmanifest');  // a page before the game, to go back to
  await p.page.goto(url);
  await p.waitFor(() => window.rebusan && window.rebusan.state && window.rebusan.state());
  await p.page.evaluate(() => {
    window.seen = [];  // every animation frame: the screen, the share of the package in, calls skipped
    const look = () => {
      const s = window.rebusan.state();
      if (s) window.seen.push({room: s.room, frame: s.frame, progress: window.rebusan.progress(), missed: window.rebusan.missed()});
      requestAnimationFrame(look);
    };
    look();
  });
  await p.waitRoom('lvlTitle');
  const seen = await p.page.evaluate(() => window.seen);
  const loading = seen.filter((s) => s.room === 'lvlLoading');
  const steps = new Set(loading.map((s) => s.progress.toFixed(2))).size;
  const title = seen.find((s) => s.room === 'lvlTitle');
  check(loading.length && loading[loading.length - 1].frame - loading[0].frame > 150,
        `the loading screen stays past its 110 frames while the package comes slowly ` +
        `(${loading.length && loading[loading.length - 1].frame - loading[0].frame} frames)`);
  check(steps >= 5 && loading.every((s, i) => !i || s.progress >= loading[i - 1].progress),
        `its bar follows the bytes received (${steps} steps, never back)`);
  check(title && title.missed === 0 && (await p.hook('soundsPending')) === 0,
        `the title's first frame draws everything, its sounds decoded (${title && title.missed} skipped)`);
  await p.waitFrames(20);

  // ---------------------------------------------------------------- the screen filled
  await look(p, 'title', 390, 844);
  await look(p, 'title', 360, 640);
  await p.page.setViewportSize({width: 390, height: 844});
  await p.waitFrames(3);

  // ---------------------------------------------------------------- back closes a message first
  // A touch first, in the bar beside the display: the game's history entry comes with the first gesture.
  await p.page.touchscreen.tap(4, 4);
  await p.waitFrames(2);
  await p.page.evaluate(() => window.rebusan.showMessage('Game seru lain'));
  await p.page.evaluate(() => history.back());
  await p.waitFrames(3);
  const quiet = (await p.hook('entities', 'oexit'))[0];
  check((await p.hook('messages')) === 0 && quiet && quiet.note === 0 && (await p.hook('state')).room === 'lvlTitle',
        `back closes an open message and goes no further (${await p.hook('messages')} open, note ${quiet && quiet.note})`);

  // ---------------------------------------------------------------- two backs on the title
  await p.page.evaluate(() => history.back());  // the phone's back
  await p.waitFrames(3);
  const note = (await p.hook('entities', 'oexit'))[0];
  check(note && note.note > 40 && (await p.hook('state')).room === 'lvlTitle',
        `the first back shows the note and stays (${note && note.note} frames left)`);
  await p.page.screenshot({path: path.join(out, 'app-note.png')});
  await Promise.all([p.page.waitForURL(url + 'manifest.webmanifest', {timeout: 10000}).catch(() => {}),
                     p.page.evaluate(() => history.back())]);
  check(p.page.url() === url + 'manifest.webmanifest', `a second back within two seconds leaves the game (${p.page.url()})`);
  await p.page.goForward();  // forward again, to the game's page
  await p.waitFor(() => window.rebusan && window.rebusan.state && window.rebusan.state());
  const alive = await p.hook('frames');
  await p.page.waitForTimeout(500);
  check((await p.hook('frames')) > alive, 'coming back to the page, the game runs again');
  check(p.errors.length === 0, `no errors${p.errors.length ? ': ' + p.errors.join('; ') : ''}`);
  await p.page.close();  // one tab plays at a time: the next one would wait for this one

  // ---------------------------------------------------------------- the page's splash, then the game
  // The page draws the splash before the game's script has come (held back here until it has); the game
  // lets it stand for its own splash frames, counted from when it showed, and its first frame is the
  // loading screen's, drawn in the frame the page's splash goes.
  const q = await open(phone);
  await q.page.addInitScript(() => {
    window.handOver = [];  // every animation frame from the splash on: the page's splash there? frames drawn, screen
    const look = () => {
      const shell = !!document.getElementById('rebusan-shell');
      if (shell || window.handOver.length) {
        const game = window.rebusan && window.rebusan.room && window.rebusan.room();
        window.handOver.push({at: performance.now(), shell, drawn: game ? window.rebusan.drawn() : 0, room: game || ''});
      }
      requestAnimationFrame(look);
    };
    requestAnimationFrame(look);
  });
  let release;
  const held = new Promise((r) => { release = r; });
  await q.page.route('**/rebusan.js', async (route) => { await held; await route.continue(); });
  await q.page.goto(url, {waitUntil: 'commit'});
  await q.waitFor(() => performance.getEntriesByName('rebusan-splash').length > 0);
  release();
  await q.waitFor(() => window.rebusan && window.rebusan.room && window.rebusan.room() === 'lvlLogo');
  const shellShot = await q.page.screenshot({path: path.join(out, 'app-splash-page.png')});
  await q.waitRoom('lvlTitle');
  const splashAt = await q.page.evaluate(() => performance.getEntriesByName('rebusan-splash')[0].startTime);
  const frames = await q.page.evaluate(() => window.handOver);
  const firstDrawn = frames.find((f) => f.drawn > 0);
  const gaps = frames.filter((f) => !f.shell && !f.drawn).length;
  check(firstDrawn && firstDrawn.room === 'lvlLoading' && firstDrawn.at - splashAt >= 1300,
        `the page's splash stands for the game's splash frames: the game's first frame is the loading screen's, ` +
        `${firstDrawn ? ((firstDrawn.at - splashAt) / 1000).toFixed(2) : '-'} s after the splash showed (40 frames: 1.33 s)`);
  check(gaps === 0 && frames.some((f) => f.shell) && !frames[frames.length - 1].shell,
        `the game takes over in one frame (${gaps} frames with neither the page's splash nor the game's)`);

  // Nothing before the game in its tab (as in an installed app): a closing screen; its tap starts anew.
  await (await phone.newCDPSession(q.page)).send('Page.resetNavigationHistory');  // the game's page alone
  await q.waitFor(() => window.rebusan.entities('btn_play_PAPA').some((b) => b.enable > 0.5));
  await q.page.keyboard.press('Escape');
  await q.waitFrames(2);
  await q.page.keyboard.press('Escape');
  await q.waitFor(() => window.rebusan.closed(), null, 5000).catch(() => {});
  check(await q.page.isVisible('#rebusan-closed') && q.page.url() === url,
        'with nothing to go back to, a closing screen shows');
  await q.page.screenshot({path: path.join(out, 'app-closed.png')});
  const framesClosed = await q.hook('frames');
  await q.page.waitForTimeout(300);
  check((await q.hook('frames')) === framesClosed, 'the game behind it has stopped');
  await q.page.touchscreen.tap(195, 422);
  await q.waitFor(() => !window.rebusan.closed() && window.rebusan.state().room === 'lvlLogo', null, 5000).catch(() => {});
  check(!(await q.page.isVisible('#rebusan-closed')) && (await q.hook('state')).room === 'lvlLogo',
        `its tap starts the game again (${(await q.hook('state')).room})`);
  // A new game draws its own splash: the page's looked the same, bars and all.
  await q.waitFor(() => window.rebusan.room() === 'lvlLogo' && window.rebusan.drawn() > 0, null, 5000).catch(() => {});
  await q.waitFrames(3);
  const gameShot = await q.page.screenshot({path: path.join(out, 'app-splash-game.png')});
  const apart = await differ(q.page, shellShot, gameShot);
  check(apart < 0.01, `the page's splash is the game's, laid out the same (${(apart * 100).toFixed(2)} % of pixels differ clearly)`);
  check(q.errors.length === 0, `no errors${q.errors.length ? ': ' + q.errors.join('; ') : ''}`);
  await phone.close();

  // ---------------------------------------------------------------- a browser without DecompressionStream
  const desk = await browser.newContext({viewport: {width: 768, height: 1024}});
  await desk.addInitScript(() => { delete window.DecompressionStream; });
  const d = await open(desk);
  await d.page.goto(url + '?room=lvl0');
  await d.waitRoom('lvl0');
  await d.waitFrames(30);
  check((await d.hook('later')) && (await d.hook('missed')) === 0, 'our own inflater unpacks the site where the browser has none');
  await look(d, 'level', 768, 1024);
  await look(d, 'level', 1366, 768);
  await d.page.goto(url);
  await d.waitRoom('lvlTitle');
  await d.waitFrames(20);
  await look(d, 'title', 768, 1024);
  await look(d, 'title', 1366, 768);
  // A still screen draws nothing new until something changes: a new size is such a change.
  await d.page.goto(url + '?room=lvlMap');
  await d.waitRoom('lvlMap');
  await d.waitFrames(60);
  const still = await d.hook('drawn');
  await d.waitFrames(10);
  check((await d.hook('drawn')) === still, 'the list standing still draws nothing new');
  await look(d, 'list', 768, 1024);
  check(d.errors.length === 0, `no errors${d.errors.length ? ': ' + d.errors.join('; ') : ''}`);

  // The module cannot be had: the page says so, over its splash.
  const cold = await browser.newContext({viewport: {width: 390, height: 844}});  // no service worker yet
  const broken = await cold.newPage();
  await broken.route('**/rebusan.wasm.gz', (r) => r.fulfill({status: 404, body: 'gone'}));
  await broken.goto(url);
  await broken.waitForSelector('#rebusan-loading.failed', {timeout: 10000}).catch(() => {});
  const said = await broken.evaluate(() => {
    const top = document.elementFromPoint(innerWidth / 2, innerHeight / 2), cover = document.getElementById('rebusan-loading');
    return {top: cover.contains(top), text: cover.textContent, splash: !!document.getElementById('rebusan-shell')};
  });
  check(said.top && /tidak dapat dimuat/.test(said.text), `without its module the page says so on top (${said.text}` +
        `${said.splash ? ', over the splash' : ''})`);
  await cold.close();
  await desk.close();
} catch (err) {
  check(false, `the run went on to the end (${err.message.split('\n')[0]})`);
} finally {
  await browser.close();
  server.close();
}

report();
