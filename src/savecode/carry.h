// carry.h: the game as a save code carries it, and a code taken into the game and its saves.
#pragma once

#include "runtime/world.h"
#include "savecode/save_code.h"

namespace rebusan {

// The level and coins in play, the quiz's bests as stored (with what the game wrote and could not
// store yet), and the settings in force.
SaveState current_save(rb::World& w);

// What taking a code in changed.
struct Carried {
  bool level = false, coins = false, bests = false, settings = false;
  bool stored = true;  // every save it touched was written (a failure is told as for any save)
  bool any() const { return level || coins || bests || settings; }
};

// Merges the code in (nothing is taken back) and stores what rose: data.ini, xyz.ini, settings.ini.
Carried carry_in(rb::World& w, const SaveState& code);

}  // namespace rebusan
