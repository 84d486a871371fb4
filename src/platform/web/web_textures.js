// web_textures.js: sprite pictures (SVG decoded by the browser) and their rasters, made ahead and kept.

// This file's part of RB (web_platform.js, linked first), added to that one object as the library is read.
Object.assign(LibraryManager.library.$RB, {
  MAX_RASTER_BYTES: 96 << 20,   // sprite rasters kept, least recently used dropped first
  PREPARE_MS: 8,                // rasterising ahead, a frame
  KEEP_PICTURE_MS: 4000,        // a decoded picture no raster was made from for that long is let go

  // The maps are made in init (web_platform.js).
  sprites: null,        // "sprite:frame" -> {blob, img, ready, failed, decoding, usedAt, rastered, rasters, standIns}
  rasters: null,        // "sprite:frame:w:h" -> {canvas, bytes, used: the frame it was last drawn in}
  rasterBytes: 0,
  rastersMade: 0,       // from a decoded picture, since the start
  preparing: [],        // "sprite:frame" of pictures to rasterise ahead of their first frame
  lookedAt: 0,          // when the pictures were last looked over to let go the idle ones
  loaded: false,        // nothing is loading (the game says so once a frame)

  // A sprite's picture is kept as its SVG in a Blob (outside the JS heap) and decoded into an image
  // while rasters are made of it: ready once it has decoded, img while a decoded image is held. Each
  // decoded SVG image is a whole document in the browser (its own page, styles and layout) that every
  // full collection of the heap walks through, so once its rasters are made it is let go
  // (letGoIdle) and decoded again only if a raster of another size is asked for.
  decodePicture: function(entry) {
    if (entry.img || entry.decoding || !entry.blob) return;
    var img = new Image(), url = URL.createObjectURL(entry.blob);
    entry.decoding = img;
    img.onload = function() {
      URL.revokeObjectURL(url);
      if (entry.decoding !== img) return;
      entry.decoding = null;
      entry.img = img;
      entry.ready = true;
      entry.usedAt = performance.now();
      entry.standIns = null;
    };
    img.onerror = function() {
      URL.revokeObjectURL(url);
      entry.decoding = null;
      entry.blob = null;  // no second try
      if (!entry.ready) entry.failed = true;
      console.warn('rebusan: bad SVG for a sprite');
    };
    img.src = url;
  },

  // At a frame's end: the decoded pictures no raster was made from for a while are let go, those with
  // a raster, which stands in while they decode again. One decoded ahead and not drawn yet is kept
  // (rasterising it unasked would cost a slow phone long frames where nothing needs it). None while
  // the game is loading (its bar grows as the bytes come, however slowly) or the page's splash
  // stands (it shows one of them).
  letGoIdle: function() {
    var now = performance.now();
    if (now - RB.lookedAt < 500 || !RebusanShell.over || !RB.loaded) return;
    RB.lookedAt = now;
    RB.sprites.forEach(function(e) {
      if (e.rastered && e.ready && e.img && e.blob && !e.prepare && now - e.usedAt > RB.KEEP_PICTURE_MS) e.img = null;
    });
  },

  // The sprite's picture at w x h pixels (rkey: "sprite:frame:w:h", where the caller has it), kept
  // while there is room. One the page's first paint made (web/shell.js) is taken as it is. While a
  // picture that was let go decodes again, a stand-in: its largest raster, scaled (and the frame
  // counts as missing a picture, so it is drawn again); null where it has none.
  raster: function(key, entry, w, h, rkey) {
    if (rkey === undefined) rkey = key + ':' + w + ':' + h;
    var hit = RB.rasters.get(rkey);
    if (hit) { hit.used = RB.frames; return hit.canvas; }
    var cv = entry.rasters && entry.rasters.get(w + ':' + h);
    if (cv) {
      entry.rasters.delete(w + ':' + h);
      entry.rastered = true;
    } else if (entry.img) {
      cv = document.createElement('canvas');
      cv.width = w; cv.height = h;
      cv.getContext('2d').drawImage(entry.img, 0, 0, w, h);
      entry.usedAt = performance.now();
      entry.rastered = true;
      RB.rastersMade++;
    } else {
      return RB.standIn(key, entry, w, h);
    }
    var bytes = w * h * 4;
    while (RB.rasters.size && RB.rasterBytes + bytes > RB.MAX_RASTER_BYTES) {  // the least recently drawn goes
      var oldest = null, at = Infinity;
      RB.rasters.forEach(function(r, k) { if (r.used < at) { at = r.used; oldest = k; } });
      RB.rasterBytes -= RB.rasters.get(oldest).bytes;
      RB.rasters.delete(oldest);
    }
    RB.rasters.set(rkey, {canvas: cv, bytes: bytes, used: RB.frames});
    RB.rasterBytes += bytes;
    return cv;
  },

  // The raster a prepared picture gets ([w, h, scale]), as drawn upright at that scale on the display:
  // at scale 1 of exactly its size, else a step (as rbweb_draw_sprite has them); null if too large.
  preparedSize: function(p) {
    var s = RB.box.s;
    return p[2] === 1 ? RebusanShell.ownSize(p[0], p[1], s, s, s) : RB.stepSize(p[0], p[1], p[2] * s);
  },

  // The raster of a w x h sprite drawn scaled (k device pixels a unit, at most): a quarter-octave
  // step of scale, so one that grows smoothly is rasterised a few times, not every frame.
  stepSize: function(w, h, k) {
    k = Math.min(RebusanShell.rasterStep(k), RebusanShell.MAX_RASTER / Math.max(w, h));
    return [Math.max(1, Math.ceil(w * k - 1e-6)), Math.max(1, Math.ceil(h * k - 1e-6))];
  },

  standIn: function(key, entry, w, h) {
    RB.decodePicture(entry);
    RB.missed++;
    var size = w + ':' + h, cv = entry.standIns && entry.standIns.get(size);
    if (cv) return cv;
    var best = null, prefix = key + ':';
    RB.rasters.forEach(function(r, k) {
      if (k.lastIndexOf(prefix, 0) === 0 && (!best || r.bytes > best.bytes)) best = r;
    });
    if (!best) return null;
    cv = document.createElement('canvas');
    cv.width = w; cv.height = h;
    cv.getContext('2d').drawImage(best.canvas, 0, 0, w, h);
    if (!entry.standIns) entry.standIns = new Map();
    entry.standIns.set(size, cv);
    return cv;
  },
});

