// web_later.js: the later package (every picture past the first screens, emoji, fonts, sounds) and its download.

// This file's part of RB (web_platform.js, linked first), added to that one object as the library is read.
Object.assign(LibraryManager.library.$RB, {
  LATER_DATA: 'rebusan_later.data',
  LATER_SIZE: '/assets/later.json',  // the boot package says how large the later one is

  later: 0,                     // the later package: 0 not asked for, 1 loading, 2 in the file system
  laterTries: 0,
  laterGot: 0, laterSize: 0,    // its bytes received, and how many there are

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
      // The same failure again: the service worker's copy may be what fails; it fetches its files anew.
      if (RB.laterTries === 2 && window.rebusanUpdates) rebusanUpdates.refetch();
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
});

var LibraryRebusanWebLater = {
  rbweb_later_progress__deps: ['$RB'],
  rbweb_later_progress: function() { return RB.later === 2 ? 1 : RB.laterSize ? Math.min(1, RB.laterGot / RB.laterSize) : 0; },

  rbweb_later_ready__deps: ['$RB'],
  rbweb_later_ready: function() { return RB.later === 2 ? 1 : 0; },
};

autoAddDeps(LibraryRebusanWebLater, '$RB');
mergeInto(LibraryManager.library, LibraryRebusanWebLater);
