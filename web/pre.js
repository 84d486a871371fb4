// pre.js: runs before the game's module (emcc --pre-js): fetches the compressed wasm, puts the boot
// package that came inside the page (web/shell.js) into the file system before main(), and asks for the
// later package as soon as the module's own bytes are in, so it downloads while the module starts.

// The later package's download, begun early; the platform takes it over (src/platform/web/web_later.js, loadLater).
var rebusanLater = null;

function rebusanAskLater() {
  if (rebusanLater) return;
  var later = rebusanLater = {got: 0, onBytes: null};
  later.files = RebusanPack.load('rebusan_later.data', function(got) {
    later.got = got;
    if (later.onBytes) later.onBytes(got);
  });
  later.files.catch(function() {});  // told, and tried again, where it is taken over
}

if (typeof Module !== 'undefined') {
  // The wasm is kept compressed: fetch, inflate, then instantiate it ourselves.
  Module['instantiateWasm'] = function(imports, done) {
    RebusanPack.get('rebusan.wasm.gz').then(function(bytes) {
      rebusanAskLater();
      return RebusanPack.inflate(bytes);
    }).then(function(bytes) {
      return WebAssembly.instantiate(bytes, imports);
    }).then(function(got) { done(got.instance, got.module); }, function(err) { abort('wasm: ' + err); });
    return {};
  };

  // main() waits for the boot package (manifests, the first screens' pictures).
  if (!Module['preRun']) Module['preRun'] = [];
  else if (typeof Module['preRun'] === 'function') Module['preRun'] = [Module['preRun']];
  Module['preRun'].push(function() {
    addRunDependency('rebusan-boot');
    var boot = typeof RebusanShell !== 'undefined' && RebusanShell.boot;
    if (!boot) return abort('boot package: not in the page');
    boot.then(function(files) {
      files.forEach(function(f) {
        var path = '/assets/' + f.name;
        FS.mkdirTree(path.replace(/\/[^\/]*$/, ''));
        FS.writeFile(path, f.bytes);
      });
      removeRunDependency('rebusan-boot');
    }, function(err) { abort('boot package: ' + err); });
  });
}
