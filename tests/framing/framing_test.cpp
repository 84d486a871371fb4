// The framing screens: when they move on, what they show, which outside service each calls.
#include "screens/framing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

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

// Each menu tile holds its own piece of the description, inside it with padding; a piece being
// typed keeps all its lines from the start, so nothing jumps as it grows.
// Menu tile K's box in the room.
template <int K>
rb::Box tile_box(test::Sim& sim) {
  const auto* t = sim.world.first<omenutile<K>>();
  if (!t) return {};
  const double h = t->sprite_height() * t->yscale / 2;
  return {t->x - t->sprite_width() / 2, t->y - h, t->x + t->sprite_width() / 2, t->y + h};
}

TEST_F(Framing, TheDescriptionStandsInsideTheMenuTilesAndKeepsItsLinesWhileTyping) {
  sim.world.goto_room("lvlMain");
  sim.frames(1);
  const int font = sim.world.assets().font("font2");
  auto pieces = [&] {
    std::vector<rb::TextCall> out;
    for (const auto& d : sim.rec.drawn())
      if (d.text && d.label.font == font) out.push_back(d.label);
    return out;
  };
  sim.frames(5);
  auto typed = pieces();
  ASSERT_EQ(typed.size(), 1u);
  EXPECT_EQ(typed[0].text, "Rebu\n") << "the first tile's second line is held";
  sim.frames(int(std::string(settings::kDescription).size()));
  typed = pieces();
  ASSERT_EQ(typed.size(), 7u) << "one piece a tile";
  // Each tile as tall as its piece's lines: the piece stands inside it, padded.
  const double tile_top[] = {tile_box<1>(sim).t, tile_box<2>(sim).t, tile_box<3>(sim).t, tile_box<4>(sim).t,
                             tile_box<5>(sim).t, tile_box<6>(sim).t, tile_box<7>(sim).t};
  const double tile_bottom[] = {tile_box<1>(sim).b, tile_box<2>(sim).b, tile_box<3>(sim).b, tile_box<4>(sim).b,
                                tile_box<5>(sim).b, tile_box<6>(sim).b, tile_box<7>(sim).b};
  for (size_t k = 0; k < typed.size(); ++k) {
    const double tile_left = (k == 2 ? 1080 / 1.9 : 540) - 450;
    const double lines = double(std::count(typed[k].text.begin(), typed[k].text.end(), '\n') + 1);
    EXPECT_EQ(typed[k].valign, rb::VAlign::Top);
    EXPECT_EQ(typed[k].x, 540 - 450 + 50) << "every piece in line, tile " << k + 1;
    EXPECT_GE(typed[k].x - tile_left, 20) << "padded inside tile " << k + 1;
    EXPECT_GE(typed[k].y, tile_top[k] + 12) << "inside tile " << k + 1;
    EXPECT_LE(typed[k].y + lines * typed[k].line_sep * typed[k].yscale, tile_bottom[k] - 12) << "inside tile " << k + 1;
    EXPECT_LE(lines, 3) << "three lines at most in a tile";
    if (k > 0) {
      EXPECT_GT(tile_top[k], tile_bottom[k - 1]) << "tiles apart";
    }
  }
  EXPECT_NE(typed[5].text.find("100 poin"), std::string::npos) << "the bonus round's pass mark";
}

