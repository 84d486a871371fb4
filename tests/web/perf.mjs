// perf.mjs: the web build's cold start, a benchmark (not a test). node perf.mjs [SITE_DIR [RUNS [SLOW_RUNS]]]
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
// goes the player's way as fast as the game lets it (play, a touch on how-to-play, the first row):
//   level 1      to level 1's first frame drawn, and whether it drew everything (its picture too) with
//                every sound decoded: "complete when opened"
// The page is watched through window.rebusan.room() and .drawn(), which cost next to nothing, so the
// watching does not slow the slow phone.
import path from 'node:path';
import { launch_chromium, serve } from './serve.mjs';

const site = process.argv[2] || 'build-web/site';
const runs = Number(process.argv[3] || 10);
const slowRuns = Number(process.argv[4] || 5);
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

try {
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
} finally {
  await browser.close();
  server.close();
}
