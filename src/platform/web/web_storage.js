// web_storage.js: the save files in localStorage (in the page's memory where the browser refuses it).

// This file's part of RB (web_platform.js, linked first), added to that one object as the library is read.
Object.assign(LibraryManager.library.$RB, {
  STORE_PREFIX: 'rebusan/',

  memoryStore: null,    // when the browser refuses localStorage
  lastRead: null,       // {name, bytes}: the stored text whose size was just asked for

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
});

var LibraryRebusanWebStorage = {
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
};

autoAddDeps(LibraryRebusanWebStorage, '$RB');
mergeInto(LibraryManager.library, LibraryRebusanWebStorage);
