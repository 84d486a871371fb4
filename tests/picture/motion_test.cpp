// The animated base, the tap-and-release button, breathing and the slide-in, frame by frame.
#include <gtest/gtest.h>

#include "picture/dancer.h"
#include "picture/level_screen.h"
#include "runtime/real.h"
#include "support/sim.h"

namespace rebusan {
namespace {

using test::Sim;

TEST(Motion, CrossPopFromRestEndsAtExactlyOneInTheSeventhFrame) {
  Sim sim;
  sim.start();
  sim.stay();
  auto& d = sim.world.create<btn_dancer_cross>(0, 0);
  pop(d);
  std::vector<double> seen;
  for (int i = 0; i < 7; ++i) {
    sim.frames(1);
    seen.push_back(d.scale);
  }
  const double want[] = {1.05, 1.1025, 1.157625, 1.088168, 1.022878, 0.961506, 1};
  for (int i = 0; i < 7; ++i) EXPECT_NEAR(seen[size_t(i)], want[i], 1e-5) << "frame " << i + 1;
  EXPECT_EQ(d.scale, 1);
  EXPECT_EQ(d.binflate + d.bflate, 0);
}

TEST(Motion, BasePopWithoutThePulseTakes37FramesAndAPulsingPopNeverEnds) {
  Sim sim;
  sim.start();
  sim.stay();
  auto& quiet = sim.world.create<btn_dancer_PAPA>(0, 0);
  quiet.bdance = 0;
  pop(quiet);
  auto& lively = sim.world.create<btn_dancer_PAPA>(0, 0);
  pop(lively);
  int frames = 0;
  double low = 9, high = 0;
  while (rb::truthy(quiet.binflate + quiet.bflate) && frames < 100) {
    sim.frames(1);
    ++frames;
  }
  for (int i = 0; i < 300; ++i) {
    sim.frames(1);
    low = std::min(low, lively.scale);
    high = std::max(high, lively.scale);
  }
  EXPECT_EQ(frames, 37);
  EXPECT_EQ(quiet.scale, 1);
  EXPECT_EQ(lively.binflate, 1);
  EXPECT_NEAR(low, 0.947, 0.002);
  EXPECT_NEAR(high, 1.067, 0.003);
}

TEST(Motion, BreathingSnapsAtTheFortiethFrameAndStaysInItsBand) {
  Sim sim;
  sim.start();
  sim.stay();
  auto& e = sim.world.create<btn_dancer_PAPA>(0, 0);
  double a = 1, low = 9, high = 0;
  int first_snap = -1;
  for (int n = 1; n <= 4000; ++n) {
    const double before = e.scale;
    breathe(e, a);
    if (first_snap < 0 && e.scale < before - 0.01) first_snap = n;
    low = std::min(low, e.scale);
    high = std::max(high, e.scale);
  }
  EXPECT_EQ(first_snap, 40);
  EXPECT_GE(low, 0.951 - 1e-6);
  EXPECT_LE(high, 1.039 + 1e-6);
}

TEST(Motion, TheLevelPictureSlidesInFromOffTheLeftAndStopsShort) {
  Sim sim;
  sim.start();
  sim.stay();
  auto& pic = sim.world.create<img_lvl>(100, 500);  // 1000 px from its start at -900
  EXPECT_EQ(pic.x, -900);
  sim.frames(30);
  EXPECT_EQ(pic.x, 60);  // twelve moves of 80, 40 short
  EXPECT_EQ(pic.hspeed, 0);
}

struct Tapper : btn_play_PAPA {
  RB_ENTITY(Tapper, btn_play_PAPA)
  int acted = 0;

 protected:
  void act() override { ++acted; }
};

class TapButton : public ::testing::Test {
 protected:
  void SetUp() override {
    sim.start();
    sim.stay();
    button = &sim.world.create<Tapper>(540, 960);
    button->sprite = sim.world.assets().sprite("spbtn_next");
  }
  Sim sim;
  Tapper* button = nullptr;
};

TEST_F(TapButton, ActsOneFrameAfterAReleaseOverItOnly) {
  sim.frames(12);  // the 0.4 s guard has passed
  sim.press(540, 960);
  sim.frames(1);
  EXPECT_EQ(button->scale, 0.95);
  sim.release();
  sim.frames(1);
  EXPECT_EQ(button->acted, 0);
  EXPECT_EQ(button->scale, 1);
  sim.frames(1);
  EXPECT_EQ(button->acted, 1);
  // Sliding off before lifting does nothing; sliding on and lifting there fires.
  sim.drag(540, 960, 100, 100);
  sim.frames(1);
  EXPECT_EQ(button->acted, 1);
  EXPECT_EQ(button->scale, 1);
  sim.drag(100, 100, 540, 960);
  sim.frames(1);
  EXPECT_EQ(button->acted, 2);
}

TEST_F(TapButton, IgnoresTapsDuringItsGuardAndWhilePlayIsClosed) {
  sim.tap(540, 960);  // within 0.4 s of creation
  sim.frames(12);
  EXPECT_EQ(button->acted, 0);
  sim.g().Gcanplay = 0;
  sim.tap(540, 960);
  sim.frames(2);
  EXPECT_EQ(button->acted, 0);
  sim.g().Gcanplay = 1;
  sim.tap(540, 960);
  sim.frames(1);
  EXPECT_EQ(button->acted, 1);
}

}  // namespace
}  // namespace rebusan
