// progress.h: the progress file data.ini: coins and, per category, the level reached.
#pragma once

#include <string>

#include "runtime/world.h"

namespace rebusan {

inline constexpr const char* kProgressFile = "data.ini";
inline constexpr const char* kProgressSection = "dat";

// Start-up: Gscore from skor (50 when missing), whole and at least 0; Gcatlvl[c] from lv<c> (0 when
// missing), whole and within 0 .. Gimgno[c].
void progress_read(rb::World& w);
// A won picture level, when the next button appears: lv = the won level + 1, skor = Gscore.
void progress_write_won(rb::World& w);
// A passed bonus round, whose level is already raised: lv = Gcatlvl, skor = Gscore.
void progress_write_bonus(rb::World& w);
// The same for any other moment (a save code taken in); false when the file could not be written.
bool progress_write_current(rb::World& w);

// The coins as their badge shows them, in at most five characters: every digit up to 99999, then
// thousands (rb), millions (jt), billions (M) and trillions (T), rounded down; a count that a hand
// edit made larger still is "999T+".
std::string coin_text(double coins);

}  // namespace rebusan
