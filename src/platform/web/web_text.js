// web_text.js: fonts (faces from the asset files, line metrics as the desktop reads them) and text blocks.

// This file's part of RB (web_platform.js, linked first), added to that one object as the library is read.
Object.assign(LibraryManager.library.$RB, {
  fonts: [],            // font id -> {family, size, ascent, height, skip}
  fontsPending: 0,
  faces: null,          // family -> true once its face has loaded (or failed: the fallback face draws)
  layouts: null,        // wrapped lines of a text block, by font, wrap width and text
  textMemo: [],         // each text call of the last frame, in order: its text's bytes, what it asked for, its operation
  textCalls: 0,         // this frame's text calls so far

  // Line metrics as the desktop's FreeType reads them: hhea ascender, descender and line gap.
  fontMetrics: function(bytes) {
    var dv = new DataView(bytes.buffer, bytes.byteOffset, bytes.byteLength);
    var n = dv.getUint16(4), head = -1, hhea = -1;
    for (var i = 0; i < n; ++i) {
      var rec = 12 + 16 * i;
      var tag = String.fromCharCode(dv.getUint8(rec), dv.getUint8(rec + 1), dv.getUint8(rec + 2), dv.getUint8(rec + 3));
      if (tag === 'head') head = dv.getUint32(rec + 8);
      if (tag === 'hhea') hhea = dv.getUint32(rec + 8);
    }
    if (head < 0 || hhea < 0) return null;
    var em = dv.getUint16(head + 18) || 1000;
    return {ascent: dv.getInt16(hhea + 4) / em, descent: -dv.getInt16(hhea + 6) / em, gap: dv.getInt16(hhea + 8) / em};
  },

  loadFont: function(id, path, size) {
    var m = null, bytes = null;
    try { bytes = FS.readFile(path); m = RB.fontMetrics(bytes); } catch (err) { console.warn('rebusan: cannot read font ' + path); }
    if (!m) m = {ascent: 0.9, descent: 0.25, gap: 0};
    var family = 'rebusan-' + path.replace(/^.*\//, '').replace(/\.[^.]*$/, '').replace(/[^A-Za-z0-9_-]/g, '_');
    RB.fonts[id] = {family: family, size: size, ascent: m.ascent * size, height: (m.ascent + m.descent) * size,
                    skip: (m.ascent + m.descent + m.gap) * size, css: size + 'px "' + family + '", sans-serif'};
    if (!bytes || !window.FontFace) { RB.faces.set(family, true); return; }
    if (RB.faces.has(family)) return;  // one face per file
    RB.faces.set(family, false);
    RB.fontsPending++;
    var face = new FontFace(family, bytes.slice().buffer);
    face.load().then(function(f) { document.fonts.add(f); }, function() { console.warn('rebusan: bad font ' + path); })
        .then(function() { RB.fontsPending--; RB.faces.set(family, true); RB.layouts.clear(); RB.textMemo.length = 0; RB.whole = true; });
  },

  // The NUL-terminated bytes at ptr in the module's memory are the ones memo keeps.
  sameBytes: function(memo, ptr) {
    var heap = HEAPU8, bytes = memo.bytes, len = memo.len;
    if (len < 0) return false;
    for (var i = 0; i < len; ++i) if (heap[ptr + i] !== bytes[i]) return false;
    return heap[ptr + len] === 0;
  },

  keepBytes: function(memo, ptr) {
    var heap = HEAPU8, len = 0;
    while (heap[ptr + len]) ++len;
    if (len > memo.bytes.length) memo.bytes = new Uint8Array(Math.max(len, 2 * memo.bytes.length));
    for (var i = 0; i < len; ++i) memo.bytes[i] = heap[ptr + i];
    memo.len = len;
  },

  // Lines of a block: '\n' breaks, then greedy word wrap at wrap (room pixels) when it is >= 0. With
  // each line its advance and ink (left and right of its start, above and below its baseline).
  layout: function(font, text, wrap) {
    var key = font.css + '|' + wrap + '|' + text;
    var block = RB.layouts.get(key);
    if (block) return block;
    var ctx = RB.ctx;
    ctx.font = font.css;
    ctx.textAlign = 'left';
    var lines = [];
    text.split('\n').forEach(function(para) {
      if (wrap < 0) { lines.push(para); return; }
      var line = '';
      para.split(' ').forEach(function(word) {
        var wider = line === '' ? word : line + ' ' + word;
        if (line !== '' && ctx.measureText(wider).width > wrap) { lines.push(line); line = word; }
        else line = wider;
      });
      lines.push(line);
    });
    block = {lines: lines, ink: lines.map(function(line) {
      var m = ctx.measureText(line);
      return [m.width, m.actualBoundingBoxLeft || 0, m.actualBoundingBoxRight || m.width,
              m.actualBoundingBoxAscent || font.ascent, m.actualBoundingBoxDescent || 0];
    })};
    if (RB.layouts.size > 2000) RB.layouts.clear();
    RB.layouts.set(key, block);
    return block;
  },
});

var LibraryRebusanWebText = {
  rbweb_font_load__deps: ['$RB', '$FS'],
  rbweb_font_load: function(id, path, size) { RB.loadFont(id, UTF8ToString(path), size); },

  rbweb_ready__deps: ['$RB'],
  rbweb_ready: function() { return RB.fontsPending === 0 ? 1 : 0; },

  rbweb_draw_text__deps: ['$RB'],
  rbweb_draw_text: function(font, textPtr, x, y, halign, valign, colour, xs, ys, alpha, lineSep, wrap) {
    var f = RB.fonts[font];
    if (!f || !RB.faces.get(f.family)) { RB.missed++; return; }  // no fallback face: it would jump when the font lands
    var n = RB.textCalls++, was = RB.textMemo[n] || (RB.textMemo[n] = {bytes: new Uint8Array(32), len: -1});
    // The same call of the last frame had the same text (its bytes, looked at where they lie), font and
    // wrap: its block, without reading the text out.
    var sameText = was.f === f && was.wrap === wrap && RB.sameBytes(was, textPtr);
    if (!sameText) {
      var block = RB.layout(f, UTF8ToString(textPtr), wrap);
      RB.keepBytes(was, textPtr);
      was.f = f;
      was.wrap = wrap;
      if (block !== was.block) { was.block = block; was.base = null; was.op = null; was.placed = false; }
    }
    var lines = was.block.lines, v = RB.view;
    RB.drawn++;
    // Most texts stand as they stood: the call's last operation is taken again.
    if (was.placed && was.x === x && was.y === y && was.xs === xs && was.ys === ys && was.halign === halign &&
        was.valign === valign && was.colour === colour && was.alpha === alpha && was.lineSep === lineSep &&
        was.a === v.a && was.b === v.b && was.d === v.d && was.e === v.e && was.clipKey === v.clipKey) {
      if (was.op) RB.ops.push(was.op);
      return;
    }
    var skip = lineSep >= 0 ? lineSep : f.skip;
    // The lines' baselines stand while the block, its spacing and its vertical alignment do.
    if (!was.base || was.lineSep !== lineSep || was.valign !== valign) {
      var top = valign === 0 ? 0 : -((lines.length - 1) * skip + f.height) / 2;
      was.base = [];
      for (var i = 0; i < lines.length; ++i) was.base.push(top + i * skip + f.ascent);
    }
    was.placed = true;
    was.x = x; was.y = y; was.xs = xs; was.ys = ys; was.halign = halign; was.valign = valign; was.colour = colour;
    was.alpha = alpha; was.lineSep = lineSep; was.a = v.a; was.b = v.b; was.d = v.d; was.e = v.e; was.clipKey = v.clipKey;
    was.op = null;
    var base = was.base, m = [v.a * xs, 0, 0, v.d * ys, v.a * x + v.b, v.d * y + v.e];
    // The ink of the lines, in the block's own units, for the box the text can touch.
    var x0 = Infinity, y0 = Infinity, x1 = -Infinity, y1 = -Infinity;
    for (var i = 0; i < lines.length; ++i) {
      if (!lines[i]) continue;
      var ink = was.block.ink[i], at = halign === 0 ? 0 : halign === 1 ? -ink[0] / 2 : -ink[0];
      x0 = Math.min(x0, at - ink[1] - 2);
      x1 = Math.max(x1, at + ink[2] + 2);
      y0 = Math.min(y0, base[i] - ink[3] - 2);
      y1 = Math.max(y1, base[i] + ink[4] + 2);
    }
    if (x0 === Infinity) return;
    var box = RB.boxOf(m, x0, y0, x1, y1, 2, v.clip);
    if (!box) return;
    var align = halign === 0 ? 'left' : halign === 1 ? 'center' : 'right';
    RB.ops.push(was.op = {kind: 2, m: m, font: f.css, align: align, colour: RB.colourStyle(colour), lines: lines,
                          base: base, alpha: alpha, clip: v.clip, clipKey: v.clipKey, box: box});
  },
};

autoAddDeps(LibraryRebusanWebText, '$RB');
mergeInto(LibraryManager.library, LibraryRebusanWebText);
