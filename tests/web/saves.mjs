// saves.mjs: the web build's saves in a real browser: a stored text with a NUL inside survives a write
// whole, and a full localStorage quota leaves the old save whole and tells the player, once, while the
// game plays on; a text too large to be a save is kept aside unread; one tab owns the saves at a time; the
// save code carries a game into a browser.
// node saves.mjs [SITE_DIR [OUT_DIR]]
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

const cover = (page) => page.evaluate(() => {
  const el = document.getElementById('rebusan-owner');
  if (!el || el.hidden) return null;
  const fits = [...el.children].every((c) => {
    const r = c.getBoundingClientRect();
    return r.left >= 8 && r.right <= window.innerWidth - 8 && r.height > 0;
  });
  return {text: el.textContent, fits};
});
const inRoom = (page, room) => page.waitForFunction((r) => window.rebusan && window.rebusan.state &&
                                                   (window.rebusan.state() || {}).room === r, room, {timeout: 30000});
const framesOf = (page) => page.evaluate(() => window.rebusan.frames());
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// Two tabs on one save: the second says so and writes nothing; a tap takes the game over, and the first
// then stands still and says why; a tap there takes it back. A tab that waits starts by itself once the
// tab that owns the saves is closed.
async function twoTabs() {
  const viewport = {width: 360, height: 640};
  const context = await browser.newContext({viewport, deviceScaleFactor: 2, isMobile: true, hasTouch: true});
  const errors = [];
  const open = async () => {
    const page = await context.newPage();
    page.on('pageerror', (e) => errors.push(`page error: ${e.message}`));
    return page;
  };
  const a = await open();
  await a.goto(url);
  await a.evaluate(() => localStorage.clear());
  await openQuiz(a);
  const first = await stored(a, 'xyz.ini');
  check(first && first.startsWith('[score]\nhighscore=1\n'), `tab A saves (${JSON.stringify(first)})`);

  await a.evaluate(() => localStorage.removeItem('rebusan/xyz.ini'));
  const b = await open();
  await b.goto(url + '?room=rmQuiz');
  await b.waitForSelector('#rebusan-owner:not([hidden])', {timeout: 10000});
  let seen = await cover(b);
  check(seen.text.startsWith('Rebusan sudah terbuka di tab lain') && seen.fits, `tab B says so (${JSON.stringify(seen)})`);
  const aFrames = await framesOf(a);
  await sleep(1000);
  await b.screenshot({path: path.join(out, 'saves-second-tab-360x640.png')});
  await b.waitForFunction(() => window.rebusan && window.rebusan.state, null, {timeout: 30000});  // its module is in
  check(await b.evaluate(() => window.rebusan.state()) === null, 'tab B has not started the game');
  check(await stored(a, 'xyz.ini') === null, 'tab B wrote nothing');
  check(await framesOf(a) > aFrames + 10, 'tab A plays on');

  await b.click('#rebusan-owner');
  await inRoom(b, 'rmQuiz');
  await a.waitForSelector('#rebusan-owner:not([hidden])', {timeout: 10000});
  seen = await cover(a);
  check(seen.text.startsWith('Rebusan dibuka di tab lain') && seen.fits, `tab A stands still and says why (${JSON.stringify(seen)})`);
  await a.screenshot({path: path.join(out, 'saves-taken-over-360x640.png')});
  await b.waitForFunction(() => localStorage.getItem('rebusan/xyz.ini') !== null, null, {timeout: 20000});
  const stood = await framesOf(a);
  await sleep(500);
  check(await framesOf(a) === stood, `tab A runs no frame (${stood})`);
  check(await cover(b) === null, 'tab B shows the game');

  await Promise.all([a.waitForEvent('load'), a.click('#rebusan-owner')]);
  await inRoom(a, 'rmQuiz');
  await b.waitForSelector('#rebusan-owner:not([hidden])', {timeout: 10000});
  check(await cover(a) === null, 'a tap in tab A takes the game back at once');

  const c = await open();
  await c.goto(url);
  await c.waitForSelector('#rebusan-owner:not([hidden])', {timeout: 10000});
  await a.close();
  await inRoom(c, 'lvlLogo');
  check(await cover(c) === null, 'a waiting tab starts by itself once the owner is closed');
  check(errors.length === 0, `no page errors${errors.length ? ': ' + errors.join('; ') : ''}`);
  await context.close();
}

