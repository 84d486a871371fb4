// perf.mjs: the web build's size and cold start, a benchmark (not a test).
//   node perf.mjs [SITE_DIR [RUNS [SLOW_RUNS [SCENE_RUNS [IDLE_RUNS]]]]]
// First the site's size on disk and over the wire with gzip, file by file.
// Serves the site from 127.0.0.1 with the plain static server and loads it cold (a fresh browser
// context each time: no HTTP cache, no service worker, no storage) in headless Chromium on a
// 390 x 844 phone viewport at device pixel ratio 3, RUNS times (default 10), then on a phone network
// and a slow phone SLOW_RUNS times (default 5), through Chromium's emulation (DevTools protocol):
// 1.6 Mbit/s down, 750 kbit/s up, 150 ms round trip, the CPU 4 times slower. It prints min / median /
// max of:
//   first frame  navigation start to the splash on the screen: the page's 'rebusan-splash' mark (the
//                page draws it itself, web/shell.js) or, where it did not, the game's first frame
//   game         to the game's first frame ('rebusan-game'): the module has come and started; its frames
//                run from there, drawn once the page's splash has stood for the splash frames
//   title        to the title screen's first frame drawn (sampled each animation frame)
// and, unthrottled, the bytes over the wire (headers and bodies) of the requests done before the first
// frame, and the JS heap in use (CDP Runtime.getHeapUsage, after a garbage collection) once the title
// runs with the later package in (the wasm memory, outside it, is printed too). On the phone a bot then
// goes the player's way as fast as the game lets it (play, two touches on how-to-play, the first row):
//   level 1      to level 1's first frame drawn, and whether it drew everything (its picture too) with
//                every sound decoded: "complete when opened"
// The page is watched through window.rebusan.room() and .drawn(), which cost next to nothing, so the
// watching does not slow the slow phone.
//
// Then the cost of a frame, scene by scene, on the slow phone (the CPU 4 times slower, 390 x 844 at
// device pixel ratio 3): the level in play, its win overlay, the bonus round being typed (a key every
// other frame) and the level list dragged up and down by a finger. The main thread's time a frame
// (every task of the page's main thread from one game frame to the next, from a trace) against a floor
// that draws the same frames, each one pre-made bitmap copied to a canvas of the same size, in turns,
// SCENE_RUNS times (default 8) of 60 frames each; also the longest frame, against the 33 ms of 30
// frames a second. Before it, unthrottled, every frame of one period of the scene on the canvas is
// compared with the same frame drawn whole, pixel by pixel (where the build can: window.rebusan.checkWhole).
// Then, still unthrottled, the JS heap's allocation a frame over a period (Chromium's heap sampling,
// collected objects counted), with the functions that made the most: the garbage that brings the
// engine's collections. Before all that, the scene's pictures settle as they have for a player who
// came this far (rasterised and let go; nothing changes for 5 s); after the runs, still slowed, the
// page's heaps and the time of a forced collection of all the engine can free are printed, with the
// rasters made during the runs. REBUSAN_PERF_SCENES=text measures only the scenes whose name holds it;
// REBUSAN_PERF_WHY=1 shows the longest parts of each frame over 33 ms (the engine's work traced too).
//
// Last, a standing screen, IDLE_RUNS times (default 3) in turns, unthrottled: the CPU time a second,
// over 20 s (REBUSAN_PERF_IDLE_SECONDS), of all the browser's processes (the kernel's count) with
// an empty animation-frame loop, the title and a standing level as the game shows them, and each
// one's floor: only the tiles that changed, at the rate they change (floorInPage); and the title with
// less motion, which draws nothing.
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';
import { launch_chromium, serve } from './serve.mjs';

const site = process.argv[2] || 'build-web/site';
const runs = Number(process.argv[3] || 10);
const slowRuns = Number(process.argv[4] || 5);
const sceneRuns = Number(process.argv[5] || 8);
const idleRuns = Number(process.argv[6] || 3);
const server = await serve(site);
const url = `http://127.0.0.1:${server.address().port}/`;
const browser = await launch_chromium();

const median = (xs) => {
  const s = [...xs].sort((a, b) => a - b);
  return s.length % 2 ? s[(s.length - 1) / 2] : (s[s.length / 2 - 1] + s[s.length / 2]) / 2;
};
const spread = (xs, digits = 0, unit = '') => {
  const s = [...xs].sort((a, b) => a - b);
  return `${s[0].toFixed(digits)} / ${median(s).toFixed(digits)} / ${s[s.length - 1].toFixed(digits)}${unit}`;
};

