// smoke.mjs: the web build in a real browser: it draws frames, takes a tap and the back gesture, keeps
// its saves, and starts again with the network gone (service worker). node smoke.mjs [SITE_DIR [OUT_DIR]]
// playwright-core comes from REBUSAN_NODE_MODULES (tools/web.sh installs it into the build folder).
import path from 'node:path';
import { checks, launch_chromium, serve } from './serve.mjs';

const site = process.argv[2] || 'build-web/site';
const out = process.argv[3] || path.dirname(path.resolve(site));
const {check, report} = checks('web smoke');

const server = await serve(site);
const url = `http://127.0.0.1:${server.address().port}/`;
const browser = await launch_chromium(['--autoplay-policy=user-gesture-required']);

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

  const frames = () => page.evaluate(() => (window.rebusanPage ? window.rebusanPage.frames() : 0));
  const waitFrames = async (n) => {
    const start = await frames();
    await page.waitForFunction((target) => window.rebusanPage && window.rebusanPage.frames() >= target, start + n,
                               {timeout: 20000});
  };
  // Share of the display's pixels that are not its commonest colour (sprites and text got drawn), and a
  // digest of a region in display coordinates (x0, y0, x1, y1 of the 1080 x 1920 display) to tell changes.
  const look = (region = [0, 0, 1080, 1920]) => page.evaluate((r) => {
    const c = document.getElementById('rebusan');
    const s = Math.min(c.width / 1080, c.height / 1920), bx = (c.width - 1080 * s) / 2, by = (c.height - 1920 * s) / 2;
    const x0 = Math.round(bx + r[0] * s), y0 = Math.round(by + r[1] * s);
    const w = Math.round((r[2] - r[0]) * s), h = Math.round((r[3] - r[1]) * s);
    const d = c.getContext('2d').getImageData(x0, y0, w, h).data;
    const counts = new Map();
    let total = 0, digest = 0;
    for (let i = 0; i < d.length; i += 16) {
      const key = (d[i] >> 4) * 256 + (d[i + 1] >> 4) * 16 + (d[i + 2] >> 4);
      counts.set(key, (counts.get(key) || 0) + 1);
      digest = (digest * 31 + d[i] + 7 * d[i + 1] + 13 * d[i + 2]) >>> 0;
      total++;
    }
    return {share: total ? 1 - Math.max(...counts.values()) / total : 0, colours: counts.size, digest};
  }, region);
  const drawnShare = () => look();
  // Display coordinates to the page's CSS pixels, through the letterbox of the 400 x 860 viewport.
  const toPage = (x, y) => {
    const s = Math.min(400 / 1080, 860 / 1920);
    return [(400 - 1080 * s) / 2 + x * s, (860 - 1920 * s) / 2 + y * s];
  };

  const t0 = Date.now();
  await page.goto(url);
  await waitFrames(45);
  const fps = 45 / ((Date.now() - t0) / 1000);
  check(fps < 40, `runs at about 30 frames a second (${fps.toFixed(1)} including start-up)`);
  const drawn = await drawnShare();
  check(drawn.share > 0.002 && drawn.colours > 4, `draws sprites and text (${(drawn.share * 100).toFixed(1)}% ` +
        `of the display off the background, ${drawn.colours} colours)`);
  await page.screenshot({path: path.join(out, 'smoke-start.png')});
  const sounds = await page.evaluate(() => window.rebusanPage.sounds());
  check(sounds >= 10, `the synthesised sounds decode (${sounds})`);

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

  // A hidden page runs no frames, and picks up again without racing to catch up.
  const paused = await page.evaluate(async () => {
    const frames = window.rebusanPage.frames;
    Object.defineProperty(document, 'hidden', {value: true, configurable: true});
    document.dispatchEvent(new Event('visibilitychange'));
    await new Promise((r) => setTimeout(r, 100));
    const start = frames();
    await new Promise((r) => setTimeout(r, 700));
    const hidden = frames() - start;
    delete document.hidden;
    document.dispatchEvent(new Event('visibilitychange'));
    const back = frames();
    await new Promise((r) => setTimeout(r, 300));
    return {hidden, after: frames() - back};
  });
  check(paused.hidden === 0 && paused.after > 3 && paused.after < 14,
        `pauses while hidden (${paused.hidden} frames hidden, ${paused.after} in 0.3 s after)`);

  // A player message floats over the running game; a tap closes it.
  await page.evaluate(() => window.rebusanPage.showMessage('Halo\ndunia'));
  await waitFrames(10);
  check(await page.isVisible('#rebusan-message'), 'a player message shows over the game, which keeps running');
  await page.screenshot({path: path.join(out, 'smoke-message.png')});
  await page.touchscreen.tap(200, 430);
  check(!(await page.isVisible('#rebusan-message')) && (await page.evaluate(() => window.rebusanPage.messages())) === 0,
        'a tap closes the message');

  // The level screen: SVG sprites and the composed picture, and a tap on a tile lands in the answer row.
  await page.goto(url + '?room=lvl0');
  await waitFrames(45);
  const level = await look();
  check(level.share > 0.3 && level.colours > 40, `the level screen draws its sprites (${level.colours} colours)`);
  const row = [60, 1020, 1020, 1160];
  const before = await look(row);
  await page.touchscreen.tap(...toPage(113, 1280));
  await waitFrames(20);
  check((await look(row)).digest !== before.digest, 'a tap on the first tile changes the answer row');
  await page.screenshot({path: path.join(out, 'smoke-level.png')});

  // Saves: the progress file in localStorage is what the game reads (the coin counter shows its coins).
  const coins = [760, 50, 1020, 170];
  const plain = await look(coins);
  await page.evaluate(() => localStorage.setItem('rebusan/data.ini', '[dat]\r\nskor = 777\r\n'));
  await page.goto(url + '?room=lvl0');
  await waitFrames(45);
  check((await look(coins)).digest !== plain.digest, 'the game reads its save from localStorage');
  await page.evaluate(() => localStorage.removeItem('rebusan/data.ini'));
  await page.goto(url);
  await waitFrames(15);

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
  // Installable: Chrome's own checks, apart from the test browser's private profile.
  const cdp = await context.newCDPSession(page);
  const manifest = await cdp.send('Page.getAppManifest');
  const install = (await cdp.send('Page.getInstallabilityErrors')).installabilityErrors
    .map((e) => e.errorId).filter((id) => id !== 'in-incognito');
  check(manifest.errors.length === 0 && install.length === 0,
        `installable (${[...manifest.errors.map((e) => e.message), ...install].join(', ') || 'no complaints'})`);
  await context.setOffline(true);
  errors.length = 0;
  await page.reload();
  await waitFrames(45);  // past the splash, which the page draws itself until the game's loading screen
  const offline = await drawnShare();
  check(offline.share > 0.002, 'starts and draws with the network gone');
  const savesAfter = await page.evaluate(() => Object.keys(localStorage).filter((k) => k.startsWith('rebusan/')));
  check(savesAfter.length === saves.length, 'saves survive the reload');
  await page.screenshot({path: path.join(out, 'smoke-offline.png')});
  check(errors.length === 0, `no errors offline${errors.length ? ': ' + errors.join('; ') : ''}`);
  await context.close();
} finally {
  await browser.close();
  server.close();
}

report();
