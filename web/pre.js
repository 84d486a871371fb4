// pre.js: runs before the game's module (emcc --pre-js): fetches the compressed wasm and the boot
// package, and unpacks the game's packages. The site keeps them gzip-compressed on disk, so it stays
// small whatever the server does; the browser's DecompressionStream inflates them, or, where a browser
// has none, our own inflater below.

var RebusanPack = (function() {
  // ------------------------------------------------------------ gzip (RFC 1952 around RFC 1951)
  var LEN_BASE = [3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 15, 17, 19, 23, 27, 31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163,
                  195, 227, 258];
  var LEN_EXTRA = [0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0];
  var DIST_BASE = [1, 2, 3, 4, 5, 7, 9, 13, 17, 25, 33, 49, 65, 97, 129, 193, 257, 385, 513, 769, 1025, 1537, 2049,
                   3073, 4097, 6145, 8193, 12289, 16385, 24577];
  var DIST_EXTRA = [0, 0, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13];
  var CODE_ORDER = [16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15];
  var crcTable = null;

  function crc32(bytes) {
    if (!crcTable) {
      crcTable = new Int32Array(256);
      for (var n = 0; n < 256; ++n) {
        var c = n;
        for (var k = 0; k < 8; ++k) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
        crcTable[n] = c;
      }
    }
    var crc = -1;
    for (var i = 0; i < bytes.length; ++i) crc = crcTable[(crc ^ bytes[i]) & 255] ^ (crc >>> 8);
    return (crc ^ -1) >>> 0;
  }

  // A decoding table for canonical Huffman codes of the given lengths: entry = symbol << 4 | length,
  // indexed by the next `max` bits of the stream (codes arrive with their first bit lowest).
  function huffman(lengths) {
    var max = 0, count = new Uint16Array(16), next = new Uint16Array(16);
    for (var i = 0; i < lengths.length; ++i) { count[lengths[i]]++; if (lengths[i] > max) max = lengths[i]; }
    count[0] = 0;
    for (var b = 1, code = 0; b <= 15; ++b) { code = (code + count[b - 1]) << 1; next[b] = code; }
    var table = new Int32Array(1 << max).fill(-1);
    for (var s = 0; s < lengths.length; ++s) {
      var len = lengths[s];
      if (!len) continue;
      var c = next[len]++, rev = 0;
      for (var k = 0; k < len; ++k) { rev = (rev << 1) | (c & 1); c >>= 1; }
      for (var j = rev; j < table.length; j += 1 << len) table[j] = (s << 4) | len;
    }
    return {table: table, max: max};
  }

  var fixed = null;
  function fixedTables() {
    if (!fixed) {
      var lit = new Uint8Array(288);
      for (var i = 0; i < 288; ++i) lit[i] = i < 144 ? 8 : i < 256 ? 9 : i < 280 ? 7 : 8;
      fixed = {lit: huffman(lit), dist: huffman(new Uint8Array(30).fill(5))};
    }
    return fixed;
  }

  // The contents of a gzip member; throws on anything damaged.
  function gunzip(src) {
    var end = src.length;
    if (end < 18 || src[0] !== 0x1f || src[1] !== 0x8b || src[2] !== 8) throw new Error('not gzip data');
    var flags = src[3], pos = 10;
    if (flags & 4) pos += 2 + (src[pos] | (src[pos + 1] << 8));
    if (flags & 8) while (pos < end && src[pos++]) {}
    if (flags & 16) while (pos < end && src[pos++]) {}
    if (flags & 2) pos += 2;
    var size = (src[end - 4] | (src[end - 3] << 8) | (src[end - 2] << 16) | (src[end - 1] << 24)) >>> 0;
    var out = new Uint8Array(size), op = 0, bits = 0, nbits = 0;
    var fail = function(why) { throw new Error('damaged gzip data: ' + why); };
    var need = function(n) {
      while (nbits < n) {
        if (pos >= end) fail('cut short');
        bits |= src[pos++] << nbits;
        nbits += 8;
      }
    };
    var take = function(n) {
      need(n);
      var v = bits & ((1 << n) - 1);
      bits >>>= n;
      nbits -= n;
      return v;
    };
    var symbol = function(h) {
      need(h.max);
      var e = h.table[bits & ((1 << h.max) - 1)];
      if (e < 0) fail('bad code');
      bits >>>= e & 15;
      nbits -= e & 15;
      return e >> 4;
    };
    for (var last = 0; !last;) {
      last = take(1);
      var type = take(2);
      if (type === 0) {  // stored: byte-aligned LEN, NLEN, then the bytes
        take(nbits & 7);
        var len = take(16);
        if ((take(16) ^ 0xffff) !== len) fail('bad stored length');
        while (len && nbits >= 8) { out[op++] = take(8); len--; }
        if (pos + len > end || op + len > size) fail('stored block too long');
        out.set(src.subarray(pos, pos + len), op);
        pos += len;
        op += len;
        continue;
      }
      var lit, dist;
      if (type === 1) {
        lit = fixedTables().lit;
        dist = fixedTables().dist;
      } else if (type === 2) {
        var nlit = take(5) + 257, ndist = take(5) + 1, ncode = take(4) + 4;
        var codeLengths = new Uint8Array(19);
        for (var i = 0; i < ncode; ++i) codeLengths[CODE_ORDER[i]] = take(3);
        var codes = huffman(codeLengths), lengths = new Uint8Array(nlit + ndist);
        for (var n = 0; n < nlit + ndist;) {
          var sym = symbol(codes), repeat = 0, value = 0;
          if (sym < 16) { lengths[n++] = sym; continue; }
          if (sym === 16) {
            if (!n) fail('repeat with nothing before');
            value = lengths[n - 1];
            repeat = 3 + take(2);
          } else {
            repeat = sym === 17 ? 3 + take(3) : 11 + take(7);
          }
          if (n + repeat > nlit + ndist) fail('too many lengths');
          while (repeat--) lengths[n++] = value;
        }
        lit = huffman(lengths.subarray(0, nlit));
        dist = huffman(lengths.subarray(nlit));
      } else {
        fail('reserved block type');
      }
      for (;;) {
        var s = symbol(lit);
        if (s < 256) {
          if (op >= size) fail('longer than its trailer says');
          out[op++] = s;
          continue;
        }
        if (s === 256) break;
        s -= 257;
        if (s >= 29) fail('bad length code');
        var length = LEN_BASE[s] + take(LEN_EXTRA[s]);
        var ds = symbol(dist);
        if (ds >= 30) fail('bad distance code');
        var back = DIST_BASE[ds] + take(DIST_EXTRA[ds]);
        if (back > op) fail('distance before the start');
        if (op + length > size) fail('longer than its trailer says');
        for (var k = 0; k < length; ++k, ++op) out[op] = out[op - back];
      }
    }
    if (op !== size) fail('shorter than its trailer says');
    var stored = (src[end - 8] | (src[end - 7] << 8) | (src[end - 6] << 16) | (src[end - 5] << 24)) >>> 0;
    if (crc32(out) !== stored) fail('checksum');
    return out;
  }

  // ------------------------------------------------------------ packages

  // The bytes as they are, or inflated when they are gzip (a server may already have undone it).
  function inflate(bytes) {
    if (bytes.length < 2 || bytes[0] !== 0x1f || bytes[1] !== 0x8b) return Promise.resolve(bytes);
    if (typeof DecompressionStream === 'undefined') {
      try { return Promise.resolve(gunzip(bytes)); } catch (err) { return Promise.reject(err); }
    }
    var stream = new Blob([bytes]).stream().pipeThrough(new DecompressionStream('gzip'));
    return new Response(stream).arrayBuffer().then(function(b) { return new Uint8Array(b); });
  }

  // A package: a little-endian length, a JSON list of [name, size], then the files' bytes in that order.
  function unpack(bytes) {
    var n = (bytes[0] | (bytes[1] << 8) | (bytes[2] << 16) | (bytes[3] << 24)) >>> 0;
    var list = JSON.parse(new TextDecoder().decode(bytes.subarray(4, 4 + n)));
    var at = 4 + n;
    return list.map(function(entry) {
      var file = {name: entry[0], bytes: bytes.subarray(at, at + entry[1])};
      at += entry[1];
      if (at > bytes.length) throw new Error('package cut short at ' + entry[0]);
      return file;
    });
  }

  // The file's bytes; onBytes(received) follows the download where the browser streams it.
  function get(url, onBytes) {
    return fetch(url).then(function(r) {
      if (!r.ok) throw new Error(url + ': ' + r.status);
      if (!r.body || !r.body.getReader || !onBytes) return r.arrayBuffer().then(function(b) { return new Uint8Array(b); });
      var reader = r.body.getReader(), parts = [], got = 0;
      var pump = function() {
        return reader.read().then(function(step) {
          if (step.done) {
            var all = new Uint8Array(got), at = 0;
            parts.forEach(function(p) { all.set(p, at); at += p.length; });
            return all;
          }
          parts.push(step.value);
          got += step.value.length;
          onBytes(got);
          return pump();
        });
      };
      return pump();
    });
  }

  // The package at url as a list of {name, bytes}.
  function load(url, onBytes) {
    return get(url, onBytes).then(inflate).then(unpack);
  }

  return {gunzip: gunzip, inflate: inflate, unpack: unpack, get: get, load: load};
})();