// A fresh phone; slow: the emulated network and CPU. Records every screen's first drawn frame from the start.
async function phone(slow) {
  const context = await browser.newContext({viewport: {width: 390, height: 844}, deviceScaleFactor: 3,
                                            isMobile: true, hasTouch: true});
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  await cdp.send('Network.enable');
  await cdp.send('Network.setCacheDisabled', {cacheDisabled: true});
  if (slow) {
    await cdp.send('Network.emulateNetworkConditions', {offline: false, latency: 150, downloadThroughput: 1.6e6 / 8,
                                                        uploadThroughput: 0.75e6 / 8, connectionType: 'cellular3g'});
    await cdp.send('Emulation.setCPUThrottlingRate', {rate: 4});
  }
  await page.addInitScript(() => {
    // Each screen: when it was first seen, and when its first frame had been drawn, with what it missed.
    window.seen = [];
    const look = () => {
      const r = window.rebusan && window.rebusan.room ? window.rebusan.room() : null;
      if (r) {
        const last = window.seen[window.seen.length - 1], drawn = window.rebusan.drawn();
        if (!last || last.room !== r) window.seen.push({room: r, at: performance.now(), drawn, shown: 0});
        else if (!last.shown && drawn > last.drawn)
          Object.assign(last, {shown: performance.now(), missed: window.rebusan.missed(),
                               sounds: window.rebusan.soundsPending(), later: window.rebusan.later()});
      }
      requestAnimationFrame(look);
    };
    requestAnimationFrame(look);
  });
  const marks = () => page.evaluate(() => Object.fromEntries(performance.getEntriesByType('mark')
    .filter((m) => m.name.startsWith('rebusan-')).map((m) => [m.name, m.startTime])));
  const shown = (room) => page.waitForFunction((r) => window.seen.some((s) => s.room === r && s.shown), room,
                                               {timeout: 60000, polling: 50});
  return {context, page, cdp, marks, shown};
}

async function coldLoad() {
  const {context, page, cdp, marks, shown} = await phone(false);
  // Wire bytes per request, in CDP's clock; the mark is put on the same clock through the navigation's start.
  const requests = new Map();
  cdp.on('Network.requestWillBeSent', (e) => {
    if (/^https?:/.test(e.request.url)) requests.set(e.requestId, {url: e.request.url, sent: e.timestamp, done: Infinity, bytes: 0});
  });
  cdp.on('Network.loadingFinished', (e) => {
    const r = requests.get(e.requestId);
    if (r) Object.assign(r, {bytes: e.encodedDataLength, done: e.timestamp});
  });
  await page.goto(url, {waitUntil: 'commit'});
  await page.waitForFunction(() => performance.getEntriesByName('rebusan-first-frame').length > 0, null, {timeout: 20000});
  const m = await marks();
  const at = m['rebusan-splash'] ?? m['rebusan-first-frame'];
  const first = [...requests.values()].sort((a, b) => a.sent - b.sent)[0];
  const before = [...requests.values()].filter((r) => (r.done - first.sent) * 1000 <= at);
  await shown('lvlTitle');
  const title = await page.evaluate(() => window.seen.find((s) => s.room === 'lvlTitle').shown);
  await cdp.send('HeapProfiler.collectGarbage');
  const heap = await cdp.send('Runtime.getHeapUsage');
  const wasm = await page.evaluate(() => window.rebusan.memory());
  await context.close();
  return {first: at, game: m['rebusan-game'], title, bytes: before.reduce((n, r) => n + r.bytes, 0),
          requests: before.length, heap: heap.usedSize, wasm,
          urls: before.map((r) => `${path.basename(new URL(r.url).pathname) || '/'} ${r.bytes}`)};
}

// The same cold load on a phone network and a slow phone; the bot plays its way to level 1.
async function slowLoad() {
  const {context, page, cdp, marks, shown} = await phone(true);
  let bytes = 0;
  cdp.on('Network.loadingFinished', (e) => { bytes += e.encodedDataLength; });
  await page.goto(url, {waitUntil: 'commit'});
  const room = (r) => page.waitForFunction((x) => window.rebusan.room() === x, r, {timeout: 60000, polling: 50});
  const touch = async (x, y) => {  // room point of a 1080 x 1920 screen to the page, a finger down and up
    const [px, py] = await page.evaluate(([x, y]) => {
      const r = document.getElementById('rebusan').getBoundingClientRect(), s = Math.min(r.width / 1080, r.height / 1920);
      return [r.left + (r.width - 1080 * s) / 2 + x * s, r.top + (r.height - 1920 * s) / 2 + y * s];
    }, [x, y]);
    await cdp.send('Input.dispatchTouchEvent', {type: 'touchStart', touchPoints: [{x: px, y: py}]});
    const f = await page.evaluate(() => window.rebusan.frames());
    await page.waitForFunction((t) => window.rebusan.frames() >= t, f + 2, {polling: 10});
    await cdp.send('Input.dispatchTouchEvent', {type: 'touchEnd', touchPoints: []});
  };
  await shown('lvlTitle');
  const heard = bytes;
  const m = await marks();
  await page.waitForFunction(() => window.rebusan.entities('btn_play_PAPA').some((b) => b.enable > 0.5), null,
                             {timeout: 60000, polling: 100});
  const [play] = await page.evaluate(() => window.rebusan.entities('btn_play_PAPA'));
  await touch(play.x, play.y);
  await room('lvlMain');
  await touch(540, 100);  // the first touch shows the whole text, the next moves on
  await touch(540, 100);
  await room('lvlMap');
  const rows = await page.evaluate(() => window.rebusan.entities('olv_PAPA').sort((a, b) => a.y - b.y));
  await touch(rows[0].x, rows[0].y);
  await shown('lvl0');
  const seen = await page.evaluate(() => window.seen);
  await context.close();
  const title = seen.find((s) => s.room === 'lvlTitle'), level = seen.find((s) => s.room === 'lvl0');
  return {first: m['rebusan-splash'] ?? m['rebusan-first-frame'], game: m['rebusan-game'], title: title.shown,
          level: level.shown, complete: level.missed === 0 && level.sounds === 0 && level.later, bytes: heard};
}


