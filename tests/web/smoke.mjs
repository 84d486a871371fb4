// smoke.mjs: the web build in a real browser: it draws frames, takes a tap and the back gesture, keeps
// its saves, and starts again with the network gone (service worker). node smoke.mjs [SITE_DIR [OUT_DIR]]
import { execFileSync } from 'node:child_process';
import path from 'node:path';
import { chromium } from 'playwright-core';
import { serve } from './serve.mjs';

const site = process.argv[2] || 'build-web/site';
const out = process.argv[3] || path.dirname(path.resolve(site));
const failures = [];
const check = (ok, what) => {
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}`);
  if (!ok) failures.push(what);
};

const server = await serve(site);
const url = `http://127.0.0.1:${server.address().port}/`;
const args = process.getuid && process.getuid() === 0 ? ['--no-sandbox'] : [];
const browser = await chromium.launch({
  executablePath: execFileSync('which', ['chromium']).toString().trim(),
  args: [...args, '--autoplay-policy=user-gesture-required'],
});

try {
  // A tall phone: the letterbox leaves bars above and below the 9:16 display.
  const context = await browser.newContext({
    viewport: {width: 400, height: 860}, deviceScaleFactor: 2, isMobile: true, hasTouch: true,
  });
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (e) => errors.push(`page error: ${e.message}`));
  page.on('console', (m) => { if (m.type() === 'error') errors.push(`console: ${m.text()}`); });
  page.on('requestfailed', (r) => errors.push(`request failed: ${r.url()}`));

  const frames = () => page.evaluate(() => (window.rebusan ? window.rebusan.frames() : 0));
  const waitFrames = async (n) => {
    const start = await frames();
    await page.waitForFunction((target) => window.rebusan && window.rebusan.frames() >= target, start + n,
                               {timeout: 20000});
  };
  // Share of the display's pixels that are not the plain background colour: sprites and text got drawn.
  const drawnShare = () => page.evaluate(() => {
    const c = document.getElementById('rebusan');
    const d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
    const counts = new Map();
    let total = 0;
    for (let y = 0; y < c.height; y += 4)
      for (let x = 0; x < c.width; x += 4) {
        const i = (y * c.width + x) * 4;
        if (d[i] + d[i + 1] + d[i + 2] === 0) continue;  // letterbox bars
        const key = (d[i] >> 4) * 256 + (d[i + 1] >> 4) * 16 + (d[i + 2] >> 4);
        counts.set(key, (counts.get(key) || 0) + 1);
        total++;
      }
    const top = Math.max(0, ...counts.values());
    return {share: total ? 1 - top / total : 0, colours: counts.size};
  });

  const t0 = Date.now();
  await page.goto(url);
  await waitFrames(45);
  const fps = 45 / ((Date.now() - t0) / 1000);
  check(fps < 40, `runs at about 30 frames a second (${fps.toFixed(1)} including start-up)`);
  const drawn = await drawnShare();
  check(drawn.share > 0.02 && drawn.colours > 8, `draws sprites and text (${(drawn.share * 100).toFixed(1)}% ` +
        `of the display off the background, ${drawn.colours} colours)`);
  await page.screenshot({path: path.join(out, 'smoke-start.png')});

  // The canvas fills the viewport at device resolution; the display is letterboxed inside it.
  const size = await page.evaluate(() => {
    const c = document.getElementById('rebusan');
    return {w: c.width, h: c.height, cw: c.clientWidth, ch: c.clientHeight};
  });
  check(size.cw === 400 && size.ch === 860 && size.w === 800 && size.h === 1720,
        `canvas fills the viewport at devicePixelRatio (${JSON.stringify(size)})`);

  await page.touchscreen.tap(200, 430);
  await waitFrames(60);
  await page.screenshot({path: path.join(out, 'smoke-tap.png')});
  check(await page.evaluate(() => navigator.userActivation.hasBeenActive), 'the tap reached the page');

  // The back gesture stays in the game: the page keeps its address and keeps running.
  await page.evaluate(() => history.back());
  await waitFrames(15);
  check(page.url() === url, `back gesture is caught (${page.url()})`);

  const saves = await page.evaluate(() => Object.keys(localStorage).filter((k) => k.startsWith('rebusan/')));
  console.log(`     saves in localStorage: ${saves.join(', ') || '(none yet)'}`);

  // Offline: everything comes from the service worker's cache.
  await page.evaluate(() => navigator.serviceWorker.ready.then(() => true));
  const cached = await page.evaluate(async () => {
    const keys = (await caches.keys()).filter((k) => k.startsWith('rebusan-'));
    if (keys.length !== 1) return -1;
    return (await (await caches.open(keys[0])).keys()).length;
  });
  check(cached >= 8, `service worker cached the site (${cached} files)`);
  await context.setOffline(true);
  errors.length = 0;
  await page.reload();
  await waitFrames(30);
  const offline = await drawnShare();
  check(offline.share > 0.02, 'starts and draws with the network gone');
  const savesAfter = await page.evaluate(() => Object.keys(localStorage).filter((k) => k.startsWith('rebusan/')));
  check(savesAfter.length === saves.length, 'saves survive the reload');
  await page.screenshot({path: path.join(out, 'smoke-offline.png')});
  check(errors.length === 0, `no errors offline${errors.length ? ': ' + errors.join('; ') : ''}`);
  await context.close();
} finally {
  await browser.close();
  server.close();
}

console.log(failures.length ? `${failures.length} web check(s) failed` : 'web smoke test passed');
process.exit(failures.length ? 1 : 0);
