// web_textures.js: sprite pictures (SVG decoded by the browser) and their rasters, made ahead and kept.

// This file's part of RB (web_platform.js, linked first), added to that one object as the library is read.
Object.assign(LibraryManager.library.$RB, {
  MAX_RASTER_BYTES: 96 << 20,   // sprite rasters kept, least recently used dropped first
  PREPARE_MS: 8,                // rasterising ahead, a frame

  // The maps are made in init (web_platform.js).
  sprites: null,        // "sprite:frame" -> {img, ready, failed}
  rasters: null,        // "sprite:frame:w:h" -> {canvas, bytes, used: the frame it was last drawn in}
  rasterBytes: 0,
  preparing: [],        // "sprite:frame" of pictures to rasterise ahead of their first frame

  // The sprite's picture at w x h pixels (rkey: "sprite:frame:w:h", where the caller has it), kept
  // while there is room. One the page's first paint made (web/shell.js) is taken as it is.
  raster: function(key, entry, w, h, rkey) {
    if (rkey === undefined) rkey = key + ':' + w + ':' + h;
    var hit = RB.rasters.get(rkey);
    if (hit) { hit.used = RB.frames; return hit.canvas; }
    var cv = entry.rasters && entry.rasters.get(w + ':' + h);
    if (cv) {
      entry.rasters.delete(w + ':' + h);
    } else {
      cv = document.createElement('canvas');
      cv.width = w; cv.height = h;
      cv.getContext('2d').drawImage(entry.img, 0, 0, w, h);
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
});

var LibraryRebusanWebTextures = {
  rbweb_sprite_load__deps: ['$RB'],
  rbweb_sprite_load: function(sprite, frame, svgPtr) {
    var key = sprite + ':' + frame, svg = UTF8ToString(svgPtr);
    var shown = RebusanShell.pictures.get(svg);
    if (shown) {  // the page's first paint decoded it already
      RebusanShell.pictures.delete(svg);
      RB.sprites.set(key, shown);
      return;
    }
    var entry = {img: null, ready: false, failed: !svg};
    RB.sprites.set(key, entry);
    if (!svg) { console.warn('rebusan: no picture for sprite ' + key); return; }
    var img = new Image(), url = URL.createObjectURL(new Blob([svg], {type: 'image/svg+xml'}));
    img.onload = function() { entry.ready = true; URL.revokeObjectURL(url); };
    img.onerror = function() { entry.failed = true; URL.revokeObjectURL(url); console.warn('rebusan: bad SVG for sprite ' + key); };
    img.src = url;
    entry.img = img;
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

  // The picture, once decoded, is rasterised as a w x h sprite drawn at scale 1 on the display, before
  // the screen that shows it first: a slow phone takes a tenth of a second for a full-screen one.
  rbweb_sprite_prepare__deps: ['$RB'],
  rbweb_sprite_prepare: function(sprite, frame, w, h) {
    var key = sprite + ':' + frame, entry = RB.sprites.get(key);
    if (!entry || entry.failed) return;
    entry.prepare = [w, h];
    RB.preparing.push(key);
  },

  // Once a frame: rasters for a few milliseconds (one at least), so the loading dots keep moving.
  rbweb_prepare_some__deps: ['$RB'],
  rbweb_prepare_some: function() {
    var start = performance.now();
    for (var i = 0; i < RB.preparing.length && performance.now() - start < RB.PREPARE_MS;) {
      var key = RB.preparing[i], e = RB.sprites.get(key);
      if (e && !e.ready && !e.failed) { ++i; continue; }  // still decoding
      RB.preparing.splice(i, 1);
      if (!e || e.failed || !e.prepare) continue;
      var size = RebusanShell.ownSize(e.prepare[0], e.prepare[1], RB.box.s, RB.box.s, RB.box.s);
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
