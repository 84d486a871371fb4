// settings.h: the player's own settings, kept in settings.ini apart from the progress, and what each
// one changes while the game runs. Every choice takes effect the moment it is made.
#pragma once

#include <string>

#include "runtime/world.h"

namespace rebusan {

inline constexpr const char* kSettingsFile = "settings.ini";
inline constexpr const char* kSettingsSection = "settings";
inline constexpr const char* kSoundKey = "sound";         // 1 on, 0 off
inline constexpr const char* kTextSizeKey = "text_size";  // TextSize
inline constexpr const char* kMotionKey = "motion";       // Motion
inline constexpr const char* kRelaxedKey = "relaxed";     // Relaxed

enum class TextSize { Normal = 0, Large = 1 };
enum class Motion { System = 0, Reduced = 1, Full = 2 };  // System: as the device asks
enum class Relaxed { Off = 0, Double = 1, Untimed = 2 };  // the bonus round's and the quiz's clocks

struct PlayerSettings {
  bool sound = true;
  TextSize text_size = TextSize::Normal;
  Motion motion = Motion::System;
  Relaxed relaxed = Relaxed::Off;
  bool operator==(const PlayerSettings&) const = default;
};

// Start-up: the settings as stored, and in force. A missing or unreadable file or key reads as its
// default; a value out of range reads as the nearest one that is not.
void settings_read(rb::World& w);
// What is in force now.
const PlayerSettings& player_settings(const rb::World& w);
// Puts s in force at once and stores it; false when the file could not be written (the settings still
// hold for this run, and the old file stays whole).
bool settings_write(rb::World& w, const PlayerSettings& s);
bool settings_write_sound(rb::World& w, bool on);

// Less motion: the player chose it, or left it to the device and the device asks for it.
bool reduced_motion(const rb::World& w);
// The reading screens' text grows by this (1 at normal size, at least a third more with large text).
double reading_scale(const rb::World& w);
inline constexpr double kLargeText = 4.0 / 3.0;
Relaxed relaxed_time(const rb::World& w);
// A clock's length in ticks as the player wants it: twice as long when relaxed, 0 for no clock.
double clock_ticks(const rb::World& w, double normal);
// What a relaxed run says on its result ("" when its clock ran as usual).
std::string relaxed_note(const rb::World& w);

}  // namespace rebusan
