// game.cpp: the one place where a world becomes the game.
#include "app/game.h"

#include "bonus/bonus_round.h"
#include "content/sprites.h"
#include "core/globals.h"
#include "screens/rooms.h"

namespace rebusan {

void add_game_sprites(rb::Assets& assets) {
  add_content_sprites(assets);
  add_bonus_sprites(assets);
}

void setup_game(rb::World& w, const GameOptions& options) {
  auto globals = std::make_unique<Globals>();
  globals->debug_build = options.debug;
  w.set_globals(std::move(globals));
  w.set_frame_rate(30);
  register_types(w);
  add_rooms(w);
  w.start("lvlMaster");
}

}  // namespace rebusan
