// web_platform.js: the page side of the web Platform (an Emscripten --js-library).
// Canvas 2D for sprites and text, Web Audio for sounds, localStorage for saves, DOM events for input.
// Display coordinates are the logical 1080 x 1920 portrait screen, letterboxed into the canvas.

var LibraryRebusanWeb = {
  $RB: {
    DISPLAY_W: 1080,
    DISPLAY_H: 1920,
    STORE_PREFIX: 'rebusan/',
    MAX_RASTER_BYTES: 96 << 20,   // sprite rasters kept, least recently used dropped first
    PREPARE_MS: 8,                // rasterising ahead, a frame
    MAX_VOICES: 32,
    KIND: {down: 0, move: 1, up: 2, rightDown: 3, rightUp: 4, keyDown: 5, keyUp: 6, adDown: 7, adUp: 8},
    LATER_DATA: 'rebusan_later.data',
    LATER_SIZE: '/assets/later.json',  // the boot package says how large the later one is
    FIRST_FRAME_MARK: 'rebusan-first-frame',  // the game's first whole frame on the canvas
    GAME_MARK: 'rebusan-game',                 // its first frame run, drawn or not: the module is up
    LEAVE_WAIT_MS: 400,           // after going back in history: still here then, show the closing screen

    canvas: null, ctx: null,
    box: {s: 1, x: 0, y: 0},      // display -> device pixels
    cssBox: {s: 1, x: 0, y: 0},   // display -> CSS pixels of the canvas, for pointer events
    view: {a: 1, b: 0, d: 1, e: 0},  // room -> device pixels of the current view
    saved: false,                 // a view clip is on the context's stack
    frames: 0,
    framesDrawn: 0,
    drawn: 0, missed: 0,          // this frame: calls drawn, and calls skipped for a picture or font not in yet
    lastMissed: 0,                // the last whole frame's skipped calls
    firstShown: false,            // a frame drew everything it was asked to: the game is on screen
    cleared: false,               // the canvas changed size since the last frame was drawn on it
    later: 0,                     // the later package: 0 not asked for, 1 loading, 2 in the file system
    laterTries: 0,
    laterGot: 0, laterSize: 0,    // its bytes received, and how many there are
    soundsPending: 0,             // sounds still decoding
    leaving: false,               // the game ended: going back past its history entries, or closed

    // Maps and sets are made in init: the library's objects are written out as plain literals.
    sprites: null,        // "sprite:frame" -> {img, ready, failed}
    rasters: null,        // "sprite:frame:w:h" -> {canvas, bytes}, in order of last use
    rasterBytes: 0,
    preparing: [],        // "sprite:frame" of pictures to rasterise ahead of their first frame

    fonts: [],            // font id -> {family, size, ascent, height, skip}
    fontsPending: 0,
    faces: null,          // family -> true once its face has loaded (or failed: the fallback face draws)
    layouts: null,        // wrapped lines of a text block, by font, wrap width and text

    actx: null, unlocked: false,
    buffers: [],          // sound id -> AudioBuffer once decoded
    voices: [],           // {src, sound, priority}
    wantedLoops: null,    // loops asked for before their sound was decoded: id -> priority

    memoryStore: null,    // when the browser refuses localStorage
    lastRead: null,       // {name, bytes}: the stored text whose size was just asked for
    events: [],
    pointerId: null, last: [0, 0], rightDown: false, keysDown: null,
    messages: [], messagePress: false,
    ad: null,             // the house advertisement's overlay while it shows: {root, display, mascot, frame}
    adPass: 0,            // frames of play a test let pass, not yet handed to the advert's clock
    wakeLock: null, wantWake: false,

    // ------------------------------------------------------------ set-up

    init: function() {
      RB.sprites = new Map();
      RB.rasters = new Map();
      RB.layouts = new Map();
      RB.wantedLoops = new Map();
      RB.memoryStore = new Map();
      RB.keysDown = new Set();
      RB.faces = new Map();
      RB.canvas = document.getElementById('rebusan');
      RB.ctx = RB.canvas.getContext('2d', {alpha: false});
      RB.resize();
      RB.listen();
      RB.trapBack();
      // A read-only look into the game for tests and tools: state() and entities(type) give what the
      // script driver's `state` and `entities` print (entity x, y are room coordinates).
      var call = function(name, arg) {
        if (!Module['calledRun']) return null;
        var text = arg === undefined ? UTF8ToString(Module['_' + name]())
                                     : Module['ccall'](name, 'string', ['string'], [String(arg)]);
        return JSON.parse(text);
      };
      var hook = {
        state: function() { return call('rbweb_state_json'); },
        entities: function(type) { return call('rbweb_entities_json', type || ''); },
        room: function() { return Module['calledRun'] ? UTF8ToString(Module['_rbweb_room']()) : null; },
        frames: function() { return RB.frames; },
        drawn: function() { return RB.framesDrawn; },  // frames drawn on the canvas (others ran to catch up)
        messages: function() { return RB.messages.length; },
        sounds: function() { return RB.buffers.filter(Boolean).length; },
        later: function() { return RB.later === 2; },
        progress: function() { return RB.later === 2 ? 1 : RB.laterSize ? RB.laterGot / RB.laterSize : 0; },
        missed: function() { return RB.lastMissed; },
        soundsPending: function() { return RB.soundsPending; },
        memory: function() { return HEAP8.length; },  // the wasm memory's bytes
        closed: function() { return RB.leaving && !document.getElementById('rebusan-closed').hidden; },
        adOpen: function() { return !!RB.ad; },
        showMessage: function(text) { RB.messages.push(text); RB.showMessage(); },
        // Tests: lets that many seconds of play pass for the house advert, which comes rarely.
        passPlayTime: function(seconds) { RB.adPass += Math.round(seconds * 30); },
      };
      window['rebusan'] = hook;  // shadows the canvas's id on window, which nothing here uses
      window['rebusanPage'] = hook;
    },

    // The later package (pictures past the first screens, emoji, fonts, sounds): its download began
    // as the module's bytes came in (web/pre.js), and is taken over once the first frame shows; the
    // service worker keeps it for offline starts. Files overwrite the stubs. The loading screen draws
    // its bar from the bytes received; a failed download says so and tries again.
    loadLater: function() {
      if (RB.later) return;
      RB.later = 1;
      RB.laterTries++;
      RB.laterGot = 0;
      try { RB.laterSize = JSON.parse(FS.readFile(RB.LATER_SIZE, {encoding: 'utf8'})).bytes || 0; } catch (err) {}
      var early = rebusanLater, files;
      rebusanLater = null;
      if (early && RB.laterTries === 1) {
        RB.laterGot = early.got;
        early.onBytes = function(got) { RB.laterGot = got; };
        files = early.files;
      } else {
        files = RebusanPack.load(RB.LATER_DATA, function(got) { RB.laterGot = got; });
      }
      files.then(function(files) {
        files.forEach(function(f) {
          var path = '/assets/' + f.name;
          FS.mkdirTree(path.replace(/\/[^\/]*$/, ''));
          FS.writeFile(path, f.bytes);
        });
        RB.later = 2;
        RB.status('');
        window.dispatchEvent(new Event('rebusan:loaded'));
      }).catch(function(err) {
        console.warn('rebusan: later package: ' + err);
        RB.later = 0;
        RB.status(navigator.onLine === false ? 'Tidak ada koneksi internet. Mencoba lagi\u2026'
                                             : 'Gagal memuat permainan. Mencoba lagi\u2026');
        setTimeout(RB.loadLater, Math.min(30000, 1000 * RB.laterTries));
      });
    },

    // A line of text over the loading screen while a download fails ('' hides it).
    status: function(text) {
      var el = document.getElementById('rebusan-status');
      if (!el) return;
      el.textContent = text;
      el.hidden = !text;
    },

    // The canvas at device resolution, the display letterboxed in it: the page's first paint did the same.
    resize: function() {
      var f = RebusanShell.fit(RB.canvas);
      if (f.resized) RB.cleared = true;
      if (f.css.s !== RB.cssBox.s) document.documentElement.style.setProperty('--u', f.css.s + 'px');  // the overlay's unit
      RB.cssBox = f.css;
      RB.box = f.box;
    },

    // ------------------------------------------------------------ input

    toDisplay: function(ev) {
      var r = RB.canvas.getBoundingClientRect(), b = RB.cssBox;
      RB.last = [(ev.clientX - r.left - b.x) / b.s, (ev.clientY - r.top - b.y) / b.s];
      return RB.last;
    },

    push: function(kind, x, y, key) { RB.events.push([kind, x, y, key]); },

    keyCode: function(e) {
      var c = e.code || '';
      if (/^Key[A-Z]$/.test(c)) return c.charCodeAt(3);
      if (/^Digit[0-9]$/.test(c)) return c.charCodeAt(5);
      if (/^Numpad[0-9]$/.test(c)) return 96 + (c.charCodeAt(6) - 48);
      switch (c) {
        case 'NumpadMultiply': return 106;
        case 'NumpadAdd': return 107;
        case 'NumpadComma': return 108;
        case 'NumpadSubtract': return 109;
        case 'NumpadDecimal': return 110;
        case 'NumpadDivide': return 111;
        case 'NumpadEnter': case 'Enter': return 13;
        case 'Escape': return 8;        // the phone's back key
        case 'Space': return 32;
        case 'Backspace': return 264;   // not 8: that one means "back"
        case 'Delete': return 46;
      }
      if (e.key === 'GoBack' || e.key === 'BrowserBack') return 8;
      return 0;
    },

    releaseAll: function() {  // focus lost: nothing stays held for ever
      RB.keysDown.forEach(function(k) { RB.push(RB.KIND.keyUp, 0, 0, k); });
      RB.keysDown.clear();
      var x = RB.last[0], y = RB.last[1];
      if (RB.pointerId !== null) { RB.pointerId = null; RB.push(RB.KIND.up, x, y, 0); }
      if (RB.rightDown) { RB.rightDown = false; RB.push(RB.KIND.rightUp, x, y, 0); }
    },

    listen: function() {
      var c = RB.canvas, K = RB.KIND;
      ['pointerdown', 'touchend', 'click', 'keydown'].forEach(function(type) {
        window.addEventListener(type, RB.unlockAudio, true);
      });
      c.addEventListener('pointerdown', function(e) {
        if (e.pointerType === 'mouse' && e.button !== 0) return;  // other buttons come as mouse events
        if (RB.pointerId !== null) return;  // the first finger is the pointer until it lifts
        RB.pointerId = e.pointerId;
        try { c.setPointerCapture(e.pointerId); } catch (err) {}
        var p = RB.toDisplay(e);
        RB.push(K.down, p[0], p[1], 0);
        e.preventDefault();
      });
      c.addEventListener('pointermove', function(e) {
        if (e.pointerId !== RB.pointerId && !(RB.pointerId === null && e.pointerType === 'mouse')) return;
        if (RB.messages.length || RB.ad) return;
        var p = RB.toDisplay(e);
        RB.push(K.move, p[0], p[1], 0);
      });
      var up = function(e) {
        if (e.pointerId !== RB.pointerId) return;
        RB.pointerId = null;
        var p = RB.toDisplay(e);
        RB.push(K.up, p[0], p[1], 0);  // a press the game saw gets its release, message or not
      };
      c.addEventListener('pointerup', up);
      c.addEventListener('pointercancel', up);
      c.addEventListener('mousedown', function(e) {
        if (e.button !== 2 || RB.rightDown || RB.messages.length || RB.ad) return;
        RB.rightDown = true;
        var p = RB.toDisplay(e);
        RB.push(K.rightDown, p[0], p[1], 0);
      });
      window.addEventListener('mouseup', function(e) {
        if (e.button !== 2 || !RB.rightDown) return;
        RB.rightDown = false;
        var p = RB.toDisplay(e);
        RB.push(K.rightUp, p[0], p[1], 0);
      });
      c.addEventListener('contextmenu', function(e) { e.preventDefault(); });
      window.addEventListener('keydown', function(e) {
        var k = RB.keyCode(e);
        if (!k || e.ctrlKey || e.metaKey || e.altKey) return;
        e.preventDefault();  // no scrolling on Space, no leaving the page on Backspace
        if (e.repeat || RB.keysDown.has(k)) return;
        RB.keysDown.add(k);
        RB.push(K.keyDown, 0, 0, k);
      });
      window.addEventListener('keyup', function(e) {
        var k = RB.keyCode(e);
        if (!k || !RB.keysDown.has(k)) return;
        RB.keysDown.delete(k);
        RB.push(K.keyUp, 0, 0, k);
      });
      window.addEventListener('blur', RB.releaseAll);
      document.addEventListener('visibilitychange', function() {
        if (document.hidden) {
          RB.releaseAll();
          if (RB.actx && RB.actx.state === 'running') RB.actx.suspend();
        } else {
          if (RB.actx && RB.unlocked) RB.actx.resume();
          if (RB.wantWake) RB.requestWake();
        }
      });
      window.addEventListener('resize', function() { RB.resize(); RB.adPlace(); });
    },

    // The browser's back gesture leaves one history entry; catch it and give the game its back key.
    // A reload finds itself on the game's entry already, with the base behind it.
    trapBack: function() {
      try {
        var state = history.state && history.state.rebusan;
        if (state !== 'game') {
          history.replaceState({rebusan: 'base'}, '');
          history.pushState({rebusan: 'game'}, '');
        }
      } catch (err) { return; }
      window.addEventListener('popstate', function() {
        if (RB.leaving) return;
        RB.push(RB.KIND.keyDown, 0, 0, 8);
        RB.push(RB.KIND.keyUp, 0, 0, 8);
        history.pushState({rebusan: 'game'}, '');
      });
      // Back from the page the player left to: the bfcache brings the page back as it was, ended.
      window.addEventListener('pageshow', function(e) { if (e.persisted && RB.leaving) RB.restart(); });
      window.addEventListener('pagehide', function() { clearTimeout(RB.leaveTimer); });
    },

    // The game ended (the title's second back): leave as an app does. The browser goes back past the
    // game's two history entries (base and game); where there is nothing before them (an installed
    // app, a first tab) it stays, and a plain closing screen says so; its tap starts the game again.
    leave: function() {
      RB.leaving = true;
      RB.releaseAll();
      if (RB.actx && RB.actx.state === 'running') RB.actx.suspend();
      clearTimeout(RB.leaveTimer);
      RB.leaveTimer = setTimeout(RB.showClosed, RB.LEAVE_WAIT_MS);
      try { history.go(-2); } catch (err) { RB.showClosed(); }
    },

    showClosed: function() {
      var el = document.getElementById('rebusan-closed');
      if (!el) return;
      el.hidden = false;
      var again = function(e) {
        e.preventDefault();
        el.removeEventListener('pointerup', again);
        RB.restart();
      };
      el.addEventListener('pointerup', again);
    },

    restart: function() {
      clearTimeout(RB.leaveTimer);
      var el = document.getElementById('rebusan-closed');
      if (el) el.hidden = true;
      RB.leaving = false;
      RB.events.length = 0;
      if (RB.actx && RB.unlocked) RB.actx.resume().catch(function() {});
      Module['_rbweb_restart']();
    },

    // ------------------------------------------------------------ fonts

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

    // ------------------------------------------------------------ sprites

    // The sprite's picture at w x h pixels, kept while there is room. One the page's first paint made
    // (web/shell.js) is taken as it is.
    raster: function(key, entry, w, h) {
      var rkey = key + ':' + w + ':' + h;
      var hit = RB.rasters.get(rkey);
      if (hit) { RB.rasters.delete(rkey); RB.rasters.set(rkey, hit); return hit.canvas; }
      var cv = entry.rasters && entry.rasters.get(w + ':' + h);
      if (cv) {
        entry.rasters.delete(w + ':' + h);
      } else {
        cv = document.createElement('canvas');
        cv.width = w; cv.height = h;
        cv.getContext('2d').drawImage(entry.img, 0, 0, w, h);
      }
      var bytes = w * h * 4;
      while (RB.rasters.size && RB.rasterBytes + bytes > RB.MAX_RASTER_BYTES) {
        var oldest = RB.rasters.keys().next().value;
        RB.rasterBytes -= RB.rasters.get(oldest).bytes;
        RB.rasters.delete(oldest);
      }
      RB.rasters.set(rkey, {canvas: cv, bytes: bytes});
      RB.rasterBytes += bytes;
      return cv;
    },

    // Outside the 9:16 display the screen's own colours go on (web/shell.js paints them, as it did first).
    paintBars: function() { RebusanShell.paintBars(RB.canvas, RB.ctx, RB.box); },

    setRoomTransform: function() {
      var v = RB.view;
      RB.ctx.setTransform(v.a, 0, 0, v.d, v.b, v.e);
    },

    // ------------------------------------------------------------ sound

    audio: function() {
      if (RB.actx) return RB.actx;
      var Ctx = window.AudioContext || window.webkitAudioContext;
      if (!Ctx) return null;
      try { RB.actx = new Ctx(); } catch (err) { return null; }
      return RB.actx;
    },

    // Browsers start audio only from a gesture; every touch or key tries until it runs.
    unlockAudio: function() {
      if (!RB.actx || document.hidden) return;
      RB.unlocked = true;
      if (RB.actx.state !== 'running') RB.actx.resume().catch(function() {});
    },

    startVoice: function(id, priority, loop) {
      var a = RB.actx, buf = RB.buffers[id];
      if (RB.voices.length >= RB.MAX_VOICES) {  // all busy: cut the least important if this one matters more
        var victim = -1, lowest = priority;
        RB.voices.forEach(function(v, i) { if (v.priority < lowest) { victim = i; lowest = v.priority; } });
        if (victim < 0) return;
        RB.stopVoice(RB.voices[victim]);
      }
      var src = a.createBufferSource();
      src.buffer = buf;
      src.loop = !!loop;
      src.connect(a.destination);
      var voice = {src: src, sound: id, priority: priority};
      src.onended = function() { var i = RB.voices.indexOf(voice); if (i >= 0) RB.voices.splice(i, 1); };
      RB.voices.push(voice);
      src.start();
    },

    stopVoice: function(voice) {
      var i = RB.voices.indexOf(voice);
      if (i >= 0) RB.voices.splice(i, 1);
      try { voice.src.stop(); } catch (err) {}
    },

    // ------------------------------------------------------------ storage

    storeGet: function(name) {
      try {
        var v = window.localStorage.getItem(RB.STORE_PREFIX + name);
        if (v !== null) return v;
      } catch (err) {}
      return RB.memoryStore.has(name) ? RB.memoryStore.get(name) : null;
    },

    // A stored text as UTF-8 bytes, kept until the copy that follows its size, so both see the same.
    storeBytes: function(name) {
      var v = RB.storeGet(name);
      RB.lastRead = {name: name, bytes: v === null ? null : new TextEncoder().encode(v)};
      return RB.lastRead.bytes;
    },

    // ------------------------------------------------------------ messages

    showMessage: function() {
      var box = document.getElementById('rebusan-message');
      if (!box) return;
      if (!RB.messages.length) { box.hidden = true; return; }
      box.querySelector('.text').textContent = RB.messages[RB.messages.length - 1];
      box.hidden = false;
      box.classList.toggle('over-ad', !!RB.ad && RB.messages.length > RB.ad.under);
    },

    initMessages: function() {
      var box = document.getElementById('rebusan-message');
      if (!box) return;
      // Lines broken evenly, as on the desktop: no word left alone on the last line.
      var text = box.querySelector('.text');
      if (text) text.style.textWrap = 'balance';
      // A tap on the message closes it and goes no further.
      box.addEventListener('pointerdown', function(e) { RB.messagePress = true; e.preventDefault(); });
      box.addEventListener('pointerup', function(e) {
        e.preventDefault();
        if (!RB.messagePress) return;
        RB.messagePress = false;
        RB.messages.pop();
        RB.showMessage();
      });
      box.addEventListener('contextmenu', function(e) { e.preventDefault(); });
    },

    // ------------------------------------------------------------ house advertisement

    // An HTML layer over the whole page, so no touch reaches the canvas while it shows. The card is laid
    // out in display units (--u) over the letterboxed display; taps go to the game side as display points.
    adOpen: function(picture) {
      var under = RB.ad ? RB.ad.under : RB.messages.length;  // messages open before the card stay beneath it
      RB.adClose();
      var root = document.createElement('div');
      root.id = 'rebusan-ad';
      root.setAttribute('role', 'dialog');
      root.style.background = 'rgba(0,0,0,' + picture.dim + ')';
      var display = document.createElement('div');
      display.className = 'display';
      root.appendChild(display);
      var at = function(el, x, y, w, h) {
        el.style.left = 'calc(' + x + ' * var(--u))';
        el.style.top = 'calc(' + y + ' * var(--u))';
        if (w !== undefined) el.style.width = 'calc(' + w + ' * var(--u))';
        if (h !== undefined) el.style.height = 'calc(' + h + ' * var(--u))';
      };
      picture.shapes.forEach(function(shape) {
        var img = document.createElement('img');
        img.alt = '';
        img.draggable = false;
        img.src = 'data:image/svg+xml;charset=utf-8,' + encodeURIComponent(shape.svg);
        at(img, shape.x, shape.y, shape.w, shape.h);
        display.appendChild(img);
      });
      var mascot = document.createElement('canvas');
      display.appendChild(mascot);
      var faces = [RB.fonts[picture.faces[0]], RB.fonts[picture.faces[1]]];
      picture.labels.forEach(function(l) {
        var f = faces[l.face] || faces[0];
        var family = f && RB.faces.get(f.family) ? '"' + f.family + '", sans-serif' : 'sans-serif';
        var size = l.size;
        if (l.wrap > 0 && l.min > 0 && l.min < size) {  // shrink a little rather than break a line
          var ctx = RB.ctx, widest = 0;
          ctx.font = size + 'px ' + family;
          l.text.split('\n').forEach(function(line) { widest = Math.max(widest, ctx.measureText(line).width); });
          if (widest > l.wrap) size = Math.max(l.min, size * 0.97 * l.wrap / widest);
        }
        var div = document.createElement('div');
        div.className = 'label';
        div.textContent = l.text;
        div.style.font = 'calc(' + size + ' * var(--u)) / 1.2 ' + family;
        div.style.color = 'rgb(' + (l.colour & 255) + ',' + ((l.colour >> 8) & 255) + ',' + ((l.colour >> 16) & 255) + ')';
        at(div, l.x, l.y, l.wrap > 0 ? l.wrap : undefined);
        if (!(l.wrap > 0)) div.style.whiteSpace = 'pre';
        display.appendChild(div);
      });
      var K = RB.KIND, pressed = null;
      root.addEventListener('pointerdown', function(e) {
        e.preventDefault();
        if (pressed !== null) return;
        pressed = e.pointerId;
        try { root.setPointerCapture(e.pointerId); } catch (err) {}
        var p = RB.toDisplay(e);
        RB.push(K.adDown, p[0], p[1], 0);
      });
      var up = function(e) {
        e.preventDefault();
        if (e.pointerId !== pressed) return;
        pressed = null;
        var p = RB.toDisplay(e);
        RB.push(K.adUp, p[0], p[1], e.type === 'pointercancel' ? 1 : 0);
      };
      root.addEventListener('pointerup', up);
      root.addEventListener('pointercancel', up);
      root.addEventListener('contextmenu', function(e) { e.preventDefault(); });
      document.body.appendChild(root);
      RB.ad = {root: root, display: display, mascot: mascot, key: '', under: under};
      RB.adPlace();
      RB.showMessage();
    },

    adClose: function() {
      if (!RB.ad) return;
      RB.ad.root.remove();
      RB.ad = null;
      RB.showMessage();
    },

    // The card's display box sits where the letterbox puts the game's display.
    adPlace: function() {
      if (!RB.ad) return;
      var r = RB.canvas.getBoundingClientRect(), b = RB.cssBox, st = RB.ad.display.style;
      st.left = (r.left + b.x) + 'px';
      st.top = (r.top + b.y) + 'px';
    },

    requestWake: function() {
      if (!navigator.wakeLock || RB.wakeLock) return;
      navigator.wakeLock.request('screen').then(function(lock) {
        RB.wakeLock = lock;
        lock.addEventListener('release', function() { RB.wakeLock = null; });
      }, function() {});
    },
  },

  rbweb_init__deps: ['$RB'],
  rbweb_init: function() {
    RB.init();
    RB.initMessages();
    // No audio context yet: making one can take tens of milliseconds, and the sounds come later anyway.
  },

  // Milliseconds since the page showed the splash itself (0 where it did not); the game's clock starts there.
  rbweb_splash_age: function() { return RebusanShell.splashAge(); },

  rbweb_ready__deps: ['$RB'],
  rbweb_ready: function() { return RB.fontsPending === 0 ? 1 : 0; },

  rbweb_later_progress__deps: ['$RB'],
  rbweb_later_progress: function() { return RB.later === 2 ? 1 : RB.laterSize ? Math.min(1, RB.laterGot / RB.laterSize) : 0; },

  rbweb_sounds_pending__deps: ['$RB'],
  rbweb_sounds_pending: function() { return RB.soundsPending; },

  rbweb_leave__deps: ['$RB'],
  rbweb_leave: function() { RB.leave(); },

  rbweb_later_ready__deps: ['$RB'],
  rbweb_later_ready: function() { return RB.later === 2 ? 1 : 0; },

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

  rbweb_file_whole__deps: ['$FS'],
  rbweb_file_whole: function(path) {
    try { return FS.readFile(UTF8ToString(path), {encoding: 'utf8'}).indexOf('<!--rebusan:later-->') < 0 ? 1 : 0; }
    catch (err) { return 0; }
  },

  rbweb_missed__deps: ['$RB'],
  rbweb_missed: function() { RB.missed++; },

  rbweb_hidden: function() { return document.hidden ? 1 : 0; },

  rbweb_font_load__deps: ['$RB', '$FS'],
  rbweb_font_load: function(id, path, size) { RB.loadFont(id, UTF8ToString(path), size); },

  rbweb_sound_load__deps: ['$RB', '$FS'],
  rbweb_sound_load: function(id, pathPtr) {
    var path = UTF8ToString(pathPtr), a = RB.audio();
    if (!a) return;
    var bytes;
    try { bytes = FS.readFile(path); } catch (err) { console.warn('rebusan: no sound ' + path); return; }
    RB.soundsPending++;
    var done = function() { RB.soundsPending--; };
    a.decodeAudioData(bytes.slice().buffer).then(function(buf) {
      done();
      RB.buffers[id] = buf;
      if (RB.wantedLoops.has(id)) {
        var priority = RB.wantedLoops.get(id);
        RB.wantedLoops.delete(id);
        RB.startVoice(id, priority, true);
      }
    }, function() { done(); console.warn('rebusan: cannot decode ' + path); });
  },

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

  rbweb_sound_play__deps: ['$RB'],
  rbweb_sound_play: function(id, priority, loop) {
    var a = RB.actx;
    if (!a) return;
    if (!RB.buffers[id]) {  // still decoding: a loop starts when it is ready, an effect is dropped
      if (loop) RB.wantedLoops.set(id, priority);
      return;
    }
    if (!loop && a.state !== 'running') return;  // no burst of old effects on the first touch
    RB.startVoice(id, priority, loop);
  },

  rbweb_sound_stop__deps: ['$RB'],
  rbweb_sound_stop: function(id) {
    RB.wantedLoops.delete(id);
    RB.voices.filter(function(v) { return v.sound === id; }).forEach(RB.stopVoice);
  },

  // Texts cross with their length both ways: a NUL inside a stored value survives.
  rbweb_store_size__deps: ['$RB'],
  rbweb_store_size: function(name) {
    var bytes = RB.storeBytes(UTF8ToString(name));
    return bytes === null ? -1 : bytes.length;
  },

  rbweb_store_copy__deps: ['$RB'],
  rbweb_store_copy: function(namePtr, out, size) {
    var name = UTF8ToString(namePtr), last = RB.lastRead;
    var bytes = last && last.name === name ? last.bytes : RB.storeBytes(name);
    RB.lastRead = null;
    if (bytes) HEAPU8.set(bytes.subarray(0, size), out);
  },

  rbweb_store_set__deps: ['$RB'],
  rbweb_store_set: function(namePtr, dataPtr, size) {
    var name = UTF8ToString(namePtr), data = new TextDecoder().decode(HEAPU8.slice(dataPtr, dataPtr + size));
    RB.lastRead = null;
    try {
      window.localStorage.setItem(RB.STORE_PREFIX + name, data);
      RB.memoryStore.delete(name);
      return 1;
    } catch (err) {
      // Storage full: the old value stays whole. A browser that refuses storage altogether keeps the
      // files in the page's memory so the run goes on, but nothing outlives the page: not stored.
      try { window.localStorage.getItem(RB.STORE_PREFIX + name); } catch (err2) { RB.memoryStore.set(name, data); }
      return 0;
    }
  },

  rbweb_store_aside__deps: ['$RB'],
  rbweb_store_aside: function(namePtr, out, size) {
    var name = UTF8ToString(namePtr), p = RB.STORE_PREFIX;
    RB.lastRead = null;
    try {
      var store = window.localStorage, v = store.getItem(p + name);
      if (v === null) return 0;
      var d = new Date(), two = function(x) { return (x < 10 ? '0' : '') + x; };
      var stamp = d.getFullYear() + two(d.getMonth() + 1) + two(d.getDate()) + '-' + two(d.getHours()) +
                  two(d.getMinutes()) + two(d.getSeconds());
      var to = name + '.unreadable-' + stamp;
      for (var n = 2; store.getItem(p + to) !== null; n++) to = name + '.unreadable-' + stamp + '-' + n;
      store.setItem(p + to, v);
      store.removeItem(p + name);
      stringToUTF8(to, out, size);
      return 1;
    } catch (err) {
      return 0;
    }
  },

  rbweb_message__deps: ['$RB'],
  rbweb_message: function(text) {
    RB.messages.push(UTF8ToString(text));
    RB.showMessage();
  },

  rbweb_message_open__deps: ['$RB'],
  rbweb_message_open: function() { return RB.messages.length ? 1 : 0; },

  rbweb_message_back__deps: ['$RB'],
  rbweb_message_back: function() {
    if (!RB.messages.length || (RB.ad && RB.messages.length <= RB.ad.under)) return 0;  // the card is on top
    RB.messages.pop();
    RB.showMessage();
    return 1;
  },

  rbweb_ad_pass_take__deps: ['$RB'],
  rbweb_ad_pass_take: function() { var n = RB.adPass; RB.adPass = 0; return n; },

  rbweb_alert: function(text) { window.alert(UTF8ToString(text)); },

  rbweb_online: function() { return navigator.onLine ? 1 : 0; },

  rbweb_share: function(textPtr) {
    var text = UTF8ToString(textPtr);
    var copy = function() {
      if (navigator.clipboard && navigator.clipboard.writeText) navigator.clipboard.writeText(text).catch(function() {});
    };
    if (navigator.share) navigator.share({text: text}).catch(function(err) { if (err && err.name !== 'AbortError') copy(); });
    else copy();
  },

  rbweb_vibrate: function(ms) {
    if (navigator.vibrate) navigator.vibrate(ms);
  },
  rbweb_open: function(url) { window.open(UTF8ToString(url), '_blank', 'noopener'); },

  rbweb_poll_input__deps: ['$RB'],
  rbweb_poll_input: function(out, max) {
    var n = Math.min(RB.events.length, max), base = out >> 3;
    for (var i = 0; i < n; ++i) {
      var e = RB.events[i];
      for (var j = 0; j < 4; ++j) HEAPF64[base + i * 4 + j] = e[j];
    }
    RB.events.splice(0, n);
    return n;
  },

  rbweb_cursor__deps: ['$RB'],
  rbweb_cursor: function(move) { RB.canvas.style.cursor = move ? 'move' : 'default'; },

  rbweb_wake_lock__deps: ['$RB'],
  rbweb_wake_lock: function() { RB.wantWake = true; RB.requestWake(); },

  rbweb_random32: function() {
    var a = new Uint32Array(1);
    if (window.crypto && window.crypto.getRandomValues) window.crypto.getRandomValues(a);
    else a[0] = Math.floor(Math.random() * 4294967296);
    return a[0];
  },

  rbweb_query_flag: function(name) {
    try { return new URLSearchParams(location.search).has(UTF8ToString(name)) ? 1 : 0; } catch (err) { return 0; }
  },

  rbweb_query_value: function(name, out, size) {
    var v = null;
    try { v = new URLSearchParams(location.search).get(UTF8ToString(name)); } catch (err) {}
    if (v === null) return 0;
    stringToUTF8(v, out, size);
    return 1;
  },
};

