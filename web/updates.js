// updates.js: the page's side of the service worker (web/sw.js). The worker is registered once the game
// has fetched what it needs itself, so on a first visit the two do not share the network. A new version,
// once its worker holds all of it, takes over where nothing is lost: at a start (before the game runs),
// or on a screen between levels (the title, the level list) with no message, card or unstored save
// open; never within a round. It takes over by a reload, which reads the saves afresh: they are never
// touched. A load that keeps failing asks the worker to fetch its files again (rebusanUpdates.refetch).
var rebusanUpdates = (function() {
  var sw = navigator.serviceWorker;
  var up = {refetch: function() {}};
  if (!sw) return up;
  // Screens with nothing in play: the start, the title, how to play, the level list, the privacy page.
  var RESTING = {lvlMaster: 1, lvlLogo: 1, lvlLoading: 1, lvlTitle: 1, lvlMain: 1, lvlMap: 1, room7: 1};
  var CHECK_MS = 30 * 60 * 1000;  // a page left open asks for a new version this often, between levels
  var asked = false, checked = Date.now();

  up.refetch = function() { if (sw.controller) sw.controller.postMessage({type: 'refetch'}); };

  // At a start the game has not run yet; later, it must stand between levels.
  function free() {
    var r = window.rebusan, room = r && r.room && r.room();
    if (!room) return true;
    return RESTING[room] === 1 && !r.messages() && !r.adOpen() && !(r.unsaved && r.unsaved());
  }

  function takeOver(reg) {
    if (asked || !reg || !reg.waiting || !free()) return;
    asked = true;
    reg.waiting.postMessage({type: 'take-over'});
  }

  // The page reloads only for a version it let take over (a first visit's worker takes over by itself).
  sw.addEventListener('controllerchange', function() { if (asked) location.reload(); });

  function look() {
    sw.getRegistration().then(function(reg) {
      if (!reg) return;
      takeOver(reg);
      if (!asked && Date.now() - checked > CHECK_MS && free()) {
        checked = Date.now();
        reg.update().catch(function() {});
      }
    }, function() {});
  }
  look();  // a version that came whole while the game was last open starts now
  setInterval(look, 1000);
  window.addEventListener('rebusan:loaded', function() { sw.register('sw.js').then(look, function() {}); });
  return up;
})();
