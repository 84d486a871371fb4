// settings_file.h: the player's own settings in settings.ini, kept apart from the progress file.
#pragma once

#include "runtime/world.h"

namespace rebusan {

inline constexpr const char* kSettingsFile = "settings.ini";
inline constexpr const char* kSettingsSection = "settings";
inline constexpr const char* kSoundKey = "sound";  // 1 on, 0 off

// Start-up: the sound switch as stored; on when the file or the key is missing or unreadable.
void settings_read(rb::World& w);
// Sets the sound switch and stores it; false when the file could not be written (the switch still holds
// for this run, and the old file stays whole).
bool settings_write_sound(rb::World& w, bool on);

}  // namespace rebusan
