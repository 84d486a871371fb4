// web_platform.js: the page side of the web Platform: the shared RB, set-up, the window, back and leave, services.
// The platform is several Emscripten --js-library files, this one linked first (cmake/web.cmake lists them):
// each other one adds its part to RB as the library is read, so the module carries a single RB, and
// merges its own rbweb_* functions, the imports of web_platform.cpp.
// Canvas 2D for sprites and text, Web Audio for sounds, localStorage for saves, DOM events for input.
// Display coordinates are the logical 1080 x 1920 portrait screen, letterboxed into the canvas.

var LibraryRebusanWeb = {
  $RB: {
    LEAVE_WAIT_MS: 400,  // after going back in history: still here then, show the closing screen

    canvas: null,
    ctx: null,
    sizeDirty: true,             // the canvas's box or the pixel ratio may have changed
    box: {s: 1, x: 0, y: 0},     // display -> device pixels
    cssBox: {s: 1, x: 0, y: 0},  // display -> CSS pixels of the canvas, for pointer events
    frames: 0,
    framesDrawn: 0,
    leaving: false,  // the game ended: going back past its history entries, or closed
    armed: false,    // the game's history entry is there, over the page's own
    wakeLock: null,
    wantWake: false,

    // ------------------------------------------------------------ set-up

    // Every file's maps and sets are made here: the library's objects are written out as plain literals.
    init: function() {
      RB.sprites = new Map();
      RB.rasters = new Map();
      RB.layouts = new Map();
      RB.wantedLoops = new Map();
      RB.memoryStore = new Map();
      RB.unstored = new Set();
      RB.keysDown = new Set();
      RB.faces = new Map();
      RB.styles = new Map();
      RB.canvas = document.getElementById('rebusan');
      // Low latency: the canvas goes to the screen on its own, not through a copy in the page's layers.
      RB.ctx = RB.canvas.getContext('2d', {alpha: false, desynchronized: true});
      var dirty = function() { RB.sizeDirty = true; RB.canvasRect = null; };
      window.addEventListener('resize', dirty);
      window.addEventListener('scroll', function() { RB.canvasRect = null; }, {passive: true});
      if (window.ResizeObserver) new ResizeObserver(dirty).observe(RB.canvas);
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
        pressables: function() { return call('rbweb_pressables_json'); },  // centres and sizes in display units
        room: function() { return Module['calledRun'] ? UTF8ToString(Module['_rbweb_room']()) : null; },
        frames: function() { return RB.frames; },
        drawn: function() { return RB.framesDrawn; },  // frames drawn on the canvas (others ran to catch up)
        messages: function() { return RB.messages.length; },
        sounds: function() { return RB.buffers.filter(Boolean).length; },
        later: function() { return RB.later === 2; },
        progress: function() { return RB.later === 2 ? 1 : RB.laterSize ? RB.laterGot / RB.laterSize : 0; },
        missed: function() { return RB.lastMissed; },
        soundsPending: function() { return RB.soundsPending; },
        audio: function() { return RB.actx ? RB.actx.state : 'none'; },  // the audio context: none until a gesture
        memory: function() { return HEAP8.length; },  // the wasm memory's bytes
        closed: function() { return RB.leaving && !document.getElementById('rebusan-closed').hidden; },
        adOpen: function() { return !!RB.ad; },
        unsaved: function() { return RB.unstored.size; },  // files the game wrote that the page could not store
        showMessage: function(text) { RB.messages.push(text); RB.showMessage(); },
        // Tests: lets that many seconds of play pass for the house advert, which comes rarely.
        passPlayTime: function(seconds) { RB.adPass += Math.round(seconds * 30); },
        // Tests and the benchmark: the frame on the canvas against the same frame drawn whole; every
        // frame drawn whole (today's way, for comparing); the device pixels drawn again in the last frame.
        checkWhole: function() { return RB.shown.length ? RB.checkWhole() : null; },
        drawWhole: function(on) { RB.alwaysWhole = !!on; },
        painted: function() { return RB.painted; },
        // Tests and the benchmark: the sprites' pictures sent, how many of them are held decoded, and
        // the rasters made of them since the start.
        pictures: function() {
          var held = 0;
          RB.sprites.forEach(function(e) { if (e.img) held++; });
          return {held: held, sprites: RB.sprites.size, made: RB.rastersMade};
        },
      };
      window['rebusan'] = hook;  // shadows the canvas's id on window, which nothing here uses
      window['rebusanPage'] = hook;
    },

    // The canvas at device resolution, the display letterboxed in it: the page's first paint did the same.
    // Measured again only when the page says its size or pixel ratio may have changed.
    resize: function() {
      if (!RB.sizeDirty) return;
      RB.sizeDirty = false;
      var f = RebusanShell.fit(RB.canvas);
      if (f.resized) RB.cleared = true;
      if (f.css.s !== RB.cssBox.s)
        document.documentElement.style.setProperty('--u', f.css.s + 'px');  // the overlay's unit
      RB.cssBox = f.css;
      RB.box = f.box;
    },

    // The browser's back gesture leaves one history entry; catch it and give the game its back key.
    // Browsers let their own back (WebKit's edge swipe, a back button) skip an entry that a page added
    // before the player touched it: the game's entry is added at the first gesture (armBack), with the
    // page's own entry, touched by then, behind it. A reload finds itself on the game's entry already.
    trapBack: function() {
      try {
        RB.armed = history.state && history.state.rebusan === 'game';
        if (!RB.armed) history.replaceState({rebusan: 'base'}, '');
      } catch (err) {
        RB.armed = true;
        return;
      }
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

    armBack: function() {
      if (RB.armed || RB.leaving) return;
      RB.armed = true;
      try {
        history.pushState({rebusan: 'game'}, '');
      } catch (err) {
      }
    },

    // The game ended (the title's second back): leave as an app does. The browser goes back past the
    // game's two history entries (base and game, or base alone before the first gesture); where there is nothing before
    // them (an installed app, a first tab) it stays, and a plain closing screen says so; its tap starts the game again.
    leave: function() {
      RB.leaving = true;
      RB.releaseAll();
      if (RB.actx && RB.actx.state === 'running') RB.actx.suspend().catch(function() {});
      clearTimeout(RB.leaveTimer);
      RB.leaveTimer = setTimeout(RB.showClosed, RB.LEAVE_WAIT_MS);
      try {
        history.go(RB.armed ? -2 : -1);
      } catch (err) {
        RB.showClosed();
      }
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
      if (RB.actx && RB.unlocked) RB.resumeAudio();
      Module['_rbweb_restart']();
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
    RB.a11yInit();
    RB.initSaves();
    // No audio context yet: making one can take tens of milliseconds, and the sounds come later anyway.
  },

  // Milliseconds since the page showed the splash itself (0 where it did not); the game's clock starts there.
  rbweb_splash_age: function() { return RebusanShell.splashAge(); },

  rbweb_leave__deps: ['$RB'],
  rbweb_leave: function() { RB.leave(); },

  rbweb_hidden: function() { return document.hidden ? 1 : 0; },

  rbweb_alert: function(text) { window.alert(UTF8ToString(text)); },

  rbweb_online: function() { return navigator.onLine ? 1 : 0; },

  rbweb_share: function(textPtr) {
    var text = UTF8ToString(textPtr);
    var copy = function() {
      if (navigator.clipboard && navigator.clipboard.writeText) navigator.clipboard.writeText(text).catch(function() {});
    };
    if (navigator.share)
      navigator.share({text: text}).catch(function(err) {
        if (err && err.name !== 'AbortError') copy();
      });
    else
      copy();
  },

  rbweb_vibrate: function(ms) {
    if (navigator.vibrate) navigator.vibrate(ms);
  },
  rbweb_open: function(url) { window.open(UTF8ToString(url), '_blank', 'noopener'); },

  rbweb_wake_lock__deps: ['$RB'],
  rbweb_wake_lock: function() {
    RB.wantWake = true;
    RB.requestWake();
  },

  // Read every frame by the game's motions: the query object answers from the browser's own state.
  rbweb_reduced_motion__deps: ['$RB'],
  // Asked many times a frame: the answer is kept, and the query tells when it changes.
  rbweb_reduced_motion: function() {
    if (RB.motionQuery === undefined) {
      var q = RB.motionQuery = window.matchMedia ? window.matchMedia('(prefers-reduced-motion: reduce)') : null;
      RB.motionReduced = !!(q && q.matches);
      var changed = function(e) { RB.motionReduced = !!e.matches; };
      if (q && q.addEventListener) q.addEventListener('change', changed);
      else if (q && q.addListener) q.addListener(changed);
    }
    return RB.motionReduced ? 1 : 0;
  },

  rbweb_text_scale: function(scale) { document.documentElement.style.setProperty('--t', String(scale)); },

  rbweb_random32: function() {
    var a = new Uint32Array(1);
    if (window.crypto && window.crypto.getRandomValues)
      window.crypto.getRandomValues(a);
    else
      a[0] = Math.floor(Math.random() * 4294967296);
    return a[0];
  },

  rbweb_query_flag: function(name) {
    try {
      return new URLSearchParams(location.search).has(UTF8ToString(name)) ? 1 : 0;
    } catch (err) {
      return 0;
    }
  },

  rbweb_query_value: function(name, out, size) {
    var v = null;
    try {
      v = new URLSearchParams(location.search).get(UTF8ToString(name));
    } catch (err) {
    }
    if (v === null) return 0;
    stringToUTF8(v, out, size);
    return 1;
  },
};

autoAddDeps(LibraryRebusanWeb, '$RB');
mergeInto(LibraryManager.library, LibraryRebusanWeb);