// A stored text past the bound is never copied into the game: kept aside whole, and the player told.
async function tooLarge() {
  const context = await browser.newContext({viewport: {width: 390, height: 844}, deviceScaleFactor: 2, isMobile: true, hasTouch: true});
  const page = await context.newPage();
  await page.goto(url);
  const big = await page.evaluate(() => {
    const text = '[score]\nhighscore=7\n' + ';'.repeat(1100000);
    localStorage.clear();
    localStorage.setItem('rebusan/xyz.ini', text);
    return text.length;
  });
  const g = await openQuiz(page);
  const aside = await page.evaluate(() => Object.keys(localStorage).filter((k) => k.startsWith('rebusan/xyz.ini.unreadable-'))
                                           .map((k) => localStorage.getItem(k).length));
  const box = await page.evaluate(() => document.querySelector('#rebusan-message .text').textContent);
  check(g.high === 1 && g.high5 === 1, `the bests start afresh, not from the 7 in it (${g.high})`);
  check(aside.length === 1 && aside[0] === big, `the large text is kept aside whole (${aside})`);
  check(box.includes('disisihkan sebagai xyz.ini.unreadable'), `the player is told (${JSON.stringify(box)})`);
  await page.screenshot({path: path.join(out, 'saves-too-large-390x844.png')});
  await context.close();
}

// The save code carries a game to a browser that has none: typed into the page's own field (a phone's
// keyboard types there), or pasted within the message it was shared in, and taken in with Enter.
async function saveCode() {
  const make = () => browser.newContext({viewport: {width: 390, height: 844}, deviceScaleFactor: 2, isMobile: true,
                                         hasTouch: true});
  const openCode = async (page) => {
    await page.goto(url + '?room=lvlKode');
    await inRoom(page, 'lvlKode');
    await page.waitForFunction(() => window.rebusan.entities('okode').length === 1, null, {timeout: 10000});
    return (await page.evaluate(() => window.rebusan.entities('okode')[0])).code;
  };
  const there = await make();
  const a = await there.newPage();
  await a.goto(url);
  await a.evaluate(() => { localStorage.clear(); localStorage.setItem('rebusan/data.ini', '[dat]\nlv0=41\nskor=215\n'); });
  const code = await openCode(a);
  check(/^[0-9A-Z]{4}-[0-9A-Z]{4}-[0-9A-Z]{4}$/.test(code), `the code is shown (${code})`);
  await there.close();

  const here = await make();
  const b = await here.newPage();
  const errors = [];
  b.on('pageerror', (e) => errors.push(e.message));
  await b.goto(url);
  await b.evaluate(() => localStorage.clear());
  check(await openCode(b) !== code, 'a new game has a code of its own');
  const field = b.locator('#rebusan-field');
  await field.tap();
  await field.pressSequentially(code.replace(/-/g, '').toLowerCase());
  await b.waitForFunction((c) => window.rebusan.state().globals.text === c, code, {timeout: 5000});
  check(true, 'typed into the page\'s field, the code stands in the game\'s');
  await b.screenshot({path: path.join(out, 'saves-code-typed-390x844.png')});
  await field.press('Enter');
  await b.waitForFunction(() => window.rebusan.state().globals.Gcatlvl[0] === 41, null, {timeout: 5000});
  check(await stored(b, 'data.ini') === '[dat]\nlv0=41\nskor=215\n', 'Enter takes it in, and it is stored');
  await b.screenshot({path: path.join(out, 'saves-code-taken-390x844.png')});

  // A paste anywhere on the page, of the message the code was shared in.
  await b.evaluate((c) => {
    const data = new DataTransfer();
    data.setData('text/plain', 'Kode simpan Rebusan-ku: ' + c + ' (Level 42). Ketik di Rebusan.');
    window.dispatchEvent(new ClipboardEvent('paste', {clipboardData: data, bubbles: true}));
  }, code);
  await b.waitForFunction((c) => window.rebusan.state().globals.text === c, code, {timeout: 5000});
  check(true, 'a paste of the shared message puts the code in the field');
  await b.keyboard.press('Escape');  // the back key: the title
  await inRoom(b, 'lvlTitle');
  const gone = await b.waitForFunction(() => document.getElementById('rebusan-field').hidden, null, {timeout: 5000})
    .then(() => true, () => false);
  check(gone, 'the page\'s field goes with its screen');
  check(errors.length === 0, `no page errors${errors.length ? ': ' + errors.join('; ') : ''}`);
  await here.close();
}

try {
  await saveCode();
  await twoTabs();
  await tooLarge();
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
