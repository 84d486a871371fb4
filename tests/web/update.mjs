// update.mjs: a new version of the web game reaches a player whole, whatever the server does on the way.
// Version A is played (its progress stored), then the server holds version B (A's page and script marked)
// with one fault at a time: the later package or the page cut short while B goes up (a 200 whose body
// ends early, until the server is mended), max-age=3600 on every file, or the page uncached and the rest
// cached; and one with none, while a level is played (B waits until the level list). Each ends on B,
// every file of it as the build made it (size and SHA-256 in its worker), no other cache left, and the
// progress as it was. And a kept file gone bad is fetched again. In Chromium and, where it runs, Gecko
// (firefox-esr over WebDriver BiDi, as tests/web/engines.mjs drives it). The cases run side by side, each
// on its own origin.
// node update.mjs [SITE_DIR]
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import { createRequire } from 'node:module';
import os from 'node:os';
import path from 'node:path';
import { checks, launch_chromium } from './serve.mjs';

const site = path.resolve(process.argv[2] || 'build-web/site');
const {check, report} = checks('web update');
const modules = process.env.REBUSAN_NODE_MODULES || path.resolve('build-web/node/node_modules');
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
const PROGRESS = '[dat]\nlv0=7\nskor=85\n';
const NOWHERE = {host: '127.0.0.1', port: 9};  // nothing leaves the machine: the rest goes to a proxy that is not there
const RUN_S = 300;
setTimeout(() => { console.log(`FAIL the update test ended after ${RUN_S} s`); process.exit(1); }, RUN_S * 1000).unref();

// ---------------------------------------------------------------- the two versions

// The worker's list of a site: [url, bytes, SHA-256] per file, and its cache name.
function manifest(dir) {
  const sw = fs.readFileSync(path.join(dir, 'sw.js'), 'utf8');
  const files = JSON.parse(sw.match(/const FILES = (\[[\s\S]*?\n\]);/)[1]);
  return {files, cache: sw.match(/const CACHE = '([^']+)'/)[1]};
}

// B: A's site with its page and its script marked, and a worker of its own written as the build writes it.
function versionB() {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'rebusan-b-'));
  for (const name of fs.readdirSync(site)) fs.copyFileSync(path.join(site, name), path.join(dir, name));
  const page = path.join(dir, 'index.html');
  fs.writeFileSync(page, fs.readFileSync(page, 'utf8').replace('<head>', "<head><script>window.rebusanBuild='B';</script>"));
  fs.appendFileSync(path.join(dir, 'rebusan.js'), "\n;window.rebusanScript='B';\n");
  const names = manifest(site).files.map((f) => (f[0] === './' ? 'index.html' : f[0].slice(2)));
  execFileSync('node', [path.resolve('web/pack.mjs'), '--worker', dir, ...names]);
  return dir;
}

const TYPES = {'.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.webmanifest': 'application/manifest+json',
               '.svg': 'image/svg+xml', '.png': 'image/png'};

// A server of version A or B. fault: 'later' or 'page' cuts that file of B short (until mended), 'max-age'
// caches every file for an hour, 'page-uncached' every file but the page.
function server(fault, a, b) {
  const s = {version: 'A', mended: false, cuts: 0};
  s.http = http.createServer((req, res) => {
    let name = decodeURIComponent(new URL(req.url, 'http://x').pathname).slice(1) || 'index.html';
    if (name.includes('/') || name.includes('..')) { res.writeHead(404).end(); return; }
    let body;
    try { body = fs.readFileSync(path.join(s.version === 'A' ? a : b, name)); } catch (err) { res.writeHead(404).end(); return; }
    const cached = fault === 'max-age' || (fault === 'page-uncached' && name !== 'index.html');
    const headers = {'Content-Type': TYPES[path.extname(name)] || 'application/octet-stream',
                     'Cache-Control': cached ? 'max-age=3600' : 'no-cache'};
    const cut = s.version === 'B' && !s.mended && name === (fault === 'later' ? 'rebusan_later.data' : fault === 'page' ? 'index.html' : '');
    if (!cut) { res.writeHead(200, {...headers, 'Content-Length': body.length}).end(body); return; }
    s.cuts++;
    res.writeHead(200, headers);  // no length: the body ends where the server stops, as a dying one does
    res.end(body.subarray(0, body.length >> 1));
  });
  return new Promise((resolve) => s.http.listen(0, '127.0.0.1', () => { s.url = `http://127.0.0.1:${s.http.address().port}/`; resolve(s); }));
}

