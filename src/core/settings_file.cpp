// settings_file.cpp: one key so far, read and written like every save (a failure is told once a run).
#include "core/settings_file.h"

#include "core/saves.h"
#include "runtime/real.h"

namespace rebusan {

void settings_read(rb::World& w) {
  SaveFile ini(w, kSettingsFile);
  w.set_sound_on(rb::truthy(ini.read_real(kSettingsSection, kSoundKey, 1)));
}

bool settings_write_sound(rb::World& w, bool on) {
  w.set_sound_on(on);
  SaveFile ini(w, kSettingsFile);
  ini.write_real(kSettingsSection, kSoundKey, on ? 1 : 0);
  return ini.close();
}

}  // namespace rebusan
