// svgmin.mjs: takes out of an SVG what its picture does not need: the XML prolog, comments, the white
// space between tags, attributes at their default values, long colour codes, and digits finer than a
// hundredth of a unit (a tenth on pictures 100 units or larger). Path data is rounded against the
// rounded pen position, so relative steps never drift; arcs keep their exact radii and chords. Only path
// data glues a minus to the number before it; every other number list keeps its separators, as its
// grammar asks. The root tag stays as it is (the game reads its size from it). SVG with text nodes or
// CDATA is left alone.

const NUM = /[-+]?(?:\d+\.?\d*|\.\d+)(?:[eE][-+]?\d+)?/y;
const ANY_NUM = /[-+]?(?:\d+\.?\d*|\.\d+)(?:[eE][-+]?\d+)?/g;
const ARGS = {M: 2, L: 2, H: 1, V: 1, C: 6, S: 4, Q: 4, T: 2, A: 7, Z: 0};
const COORDS = new Set(['x', 'y', 'cx', 'cy', 'r', 'rx', 'ry', 'width', 'height', 'x1', 'y1', 'x2', 'y2', 'fx', 'fy',
                        'stroke-width']);
const COLOURS = new Set(['fill', 'stroke', 'stop-color', 'color', 'flood-color', 'lighting-color']);
const OPACITIES = new Set(['opacity', 'fill-opacity', 'stroke-opacity', 'stop-opacity']);

// A number in the fewest characters, rounded to `places` decimals (no rounding when places < 0).
export function num(v, places = -1) {
  let s = places >= 0 ? v.toFixed(places) : String(v);
  if (/e/i.test(s)) s = v.toFixed(20);
  if (s.includes('.')) s = s.replace(/0+$/, '').replace(/\.$/, '');
  s = s.replace(/^(-?)0\./, '$1.');
  return s === '-0' || s === '' || s === '-' ? '0' : s;
}

// Path data with every coordinate rounded; relative steps are taken from the rounded pen.
export function minifyPath(d, places) {
  let at = 0;
  const skip = () => { while (at < d.length && /[\s,]/.test(d[at])) at++; };
  const number = () => {
    skip();
    NUM.lastIndex = at;
    const m = NUM.exec(d);
    if (!m) throw new Error(`path: number expected at ${at}: ${d.slice(at, at + 12)}`);
    at = NUM.lastIndex;
    return parseFloat(m[0]);
  };
  const flag = () => {
    skip();
    const c = d[at++];
    if (c !== '0' && c !== '1') throw new Error(`path: arc flag expected at ${at - 1}`);
    return Number(c);
  };
  const k = 10 ** places;
  const round = (v) => Math.round(v * k) / k;
  let out = '', last = '', prev = '';
  const put = (text) => {  // separators only where the next token needs one
    if (prev && /[\d.]$/.test(prev) && !(text[0] === '-' || (text[0] === '.' && /[.e]/i.test(prev)))) out += ' ';
    out += text;
    prev = text;
  };
  // Exact and rounded pen, and the start of the subpath in both.
  let ex = 0, ey = 0, rx = 0, ry = 0, sx = 0, sy = 0, srx = 0, sry = 0;
  let cmd = '';
  for (skip(); at < d.length; skip()) {
    if (/[a-zA-Z]/.test(d[at])) {
      cmd = d[at++];
      if (!(cmd.toUpperCase() in ARGS)) throw new Error(`path: unknown command ${cmd}`);
    } else if (!cmd || cmd === 'Z' || cmd === 'z') {
      throw new Error(`path: a number without its command at ${at}`);
    } else if (cmd === 'M' || cmd === 'm') {
      cmd = cmd === 'M' ? 'L' : 'l';  // further pairs after a move are lines
    }
    const up = cmd.toUpperCase(), rel = cmd !== up;
    if (up === 'Z') {
      if (last !== cmd) { out += cmd; prev = cmd; last = cmd; }
      ex = sx; ey = sy; rx = srx; ry = sry;
      continue;
    }
    const args = [];
    for (let i = 0; i < ARGS[up]; ++i) args.push(up === 'A' && (i === 3 || i === 4) ? flag() : number());
    // Which arguments are x and y coordinates (relative ones count from the pen).
    const xs = up === 'H' ? [0] : up === 'V' ? [] : args.map((_, i) => i).filter((i) => i % 2 === 0);
    const ys = up === 'V' ? [0] : up === 'H' ? [] : args.map((_, i) => i).filter((i) => i % 2 === 1);
    let nx = ex, ny = ey, nrx = rx, nry = ry;
    if (up === 'A') {
      // A near-half circle changes shape a lot with its chord: arcs keep their radii and their exact
      // chord, written relative, so only the pen's earlier rounding (a hundredth at most) carries over.
      const dx = rel ? args[5] : args[5] - ex, dy = rel ? args[6] : args[6] - ey;
      const text = [...args.slice(0, 5).map((v, i) => (i === 3 || i === 4 ? String(v) : num(v))),
                    rel ? num(dx) : num(dx, 5), rel ? num(dy) : num(dy, 5)];
      if (last !== 'a') { out += 'a'; prev = 'a'; }
      last = 'a';
      for (const t of text) put(t);
      ex += dx; ey += dy; rx += dx; ry += dy;
      continue;
    }
    const emitted = args.map(() => null);
    for (const i of xs) {
      const abs = rel ? ex + args[i] : args[i];
      emitted[i] = rel ? round(abs - rx) : round(abs);
      if (i === xs[xs.length - 1]) { nx = abs; nrx = rel ? rx + emitted[i] : emitted[i]; }
    }
    for (const i of ys) {
      const abs = rel ? ey + args[i] : args[i];
      emitted[i] = rel ? round(abs - ry) : round(abs);
      if (i === ys[ys.length - 1]) { ny = abs; nry = rel ? ry + emitted[i] : emitted[i]; }
    }
    if (last !== cmd && !((last === 'M' && cmd === 'L') || (last === 'm' && cmd === 'l'))) {
      out += cmd;
      prev = cmd;
    }
    const moving = cmd === 'M' || cmd === 'm';
    last = cmd;
    for (const v of emitted) put(num(v, places));
    ex = nx; ey = ny; rx = nrx; ry = nry;
    if (moving) { sx = ex; sy = ey; srx = rx; sry = ry; }
  }
  return out;
}

