// web_draw.js: a frame on the canvas. The frame's calls become a list of operations in device pixels,
// each with the box it can touch. The list is lined up with the one on the canvas, and only the boxes
// of operations that changed are drawn again: clipped to them, the clear colour, then every operation
// that touches them, in order. So a pixel outside them would come out as it is, and a frame costs what
// changed. Under a full-display overlay (a dim over the level) the picture below it is kept as a layer
// while it stays the same, and copied once where the overlay changes. The bars outside the 9:16 display
// show the frame's backdrop (the calls that cover the whole display, chosen by the game's side), scaled
// to cover the page: operations of the list too, first, so they are drawn again only when it changes.
// A frame that stands as the last one makes next to no garbage: a call that asks for what the same
// call of the last frame asked takes its operation again, the lists and boxes of a frame are kept and
// filled again, and two operations are compared field by field, not by a key made for them.

// This file's part of RB (web_platform.js, linked first), added to that one object as the library is read.
Object.assign(LibraryManager.library.$RB, {
  DISPLAY_W: 1080,
  DISPLAY_H: 1920,
  FIRST_FRAME_MARK: 'rebusan-first-frame',  // the game's first whole frame on the canvas
  GAME_MARK: 'rebusan-game',                 // its first frame run, drawn or not: the module is up
  FULL_SHARE: 0.6,   // changed boxes over this share of the canvas: it is drawn whole
  MERGE_SLACK: 4096, // device pixels two boxes may waste when they become one
  LOOK_AHEAD: 12,    // operations looked past when lining up two lists (some added or taken away)

  view: null,        // room -> device pixels of the current view, and its clip: {a, b, d, e, clip, clipKey}
  wholeView: {a: 1, b: 0, d: 1, e: 0, clip: [0, 0, 0, 0], clipKey: ''},  // before the frame's first view
  viewMemo: [],      // each view of the last frame, in order: what it asked for, and the view made
  viewCalls: 0,
  ops: [],           // this frame's operations, in order
  barOps: [],        // this frame's backdrop, for the bars: drawn before (under) the display's
  barRects: [],      // the bars: the canvas outside the display
  barsFor: null,     // the box and canvas size the bars were found for
  barsW: 0, barsH: 0,
  shown: [],         // the operations on the canvas
  lists: [[], []],   // the frame's whole list (bars, then display) alternates between these: one is shown
  flip: 0,
  rectBoxes: [], layerBoxes: [],  // the changed boxes of the canvas and of the layer, filled each frame
  wholeRects: [[0, 0, 0, 0]],     // the whole canvas, as the one rectangle to draw
  styles: null,      // colour -> its CSS string
  spriteKeys: [],    // sprite -> frame -> "sprite:frame"
  clearStyle: '', shownClear: '',
  whole: true,       // the canvas holds nothing to keep: the next frame is drawn whole
  alwaysWhole: false,  // tests: every frame drawn whole, as a reference
  layer: null,       // {canvas, ctx, ops, clear}: the operations under the last full-display overlay, composed
  drawn: 0, missed: 0,          // this frame: calls drawn, and calls skipped for a picture or font not in yet
  lastMissed: 0,                // the last whole frame's skipped calls
  firstShown: false,            // a frame drew everything it was asked to: the game is on screen
  cleared: false,               // the canvas changed size since the last frame was drawn on it
  painted: 0,                   // device pixels drawn again in the last frame (for the benchmark)
  spriteMemo: [],               // each sprite call of the last frame, in order: what it asked for, its operation
  spriteCalls: 0,               // this frame's sprite calls so far

  colourStyle: function(c) {
    var style = RB.styles.get(c);
    if (style === undefined) {
      style = 'rgb(' + (c & 255) + ',' + ((c >> 8) & 255) + ',' + ((c >> 16) & 255) + ')';
      if (RB.styles.size > 256) RB.styles.clear();
      RB.styles.set(c, style);
    }
    return style;
  },

  spriteKey: function(sprite, frame) {
    var row = RB.spriteKeys[sprite] || (RB.spriteKeys[sprite] = []);
    return row[frame] || (row[frame] = sprite + ':' + frame);
  },

  // ------------------------------------------------------------ operations

  // The integer box of the rectangle x0, y0 to x1, y1 through m, grown by pad device pixels, within clip.
  boxOf: function(m, x0, y0, x1, y1, pad, clip) {
    var ax = m[0] * x0, bx = m[0] * x1, cx = m[2] * y0, dx = m[2] * y1;
    var ay = m[1] * x0, by = m[1] * x1, cy = m[3] * y0, dy = m[3] * y1;
    return RB.within(Math.floor(Math.min(ax, bx) + Math.min(cx, dx) + m[4]) - pad,
                     Math.floor(Math.min(ay, by) + Math.min(cy, dy) + m[5]) - pad,
                     Math.ceil(Math.max(ax, bx) + Math.max(cx, dx) + m[4]) + pad,
                     Math.ceil(Math.max(ay, by) + Math.max(cy, dy) + m[5]) + pad, clip);
  },

  // The box within the clip's pixels (and the canvas), or null when nothing is left.
  within: function(bx0, by0, bx1, by1, clip) {
    var x0 = Math.max(bx0, Math.floor(clip[0]), 0), y0 = Math.max(by0, Math.floor(clip[1]), 0);
    var x1 = Math.min(bx1, Math.ceil(clip[2]), RB.canvas.width), y1 = Math.min(by1, Math.ceil(clip[3]), RB.canvas.height);
    return x1 > x0 && y1 > y0 ? [x0, y0, x1, y1] : null;
  },

  // An upright picture copied at its own size to whole device pixels.
  copyOp: function(img, x, y, alpha, v) {
    var box = RB.within(x, y, x + img.width, y + img.height, v.clip);
    if (!box) return null;
    return {kind: 0, img: img, x: x, y: y, alpha: alpha, clip: v.clip, clipKey: v.clipKey, box: box};
  },

  // A picture through the matrix m, drawn into the rectangle r of its own space. Filtering reaches a
  // pixel past the edge.
  imageOp: function(img, m, r, alpha, clip, clipKey) {
    var box = RB.boxOf(m, r[0], r[1], r[0] + r[2], r[1] + r[3], 1, clip);
    if (!box) return null;
    return {kind: 1, img: img, m: m, r: r, alpha: alpha, clip: clip, clipKey: clipKey, box: box};
  },

  sameNumbers: function(a, b) {
    if (a === b) return true;
    if (a.length !== b.length) return false;
    for (var i = 0; i < a.length; ++i) if (a[i] !== b[i]) return false;
    return true;
  },

  // The two operations draw the same pixels in the same place: the same picture (the same raster) or
  // lines in the same font, colour and alignment, through the same matrix, at one alpha, in one clip.
  same: function(a, b) {
    if (a === b) return true;
    if (a.kind !== b.kind || a.img !== b.img || a.alpha !== b.alpha || a.clipKey !== b.clipKey) return false;
    if (a.kind === 0) return a.x === b.x && a.y === b.y;
    if (!RB.sameNumbers(a.m, b.m)) return false;
    if (a.kind === 1) return RB.sameNumbers(a.r, b.r);
    if (a.font !== b.font || a.colour !== b.colour || a.align !== b.align || !RB.sameNumbers(a.base, b.base)) return false;
    return RB.sameNumbers(a.lines, b.lines);  // strings compare by their text
  },

  drawOp: function(ctx, op) {
    ctx.globalAlpha = op.alpha;
    if (op.kind === 0) {
      ctx.setTransform(1, 0, 0, 1, 0, 0);
      ctx.drawImage(op.img, op.x, op.y);
    } else if (op.kind === 1) {
      var m = op.m, r = op.r;
      ctx.setTransform(m[0], m[1], m[2], m[3], m[4], m[5]);
      ctx.drawImage(op.img, r[0], r[1], r[2], r[3]);
    } else if (op.kind === 2) {
      var t = op.m;
      ctx.setTransform(t[0], t[1], t[2], t[3], t[4], t[5]);
      ctx.font = op.font;
      ctx.textAlign = op.align;
      ctx.textBaseline = 'alphabetic';
      ctx.fillStyle = op.colour;
      for (var i = 0; i < op.lines.length; ++i) if (op.lines[i]) ctx.fillText(op.lines[i], 0, op.base[i]);
    }
  },

  // The bars: the canvas outside the display's box (none where the display fills it).
  findBars: function() {
    var b = RB.box, w = RB.canvas.width, h = RB.canvas.height, dw = RB.DISPLAY_W * b.s, dh = RB.DISPLAY_H * b.s;
    if (RB.barsFor === b && RB.barsW === w && RB.barsH === h) return;  // as they were
    RB.barsFor = b;
    RB.barsW = w;
    RB.barsH = h;
    RB.barRects = b.x >= 0.5 ? [[0, 0, b.x, h], [b.x + dw, 0, w, h]]
                : b.y >= 0.5 ? [[0, 0, w, b.y], [0, b.y + dh, w, h]] : [];
    // Each backdrop call, scaled about the display's centre until the display covers the canvas.
    var k = RebusanShell.coverScale(b, w, h), cx = b.x + dw / 2, cy = b.y + dh / 2;
    RB.barMatrix = [k, 0, 0, k, cx * (1 - k), cy * (1 - k)];
    RB.barKeys = RB.barRects.map(function(clip) { return '@' + clip.join(','); });
  },

  // The display's operation op of a backdrop call, as the bars show it: the operations, added to the
  // frame's backdrop and to out.
  addBars: function(op, out) {
    var s = RB.barMatrix;
    for (var i = 0; i < RB.barRects.length; ++i) {
      var clip = RB.barRects[i], clipKey = RB.barKeys[i], bar;
      if (op.kind === 0) {
        bar = RB.imageOp(op.img, [s[0], 0, 0, s[3], s[0] * op.x + s[4], s[3] * op.y + s[5]],
                         [0, 0, op.img.width, op.img.height], op.alpha, clip, clipKey);
      } else {
        var m = op.m;
        bar = RB.imageOp(op.img, [s[0] * m[0], s[0] * m[1], s[0] * m[2], s[0] * m[3], s[0] * m[4] + s[4],
                                  s[0] * m[5] + s[5]], op.r, op.alpha, clip, clipKey);
      }
      if (bar) { RB.barOps.push(bar); out.push(bar); }
    }
  },

  // ------------------------------------------------------------ what changed

  // Boxes of the operations of one list (its first n) that the other (its first m) has not, lining the
  // two up in order: a pair kept is the same operation in the same order relative to the others kept,
  // so outside these boxes each pixel is made by the same operations, in the same order, as it was.
  // Into out, emptied first.
  changes: function(old, n, cur, m, out) {
    var i = 0, j = 0, K = RB.LOOK_AHEAD, same = RB.same;
    out.length = 0;
    while (i < n && j < m) {
      if (same(old[i], cur[j])) { ++i; ++j; continue; }
      var di = 0, dj = 0;
      for (var d = 1; d <= K && !di && i + d < n; ++d) if (same(old[i + d], cur[j])) di = d;
      for (var d = 1; d <= K && !dj && j + d < m; ++d) if (same(cur[j + d], old[i])) dj = d;
      if (di && (!dj || di <= dj)) { while (di--) out.push(old[i++].box); }
      else if (dj) { while (dj--) out.push(cur[j++].box); }
      else { out.push(old[i++].box, cur[j++].box); }
    }
    while (i < n) out.push(old[i++].box);
    while (j < m) out.push(cur[j++].box);
    return out;
  },

  area: function(r) { return (r[2] - r[0]) * (r[3] - r[1]); },

  // A few rectangles covering the boxes: boxes that overlap much, or lie close, become one. In place:
  // a box that grows is a new one, so the operations' own boxes stay as they are.
  merge: function(out) {
    for (var i = 0; i < out.length; ++i) {
      for (var j = i + 1; j < out.length; ++j) {
        var a = out[i], b = out[j];
        var x0 = Math.min(a[0], b[0]), y0 = Math.min(a[1], b[1]), x1 = Math.max(a[2], b[2]), y1 = Math.max(a[3], b[3]);
        if ((x1 - x0) * (y1 - y0) > RB.area(a) + RB.area(b) + RB.MERGE_SLACK) continue;
        out[i] = [x0, y0, x1, y1];
        for (var k = j + 1; k < out.length; ++k) out[k - 1] = out[k];  // out of the list (a splice makes an array)
        out.length--;
        j = i;  // the grown box may now reach the ones before
      }
    }
    return out;
  },

  touches: function(box, r) { return box[0] < r[2] && box[2] > r[0] && box[1] < r[3] && box[3] > r[1]; },

  // The rectangles grown until each holds the whole box of every filtered operation (a scaled or turned
  // picture) of the first n it touches, then merged (in place). The canvas steps through a filtered
  // picture from where each row of its drawing starts, so one cut at a rectangle's edge would come out
  // a shade off along that edge.
  wholeFiltered: function(rects, ops, n) {
    var out = RB.merge(rects);
    for (var grown = true; grown;) {
      grown = false;
      for (var i = 0; i < out.length; ++i) {
        var r = out[i];
        for (var k = 0; k < n; ++k) {
          var b = ops[k].box;
          if (ops[k].kind !== 1 || !RB.touches(b, r)) continue;
          if (b[0] < r[0] || b[1] < r[1] || b[2] > r[2] || b[3] > r[3]) {
            r = out[i] = [Math.min(r[0], b[0]), Math.min(r[1], b[1]), Math.max(r[2], b[2]), Math.max(r[3], b[3])];
            grown = true;
          }
        }
      }
      if (grown) out = RB.merge(out);
    }
    return out;
  },

  // The operations ops (from index from) drawn on ctx within the rectangles, over the clear colour (or
  // over the layer, which holds the operations before from). Each rectangle on its own: a clip of one
  // rectangle keeps the canvas's blending exactly as without one, where a clip of several does not.
  paint: function(ctx, ops, from, rects, clear, layer) {
    for (var i = 0; i < rects.length; ++i) {
      var r = rects[i];
      ctx.save();
      ctx.setTransform(1, 0, 0, 1, 0, 0);
      ctx.beginPath();
      ctx.rect(r[0], r[1], r[2] - r[0], r[3] - r[1]);
      ctx.clip();
      ctx.globalAlpha = 1;
      if (layer) {
        ctx.drawImage(layer, 0, 0);
      } else {
        ctx.fillStyle = clear;
        ctx.fillRect(r[0], r[1], r[2] - r[0], r[3] - r[1]);
      }
      var clipKey = null;
      for (var k = from; k < ops.length; ++k) {
        var op = ops[k];
        if (!RB.touches(op.box, r)) continue;
        if (op.clipKey !== clipKey) {
          if (clipKey !== null) ctx.restore();
          ctx.save();
          ctx.setTransform(1, 0, 0, 1, 0, 0);
          ctx.beginPath();
          ctx.rect(op.clip[0], op.clip[1], op.clip[2] - op.clip[0], op.clip[3] - op.clip[1]);
          ctx.clip();
          clipKey = op.clipKey;
        }
        RB.drawOp(ctx, op);
      }
      if (clipKey !== null) ctx.restore();
      ctx.restore();
    }
  },

  // ------------------------------------------------------------ the layer under an overlay

  // The operations before the last one that covers the whole display at less than full alpha (a dim,
  // a sunburst over the level), when there are a few: they make the layer. 0 when there is none.
  layerEnd: function(ops) {
    var b = RB.box, x0 = b.x, y0 = b.y, x1 = b.x + RB.DISPLAY_W * b.s, y1 = b.y + RB.DISPLAY_H * b.s;
    for (var i = ops.length - 1; i > 2; --i) {
      var o = ops[i];
      if (o.alpha < 1 && o.clipKey.charAt(0) !== '@' && o.box[0] <= x0 + 1 && o.box[1] <= y0 + 1 &&
          o.box[2] >= x1 - 1 && o.box[3] >= y1 - 1 && o.kind !== 2) return i;
    }
    return 0;
  },

  sameOps: function(a, b, n) {
    if (a.length < n || b.length < n) return false;
    for (var i = 0; i < n; ++i) if (!RB.same(a[i], b[i])) return false;
    return true;
  },

  // The first n operations of ops, into the list to (emptied first).
  copyOps: function(to, ops, n) {
    to.length = 0;
    for (var i = 0; i < n; ++i) to.push(ops[i]);
    return to;
  },

  // The layer for this frame's operations before end, brought up to date by the same rule as the
  // canvas (only its changed boxes drawn again); null when it would not pay: no overlay, or what lies
  // under it changed in the last frame too (made again and again, it would only cost).
  layerFor: function(ops, end, clear) {
    var L = RB.layer, c = RB.canvas;
    if (!end) { RB.layer = null; return null; }
    if (!L || L.canvas.width !== c.width || L.canvas.height !== c.height) {
      // Made once the picture under the overlay has stood for a frame.
      var before = RB.shown;
      if (RB.layerEnd(before) !== end || !RB.sameOps(before, ops, end) || RB.shownClear !== clear) return null;
      L = RB.layer = RB.newLayer(c.width, c.height);
      RB.copyOps(L.ops, ops, end);
      L.clear = clear;
      RB.paint(L.ctx, L.ops, 0, RB.wholeRects, clear, null);
      return L;
    }
    if (L.clear !== clear) { RB.layer = null; return null; }
    var changed = RB.wholeFiltered(RB.changes(L.ops, L.ops.length, ops, end, RB.layerBoxes), ops, end);
    RB.copyOps(L.ops, ops, end);
    if (changed.length) RB.paint(L.ctx, L.ops, 0, changed, clear, null);
    return L;
  },

  newLayer: function(w, h) {
    var cv = document.createElement('canvas');
    cv.width = w;
    cv.height = h;
    return {canvas: cv, ctx: cv.getContext('2d', {alpha: false}), ops: [], clear: ''};
  },

  // ------------------------------------------------------------ the frame

  present: function() {
    var c = RB.canvas, ops = RB.lists[RB.flip];
    RB.flip ^= 1;  // the other list holds what is on the canvas
    RB.copyOps(ops, RB.barOps, RB.barOps.length);
    for (var i = 0; i < RB.ops.length; ++i) ops.push(RB.ops[i]);
    var all = RB.wholeRects[0];
    if (all[2] !== c.width || all[3] !== c.height) RB.wholeRects = [[0, 0, c.width, c.height]];
    var rects = RB.wholeRects;
    if (!(RB.whole || RB.alwaysWhole || RB.shownClear !== RB.clearStyle)) {
      rects = RB.wholeFiltered(RB.changes(RB.shown, RB.shown.length, ops, ops.length, RB.rectBoxes), ops, ops.length);
      var area = 0;
      for (var i = 0; i < rects.length; ++i) area += RB.area(rects[i]);
      if (area > RB.FULL_SHARE * c.width * c.height) rects = RB.wholeRects;
    }
    var end = RB.alwaysWhole ? 0 : RB.layerEnd(ops), layer = RB.layerFor(ops, end, RB.clearStyle);
    RB.painted = 0;
    for (var i = 0; i < rects.length; ++i) RB.painted += RB.area(rects[i]);
    RB.paint(RB.ctx, ops, layer ? end : 0, rects, RB.clearStyle, layer ? layer.canvas : null);
    RB.shown = ops;
    RB.shownClear = RB.clearStyle;
    RB.whole = false;
  },

  // Tests: this frame drawn whole on a canvas of its own, against the canvas: the largest difference
  // in a channel and the pixels that differ.
  checkWhole: function() {
    var c = RB.canvas, cv = document.createElement('canvas');
    cv.width = c.width;
    cv.height = c.height;
    var ctx = cv.getContext('2d', {alpha: false, willReadFrequently: true});
    RB.paint(ctx, RB.shown, 0, [[0, 0, c.width, c.height]], RB.shownClear, null);
    var a = ctx.getImageData(0, 0, c.width, c.height).data;
    var b = RB.ctx.getImageData(0, 0, c.width, c.height).data;
    var max = 0, differ = 0, where = [Infinity, Infinity, -1, -1];
    for (var i = 0; i < a.length; i += 4) {
      var d = Math.max(Math.abs(a[i] - b[i]), Math.abs(a[i + 1] - b[i + 1]), Math.abs(a[i + 2] - b[i + 2]));
      if (d) {
        ++differ;
        if (d > max) max = d;
        var x = (i / 4) % c.width, y = Math.floor(i / 4 / c.width);
        where = [Math.min(where[0], x), Math.min(where[1], y), Math.max(where[2], x + 1), Math.max(where[3], y + 1)];
      }
    }
    return {max: max, differ: differ, pixels: a.length / 4, ops: RB.shown.length, where: differ ? where : null};
  },
});

