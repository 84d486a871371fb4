// offscreen_game.h: the game's assets and house cards on the desktop platform, offscreen at
// 540 x 960 (window pixel (x, y) is display point (2x, 2y)), no sound, seed 1, saves in data_dir.
#pragma once

#include <cstdlib>
#include <string>

#include "content/house_ads.h"
#include "platform/sdl/sdl_platform.h"
#include "support/sim.h"

namespace rebusan::test {

inline rb::SdlOptions offscreen_game(const std::string& data_dir) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  rb::SdlOptions opt;
  opt.assets = &game_assets();
  opt.data_dir = data_dir;
  opt.offscreen = true;
  opt.audio = false;
  opt.seed = 1;
  opt.house_ads = house_ads();
  return opt;
}

}  // namespace rebusan::test
