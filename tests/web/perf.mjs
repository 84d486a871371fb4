// perf.mjs: the web build's cold start, a benchmark (not a test). node perf.mjs [SITE_DIR [RUNS [SLOW_RUNS]]]
// Serves the site from 127.0.0.1 with the plain static server and loads it cold (a fresh browser
// context each time: no HTTP cache, no service worker, no storage) in headless Chromium on a
// 390 x 844 phone viewport, then prints the medians of:
//   first frame  navigation start to the page's 'rebusan-first-frame' mark (the first frame that drew
//                everything it asked for: the game's splash on the canvas)
//   bytes        bytes over the wire (headers and bodies) of the requests made before that mark
//   requests     how many requests were made before it
//   heap         the JS heap in use (CDP Runtime.getHeapUsage, after a garbage collection) once the
//                title screen runs, with the later package loaded (the wasm memory, outside it, is
//                printed too)
// Then SLOW_RUNS (default 5) cold loads on a phone network and a slow phone, through Chromium's
// emulation (DevTools protocol): 1.6 Mbit/s down, 750 kbit/s up, 150 ms round trip, the CPU 4 times
// slower. A bot goes the player's way as fast as the game lets it (play, a touch on how-to-play, the
// first row) and it prints min / median / max of:
//   title        navigation start to the first frame of the title screen
//   level 1      to the first frame of level 1, and whether that frame drew everything (its picture
//                too) with every sound decoded: "complete when opened"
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

async function coldLoad() {
  const context = await browser.newContext({viewport: {width: 390, height: 844}, deviceScaleFactor: 3,
                                            isMobile: true, hasTouch: true});
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  await cdp.send('Network.enable');
  await cdp.send('Network.setCacheDisabled', {cacheDisabled: true});
  // Wire bytes per request, in CDP's clock; the mark is put on the same clock through the navigation's start.
  const requests = new Map();
  cdp.on('Network.requestWillBeSent', (e) => {
    if (/^https?:/.test(e.request.url)) requests.set(e.requestId, {url: e.request.url, sent: e.timestamp, bytes: 0});
  });
  cdp.on('Network.loadingFinished', (e) => { const r = requests.get(e.requestId); if (r) r.bytes = e.encodedDataLength; });
  await page.goto(url, {waitUntil: 'commit'});
  await page.waitForFunction(() => performance.getEntriesByName('rebusan-first-frame').length > 0, null, {timeout: 20000});
  const mark = await page.evaluate(() => performance.getEntriesByName('rebusan-first-frame')[0].startTime);
  const first = [...requests.values()].sort((a, b) => a.sent - b.sent)[0];
  const before = [...requests.values()].filter((r) => (r.sent - first.sent) * 1000 <= mark);
  // Wait for the requests made before the mark to finish, so their sizes are known.
  await page.waitForFunction(() => window.rebusan && window.rebusan.later && window.rebusan.later(), null, {timeout: 20000});
  await page.waitForFunction(() => window.rebusan.state().room === 'lvlTitle', null, {timeout: 20000});
  await cdp.send('HeapProfiler.collectGarbage');
  const heap = await cdp.send('Runtime.getHeapUsage');
  const wasm = await page.evaluate(() => (typeof HEAP8 !== 'undefined' ? HEAP8.length : 0));
  await context.close();
  return {ms: mark, bytes: before.reduce((n, r) => n + r.bytes, 0), requests: before.length, heap: heap.usedSize, wasm,
          urls: before.map((r) => `${path.basename(new URL(r.url).pathname) || '/'} ${r.bytes}`)};
}

