// web_input.js: pointer, touch and key events, in display coordinates, queued for the game's next frame.

// This file's part of RB (web_platform.js, linked first), added to that one object as the library is read.
Object.assign(LibraryManager.library.$RB, {
  KIND: {down: 0, move: 1, up: 2, rightDown: 3, rightUp: 4, keyDown: 5, keyUp: 6, adDown: 7, adUp: 8, wheel: 9},
  WHEEL_LINE_CSS: 40,  // CSS px of one line, for a wheel that counts in lines

  events: [],
  pointerId: null, last: [0, 0], rightDown: false, keysDown: null,

  // The canvas's place is measured again only when the page's size may have changed (resize): each
  // measure may lay the page out, and a drag sends a move or more every frame.
  canvasRect: null,
  toDisplay: function(ev) {
    var r = RB.canvasRect || (RB.canvasRect = RB.canvas.getBoundingClientRect()), b = RB.cssBox;
    RB.last = [(ev.clientX - r.left - b.x) / b.s, (ev.clientY - r.top - b.y) / b.s];
    return RB.last;
  },

  push: function(kind, x, y, key) { RB.events.push([kind, x, y, key]); },
  device: function(e) { return e.pointerType === 'mouse' ? 2 : 1; },  // a pointer event's fourth number

  // Letters follow the key's label (KeyboardEvent.key), as the desktop does: on an AZERTY keyboard the key
  // labelled A types A. A layout whose letters are not Latin types the letter of the key's place.
  keyCode: function(e) {
    var c = e.code || '', k = e.key || '';
    if (/^[a-zA-Z]$/.test(k)) return k.toUpperCase().charCodeAt(0);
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
    // The events a browser may count as the player's gesture (a finger's is its lifting).
    ['pointerdown', 'pointerup', 'touchend', 'mousedown', 'click', 'keydown'].forEach(function(type) {
      window.addEventListener(type, function() { RB.unlockAudio(); RB.armBack(); }, true);
    });
    c.addEventListener('pointerdown', function(e) {
      if (e.pointerType === 'mouse' && e.button !== 0) return;  // other buttons come as mouse events
      if (RB.pointerId !== null) return;  // the first finger is the pointer until it lifts
      RB.pointerId = e.pointerId;
      try { c.setPointerCapture(e.pointerId); } catch (err) {}
      var p = RB.toDisplay(e);
      RB.push(K.down, p[0], p[1], RB.device(e));
      e.preventDefault();
    });
    c.addEventListener('pointermove', function(e) {
      if (e.pointerId !== RB.pointerId && !(RB.pointerId === null && e.pointerType === 'mouse')) return;
      if (RB.messages.length || RB.ad) return;
      var p = RB.toDisplay(e);
      RB.push(K.move, p[0], p[1], RB.device(e));
    });
    var up = function(e) {
      if (e.pointerId !== RB.pointerId) return;
      RB.pointerId = null;
      var p = RB.toDisplay(e);
      RB.push(K.up, p[0], p[1], RB.device(e));  // a press the game saw gets its release, message or not
    };
    c.addEventListener('pointerup', up);
    // The browser took the finger (Safari's edge swipe back, a system gesture): the game gets its
    // release away from the display, so the button the swipe began on is not tapped.
    c.addEventListener('pointercancel', function(e) {
      if (e.pointerId !== RB.pointerId) return;
      RB.pointerId = null;
      RB.push(K.up, -10000, -10000, 0);
    });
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
    // A mouse wheel or a touchpad's two-finger swipe scrolls as a drag would, in display pixels (the
    // fourth number); a pinch (ctrl + wheel) stays the browser's.
    c.addEventListener('wheel', function(e) {
      if (e.ctrlKey) return;
      e.preventDefault();
      if (RB.messages.length || RB.ad || !e.deltaY) return;
      var css = e.deltaY * (e.deltaMode === 1 ? RB.WHEEL_LINE_CSS : e.deltaMode === 2 ? RB.cssBox.s * 1920 : 1);
      var p = RB.toDisplay(e);
      RB.push(K.wheel, p[0], p[1], css / RB.cssBox.s);
    }, {passive: false});
    // A key's release is given the code its press had (the label can change between, with Shift or AltGr).
    var byPlace = new Map();
    window.addEventListener('keydown', function(e) {
      var k = RB.keyCode(e);
      if (!k || e.ctrlKey || e.metaKey || e.altKey) return;
      e.preventDefault();  // no scrolling on Space, no leaving the page on Backspace
      if (e.repeat || RB.keysDown.has(k)) return;
      RB.keysDown.add(k);
      if (e.code) byPlace.set(e.code, k);
      RB.push(K.keyDown, 0, 0, k);
    });
    window.addEventListener('keyup', function(e) {
      var k = e.code && byPlace.has(e.code) ? byPlace.get(e.code) : RB.keyCode(e);
      if (e.code) byPlace.delete(e.code);
      if (!k || !RB.keysDown.has(k)) return;
      RB.keysDown.delete(k);
      RB.push(K.keyUp, 0, 0, k);
    });
    window.addEventListener('blur', RB.releaseAll);
    document.addEventListener('visibilitychange', function() {
      if (document.hidden) {
        RB.releaseAll();
        if (RB.actx && RB.actx.state === 'running') RB.actx.suspend().catch(function() {});
      } else {
        if (RB.actx && RB.unlocked) RB.resumeAudio();
        if (RB.wantWake) RB.requestWake();
      }
    });
    window.addEventListener('resize', function() { RB.resize(); RB.adPlace(); });
  },
});

var LibraryRebusanWebInput = {
  rbweb_poll_input__deps: ['$RB'],
  rbweb_poll_input: function(out, max) {
    var n = Math.min(RB.events.length, max), base = out >> 3;
    for (var i = 0; i < n; ++i) {
      var e = RB.events[i];
      for (var j = 0; j < 4; ++j) HEAPF64[base + i * 4 + j] = e[j];
    }
    if (n) RB.events.splice(0, n);  // (a splice makes an array, even of nothing)
    return n;
  },

  rbweb_cursor__deps: ['$RB'],
  rbweb_cursor: function(shape) {  // 0 the arrow, 1 the move shape of a drag, 2 the hand over a button
    var want = shape === 1 ? 'move' : shape === 2 ? 'pointer' : 'default';
    if (RB.cursor !== want) RB.canvas.style.cursor = RB.cursor = want;
  },
};

autoAddDeps(LibraryRebusanWebInput, '$RB');
mergeInto(LibraryManager.library, LibraryRebusanWebInput);
