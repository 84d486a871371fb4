// web_draw.js: a frame on the canvas. The frame's calls become a list of operations in device pixels,
// each with the box it can touch. The list is lined up with the one on the canvas, and only the boxes
// of operations that changed are drawn again: clipped to them, the clear colour, then every operation
// that touches them, in order. So a pixel outside them would come out as it is, and a frame costs what
// changed. Under a full-display overlay (a dim over the level) the picture below it is kept as a layer
// while it stays the same, and copied once where the overlay changes. The bars outside the 9:16 display
// show the frame's backdrop (the calls that cover the whole display, chosen by the game's side), scaled
// to cover the page: operations of the list too, first, so they are drawn again only when it changes.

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
  ops: [],           // this frame's operations, in order
  barOps: [],        // this frame's backdrop, for the bars: drawn before (under) the display's
  barRects: [],      // the bars: the canvas outside the display
  shown: [],         // the operations on the canvas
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

  colourStyle: function(c) { return 'rgb(' + (c & 255) + ',' + ((c >> 8) & 255) + ',' + ((c >> 16) & 255) + ')'; },

  // ------------------------------------------------------------ operations

  // The integer box of the points (xs[i], ys[i]) through m, grown by pad device pixels, within clip.
  boxOf: function(m, xs, ys, pad, clip) {
    var x0 = Infinity, y0 = Infinity, x1 = -Infinity, y1 = -Infinity;
    for (var i = 0; i < xs.length; ++i) {
      var x = m[0] * xs[i] + m[2] * ys[i] + m[4], y = m[1] * xs[i] + m[3] * ys[i] + m[5];
      if (x < x0) x0 = x;
      if (x > x1) x1 = x;
      if (y < y0) y0 = y;
      if (y > y1) y1 = y;
    }
    return RB.within([Math.floor(x0) - pad, Math.floor(y0) - pad, Math.ceil(x1) + pad, Math.ceil(y1) + pad], clip);
  },

  // The box within the clip's pixels (and the canvas), or null when nothing is left.
  within: function(b, clip) {
    var x0 = Math.max(b[0], Math.floor(clip[0]), 0), y0 = Math.max(b[1], Math.floor(clip[1]), 0);
    var x1 = Math.min(b[2], Math.ceil(clip[2]), RB.canvas.width), y1 = Math.min(b[3], Math.ceil(clip[3]), RB.canvas.height);
    return x1 > x0 && y1 > y0 ? [x0, y0, x1, y1] : null;
  },

  // An upright picture copied at its own size to whole device pixels.
  copyOp: function(img, rkey, x, y, alpha, v) {
    var box = RB.within([x, y, x + img.width, y + img.height], v.clip);
    if (!box) return null;
    return {kind: 0, img: img, x: x, y: y, alpha: alpha, clip: v.clip, clipKey: v.clipKey, box: box,
            key: 'c' + rkey + ',' + x + ',' + y + ',' + alpha + v.clipKey};
  },

  // A picture through the matrix m, drawn into the rectangle r of its own space. Filtering reaches a
  // pixel past the edge.
  imageOp: function(img, rkey, m, r, alpha, clip, clipKey) {
    var box = RB.boxOf(m, [r[0], r[0] + r[2], r[0], r[0] + r[2]], [r[1], r[1], r[1] + r[3], r[1] + r[3]], 1, clip);
    if (!box) return null;
    return {kind: 1, img: img, m: m, r: r, alpha: alpha, clip: clip, clipKey: clipKey, box: box,
            key: 'i' + rkey + ',' + m.join(',') + ',' + r.join(',') + ',' + alpha + clipKey};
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
    RB.barRects = b.x >= 0.5 ? [[0, 0, b.x, h], [b.x + dw, 0, w, h]]
                : b.y >= 0.5 ? [[0, 0, w, b.y], [0, b.y + dh, w, h]] : [];
    // Each backdrop call, scaled about the display's centre until the display covers the canvas.
    var k = RebusanShell.coverScale(b, w, h), cx = b.x + dw / 2, cy = b.y + dh / 2;
    RB.barMatrix = [k, 0, 0, k, cx * (1 - k), cy * (1 - k)];
  },

  // The display's operation op of a backdrop call, as the bars show it.
  addBars: function(op, rkey) {
    var s = RB.barMatrix;
    for (var i = 0; i < RB.barRects.length; ++i) {
      var clip = RB.barRects[i], clipKey = '@' + clip.join(','), bar;
      if (op.kind === 0) {
        bar = RB.imageOp(op.img, rkey, [s[0], 0, 0, s[3], s[0] * op.x + s[4], s[3] * op.y + s[5]],
                         [0, 0, op.img.width, op.img.height], op.alpha, clip, clipKey);
      } else {
        var m = op.m;
        bar = RB.imageOp(op.img, rkey, [s[0] * m[0], s[0] * m[1], s[0] * m[2], s[0] * m[3], s[0] * m[4] + s[4],
                                        s[0] * m[5] + s[5]], op.r, op.alpha, clip, clipKey);
      }
      if (bar) RB.barOps.push(bar);
    }
  },

  // ------------------------------------------------------------ what changed

  // Boxes of the operations of one list that the other has not, lining the two up in order: a pair
  // kept is the same operation in the same order relative to the others kept, so outside these boxes
  // each pixel is made by the same operations, in the same order, as it was.
  changes: function(old, cur) {
    var out = [], n = old.length, m = cur.length, i = 0, j = 0, K = RB.LOOK_AHEAD;
    while (i < n && j < m) {
      if (old[i].key === cur[j].key) { ++i; ++j; continue; }
      var di = 0, dj = 0;
      for (var d = 1; d <= K && !di && i + d < n; ++d) if (old[i + d].key === cur[j].key) di = d;
      for (var d = 1; d <= K && !dj && j + d < m; ++d) if (cur[j + d].key === old[i].key) dj = d;
      if (di && (!dj || di <= dj)) { while (di--) out.push(old[i++].box); }
      else if (dj) { while (dj--) out.push(cur[j++].box); }
      else { out.push(old[i++].box, cur[j++].box); }
    }
    while (i < n) out.push(old[i++].box);
    while (j < m) out.push(cur[j++].box);
    return out;
  },

  area: function(r) { return (r[2] - r[0]) * (r[3] - r[1]); },

  // A few rectangles covering the boxes: boxes that overlap much, or lie close, become one.
  merge: function(boxes) {
    var out = boxes.map(function(b) { return b.slice(); });
    for (var i = 0; i < out.length; ++i) {
      for (var j = i + 1; j < out.length; ++j) {
        var a = out[i], b = out[j];
        var u = [Math.min(a[0], b[0]), Math.min(a[1], b[1]), Math.max(a[2], b[2]), Math.max(a[3], b[3])];
        if (RB.area(u) > RB.area(a) + RB.area(b) + RB.MERGE_SLACK) continue;
        out[i] = u;
        out.splice(j, 1);
        j = i;  // the grown box may now reach the ones before
      }
    }
    return out;
  },

  touches: function(box, r) { return box[0] < r[2] && box[2] > r[0] && box[1] < r[3] && box[3] > r[1]; },

  // The rectangles grown until each holds the whole box of every filtered operation (a scaled or turned
  // picture) it touches, then merged. The canvas steps through a filtered picture from where each row
  // of its drawing starts, so one cut at a rectangle's edge would come out a shade off along that edge.
  wholeFiltered: function(rects, ops) {
    var out = RB.merge(rects);
    for (var grown = true; grown;) {
      grown = false;
      for (var i = 0; i < out.length; ++i) {
        var r = out[i];
        for (var k = 0; k < ops.length; ++k) {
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

  sameKeys: function(a, b, n) {
    if (a.length < n || b.length < n) return false;
    for (var i = 0; i < n; ++i) if (a[i].key !== b[i].key) return false;
    return true;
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
      if (RB.layerEnd(before) !== end || !RB.sameKeys(before, ops, end) || RB.shownClear !== clear) return null;
      L = RB.layer = L && L.canvas.width === c.width && L.canvas.height === c.height ? L : RB.newLayer(c.width, c.height);
      L.ops = ops.slice(0, end);
      L.clear = clear;
      RB.paint(L.ctx, L.ops, 0, [[0, 0, c.width, c.height]], clear, null);
      return L;
    }
    var below = ops.slice(0, end);
    if (L.clear !== clear) { RB.layer = null; return null; }
    var changed = RB.wholeFiltered(RB.changes(L.ops, below), below);
    L.ops = below;
    if (changed.length) RB.paint(L.ctx, below, 0, changed, clear, null);
    L.changed = changed;
    return L;
  },

  newLayer: function(w, h) {
    var cv = document.createElement('canvas');
    cv.width = w;
    cv.height = h;
    return {canvas: cv, ctx: cv.getContext('2d', {alpha: false}), ops: [], clear: '', changed: []};
  },

  // ------------------------------------------------------------ the frame

  present: function() {
    var ops = RB.barOps.length ? RB.barOps.concat(RB.ops) : RB.ops, c = RB.canvas;
    var canvasRect = [0, 0, c.width, c.height];
    var rects;
    if (RB.whole || RB.alwaysWhole || RB.shownClear !== RB.clearStyle) {
      rects = [canvasRect];
    } else {
      rects = RB.wholeFiltered(RB.changes(RB.shown, ops), ops);
      var area = 0;
      rects.forEach(function(r) { area += RB.area(r); });
      if (area > RB.FULL_SHARE * c.width * c.height) rects = [canvasRect];
    }
    var end = RB.alwaysWhole ? 0 : RB.layerEnd(ops), layer = RB.layerFor(ops, end, RB.clearStyle);
    RB.painted = 0;
    rects.forEach(function(r) { RB.painted += RB.area(r); });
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
    RB.ops = [];
    RB.barOps = [];
    RB.clearStyle = RB.colourStyle(colour);
    RB.findBars();
    RB.view = {a: 1, b: 0, d: 1, e: 0, clip: [0, 0, 0, 0], clipKey: ''};
    RB.drawn = RB.missed = 0;
    RB.spriteMemo.length = Math.min(RB.spriteMemo.length, RB.spriteCalls);
    RB.spriteCalls = 0;
  },

  rbweb_begin_view__deps: ['$RB'],
  rbweb_begin_view: function(rx, ry, rw, rh, px, py, pw, ph) {
    var b = RB.box;
    var x0 = b.x + Math.max(0, px) * b.s, y0 = b.y + Math.max(0, py) * b.s;
    var x1 = b.x + Math.min(RB.DISPLAY_W, px + pw) * b.s, y1 = b.y + Math.min(RB.DISPLAY_H, py + ph) * b.s;
    var clip = [x0, y0, Math.max(x0, x1), Math.max(y0, y1)];
    var a = pw / rw * b.s, d = ph / rh * b.s;
    RB.view = {a: a, d: d, b: b.x + px * b.s - rx * a, e: b.y + py * b.s - ry * d, clip: clip, clipKey: '|' + clip.join(',')};
  },

  rbweb_draw_sprite__deps: ['$RB'],
  rbweb_draw_sprite: function(sprite, frame, w, h, ox, oy, x, y, xs, ys, rot, alpha, backdrop) {
    var key = sprite + ':' + frame, entry = RB.sprites.get(key);
    if (!entry || !entry.ready) {  // drawn from the frame its picture has decoded
      if (!entry || !entry.failed) RB.missed++;
      return;
    }
    var v = RB.view, n = RB.spriteCalls++, was = RB.spriteMemo[n];
    // A call that asks for what the same call of the last frame asked takes its operation again, while
    // its raster is kept (the frame's calls mostly come in the same order).
    if (!backdrop && was && was.key === key && was.x === x && was.y === y && was.xs === xs && was.ys === ys && was.rot === rot &&
        was.alpha === alpha && was.a === v.a && was.b === v.b && was.d === v.d && was.e === v.e &&
        was.clipKey === v.clipKey && RB.rasters.get(was.rkey) === was.raster) {
      was.raster.used = RB.frames;
      RB.drawn++;
      if (was.op) RB.ops.push(was.op);
      return;
    }
    var sx = Math.abs(xs) * v.a, sy = Math.abs(ys) * v.d, op, rkey;
    if (w * sx < 0.25 || h * sy < 0.25) return;
    // Upright at its own scale in its view, or at the display's, as most pictures are: a raster of
    // exactly its size, copied to whole device pixels, which is a plain copy where a scaled draw would
    // filter every pixel (and would filter a pixel differently where a box cuts through it).
    var own = !rot && xs > 0 && ys > 0 && (xs === 1 && ys === 1 || RebusanShell.ownSize(w, h, sx, sy, RB.box.s)) &&
              RebusanShell.exactSize(w, h, sx, sy);
    if (own) {
      rkey = key + ':' + own[0] + ':' + own[1];
      op = RB.copyOp(RB.raster(key, entry, own[0], own[1]), rkey, Math.round(v.a * (x - ox * xs) + v.b),
                     Math.round(v.d * (y - oy * ys) + v.e), alpha, v);
    } else {
      var k = RebusanShell.rasterStep(Math.max(sx, sy));
      k = Math.min(k, RebusanShell.MAX_RASTER / Math.max(w, h));
      var rw = Math.max(1, Math.ceil(w * k - 1e-6)), rh = Math.max(1, Math.ceil(h * k - 1e-6));
      rkey = key + ':' + rw + ':' + rh;
      // The view, then the sprite's place, turn (game degrees turn counter-clockwise) and scale.
      var t = -rot * Math.PI / 180, c = rot ? Math.cos(t) : 1, s = rot ? Math.sin(t) : 0;
      var m = [v.a * c * xs, v.d * s * xs, -v.a * s * ys, v.d * c * ys, v.a * x + v.b, v.d * y + v.e];
      op = RB.imageOp(RB.raster(key, entry, rw, rh), rkey, m, [-ox, -oy, w, h], alpha, v.clip, v.clipKey);
    }
    RB.drawn++;
    RB.spriteMemo[n] = {key: key, x: x, y: y, xs: xs, ys: ys, rot: rot, alpha: alpha, a: v.a, b: v.b, d: v.d, e: v.e,
                  clipKey: v.clipKey, rkey: rkey, raster: RB.rasters.get(rkey), op: op};
    if (!op) return;
    RB.ops.push(op);
    if (backdrop) RB.addBars(op, rkey);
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
