// settings_file.cpp: one key so far, read and written through the game's INI files.
#include "core/settings_file.h"

#include "runtime/ini.h"
#include "runtime/real.h"

namespace rebusan {

void settings_read(rb::World& w) {
  rb::IniFile ini(w.platform(), kSettingsFile);
  w.set_sound_on(rb::truthy(ini.read_real(kSettingsSection, kSoundKey, 1)));
}

bool settings_write_sound(rb::World& w, bool on) {
  w.set_sound_on(on);
  rb::IniFile ini(w.platform(), kSettingsFile);
  ini.write_real(kSettingsSection, kSoundKey, on ? 1 : 0);
  return ini.close();
}

}  // namespace rebusan
