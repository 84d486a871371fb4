// perf.mjs: the web build's cold start, a benchmark (not a test). node perf.mjs [SITE_DIR [RUNS]]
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
import path from 'node:path';
import { launch_chromium, serve } from './serve.mjs';


const site = process.argv[2] || 'build-web/site';
const runs = Number(process.argv[3] || 10);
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
} finally {
  await browser.close();
  server.close();
}
