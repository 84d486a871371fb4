// game.h: builds a world that runs Rebusan, the same for every platform.
#pragma once

#include <memory>

#include "runtime/world.h"

namespace rebusan {

struct GameOptions {
  bool debug = false;  // the debug switch is on from start-up
};

// Globals, entity types and screens; then enters the start-up screen.
void setup_game(rb::World& w, const GameOptions& options);

}  // namespace rebusan
