// a11y.mjs: the page as a screen reader and a keyboard find it, in Chromium on a 360 x 640 phone: each
// screen's accessibility tree (names, roles, order), a level played by the keyboard alone reading only
// that tree and the live region (whose lines are logged), a standing screen that draws nothing with less
// motion, taps under a pinch zoom, and screenshots with large text, with less motion and as a colour-blind
// player sees the screen. node a11y.mjs [SITE_DIR [OUT_DIR]]
import path from 'node:path';
import { checks, launch_chromium, serve } from './serve.mjs';

const site = process.argv[2] || 'build-web/site';
const out = process.argv[3] || path.dirname(path.resolve(site));
const {check, report} = checks('web a11y');

const server = await serve(site);
const url = `http://127.0.0.1:${server.address().port}/`;
const browser = await launch_chromium();

// Deuteranopia and protanopia as colour matrices (Machado et al. 2009, severity 1), over the whole page.
const kBlind = {
  deuteranopia: '0.367 0.861 -0.228 0 0  0.280 0.673 0.047 0 0  -0.012 0.043 0.969 0 0  0 0 0 1 0',
  protanopia: '0.152 1.053 -0.205 0 0  0.115 0.786 0.099 0 0  -0.004 -0.048 1.052 0 0  0 0 0 1 0',
};

async function open(settings, {reduce = false, query = '', save = '', touch = false} = {}) {
  const context = await browser.newContext({viewport: {width: 360, height: 640}, deviceScaleFactor: 2,
                                            reducedMotion: reduce ? 'reduce' : 'no-preference',
                                            hasTouch: touch, isMobile: touch});
  await context.addInitScript(([settings, save]) => {
    if (sessionStorage.getItem('seeded')) return;
    sessionStorage.setItem('seeded', '1');
    if (settings) localStorage.setItem('rebusan/settings.ini', settings);
    if (save) localStorage.setItem('rebusan/data.ini', save);
  }, [settings, save]);
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (e) => errors.push(e.message));
  page.on('console', (m) => { if (m.type() === 'error') errors.push(m.text()); });
  const cdp = await context.newCDPSession(page);
  await page.goto(url + query);
  await page.waitForFunction(() => window.rebusan && window.rebusan.room && window.rebusan.later() &&
                                   !['lvlMaster', 'lvlLogo', 'lvlLoading', ''].includes(window.rebusan.room()),
                             null, {timeout: 30000});
  // Every line the live region says, in order, as a screen reader would hear it.
  await page.evaluate(() => {
    window.heard = [];
    const live = document.querySelector('#rebusan-a11y .live');
    for (const l of live.children) window.heard.push(l.textContent);
    new MutationObserver((changes) => {
      for (const c of changes) for (const n of c.addedNodes) window.heard.push(n.textContent);
    }).observe(live, {childList: true});
  });
  return {context, page, cdp, errors};
}

// The tree as an assistive technology gets it: the roles and names that matter, in the page's order.
async function tree(cdp) {
  const {nodes} = await cdp.send('Accessibility.getFullAXTree');
  const kept = [];
  for (const n of nodes) {
    if (n.ignored || !n.role) continue;
    const role = n.role.value, name = n.name ? n.name.value : '';
    if (role === 'heading' || role === 'button') kept.push(`${role}: ${name}`);
    if (role === 'paragraph') kept.push(`text: ${name}`);
  }
  return kept;
}

// Paragraphs carry their text in a child: read it from the page instead, in order.
async function screen(page, cdp) {
  const roles = await tree(cdp);
  const lines = await page.evaluate(() => [...document.querySelectorAll('#rebusan-a11y p')].map((p) => p.textContent));
  let at = 0;
  return roles.map((r) => (r === 'text: ' ? `text: ${lines[at++] || ''}` : r));
}

const heard = (page) => page.evaluate(() => window.heard.slice());
const settle = (page, ms = 400) => page.waitForTimeout(ms);
const focused = (page) => page.evaluate(() => document.activeElement && document.activeElement.textContent);

// Tab (Shift+Tab) until a button whose name starts so has the focus; false after a round with none.
async function tabTo(page, name, back = false) {
  for (let i = 0; i < 40; ++i) {
    await page.keyboard.press(back ? 'Shift+Tab' : 'Tab');
    const now = await focused(page);
    if (now && now.startsWith(name)) return true;
  }
  return false;
}

