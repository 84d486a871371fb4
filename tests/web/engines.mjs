// engines.mjs: the player's path in the three browser engines that phones and desktops use: Chromium
// (Debian's chromium through playwright-core), Gecko (Debian's firefox-esr through puppeteer-core over
// WebDriver BiDi) and WebKit (WebKitGTK's MiniBrowser through WebKitWebDriver under Xvfb, driven by the
// small W3C WebDriver client below). Each goes the same way: the splash, the title with every sound
// decoded, level 1 where a tap moves a letter, the win, the save, the sound switch, and a start with the
// network gone; an error or a warning on the console fails it. Then the screenshots of the splash, title,
// level and win must match across the engines (the page's random numbers are one fixed sequence here),
// and every shape of every picture the site ships must stand where Chromium puts it (Gecko drops a point
// list that breaks SVG's grammar, where the others guess).
// node engines.mjs [SITE_DIR [OUT_DIR]]   (REBUSAN_ENGINES=gecko,webkit runs some of them; REBUSAN_VIEW=WxH)
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import { createRequire } from 'node:module';
import net from 'node:net';
import path from 'node:path';
import zlib from 'node:zlib';
import { checks, launch_chromium, serve } from './serve.mjs';

const site = process.argv[2] || 'build-web/site';
const out = process.argv[3] || path.dirname(path.resolve(site));
fs.mkdirSync(out, {recursive: true});
const {check, report} = checks('web engines');
const require = createRequire(import.meta.url);
const Pack = require('../../web/shell.js');
const modules = process.env.REBUSAN_NODE_MODULES || path.resolve('build-web/node/node_modules');

// Nothing leaves the machine: each browser sends what is not for 127.0.0.1 to a proxy that is not there.
const NOWHERE = {host: '127.0.0.1', port: 9};
// CSS pixels, one device pixel each: the shots compare as they are. REBUSAN_VIEW=360x640 takes another phone.
const [W, H] = (process.env.REBUSAN_VIEW || '390x844').split('x').map(Number);
const VIEW = {width: W, height: H};
const HOLD_MS = 120;                     // a finger's tap: down, held for a few game frames, up
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// Nothing waits without an end: every call into an engine has a limit, so has each engine's start and
// its whole path, and so has the run; an engine that stops answering fails the run and says where.
const CALL_S = 30, START_S = 60, PATH_S = 180, RUN_S = 600;
function within(promise, seconds, what) {
  const p = Promise.resolve(promise);
  p.catch(() => {});  // settled later, after the limit: nobody is waiting for it any more
  let timer;
  const limit = new Promise((resolve, reject) => {
    timer = setTimeout(() => reject(new Error(`no answer in ${seconds} s: ${what}`)), seconds * 1000);
  });
  return Promise.race([p, limit]).finally(() => clearTimeout(timer));
}
// The processes this file starts itself, ended when it ends however it ends (the drivers end theirs).
const children = new Set();
process.on('exit', () => children.forEach((c) => c.kill('SIGKILL')));
setTimeout(() => {
  console.log(`FAIL the engines test ended after ${RUN_S} s`);
  process.exit(1);
}, RUN_S * 1000).unref();
// An engine whose every call has its limit. Once given up (out.gone), its calls never answer: a path
// left behind stops where it is instead of going on against the next engine's lines.
function bounded(d) {
  const out = {...d, gone: false};
  for (const k of ['goto', 'reload', 'run', 'tap', 'shot', 'said']) {
    out[k] = (...args) => out.gone ? new Promise(() => {}) : within(d[k](...args), CALL_S, `${d.name}: ${k}`);
  }
  out.close = () => within(d.close(), CALL_S, `${d.name}: close`);
  return out;
}

// ---------------------------------------------------------------- the engines
// Each gives: goto(url), reload(), run(fn, arg) (fn's source runs in the page; its value, awaited, comes
// back as JSON), tap(x, y) in CSS pixels, shot() (PNG bytes of the viewport), said() (the console's
// errors and warnings so far), close(); sound: whether its audio can run here at all.

