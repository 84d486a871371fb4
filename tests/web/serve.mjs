// serve.mjs: a tiny static file server for the web build (node serve.mjs DIR [PORT]), and the browser
// that the browser tests and the benchmark share.
import { execFileSync } from 'node:child_process';
import crypto from 'node:crypto';
import http from 'node:http';
import { createRequire } from 'node:module';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const TYPES = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.mjs': 'text/javascript',
  '.wasm': 'application/wasm', '.data': 'application/octet-stream', '.webmanifest': 'application/manifest+json',
  '.svg': 'image/svg+xml', '.png': 'image/png', '.json': 'application/json',
};

// Debian's chromium driven by playwright-core from the build folder (tools/web.sh installs it there);
// never a downloaded browser. --no-sandbox only when run as root, where chromium needs it.
export async function launch_chromium(extra = []) {
  const modules = process.env.REBUSAN_NODE_MODULES || path.resolve('build-web/node/node_modules');
  const { chromium } = createRequire(path.join(modules, 'x.js'))('playwright-core');
  const root = process.getuid && process.getuid() === 0 ? ['--no-sandbox'] : [];
  return chromium.launch({executablePath: execFileSync('which', ['chromium']).toString().trim(), args: [...root, ...extra]});
}

// The checks of one browser suite: each prints a line; report() says how the suite went and ends
// the process with its exit code.
export function checks(suite) {
  const failures = [];
  const check = (ok, what) => {
    console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}`);
    if (!ok) failures.push(what);
    return ok;
  };
  const report = () => {
    console.log(failures.length ? `${failures.length} ${suite} check(s) failed` : `${suite} test passed`);
    process.exit(failures.length ? 1 : 0);
  };
  return {check, report};
}

// Resolves with the listening server; port 0 picks a free one. Only 127.0.0.1 is served.
// slow: {'file name': bytes a second} sends those files in small pieces, as a slow network would.
// head: a script put first into the page's <head> (a browser that tells the test nothing of its console); the
// service worker's list then gives the page as served.
// server.offline = true: every request is cut off, as if the network were gone.
export function serve(dir, port = 0, slow = {}, head = '') {
  const root = path.resolve(dir);
  const withHead = (page) => Buffer.from(page.toString().replace('<head>', `<head><script>${head}</script>`));
  const server = http.createServer((req, res) => {
    if (server.offline) { req.socket.destroy(); return; }
    const url = new URL(req.url, 'http://127.0.0.1');
    let file = path.normalize(path.join(root, decodeURIComponent(url.pathname)));
    if (!file.startsWith(root)) { res.writeHead(403).end(); return; }
    if (file.endsWith(path.sep)) file = path.join(file, 'index.html');
    fs.readFile(file, (err, body) => {
      if (err) { res.writeHead(404).end('not found'); return; }
      if (head && path.basename(file) === 'index.html') body = withHead(body);
      // The worker checks the page it keeps against the build's: it is told the page as served here.
      if (head && path.basename(file) === 'sw.js') {
        const page = withHead(fs.readFileSync(path.join(root, 'index.html')));
        const digest = crypto.createHash('sha256').update(page).digest('hex');
        body = Buffer.from(body.toString().replace(/\["\.\/",\d+,"[0-9a-f]+"\]/, JSON.stringify(['./', page.length, digest])));
      }
      res.writeHead(200, {'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream',
                          'Cache-Control': 'no-cache', 'Content-Length': body.length});
      const rate = slow[path.basename(file)];
      if (!rate) { res.end(body); return; }
      const piece = Math.max(1, Math.round(rate / 10));  // ten pieces a second
      let at = 0;
      const next = () => {
        if (res.destroyed) return;
        res.write(body.subarray(at, at + piece));
        at += piece;
        if (at < body.length) setTimeout(next, 100);
        else res.end();
      };
      next();
    });
  });
  return new Promise((resolve) => server.listen(port, '127.0.0.1', () => resolve(server)));
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const [dir = 'build-web/site', port = '8080'] = process.argv.slice(2);
  serve(dir, Number(port)).then((s) => console.log(`serving ${dir} on http://127.0.0.1:${s.address().port}/`));
}