// ---------------------------------------------------------------- the cost of a frame, scene by scene

const SCENE_FRAMES = 60;   // game frames in one run of a side
const BUDGET_MS = 1000 / 30;

// In the page: a finger in display coordinates (pointer events on the canvas, as a touch makes them),
// waiting for game frames, and the floor's canvas and loop.
function pageTools(level) {
  if (!sessionStorage.getItem('rebusan-perf')) {
    localStorage.setItem('rebusan/data.ini', `[dat]\nlv0=${level}\nskor=50\n`);  // the scene's progress
    sessionStorage.setItem('rebusan-perf', '1');
  }
  let rect = null;  // the canvas's box, once: the finger should cost what a touch costs, nothing more
  window.finger = (type, x, y) => {
    const c = document.getElementById('rebusan'), r = rect || (rect = c.getBoundingClientRect());
    const s = Math.min(r.width / 1080, r.height / 1920);
    c.dispatchEvent(new PointerEvent(type, {pointerId: 7, pointerType: 'touch', isPrimary: true, bubbles: true,
      cancelable: true, clientX: r.left + (r.width - 1080 * s) / 2 + x * s, clientY: r.top + (r.height - 1920 * s) / 2 + y * s,
      buttons: type === 'pointerup' ? 0 : 1}));
  };
  window.afterFrames = (n) => new Promise((done) => {
    const t = window.rebusan.frames() + n;
    const look = () => (window.rebusan.frames() >= t ? done() : requestAnimationFrame(look));
    look();
  });
  window.tap = async (x, y) => {
    finger('pointerdown', x, y);
    await afterFrames(1);
    finger('pointerup', x, y);
    await afterFrames(1);
  };
  // The scene's input, once a game frame (set by the scene); a mark in the trace for each game frame.
  window.sceneInput = null;
  window.marking = false;
  let seen = -1;
  const watch = () => {
    const f = window.rebusan && window.rebusan.frames ? window.rebusan.frames() : -1;
    if (f !== seen) {
      seen = f;
      if (window.marking) performance.mark('rb-frame');
      if (window.sceneInput) window.sceneInput(f);
    }
    requestAnimationFrame(watch);
  };
  requestAnimationFrame(watch);
  // The floor: the frames as bitmaps, copied one a game frame (30 a second, as the game keeps its time)
  // to a canvas of the game's size over the game's.
  window.floorBitmaps = [];
  window.grabFrame = async () => window.floorBitmaps.push(await createImageBitmap(document.getElementById('rebusan')));
  window.floorRun = (n) => new Promise((done) => {
    const game = document.getElementById('rebusan');
    let cv = document.getElementById('rebusan-floor');
    if (!cv) {
      cv = document.createElement('canvas');
      cv.id = 'rebusan-floor';
      cv.style.cssText = 'position:fixed;left:0;top:0;width:100vw;height:100vh;z-index:1;display:block';
      document.body.appendChild(cv);
    }
    // Set only when it differs: setting a canvas's size makes its pixels anew, which the engine counts
    // as memory outside its heap, and that brings on a full collection of its own every few runs.
    if (cv.width !== game.width) cv.width = game.width;
    if (cv.height !== game.height) cv.height = game.height;
    cv.style.display = 'block';
    const ctx = cv.getContext('2d', game.getContext('2d').getContextAttributes());  // made as the game's
    let drawn = 0, last = -1, owed = 0;
    const step = (now) => {
      if (drawn >= n) { cv.style.display = 'none'; done(); return; }
      owed += last < 0 ? BUDGET : now - last;
      last = now;
      if (owed + 2 >= BUDGET) {
        owed = Math.min(owed - BUDGET, BUDGET);
        ctx.drawImage(window.floorBitmaps[drawn % window.floorBitmaps.length], 0, 0);
        if (window.marking) performance.mark('rb-frame');
        drawn++;
      }
      requestAnimationFrame(step);
    };
    const BUDGET = 1000 / 30;
    requestAnimationFrame(step);
  });
}

// Each scene: its progress, the screen it opens, and how it gets there and what its finger does.
const SCENES = [
  {name: 'level in play', level: 0, room: 'lvl0', setup: async () => {}},
  {name: 'win overlay', level: 0, room: 'lvl0', setup: async () => {
    for (const slot of window.rebusan.entities('btn_input_done').filter((s) => !s.csel)) {
      const tile = window.rebusan.entities('btn_input').find((t) => t.c === slot.c && !t.bdone);
      if (tile) await tap(tile.x, tile.y);
    }
    await afterFrames(150);  // every tween of the overlay has settled
  }},
  {name: 'bonus typing', level: 4, room: 'rm1', setup: async () => {
    // The round's room is 540 x 960 on the 1080 x 1920 display; keys have their origin at the top left.
    const start = window.rebusan.entities('ook')[0];
    await tap(2 * start.x, 2 * start.y);
    await afterFrames(4 * 30);  // the 3-2-1 countdown
    const keys = window.rebusan.entities('letter_key'), points = [];
    for (const c of 'REBUSANKATA') {
      const k = keys.find((e) => e.type === `o${c}2` || e.type === `o${c}${c.toLowerCase()}`);
      points.push([2 * (k.x + 23), 2 * (k.y + 25)]);
    }
    const clear = window.rebusan.entities('oHAPUS')[0];
    points.push([2 * (clear.x + 34.5), 2 * (clear.y + 25)]);  // 12 taps make one period of typing
    window.sceneInput = (f) => {
      const i = f % 24, p = points[Math.floor(i / 2)];
      finger(i % 2 ? 'pointerup' : 'pointerdown', p[0], p[1]);
    };
    await afterFrames(48);
  }},
  {name: 'list dragged', level: 40, room: 'lvlMap', setup: async () => {
    finger('pointerdown', 40, 1400);  // beside the rows, moved up and down by 900 display pixels
    window.sceneInput = (f) => {
      const i = f % 60;
      finger('pointermove', 40, 1400 - 30 * (i < 30 ? i : 60 - i));
    };
    await afterFrames(60);
  }},
];

