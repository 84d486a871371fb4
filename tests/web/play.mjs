// play.mjs: a player's first minute on a phone, in a real browser: splash and loading screens, the
// title, how-to-play, the list, level 1 solved by tapping its tiles, the coins rising, the phone
// buzzing, the next level; then a reload keeps the progress, the sound switch goes off, an offline
// reload still starts, and a win with the switch off is silent. node play.mjs [SITE_DIR [OUT_DIR]]
// The page's read-only hook (window.rebusan.state() and .entities(type), the script driver's data)
// says where the tiles are; every touch is a real touch event on the canvas.
import path from 'node:path';
import { checks, launch_chromium, serve } from './serve.mjs';

const site = process.argv[2] || 'build-web/site';
const out = process.argv[3] || path.dirname(path.resolve(site));
const {check, report} = checks('web play');

const server = await serve(site);
const url = `http://127.0.0.1:${server.address().port}/`;
const browser = await launch_chromium(['--autoplay-policy=user-gesture-required']);

try {
  const context = await browser.newContext({
    viewport: {width: 390, height: 844}, deviceScaleFactor: 3, isMobile: true, hasTouch: true,
  });
  // The phone's vibrator: every buzz the page asks for, in ms.
  await context.addInitScript(() => {
    window.buzzes = [];
    Object.defineProperty(Navigator.prototype, 'vibrate', {configurable: true, value: (ms) => window.buzzes.push(ms) > 0});
  });
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  const errors = [];
  page.on('pageerror', (e) => errors.push(`page error: ${e.message}`));
  page.on('console', (m) => { if (m.type() === 'error') errors.push(`console: ${m.text()}`); });

  const state = () => page.evaluate(() => window.rebusan.state());
  const entities = (type) => page.evaluate((t) => window.rebusan.entities(t), type);
  const frames = () => page.evaluate(() => (window.rebusan && window.rebusan.frames ? window.rebusan.frames() : 0));
  const waitFrames = async (n) => {
    const target = (await frames()) + n;
    await page.waitForFunction((t) => window.rebusan.frames() >= t, target, {timeout: 20000});
  };
  const waitRoom = (room, timeout = 20000) => page.waitForFunction(
    (r) => window.rebusan && window.rebusan.state && (window.rebusan.state() || {}).room === r, room, {timeout});
  const waitFor = (fn, arg, timeout = 20000) => page.waitForFunction(fn, arg, {timeout});
  // A room point of a 1080 x 1920 screen with its view at the origin is a display point; the
  // letterbox puts the display in the middle of the canvas.
  const toPage = (x, y) => page.evaluate(([x, y]) => {
    const r = document.getElementById('rebusan').getBoundingClientRect();
    const s = Math.min(r.width / 1080, r.height / 1920);
    return [r.left + (r.width - 1080 * s) / 2 + x * s, r.top + (r.height - 1920 * s) / 2 + y * s];
  }, [x, y]);
  // A finger: down, held for two game frames (the how-to-play screen moves on while held), up.
  const touch = async (x, y) => {
    const [px, py] = await toPage(x, y);
    await cdp.send('Input.dispatchTouchEvent', {type: 'touchStart', touchPoints: [{x: px, y: py}]});
    await waitFrames(2);
    await cdp.send('Input.dispatchTouchEvent', {type: 'touchEnd', touchPoints: []});
    await waitFrames(2);
  };
  const shot = (name) => page.screenshot({path: path.join(out, `play-${name}.png`)});
  // The next n drawn frames on the canvas, each against the same frame drawn whole on a canvas of its
  // own: the largest difference in a channel, and the share of the canvas each frame drew again.
  const againstWhole = (n) => page.evaluate(async (n) => {
    const seen = {max: 0, frames: 0, shares: []};
    for (let drawn = window.rebusan.drawn(); seen.frames < n;) {
      await new Promise((r) => requestAnimationFrame(r));
      if (window.rebusan.drawn() === drawn) continue;
      drawn = window.rebusan.drawn();
      const c = window.rebusan.checkWhole();
      seen.max = Math.max(seen.max, c.max);
      seen.shares.push(window.rebusan.painted() / c.pixels);
      seen.frames++;
    }
    return seen;
  }, n);
  const drawnAsWhole = (what, seen) => {
    const shares = seen.shares.sort((a, b) => a - b), median = shares[shares.length >> 1];
    check(seen.max === 0 && median < 0.5, `${what}: ${seen.frames} frames drawn again where they changed ` +
          `(${(median * 100).toFixed(0)} % of the canvas in the median frame) are the frames drawn whole ` +
          `(largest difference ${seen.max})`);
  };
  const buzzes = () => page.evaluate(() => window.buzzes);
  // Tiles fill the first free slot: tap, slot by slot, a tile that carries the slot's letter. The taps made.
  const solve = async (afterTap = async () => {}) => {
    let taps = 0;
    for (let guard = 0; guard < 40; ++guard) {
      const slots = new Map((await entities('btn_input_done')).map((s) => [s.id, s]));
      const next = (await state()).globals.Gmat.map((id) => slots.get(id)).find((s) => s && s.csel === '');
      if (!next) break;
      const tile = (await entities('btn_input')).find((t) => t.c === next.c);
      if (!tile) {
        check(false, `a tile carries the letter ${next.c}`);
        break;
      }
      await touch(tile.x, tile.y);
      await afterTap(++taps);
    }
    return taps;
  };

  // ---------------------------------------------------------------- to level 1, as a player goes
  await page.goto(url);
  await waitFor(() => window.rebusan && window.rebusan.state && window.rebusan.state());
  // Every screen the game passes through, sampled on each animation frame.
  await page.evaluate(() => {
    window.seenRooms = [];
    const look = () => {
      const s = window.rebusan.state();
      if (s && s.room !== window.seenRooms[window.seenRooms.length - 1]) window.seenRooms.push(s.room);
      requestAnimationFrame(look);
    };
    look();
  });
  await waitRoom('lvlTitle');
  const seen = await page.evaluate(() => window.seenRooms);
  check(seen.includes('lvlLogo') && seen.includes('lvlLoading') && seen.indexOf('lvlLogo') < seen.indexOf('lvlLoading'),
        `splash and loading screens before the title (${seen.join(' > ')})`);
  await waitFor(() => window.rebusan.entities('btn_play_PAPA').some((b) => b.enable > 0.5));
  await waitFrames(20);  // the title's pieces have slid in
  await shot('title');
  const titleAd = (await entities('hud_title'))[0];
  check(titleAd.result === 'Did Cache Interstitial', `the title initialises the house advertisement (${titleAd.result})`);
  const coinsAtStart = (await state()).globals.Gscore;
  check(coinsAtStart === 50, `a new player starts with 50 coins (${coinsAtStart})`);

  const [play] = await entities('btn_play_PAPA');
  await touch(play.x, play.y);
  await waitRoom('lvlMain');
  check(true, 'the play button opens the how-to-play screen');
  await touch(540, 100);  // away from where the list's rows will stand, as the lift lands on the list
  const [text] = await entities('oketerangan');
  check((await state()).room === 'lvlMain' && text.at > text.teks.length,
        'the first touch shows the whole how-to text and stays');
  await touch(540, 100);
  await waitRoom('lvlMap');
  check(true, 'the next touch moves on to the level list');

  await waitFrames(10);
  const rows = (await entities('olv_PAPA')).sort((a, b) => a.y - b.y);
  check(rows.length > 0 && rows[0].y > 0 && rows[0].y < 1920, `the first row stands on the first screen (y ${rows[0] && rows[0].y})`);
  await touch(rows[0].x, rows[0].y);
  await waitRoom('lvl0');
  check(true, 'the first row opens level 1');

  // ---------------------------------------------------------------- level 1 by its tiles
  await waitFor(() => window.rebusan.state().globals.Gcanplay > 0.5);
  await waitFrames(30);  // a look at the picture first
  const answer = (await entities('hud_input_bck_MAMA'))[0].txt;
  const tapped = {max: 0, frames: 0, shares: []};
  const taps = await solve(async (n) => {
    if (n === 2) await shot('level');
    const seen = await againstWhole(3);  // the tile flies to its slot
    Object.assign(tapped, {max: Math.max(tapped.max, seen.max), frames: tapped.frames + seen.frames,
                           shares: tapped.shares.concat(seen.shares)});
  });
  check(taps > 0, `level 1 ("${answer}") spelled with ${taps} taps`);
  drawnAsWhole('the level in play', tapped);
  await waitFor(() => window.rebusan.entities('btn_next').length > 0);
  check(JSON.stringify(await buzzes()) === '[80]', `the win buzzes the phone once, 80 ms (${JSON.stringify(await buzzes())})`);
  await waitFor(() => window.rebusan.state().globals.Gscore === 55, null, 10000).catch(() => {});
  const won = await state();
  check(won.globals.Gscore === 55, `the coins rise from 50 to 55 (${won.globals.Gscore})`);
  drawnAsWhole('the win overlay', await againstWhole(90));  // by then it has settled
  await shot('win');
  const [nextButton] = await entities('btn_next');
  await touch(nextButton.x, nextButton.y);
  await waitFor(() => window.rebusan.state().globals.Gcatlvl[0] === 1);
  await waitRoom('lvl0');
  check(true, 'the next button opens level 2');
  // A decoded picture is let go some seconds after its last raster was made; one wanted at a new size
  // (here: every one, the window made smaller) decodes again, and stand-ins of its other rasters
  // show meanwhile (the frame counts them missed, and is drawn again until none is).
  await waitFor(() => window.rebusan.pictures().held < window.rebusan.pictures().sprites / 2, null, 15000).catch(() => {});
  const idle = await page.evaluate(() => window.rebusan.pictures());
  check(idle.held < idle.sprites / 2, `the decoded pictures are let go once their rasters are made (${idle.held} of ${idle.sprites} held)`);
  await page.evaluate(() => {
    window.mostMissed = 0;
    const look = () => { window.mostMissed = Math.max(window.mostMissed, window.rebusan.missed()); requestAnimationFrame(look); };
    look();
  });
  await page.setViewportSize({width: 360, height: 640});
  const redrawn = await waitFor(() => window.mostMissed > 0 && window.rebusan.missed() === 0 && window.rebusan.pictures(),
                                null, 15000).then((h) => h.jsonValue()).catch(() => null);
  check(redrawn && redrawn.held > idle.held, `at a new size they decode again and the level is drawn whole ` +
        `(${redrawn ? redrawn.held : '?'} held, at most ${await page.evaluate(() => window.mostMissed)} missed a frame)`);
  drawnAsWhole('the level at its new size', await againstWhole(10));
  await page.setViewportSize({width: 390, height: 844});
  const file = await page.evaluate(() => localStorage.getItem('rebusan/data.ini'));
  check(/skor\s*=\s*55\b/.test(file || '') && /lv0\s*=\s*1\b/.test(file || ''),
        `data.ini in localStorage holds 55 coins and level 2 (${JSON.stringify(file)})`);

  // ---------------------------------------------------------------- the house advertisement
  // Adverts come rarely: none in the first three minutes of play, so the help button's request is an
  // ordinary no-fill. Later the help message comes first; the card opens once it is closed, covers the
  // page, the game behind keeps running but gets no touch, the close button comes after two seconds.
  await waitFor(() => window.rebusan.state().globals.Gcanplay > 0.5 &&
                      window.rebusan.entities('obantuan2').some((b) => b.enable > 0.5));
  const help = () => entities('obantuan2').then((e) => e[0]);
  const freeSlots = async () => (await entities('btn_input_done')).filter((t) => t.csel === '').length;
  await touch((await help()).x, (await help()).y);
  await waitFrames(3);
  check(!(await page.isVisible('#rebusan-ad')) && (await help()).result === 'Did Fail To Load Interstitial' &&
        (await help()).error === 3, `no card in the first three minutes: a no-fill (${(await help()).result})`);
  await page.touchscreen.tap(195, 422);  // the help message
  check(!(await page.isVisible('#rebusan-message')), 'the help message closes with a tap');

  await page.evaluate(() => window.rebusan.passPlayTime(180));
  await waitFrames(2);
  await touch((await help()).x, (await help()).y);
  await waitFrames(3);
  check(await page.isVisible('#rebusan-message') && !(await page.isVisible('#rebusan-ad')),
        'three minutes on, the help message comes first, the card waits');
  await page.touchscreen.tap(195, 422);
  await waitFor(() => document.getElementById('rebusan-ad') !== null, null, 5000).catch(() => {});
  const openedAt = await frames();  // the close button's two seconds count from here
  check(await page.isVisible('#rebusan-ad') && !(await page.isVisible('#rebusan-message')),
        'the card opens once the message is closed');
  await waitFrames(2);
  check((await help()).result === 'Did Display Interstitial', `it tells the game it shows (${(await help()).result})`);
  const slotsBefore = await freeSlots();
  const aTile = (await entities('btn_input'))[0];
  const framesBefore = await frames();
  await touch(540, 1820);  // below the card
  await touch(956, 334);   // where the close button will be: nothing there yet
  check(await page.isVisible('#rebusan-ad') && (await help()).result === 'Did Display Interstitial',
        'before two seconds there is no close button');
  await touch(aTile.x, aTile.y);  // on the card, over a tile of the game
  check((await freeSlots()) === slotsBefore && (await frames()) > framesBefore,
        'the game keeps running behind the card and gets none of its touches');
  check((await help()).result === 'Did Click Interstitial', `a tap on the card is a click (${(await help()).result})`);
  await waitFor(() => document.querySelectorAll('#rebusan-ad img').length === 2, null, 5000).catch(() => {});
  const closeAfter = (await frames()) - openedAt;
  check(closeAfter >= 45 && closeAfter <= 75, `the close button shows after about two seconds (${closeAfter} frames)`);
  await waitFrames(5);
  await shot('ad');
  await touch(956, 334);
  check(!(await page.isVisible('#rebusan-ad')) && (await help()).result === 'Did Close Interstitial',
        `the close button closes it (${(await help()).result})`);
  check(!(await page.isVisible('#rebusan-message')), 'and nothing is left over the game');

  // ---------------------------------------------------------------- progress kept, offline start
  await page.reload();
  await waitRoom('lvlTitle');
  const kept = (await state()).globals;
  check(kept.Gscore === 55 && kept.Gcatlvl[0] === 1,
        `after a reload: ${kept.Gscore} coins, level index ${kept.Gcatlvl[0]} (level 2)`);
  await waitFor(() => window.rebusan.entities('osound').some((b) => b.enable > 0.5));
  const [soundSwitch] = await entities('osound');
  await touch(soundSwitch.x, soundSwitch.y);  // the title's sound switch: off
  check(/sound\s*=\s*0/.test(await page.evaluate(() => localStorage.getItem('rebusan/settings.ini')) || ''),
        'the sound switch goes off and is kept');

  await page.evaluate(() => navigator.serviceWorker.ready.then(() => true));
  await waitFor(async () => {
    const keys = (await caches.keys()).filter((k) => k.startsWith('rebusan-'));
    return keys.length === 1 && (await (await caches.open(keys[0])).match('rebusan_later.data')) !== undefined;
  });
  await context.setOffline(true);
  errors.length = 0;
  await page.reload();
  await waitRoom('lvlTitle');
  await waitFrames(20);
  const offline = (await state()).globals;
  check(offline.Gscore === 55, `offline, the game starts and reaches the title with its progress (${offline.Gscore} coins)`);
  await shot('offline');

  // Straight to a level, past the title that initialises the service: the request fails with "error".
  await page.goto(url + '?room=lvl0');
  await waitRoom('lvl0');
  await waitFor(() => window.rebusan.state().globals.Gcanplay > 0.5 &&
                      window.rebusan.entities('obantuan2').some((b) => b.enable > 0.5));
  await touch((await help()).x, (await help()).y);
  await waitFrames(3);
  const failed = await help();
  check(failed.result === 'Did Fail To Load Interstitial' && failed.error > 0 && !(await page.isVisible('#rebusan-ad')),
        `without initialising, no card and a failure event (${failed.result}, error ${failed.error})`);
  if (await page.isVisible('#rebusan-message')) await page.touchscreen.tap(195, 422);  // the help message

  // With the sound switch off (kept through the reloads) a win is silent, the phone too.
  await solve();
  await waitFor(() => window.rebusan.entities('btn_next').length > 0);
  check((await buzzes()).length === 0, `with the sound switch off, level 2's win does not buzz (${JSON.stringify(await buzzes())})`);
  check(errors.length === 0, `no errors${errors.length ? ': ' + errors.join('; ') : ''}`);
  await context.close();
} catch (err) {
  check(false, `the run went on to the end (${err.message.split('\n')[0]})`);
} finally {
  await browser.close();
  server.close();
}

report();