var LibraryRebusanWebDraw = {
  rbweb_begin_frame__deps: ['$RB'],
  rbweb_begin_frame: function(colour) {
    RB.resize();
    if (RB.cleared) RB.whole = true;
    RB.cleared = false;
    RB.ops.length = 0;     // copied into the frame's list when it is presented: free to fill again
    RB.barOps.length = 0;
    RB.clearStyle = RB.colourStyle(colour);
    RB.findBars();
    RB.view = RB.wholeView;
    RB.drawn = RB.missed = 0;
    RB.spriteMemo.length = Math.min(RB.spriteMemo.length, RB.spriteCalls);
    RB.spriteCalls = 0;
    RB.textMemo.length = Math.min(RB.textMemo.length, RB.textCalls);
    RB.textCalls = 0;
    RB.viewCalls = 0;
  },

  rbweb_begin_view__deps: ['$RB'],
  rbweb_begin_view: function(rx, ry, rw, rh, px, py, pw, ph) {
    var b = RB.box, n = RB.viewCalls++, was = RB.viewMemo[n];
    // The same view as the same call of the last frame asked for, on the same display box: taken again.
    if (was && was.box === b && was.rx === rx && was.ry === ry && was.rw === rw && was.rh === rh && was.px === px &&
        was.py === py && was.pw === pw && was.ph === ph) {
      RB.view = was.view;
      return;
    }
    var x0 = b.x + Math.max(0, px) * b.s, y0 = b.y + Math.max(0, py) * b.s;
    var x1 = b.x + Math.min(RB.DISPLAY_W, px + pw) * b.s, y1 = b.y + Math.min(RB.DISPLAY_H, py + ph) * b.s;
    var clip = [x0, y0, Math.max(x0, x1), Math.max(y0, y1)];
    var a = pw / rw * b.s, d = ph / rh * b.s;
    RB.view = {a: a, d: d, b: b.x + px * b.s - rx * a, e: b.y + py * b.s - ry * d, clip: clip, clipKey: '|' + clip.join(',')};
    RB.viewMemo[n] = {box: b, rx: rx, ry: ry, rw: rw, rh: rh, px: px, py: py, pw: pw, ph: ph, view: RB.view};
  },

  rbweb_draw_sprite__deps: ['$RB'],
  rbweb_draw_sprite: function(sprite, frame, w, h, ox, oy, x, y, xs, ys, rot, alpha, backdrop) {
    var key = RB.spriteKey(sprite, frame), entry = RB.sprites.get(key);
    if (!entry || !entry.ready) {  // drawn from the frame its picture has decoded
      if (!entry || !entry.failed) RB.missed++;
      return;
    }
    var v = RB.view, n = RB.spriteCalls++, was = RB.spriteMemo[n];
    // A call that asks for what the same call of the last frame asked takes its operation again (and a
    // backdrop's for the bars, while they stand as they stood), while its raster is kept (the frame's
    // calls mostly come in the same order).
    if (was && was.key === key && was.x === x && was.y === y && was.xs === xs && was.ys === ys && was.rot === rot &&
        was.alpha === alpha && was.a === v.a && was.b === v.b && was.d === v.d && was.e === v.e &&
        was.clipKey === v.clipKey && was.backdrop === backdrop && (!backdrop || was.barMatrix === RB.barMatrix) &&
        RB.rasters.get(was.rkey) === was.raster) {
      was.raster.used = RB.frames;
      RB.drawn++;
      if (was.op) RB.ops.push(was.op);
      for (var i = 0; i < was.bars.length; ++i) RB.barOps.push(was.bars[i]);
      return;
    }
    var sx = Math.abs(xs) * v.a, sy = Math.abs(ys) * v.d, op, rw, rh;
    if (w * sx < 0.25 || h * sy < 0.25) return;
    // Upright at its own scale in its view, or at the display's, as most pictures are: a raster of
    // exactly its size, copied to whole device pixels, which is a plain copy where a scaled draw would
    // filter every pixel (and would filter a pixel differently where a box cuts through it).
    var own = !rot && xs > 0 && ys > 0 && (xs === 1 && ys === 1 || RebusanShell.ownSize(w, h, sx, sy, RB.box.s)) &&
              RebusanShell.exactSize(w, h, sx, sy);
    if (own) {
      rw = own[0];
      rh = own[1];
    } else {
      var size = RB.stepSize(w, h, Math.max(sx, sy));
      rw = size[0];
      rh = size[1];
    }
    var again = was && was.key === key && was.rw === rw && was.rh === rh;  // a raster of the same size
    var rkey = again ? was.rkey : key + ':' + rw + ':' + rh, img = RB.raster(key, entry, rw, rh, rkey);
    if (!img) return;  // decoding again, with no raster to stand in yet: counted as missed
    if (own) {
      op = RB.copyOp(img, Math.round(v.a * (x - ox * xs) + v.b), Math.round(v.d * (y - oy * ys) + v.e), alpha, v);
    } else {
      // The view, then the sprite's place, turn (game degrees turn counter-clockwise) and scale.
      var t = -rot * Math.PI / 180, c = rot ? Math.cos(t) : 1, s = rot ? Math.sin(t) : 0;
      var m = [v.a * c * xs, v.d * s * xs, -v.a * s * ys, v.d * c * ys, v.a * x + v.b, v.d * y + v.e];
      var r = was && was.r && was.r[0] === -ox && was.r[1] === -oy && was.r[2] === w && was.r[3] === h ? was.r : [-ox, -oy, w, h];
      op = RB.imageOp(img, m, r, alpha, v.clip, v.clipKey);
    }
    RB.drawn++;
    if (!was) was = RB.spriteMemo[n] = {bars: []};
    was.key = key; was.x = x; was.y = y; was.xs = xs; was.ys = ys; was.rot = rot; was.alpha = alpha;
    was.a = v.a; was.b = v.b; was.d = v.d; was.e = v.e; was.clipKey = v.clipKey; was.backdrop = backdrop;
    was.barMatrix = RB.barMatrix; was.rw = rw; was.rh = rh; was.rkey = rkey; was.raster = RB.rasters.get(rkey) || null;
    was.r = op && op.r; was.op = op;
    was.bars.length = 0;
    if (!op) return;
    RB.ops.push(op);
    if (backdrop) RB.addBars(op, was.bars);
  },

  rbweb_frame_stale__deps: ['$RB'],
  rbweb_frame_stale: function() {
    // A canvas that changed size is cleared: since the last frame, or at this one's resize.
    return RB.lastMissed > 0 || RB.cleared || RB.sizeDirty ? 1 : 0;
  },

  rbweb_end_frame__deps: ['$RB'],
  rbweb_end_frame: function(drawn) {
    if (!RB.frames) {  // the game runs: it takes over the later package's download
      try { performance.mark(RB.GAME_MARK); } catch (err) {}
      setTimeout(RB.loadLater, 0);
    }
    RB.letGoIdle();
    if (!drawn) { ++RB.frames; return; }  // a game frame run to catch up, or while the page's splash stands
    RB.present();
    RebusanShell.handOver();
    ++RB.frames;
    ++RB.framesDrawn;
    RB.lastMissed = RB.missed;
    // The first frame that drew something and missed nothing is the game on screen: mark it, and lift
    // the page's loading cover (where the page did not draw the splash; after a second regardless).
    if (!RB.firstShown && ((RB.drawn > 0 && RB.missed === 0) || RB.framesDrawn >= 30)) {
      RB.firstShown = true;
      try { performance.mark(RB.FIRST_FRAME_MARK); } catch (err) {}
      document.documentElement.classList.add('rebusan-running');
    }
  },

  rbweb_missed__deps: ['$RB'],
  rbweb_missed: function() { RB.missed++; },
};

autoAddDeps(LibraryRebusanWebDraw, '$RB');
mergeInto(LibraryManager.library, LibraryRebusanWebDraw);
