// saves.mjs: the web build's saves in a real browser: a stored text with a NUL inside survives a write
// whole, and a full localStorage quota leaves the old save whole and tells the player, once, while the
// game plays on. node saves.mjs [SITE_DIR [OUT_DIR]]
import path from 'node:path';
import { checks, launch_chromium, serve } from './serve.mjs';

const site = process.argv[2] || 'build-web/site';
const out = process.argv[3] || path.dirname(path.resolve(site));
const {check, report} = checks('web saves');

const SAVE_FAILED = 'Progres tidak dapat disimpan. Periksa ruang penyimpanan perangkat.';
const server = await serve(site);
const url = `http://127.0.0.1:${server.address().port}/`;
const browser = await launch_chromium(['--autoplay-policy=user-gesture-required']);

// Opens the quiz screen, whose keeper reads xyz.ini at once and writes its new bests in its first step.
async function openQuiz(page) {
  await page.goto(url + '?room=rmQuiz');
  await page.waitForFunction(() => window.rebusan && window.rebusan.state &&
                             (window.rebusan.state() || {}).room === 'rmQuiz', null, {timeout: 30000});
  const start = await page.evaluate(() => window.rebusan.frames());
  await page.waitForFunction((t) => window.rebusan.frames() >= t, start + 10, {timeout: 20000});
  return (await page.evaluate(() => window.rebusan.state())).globals;
}
const stored = (page, name) => page.evaluate((n) => localStorage.getItem('rebusan/' + n), name);

try {
  for (const viewport of [{width: 390, height: 844}, {width: 360, height: 640}]) {
    const size = `${viewport.width} x ${viewport.height}`;
    const context = await browser.newContext({viewport, deviceScaleFactor: 2, isMobile: true, hasTouch: true});
    const page = await context.newPage();
    const errors = [];
    page.on('pageerror', (e) => errors.push(`page error: ${e.message}`));
    await page.goto(url);

    // A NUL inside a stored value, ahead of the best: a write keeps all of it, and a reload still reads it.
    const withNul = '[score]\n; saved \u0000 by hand\nhighscore=7\n';
    await page.evaluate((t) => { localStorage.clear(); localStorage.setItem('rebusan/xyz.ini', t); }, withNul);
    let g = await openQuiz(page);
    const written = await stored(page, 'xyz.ini');
    check(g.high === 7, `${size}: the best is read from a file with a NUL inside (${g.high})`);
    check(written.startsWith(withNul) && written.includes('highscore5=1\n'),
          `${size}: the write keeps the text past the NUL (${JSON.stringify(written)})`);
    g = await openQuiz(page);
    check(g.high === 7, `${size}: after a reload the best is still 7 (${g.high})`);

    // A full quota: the four new bests of the first step cannot be stored.
    const old = '[score]\nhighscore=7\n';
    const filled = await page.evaluate((t) => {
      localStorage.clear();
      localStorage.setItem('rebusan/xyz.ini', t);
      let chunk = 'x'.repeat(1 << 20), n = 0;
      while (chunk.length > 0) {
        try { localStorage.setItem('filler/' + n, chunk); n++; } catch (err) { chunk = chunk.slice(Math.ceil(chunk.length / 2)); }
      }
      return n;
    }, old);
    g = await openQuiz(page);
    const box = await page.evaluate(() => {
      const el = document.getElementById('rebusan-message');
      return {shown: !!el && !el.hidden, text: el ? el.querySelector('.text').textContent : ''};
    });
    check(box.shown && box.text === SAVE_FAILED, `${size}: the player is told (${JSON.stringify(box.text)})`);
    check(await page.evaluate(() => window.rebusan.messages()) === 1, `${size}: once, for four failed writes`);
    check(await stored(page, 'xyz.ini') === old, `${size}: the old xyz.ini stays whole (${filled} fillers)`);
    check(g.high5 === 1, `${size}: the game plays on with its bests (${g.high5})`);
    const fits = await page.evaluate(() => {
      const r = document.querySelector('#rebusan-message .text').getBoundingClientRect();
      const box = document.getElementById('rebusan-message').getBoundingClientRect();
      return r.left >= box.left && r.right <= box.right && r.right <= window.innerWidth && r.left >= 0;
    });
    check(fits, `${size}: the message stands inside its box`);
    await page.screenshot({path: path.join(out, `saves-full-${viewport.width}x${viewport.height}.png`)});
    await page.evaluate(() => localStorage.clear());
    check(errors.length === 0, `${size}: no page errors${errors.length ? ': ' + errors.join('; ') : ''}`);
    await context.close();
  }
} finally {
  await browser.close();
  server.close();
}

report();
