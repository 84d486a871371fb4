// web_text.js: fonts (faces from the asset files, line metrics as the desktop reads them) and text blocks.

// This file's part of RB (web_platform.js, linked first), added to that one object as the library is read.
Object.assign(LibraryManager.library.$RB, {
  fonts: [],            // font id -> {family, size, ascent, height, skip}
  fontsPending: 0,
  faces: null,          // family -> true once its face has loaded (or failed: the fallback face draws)
  layouts: null,        // wrapped lines of a text block, by font, wrap width and text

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
        .then(function() { RB.fontsPending--; RB.faces.set(family, true); RB.layouts.clear(); RB.whole = true; });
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
    var block = RB.layout(f, UTF8ToString(textPtr), wrap), lines = block.lines;
    var v = RB.view, was = block.last;
    RB.drawn++;
    // Most texts stand as they stood: the block keeps its last operation, which is taken again.
    if (was && was.x === x && was.y === y && was.xs === xs && was.ys === ys && was.halign === halign &&
        was.valign === valign && was.colour === colour && was.alpha === alpha && was.lineSep === lineSep &&
        was.a === v.a && was.b === v.b && was.d === v.d && was.e === v.e && was.clipKey === v.clipKey) {
      if (was.op) RB.ops.push(was.op);
      return;
    }
    block.last = {x: x, y: y, xs: xs, ys: ys, halign: halign, valign: valign, colour: colour, alpha: alpha,
                  lineSep: lineSep, a: v.a, b: v.b, d: v.d, e: v.e, clipKey: v.clipKey, op: null};
    var skip = lineSep >= 0 ? lineSep : f.skip;
    var top = valign === 0 ? 0 : -((lines.length - 1) * skip + f.height) / 2;
    var m = [v.a * xs, 0, 0, v.d * ys, v.a * x + v.b, v.d * y + v.e];
    // The ink of the lines, in the block's own units, for the box the text can touch.
    var base = [], xs0 = [], ys0 = [];
    for (var i = 0; i < lines.length; ++i) {
      var ink = block.ink[i], at = halign === 0 ? 0 : halign === 1 ? -ink[0] / 2 : -ink[0];
      base.push(top + i * skip + f.ascent);
      if (!lines[i]) continue;
      xs0.push(at - ink[1] - 2, at + ink[2] + 2);
      ys0.push(base[i] - ink[3] - 2, base[i] + ink[4] + 2);
    }
    if (!xs0.length) return;
    var box = RB.boxOf(m, [Math.min.apply(null, xs0), Math.max.apply(null, xs0)],
                       [Math.min.apply(null, ys0), Math.max.apply(null, ys0)], 2, v.clip);
    if (!box) return;
    var align = halign === 0 ? 'left' : halign === 1 ? 'center' : 'right', style = RB.colourStyle(colour);
    RB.ops.push(block.last.op = {kind: 2, m: m, font: f.css, align: align, colour: style, lines: lines, base: base, alpha: alpha,
                 clip: v.clip, clipKey: v.clipKey, box: box,
                 key: 't' + f.css + '|' + style + '|' + align + '|' + m.join(',') + '|' + alpha + '|' +
                      base.join(',') + '|' + lines.join('\n') + v.clipKey});
  },
};

autoAddDeps(LibraryRebusanWebText, '$RB');
mergeInto(LibraryManager.library, LibraryRebusanWebText);
