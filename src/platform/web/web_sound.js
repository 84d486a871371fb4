// web_sound.js: sounds through Web Audio: decoded from the asset files, a limited number of voices.

// This file's part of RB (web_platform.js, linked first), added to that one object as the library is read.
Object.assign(LibraryManager.library.$RB, {
  MAX_VOICES: 32,
  SOUND_RATE: 44100,    // the sound files' own rate: decoding keeps it, the device's context resamples

  actx: null, decoder: null, unlocked: false,
  buffers: [],          // sound id -> AudioBuffer once decoded
  voices: [],           // {src, sound, priority}
  wantedLoops: null,    // loops asked for before their sound was decoded or the audio started: id -> priority
  soundsPending: 0,     // sounds still decoding

  // Sounds decode in an offline context, which needs no gesture: nothing asks the browser to start audio
  // before the player has touched the page (it would refuse, and say so on the console). A browser
  // without one decodes in the audio context itself, made at once as it always was.
  decodeContext: function() {
    if (!RB.decoder) {
      var Off = window.OfflineAudioContext || window.webkitOfflineAudioContext;
      try { RB.decoder = Off ? new Off(1, 1, RB.SOUND_RATE) : RB.makeAudio(); } catch (err) { RB.decoder = null; }
    }
    return RB.decoder;
  },

  makeAudio: function() {
    if (RB.actx) return RB.actx;
    var Ctx = window.AudioContext || window.webkitAudioContext;
    if (!Ctx) return null;
    // A game's sounds mix with the player's music, and the phone's silent switch silences them (Safari).
    try { if (navigator.audioSession) navigator.audioSession.type = 'ambient'; } catch (err) {}
    try { RB.actx = new Ctx(); } catch (err) { return null; }
    RB.wantedLoops.forEach(function(priority, id) {
      if (RB.buffers[id]) { RB.wantedLoops.delete(id); RB.startVoice(id, priority, true); }
    });
    return RB.actx;
  },

  // Audio starts only inside a gesture the browser counts: WebKit on phones lets a touchend, a pointerup,
  // a click or a key start it, synchronously in its handler; a touchstart or a pointerdown of a finger
  // does not. So the context is made and resumed right here, in the first such handler, and every later
  // gesture resumes it where the system stopped it (a call or another app: iOS's "interrupted").
  unlockAudio: function() {
    if (document.hidden) return;
    if (navigator.userActivation && !navigator.userActivation.isActive) return;  // not a gesture that counts
    var a = RB.makeAudio();
    if (!a) return;
    RB.unlocked = true;
    if (a.state !== 'running') RB.resumeAudio();
  },

  resumeAudio: function() {  // a promise in newer browsers, which may refuse outside a gesture: quietly
    var r = RB.actx && RB.actx.resume();
    if (r && r.catch) r.catch(function() {});
  },

  startVoice: function(id, priority, loop) {
    var a = RB.actx, buf = RB.buffers[id];
    if (RB.voices.length >= RB.MAX_VOICES) {  // all busy: cut the least important if this one matters more
      var victim = -1, lowest = priority;
      RB.voices.forEach(function(v, i) { if (v.priority < lowest) { victim = i; lowest = v.priority; } });
      if (victim < 0) return;
      RB.stopVoice(RB.voices[victim]);
    }
    var src = a.createBufferSource();
    src.buffer = buf;
    src.loop = !!loop;
    src.connect(a.destination);
    var voice = {src: src, sound: id, priority: priority};
    src.onended = function() { var i = RB.voices.indexOf(voice); if (i >= 0) RB.voices.splice(i, 1); };
    RB.voices.push(voice);
    src.start();
  },

  stopVoice: function(voice) {
    var i = RB.voices.indexOf(voice);
    if (i >= 0) RB.voices.splice(i, 1);
    try { voice.src.stop(); } catch (err) {}
  },
});

var LibraryRebusanWebSound = {
  rbweb_sound_load__deps: ['$RB', '$FS'],
  rbweb_sound_load: function(id, pathPtr) {
    var path = UTF8ToString(pathPtr), d = RB.decodeContext();
    if (!d) return;
    var bytes;
    try { bytes = FS.readFile(path); } catch (err) { console.warn('rebusan: no sound ' + path); return; }
    RB.soundsPending++;
    var decoded = function(buf) {
      RB.soundsPending--;
      RB.buffers[id] = buf;
      if (RB.actx && RB.wantedLoops.has(id)) {
        var priority = RB.wantedLoops.get(id);
        RB.wantedLoops.delete(id);
        RB.startVoice(id, priority, true);
      }
    };
    var failed = function() { RB.soundsPending--; console.warn('rebusan: cannot decode ' + path); };
    // Callbacks for older Safari, whose decodeAudioData gives no promise; a newer one's promise is settled too.
    var p = d.decodeAudioData(bytes.slice().buffer, decoded, failed);
    if (p && p.catch) p.catch(function() {});
  },

  rbweb_sound_play__deps: ['$RB'],
  rbweb_sound_play: function(id, priority, loop) {
    var a = RB.actx;
    if (!a || !RB.buffers[id]) {  // before the first gesture or still decoding: a loop starts when it can
      if (loop) RB.wantedLoops.set(id, priority);
      return;
    }
    if (!loop && a.state !== 'running') return;  // no burst of old effects on the first touch
    RB.startVoice(id, priority, loop);
  },

  rbweb_sound_stop__deps: ['$RB'],
  rbweb_sound_stop: function(id) {
    RB.wantedLoops.delete(id);
    RB.voices.filter(function(v) { return v.sound === id; }).forEach(RB.stopVoice);
  },

  rbweb_sounds_pending__deps: ['$RB'],
  rbweb_sounds_pending: function() { return RB.soundsPending; },
};

autoAddDeps(LibraryRebusanWebSound, '$RB');
mergeInto(LibraryManager.library, LibraryRebusanWebSound);