var LibraryRebusanWebTextures = {
  rbweb_sprite_load__deps: ['$RB'],
  rbweb_sprite_load: function(sprite, frame, svgPtr) {
    var key = sprite + ':' + frame, svg = UTF8ToString(svgPtr);
    var blob = svg ? new Blob([svg], {type: 'image/svg+xml'}) : null;
    var shown = RebusanShell.pictures.get(svg);
    if (shown) {  // the page's first paint decoded it (or is decoding it) already
      RebusanShell.pictures.delete(svg);
      shown.blob = blob;
      shown.usedAt = performance.now();
      RB.sprites.set(key, shown);
      return;
    }
    var entry = {blob: blob, img: null, ready: false, failed: !svg, decoding: null, usedAt: 0};
    RB.sprites.set(key, entry);
    if (!svg) { console.warn('rebusan: no picture for sprite ' + key); return; }
    RB.decodePicture(entry);
  },

  rbweb_pictures_ready__deps: ['$RB'],
  rbweb_pictures_ready: function() {
    var all = true;
    RB.sprites.forEach(function(e) { if (!e.ready && !e.failed) all = false; });
    return all ? 1 : 0;
  },

  rbweb_sprite_ready__deps: ['$RB'],
  rbweb_sprite_ready: function(sprite, frame) {
    var e = RB.sprites.get(sprite + ':' + frame);
    return e && (e.ready || e.failed) && !e.prepare ? 1 : 0;
  },

  // The picture, once decoded, is rasterised as a w x h sprite drawn at `scale` on the display, before
  // the screen that shows it first: a slow phone takes a tenth of a second for a full-screen one.
  rbweb_sprite_prepare__deps: ['$RB'],
  rbweb_sprite_prepare: function(sprite, frame, w, h, scale) {
    var key = sprite + ':' + frame, entry = RB.sprites.get(key);
    if (!entry || entry.failed) return;
    entry.prepare = [w, h, scale];
    RB.preparing.push(key);
  },

  // Once a frame: rasters for a few milliseconds (one at least), so the loading dots keep moving.
  rbweb_prepare_some__deps: ['$RB'],
  rbweb_prepare_some: function(loaded) {
    RB.loaded = !!loaded;
    var start = performance.now();
    for (var i = 0; i < RB.preparing.length && performance.now() - start < RB.PREPARE_MS;) {
      var key = RB.preparing[i], e = RB.sprites.get(key);
      if (e && !e.ready && !e.failed) { ++i; continue; }  // still decoding
      var size = e && !e.failed && e.prepare && RB.preparedSize(e.prepare);
      if (size && !e.img && e.blob && !RB.rasters.has(key + ':' + size[0] + ':' + size[1])) {
        RB.decodePicture(e);  // let go before: decoding again
        ++i;
        continue;
      }
      RB.preparing.splice(i, 1);
      if (!e) continue;
      e.prepare = null;
      if (size) RB.raster(key, e, size[0], size[1]);
    }
  },

  // The picture has no pixel that lets what lies under it show (looked at small: the backdrops that ask
  // are full-display art). 0 while it has not decoded.
  rbweb_sprite_opaque__deps: ['$RB'],
  rbweb_sprite_opaque: function(sprite, frame) {
    var e = RB.sprites.get(sprite + ':' + frame);
    if (!e || !e.ready) return 0;
    if (e.opaque === undefined) {
      if (!e.img) { RB.decodePicture(e); return 0; }
      e.usedAt = performance.now();
      var w = e.img.naturalWidth || e.img.width, h = e.img.naturalHeight || e.img.height, k = 128 / Math.max(w, h, 1);
      var cv = document.createElement('canvas');
      cv.width = Math.max(1, Math.round(w * k));
      cv.height = Math.max(1, Math.round(h * k));
      var ctx = cv.getContext('2d', {willReadFrequently: true});
      ctx.drawImage(e.img, 0, 0, cv.width, cv.height);
      var d = ctx.getImageData(0, 0, cv.width, cv.height).data;
      e.opaque = true;
      for (var i = 3; i < d.length && e.opaque; i += 4) if (d[i] < 255) e.opaque = false;
    }
    return e.opaque ? 1 : 0;
  },

  rbweb_file_whole__deps: ['$FS'],
  rbweb_file_whole: function(path) {
    try { return FS.readFile(UTF8ToString(path), {encoding: 'utf8'}).indexOf('<!--rebusan:later-->') < 0 ? 1 : 0; }
    catch (err) { return 0; }
  },
};

autoAddDeps(LibraryRebusanWebTextures, '$RB');
mergeInto(LibraryManager.library, LibraryRebusanWebTextures);
