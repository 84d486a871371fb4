// sw.js: keeps every file of the game in one cache, so after the first visit it starts with no network. A
// new version arrives whole or not at all: each file is fetched past the browser's HTTP cache (which may
// hold the old one, or mix old and new) and checked against the size and SHA-256 the build wrote for it
// below; the version's cache is kept only when every file checks, else it is thrown away and the next
// visit fetches it again. A fetch that stops giving bytes is given up. The new version takes over when
// the page says it may (at a start, or between levels: web/updates.js); the saves are never touched.
const CACHE = 'rebusan-@VERSION@';
// [url, bytes, SHA-256] of every file of this version; './' is the page.
const FILES = @FILES@;
const STALL_MS = 20000;  // no byte for this long: the fetch is given up
const TRIES = 3;         // fetches of one file within one install

const hex = (buffer) => [...new Uint8Array(buffer)].map((b) => b.toString(16).padStart(2, '0')).join('');

// The body of a response, given up when no byte comes for STALL_MS.
async function body(response, abort) {
  if (!response.body || !response.body.getReader) return response.arrayBuffer();
  const reader = response.body.getReader(), parts = [];
  let size = 0;
  for (;;) {
    let timer;
    const stalled = new Promise((resolve, reject) => {
      timer = setTimeout(() => { abort(); reject(new Error('stalled')); }, STALL_MS);
    });
    const step = await Promise.race([reader.read(), stalled]).finally(() => clearTimeout(timer));
    if (step.done) break;
    parts.push(step.value);
    size += step.value.length;
  }
  const all = new Uint8Array(size);
  let at = 0;
  for (const p of parts) {
    all.set(p, at);
    at += p.length;
  }
  return all.buffer;
}

// One file as the build made it, or an error: a response cut short, another version's, a fetch that hangs.
async function fetchChecked([url, size, digest]) {
  let last;
  for (let attempt = 0; attempt < TRIES; ++attempt) {
    const control = new AbortController();
    let timer;
    try {
      timer = setTimeout(() => control.abort(), STALL_MS);
      const response = await fetch(url, {cache: 'no-store', signal: control.signal, credentials: 'same-origin'});
      clearTimeout(timer);
      if (!response.ok) throw new Error(`${url}: HTTP ${response.status}`);
      const bytes = await body(response, () => control.abort());
      if (bytes.byteLength !== size) throw new Error(`${url}: ${bytes.byteLength} bytes, not ${size}`);
      if (hex(await crypto.subtle.digest('SHA-256', bytes)) !== digest) throw new Error(`${url}: not this version's`);
      const headers = {'Content-Type': response.headers.get('Content-Type') || 'application/octet-stream'};
      return new Response(bytes, {headers});
    } catch (err) {
      clearTimeout(timer);
      last = err;
    }
  }
  throw last;
}

// Every file fetched and checked first; only then does the cache hold them. Whatever fails leaves no cache.
async function fill() {
  await caches.delete(CACHE);  // what an install that died may have left
  try {
    const responses = await Promise.all(FILES.map(fetchChecked));
    const cache = await caches.open(CACHE);
    await Promise.all(FILES.map((f, i) => cache.put(f[0], responses[i])));
  } catch (err) {
    await caches.delete(CACHE);
    throw err;
  }
}

self.addEventListener('install', (event) => {
  // A first visit has nothing to take over from: the version starts at once.
  event.waitUntil(fill().then(() => { if (!self.registration.active) return self.skipWaiting(); }));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(
    caches.keys()
      .then((keys) => Promise.all(keys.filter((k) => k.startsWith('rebusan-') && k !== CACHE).map((k) => caches.delete(k))))
      .then(() => self.clients.claim()));
});

self.addEventListener('message', (event) => {
  const what = event.data && event.data.type;
  // The page is at a start or between levels: the waiting version may take over.
  if (what === 'take-over') self.skipWaiting();
  // The page's load keeps failing from this cache (the page asks the worker that controls it, the active
  // one): it is thrown away and fetched again, while the network serves.
  if (what === 'refetch') event.waitUntil(fill().catch(() => {}));
});

// Cache first: the files of one version belong together, and the network may not be there at all.
self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith((async () => {
    if (await caches.has(CACHE)) {
      const cache = await caches.open(CACHE);
      const hit = (await cache.match(request, {ignoreSearch: true})) ||
                  (request.mode === 'navigate' ? await cache.match('./') : undefined);
      if (hit) return hit;
    }
    return fetch(request);
  })());
});