// Per frame, the main thread's time: every top-level task of the page's main thread from the task of
// one frame's mark to the next's, within each run. Returns, per run, the frames' times in ms.
function frameTimes(events, runs) {
  const main = new Set(events.filter((e) => e.name === 'rb-frame').map((e) => `${e.pid}:${e.tid}`));
  const tasks = events.filter((e) => e.ph === 'X' && e.name === 'ThreadControllerImpl::RunTask' && main.has(`${e.pid}:${e.tid}`))
    .sort((a, b) => a.ts - b.ts);
  const top = [];  // a task run inside another is part of it
  for (const t of tasks) if (!top.length || t.ts >= top[top.length - 1].ts + top[top.length - 1].dur) top.push(t);
  const marks = events.filter((e) => e.name === 'rb-frame' || e.name.startsWith('rb-run-')).sort((a, b) => a.ts - b.ts);
  const taskAt = (ts) => {  // the start of the top-level task holding ts
    let lo = 0, hi = top.length - 1;
    while (lo < hi) { const mid = (lo + hi + 1) >> 1; if (top[mid].ts <= ts) lo = mid; else hi = mid - 1; }
    return top[lo] && top[lo].ts <= ts && ts <= top[lo].ts + top[lo].dur ? top[lo].ts : ts;
  };
  const out = runs.map(() => []);
  out.windows = [];  // each frame: its run, ms, and from and to in the trace's time
  let run = -1, starts = [];
  const close = () => {
    for (let k = 1; k + 1 < starts.length; ++k) {  // the first frame of a run follows a pause: left out
      let busy = 0;
      for (const t of top) if (t.ts >= starts[k] && t.ts < starts[k + 1]) busy += t.dur;
      out[run].push(busy / 1000);
      out.windows.push([run, busy / 1000, starts[k], starts[k + 1]]);
    }
  };
  for (const m of marks) {
    if (m.name.startsWith('rb-run-')) {
      if (run >= 0) close();
      run = Number(m.name.slice(7));
      starts = [];
    } else if (run >= 0) {
      starts.push(taskAt(m.ts));
    }
  }
  if (run >= 0) close();
  return out;
}

