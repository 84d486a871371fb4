// web_overlays.js: HTML layers over the canvas: the player's messages and the house advertisement's card.

// This file's part of RB (web_platform.js, linked first), added to that one object as the library is read.
Object.assign(LibraryManager.library.$RB, {
  messages: [], messagePress: false,
  ad: null,             // the house advertisement's overlay while it shows: {root, display, mascot, frame}
  adPass: 0,            // frames of play a test let pass, not yet handed to the advert's clock

  showMessage: function() {
    var box = document.getElementById('rebusan-message');
    if (!box) return;
    if (!RB.messages.length) {
      if (!box.hidden && box.contains(document.activeElement)) document.activeElement.blur();
      box.hidden = true;
      return;
    }
    var text = RB.messages[RB.messages.length - 1], el = box.querySelector('.text');
    if (box.hidden || el.textContent !== text) RB.a11ySay(text);  // a screen reader hears it as it opens
    el.textContent = text;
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
    // Its OK as a screen reader presses it (a click no pointer made: a finger's tap closed it already).
    var ok = box.querySelector('.ok');
    if (ok)
      ok.addEventListener('click', function(e) {
        if (e.detail !== 0 || !RB.messages.length) return;
        RB.messages.pop();
        RB.showMessage();
      });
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
});

var LibraryRebusanWebOverlays = {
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

  // The house advertisement: the picture as JSON ({dim, shapes, labels, faces}), its mascot each frame, and close.
  rbweb_ad_open: function(json) { RB.adOpen(JSON.parse(UTF8ToString(json))); },
  rbweb_ad_mascot: function(sprite, frame, x, y, w, h) {
    var ad = RB.ad;
    if (!ad) return;
    var entry = RB.sprites.get(sprite + ':' + frame), shown = !!(entry && entry.ready);
    var key = sprite < 0 ? 'none' : sprite + ':' + frame + ':' + shown;
    var cv = ad.mascot, dpr = window.devicePixelRatio || 1, u = RB.cssBox.s;
    var pw = Math.max(1, Math.round(w * u * dpr)), ph = Math.max(1, Math.round(h * u * dpr));
    if (ad.key === key && cv.width === pw && cv.height === ph) return;
    if (shown && !entry.img) { RB.decodePicture(entry); return; }  // let go before: drawn anew once it is back
    ad.key = key;
    cv.width = pw; cv.height = ph;
    cv.style.left = 'calc(' + x + ' * var(--u))';
    cv.style.top = 'calc(' + y + ' * var(--u))';
    cv.style.width = 'calc(' + w + ' * var(--u))';
    cv.style.height = 'calc(' + h + ' * var(--u))';
    var ctx = cv.getContext('2d');
    ctx.clearRect(0, 0, pw, ph);
    if (shown) {
      ctx.drawImage(entry.img, 0, 0, pw, ph);
      entry.usedAt = performance.now();
    }
  },
  rbweb_ad_close: function() { RB.adClose(); },
};

autoAddDeps(LibraryRebusanWebOverlays, '$RB');
mergeInto(LibraryManager.library, LibraryRebusanWebOverlays);