async function chromium() {
  const browser = await launch_chromium(['--autoplay-policy=user-gesture-required',
                                         `--proxy-server=${NOWHERE.host}:${NOWHERE.port}`]);
  const context = await browser.newContext({viewport: VIEW, deviceScaleFactor: 1, isMobile: true, hasTouch: true});
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  const said = [];
  page.on('pageerror', (e) => said.push(`page error: ${e.message}`));
  page.on('console', (m) => { if (m.type() === 'error' || m.type() === 'warning') said.push(`${m.type()}: ${m.text()}`); });
  return {
    name: 'chromium', version: `Chromium ${browser.version()}`, sound: true,
    goto: (url) => page.goto(url), reload: () => page.reload(),
    run: (fn, arg) => page.evaluate(fn, arg),
    tap: async (x, y) => {
      await cdp.send('Input.dispatchTouchEvent', {type: 'touchStart', touchPoints: [{x, y}]});
      await sleep(HOLD_MS);
      await cdp.send('Input.dispatchTouchEvent', {type: 'touchEnd', touchPoints: []});
    },
    shot: () => page.screenshot(), said: async () => said, close: () => browser.close(),
  };
}

// Debian's firefox-esr, never a downloaded one; puppeteer-core downloads nothing.
async function gecko() {
  const puppeteer = createRequire(path.join(modules, 'x.js'))('puppeteer-core');
  const away = Object.fromEntries(['http', 'ssl'].flatMap((k) => [[`network.proxy.${k}`, NOWHERE.host],
                                                                     [`network.proxy.${k}_port`, NOWHERE.port]]));
  const browser = await puppeteer.launch({browser: 'firefox', protocol: 'webDriverBiDi', headless: true,
                                          executablePath: '/usr/bin/firefox-esr',
                                          extraPrefsFirefox: {'network.proxy.type': 1, ...away}});
  const page = await browser.newPage();
  await page.setViewport({...VIEW, deviceScaleFactor: 1});
  const said = [];
  page.on('pageerror', (e) => said.push(`page error: ${e.message}`));
  page.on('console', (m) => { if (m.type() === 'error' || m.type() === 'warn') said.push(`${m.type()}: ${m.text()}`); });
  return {
    name: 'gecko', version: (await browser.version()).replace(/^firefox\//, 'Firefox '), sound: false,
    goto: (url) => page.goto(url), reload: () => page.reload(),
    run: (fn, arg) => page.evaluate(fn, arg),
    tap: async (x, y) => {
      await page.touchscreen.touchStart(x, y);
      await sleep(HOLD_MS);
      await page.touchscreen.touchEnd();
    },
    shot: async () => Buffer.from(await page.screenshot()), said: async () => said, close: () => browser.close(),
  };
}

// The page's own record of its console, for an engine whose driver tells nothing of it: what the
// page's scripts say as errors and warnings, errors nobody caught, and files that failed to load.
const CONSOLE_RECORD = `(function(){var said=window.rebusanSaid=[];['error','warn'].forEach(function(k){var f=console[k];` +
  `console[k]=function(){said.push(k+': '+[].map.call(arguments,String).join(' '));return f.apply(console,arguments);};});` +
  `addEventListener('error',function(e){said.push('error: '+(e.message||'failed to load '+(e.target&&(e.target.src||e.target.href))));},true);` +
  `addEventListener('unhandledrejection',function(e){said.push('unhandled rejection: '+e.reason);});})();`;

// One random sequence in every engine, so the levels deal the same letters.
const FIXED_RANDOM = `(function(){var s=2463534242;function next(){s^=s<<13;s^=s>>>17;s^=s<<5;return s>>>0;}` +
  `crypto.getRandomValues=function(a){for(var i=0;i<a.length;++i)a[i]=next();return a;};` +
  `Math.random=function(){return next()/4294967296;};})();`;

const freePort = () => new Promise((resolve) => {
  const s = net.createServer().listen(0, '127.0.0.1', () => { const p = s.address().port; s.close(() => resolve(p)); });
});

// WebKitGTK's MiniBrowser through WebKitWebDriver, on an Xvfb screen of the viewport's size: full screen
// it has no toolbar, and then its window takes the phone's size (with the toolbar, 447 px at least).
async function webkit() {
  const lib = fs.readdirSync('/usr/lib').map((d) => `/usr/lib/${d}/webkit2gtk-4.1/MiniBrowser`).find((f) => fs.existsSync(f));
  if (!lib) throw new Error('no MiniBrowser (apt-get install webkit2gtk-driver)');
  const xvfb = spawn('Xvfb', ['-displayfd', '3', '-screen', '0', `${VIEW.width}x${VIEW.height}x24`, '-nolisten', 'tcp'],
                     {stdio: ['ignore', 'ignore', 'ignore', 'pipe']});
  children.add(xvfb);
  let driver = null;
  const stop = () => { if (driver) driver.kill(); xvfb.kill(); children.delete(driver); children.delete(xvfb); };
  let display;
  try {
    display = await within(new Promise((resolve, reject) => {
      let text = '';
      xvfb.stdio[3].on('data', (d) => { text += d; if (text.includes('\n')) resolve(':' + text.trim()); });
      xvfb.on('error', reject);
      xvfb.on('exit', () => reject(new Error('Xvfb ended')));
    }), CALL_S, 'Xvfb\'s display');
  } catch (err) {
    stop();
    throw err;
  }
  const port = await freePort();
  driver = spawn('WebKitWebDriver', [`--port=${port}`], {env: {...process.env, DISPLAY: display}, stdio: 'ignore'});
  children.add(driver);
  const call = async (method, where, body) => {
    const r = await fetch(`http://127.0.0.1:${port}${where}`, {method, headers: {'Content-Type': 'application/json'},
                                                              body: body && JSON.stringify(body),
                                                              signal: AbortSignal.timeout(CALL_S * 1000)});
    const {value} = await r.json();
    if (value && value.error) throw new Error(`WebDriver ${where}: ${value.error}: ${value.message}`);
    return value;
  };
  try {
    for (let tries = 0; ; ++tries) {
      try { if ((await call('GET', '/status')).ready) break; } catch (err) { if (tries > 100) throw err; }
      await sleep(50);
    }
    const session = await call('POST', '/session', {capabilities: {alwaysMatch: {
      'webkitgtk:browserOptions': {binary: lib, args: ['--automation', '--full-screen',
        `--proxy=http://${NOWHERE.host}:${NOWHERE.port}`, '--ignore-host=127.0.0.1']}}}});
    const s = `/session/${session.sessionId}`;
    await call('POST', `${s}/window/rect`, VIEW);
    const said = [];
    const record = async () => {  // the page's record, before the page goes
      const now = await call('POST', `${s}/execute/sync`, {script: 'return window.rebusanSaid || []', args: []}).catch(() => []);
      said.push(...now);
      await call('POST', `${s}/execute/sync`, {script: 'if (window.rebusanSaid) window.rebusanSaid.length = 0', args: []})
        .catch(() => {});
    };
    // fn's source, called in the page with arg; a promise is awaited; a throw comes back as an error.
    const RUN = 'const [src, arg, done] = arguments; Promise.resolve().then(() => (0, eval)("(" + src + ")")(arg))' +
                '.then((v) => done({ok: v === undefined ? null : v}), (e) => done({err: String(e)}));';
    return {
      name: 'webkit', version: `WebKitGTK ${session.capabilities.browserVersion}`, sound: true, head: CONSOLE_RECORD,
      goto: async (url) => { await record(); await call('POST', `${s}/url`, {url}); },
      reload: async () => { await record(); await call('POST', `${s}/refresh`, {}); },
      run: async (fn, arg) => {
        const v = await call('POST', `${s}/execute/async`, {script: RUN, args: [fn.toString(), arg === undefined ? null : arg]});
        if (v && v.err) throw new Error(v.err);
        return v && v.ok;
      },
      // A touch, which WebKitGTK's driver sends as the mouse.
      tap: (x, y) => call('POST', `${s}/actions`, {actions: [{type: 'pointer', id: 'finger', parameters: {pointerType: 'touch'},
        actions: [{type: 'pointerMove', x: Math.round(x), y: Math.round(y), duration: 0}, {type: 'pointerDown', button: 0},
                  {type: 'pause', duration: HOLD_MS}, {type: 'pointerUp', button: 0}]}]}),
      shot: async () => Buffer.from(await call('GET', `${s}/screenshot`), 'base64'),
      said: async () => { await record(); return said; },
      close: async () => { await call('DELETE', s).catch(() => {}); stop(); },
    };
  } catch (err) {
    stop();
    throw err;
  }
}

// ---------------------------------------------------------------- pictures
// The pixels of a PNG (8 bits a channel, RGB or RGBA, as the engines' screenshots come): {w, h, rgba}.
function pixels(png) {
  let at = 8, w = 0, h = 0, channels = 0;
  const data = [];
  while (at < png.length) {
    const len = png.readUInt32BE(at), kind = png.toString('latin1', at + 4, at + 8), body = png.subarray(at + 8, at + 8 + len);
    if (kind === 'IHDR') {
      [w, h, channels] = [body.readUInt32BE(0), body.readUInt32BE(4), {2: 3, 6: 4}[body[9]]];
      if (body[8] !== 8 || !channels || body[12]) throw new Error('PNG: not 8-bit RGB(A), or interlaced');
    } else if (kind === 'IDAT') {
      data.push(body);
    }
    at += 12 + len;
  }
  const raw = zlib.inflateSync(Buffer.concat(data)), stride = w * channels, rgba = new Uint8Array(w * h * 4);
  let prev = new Uint8Array(stride);
  for (let y = 0; y < h; ++y) {
    const filter = raw[y * (stride + 1)], line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    const cur = new Uint8Array(stride);
    for (let i = 0; i < stride; ++i) {
      const a = i >= channels ? cur[i - channels] : 0, b = prev[i], c = i >= channels ? prev[i - channels] : 0;
      const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
      const guess = [0, a, b, (a + b) >> 1, pa <= pb && pa <= pc ? a : pb <= pc ? b : c][filter];
      cur[i] = (line[i] + guess) & 255;
    }
    for (let x = 0; x < w; ++x) for (let k = 0; k < 4; ++k) rgba[(y * w + x) * 4 + k] = k < channels ? cur[x * channels + k] : 255;
    prev = cur;
  }
  return {w, h, rgba};
}

// Share of the pixels of two pictures of one size that differ clearly (by more than 64 in a channel).
function apart(a, b) {
  const [x, y] = [pixels(a), pixels(b)];
  if (x.w !== y.w || x.h !== y.h) return 1;
  let n = 0;
  for (let i = 0; i < x.rgba.length; i += 4) {
    let d = 0;
    for (let k = 0; k < 4; ++k) d = Math.max(d, Math.abs(x.rgba[i + k] - y.rgba[i + k]));
    if (d > 64) n++;
  }
  return n / (x.w * x.h);
}

// Every picture as the site ships it, and the number of sounds.
const later = Pack.unpack(Pack.gunzip(new Uint8Array(fs.readFileSync(path.join(site, 'rebusan_later.data')))));
const boot = /RebusanShell\.start\("([A-Za-z0-9+/=]+)"/.exec(fs.readFileSync(path.join(site, 'index.html'), 'utf8'));
const files = [...Pack.unpack(Pack.gunzip(new Uint8Array(Buffer.from(boot[1], 'base64')))), ...later];
const pictures = files.filter((f) => f.name.endsWith('.svg'))
  .map((f) => ({name: f.name, svg: Buffer.from(f.bytes).toString('utf8')})).filter((f) => !f.svg.includes('<!--rebusan:later-->'));
const SOUNDS = files.filter((f) => /^sounds\/.*\.mp3$/.test(f.name)).length;

// In the page: the box of every shape of every picture, in the picture's own units, as the engine
// reads its geometry (a point list or path it refuses has an empty box).
function shapeBoxes(list) {
  const host = document.createElement('div');
  host.style.cssText = 'position:absolute;left:0;top:0;width:10px;height:10px;overflow:hidden;visibility:hidden';
  document.body.appendChild(host);
  const out = list.map((p) => {
    host.innerHTML = p.svg;
    return [...host.querySelectorAll('polygon, polyline, path, rect, circle, ellipse, line')]
      .filter((el) => !el.closest('defs, clipPath, mask, symbol, pattern'))
      .map((el) => { const b = el.getBBox(); return [b.x, b.y, b.width, b.height].map((v) => Math.round(v * 10) / 10); });
  });
  host.remove();
  return out;
}

// ---------------------------------------------------------------- the player's path
async function playerPath(d, server, shots) {
  const url = `http://127.0.0.1:${server.address().port}/`;
  const run = d.run;
  const waitFor = async (fn, arg, what, timeout = 30000) => {
    const end = Date.now() + timeout;
    for (;;) {
      const v = await run(fn, arg).catch(() => null);
      if (v) return v;
      if (Date.now() > end) throw new Error(`waited ${timeout / 1000} s for ${what}`);
      await sleep(30);
    }
  };
  const state = () => run(() => window.rebusan.state());
  const entities = (type) => run((t) => window.rebusan.entities(t), type);
  const waitRoom = (room) => waitFor((r) => window.rebusan && window.rebusan.room && window.rebusan.room() === r, room,
                                     `the screen ${room}`);
  const waitFrames = async (n) => {
    const target = (await run(() => window.rebusan.frames())) + n;
    await waitFor((t) => window.rebusan.frames() >= t, target, `${n} frames`);
  };
  // A room point of a 1080 x 1920 screen with its view at the origin, through the letterbox, touched.
  const touch = async (x, y) => {
    const [px, py] = await run(([x, y]) => {
      const r = document.getElementById('rebusan').getBoundingClientRect(), s = Math.min(r.width / 1080, r.height / 1920);
      return [r.left + (r.width - 1080 * s) / 2 + x * s, r.top + (r.height - 1920 * s) / 2 + y * s];
    }, [x, y]);
    await d.tap(px, py);
    await waitFrames(2);
  };
  const shot = async (name) => {
    const png = await d.shot();
    fs.writeFileSync(path.join(out, `engines-${d.name}-${name}.png`), png);
    shots[name] = png;
  };
  const stored = (name) => run((n) => localStorage.getItem('rebusan/' + n), name);
  const free = async () => (await entities('btn_input_done')).filter((t) => t.csel === '').length;
  const tileFor = async () => {  // the tile that carries the next free slot's letter
    const slots = new Map((await entities('btn_input_done')).map((s) => [s.id, s]));
    const next = (await state()).globals.Gmat.map((id) => slots.get(id)).find((s) => s && s.csel === '');
    return next && (await entities('btn_input')).find((t) => t.c === next.c);
  };

  // The splash: the page draws it before the game's script has come.
  await d.goto(url);
  await waitFor(() => document.getElementById('rebusan-shell') && performance.getEntriesByName('rebusan-splash').length,
                null, 'the page\'s splash');
  await shot('splash');
  await waitFor(() => window.rebusan && window.rebusan.state && window.rebusan.state(), null, 'the game');
  await run(() => {
    window.seenRooms = [];
    const look = () => {
      const r = window.rebusan.room();
      if (r !== window.seenRooms[window.seenRooms.length - 1]) window.seenRooms.push(r);
      requestAnimationFrame(look);
    };
    look();
  });
  await waitRoom('lvlTitle');
  await waitFor(() => window.rebusan.entities('btn_play_PAPA').some((b) => b.enable > 0.5), null, 'the play button');
  await waitFrames(20);
  await shot('title');
  const seen = await run(() => window.seenRooms);
  check(seen.includes('lvlLoading') && seen.indexOf('lvlLoading') < seen.indexOf('lvlTitle'),
        `${d.name}: splash, loading screen, title (${seen.join(' > ')})`);
  const sounds = await waitFor((n) => window.rebusan.soundsPending() === 0 && window.rebusan.sounds() === n && n, SOUNDS,
                               'the sounds').catch(() => run(() => window.rebusan.sounds()));
  check(sounds === SOUNDS, `${d.name}: all ${SOUNDS} sounds decode (${sounds})`);
  const silent = await run(() => window.rebusan.audio());
  check(silent === 'none', `${d.name}: no audio context before the player's first gesture (${silent})`);

  // To level 1 as a player goes, and a tap that moves a letter.
  const [play] = await entities('btn_play_PAPA');
  await touch(play.x, play.y);
  await waitRoom('lvlMain');
  await touch(540, 100);  // the first touch shows the whole text, the next moves on
  await touch(540, 100);
  await waitRoom('lvlMap');
  await waitFrames(10);
  const [row] = (await entities('olv_PAPA')).sort((a, b) => a.y - b.y);
  await touch(row.x, row.y);
  await waitRoom('lvl0');
  await waitFor(() => window.rebusan.state().globals.Gcanplay > 0.5, null, 'the level to take taps');
  await waitFrames(30);
  await shot('level');
  const before = await free(), tile = await tileFor();
  await touch(tile.x, tile.y);
  check(tile && (await free()) === before - 1, `${d.name}: a tap moves a letter into the answer (${before} free slots, then ${await free()})`);
  const audio = await run(() => window.rebusan.audio());
  check(d.sound ? audio === 'running' : audio !== 'none', `${d.name}: the first taps start the sound (${audio}` +
        `${d.sound ? '' : '; made in the gesture: this headless browser has no sound device to run it on'})`);
  for (let guard = 0; guard < 30; ++guard) {
    const t = await tileFor();
    if (!t) break;
    await touch(t.x, t.y);
  }
  await waitFor(() => window.rebusan.entities('btn_next').length > 0, null, 'the win');
  await waitFor(() => window.rebusan.state().globals.Gscore === 55, null, '55 coins', 10000).catch(() => {});
  check((await state()).globals.Gscore === 55, `${d.name}: level 1 won, the coins rise to 55`);
  await waitFrames(30);
  await shot('win');
  const [next] = await entities('btn_next');
  await touch(next.x, next.y);
  await waitFor(() => window.rebusan.state().globals.Gcatlvl[0] === 1, null, 'level 2');
  const data = await stored('data.ini');
  check(/skor\s*=\s*55\b/.test(data || '') && /lv0\s*=\s*1\b/.test(data || ''),
        `${d.name}: the save holds 55 coins and level 2 (${JSON.stringify(data)})`);

  // A reload keeps it; the sound switch goes off and stays off.
  await d.reload();
  await waitRoom('lvlTitle');
  const kept = (await state()).globals;
  check(kept.Gscore === 55 && kept.Gcatlvl[0] === 1, `${d.name}: a reload keeps the progress (${kept.Gscore} coins)`);
  await waitFor(() => window.rebusan.entities('osound').some((b) => b.enable > 0.5), null, 'the sound switch');
  const [sound] = await entities('osound');
  await touch(sound.x, sound.y);
  const settings = await stored('settings.ini');
  check(/sound\s*=\s*0/.test(settings || ''), `${d.name}: the sound switch goes off and is kept (${JSON.stringify(settings)})`);

  // The service worker keeps the site; with the network gone the game starts from it.
  await waitFor(async () => {
    await navigator.serviceWorker.ready;
    const keys = (await caches.keys()).filter((k) => k.startsWith('rebusan-'));
    return keys.length === 1 && (await (await caches.open(keys[0])).match('rebusan_later.data')) !== undefined;
  }, null, 'the service worker\'s cache');
  server.offline = true;
  await d.reload();
  await waitRoom('lvlTitle');
  await waitFrames(10);
  check((await state()).globals.Gscore === 55, `${d.name}: with the network gone the game starts, its progress there`);
  server.offline = false;
}

// ---------------------------------------------------------------- each engine, then together
const ENGINES = {chromium, gecko, webkit};
const wanted = (process.env.REBUSAN_ENGINES || 'chromium,gecko,webkit').split(',').filter((n) => ENGINES[n]);
const shots = {}, boxes = {}, times = {};
for (const name of wanted) {
  const t0 = Date.now();
  let d = null, server = null;
  try {
    d = bounded(await within(ENGINES[name](), START_S, `${name} to start`));
    server = await serve(site, 0, {}, FIXED_RANDOM + (d.head || ''));
    shots[name] = {};
    await within(playerPath(d, server, shots[name]), PATH_S, `${name}: the player's path`);
    boxes[name] = await d.run(shapeBoxes, pictures);
    const said = await d.said();
    check(said.length === 0, `${name}: nothing on the console${said.length ? ': ' + said.join('; ') : ''}`);
  } catch (err) {
    check(false, `${name}: the path went on to the end (${String(err.message).split('\n')[0]})`);
  } finally {
    if (d) d.gone = true;
    if (d) await d.close().catch(() => {});
    if (server) server.close();
  }
  times[name] = (Date.now() - t0) / 1000;
  console.log(`     ${name}${d ? ` (${d.version})` : ''}: ${times[name].toFixed(1)} s`);
}

// Screens in each engine against Chromium's; every shape of the pictures where Chromium has it.
const SAME = 0.02;  // share of pixels that may differ clearly: animations a frame apart, text drawn a little apart
for (const name of wanted.filter((n) => n !== 'chromium' && shots[n] && shots.chromium)) {
  for (const step of ['splash', 'title', 'level', 'win']) {
    if (!shots[name][step] || !shots.chromium[step]) {
      check(false, `${name}: the ${step} looks as in Chromium (no screenshot of it in ${shots[name][step] ? 'chromium' : name})`);
      continue;
    }
    const share = apart(shots.chromium[step], shots[name][step]);
    check(share < SAME, `${name}: the ${step} looks as in Chromium (${(share * 100).toFixed(2)} % of pixels differ clearly)`);
  }
  if (boxes[name] && boxes.chromium) {
    const off = [];
    pictures.forEach((p, i) => {
      const [x, y] = [boxes.chromium[i], boxes[name][i]];
      const bad = x.findIndex((bx, j) => !y[j] || bx.some((v, k) => Math.abs(v - y[j][k]) > 0.25));
      if (bad >= 0 || x.length !== y.length) off.push(`${p.name} (shape ${bad + 1}: ${JSON.stringify(x[bad])} against ${JSON.stringify(y[bad])})`);
    });
    const count = pictures.reduce((n, p, i) => n + boxes.chromium[i].length, 0);
    check(off.length === 0, `${name}: the ${count} shapes of the ${pictures.length} pictures stand where Chromium puts them` +
          `${off.length ? `; not in ${off.length}: ${off.slice(0, 4).join(', ')}` : ''}`);
  } else {
    check(false, `${name}: the shapes of the pictures stand where Chromium puts them (no boxes from ${boxes[name] ? 'chromium' : name})`);
  }
}
report();
