// monkey.h: a soak of random touches and keys on whatever screen is up, with the game's
// invariants checked after every frame.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>

#include "runtime/assets.h"
#include "runtime/platform.h"

namespace rebusan {

struct MonkeyOptions {
  uint64_t frames = 30000;
  uint64_t seed = 1;       // the same seed gives the same run
  int max_entities = 400;  // live entities at any moment
  int entry_growth = 30;   // a screen may start with at most this many more entities than at its first entry
};

struct MonkeyResult {
  bool ok = false;
  uint64_t frames = 0;   // frames run in all games
  int games = 0;         // worlds started (a new one each time the game ends)
  int max_entities = 0;  // the most live entities seen
  int levels = 0;        // the highest level index seen
  std::string room;      // on failure: the screen
  std::string reason;    // on failure: the invariant that broke
};

// Starts the game on platform and plays it for options.frames frames; when the game ends, starts
// a new world on the same storage and goes on. Prints a summary or an error line to out.
MonkeyResult monkey(const rb::Assets& assets, rb::Platform& platform, const MonkeyOptions& options, std::ostream& out);

}  // namespace rebusan
