// web_sound.js: sounds through Web Audio: decoded from the asset files, a limited number of voices.

// This file's part of RB (web_platform.js, linked first), added to that one object as the library is read.
Object.assign(LibraryManager.library.$RB, {
  MAX_VOICES: 32,

  actx: null, unlocked: false,
  buffers: [],          // sound id -> AudioBuffer once decoded
  voices: [],           // {src, sound, priority}
  wantedLoops: null,    // loops asked for before their sound was decoded: id -> priority
  soundsPending: 0,     // sounds still decoding

  audio: function() {
    if (RB.actx) return RB.actx;
    var Ctx = window.AudioContext || window.webkitAudioContext;
    if (!Ctx) return null;
    try { RB.actx = new Ctx(); } catch (err) { return null; }
    return RB.actx;
  },

  // Browsers start audio only from a gesture; every touch or key tries until it runs.
  unlockAudio: function() {
    if (!RB.actx || document.hidden) return;
    RB.unlocked = true;
    if (RB.actx.state !== 'running') RB.actx.resume().catch(function() {});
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
    var path = UTF8ToString(pathPtr), a = RB.audio();
    if (!a) return;
    var bytes;
    try { bytes = FS.readFile(path); } catch (err) { console.warn('rebusan: no sound ' + path); return; }
    RB.soundsPending++;
    var done = function() { RB.soundsPending--; };
    a.decodeAudioData(bytes.slice().buffer).then(function(buf) {
      done();
      RB.buffers[id] = buf;
      if (RB.wantedLoops.has(id)) {
        var priority = RB.wantedLoops.get(id);
        RB.wantedLoops.delete(id);
        RB.startVoice(id, priority, true);
      }
    }, function() { done(); console.warn('rebusan: cannot decode ' + path); });
  },

  rbweb_sound_play__deps: ['$RB'],
  rbweb_sound_play: function(id, priority, loop) {
    var a = RB.actx;
    if (!a) return;
    if (!RB.buffers[id]) {  // still decoding: a loop starts when it is ready, an effect is dropped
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
