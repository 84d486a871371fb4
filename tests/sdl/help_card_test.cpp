// help_card_test.cpp: the level's help text after the house advert it asked for, closed with its
// cross or with the back key: one outcome, the help stays. The game on the desktop platform, offscreen,
// driven by real SDL events.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

#include "app/game.h"
#include "picture/help.h"
#include "platform/sdl/sdl_platform.h"
#include "runtime/recorder.h"
#include "sdl/offscreen_game.h"
#include "support/sim.h"

namespace rebusan {
namespace {

// Offscreen at 540 x 960: window pixel (x, y) is display point (2x, 2y).
class HelpAfterTheCard : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    platform = std::make_unique<rb::SdlPlatform>(test::offscreen_game(dir.path()));
    std::string error;
    ASSERT_TRUE(platform->init(&error)) << error;
    rec = std::make_unique<rb::Recorder>(*platform);
    world = std::make_unique<rb::World>(*rec, test::game_assets());
    setup_game(*world, {});
  }
  void TearDown() override {
    world.reset();
    rec.reset();
    platform.reset();
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) {
      platform->pump();
      world->frame();
    }
  }
  void push(SDL_Event e) { SDL_PushEvent(&e); }
  void tap(double x, double y) {
    SDL_Event e{};
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = int(x / 2);
    e.button.y = int(y / 2);
    e.type = SDL_MOUSEBUTTONDOWN;
    push(e);
    frames(1);
    e.type = SDL_MOUSEBUTTONUP;
    push(e);
    frames(2);
  }
  void back() {
    SDL_Event e{};
    e.key.keysym.sym = SDLK_ESCAPE;
    e.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
    e.type = SDL_KEYDOWN;
    push(e);
    frames(1);
    e.type = SDL_KEYUP;
    push(e);
    frames(2);
  }
  bool help_shown() {
    const auto* help = world->first<obantuan2>();
    if (!help) return false;
    const auto drawn = rec->drawn();
    return std::any_of(drawn.begin(), drawn.end(),
                       [&](const rb::Recorder::Drawn& d) { return d.text && d.label.text == help->rec.bantuan; });
  }

  test::TempDir dir;
  std::unique_ptr<rb::SdlPlatform> platform;
  std::unique_ptr<rb::Recorder> rec;
  std::unique_ptr<rb::World> world;
};

TEST_P(HelpAfterTheCard, StaysWhicheverWayTheCardIsClosed) {
  const std::string how = GetParam();
  world->goto_room("lvlTitle");  // the title starts the ad service
  frames(2);
  world->goto_room("lvl0");
  frames(20);
  // No card in the first three minutes of play; the service's clock runs as it is polled.
  std::vector<rb::AdEvent> ignored;
  for (int i = 0; i < rb::HouseAdOverlay::kGapFrames; ++i) platform->poll_ad_events(ignored);

  tap(300, 1680);  // the help button: its message, then the card
  ASSERT_TRUE(platform->message_open());
  tap(540, 960);  // the message closes
  frames(rb::HouseAdOverlay::kCloseDelayFrames + 5);
  ASSERT_TRUE(platform->house_ad_open());
  EXPECT_FALSE(help_shown()) << "the help waits while the card covers it";
  if (how == "cross")
    tap(936, 334);
  else
    back();
  ASSERT_FALSE(platform->house_ad_open()) << how;
  frames(2);
  EXPECT_EQ(world->room_name(), "lvl0") << how << ": the back key went no further";
  EXPECT_EQ(world->first<obantuan2>()->a, 1) << how;
  EXPECT_TRUE(help_shown()) << how;
}

INSTANTIATE_TEST_SUITE_P(Closes, HelpAfterTheCard, ::testing::Values("cross", "back"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace rebusan
