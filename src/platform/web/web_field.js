// web_field.js: the clipboard, and a real text field laid over the one the game draws (the save code), so
// a phone's own keyboard types into it and a paste lands in it; while it stands, a paste anywhere on the
// page (Ctrl+V) lands there too. The game draws the text; the page's field is unseen and only takes it.

// This file's part of RB (web_platform.js, linked first), added to that one object as the library is read.
Object.assign(LibraryManager.library.$RB, {
  field: null,            // the <input>, made at the first call
  fieldText: null,        // the field's text as the player left it, not yet handed to the game (null: none)
  fieldComposing: false,  // a phone keyboard is composing a word: the game waits for its end
  fieldBytes: null,       // the text handed over, between its length and its copy

  fieldMake: function() {
    var el = document.createElement('input');
    el.id = 'rebusan-field';
    el.type = 'text';
    el.autocomplete = 'off';
    el.spellcheck = false;
    el.maxLength = 200;  // a code pasted within the message it was shared in
    el.setAttribute('autocapitalize', 'characters');
    el.setAttribute('autocorrect', 'off');
    el.setAttribute('aria-label', 'Kode simpan');
    // Unseen over the drawn field; 16px, so a phone does not zoom in as it takes the focus.
    el.style.cssText = 'position:fixed;z-index:1;margin:0;padding:0;border:0;box-sizing:border-box;' +
        'background:transparent;color:transparent;caret-color:transparent;outline:none;font-size:16px;';
    var take = function() {
      if (!RB.fieldComposing) RB.fieldText = el.value;
    };
    el.addEventListener('input', take);
    el.addEventListener('compositionstart', function() { RB.fieldComposing = true; });
    el.addEventListener('compositionend', function() {
      RB.fieldComposing = false;
      take();
    });
    // Keys typed here are the field's (the game would type them twice); Enter and Escape are the game's.
    el.addEventListener('keydown', function(e) {
      if (e.key !== 'Enter' && e.key !== 'Escape') e.stopPropagation();
    });
    window.addEventListener('paste', function(e) {
      if (!RB.field || RB.field.hidden || e.target === RB.field) return;
      var t = e.clipboardData && e.clipboardData.getData('text');
      if (!t) return;
      e.preventDefault();
      RB.fieldText = (RB.fieldText !== null ? RB.fieldText : RB.field.value) + t;
    });
    document.body.appendChild(el);
    RB.field = el;
  },
});

var LibraryRebusanWebField = {
  rbweb_copy: function(textPtr) {
    var text = UTF8ToString(textPtr);
    if (navigator.clipboard && navigator.clipboard.writeText) {
      navigator.clipboard.writeText(text).catch(function() {});
      return 1;
    }
    // An older browser: a selected text area and the copy command.
    var area = document.createElement('textarea');
    area.value = text;
    area.style.cssText = 'position:fixed;left:-1000px;top:0;';
    document.body.appendChild(area);
    area.select();
    var ok = false;
    try {
      ok = document.execCommand('copy');
    } catch (err) {
    }
    area.remove();
    return ok ? 1 : 0;
  },

  rbweb_text_field__deps: ['$RB'],
  rbweb_text_field: function(l, t, r, b, textPtr) {
    if (!RB.field) RB.fieldMake();
    var el = RB.field, c = RB.canvas.getBoundingClientRect(), box = RB.cssBox;
    el.hidden = false;
    el.style.left = (c.left + box.x + l * box.s) + 'px';
    el.style.top = (c.top + box.y + t * box.s) + 'px';
    el.style.width = ((r - l) * box.s) + 'px';
    el.style.height = ((b - t) * box.s) + 'px';
    var given = RB.fieldText;
    RB.fieldText = null;
    // The game's text, kept to a code's form, is what the field holds from now on.
    if (!RB.fieldComposing && given === null) {
      var text = UTF8ToString(textPtr);
      if (el.value !== text) el.value = text;
    }
    if (given === null) return -1;
    RB.fieldBytes = new TextEncoder().encode(given);
    return RB.fieldBytes.length;
  },

  rbweb_text_field_copy__deps: ['$RB'],
  rbweb_text_field_copy: function(out, size) {
    if (RB.fieldBytes) HEAPU8.set(RB.fieldBytes.subarray(0, size), out);
    RB.fieldBytes = null;
  },

  rbweb_text_field_off__deps: ['$RB'],
  rbweb_text_field_off: function() {
    if (!RB.field || RB.field.hidden) return;
    RB.field.blur();
    RB.field.hidden = true;
    RB.fieldText = null;
  },
};

autoAddDeps(LibraryRebusanWebField, '$RB');
mergeInto(LibraryManager.library, LibraryRebusanWebField);