async function sceneCost(scene, turns) {
  const context = await browser.newContext({viewport: {width: 390, height: 844}, deviceScaleFactor: 3,
                                            isMobile: true, hasTouch: true});
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  await page.addInitScript(pageTools, scene.level);
  await page.goto(url + '?room=' + scene.room);
  await page.waitForFunction((r) => window.rebusan && window.rebusan.room && window.rebusan.room() === r &&
                                    window.rebusan.later(), scene.room, {timeout: 60000, polling: 50});
  await page.evaluate(() => afterFrames(120));  // the picture has slid in
  // The pictures settle as they have for a player who came this far: those decoded ahead for other
  // screens are rasterised and let go, and so are the screen's own, some seconds after their last
  // raster. Settled: nothing held or made for 5 s (at most 40 s). Then the scene is set up.
  const settle = await page.evaluate(async () => {
    const start = performance.now();
    let last = JSON.stringify(window.rebusan.pictures()), since = start;
    while (performance.now() - since < 5000 && performance.now() - start < 40000) {
      await new Promise((r) => setTimeout(r, 250));
      const now = JSON.stringify(window.rebusan.pictures());
      if (now !== last) { last = now; since = performance.now(); }
    }
    return {...window.rebusan.pictures(), seconds: (since - start) / 1000};
  });
  await page.evaluate(scene.setup);
  if ((await page.evaluate(() => window.rebusan.room())) !== scene.room) throw new Error(`${scene.name}: left its screen`);
  // Every frame of a period against the same frame drawn whole; some frames for the floor.
  const pictures = await page.evaluate(async (n) => {
    const worst = {max: 0, differ: 0, frames: 0};
    for (let i = 0; i < n; ++i) {
      await afterFrames(1);
      if (i % 10 === 0) await grabFrame();
      const c = window.rebusan.checkWhole ? window.rebusan.checkWhole() : null;
      if (!c) continue;
      worst.frames++;
      worst.max = Math.max(worst.max, c.max);
      worst.differ = Math.max(worst.differ, c.differ / c.pixels);
    }
    return worst;
  }, SCENE_FRAMES);
  // The check's whole-canvas copies are garbage: collected now, not in the middle of the first run.
  await cdp.send('HeapProfiler.collectGarbage');
  // The JS heap's garbage a frame, unthrottled: every allocation of a period, by the heap's sampling
  // (collected objects counted too), over the frames drawn; with the functions that made the most.
  await cdp.send('HeapProfiler.enable');
  await cdp.send('HeapProfiler.startSampling', {samplingInterval: 512, includeObjectsCollectedByMajorGC: true,
                                                includeObjectsCollectedByMinorGC: true});
  const drawnBefore = await page.evaluate(() => window.rebusan.drawn());
  await page.evaluate((n) => afterFrames(n), SCENE_FRAMES);
  const drawnSampled = (await page.evaluate(() => window.rebusan.drawn())) - drawnBefore;
  const {profile} = await cdp.send('HeapProfiler.stopSampling');
  const byFunction = new Map();
  let allocated = 0;
  const walk = (node) => {
    const f = node.callFrame, where = `${f.functionName || '(anonymous)'} ${path.basename(f.url || '')}:${f.lineNumber + 1}:${f.columnNumber + 1}`;
    allocated += node.selfSize;
    if (node.selfSize) byFunction.set(where, (byFunction.get(where) || 0) + node.selfSize);
    node.children.forEach(walk);
  };
  walk(profile.head);
  const garbage = {perFrame: allocated / Math.max(1, drawnSampled), frames: drawnSampled,
                   top: [...byFunction].sort((a, b) => b[1] - a[1]).slice(0, 8)
                     .map(([where, bytes]) => `${where} ${(bytes / Math.max(1, drawnSampled) / 1024).toFixed(1)} KB`)};
  await cdp.send('HeapProfiler.collectGarbage');
  // REBUSAN_PERF_SETTLE_MS: time to wait after that collection (the engine's memory reducer follows a
  // full collection with one of its own some seconds later, which would otherwise fall into the runs).
  await new Promise((r) => setTimeout(r, Number(process.env.REBUSAN_PERF_SETTLE_MS || 0)));
  await cdp.send('Emulation.setCPUThrottlingRate', {rate: 4});
  await page.evaluate(() => afterFrames(30));
  const before = await page.evaluate(() => window.rebusan.pictures());
  const events = [];
  cdp.on('Tracing.dataCollected', (e) => events.push(...e.value));
  const finished = new Promise((r) => cdp.once('Tracing.tracingComplete', r));
  // REBUSAN_PERF_WHY=1: the trace also records the engine's work, and each frame over budget is shown
  // with the longest parts of it (a look into a slow frame, not for the figures: the recording costs).
  const why = !!process.env.REBUSAN_PERF_WHY;
  await cdp.send('Tracing.start', {categories: 'toplevel,blink.user_timing' + (why ? ',devtools.timeline,v8' : ''),
                                   transferMode: 'ReportEvents'});
  const sides = [];
  for (let t = 0; t < turns; ++t) {
    for (const side of ['game', 'floor']) {
      const run = sides.length;
      sides.push(side);
      const drawn = await page.evaluate(async ([side, run, n]) => {
        window.marking = true;
        performance.mark(`rb-run-${run}`);
        const before = window.rebusan.drawn();
        if (side === 'game') {
          Module.resumeMainLoop();
          await afterFrames(n + 1);
          Module.pauseMainLoop();
        } else {
          await floorRun(n + 1);
        }
        window.marking = false;
        return window.rebusan.drawn() - before;
      }, [side, run, SCENE_FRAMES]);
      if (side === 'game' && drawn < SCENE_FRAMES / 2) console.log(`  (${scene.name}: ${drawn} frames drawn in a run)`);
    }
  }
  await cdp.send('Tracing.end');
  await finished;
  const still = await page.evaluate(() => window.rebusan.room());
  const after = await page.evaluate(() => window.rebusan.pictures());
  // Still slowed: the page's heaps, and how long a forced collection of all the engine can free takes
  // (full collections in a row; the median of 3): how much the heaps weigh on its collections.
  const heap = await cdp.send('Runtime.getHeapUsage');
  const collections = [];
  for (let i = 0; i < 3; ++i) {
    const t = performance.now();
    await cdp.send('HeapProfiler.collectGarbage');
    collections.push(performance.now() - t);
  }
  await context.close();
  if (still !== scene.room) throw new Error(`${scene.name}: left its screen during the runs (${still})`);
  const times = frameTimes(events, sides);
  if (why) {
    for (const [run, ms, from, to] of times.windows) {
      if (sides[run] !== 'game' || ms <= BUDGET_MS) continue;
      const parts = events.filter((e) => e.ph === 'X' && e.ts >= from && e.ts < to && e.dur > 1000 &&
                                         e.name !== 'ThreadControllerImpl::RunTask')
        .sort((a, b) => b.dur - a.dur).slice(0, 16).map((e) => `${e.name} ${(e.dur / 1000).toFixed(1)}`);
      console.log(`  ${scene.name}: a frame of ${ms.toFixed(1)} ms in run ${run}: ${parts.join(', ')}`);
    }
  }
  const mean = (xs) => xs.reduce((a, b) => a + b, 0) / Math.max(1, xs.length);
  const game = [], floor = [], ratios = [], all = [];
  sides.forEach((side, i) => {
    if (side === 'game') { game.push(mean(times[i])); all.push(...times[i]); } else floor.push(mean(times[i]));
  });
  for (let i = 0; i < game.length; ++i) ratios.push(game[i] / floor[i]);
  return {game, floor, ratios, longest: Math.max(...all), over: all.filter((t) => t > BUDGET_MS).length,
          frames: all.length, pictures, garbage, settle, made: after.made - before.made, heap, collection: median(collections)};
}

