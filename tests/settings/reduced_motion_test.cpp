// Less motion: pulses, dances, slides and blinks stop, so a screen that waits for the player asks for
// the same picture frame after frame, and a platform draws nothing for it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "picture/board.h"
#include "picture/level_screen.h"
#include "picture/win.h"
#include "screens/framing.h"
#include "settings/settings.h"
#include "support/sim.h"

namespace rebusan {
namespace {

using test::Sim;

using Frame = std::vector<rb::Recorder::Drawn>;

Frame drawn(const Sim& s) { return {s.rec.drawn().begin(), s.rec.drawn().end()}; }

bool same(const rb::Recorder::Drawn& a, const rb::Recorder::Drawn& b) {
  if (a.view != b.view || a.text != b.text) return false;
  if (a.text)
    return a.label.text == b.label.text && a.label.x == b.label.x && a.label.y == b.label.y &&
           a.label.xscale == b.label.xscale && a.label.yscale == b.label.yscale && a.label.alpha == b.label.alpha &&
           a.label.colour == b.label.colour && a.label.font == b.label.font;
  const rb::SpriteCall &p = a.sprite, &q = b.sprite;
  return p.sprite == q.sprite && p.frame == q.frame && p.x == q.x && p.y == q.y && p.xscale == q.xscale &&
         p.yscale == q.yscale && p.rotation == q.rotation && p.alpha == q.alpha;
}

// How many of the next `frames` frames ask for a picture other than the frame before.
int changed_frames(Sim& s, int frames) {
  int changed = 0;
  Frame before = drawn(s);
  for (int i = 0; i < frames; ++i) {
    s.frames(1);
    Frame now = drawn(s);
    const bool equal = now.size() == before.size() && std::equal(now.begin(), now.end(), before.begin(), same);
    changed += equal ? 0 : 1;
    before = std::move(now);
  }
  return changed;
}

struct Scene {
  const char* name;
  std::function<void(Sim&)> set;  // goes there and lets what it starts with settle
};

void room(Sim& s, const char* name, int settle) {
  s.world.goto_room(name);
  s.frames(settle);
}

const Scene kScenes[] = {
    {"the title", [](Sim& s) { room(s, kTitleRoom, 30); }},
    {"how to play", [](Sim& s) { room(s, "lvlMain", 5); }},
    {"the level list", [](Sim& s) { room(s, "lvlMap", 30); }},
    {"the privacy statement", [](Sim& s) { room(s, "room7", 30); }},
    {"a level with the hint's offer",
     [](Sim& s) {
       s.level(0);
       s.frames(int(7 * s.world.frame_rate()));  // the offer comes at 5 s, with a pop
     }},
    {"a full row that is wrong",
     [](Sim& s) {
       s.level(0);
       for (char c : std::string("IRAHATAM")) s.tap_letter(c);
       s.frames(20);
     }},
    {"the win",
     [](Sim& s) {
       s.level(0);
       s.solve();
       s.frames(90);
     }},
    {"the bonus round before its start",
     [](Sim& s) {
       s.g().Gcatlvl.at(0) = 4;
       room(s, "rm1", 30);
     }},
};

TEST(ReducedMotion, AScreenThatWaitsAsksForTheSamePictureFrameAfterFrame) {
  for (const Scene& scene : kScenes) {
    SCOPED_TRACE(scene.name);
    Sim s;
    s.write(kSettingsFile, "[settings]\nmotion=1\n");
    s.start();
    s.frames(1);
    scene.set(s);
    EXPECT_EQ(changed_frames(s, 60), 0);
  }
}

// Left to the device: its wish holds, and the title breathes again without it.
TEST(ReducedMotion, FollowsTheDeviceUnlessThePlayerChose) {
  struct Case {
    const char* stored;
    bool device_asks, still;
  } const cases[] = {
      {"", true, true},
      {"", false, false},
      {"[settings]\nmotion=2\n", true, false},
      {"[settings]\nmotion=1\n", false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.stored) + (c.device_asks ? " device asks" : ""));
    Sim s;
    s.write(kSettingsFile, c.stored);
    s.rec.reduce_motion = c.device_asks;
    s.start();
    s.frames(1);
    room(s, kTitleRoom, 30);
    EXPECT_EQ(changed_frames(s, 60) == 0, c.still);
  }
}

// The slides become a short fade where the slide comes to rest; the mascot stands instead of dancing.
TEST(ReducedMotion, SlidesFadeInWhereTheyWouldRest) {
  double rest_x[2], rest_y[2];
  int fade = 0;
  for (int still = 0; still < 2; ++still) {
    Sim s;
    s.write(kSettingsFile, still ? "[settings]\nmotion=1\n" : "");
    s.start();
    s.frames(1);
    s.level(0);
    s.solve();
    auto* pic = s.world.first<img_lvl>();
    auto* mascot = s.world.first<smith_win>();
    ASSERT_TRUE(pic && mascot);
    if (still) {
      EXPECT_LT(mascot->alpha, 1);
      while (mascot->alpha < 1 && fade < 100) {
        s.frames(1);
        ++fade;
      }
    }
    s.frames(60);
    EXPECT_EQ(mascot->frame == 0, bool(still));
    rest_x[still] = pic->x;
    rest_y[still] = mascot->y;
  }
  EXPECT_NEAR(rest_x[1], rest_x[0], 1e-6);
  EXPECT_NEAR(rest_y[1], rest_y[0], 1e-6);
  EXPECT_LE(fade, int(SlideIn::kFadeFrames));
}

}  // namespace
}  // namespace rebusan