// ---------------------------------------------------------------- the engines: open(), then goto, reload, run

async function chromium() {
  const browser = await launch_chromium([`--proxy-server=${NOWHERE.host}:${NOWHERE.port}`]);
  return {
    name: 'chromium',
    open: async () => {
      const context = await browser.newContext({viewport: {width: 390, height: 844}, isMobile: true, hasTouch: true});
      const page = await context.newPage();
      return {goto: (u) => page.goto(u), reload: () => page.reload(), run: (fn, arg) => page.evaluate(fn, arg),
              key: (k) => page.keyboard.press(k), close: () => context.close()};
    },
    close: () => browser.close(),
  };
}

async function gecko() {
  if (!fs.existsSync('/usr/bin/firefox-esr')) return null;
  const puppeteer = createRequire(path.join(modules, 'x.js'))('puppeteer-core');
  const away = Object.fromEntries(['http', 'ssl'].flatMap((k) => [[`network.proxy.${k}`, NOWHERE.host],
                                                                     [`network.proxy.${k}_port`, NOWHERE.port]]));
  const browser = await puppeteer.launch({browser: 'firefox', protocol: 'webDriverBiDi', headless: true,
                                          executablePath: '/usr/bin/firefox-esr',
                                          extraPrefsFirefox: {'network.proxy.type': 1, ...away}});
  return {
    name: 'gecko',
    open: async () => {
      const page = await browser.newPage();
      await page.setViewport({width: 390, height: 844});
      return {goto: (u) => page.goto(u), reload: () => page.reload(), run: (fn, arg) => page.evaluate(fn, arg),
              key: (k) => page.keyboard.press(k), close: () => page.close()};
    },
    close: () => browser.close(),
  };
}

// ---------------------------------------------------------------- one fault

// Polls fn in the page until it gives a true value (a page that reloads meanwhile is asked again).
async function until(page, fn, arg, seconds, what) {
  const end = Date.now() + seconds * 1000;
  for (;;) {
    let got;
    try { got = await page.run(fn, arg); } catch (err) { got = undefined; }
    if (got) return got;
    if (Date.now() > end) throw new Error(`no ${what} in ${seconds} s`);
    await sleep(250);
  }
}

const caches_ = () => caches.keys();
const where = () => ({build: window.rebusanBuild || 'A', script: window.rebusanScript || 'A',
                      controlled: !!navigator.serviceWorker.controller});