try {
  // ---------------------------------------------------------------- a level by the keyboard alone
  {
    const {context, page, cdp, errors} = await open('');
    await page.waitForFunction(() => window.rebusan.room() === 'lvlTitle');
    await settle(page, 800);
    const title = await screen(page, cdp);
    check(title[0] === 'heading: Rebusan' && title.includes('text: REBUSAN') &&
          title.filter((r) => r.startsWith('button:')).join(', ') ===
          'button: Pengaturan, button: Suara: nyala, button: Cara Bermain, button: Main, button: Kuis Lawan Waktu, ' +
          'button: Game seru lain, button: Lebih banyak game, button: Coba juga!, button: Kebijakan Privasi, ' +
          'button: Bagikan',
          `the title: its name, its texts, its buttons in reading order (${title.join(' | ')})`);
    check(await tabTo(page, 'Main'), 'Tab reaches the play button');
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => window.rebusan.room() === 'lvlMain');
    await settle(page);
    const howto = await screen(page, cdp);
    check(howto[0] === 'heading: Cara bermain' && howto.some((r) => r.startsWith('text: Ketuk huruf')) &&
          howto.includes('button: Lanjut'), `how to play: the whole description and its way on (${howto.length} nodes)`);
    for (let i = 0; i < 3 && await page.evaluate(() => window.rebusan.room()) === 'lvlMain'; ++i) {
      await page.keyboard.press('Enter');  // the screen's main button: the whole text, then on
      await settle(page, 300);
    }
    await page.waitForFunction(() => window.rebusan.room() === 'lvlMap');
    await settle(page);
    const list = await screen(page, cdp);
    check(list[0] === 'heading: Pilih level' && list.some((r) => r.startsWith('button: Level 1 - 5')),
          `the list: its rows as buttons (${list.slice(0, 6).join(' | ')})`);
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => window.rebusan.room() === 'lvl0');
    await settle(page, 800);
    const level = await screen(page, cdp);
    const picture = (level.find((r) => r.startsWith('text: Gambar: ')) || '').slice('text: Gambar: '.length);
    const row = level.find((r) => r.startsWith('text: Jawaban: ')) || '';
    const letters = level.filter((r) => r.startsWith('button: Huruf ')).length;
    check(level[0] === 'heading: Level 1' && picture === 'matahari' && row === 'text: Jawaban: delapan kosong' &&
          letters === 14 && level.includes('button: Petunjuk, 10 koin') && level.includes('button: Bantuan'),
          `level 1: the picture in words, the row, 14 letters, the aids with their price (${level.join(' | ')})`);
    // A player who hears "matahari" spells it: each letter found by Tab, pressed with Enter.
    const answer = picture.toUpperCase().replace(/ /g, '');
    let spelt = true;
    for (const letter of answer) {
      spelt = spelt && await tabTo(page, `Huruf ${letter}`);
      await page.keyboard.press('Enter');
      await settle(page, 150);
    }
    await page.waitForFunction(() => window.heard.some((l) => l.startsWith('Benar!')), null, {timeout: 5000}).catch(() => {});
    await settle(page, 600);  // the win's dim has come over the level
    const said = await heard(page);
    console.log(`     the live region said: ${said.map((l) => JSON.stringify(l)).join(', ')}`);
    check(spelt && said.includes('M A T, lima kosong') && said.some((l) => l.startsWith('Benar! Jawabannya M A T A H A R I')),
          'level 1 spelt by Tab and Enter alone; each letter and the win heard');
    const won = await screen(page, cdp);
    check(won.includes('text: Jawaban benar: M A T A H A R I') && won.includes('button: Lanjut'),
          `the win: the answer and the way on (${won.join(' | ')})`);
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => window.heard.includes('Level 2'), null, {timeout: 5000}).catch(() => {});
    check((await heard(page)).includes('Level 2'), 'Enter on the win goes on to level 2, and it is named');
    // The message box: heard as it opens, closed from the keyboard.
    await page.evaluate(() => window.rebusan.showMessage('Coba pesan'));
    await settle(page, 200);
    check((await heard(page)).includes('Coba pesan'), 'a message box is heard as it opens');
    await page.keyboard.press('Escape');
    await page.waitForFunction(() => document.getElementById('rebusan-message').hidden, null, {timeout: 3000}).catch(() => {});
    check(!(await page.isVisible('#rebusan-message')), 'the back key closes it');
    check(errors.length === 0, `nothing on the console (${errors.join('; ')})`);
    await context.close();
  }

  // ---------------------------------------------------------------- a bonus round by the keyboard alone
  {
    // What a player would answer, hearing the question (level 5's).
    const answers = {'hewan yang hidup di sawah': 'KATAK', 'buah yang berwarna kuning': 'PISANG',
                     'benda yang ada di dapur': 'PANCI', 'hal yang dilakukan saat hujan': 'BERTEDUH'};
    const {context, page, cdp, errors} = await open('', {query: '?room=rm1', save: '[dat]\nlv0=4\nskor=50\n'});
    await page.waitForFunction(() => window.rebusan.room() === 'rm1');
    await settle(page, 800);
    const cover = await screen(page, cdp);
    check(cover[0] === 'heading: Babak bonus, level 5' && cover.includes('text: BABAK BONUS') &&
          cover.includes('button: Mulai'), `the bonus round's cover: its name, its words, its start (${cover.join(' | ')})`);
    await page.keyboard.press('Enter');  // the screen's main button: the round starts
    for (let q = 1; q <= 4; ++q) {
      const asked = await page.waitForFunction((q) => window.heard.find((l) => l.startsWith(`Soal ${q} dari 4.`)), q,
                                               {timeout: 10000}).then((h) => h.jsonValue()).catch(() => '');
      const key = Object.keys(answers).find((k) => asked.includes(k));
      if (!check(!!key, `question ${q} heard: ${JSON.stringify(asked)}`)) break;
      await page.keyboard.type(answers[key], {delay: 40});
      await settle(page, 200);
      const typed = await screen(page, cdp);
      if (q === 1) {
        check(typed.some((r) => r === `text: ${answers[key]}`) && typed.some((r) => r.startsWith('text: Sisa waktu')),
              `the typed answer and the clock are in the tree (${typed.filter((r) => r.startsWith('text')).join(' | ')})`);
      }
      await page.keyboard.press('Enter');
    }
    await page.waitForFunction(() => window.heard.some((l) => l.startsWith('Jawaban 4:')), null, {timeout: 3000}).catch(() => {});
    await page.keyboard.press('Enter');  // the scores
    await page.waitForFunction(() => window.heard.some((l) => l.startsWith('Lulus!')), null, {timeout: 15000}).catch(() => {});
    const said = await heard(page);
    console.log(`     the live region said: ${said.map((l) => JSON.stringify(l)).join(', ')}`);
    check(said.includes('Jawaban 1: KATAK, 100 poin') && said.some((l) => l.startsWith('Lulus! Skor')),
          'a bonus round played by the keyboard alone: each row and the pass heard');
    const result = await screen(page, cdp);
    check(result.includes('button: Lanjut') && result.includes('text: Jawaban 2: PISANG, 50 poin'),
          `the result: the rows in words and the way on (${result.join(' | ')})`);
    check(errors.length === 0, `nothing on the console (${errors.join('; ')})`);
    await context.close();
  }

  // ---------------------------------------------------------------- less motion: a standing screen draws nothing
  {
    const {context, page} = await open('', {reduce: true});
    await page.waitForFunction(() => window.rebusan.room() === 'lvlTitle');
    await settle(page, 1500);
    const before = await page.evaluate(() => window.rebusan.drawn());
    await settle(page, 2000);
    const after = await page.evaluate(() => window.rebusan.drawn());
    check(after === before, `the device asks for less motion: the standing title draws nothing (${after - before} frames in 2 s)`);
    await page.screenshot({path: path.join(out, 'a11y-reduced-title.png')});
    await context.close();
  }
  {
    const {context, page} = await open('');
    await page.waitForFunction(() => window.rebusan.room() === 'lvlTitle');
    await settle(page, 1500);
    const before = await page.evaluate(() => window.rebusan.drawn());
    await settle(page, 1000);
    const after = await page.evaluate(() => window.rebusan.drawn());
    check(after - before > 10, `with full motion the title breathes (${after - before} frames drawn in 1 s)`);
    await context.close();
  }

  // ---------------------------------------------------------------- a pinch zoom: taps still land
  {
    const {context, page, cdp} = await open('', {query: '?room=lvl0', touch: true});
    await page.waitForFunction(() => window.rebusan.room() === 'lvl0' && window.rebusan.state().globals.Gcanplay > 0.5);
    await settle(page, 800);
    // Headless Chromium makes no pinch of two fingers; a touchpad's pinch zooms the page the same way (a
    // phone's fingers may: the canvas leaves them to the browser, touch-action: pinch-zoom).
    await cdp.send('Input.synthesizePinchGesture', {x: 180, y: 470, scaleFactor: 2, relativeSpeed: 800, gestureSourceType: 'mouse'});
    await settle(page, 500);
    const zoom = await page.evaluate(() => window.visualViewport.scale);
    const tile = (await page.evaluate(() => window.rebusan.entities('btn_input')))[0];
    // Where the tile is on the screen now: its page point through the visual viewport (the driver's
    // touch points count CSS pixels from the visual viewport's corner).
    const at = await page.evaluate(([x, y]) => {
      const r = document.getElementById('rebusan').getBoundingClientRect(), s = Math.min(r.width / 1080, r.height / 1920);
      const v = window.visualViewport, px = r.left + (r.width - 1080 * s) / 2 + x * s, py = r.top + (r.height - 1920 * s) / 2 + y * s;
      return [px - v.offsetLeft, py - v.offsetTop];
    }, [tile.x, tile.y]);
    await page.touchscreen.tap(at[0], at[1]);
    await settle(page, 300);
    const placed = (await page.evaluate(() => window.rebusan.entities('btn_input_done'))).filter((s) => s.csel !== '');
    check(zoom > 1.5 && placed.length === 1 && placed[0].csel === tile.c,
          `pinched to ${zoom.toFixed(2)} x, a tap on a tile places its letter (${placed.map((s) => s.csel).join('')})`);
    await context.close();
  }

  // ---------------------------------------------------------------- what the player sees
  {
    const {context, page} = await open('[settings]\nsound=1\ntext_size=1\n', {query: '?room=lvlMain'});
    await page.waitForFunction(() => window.rebusan.room() === 'lvlMain');
    await settle(page, 1500);
    await page.keyboard.press('Enter');  // the whole text
    await settle(page, 300);
    await page.screenshot({path: path.join(out, 'a11y-large-howto.png')});
    await page.keyboard.press('Enter');  // its second page
    await settle(page, 300);
    await page.screenshot({path: path.join(out, 'a11y-large-howto-2.png')});
    await page.evaluate(() => window.rebusan.showMessage('Tidak cukup koin untuk membeli petunjuk.'));
    await settle(page, 200);
    await page.screenshot({path: path.join(out, 'a11y-large-message.png')});
    await context.close();
  }
  for (const [name, matrix] of Object.entries(kBlind)) {
    const {context, page} = await open('', {query: '?room=lvl0'});
    await page.waitForFunction(() => window.rebusan.room() === 'lvl0' && window.rebusan.state().globals.Gcanplay > 0.5);
    await settle(page, 800);
    // A full row, wrong, and a hinted letter: their marks must read without the colour.
    const press = async (name) => {
      const b = (await page.evaluate(() => window.rebusan.pressables())).find((p) => p.name === name);
      if (!b) return false;
      const [x, y] = await page.evaluate(([x, y]) => {
        const r = document.getElementById('rebusan').getBoundingClientRect(), s = Math.min(r.width / 1080, r.height / 1920);
        return [r.left + (r.width - 1080 * s) / 2 + x * s, r.top + (r.height - 1920 * s) / 2 + y * s];
      }, [b.x, b.y]);
      await page.mouse.click(x, y);
      await settle(page, 120);
      return true;
    };
    await press('Petunjuk, 10 koin');
    for (const c of 'MATAHARA') await press(`Huruf ${c}`);
    await settle(page, 600);
    await page.evaluate((m) => {
      const ns = 'http://www.w3.org/2000/svg', svg = document.createElementNS(ns, 'svg');
      svg.setAttribute('width', '0'); svg.setAttribute('height', '0'); svg.style.position = 'absolute';
      svg.innerHTML = `<filter id="blind"><feColorMatrix type="matrix" values="${m}"/></filter>`;
      document.body.appendChild(svg);
      document.documentElement.style.filter = 'url(#blind)';
    }, matrix);
    await settle(page, 300);
    await page.screenshot({path: path.join(out, `a11y-${name}-level.png`)});
    await context.close();
  }
} catch (e) {
  check(false, `the run went through (${e.stack || e})`);
} finally {
  await browser.close();
  server.close();
}
report();