// ---------------------------------------------------------------- a standing screen

// The CPU time a second of all the browser's processes (its main one, the renderer, the GPU
// process that composites, helpers): the kernel's count of the time their threads ran.
function browserCpuNs() {
  const children = new Map();
  for (const d of fs.readdirSync('/proc')) {
    if (!/^\d+$/.test(d)) continue;
    try {
      const st = fs.readFileSync(`/proc/${d}/stat`, 'utf8');
      const ppid = Number(st.slice(st.lastIndexOf(')') + 2).split(' ')[1]);
      if (!children.has(ppid)) children.set(ppid, []);
      children.get(ppid).push(d);
    } catch { /* gone meanwhile */ }
  }
  let ns = 0;
  for (const todo = [String(process.pid)]; todo.length;) {
    for (const pid of children.get(Number(todo.pop())) || []) {
      todo.push(pid);
      try {
        for (const tid of fs.readdirSync(`/proc/${pid}/task`))
          ns += Number(fs.readFileSync(`/proc/${pid}/task/${tid}/schedstat`, 'utf8').split(' ')[0]);
      } catch { /* gone meanwhile */ }
    }
  }
  return ns;
}

async function cpuPerSecond(seconds) {
  const a = browserCpuNs(), t0 = performance.now();
  await new Promise((r) => setTimeout(r, seconds * 1000));
  return (browserCpuNs() - a) / 1e6 / ((performance.now() - t0) / 1000);
}

// The floor of a standing screen, in the page: FRAMES game frames recorded one by one (the game
// paused between them), and of each only the tiles whose pixels differ from the frame before, kept
// as bitmaps; then a canvas of the game's size and options over the game, showing the first frame,
// where each 1/30 s tick of an animation-frame loop draws that tick's tiles, nothing when none
// changed: only the animated box, at the rate its animation changes. Returns what it draws.
async function floorInPage(frames) {
  const TILE = 32;
  const game = document.getElementById('rebusan'), W = game.width, H = game.height;
  const step = () => new Promise((done) => {
    const f = window.rebusan.frames();
    Module.resumeMainLoop();
    const look = () => (window.rebusan.frames() > f ? (Module.pauseMainLoop(), done()) : requestAnimationFrame(look));
    look();
  });
  Module.pauseMainLoop();
  const probe = document.createElement('canvas');
  probe.width = W, probe.height = H;
  const pc = probe.getContext('2d', {willReadFrequently: true});
  pc.drawImage(game, 0, 0);
  let was = new Uint32Array(pc.getImageData(0, 0, W, H).data.buffer);
  const first = await createImageBitmap(game), ticks = [];
  let changed = 0, area = 0;
  for (let i = 0; i < frames; ++i) {
    await step();
    pc.drawImage(game, 0, 0);
    const now = new Uint32Array(pc.getImageData(0, 0, W, H).data.buffer), runs = [];
    for (let ty = 0; ty < H; ty += TILE) {  // each row of tiles: its changed tiles, next ones joined
      let run = -1;
      const h = Math.min(TILE, H - ty);
      for (let tx = 0; tx <= W; tx += TILE) {
        let differs = false;
        for (let y = ty; tx < W && !differs && y < ty + h; ++y)
          for (let x = tx, r = y * W, end = Math.min(W, tx + TILE); x < end; ++x) if (was[r + x] !== now[r + x]) { differs = true; break; }
        if (differs && run < 0) run = tx;
        if (!differs && run >= 0) {
          runs.push([run, ty, Math.min(W, tx) - run, h]);
          run = -1;
        }
      }
    }
    const tick = [];
    for (const [x, y, w, h] of runs) tick.push({x, y, bitmap: await createImageBitmap(game, x, y, w, h)}), area += w * h;
    if (tick.length) changed++;
    ticks.push(tick);
    was = now;
  }
  const cv = document.createElement('canvas');
  cv.id = 'rebusan-idle-floor';
  cv.style.cssText = 'position:fixed;left:0;top:0;width:100vw;height:100vh;z-index:1;display:block';
  cv.width = W, cv.height = H;
  document.body.appendChild(cv);
  const ctx = cv.getContext('2d', game.getContext('2d').getContextAttributes());
  ctx.drawImage(first, 0, 0);
  const BUDGET = 1000 / 30;
  let n = 0, last = -1, owed = 0;
  const loop = (now) => {
    owed += last < 0 ? BUDGET : now - last;
    last = now;
    if (owed + 2 >= BUDGET) {
      owed = Math.min(owed - BUDGET, BUDGET);
      for (const t of ticks[n++ % ticks.length]) ctx.drawImage(t.bitmap, t.x, t.y);
    }
    requestAnimationFrame(loop);
  };
  requestAnimationFrame(loop);
  return {changed, frames, share: changed ? area / changed / (W * H) : 0};
}

