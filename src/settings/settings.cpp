// settings.cpp: settings.ini read and written like every save (a failure is told once a run).
#include "settings/settings.h"

#include "core/globals.h"
#include "core/saves.h"
#include "runtime/real.h"

namespace rebusan {

namespace {

void apply(rb::World& w, const PlayerSettings& s) {
  G(w).prefs = s;
  w.set_sound_on(s.sound);
  w.platform().set_text_scale(s.text_size == TextSize::Large ? kLargeText : 1);
}

}  // namespace

void settings_read(rb::World& w) {
  SaveFile ini(w, kSettingsFile);
  PlayerSettings s;
  s.sound = rb::truthy(ini.read_real(kSettingsSection, kSoundKey, 1));
  s.text_size = TextSize(ini.read_whole(kSettingsSection, kTextSizeKey, 0, 0, 1));
  s.motion = Motion(ini.read_whole(kSettingsSection, kMotionKey, 0, 0, 2));
  s.relaxed = Relaxed(ini.read_whole(kSettingsSection, kRelaxedKey, 0, 0, 2));
  apply(w, s);
}

const PlayerSettings& player_settings(const rb::World& w) { return G(w).prefs; }

// The sound and the keys that changed are written: a hand edit of the others stays as it was.
bool settings_write(rb::World& w, const PlayerSettings& s) {
  const PlayerSettings old = player_settings(w);
  apply(w, s);
  SaveFile ini(w, kSettingsFile);
  ini.write_real(kSettingsSection, kSoundKey, s.sound ? 1 : 0);
  if (s.text_size != old.text_size) ini.write_real(kSettingsSection, kTextSizeKey, double(s.text_size));
  if (s.motion != old.motion) ini.write_real(kSettingsSection, kMotionKey, double(s.motion));
  if (s.relaxed != old.relaxed) ini.write_real(kSettingsSection, kRelaxedKey, double(s.relaxed));
  return ini.close();
}

bool settings_write_sound(rb::World& w, bool on) {
  PlayerSettings s = player_settings(w);
  s.sound = on;
  return settings_write(w, s);
}

bool reduced_motion(const rb::World& w) {
  const Motion m = player_settings(w).motion;
  return m == Motion::Reduced || (m == Motion::System && w.platform().system_reduces_motion());
}

double reading_scale(const rb::World& w) { return player_settings(w).text_size == TextSize::Large ? kLargeText : 1; }

Relaxed relaxed_time(const rb::World& w) { return player_settings(w).relaxed; }

double clock_ticks(const rb::World& w, double normal) {
  switch (relaxed_time(w)) {
    case Relaxed::Double:
      return 2 * normal;
    case Relaxed::Untimed:
      return 0;
    case Relaxed::Off:
      break;
  }
  return normal;
}

std::string relaxed_note(const rb::World& w) {
  switch (relaxed_time(w)) {
    case Relaxed::Double:
      return "Waktu santai: 2x lebih lama";
    case Relaxed::Untimed:
      return "Waktu santai: tanpa batas";
    case Relaxed::Off:
      break;
  }
  return "";
}

}  // namespace rebusan
