// unpack.mjs: the site's packing, in node alone: our inflater against zlib, the package reader, and the
// SVG minifier (pen positions stay within the rounding, nothing a picture needs is dropped).
// node unpack.mjs
import { createRequire } from 'node:module';
import zlib from 'node:zlib';
import { checks } from './serve.mjs';
import { minifyPath, minifySvg } from '../../web/svgmin.mjs';

const Pack = createRequire(import.meta.url)('../../web/shell.js');
const {check, report} = checks('unpack');
const throws = (fn) => { try { fn(); return false; } catch (err) { return true; } };
const same = (a, b) => a.length === b.length && Buffer.compare(Buffer.from(a), Buffer.from(b)) === 0;

// ---------------------------------------------------------------- inflate
let seed = 7;
const random = (n) => Uint8Array.from({length: n}, () => (seed = (seed * 1103515245 + 12345) >>> 0) >>> 24);
const text = Buffer.from('<path fill="#FFAC33" d="M7.44 7.503c-1-4 3.687-6 8-4 .907.421.948 1.316 0 1-3-1-6 1-4 4z"/>'.repeat(400));
const cases = [
  ['empty', new Uint8Array(0), 9],
  ['one byte (fixed codes)', Buffer.from('a'), 9],
  ['text (dynamic codes, long matches)', text, 9],
  ['text, stored blocks', text, 0],
  ['random bytes (stored by zlib)', random(70000), 9],
  ['runs (distance 1, length 258)', new Uint8Array(100000).fill(42), 9],
  ['mixed', Buffer.concat([random(5000), text, random(300), text.subarray(0, 999)]), 6],
];
for (const [what, data, level] of cases) {
  const gz = zlib.gzipSync(data, {level});
  let out = null;
  try { out = Pack.gunzip(new Uint8Array(gz)); } catch (err) { out = err; }
  check(out instanceof Uint8Array && same(out, data), `inflates ${what} (${data.length} bytes at level ${level})`);
}
const good = new Uint8Array(zlib.gzipSync(text));
const badCrc = good.slice();
badCrc[badCrc.length - 6] ^= 1;
const badData = good.slice();
badData[40] ^= 0x55;
check(throws(() => Pack.gunzip(good.subarray(0, good.length - 30))) && throws(() => Pack.gunzip(badCrc)) &&
      throws(() => Pack.gunzip(badData)) && throws(() => Pack.gunzip(new Uint8Array(20))),
      'damaged data is refused: cut short, wrong checksum, a flipped byte, not gzip');

// A package: length, index, files; inflate passes plain bytes through.
const files = [['sprites.txt', Buffer.from('spa 1 center\n')], ['sounds/x.mp3', random(3000)], ['empty', Buffer.alloc(0)]];
const index = Buffer.from(JSON.stringify(files.map(([n, b]) => [n, b.length])));
const head = Buffer.alloc(4);
head.writeUInt32LE(index.length);
const plain = Buffer.concat([head, index, ...files.map((f) => f[1])]);
const unpacked = Pack.unpack(Pack.gunzip(new Uint8Array(zlib.gzipSync(plain))));
check(unpacked.length === 3 && unpacked.every((f, i) => f.name === files[i][0] && same(f.bytes, files[i][1])),
      'a package unpacks into its files');
check(throws(() => Pack.unpack(new Uint8Array(plain.subarray(0, plain.length - 10)))), 'a package cut short is refused');
const passed = await Pack.inflate(new Uint8Array(plain));
check(same(passed, plain), 'bytes a server already inflated pass through');

// ---------------------------------------------------------------- SVG
// Absolute end points of every segment, to compare a path before and after.
function points(d) {
  const out = [];
  const re = /([a-zA-Z])|([-+]?(?:\d+\.?\d*|\.\d+)(?:e[-+]?\d+)?)/gi;
  const n = {M: 2, L: 2, H: 1, V: 1, C: 6, S: 4, Q: 4, T: 2, A: 7, Z: 0};
  let cmd = '', args = [], x = 0, y = 0, sx = 0, sy = 0, m;
  const flush = () => {
    const up = cmd.toUpperCase(), rel = cmd !== up;
    if (up === 'H') x = (rel ? x : 0) + args[0];
    else if (up === 'V') y = (rel ? y : 0) + args[0];
    else { x = (rel ? x : 0) + args[n[up] - 2]; y = (rel ? y : 0) + args[n[up] - 1]; }
    if (up === 'M') { sx = x; sy = y; cmd = rel ? 'l' : 'L'; }
    out.push([x, y]);
    args = [];
  };
  // Arc flags here are written apart from their neighbours by the test's own cases.
  while ((m = re.exec(d))) {
    if (m[1]) {
      cmd = m[1];
      if (cmd === 'z' || cmd === 'Z') { x = sx; y = sy; out.push([x, y]); }
      continue;
    }
    args.push(parseFloat(m[2]));
    if (args.length === n[cmd.toUpperCase()]) flush();
  }
  return out;
}
const paths = [
  'M10.123 20.456l1.111 1.111 1.111 1.111 1.111 1.111 1.111 1.111 1.111 1.111z',
  'M0 0c.333.333.666.666 1 1s.333.333.999.999h-.333V5.555z m1.005 1.005 2.222 2.222',
  'M5 5a2.5 2.5 0 0 1 3.333 3.333 2.5 2.5 0 1 0-1.111-1.111L4.444 4.444',
  'M1e-3 2E-3L3.0005 4.9995q1.2345 1.2345 2.469 0t1.111 1.111',
];
for (const d of paths) {
  const before = points(d), small = minifyPath(d, 2), after = points(small);
  const worst = Math.max(...before.map((p, i) => Math.hypot(p[0] - after[i][0], p[1] - after[i][1])));
  check(after.length === before.length && worst <= 0.0071, `path "${d.slice(0, 28)}..." as "${small.slice(0, 28)}..." ` +
        `keeps every point within the rounding (${worst.toFixed(4)})`);
}
check(minifyPath('M2 2a1 1 0 001 1A1.5 1.5 0 1 1 3.3333 4', 2) === 'M2 2a1 1 0 0 0 1 1 1.5 1.5 0 1 1 .3333 1',
      'arc flags written together are read apart; arcs keep their radii and chords');
check(throws(() => minifyPath('M1 2 3', 2)) && throws(() => minifyPath('M1 1z 2 2', 2)), 'broken path data is refused');

const svg = minifySvg('<?xml version="1.0"?>\n<!-- art -->\n<svg xmlns="http://www.w3.org/2000/svg" width="1080" ' +
                      'height="1920" viewBox="0 0 1080 1920">\n  <rect x="0" y="0" width="100.04" height="50" rx="0" ' +
                      'ry="0" fill="#FFFFFF" opacity="1"/>\n  <rect x="5" width="9" height="9" rx="4" ry="4" ' +
                      'fill="#123456"/><polygon points="1.04,2.06 -3,4"/></svg>');
check(svg === '<svg xmlns="http://www.w3.org/2000/svg" width="1080" height="1920" viewBox="0 0 1080 1920">' +
              '<rect width="100" height="50" fill="#FFF"/><rect x="5" width="9" height="9" rx="4" fill="#123456"/>' +
              '<polygon points="1 2.1-3 4"/></svg>\n', `an SVG loses only what its picture does not need (${svg})`);
const stub = '<svg width="10" height="10"><!--rebusan:later--></svg>\n';
const words = '<svg viewBox="0 0 9 9"><text x="1.234">A</text></svg>';
check(minifySvg(stub) === stub && minifySvg(words) === words, 'stubs and SVG with text stay as they are');

report();