// One side of the standing-screen benchmark in a fresh phone page: the empty animation loop, or a
// screen standing as the game shows it (pictures settled), or that screen's floor.
async function idleSide(side, room, seconds) {
  const context = await browser.newContext({viewport: {width: 390, height: 844}, deviceScaleFactor: 3,
                                            isMobile: true, hasTouch: true});
  const page = await context.newPage();
  let floor = null;
  if (side === 'loop') {
    await page.setContent('<body style="margin:0;background:#000"><script>' +
                          'const f = () => requestAnimationFrame(f); requestAnimationFrame(f);</script></body>');
  } else {
    if (side === 'calm')  // the player asked for less motion: the screen stands still
      await page.addInitScript(() => localStorage.setItem('rebusan/settings.ini', '[settings]\nmotion=1\n'));
    await page.goto(url + '?room=' + room);
    await page.waitForFunction((r) => window.rebusan && window.rebusan.room && window.rebusan.room() === r &&
                                      window.rebusan.later(), room, {timeout: 60000, polling: 100});
    await page.evaluate(async () => {  // settled: no picture held or made for 3 s (at most 30 s)
      const start = performance.now();
      let last = JSON.stringify(window.rebusan.pictures()), since = start;
      while (performance.now() - since < 3000 && performance.now() - start < 30000) {
        await new Promise((r) => setTimeout(r, 250));
        const now = JSON.stringify(window.rebusan.pictures());
        if (now !== last) { last = now; since = performance.now(); }
      }
    });
    if (side === 'floor') floor = await page.evaluate(floorInPage, 60);
  }
  await new Promise((r) => setTimeout(r, 2000));
  const game = side === 'game' || side === 'calm';
  const drawn = game ? await page.evaluate(() => window.rebusan.drawn()) : 0;
  const ms = await cpuPerSecond(seconds);
  const frames = game ? (await page.evaluate(() => window.rebusan.drawn())) - drawn : 0;
  if (side !== 'loop' && (await page.evaluate(() => window.rebusan.room())) !== room) throw new Error(`${room} was left`);
  await context.close();
  return {ms, floor, frames};
}

async function standing(runs, seconds) {
  const sides = [['loop', ''], ['game', 'lvlTitle'], ['floor', 'lvlTitle'], ['game', 'lvl0'], ['floor', 'lvl0'],
                 ['calm', 'lvlTitle']];
  const got = new Map(sides.map(([s, r]) => [s + r, []]));
  const notes = new Map(), drawnCalm = [];
  for (let run = 0; run < runs; ++run) {
    const order = [...sides.slice(run % sides.length), ...sides.slice(0, run % sides.length)];
    for (const [side, room] of order) {
      const r = await idleSide(side, room, seconds);
      got.get(side + room).push(r.ms);
      if (r.floor) notes.set(room, r.floor);
      if (side === 'calm') drawnCalm.push(r.frames);
    }
  }
  const loop = got.get('loop');
  console.log(`a standing screen, unthrottled, CPU time a second of all the browser's processes, min / median / max ` +
              `of ${runs} runs of ${seconds} s (390 x 844 at device pixel ratio 3): empty animation loop ` +
              `${spread(loop, 1, ' ms')}`);
  for (const [room, name] of [['lvlTitle', 'title'], ['lvl0', 'level']]) {
    const game = got.get('game' + room), floor = got.get('floor' + room), f = notes.get(room);
    const vsLoop = game.map((g, i) => g / loop[i]), vsFloor = game.map((g, i) => g / floor[i]);
    const floorVsLoop = floor.map((x, i) => x / loop[i]);
    console.log(`  ${name}: game ${spread(game, 1, ' ms')}, its floor ${spread(floor, 1, ' ms')} (${f.changed} of ` +
                `${f.frames} frames change, ${(f.share * 100).toFixed(1)} % of the canvas in tiles); game / empty loop ` +
                `run by run ${median(vsLoop).toFixed(2)} x (${Math.min(...vsLoop).toFixed(2)} to ` +
                `${Math.max(...vsLoop).toFixed(2)}; goal <= 1.5 x) ${median(vsLoop) <= 1.5 ? 'ok' : 'MISSED'}; game / floor ` +
                `${median(vsFloor).toFixed(2)} x (${Math.min(...vsFloor).toFixed(2)} to ${Math.max(...vsFloor).toFixed(2)}); ` +
                `floor / empty loop ${median(floorVsLoop).toFixed(2)} x`);
  }
  const calm = got.get('calmlvlTitle'), calmVsLoop = calm.map((c, i) => c / loop[i]);
  console.log(`  title with less motion (settings.ini motion=1): ${spread(calm, 1, ' ms')}, ${median(calmVsLoop).toFixed(2)} x ` +
              `the empty loop (${Math.min(...calmVsLoop).toFixed(2)} to ${Math.max(...calmVsLoop).toFixed(2)}); frames drawn in ` +
              `its ${seconds} s: ${drawnCalm.join(', ')}`);
}

