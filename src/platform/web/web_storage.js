// web_storage.js: the save files in localStorage (in the page's memory where the browser refuses it), and
// the one tab that owns them.

// This file's part of RB (web_platform.js, linked first), added to that one object as the library is read.
Object.assign(LibraryManager.library.$RB, {
  STORE_PREFIX: 'rebusan/',
  SAVES_LOCK: 'rebusan-saves',      // the Web Lock that the tab which owns the saves holds while it lives
  TAKE_OVER: 'rebusan/take-over',   // sessionStorage: this tab asked to take the game over, then reloaded
  OWNER_WAIT_MS: 300,               // a lock not granted by then is another tab's (a reload's old page lets go sooner)

  memoryStore: null,    // when the browser refuses localStorage
  unstored: null,       // Set: files whose last write failed, which the game holds and the page could not store
  lastRead: null,       // {name, bytes}: the stored text whose size was just asked for
  // 0: asking; 1: this tab owns the saves; 2: another tab does (this one has not started); 3: another tab
  // took them over (this one stands still).
  savesOwner: 0,
  ownerWait: null,      // aborts the queued request when the player takes the game over instead

  // One tab owns the saves. A tab that finds them held waits in the lock's queue, so it starts by itself
  // once the other tab closes, and says so meanwhile; a tap takes the game over at once. A browser
  // without Web Locks plays as before.
  initSaves: function() {
    var cover = document.getElementById('rebusan-owner');
    if (!navigator.locks || !navigator.locks.request || !cover) { RB.savesOwner = 1; return; }
    var take = false;
    try { take = sessionStorage.getItem(RB.TAKE_OVER) === '1'; sessionStorage.removeItem(RB.TAKE_OVER); } catch (err) {}
    cover.addEventListener('pointerup', function(e) {
      e.preventDefault();
      if (RB.savesOwner === 2) {
        if (RB.ownerWait) RB.ownerWait.abort();
        RB.claimSaves(true);
      } else if (RB.savesOwner === 3) {
        // The game here is behind what the other tab saved: it starts afresh, reading the saves anew.
        try { sessionStorage.setItem(RB.TAKE_OVER, '1'); } catch (err) {}
        location.reload();
      }
    });
    RB.claimSaves(take);
    if (!take) setTimeout(function() { if (RB.savesOwner === 0) RB.setOwner(2); }, RB.OWNER_WAIT_MS);
  },

  claimSaves: function(steal) {
    var options = {steal: steal};
    if (!steal && window.AbortController) {
      RB.ownerWait = new AbortController();
      options = {signal: RB.ownerWait.signal};
    }
    // A page where locks are refused (a sandboxed frame) plays as before.
    var refused = function(err) { if (RB.savesOwner !== 1 && !(err && err.name === 'AbortError')) RB.setOwner(1); };
    try {
      navigator.locks.request(RB.SAVES_LOCK, options, function() {
        RB.ownerWait = null;
        RB.setOwner(1);
        return new Promise(function() {});  // held until the page goes
      }).catch(function(err) {
        // Taken over by another tab (or our own queued request called off): a running game stands still.
        if (RB.savesOwner === 1) RB.setOwner(3);
        else refused(err);
      });
    } catch (err) { refused(err); }
  },

  setOwner: function(owner) {
    RB.savesOwner = owner;
    var cover = document.getElementById('rebusan-owner');
    cover.hidden = owner < 2;
    if (owner < 2) return;
    cover.querySelector('.big').textContent = owner === 2 ? 'Rebusan sudah terbuka di tab lain' : 'Rebusan dibuka di tab lain';
    var tap = window.rebusanTap || 'Ketuk';  // "Klik" with a mouse (index.html)
    cover.querySelector('.small').textContent = owner === 2 ? tap + ' untuk bermain di tab ini' :
                                                              'Permainan di sini berhenti. ' + tap + ' untuk bermain di sini lagi';
    if (owner === 2) RB.loadLater();  // its fonts for these words, and the rest for a quick start on a tap
    if (owner === 3) {
      RB.releaseAll();
      if (RB.actx && RB.actx.state === 'running') RB.actx.suspend();
    }
  },

  storeGet: function(name) {
    try {
      var v = window.localStorage.getItem(RB.STORE_PREFIX + name);
      if (v !== null) return v;
    } catch (err) {}
    return RB.memoryStore.has(name) ? RB.memoryStore.get(name) : null;
  },

  // A stored text as UTF-8 bytes, kept until the copy that follows its size, so both see the same; false
  // for one of more than limit bytes, which is never encoded (every character is a byte at least).
  storeBytes: function(name, limit) {
    var v = RB.storeGet(name), bytes = null;
    if (v !== null && v.length > limit) bytes = false;
    else if (v !== null) bytes = new TextEncoder().encode(v);
    if (bytes && bytes.length > limit) bytes = false;
    RB.lastRead = {name: name, bytes: bytes || null};
    return bytes;
  },
});

var LibraryRebusanWebStorage = {
  // Texts cross with their length both ways: a NUL inside a stored value survives.
  rbweb_store_size__deps: ['$RB'],
  rbweb_store_size: function(name, limit) {
    var bytes = RB.storeBytes(UTF8ToString(name), limit);
    return bytes === null ? -1 : bytes === false ? -2 : bytes.length;
  },

  rbweb_store_copy__deps: ['$RB'],
  rbweb_store_copy: function(namePtr, out, size) {
    var name = UTF8ToString(namePtr), last = RB.lastRead;
    var bytes = last && last.name === name ? last.bytes : RB.storeBytes(name, size);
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
      RB.unstored.delete(name);
      return 1;
    } catch (err) {
      // Storage full: the old value stays whole. A browser that refuses storage altogether keeps the
      // files in the page's memory so the run goes on, but nothing outlives the page: not stored.
      try { window.localStorage.getItem(RB.STORE_PREFIX + name); } catch (err2) { RB.memoryStore.set(name, data); }
      RB.unstored.add(name);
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

  rbweb_saves_owner__deps: ['$RB'],
  rbweb_saves_owner: function() { return RB.savesOwner === 1 ? 1 : 0; },
};

autoAddDeps(LibraryRebusanWebStorage, '$RB');
mergeInto(LibraryManager.library, LibraryRebusanWebStorage);
