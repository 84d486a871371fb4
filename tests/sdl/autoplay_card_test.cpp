// The bot on the desktop platform plays as a player does: the house card that comes after a level
// is closed with its cross once the cross shows, and play goes on.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "app/autoplay.h"
#include "app/game.h"
#include "platform/sdl/sdl_platform.h"
#include "runtime/recorder.h"
#include "sdl/offscreen_game.h"
#include "support/sim.h"

namespace rebusan {
namespace {

TEST(AutoplayOnTheDesktop, ClosesTheHouseCardWithItsCross) {
  test::TempDir dir;
  std::ofstream(dir.file("data.ini")) << "[dat]\nlv0=5\nskor=50\n";  // the card comes after level 7
  rb::SdlPlatform platform(test::offscreen_game(dir.path()));
  std::string error;
  ASSERT_TRUE(platform.init(&error)) << error;
  rb::Recorder rec(platform);
  rb::World world(rec, test::game_assets());
  setup_game(world, {});
  // No card in the first three minutes of play; the service's clock runs as it is polled.
  std::vector<rb::AdEvent> ignored;
  for (int i = 0; i < rb::HouseAdOverlay::kGapFrames; ++i) platform.poll_ad_events(ignored);

  AutoplayOverlays overlays;
  overlays.touch = [&](const rb::InputEvent& e) { platform.touch(e); };
  overlays.cover = [&](double* x, double* y) { return platform.cover(x, y); };
  int covered = 0, longest = 0, run = 0;
  std::ostringstream out;
  auto watch = [&] {
    platform.pump();
    run = platform.house_ad_open() ? run + 1 : 0;
    covered += run > 0;
    longest = std::max(longest, run);
  };
  const AutoplayResult r = autoplay(world, rec, out, {3000, 3}, watch, overlays);
  ASSERT_TRUE(r.ok) << r.reason << "\n" << out.str();
  EXPECT_EQ(r.levels, 3);
  EXPECT_GT(covered, 0) << "the card came";
  EXPECT_LE(longest, rb::HouseAdOverlay::kCloseDelayFrames + 4) << "closed soon after its cross showed";
  EXPECT_FALSE(platform.house_ad_open());
}

}  // namespace
}  // namespace rebusan
