// shell.js: the page's own first paint, before the game's script has come. The build puts it inside
// index.html with the boot package (manifests, the first screens' pictures), so the page's one request
// brings what the first screens draw. The splash goes on the game's canvas laid out as the game lays
// it out, bars and all; the game, once running, lets it stand for its own splash frames, counts them
// from the moment it showed, and takes the other first pictures already decoded. The package reader
// and the layout are shared with the game (web/pre.js, src/platform/web/web_later.js and web_draw.js).
// Packages are kept gzip-compressed: the browser's DecompressionStream inflates them, or, where a
// browser has none, our own inflater below.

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

var RebusanShell = (function() {
  var W = 1080, H = 1920;  // the logical display
  var MAX_RASTER = 4096;   // longest side of one sprite raster
  var shell = {
    W: W, H: H, MAX_RASTER: MAX_RASTER,
    boot: null,           // promise of the boot package's files [{name, bytes}]
    pictures: new Map(),  // SVG text -> {img, ready, failed, rasters: 'w:h' -> canvas}: decoded here, taken by the game
    shownAt: -1,          // performance.now() when the splash went on screen, while the page stayed visible
    over: false,          // the game draws the canvas now
  };

  // ------------------------------------------------------------ the display in the canvas

  // The canvas's pixels at device resolution for a CSS box of cw x ch, and the 9:16 display's box in
  // device pixels (box) and in CSS pixels (css), centred.
  function layout(cw, ch, dpr) {
    cw = Math.max(1, cw);
    ch = Math.max(1, ch);
    var w = Math.max(1, Math.round(cw * dpr)), h = Math.max(1, Math.round(ch * dpr));
    var s = Math.min(cw / W, ch / H), ds = Math.min(w / W, h / H);
    return {w: w, h: h, css: {s: s, x: (cw - W * s) / 2, y: (ch - H * s) / 2},
            box: {s: ds, x: (w - W * ds) / 2, y: (h - H * ds) / 2}};
  }

  shell.layout = layout;

  // Sizes the canvas to its CSS box at device resolution, which clears it (resized); the display's boxes in it.
  shell.fit = function(c) {
    var f = layout(c.clientWidth, c.clientHeight, window.devicePixelRatio || 1);
    f.resized = c.width !== f.w || c.height !== f.h;
    if (f.resized) { c.width = f.w; c.height = f.h; }
    return f;
  };

  // Quarter-octave steps of scale, so a sprite that grows smoothly is rasterised a few times, not every frame.
  shell.rasterStep = function(k) { return Math.pow(2, Math.ceil(Math.log2(k) * 4 - 1e-6) / 4); };

  // A w x h sprite drawn sx, sy device pixels a unit on a display of s: where that is the display's own
  // scale, the size of the raster that is copied as it is ([width, height]), else null.
  shell.ownSize = function(w, h, sx, sy, s) {
    if (Math.abs(sx - s) > 1e-9 || Math.abs(sy - s) > 1e-9) return null;
    var rw = Math.max(1, Math.round(w * s)), rh = Math.max(1, Math.round(h * s));
    return rw <= MAX_RASTER && rh <= MAX_RASTER ? [rw, rh] : null;
  };

  // A w x h sprite drawn upright at sx, sy device pixels a unit: the size of a raster made at exactly
  // that scale ([width, height]), or null when it would be too large.
  shell.exactSize = function(w, h, sx, sy) {
    var rw = Math.max(1, Math.round(w * sx)), rh = Math.max(1, Math.round(h * sy));
    return rw <= MAX_RASTER && rh <= MAX_RASTER ? [rw, rh] : null;
  };

  // ------------------------------------------------------------ the bars beside the display

  // Outside the 9:16 display (box b in a w x h canvas) the screen's backdrop goes on: its full-display
  // calls, each scaled about the display's centre by this factor, just enough for the display to cover
  // the canvas (aspect kept, cut at its edges). The desktop scales by the same rule
  // (src/runtime/backdrop.cpp, backdrop_scale); the game's side picks the calls.
  shell.coverScale = function(b, w, h) {
    var dw = W * b.s, dh = H * b.s;
    return dw > 0 && dh > 0 ? Math.max(1, w / dw, h / dh) : 1;
  };

  // ------------------------------------------------------------ pictures

  // A picture's size in its root tag (the game's sprites all carry one).
  function svgSize(svg) {
    var m = /<svg[^>]*?\swidth="([\d.]+)"[^>]*?\sheight="([\d.]+)"/.exec(svg);
    return m ? [+m[1], +m[2]] : null;
  }

  function decode(svg, then) {
    var p = {img: new Image(), ready: false, failed: false, rasters: new Map()};
    var url = URL.createObjectURL(new Blob([svg], {type: 'image/svg+xml'}));
    p.img.onload = function() { p.ready = true; URL.revokeObjectURL(url); then(p); };
    p.img.onerror = function() { p.failed = true; URL.revokeObjectURL(url); then(p); };
    p.img.src = url;
    return p;
  }

  // The raster the game makes of a sprite drawn at scale 1 on a display of s device pixels a unit
  // (src/platform/web/web_draw.js, rbweb_draw_sprite), made now, while the page waits for the network.
  function rasterFor(p, w, h, s) {
    var size = shell.ownSize(w, h, s, s, s);
    if (!size) return;
    var cv = document.createElement('canvas');
    cv.width = size[0]; cv.height = size[1];
    cv.getContext('2d').drawImage(p.img, 0, 0, size[0], size[1]);
    p.rasters.set(size[0] + ':' + size[1], cv);
  }

  // ------------------------------------------------------------ the splash

  // The splash stands over the game's canvas, which stays untouched until the game draws: the picture
  // as an image over the 9:16 display (the browser draws it off the page's thread, sharp at any size),
  // and under it a small canvas, stretched over the screen, whose bars carry the picture on as the
  // game's bars do: the splash is the screen's backdrop, scaled to cover the screen.
  var splash = null;  // {p, w, h, root, bars}

  function paint() {
    var canvas = document.getElementById('rebusan');
    if (shell.over || !splash || !splash.p.ready || !canvas) return;
    // The bars are smooth: a third of the CSS pixels is plenty, and a slow phone draws it nine times sooner.
    var f = layout(canvas.clientWidth, canvas.clientHeight, 1 / 3), c = f.css, lo = f.box;
    if (!splash.root) {
      splash.root = document.createElement('div');
      splash.root.id = 'rebusan-shell';
      splash.bars = document.createElement('canvas');
      splash.root.appendChild(splash.bars);
      splash.root.appendChild(splash.p.img);
      document.body.appendChild(splash.root);
    }
    var bars = splash.bars, img = splash.p.img.style;
    if (bars.width !== f.w || bars.height !== f.h) { bars.width = f.w; bars.height = f.h; }
    var ctx = bars.getContext('2d', {alpha: false});
    var k = shell.coverScale(lo, f.w, f.h), cx = lo.x + W * lo.s / 2, cy = lo.y + H * lo.s / 2;
    ctx.setTransform(k * lo.s, 0, 0, k * lo.s, cx * (1 - k) + k * lo.x, cy * (1 - k) + k * lo.y);
    ctx.drawImage(splash.p.img, 0, 0, splash.w, splash.h);
    img.left = c.x + 'px';
    img.top = c.y + 'px';
    img.width = W * c.s + 'px';
    img.height = H * c.s + 'px';
    document.documentElement.classList.add('rebusan-splash');  // the page's own cover goes
    // Its time starts when it is on the screen: by the frame after the one that takes it there. Then
    // the other pictures of the first screens.
    requestAnimationFrame(function() {
      requestAnimationFrame(function() {
        if (shell.shownAt < 0 && !shell.over && !document.hidden) {
          shell.shownAt = performance.now();
          try { performance.mark('rebusan-splash'); } catch (err) {}
        }
        if (splash.rest) setTimeout(splash.rest, 0);
        splash.rest = null;
      });
    });
  }

  // Asked once, at the game's first frame: how long (ms) the splash has been seen, which the game owes
  // in splash frames that the page's picture stands for. 0: the game draws its own from the start.
  shell.splashAge = function() {
    var age = shell.shownAt < 0 ? 0 : Math.max(0, performance.now() - shell.shownAt);
    shell.shownAt = -1;
    if (!age) shell.handOver();
    return age;
  };

  // The game draws its first frame: the canvas shows from now on (the splash goes in the same frame).
  shell.handOver = function() {
    if (shell.over) return;
    shell.over = true;
    shell.pictures.clear();  // what the game did not take
    window.removeEventListener('resize', paint);
    if (splash && splash.root) splash.root.remove();
  };

  // The boot package, base64 of its gzip bytes; splashName is the splash picture's file in it. The
  // splash decodes first; then the other pictures of the first screens decode, and are rasterised at
  // the size the game will draw them, while the game's own files are still on their way.
  shell.start = function(base64, splashName) {
    var text = atob(base64), bytes = new Uint8Array(text.length);
    for (var i = 0; i < text.length; ++i) bytes[i] = text.charCodeAt(i);
    shell.boot = RebusanPack.inflate(bytes).then(RebusanPack.unpack);
    shell.boot.then(function(files) {
      var svgs = files.filter(function(f) { return /\.svg$/.test(f.name); }).map(function(f) {
        return {name: f.name, svg: new TextDecoder().decode(f.bytes)};
      }).filter(function(f) { return f.svg.indexOf('<!--rebusan:later-->') < 0; });  // stubs of later pictures
      var first = svgs.filter(function(f) { return f.name === splashName; })[0], size = first && svgSize(first.svg);
      if (!size) return;
      var rest = svgs.filter(function(f) { return f !== first; });
      var next = function() {
        var f = rest.shift(), canvas = document.getElementById('rebusan');
        if (!f || shell.over || !canvas) return;
        var p = decode(f.svg, function() {
          var sz = svgSize(f.svg), s = layout(canvas.clientWidth, canvas.clientHeight, window.devicePixelRatio || 1).box.s;
          if (p.ready && sz && !shell.over) rasterFor(p, sz[0], sz[1], s);
          setTimeout(next, 0);
        });
        shell.pictures.set(f.svg, p);
      };
      splash = {p: null, w: size[0], h: size[1], root: null, bars: null, rest: next};
      splash.p = decode(first.svg, function() {
        paint();
        window.addEventListener('resize', paint);
      });
      shell.pictures.set(first.svg, splash.p);
    }, function() {});  // the game's start says so (web/pre.js)
    document.addEventListener('visibilitychange', function() {
      // The splash's time counts only while it is seen.
      if (document.hidden) shell.shownAt = -1;
      else if (!shell.over && splash && splash.root) shell.shownAt = performance.now();
    });
  };

  return shell;
})();