async function one(engine, fault, a, b, A, B) {
  const s = await server(fault, a, b);
  const page = await engine.open();
  const say = (ok, what) => check(ok, `${engine.name}, ${fault}: ${what}`);
  try {
    await page.goto(s.url);
    await until(page, async (name) => navigator.serviceWorker.controller && (await caches.keys()).includes(name),
                A.cache, 60, 'version A kept');
    await page.run((t) => localStorage.setItem('rebusan/data.ini', t), PROGRESS);

    s.version = 'B';
    if (fault === 'mid-level') {
      // B comes whole while a level is played: it waits, and takes over once the player is back on the list.
      await page.goto(s.url + '?room=lvl0');
      await until(page, () => window.rebusan && window.rebusan.room && window.rebusan.room() === 'lvl0', null, 30, 'level');
      await page.run(async () => (await navigator.serviceWorker.getRegistration()).update());
      await until(page, async () => !!(await navigator.serviceWorker.getRegistration()).waiting, null, 30, 'B waiting');
      await sleep(2500);
      const still = await page.run(() => ({room: window.rebusan.room(), build: window.rebusanBuild || 'A'}));
      say(still.room === 'lvl0' && still.build === 'A', `not within a level (${JSON.stringify(still)})`);
      await page.key('Escape');  // the back key: the level list
    }
    if (s.cuts === 0 && (fault === 'later' || fault === 'page')) {
      await page.reload();
      // The navigation asks for a new worker (Gecko a little later: it is asked itself after a while).
      for (let waited = 0; s.cuts === 0 && waited < 20000; waited += 250) {
        if (waited === 3000) await page.run(async () => (await navigator.serviceWorker.getRegistration()).update().catch(() => {}));
        await sleep(250);
      }
      await until(page, async () => {
        const reg = await navigator.serviceWorker.getRegistration();
        return reg && !reg.installing && !reg.waiting;
      }, null, 60, 'end of the first try');
      const kept = await page.run(caches_);
      say(s.cuts > 0 && !kept.includes(B.cache), `a cut file leaves no cache of B (${s.cuts} cut, ${kept})`);
      const now = await page.run(where);
      say(now.build === 'A' && now.script === 'A', 'meanwhile A plays on, whole');
      s.mended = true;
    }
    // A start with B whole in the worker takes it over at once; the same happens between levels.
    let on = null;
    for (let tries = 0; tries < 4 && !on; ++tries) {
      if (fault !== 'mid-level' || tries > 0) await page.reload();
      on = await until(page, () => window.rebusanBuild === 'B' && window.rebusanScript === 'B' &&
                       {build: 'B', script: 'B', controlled: !!navigator.serviceWorker.controller}, null, 25, 'version B')
        .catch(() => null);
    }
    say(!!on, `ends on B, its page and its script (${JSON.stringify(on || await page.run(where))})`);
    const cache = await page.run(caches_);
    say(cache.length === 1 && cache[0] === B.cache, `only B's cache is left (${cache})`);
    const bad = await page.run(async ([name, files]) => {
      const c = await caches.open(name), wrong = [];
      for (const [url, size, digest] of files) {
        const r = await c.match(url);
        const bytes = r ? await r.arrayBuffer() : new ArrayBuffer(0);
        const hex = [...new Uint8Array(await crypto.subtle.digest('SHA-256', bytes))].map((x) => x.toString(16).padStart(2, '0')).join('');
        if (bytes.byteLength !== size || hex !== digest) wrong.push(url);
      }
      return wrong;
    }, [B.cache, B.files]);
    say(bad.length === 0, `every file of B is kept as the build made it${bad.length ? ' (not: ' + bad.join(', ') + ')' : ''}`);
    const progress = await until(page, () => window.rebusan && window.rebusan.state && window.rebusan.state() &&
                                 {file: localStorage.getItem('rebusan/data.ini'), level: window.rebusan.state().globals.Gcatlvl[0]},
                                 null, 30, 'game');
    say(progress.file === PROGRESS && progress.level === 7, `the progress is kept (${JSON.stringify(progress)})`);
  } catch (err) {
    say(false, err.message);
  } finally {
    await page.close().catch(() => {});
    s.http.close();
  }
}

// A kept file that went bad (a disk, a browser's clean-up cut short): the loads that keep failing have the
// worker throw its cache away and fetch it again, and the game comes up whole.
async function damaged(engine, a, A) {
  const s = await server('none', a, a);
  const page = await engine.open();
  const say = (ok, what) => check(ok, `${engine.name}, a kept file gone bad: ${what}`);
  try {
    await page.goto(s.url);
    await until(page, async (name) => navigator.serviceWorker.controller && (await caches.keys()).includes(name),
                A.cache, 60, 'version A kept');
    await page.run(async (name) => (await caches.open(name)).put('./rebusan_later.data', new Response('not a package')),
                   A.cache);
    await page.reload();
    const up = await until(page, () => window.rebusan && window.rebusan.later && window.rebusan.later(), null, 40,
                           'the later package').catch(() => false);
    say(up, 'the game loads after its tries');
    const size = await page.run(async ([name, url]) => {
      const r = await (await caches.open(name)).match(url);
      return r ? (await r.arrayBuffer()).byteLength : 0;
    }, [A.cache, './rebusan_later.data']);
    const want = A.files.find((f) => f[0] === './rebusan_later.data')[1];
    say(size === want, `the worker's copy is whole again (${size} of ${want} bytes)`);
  } catch (err) {
    say(false, err.message);
  } finally {
    await page.close().catch(() => {});
    s.http.close();
  }
}

const b = versionB();
const A = manifest(site), B = manifest(b);
check(A.cache !== B.cache, `B is a version of its own (${A.cache}, ${B.cache})`);
try {
  for (const make of [chromium, gecko]) {
    let engine = null;
    try { engine = await make(); } catch (err) { console.log(`skipped ${make.name}: ${err.message}`); }
    if (!engine) { console.log(`skipped ${make.name}: not here`); continue; }
    const start = Date.now();
    await Promise.all([...['later', 'page', 'max-age', 'page-uncached', 'mid-level'].map((f) => one(engine, f, site, b, A, B)),
                       damaged(engine, site, A)]);
    console.log(`${engine.name}: ${((Date.now() - start) / 1000).toFixed(1)} s`);
    await engine.close();
  }
} finally {
  fs.rmSync(b, {recursive: true, force: true});
}
report();
