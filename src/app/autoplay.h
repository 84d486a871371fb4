// autoplay.h: a bot that plays a new player's whole game through the screens, with touches only.
#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>

#include "runtime/recorder.h"
#include "runtime/world.h"

namespace rebusan {

struct AutoplayOptions {
  int level_budget = 3000;  // frames one level may take, counted from the end of the one before
  int stop_after = -1;      // stop once this many levels are finished (-1: the whole category)
};

// A platform with overlays of its own (a message, the house card): touches go in through it, so
// one on top takes them first, and cover tells what covers the game and where a player taps to
// close it (x NaN while there is nothing to tap yet). Without them touches go to the game.
struct AutoplayOverlays {
  std::function<void(const rb::InputEvent&)> touch;
  std::function<bool(double* x, double* y)> cover;
};

struct AutoplayResult {
  bool ok = false;
  int levels = 0;       // levels finished in this run
  double coins = 0;     // at the end
  uint64_t frames = 0;  // frames run in all
  double level = 0;     // on failure: the level index that could not be finished
  std::string reason;   // on failure: what the bot was waiting for
};

// Plays from the world's present screen (a world set up by setup_game) until the category is
// finished: injects pointer events at display points through rec, exactly as a finger would.
// Prints one JSON line per finished level and a summary line to out (or an error line).
// before_frame runs before every frame (a window's event pump).
AutoplayResult autoplay(rb::World& world, rb::Recorder& rec, std::ostream& out, const AutoplayOptions& options = {},
                        std::function<void()> before_frame = {}, AutoplayOverlays overlays = {});

}  // namespace rebusan
