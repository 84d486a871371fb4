// pack.mjs: the site's packages, gzip-compressed on disk (web/shell.js unpacks them in the browser), the
// page and script that carry them, and the service worker that keeps them.
// node web/pack.mjs BOOT_DIR LATER_DIR WASM JS SPLASH SITE_DIR
// node web/pack.mjs --worker SITE_DIR FILE...
//   sw.js               web/sw.js with the size and SHA-256 of every FILE of the site (index.html stands as
//                       './', the page), and a cache name made from them and the worker's own text
//   index.html          web/index.html with web/shell.js inside and, in it, the boot package: BOOT_DIR's
//                       files and later.json (the later package's size); SPLASH is the splash picture's
//                       file there, which the page draws before the game runs
//   rebusan.js          JS, minified
//   rebusan_later.data  the later package: LATER_DIR's files
//   rebusan.wasm.gz     the module WASM
// A package is a little-endian length, a JSON list of [name, size] and the files in that order. SVG
// files lose what their pictures do not need on the way (web/svgmin.mjs). Scripts are minified with
// terser (Debian's node-terser, found through NODE_PATH).
import crypto from 'node:crypto';
import fs from 'node:fs';
import { createRequire } from 'node:module';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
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

// Names the page's scripts share stay: Module (the page's settings for the runtime) and the shell's two
// objects. What tests and tools read goes through window.rebusan.
const KEEP = ['Module', 'RebusanPack', 'RebusanShell', 'rebusanUpdates'];

async function minify(code, what) {
  let terser;
  try {
    terser = createRequire(import.meta.url)('terser');
  } catch (err) {
    throw new Error(`pack.mjs: terser missing (Debian's node-terser; run tools/setup.sh): ${err.message}`);
  }
  const out = await terser.minify(code, {ecma: 2017, toplevel: true, compress: {passes: 2, top_retain: KEEP},
                                         mangle: {reserved: KEEP}, format: {comments: false}});
  if (!out.code) throw new Error(`pack.mjs: terser gave nothing for ${what}`);
  return out.code;
}

// The worker's list: what it checks each file of a new version against before that version may start.
function writeWorker(site, names) {
  const digest = (bytes) => crypto.createHash('sha256').update(bytes).digest('hex');
  const template = fs.readFileSync(path.join(path.dirname(fileURLToPath(import.meta.url)), 'sw.js'), 'utf8');
  const files = names.map((name) => {
    const bytes = fs.readFileSync(path.join(site, name));
    return [name === 'index.html' ? './' : `./${name}`, bytes.length, digest(bytes)];
  });
  const version = digest(files.map((f) => f[2]).join('') + digest(template)).slice(0, 16);
  const list = '[\n' + files.map((f) => `  ${JSON.stringify(f)}`).join(',\n') + '\n]';
  fs.writeFileSync(path.join(site, 'sw.js'), template.replace('@VERSION@', version).replace('@FILES@', list));
}

if (process.argv[2] === '--worker') {
  const [site, ...names] = process.argv.slice(3);
  if (!site || !names.length) {
    console.error('usage: node web/pack.mjs --worker SITE_DIR FILE...');
    process.exit(2);
  }
  writeWorker(site, names);
  process.exit(0);
}

const [boot, later, wasm, js, splash, site] = process.argv.slice(2);
if (!site) {
  console.error('usage: node web/pack.mjs BOOT_DIR LATER_DIR WASM JS SPLASH SITE_DIR');
  process.exit(2);
}
const web = path.dirname(fileURLToPath(import.meta.url));
fs.mkdirSync(site, {recursive: true});
const laterPack = pack(files(later).map((rel) => [rel, read(later, rel)]));
fs.writeFileSync(path.join(site, 'rebusan_later.data'), laterPack);
const bootEntries = files(boot).map((rel) => [rel, read(boot, rel)]);
if (!bootEntries.some(([name]) => name === splash)) throw new Error(`pack.mjs: no ${splash} in ${boot}`);
bootEntries.push(['later.json', Buffer.from(JSON.stringify({bytes: laterPack.length}))]);
fs.writeFileSync(path.join(site, 'rebusan.wasm.gz'), zlib.gzipSync(fs.readFileSync(wasm), {level: 9}));
fs.writeFileSync(path.join(site, 'rebusan.js'), await minify(fs.readFileSync(js, 'utf8'), js));

// The shell (and the page's side of the service worker) and the boot package go into the page, in place
// of its marker.
const shell = await minify(fs.readFileSync(path.join(web, 'shell.js'), 'utf8') + '\n' +
                           fs.readFileSync(path.join(web, 'updates.js'), 'utf8'), 'shell.js');
const start = `RebusanShell.start(${JSON.stringify(pack(bootEntries).toString('base64'))},${JSON.stringify(splash)});`;
const page = fs.readFileSync(path.join(web, 'index.html'), 'utf8');
const MARK = '<!--rebusan:shell-->';
if (page.split(MARK).length !== 2) throw new Error(`pack.mjs: web/index.html needs one ${MARK}`);
if (/<\/script/i.test(shell + start)) throw new Error('pack.mjs: the shell would end its own script tag');
fs.writeFileSync(path.join(site, 'index.html'), page.replace(MARK, `<script>${shell}\n${start}</script>`));
fs.rmSync(path.join(site, 'rebusan.data'), {force: true});  // from older builds: the boot package is in the page
