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
        .then(function() { RB.fontsPending--; RB.faces.set(family, true); RB.layouts.clear(); });
  },

  // Lines of a block: '\n' breaks, then greedy word wrap at wrap (room pixels) when it is >= 0.
  layout: function(font, text, wrap) {
    var key = font.css + '|' + wrap + '|' + text;
    var lines = RB.layouts.get(key);
    if (lines) return lines;
    var ctx = RB.ctx;
    ctx.font = font.css;
    lines = [];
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
    if (RB.layouts.size > 2000) RB.layouts.clear();
    RB.layouts.set(key, lines);
    return lines;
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
    var lines = RB.layout(f, UTF8ToString(textPtr), wrap);
    var skip = lineSep >= 0 ? lineSep : f.skip;
    var top = valign === 0 ? 0 : -((lines.length - 1) * skip + f.height) / 2;
    var ctx = RB.ctx;
    RB.setRoomTransform();
    ctx.translate(x, y);
    ctx.scale(xs, ys);
    ctx.globalAlpha = alpha;
    ctx.font = f.css;
    ctx.textAlign = halign === 0 ? 'left' : halign === 1 ? 'center' : 'right';
    ctx.textBaseline = 'alphabetic';
    ctx.fillStyle = 'rgb(' + (colour & 255) + ',' + ((colour >> 8) & 255) + ',' + ((colour >> 16) & 255) + ')';
    for (var i = 0; i < lines.length; ++i)
      if (lines[i]) ctx.fillText(lines[i], 0, top + i * skip + f.ascent);
    RB.drawn++;
  },
};

autoAddDeps(LibraryRebusanWebText, '$RB');
mergeInto(LibraryManager.library, LibraryRebusanWebText);
