// web_draw.js: a frame on the canvas: the clear, the views' clips and transforms, sprites, the bars, the end.

// This file's part of RB (web_platform.js, linked first), added to that one object as the library is read.
Object.assign(LibraryManager.library.$RB, {
  DISPLAY_W: 1080,
  DISPLAY_H: 1920,
  FIRST_FRAME_MARK: 'rebusan-first-frame',  // the game's first whole frame on the canvas
  GAME_MARK: 'rebusan-game',                 // its first frame run, drawn or not: the module is up

  view: {a: 1, b: 0, d: 1, e: 0},  // room -> device pixels of the current view
  saved: false,                 // a view clip is on the context's stack
  drawn: 0, missed: 0,          // this frame: calls drawn, and calls skipped for a picture or font not in yet
  lastMissed: 0,                // the last whole frame's skipped calls
  firstShown: false,            // a frame drew everything it was asked to: the game is on screen
  cleared: false,               // the canvas changed size since the last frame was drawn on it

  // Outside the 9:16 display the screen's own colours go on (web/shell.js paints them, as it did first).
  paintBars: function() { RebusanShell.paintBars(RB.canvas, RB.ctx, RB.box); },

  setRoomTransform: function() {
    var v = RB.view;
    RB.ctx.setTransform(v.a, 0, 0, v.d, v.b, v.e);
  },
});

var LibraryRebusanWebDraw = {
  rbweb_begin_frame__deps: ['$RB'],
  rbweb_begin_frame: function(colour) {
    RB.resize();
    RB.cleared = false;
    var ctx = RB.ctx, b = RB.box;
    if (RB.saved) { ctx.restore(); RB.saved = false; }
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.globalAlpha = 1;
    // The whole canvas, bars too: the edges of the picture are continued over the bars at the end.
    ctx.fillStyle = 'rgb(' + (colour & 255) + ',' + ((colour >> 8) & 255) + ',' + ((colour >> 16) & 255) + ')';
    ctx.fillRect(0, 0, RB.canvas.width, RB.canvas.height);
    RB.drawn = RB.missed = 0;
  },

  rbweb_begin_view__deps: ['$RB'],
  rbweb_begin_view: function(rx, ry, rw, rh, px, py, pw, ph) {
    var ctx = RB.ctx, b = RB.box;
    if (RB.saved) ctx.restore();
    ctx.save();
    RB.saved = true;
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    var x0 = b.x + Math.max(0, px) * b.s, y0 = b.y + Math.max(0, py) * b.s;
    var x1 = b.x + Math.min(RB.DISPLAY_W, px + pw) * b.s, y1 = b.y + Math.min(RB.DISPLAY_H, py + ph) * b.s;
    ctx.beginPath();
    ctx.rect(x0, y0, Math.max(0, x1 - x0), Math.max(0, y1 - y0));
    ctx.clip();
    var a = pw / rw * b.s, d = ph / rh * b.s;
    RB.view = {a: a, d: d, b: b.x + px * b.s - rx * a, e: b.y + py * b.s - ry * d};
  },

  rbweb_draw_sprite__deps: ['$RB'],
  rbweb_draw_sprite: function(sprite, frame, w, h, ox, oy, x, y, xs, ys, rot, alpha) {
    var key = sprite + ':' + frame, entry = RB.sprites.get(key);
    if (!entry || !entry.ready) {  // drawn from the frame its picture has decoded
      if (!entry || !entry.failed) RB.missed++;
      return;
    }
    var v = RB.view, ctx = RB.ctx, sx = Math.abs(xs) * v.a, sy = Math.abs(ys) * v.d;
    if (w * sx < 0.25 || h * sy < 0.25) return;
    var own = !rot && xs > 0 && ys > 0 && RebusanShell.ownSize(w, h, sx, sy, RB.box.s);
    if (own) {
      // Upright at the display's own scale, as most pictures are: a raster of exactly its size, copied
      // to whole device pixels, which is a plain copy where a scaled draw would filter every pixel.
      var img = RB.raster(key, entry, own[0], own[1]);
      ctx.setTransform(1, 0, 0, 1, 0, 0);
      ctx.globalAlpha = alpha;
      ctx.drawImage(img, Math.round(v.a * (x - ox * xs) + v.b), Math.round(v.d * (y - oy * ys) + v.e));
    } else {
      var k = RebusanShell.rasterStep(Math.max(sx, sy));
      k = Math.min(k, RebusanShell.MAX_RASTER / Math.max(w, h));
      var img = RB.raster(key, entry, Math.max(1, Math.ceil(w * k - 1e-6)), Math.max(1, Math.ceil(h * k - 1e-6)));
      RB.setRoomTransform();
      ctx.translate(x, y);
      if (rot) ctx.rotate(-rot * Math.PI / 180);  // game degrees turn counter-clockwise
      ctx.scale(xs, ys);
      ctx.globalAlpha = alpha;
      ctx.drawImage(img, -ox, -oy, w, h);
    }
    RB.drawn++;
  },

  rbweb_frame_stale__deps: ['$RB'],
  rbweb_frame_stale: function() {
    // A canvas that changed size is cleared: since the last frame, or at this one's resize.
    var c = RB.canvas, f = RebusanShell.layout(c.clientWidth, c.clientHeight, window.devicePixelRatio || 1);
    return RB.lastMissed > 0 || RB.cleared || c.width !== f.w || c.height !== f.h ? 1 : 0;
  },

  rbweb_end_frame__deps: ['$RB'],
  rbweb_end_frame: function(drawn) {
    if (!RB.frames) {  // the game runs: it takes over the later package's download
      try { performance.mark(RB.GAME_MARK); } catch (err) {}
      setTimeout(RB.loadLater, 0);
    }
    if (!drawn) { ++RB.frames; return; }  // a game frame run to catch up, or while the page's splash stands
    if (RB.saved) { RB.ctx.restore(); RB.saved = false; }
    RB.paintBars();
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