if (typeof module !== 'undefined' && module.exports) module.exports = RebusanPack;  // for the node tests

if (typeof Module !== 'undefined') {
  // The wasm is kept compressed: fetch, inflate, then instantiate it ourselves.
  Module['instantiateWasm'] = function(imports, done) {
    RebusanPack.get('rebusan.wasm.gz').then(RebusanPack.inflate).then(function(bytes) {
      return WebAssembly.instantiate(bytes, imports);
    }).then(function(got) { done(got.instance, got.module); }, function(err) { abort('wasm: ' + err); });
    return {};
  };

  // The boot package (manifests, the first screens' pictures) comes beside the wasm; main() waits for it.
  var rebusanBoot = RebusanPack.load('rebusan.data');
  if (!Module['preRun']) Module['preRun'] = [];
  else if (typeof Module['preRun'] === 'function') Module['preRun'] = [Module['preRun']];
  Module['preRun'].push(function() {
    addRunDependency('rebusan-boot');
    rebusanBoot.then(function(files) {
      files.forEach(function(f) {
        var path = '/assets/' + f.name;
        FS.mkdirTree(path.replace(/\/[^\/]*$/, ''));
        FS.writeFile(path, f.bytes);
      });
      removeRunDependency('rebusan-boot');
    }, function(err) { abort('boot package: ' + err); });
  });
}
