// A screen that stands presents nothing on the desktop: with less motion the title and a level
// stand still and not one frame goes to the window; with motion they present what breathes.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "app/game.h"
#include "platform/sdl/sdl_platform.h"
#include "sdl/offscreen_game.h"
#include "support/sim.h"

namespace rebusan {
namespace {

TEST(StandingScreen, PresentsNothingWithLessMotion) {
  struct Case {
    const char* room;
    int motion;  // settings.ini: 1 less motion, 2 full
    bool presents;
  };
  for (const Case c : {Case{"lvlTitle", 1, false}, Case{"lvl0", 1, false}, Case{"lvlTitle", 2, true}}) {
    test::TempDir dir;
    std::ofstream(dir.file("settings.ini")) << "[settings]\nmotion=" << c.motion << "\n";
    rb::SdlPlatform platform(test::offscreen_game(dir.path()));
    std::string error;
    ASSERT_TRUE(platform.init(&error)) << error;
    rb::World world(platform, test::game_assets());
    setup_game(world, {});
    world.frame();
    world.goto_room(c.room);
    for (int i = 0; i < 60; ++i) world.frame();  // pictures in, slides done (the hint reminder comes at 5 s)
    ASSERT_EQ(world.room_name(), c.room);
    const uint64_t before = platform.frames_presented();
    for (int i = 0; i < 80; ++i) world.frame();
    EXPECT_EQ(platform.frames_presented() > before, c.presents)
        << c.room << " motion=" << c.motion << ": " << platform.frames_presented() - before << " of 80 presented";
  }
}

}  // namespace
}  // namespace rebusan