function shortColour(v) {
  const m = /^#([0-9a-f])\1([0-9a-f])\2([0-9a-f])\3$/i.exec(v);
  return m ? `#${m[1]}${m[2]}${m[3]}` : v;
}

// One element's attributes, tidied (the root keeps its own).
function attributes(name, attrs, places, root) {
  if (root) return attrs;
  const get = (n) => attrs.find((a) => a[0] === n);
  let out = attrs.map(([n, v]) => {
    if (n === 'd') return [n, minifyPath(v, places)];
    // A space between all numbers: the point list's grammar needs one between pairs (Gecko drops a list
    // whose pair ends glued to the next pair's minus), and a minus saved inside a pair is not worth the rule.
    if (n === 'points') return [n, (v.match(ANY_NUM) || []).map((s) => num(parseFloat(s), places)).join(' ')];
    if (COORDS.has(n) && /^\s*[-+\d.]/.test(v)) return [n, v.replace(ANY_NUM, (s) => num(parseFloat(s), places))];
    if (COLOURS.has(n)) return [n, shortColour(v)];
    if (n === 'transform' || n === 'gradientTransform' || n === 'offset' || OPACITIES.has(n))
      return [n, v.replace(ANY_NUM, (s) => num(parseFloat(s)))];
    return [n, v];
  });
  const value = (n) => (get(n) ? out.find((a) => a[0] === n)[1] : undefined);
  out = out.filter(([n, v]) => {
    if (OPACITIES.has(n) && v === '1') return false;
    if (name === 'rect' && (n === 'x' || n === 'y') && v === '0') return false;
    if (name === 'rect' && n === 'ry' && v === value('rx')) return false;  // ry follows rx
    if (name === 'rect' && n === 'rx' && v === '0' && (value('ry') === undefined || value('ry') === '0')) return false;
    return true;
  });
  return out;
}

// The SVG text, smaller; the picture it draws is the same.
export function minifySvg(text) {
  if (/<!\[CDATA\[|<text\b|<!--rebusan:later-->/.test(text)) return text;
  const body = text.replace(/<\?xml[^>]*\?>/g, '').replace(/<!DOCTYPE[^>]*>/gi, '').replace(/<!--[\s\S]*?-->/g, '');
  const rootSize = /<svg\b[^>]*?\bviewBox\s*=\s*["']\s*[-\d.]+[\s,]+[-\d.]+[\s,]+([-\d.]+)[\s,]+([-\d.]+)/.exec(body) ||
                   /<svg\b[^>]*?\bwidth\s*=\s*["']([\d.]+)[^>]*?\bheight\s*=\s*["']([\d.]+)/.exec(body);
  const extent = rootSize ? Math.max(parseFloat(rootSize[1]), parseFloat(rootSize[2])) : 1000;
  const places = extent < 100 ? 2 : 1;
  let out = '', rootDone = false;
  for (const piece of body.split(/(<[^>]*>)/)) {
    if (!piece.startsWith('<')) {
      if (piece.trim()) return text;  // text content: not ours to judge
      continue;
    }
    const m = /^<(\/?)([\w:-]+)([\s\S]*?)(\/?)>$/.exec(piece);
    if (!m) return text;
    if (m[1]) { out += `</${m[2]}>`; continue; }
    const attrs = [...m[3].matchAll(/([\w:-]+)\s*=\s*(?:"([^"]*)"|'([^']*)')/g)].map((a) => [a[1], a[2] ?? a[3]]);
    const root = m[2] === 'svg' && !rootDone;
    if (root) rootDone = true;
    const kept = root ? null : attributes(m[2], attrs, places, false);
    const head = root ? `<svg${m[3].replace(/\s+/g, ' ').replace(/\s$/, '')}` :
                        `<${m[2]}${kept.map(([n, v]) => ` ${n}="${v}"`).join('')}`;
    out += head + (m[4] ? '/>' : '>');
  }
  return out + '\n';
}
