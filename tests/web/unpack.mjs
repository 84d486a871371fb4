// unpack.mjs: the site's packing, in node alone: our inflater against zlib, the package reader, and the
// SVG minifier (pen positions stay within the rounding, nothing a picture needs is dropped, every
// shipped picture keeps to SVG's grammar, which Gecko holds to where Chromium and WebKit guess).
// node unpack.mjs [SITE_DIR]
import fs from 'node:fs';
import { createRequire } from 'node:module';
import path from 'node:path';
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
              '<polygon points="1 2.1 -3 4"/></svg>\n', `an SVG loses only what its picture does not need (${svg})`);
const stub = '<svg width="10" height="10"><!--rebusan:later--></svg>\n';
const words = '<svg viewBox="0 0 9 9"><text x="1.234">A</text></svg>';
check(minifySvg(stub) === stub && minifySvg(words) === words, 'stubs and SVG with text stay as they are');

// ---------------------------------------------------------------- SVG's grammar
// SVG 1.1's grammar for the attributes the pictures carry. Path data may glue a minus or a second point
// to the number before; a point list only inside a pair, never between pairs; transforms, viewBox and
// single values keep their separators. Each check gives -1, or where the value breaks the grammar.
const NUMBER = /[-+]?(?:\d+\.\d*|\.\d+|\d+)(?:[eE][-+]?\d+)?/y;
function reader(text) {
  let i = 0;
  const r = {
    get at() { return i; },
    set at(v) { i = v; },
    end: () => i >= text.length,
    peek: () => text[i],
    wsp() { while (i < text.length && ' \t\r\n'.includes(text[i])) i++; },
    // comma-wsp, optional: 0 none there, 1 white space, 2 a comma
    commaWsp() {
      const from = i;
      r.wsp();
      if (text[i] !== ',') return i > from ? 1 : 0;
      i++;
      r.wsp();
      return 2;
    },
    number(nonNegative = false) {
      NUMBER.lastIndex = i;
      const m = NUMBER.exec(text);
      if (!m || (nonNegative && m[0][0] === '-')) return false;
      i += m[0].length;
      return true;
    },
    startsNumber: () => /[-+.\d]/.test(text[i] || ''),
    flag() { if (text[i] === '0' || text[i] === '1') { i++; return true; } return false; },
  };
  return r;
}
const ARG_KINDS = {M: 'nn', L: 'nn', H: 'n', V: 'n', C: 'nnnnnn', S: 'nnnn', Q: 'nnnn', T: 'nn', A: 'ppnffnn', Z: ''};
export function pathFault(d) {
  const r = reader(d);
  r.wsp();
  if (!r.end() && !/[Mm]/.test(r.peek())) return r.at;
  while (!r.end()) {
    const kinds = ARG_KINDS[(r.peek() || '').toUpperCase()];
    if (kinds === undefined) return r.at;
    r.at = r.at + 1;
    r.wsp();
    if (!kinds) continue;
    for (let group = 0; ; ++group) {
      const back = r.at;
      if (group && (r.commaWsp(), !r.startsNumber())) { r.at = back; r.wsp(); break; }
      for (let k = 0; k < kinds.length; ++k) {
        if (k) r.commaWsp();
        if (!(kinds[k] === 'f' ? r.flag() : r.number(kinds[k] === 'p'))) return r.at;
      }
    }
  }
  return -1;
}
export function pointsFault(v) {
  const r = reader(v);
  r.wsp();
  while (!r.end()) {
    if (!r.number()) return r.at;
    if (!r.commaWsp() && r.peek() !== '-') return r.at;  // inside a pair only a minus may stand for the separator
    if (!r.number()) return r.at;
    const sep = r.commaWsp();
    if (r.end() ? sep === 2 : !sep) return r.at;  // between pairs a separator is needed
  }
  return -1;
}
const TRANSFORM_ARGS = {matrix: [6], translate: [1, 2], scale: [1, 2], rotate: [1, 3], skewX: [1], skewY: [1]};
export function transformFault(v) {
  const r = reader(v);
  r.wsp();
  while (!r.end()) {
    const m = /^(matrix|translate|scale|rotate|skewX|skewY)\s*\(\s*/.exec(v.slice(r.at));
    if (!m) return r.at;
    r.at = r.at + m[0].length;
    for (let args = 1; ; ++args) {
      if (!r.number()) return r.at;
      const sep = r.commaWsp();
      if (r.peek() === ')' && sep < 2) {
        if (!TRANSFORM_ARGS[m[1]].includes(args)) return r.at;
        break;
      }
      if (!sep) return r.at;
    }
    r.at = r.at + 1;
    const sep = r.commaWsp();
    if (r.end() && sep === 2) return r.at;
  }
  return -1;
}
const numbersFault = (v, count) => {  // count numbers, a comma or white space between each two
  const r = reader(v);
  r.wsp();
  for (let n = 0; n < count; ++n) if ((n && !r.commaWsp()) || !r.number()) return r.at;
  r.wsp();
  return r.end() ? -1 : r.at;
};
const LENGTH = /^\s*[-+]?(?:\d+\.\d*|\.\d+|\d+)(?:[eE][-+]?\d+)?(?:%|px|em|ex|in|cm|mm|pt|pc)?\s*$/;
const GRAMMAR = {
  d: pathFault, points: pointsFault, transform: transformFault, gradientTransform: transformFault,
  viewBox: (v) => numbersFault(v, 4),
  ...Object.fromEntries(['x', 'y', 'cx', 'cy', 'r', 'rx', 'ry', 'width', 'height', 'x1', 'y1', 'x2', 'y2', 'fx', 'fy',
    'stroke-width', 'offset', 'opacity', 'fill-opacity', 'stroke-opacity', 'stop-opacity']
    .map((n) => [n, (v) => (LENGTH.test(v) ? -1 : 0)])),
};
// An SVG's attributes that break their grammar, as 'name: ...where it breaks...'.
export function grammarFaults(svg) {
  const faults = [];
  for (const [, name, value] of svg.matchAll(/\s([\w:-]+)="([^"]*)"/g)) {
    const at = GRAMMAR[name] ? GRAMMAR[name](value) : -1;
    if (at >= 0) faults.push(`${name}: "${value.slice(Math.max(0, at - 12), at)}|${value.slice(at, at + 12)}"`);
  }
  return faults;
}

