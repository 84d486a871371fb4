// pack.mjs: the site's packages, gzip-compressed on disk (web/pre.js unpacks them in the browser).
// node web/pack.mjs BOOT_DIR LATER_DIR WASM SITE_DIR
//   rebusan.data        the boot package: BOOT_DIR's files and later.json (the later package's size)
//   rebusan_later.data  the later package: LATER_DIR's files
//   rebusan.wasm.gz     the module
// A package is a little-endian length, a JSON list of [name, size] and the files in that order. SVG
// files lose what their pictures do not need on the way (web/svgmin.mjs).
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';
import { minifySvg } from './svgmin.mjs';

function files(dir, under = '') {
  const out = [];
  for (const name of fs.readdirSync(path.join(dir, under)).sort()) {
    if (name.startsWith('.')) continue;
    const rel = under ? `${under}/${name}` : name;
    if (fs.statSync(path.join(dir, rel)).isDirectory()) out.push(...files(dir, rel));
    else out.push(rel);
  }
  return out;
}

function read(dir, rel) {
  const bytes = fs.readFileSync(path.join(dir, rel));
  if (!rel.endsWith('.svg')) return bytes;
  const svg = bytes.toString('utf8');
  try {
    return Buffer.from(minifySvg(svg), 'utf8');
  } catch (err) {
    console.warn(`pack.mjs: ${rel} kept as it is (${err.message})`);
    return bytes;
  }
}

function pack(entries) {
  const index = Buffer.from(JSON.stringify(entries.map(([name, bytes]) => [name, bytes.length])), 'utf8');
  const head = Buffer.alloc(4);
  head.writeUInt32LE(index.length);
  return zlib.gzipSync(Buffer.concat([head, index, ...entries.map((e) => e[1])]), {level: 9});
}

const [boot, later, wasm, site] = process.argv.slice(2);
if (!site) {
  console.error('usage: node web/pack.mjs BOOT_DIR LATER_DIR WASM SITE_DIR');
  process.exit(2);
}
fs.mkdirSync(site, {recursive: true});
const laterPack = pack(files(later).map((rel) => [rel, read(later, rel)]));
fs.writeFileSync(path.join(site, 'rebusan_later.data'), laterPack);
const bootEntries = files(boot).map((rel) => [rel, read(boot, rel)]);
bootEntries.push(['later.json', Buffer.from(JSON.stringify({bytes: laterPack.length}))]);
fs.writeFileSync(path.join(site, 'rebusan.data'), pack(bootEntries));
fs.writeFileSync(path.join(site, 'rebusan.wasm.gz'), zlib.gzipSync(fs.readFileSync(wasm), {level: 9}));
