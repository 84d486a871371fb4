// web_a11y.js: real page elements beside the canvas, for a screen reader and the keyboard: the screen's
// name, what it shows in words, its buttons (each where the game draws it, in reading order) and a live
// region saying what changed. The game tells them (src/a11y/); a button's focus and press go back to it.

// This file's part of RB (web_platform.js, linked first), added to that one object as the library is read.
Object.assign(LibraryManager.library.$RB, {
  a11y: null,  // {root, heading, lines, buttons (Map id -> element), live, focus (the game's, last told)}

  a11yInit: function() {
    var root = document.createElement('div');
    root.id = 'rebusan-a11y';
    var heading = document.createElement('h1');
    var lines = document.createElement('div');
    var buttons = document.createElement('div');
    buttons.className = 'buttons';
    var live = document.createElement('div');
    live.className = 'live';
    live.setAttribute('role', 'status');
    live.setAttribute('aria-live', 'polite');
    root.appendChild(heading);
    root.appendChild(lines);
    root.appendChild(buttons);
    root.appendChild(live);
    document.body.appendChild(root);
    RB.a11y = {root: root, heading: heading, lines: lines, buttons: new Map(), box: buttons, live: live, focus: null};
    // A touch or a click on the canvas is no keyboard's: the focus leaves the buttons, and the ring goes.
    RB.canvas.addEventListener('pointerdown', function() {
      var el = document.activeElement;
      if (el && el.parentNode === buttons) el.blur();
    });
    window.addEventListener('resize', RB.a11yPlace);
    RB.a11yPlace();
  },

  // The buttons' box sits where the letterbox puts the game's display, as the house card's does.
  a11yPlace: function() {
    if (!RB.a11y) return;
    var r = RB.canvas.getBoundingClientRect(), b = RB.cssBox, st = RB.a11y.box.style;
    st.left = (r.left + b.x) + 'px';
    st.top = (r.top + b.y) + 'px';
  },

  a11yButton: function(id) {
    var el = document.createElement('button');
    el.type = 'button';
    el.tabIndex = 0;
    // A screen reader's press (a click with no pointer before it) and the keyboard's focus go to the game.
    el.addEventListener('click', function(e) {
      if (e.detail === 0) Module['_rbweb_a11y_press'](id);
    });
    el.addEventListener('focus', function() { Module['_rbweb_a11y_focus'](id); });
    el.addEventListener('blur', function(e) {
      var to = e.relatedTarget;
      if (!to || to.parentNode !== RB.a11y.box) Module['_rbweb_a11y_focus'](0);
    });
    return el;
  },

  a11yTree: function(tree) {
    var a = RB.a11y;
    if (!a) return;
    if (a.heading.textContent !== tree.screen) a.heading.textContent = tree.screen;
    var ps = a.lines.children;
    tree.lines.forEach(function(text, i) {
      var p = ps[i] || a.lines.appendChild(document.createElement('p'));
      if (p.textContent !== text) p.textContent = text;
    });
    while (a.lines.children.length > tree.lines.length) a.lines.removeChild(a.lines.lastChild);
    var had = document.activeElement && document.activeElement.parentNode === a.box ? document.activeElement : null;
    var seen = new Set();
    tree.buttons.forEach(function(b, i) {
      var el = a.buttons.get(b.id);
      if (!el) {
        el = RB.a11yButton(b.id);
        a.buttons.set(b.id, el);
      }
      seen.add(b.id);
      if (el.textContent !== b.name) el.textContent = b.name;
      var st = el.style;
      st.left = 'calc(' + (b.x - b.w / 2) + ' * var(--u))';
      st.top = 'calc(' + (b.y - b.h / 2) + ' * var(--u))';
      st.width = 'calc(' + b.w + ' * var(--u))';
      st.height = 'calc(' + b.h + ' * var(--u))';
      if (a.box.children[i] !== el) a.box.insertBefore(el, a.box.children[i] || null);  // reading order
    });
    a.buttons.forEach(function(el, id) {
      if (seen.has(id)) return;
      el.remove();
      a.buttons.delete(id);
    });
    // The game moved the focus (the focused button went, and its place passed on): the page follows it.
    if (tree.focus !== a.focus || (had && !had.isConnected)) {
      a.focus = tree.focus;
      var to = tree.focus === null ? null : a.buttons.get(tree.focus);
      if (to && document.activeElement !== to) to.focus({preventScroll: true});
    }
  },

  // Polite: said after whatever is being said. Each line is a new element, so the same words said twice
  // are heard twice; the oldest go.
  a11ySay: function(text) {
    var a = RB.a11y;
    if (!a || !text) return;
    var line = document.createElement('div');
    line.textContent = text;
    a.live.appendChild(line);
    while (a.live.children.length > 6) a.live.removeChild(a.live.firstChild);
  },
});

var LibraryRebusanWebA11y = {
  rbweb_a11y_tree__deps: ['$RB'],
  rbweb_a11y_tree: function(json) { RB.a11yTree(JSON.parse(UTF8ToString(json))); },

  rbweb_a11y_say__deps: ['$RB'],
  rbweb_a11y_say: function(text) { RB.a11ySay(UTF8ToString(text)); },
};

autoAddDeps(LibraryRebusanWebA11y, '$RB');
mergeInto(LibraryManager.library, LibraryRebusanWebA11y);