// The same cold load on a phone network and a slow phone; the bot plays its way to level 1.
async function slowLoad() {
  const context = await browser.newContext({viewport: {width: 390, height: 844}, deviceScaleFactor: 3,
                                            isMobile: true, hasTouch: true});
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  await cdp.send('Network.enable');
  await cdp.send('Network.setCacheDisabled', {cacheDisabled: true});
  await cdp.send('Network.emulateNetworkConditions', {offline: false, latency: 150, downloadThroughput: 1.6e6 / 8,
                                                      uploadThroughput: 0.75e6 / 8, connectionType: 'cellular3g'});
  await cdp.send('Emulation.setCPUThrottlingRate', {rate: 4});
  let bytes = 0;
  cdp.on('Network.loadingFinished', (e) => { bytes += e.encodedDataLength; });
  await page.goto(url, {waitUntil: 'commit'});
  // Every animation frame: the screen, when, and whether it drew everything it was asked to.
  await page.waitForFunction(() => window.rebusan && window.rebusan.state && window.rebusan.state(), null,
                             {timeout: 60000, polling: 50});
  await page.evaluate(() => {
    window.seen = [];
    const look = () => {
      const s = window.rebusan.state();
      const last = window.seen[window.seen.length - 1];
      if (s && (!last || last.room !== s.room))
        window.seen.push({room: s.room, at: performance.now(), missed: window.rebusan.missed ? window.rebusan.missed() : -1,
                          sounds: window.rebusan.soundsPending ? window.rebusan.soundsPending() : -1,
                          later: window.rebusan.later()});
      requestAnimationFrame(look);
    };
    look();
  });
  const room = (r) => page.waitForFunction((x) => window.rebusan.state().room === x, r, {timeout: 60000, polling: 20});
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
  await room('lvlTitle');
  const heard = bytes;
  const first = await page.evaluate(() => performance.getEntriesByName('rebusan-first-frame').map((e) => e.toJSON()));
  await page.waitForFunction(() => window.rebusan.entities('btn_play_PAPA').some((b) => b.enable > 0.5), null,
                             {timeout: 60000, polling: 20});
  const [play] = await page.evaluate(() => window.rebusan.entities('btn_play_PAPA'));
  await touch(play.x, play.y);
  await room('lvlMain');
  await touch(540, 100);
  await room('lvlMap');
  const rows = await page.evaluate(() => window.rebusan.entities('olv_PAPA').sort((a, b) => a.y - b.y));
  await touch(rows[0].x, rows[0].y);
  await room('lvl0');
  await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
  const seen = await page.evaluate(() => window.seen);
  await context.close();
  const title = seen.find((s) => s.room === 'lvlTitle'), level = seen.find((s) => s.room === 'lvl0');
  return {first: first.length ? first[0].startTime : NaN, title: title.at, level: level.at, complete: level.missed === 0 && level.sounds === 0 && level.later,
          bytes: heard};
}

const spread = (xs, digits = 0, unit = '') => {
  const s = [...xs].sort((a, b) => a - b);
  return `${s[0].toFixed(digits)} / ${median(s).toFixed(digits)} / ${s[s.length - 1].toFixed(digits)}${unit}`;
};

try {
  const results = [];
  for (let i = 0; i < runs; ++i) {
    const r = await coldLoad();
    results.push(r);
    console.log(`run ${i + 1}: first frame ${r.ms.toFixed(0)} ms, ${(r.bytes / 1024).toFixed(0)} KB in ${r.requests} ` +
                `requests, heap ${(r.heap / 1048576).toFixed(2)} MB`);
  }
  console.log(`before the first frame: ${results[0].urls.join(', ')}`);
  console.log(`median of ${runs} cold loads: first frame ${median(results.map((r) => r.ms)).toFixed(0)} ms, ` +
              `${(median(results.map((r) => r.bytes)) / 1024).toFixed(0)} KB transferred in ` +
              `${median(results.map((r) => r.requests))} requests before it, ` +
              `JS heap ${(median(results.map((r) => r.heap)) / 1048576).toFixed(1)} MB ` +
              `(besides the heap: the wasm memory, ${(median(results.map((r) => r.wasm)) / 1048576).toFixed(0)} MB)`);
  const slow = [];
  for (let i = 0; i < slowRuns; ++i) {
    const r = await slowLoad();
    slow.push(r);
    console.log(`slow run ${i + 1}: first frame ${(r.first / 1000).toFixed(2)} s, title ${(r.title / 1000).toFixed(2)} s, level 1 ${(r.level / 1000).toFixed(2)} s ` +
                `(${r.complete ? 'complete when opened' : 'NOT complete when opened'}), ` +
                `${(r.bytes / 1024).toFixed(0)} KB before the title`);
  }
  if (slow.length) {
    console.log(`phone network and CPU (1.6 Mbit/s, 150 ms, 4x slower), min / median / max of ${slow.length} cold ` +
                `loads: first frame ${spread(slow.map((r) => r.first / 1000), 2, ' s')}, title ${spread(slow.map((r) => r.title / 1000), 2, ' s')}, level 1 ` +
                `${spread(slow.map((r) => r.level / 1000), 2, ' s')}, complete when opened in ` +
                `${slow.filter((r) => r.complete).length} of ${slow.length}`);
  }
} finally {
  await browser.close();
  server.close();
}