// The site on disk, file by file, and what a server that compresses with gzip sends of it (files
// kept compressed already go as they are).
function siteSize() {
  let disk = 0, wire = 0;
  const parts = [];
  for (const name of fs.readdirSync(site).sort()) {
    const bytes = fs.readFileSync(path.join(site, name));
    disk += bytes.length;
    wire += name.endsWith('.gz') || name.endsWith('.png') ? bytes.length : zlib.gzipSync(bytes, {level: 6}).length;
    parts.push(`${name} ${(bytes.length / 1024).toFixed(0)}`);
  }
  console.log(`the site: ${(disk / 1024).toFixed(0)} KB on disk, ${(wire / 1024).toFixed(0)} KB over the wire with gzip ` +
              `(KB: ${parts.join(', ')})`);
}

try {
  siteSize();
  const fast = [];
  for (let i = 0; i < runs; ++i) {
    const r = await coldLoad();
    fast.push(r);
    console.log(`run ${i + 1}: first frame ${r.first.toFixed(0)} ms (game ${r.game.toFixed(0)} ms, title ` +
                `${(r.title / 1000).toFixed(2)} s), ` +
                `${(r.bytes / 1024).toFixed(0)} KB in ${r.requests} requests, heap ${(r.heap / 1048576).toFixed(2)} MB`);
  }
  if (fast.length) {
    console.log(`before the first frame: ${fast[0].urls.join(', ')}`);
    console.log(`unthrottled, min / median / max of ${runs} cold loads: first frame ${spread(fast.map((r) => r.first))} ms, ` +
                `game ${spread(fast.map((r) => r.game))} ms, title ${spread(fast.map((r) => r.title / 1000), 2, ' s')}; ${(median(fast.map((r) => r.bytes)) / 1024).toFixed(0)} KB ` +
                `in ${median(fast.map((r) => r.requests))} requests done before the first frame; ` +
                `JS heap ${(median(fast.map((r) => r.heap)) / 1048576).toFixed(1)} MB ` +
                `(besides the heap: the wasm memory, ${(median(fast.map((r) => r.wasm)) / 1048576).toFixed(0)} MB)`);
  }
  const slow = [];
  for (let i = 0; i < slowRuns; ++i) {
    const r = await slowLoad();
    slow.push(r);
    console.log(`slow run ${i + 1}: first frame ${(r.first / 1000).toFixed(2)} s, game ${(r.game / 1000).toFixed(2)} s, ` +
                `title ${(r.title / 1000).toFixed(2)} s, level 1 ${(r.level / 1000).toFixed(2)} s ` +
                `(${r.complete ? 'complete when opened' : 'NOT complete when opened'}), ` +
                `${(r.bytes / 1024).toFixed(0)} KB before the title`);
  }
  if (slow.length) {
    const s = (key) => spread(slow.map((r) => r[key] / 1000), 2, ' s');
    console.log(`phone network and CPU (1.6 Mbit/s, 150 ms, 4x slower), min / median / max of ${slow.length} cold ` +
                `loads: first frame ${s('first')}, game ${s('game')}, title ${s('title')}, level 1 ${s('level')}, ` +
                `complete when opened in ${slow.filter((r) => r.complete).length} of ${slow.length}`);
  }
  // REBUSAN_PERF_SCENES=text: only the scenes whose name holds it.
  const only = process.env.REBUSAN_PERF_SCENES || '';
  for (const scene of sceneRuns > 0 ? SCENES.filter((sc) => sc.name.includes(only)) : []) {
    const r = await sceneCost(scene, sceneRuns);
    const p = r.pictures;
    console.log(`${scene.name}, slow phone (4x slower CPU), main thread a frame, min / median / max of ${sceneRuns} runs ` +
                `of ${SCENE_FRAMES} frames: game ${spread(r.game, 2, ' ms')}, one-bitmap floor ${spread(r.floor, 2, ' ms')}; ` +
                `game / floor run by run ${median(r.ratios).toFixed(2)} x (${Math.min(...r.ratios).toFixed(2)} to ` +
                `${Math.max(...r.ratios).toFixed(2)}); longest frame ${r.longest.toFixed(1)} ms, ${r.over} of ${r.frames} ` +
                `over ${BUDGET_MS.toFixed(0)} ms; ` + (p.frames ? `against the frame drawn whole: largest difference ` +
                `${p.max} in a channel, at most ${(p.differ * 100).toFixed(3)} % of pixels differ (${p.frames} frames)`
                                                          : 'no whole-frame check in this build'));
    console.log(`  pictures: ${r.settle.held} of ${r.settle.sprites} held decoded once settled (${r.settle.seconds.toFixed(1)} s after the screen opened), ` +
                `${r.made} rasters made during the runs; the page's heaps ` +
                `${(r.heap.usedSize / 1048576).toFixed(2)} MB (JS) and ${(r.heap.embedderHeapUsedSize / 1048576).toFixed(2)} MB ` +
                `(the browser's objects), a forced collection of all it can free ${r.collection.toFixed(0)} ms (slowed)`);
    console.log(`  JS heap allocated a frame drawn (unthrottled, ${r.garbage.frames} frames): ` +
                `${(r.garbage.perFrame / 1024).toFixed(1)} KB; most by ${r.garbage.top.join(', ')}`);
  }
  if (idleRuns > 0) await standing(idleRuns, Number(process.env.REBUSAN_PERF_IDLE_SECONDS || 20));
} finally {
  await browser.close();
  server.close();
}