const grammarCases = [
  ['points', '0,22 -25.9,37.6', true], ['points', '1-2 3-4', true], ['points', '1 2,3 4', true],
  ['points', '0 22-25.9 37.6', false], ['points', '1 2 3', false],
  ['d', 'M0 0-1-1.5.5.5L2 2zm1 1', true], ['d', 'M5 5a2 2 0 01-1 1', true], ['d', 'L1 1', false], ['d', 'M1 2 3', false],
  ['d', 'M0 0a-2 2 0 0 1 1 1', false], ['transform', 'translate(10 -5) rotate(45)', true],
  ['transform', 'translate(10-5)', false], ['viewBox', '0 0 56 56', true], ['viewBox', '0 0-56 56', false],
  ['offset', '40%', true], ['x', '1-2', false], ['transform', 'rotate(-56.45 1.8 8.9)', true],
  ['transform', 'scale(2,)', false],
];
const wrong = grammarCases.filter(([name, value, ok]) => (GRAMMAR[name](value) < 0) !== ok);
check(wrong.length === 0, `the grammar check takes what SVG allows and refuses the rest` +
      `${wrong.length ? ` (wrong on ${wrong.map((c) => `${c[0]}="${c[1]}"`).join(', ')})` : ''}`);

// Every picture the site ships: the page's boot package, the later package, the site's own files.
const site = process.argv[2] || 'build-web/site';
const page = fs.readFileSync(path.join(site, 'index.html'), 'utf8');
const boot = /RebusanShell\.start\("([A-Za-z0-9+/=]+)"/.exec(page);
const shipped = [
  ...(boot ? Pack.unpack(Pack.gunzip(new Uint8Array(Buffer.from(boot[1], 'base64')))) : []),
  ...Pack.unpack(Pack.gunzip(new Uint8Array(fs.readFileSync(path.join(site, 'rebusan_later.data'))))),
  ...fs.readdirSync(site).filter((f) => f.endsWith('.svg')).map((f) => ({name: f, bytes: fs.readFileSync(path.join(site, f))})),
].filter((f) => f.name.endsWith('.svg'));
const broken = shipped.map((f) => [f.name, grammarFaults(Buffer.from(f.bytes).toString('utf8'))]).filter((f) => f[1].length);
check(boot && shipped.length > 100 && broken.length === 0, `the ${shipped.length} pictures the site ships keep to SVG's grammar` +
      `${broken.length ? `; not: ${broken.slice(0, 5).map(([n, f]) => `${n} (${f.length}: ${f[0]})`).join(', ')}` : ''}`);

report();