// The statement starts right under the top bar, reads at 14 CSS px or more on a 360 px wide phone
// (1080 display px to 360 CSS px), and its last line stands clear of the foot band when the screen
// is scrolled to its end; the bar and its back button stay where the thumb expects them.
TEST_F(Framing, ThePrivacyStatementStartsUnderItsBarReadsLargeAndEndsAboveTheFoot) {
  sim.world.goto_room("room7");
  sim.frames(15);  // past the button's guard
  const rb::Assets& assets = sim.world.assets();
  const int font = assets.font("fontsoal");
  std::vector<rb::TextCall> parts;
  for (const auto& d : sim.rec.drawn())
    if (d.text && d.label.font == font) parts.push_back(d.label);
  ASSERT_FALSE(parts.empty());
  const double bar = assets.sprite_def(assets.sprite("spbar_info")).height;
  EXPECT_GE(parts.front().y, bar);
  EXPECT_LE(parts.front().y, bar + 60) << "no empty band under the bar";
  const rb::TextCall& last = parts.back();
  const double glyph = assets.font_def(font).size * last.yscale;
  EXPECT_GE(glyph / 3, 14) << "CSS px on a 360 px wide phone";
  const double lines = double(std::count(last.text.begin(), last.text.end(), '\n') + 1);
  const double bottom = last.y + lines * last.line_sep;
  EXPECT_GT(last.line_sep, glyph);
  EXPECT_LE(bottom, sim.world.room_height() - 72) << "the foot band never covers the end";

  sim.drag(540, 1500, 540, 900);
  const double view_y = sim.world.view(0).y;
  EXPECT_EQ(view_y, sim.world.room_height() - 1920) << "scrolled as far as there is text";
  auto* back = sim.world.first<btn_back_fixed>();
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->y - view_y, 100);
  EXPECT_EQ(sim.world.first<obar_info>()->y, view_y);
  sim.tap(80, 100);
  sim.frames(1);
  EXPECT_EQ(sim.room(), kTitleRoom);
}

// A tap on the title's switch silences every sound, also those already playing, and the choice is
// kept in settings.ini; the progress file is not touched.
TEST_F(Framing, TheSoundSwitchSilencesEverySoundAndKeepsItsChoice) {
  sim.world.goto_room(kTitleRoom);
  sim.frames(15);
  auto* sw = sim.world.first<osound>();
  ASSERT_NE(sw, nullptr);
  EXPECT_EQ(sw->frame, 0);
  sim.clear_records();
  sim.tap(sw->x, sw->y);
  sim.frames(1);
  EXPECT_FALSE(sim.world.sound_on());
  EXPECT_TRUE(sim.stopped("soumenu")) << "what plays stops at once";
  EXPECT_EQ(sw->frame, 1) << "the switch shows it is off";
  EXPECT_EQ(sim.read("settings.ini"), "[settings]\nsound=0\n");
  EXPECT_EQ(sim.read("data.ini").find("sound"), std::string::npos);
  sim.clear_records();
  sim.world.play_sound("benar");
  EXPECT_FALSE(sim.played("benar"));

  sim.tap(sw->x, sw->y);
  sim.frames(1);
  EXPECT_TRUE(sim.world.sound_on());
  EXPECT_TRUE(sim.played("snklik")) << "a click says the sound is back";
  EXPECT_EQ(sw->frame, 0);
  EXPECT_EQ(sim.read("settings.ini"), "[settings]\nsound=1\n");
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
  sim.drag(540, 600, s->x, s->y);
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

// One touch, one action: the first touch on the how-to screen shows the whole text; the release of the
// touch that left it lands on the list, over the open first row, and does nothing there.
TEST_F(Framing, ATouchOnHowToPlayMovesOnAtThePressAndItsReleaseOpensNoLevel) {
  sim.world.goto_room("lvlMain");
  sim.frames(1);
  sim.tap(540, 550);
  EXPECT_EQ(sim.room(), "lvlMain");
  EXPECT_TRUE(sim.world.first<oketerangan>()->whole());
  sim.press(540, 550);
  sim.frames(1);
  EXPECT_EQ(sim.room(), "lvlMap");
  sim.frames(3);
  sim.release();
  sim.frames(2);
  EXPECT_EQ(sim.room(), "lvlMap");
  sim.tap(540, 550);
  sim.frames(1);
  EXPECT_EQ(sim.room(), "lvl0") << "a tap begun on the list opens the level";
}

}  // namespace
}  // namespace rebusan