// The house advertisement: the picture as JSON ({dim, shapes, labels, faces}), its mascot each frame, and close.
LibraryRebusanWeb.rbweb_ad_open = function(json) { RB.adOpen(JSON.parse(UTF8ToString(json))); };
LibraryRebusanWeb.rbweb_ad_mascot = function(sprite, frame, x, y, w, h) {
  var ad = RB.ad;
  if (!ad) return;
  var entry = RB.sprites.get(sprite + ':' + frame), key = sprite < 0 ? 'none' : sprite + ':' + frame + ':' + !!(entry && entry.ready);
  var cv = ad.mascot, dpr = window.devicePixelRatio || 1, u = RB.cssBox.s;
  var pw = Math.max(1, Math.round(w * u * dpr)), ph = Math.max(1, Math.round(h * u * dpr));
  if (ad.key === key && cv.width === pw && cv.height === ph) return;
  ad.key = key;
  cv.width = pw; cv.height = ph;
  cv.style.left = 'calc(' + x + ' * var(--u))';
  cv.style.top = 'calc(' + y + ' * var(--u))';
  cv.style.width = 'calc(' + w + ' * var(--u))';
  cv.style.height = 'calc(' + h + ' * var(--u))';
  var ctx = cv.getContext('2d');
  ctx.clearRect(0, 0, pw, ph);
  if (entry && entry.ready) ctx.drawImage(entry.img, 0, 0, pw, ph);
};
LibraryRebusanWeb.rbweb_ad_close = function() { RB.adClose(); };

autoAddDeps(LibraryRebusanWeb, '$RB');
mergeInto(LibraryManager.library, LibraryRebusanWeb);
