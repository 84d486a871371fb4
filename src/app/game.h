// game.h: builds a world that runs Rebusan, the same for every platform.
#pragma once

#include <memory>

#include "runtime/world.h"

namespace rebusan {

struct GameOptions {
  bool debug = false;  // the debug switch is on from start-up
};

// The sprites made from the content (level pictures, bonus question pictures), after the manifests.
void add_game_sprites(rb::Assets& assets);

// Globals, entity types and screens; then enters the start-up screen.
void setup_game(rb::World& w, const GameOptions& options);

}  // namespace rebusan
