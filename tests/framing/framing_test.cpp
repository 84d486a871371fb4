// The framing screens: when they move on, what they show, which outside service each calls.
#include "screens/framing.h"

#include <gtest/gtest.h>

#include "content/settings.h"
#include "support/sim.h"

namespace rebusan {
namespace {

using test::Sim;

class Framing : public ::testing::Test {
 protected:
  void SetUp() override { sim.start(); }
  // Frames until the screen changes (at most limit), counted from now.
  int frames_until_change(int limit) {
    const uint64_t visit = sim.world.room_visit();
    for (int n = 1; n <= limit; ++n) {
      sim.frames(1);
      if (sim.world.room_visit() != visit) return n;
    }
    return -1;
  }
  Sim sim;
};

TEST_F(Framing, TheSplashesMoveOnAfterFortyAndAHundredAndTenFrames) {
  EXPECT_EQ(sim.room(), "lvlLogo");
  EXPECT_EQ(frames_until_change(200), 40);
  EXPECT_EQ(sim.room(), "lvlLoading");
  EXPECT_EQ(frames_until_change(200), 110);
  EXPECT_EQ(sim.room(), kTitleRoom);
}

// On the web the title waits for its download: the loading screen stays, its bar showing the share in.
TEST_F(Framing, TheLoadingScreenStaysUntilTheDownloadIsIn) {
  sim.platform.progress = 0.25;
  EXPECT_EQ(frames_until_change(200), 40);
  ASSERT_EQ(sim.room(), "lvlLoading");
  const int bar = sim.world.assets().sprite("spobloading_bar");
  auto fill = [&] {
    for (const auto& d : sim.rec.drawn())
      if (!d.text && d.sprite.sprite == bar && d.sprite.frame == 1) return d.sprite.xscale;
    return -1.0;
  };
  EXPECT_EQ(frames_until_change(300), -1) << "well past its 110 frames";
  EXPECT_DOUBLE_EQ(fill(), 0.25);
  sim.platform.progress = 0.8;
  sim.frames(1);
  EXPECT_DOUBLE_EQ(fill(), 0.8);
  sim.platform.progress = 1;
  EXPECT_EQ(frames_until_change(5), 1);
  EXPECT_EQ(sim.room(), kTitleRoom);
}

TEST_F(Framing, TheLoadingStripShowsItsFramesByFrameCount) {
  sim.stay();  // the loading screen itself moves on at 110 frames
  auto* strip = &sim.world.create<obloading>(540, 1640);
  std::vector<int> shown;
  for (int n = 0; n < 109; ++n) {
    shown.push_back(int(strip->frame));
    sim.frames(1);
  }
  const int want[] = {0, 0, 1, 2, 3, 0, 1, 2, 3, 0, 1};  // per block of ten frames
  for (int n = 0; n < 109; ++n) EXPECT_EQ(shown[size_t(n)], want[n / 10]) << "frame " << n;
  sim.frames(1);
  EXPECT_EQ(strip->frame, 2);  // frame 110: held from here until the screen ends
  sim.frames(100);
  EXPECT_EQ(strip->frame, 2);
}

TEST_F(Framing, TheDescriptionTypesItselfOutOneCharacterAFrame) {
  sim.world.goto_room("lvlMain");
  sim.frames(1);  // the screen is entered at the end of this frame
  auto* d = sim.world.first<oketerangan>();
  sim.frames(1);
  EXPECT_EQ(d->tek, "");  // its first frame shows nothing
  sim.frames(1);
  EXPECT_EQ(d->tek, "R");
  sim.frames(3);
  EXPECT_EQ(d->tek, "Rebu");
  const std::string full = settings::kDescription;
  sim.frames(int(full.size()));
  EXPECT_EQ(d->tek, full);
}

TEST_F(Framing, TheTitleStartsTheAdServiceAtEveryEntry) {
  sim.frames(151);
  ASSERT_EQ(sim.room(), kTitleRoom);
  sim.world.goto_room("lvlMain");
  sim.frames(1);
  sim.world.goto_room(kTitleRoom);
  sim.frames(1);
  int inits = 0;
  for (auto& c : sim.rec.calls) inits += c.what == "ad_init" && c.arg == settings::kAdGameId;
  EXPECT_EQ(inits, 2);
  sim.ad_event({{"type", 503.0}, {"error", 2.0}});
  sim.frames(1);
  EXPECT_EQ(sim.world.first<hud_title>()->ad.result, "Did Fail To Load Interstitial");
  EXPECT_EQ(sim.world.first<hud_title>()->ad.error, 2);
}

TEST_F(Framing, ThePrivacyButtonWaitsForOpenPlay) {
  sim.world.goto_room(kTitleRoom);
  sim.frames(20);
  auto* p = sim.world.first<oprivas>();
  sim.g().Gcanplay = 0;
  sim.tap(p->x, p->y);
  sim.frames(1);
  EXPECT_EQ(sim.room(), kTitleRoom);
  sim.g().Gcanplay = 1;
  sim.tap(p->x, p->y);
  sim.frames(1);
  EXPECT_EQ(sim.room(), "room7");
}

TEST_F(Framing, ShareActsOnAReleaseOverItWhereverTheTouchBegan) {
  sim.world.goto_room(kTitleRoom);
  sim.frames(1);  // within the share button's guard, and with play closed: it acts all the same
  sim.g().Gcanplay = 0;
  auto* s = sim.world.first<oshare>();
  sim.press(540, 600);
  sim.frames(1);
  sim.move(s->x, s->y);
  sim.frames(1);
  sim.release();
  sim.frames(1);
  ASSERT_FALSE(sim.rec.messages.empty());
  EXPECT_EQ(sim.rec.messages.back().text, "Share keseruannya ke temen2 mu");
  EXPECT_EQ(sim.rec.calls.back().what, "share");
  EXPECT_EQ(sim.rec.calls.back().arg, settings::kStoreLink);
}

TEST_F(Framing, OtherGamesShowTheirMessagesAndTheAdvertOpensItsLink) {
  sim.world.goto_room(kTitleRoom);
  sim.frames(1);
  auto* g1 = sim.world.first<ogame>();
  sim.tap(g1->x, g1->y);
  auto* ad = sim.world.first<oiklan>();
  sim.tap(ad->x, ad->y);
  ASSERT_EQ(sim.rec.messages.size(), 2u);
  EXPECT_EQ(sim.rec.messages[0].text, settings::kOtherGames1);
  EXPECT_EQ(sim.rec.messages[1].text, settings::kOtherGameTitle);
  EXPECT_EQ(sim.rec.calls.back().what, "open_link");
  EXPECT_EQ(sim.rec.calls.back().arg, settings::kOtherGameLink);
}

TEST_F(Framing, ThePrivacyScreenStopsSoundOneEveryFrame) {
  sim.world.goto_room("room7");
  sim.frames(1);
  sim.clear_records();
  sim.world.play_sound("soumenu");
  sim.frames(3);
  int stops = 0;
  for (auto& s : sim.rec.sounds) stops += !s.play && sim.world.assets().sound_def(s.sound).number == 1;
  EXPECT_EQ(stops, 3);
}

TEST_F(Framing, MenuTilesPlaceThemselves) {
  sim.world.goto_room("lvlMain");
  sim.frames(1);
  std::vector<std::pair<double, double>> at;
  for (auto* e : sim.world.live_entities())
    if (std::string(e->type().name).rfind("omenutile", 0) == 0) at.push_back({e->x, e->y});
  const std::vector<std::pair<double, double>> want = {{540, 543},  {540, 713},  {1080 / 1.9, 883}, {540, 1053},
                                                       {540, 1223}, {540, 1393}, {540, 1563}};
  EXPECT_EQ(at, want);
}

TEST_F(Framing, ATouchOnHowToPlayMovesOnAtThePress) {
  sim.world.goto_room("lvlMain");
  sim.frames(1);
  sim.press(540, 960);
  sim.frames(1);
  EXPECT_EQ(sim.room(), "lvlMap");
  EXPECT_TRUE(sim.world.pointer().down);  // the release lands on the list
}

}  // namespace
}  // namespace rebusan

namespace rebusan {
namespace {

TEST(FramingBack, EveryScreenHasTheWayBackAPlayerExpects) {
  struct Case {
    const char* from;
    const char* to;  // "ended": the game ends
  };
  for (Case c : {Case{"lvlTitle", "ended"},
                 {"lvlMain", "lvlTitle"},
                 {"lvlMap", "lvlTitle"},
                 {"room7", "lvlTitle"},
                 {"lvl0", "lvlMap"}}) {
    test::Sim sim;
    sim.start();
    sim.g().Gcatlvl[0] = 1;
    sim.world.goto_room(c.from);
    sim.frames(1);
    ASSERT_EQ(sim.room(), c.from);
    sim.key(8);
    sim.frames(1);
    if (std::string(c.to) == "ended") {
      EXPECT_FALSE(sim.world.ended()) << "the first back on " << c.from << " only shows a note";
      sim.key(8);
      EXPECT_TRUE(sim.world.ended()) << c.from;
    } else {
      EXPECT_EQ(sim.room(), c.to) << c.from;
    }
  }
}

}  // namespace
}  // namespace rebusan