namespace rebusan {
namespace {

// Once the game is in, a touch on a splash goes straight to the title; before that it waits its time.
TEST_F(Framing, ATouchOnALoadedSplashGoesOnToTheTitle) {
  for (const char* splash : {"lvlLogo", "lvlLoading"}) {
    Sim s;
    s.start();
    s.world.goto_room(splash);
    s.frames(2);
    s.platform.progress = 0.5;
    s.tap(540, 960);
    EXPECT_EQ(s.room(), splash) << "still loading";
    s.platform.progress = 1;
    s.tap(540, 960);
    EXPECT_EQ(s.room(), kTitleRoom) << splash;
    s.frames(15);
    EXPECT_EQ(s.room(), kTitleRoom) << "the touch's release lands on nothing";
  }
}

// A new player's first play shows how to play; a returning one's goes straight to the level where they
// stand (a bonus level to its round), and a finished game to its list.
TEST(TitlePlay, AReturningPlayerReachesTheCurrentLevelInOneTap) {
  struct Case {
    double level;
    bool seen_how_to;
    const char* leads_to;
  } cases[] = {{0, false, "lvlMain"}, {0, true, "lvl0"}, {7, false, "lvl0"}, {9, false, "rm1"}, {130, false, "lvlMap"}};
  for (const Case& c : cases) {
    Sim sim;
    sim.start();
    sim.frames(1);
    sim.g().Gcatlvl.at(0) = c.level;
    sim.g().howto_seen = c.seen_how_to ? 1 : 0;
    sim.world.goto_room(kTitleRoom);
    sim.frames(15);
    const auto* play = sim.world.first<btn_play_title>();
    sim.tap(play->x, play->y);
    sim.frames(2);
    EXPECT_EQ(sim.room(), c.leads_to) << c.level;
    if (std::string(c.leads_to) == "lvl0") {
      EXPECT_EQ(cur_level(sim.g()), c.level);
    }
  }
}

// The "?" on the logo opens how to play at any time; reading it to the end counts as seen.
TEST_F(Framing, TheLogosQuestionMarkOpensHowToPlay) {
  sim.g().Gcatlvl.at(0) = 7;
  sim.world.goto_room(kTitleRoom);
  sim.frames(15);
  const auto* help = sim.world.first<otitle_howto>();
  ASSERT_NE(help, nullptr);
  sim.tap(help->x, help->y);
  sim.frames(2);
  EXPECT_EQ(sim.room(), "lvlMain");
}

// The first touch shows the whole text, at once, and the line that says to go on shows only then; the
// next touch goes on. A mouse is told to click.
TEST_F(Framing, HowToPlaysFirstTouchShowsTheWholeTextTheNextGoesOn) {
  auto hint_shown = [&](const char* hint) {
    for (int n = 0; n < 60; ++n) {  // through a blink
      sim.frames(1);
      const auto texts = sim.texts();
      if (std::find(texts.begin(), texts.end(), hint) != texts.end()) return true;
    }
    return false;
  };
  sim.world.goto_room("lvlMain");
  sim.frames(30);
  EXPECT_FALSE(hint_shown(settings::kContinueHint)) << "while the text types itself out";
  sim.tap(540, 900);
  auto* text = sim.world.first<oketerangan>();
  EXPECT_TRUE(text->whole());
  EXPECT_EQ(text->tek, settings::kDescription);
  EXPECT_EQ(sim.room(), "lvlMain");
  EXPECT_TRUE(hint_shown(settings::kContinueHint));
  rb::InputEvent hover{rb::InputEvent::PointerMove, 540, 900, 0};
  hover.device = rb::InputEvent::Device::Mouse;
  sim.rec.inject_input(hover);
  EXPECT_TRUE(hint_shown(settings::kContinueHintMouse));
  sim.tap(540, 900);
  EXPECT_EQ(sim.room(), "lvlMap");
  EXPECT_EQ(sim.g().howto_seen, 1);
}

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

namespace rebusan {
namespace {

TEST(SoundSetting, StartUpObeysTheStoredSwitchAndAnUnreadableOneLeavesTheSoundOn) {
  struct Case {
    const char* file;  // nullptr: no settings.ini
    bool on;
  };
  for (Case c : {Case{nullptr, true},
                 {"[settings]\nsound=0\n", false},
                 {"[settings]\r\nsound = \"0\"\r\n", false},
                 {"[settings]\nsound=1\n", true},
                 {"[settings]\nsound=mati\n", true},
                 {"[lain]\nsound=0\n", true},
                 {"\x01\x02 rusak", true}}) {
    test::Sim sim;
    if (c.file) sim.write("settings.ini", c.file);
    sim.start();
    sim.frames(1);
    EXPECT_EQ(sim.world.sound_on(), c.on) << (c.file ? c.file : "no file");
    sim.clear_records();
    sim.world.play_sound("benar");
    EXPECT_EQ(sim.played("benar"), c.on);
  }
}

}  // namespace
}  // namespace rebusan
