// One press of the back key moves exactly one screen, however long it is held.
#include "screens/back_keys.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "support/sim.h"

namespace rebusan {
namespace {

using test::Sim;

// A test world of plain screens, each carrying one back handler ("" for none).
struct Screen {
  const char* name;
  const char* handler;
};

void build(Sim& sim, const std::vector<Screen>& screens, const std::string& first) {
  sim.world.set_globals(std::make_unique<Globals>());  // as in the game: the level's key reads the win flag
  register_back_key_types(sim.world);
  for (const Screen& s : screens) {
    rb::RoomDef room{s.name};
    const std::string h = s.handler;
    if (h == "oback") room.place<oback>(0, 0);
    if (h == "oback2") room.place<oback2>(0, 0);
    if (h == "oBack0") room.place<oBack0>(0, 0);
    if (h == "oexit") room.place<oexit>(0, 0);
    sim.world.add_room(std::move(room));
  }
  sim.world.start(first);
}

void key_down(Sim& sim) { sim.rec.inject_input({rb::InputEvent::KeyDown, 0, 0, kBackKey}); }
void key_up(Sim& sim) { sim.rec.inject_input({rb::InputEvent::KeyUp, 0, 0, kBackKey}); }

struct BackCase {
  const char* what;
  std::vector<Screen> screens;
  const char* start;
  const char* after_hold;     // the screen after 8 frames of holding the key
  const char* after_release;  // "ended" when the game is over
};

class BackKey : public ::testing::TestWithParam<BackCase> {};

TEST_P(BackKey, OnePressMovesOneScreen) {
  const BackCase& c = GetParam();
  Sim sim;
  build(sim, c.screens, c.start);
  key_down(sim);
  sim.frames(8);
  EXPECT_EQ(sim.room(), c.after_hold);
  key_up(sim);
  sim.frames(2);
  EXPECT_EQ(sim.world.ended() ? "ended" : sim.room(), std::string(c.after_release));
}

INSTANTIATE_TEST_SUITE_P(
    Chains, BackKey,
    ::testing::Values(
        // a held key used to step back once a frame through every oback
        BackCase{"held", {{"a", "oback"}, {"b", "oback"}, {"c", "oback"}}, "c", "b", "b"},
        // the level's back key used to go on through the list's release to the title
        BackCase{"list", {{"lvlMain", "oexit"}, {"lvlMap", "oBack0"}, {"lvl0", "oback2"}}, "lvl0", "lvlMap", "lvlMap"},
        // and a release on a screen with oexit used to end the game
        BackCase{"exit", {{"lvlMain", "oexit"}, {"x", "oback"}}, "x", "lvlMain", "lvlMain"},
        // a press made on the screen itself acts on its release
        BackCase{"title", {{"lvlMain", ""}, {"lvlMap", "oBack0"}}, "lvlMap", "lvlMap", "lvlMain"},
        // the first back on an exit screen only shows its note (a second one leaves, below)
        BackCase{"note", {{"lvlMain", "oexit"}}, "lvlMain", "lvlMain", "lvlMain"},
        BackCase{"first", {{"a", "oback"}}, "a", "a", "a"}),  // nothing before the first screen
    [](const auto& info) { return std::string(info.param.what); });

TEST(BackKey, AFreshPressOnTheNextScreenActsAgain) {
  Sim sim;
  build(sim, {{"lvlMain", "oexit"}, {"a", "oback"}, {"b", "oback"}}, "b");
  sim.key(kBackKey);
  EXPECT_EQ(sim.room(), "a");
  sim.key(kBackKey);
  EXPECT_EQ(sim.room(), "lvlMain");
  EXPECT_FALSE(sim.world.ended());
  sim.key(kBackKey);
  EXPECT_FALSE(sim.world.ended());
  sim.key(kBackKey);
  EXPECT_TRUE(sim.world.ended());
}

bool note_shown(const Sim& sim) {
  for (const std::string& t : sim.texts())
    if (t == "Tekan sekali lagi untuk keluar") return true;
  return false;
}

// Like a phone app: the first back shows a note for two seconds; a second back within them leaves.
TEST(BackKey, ASecondBackWithinTheNotesTwoSecondsEndsTheGame) {
  struct Case {
    int gap;  // frames from the first back's release to the second's press
    bool ends;
  };
  for (Case c : {Case{1, true}, {55, true}, {58, true}, {62, false}, {200, false}}) {
    Sim sim;
    sim.start();
    sim.frames(1);
    sim.world.goto_room("lvlTitle");
    sim.frames(1);
    sim.key(kBackKey);
    EXPECT_TRUE(note_shown(sim)) << c.gap;
    EXPECT_FALSE(sim.world.ended());
    if (c.gap > 1) sim.frames(c.gap - 1);
    EXPECT_EQ(note_shown(sim), c.gap < 60) << c.gap;  // 60 frames: two seconds
    sim.key(kBackKey);
    EXPECT_EQ(sim.world.ended(), c.ends) << c.gap;
    if (!c.ends) {
      EXPECT_TRUE(note_shown(sim)) << "a late second back shows the note again";
    }
  }
}

// The note lies clear of everything the title shows but its backdrop: no button, no caption under it.
TEST(BackKey, TheExitNoteCoversNoButtonOrCaptionOfTheTitle) {
  struct Box {
    double x0, y0, x1, y1;
    bool meets(const Box& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
  };
  Sim sim;
  sim.start();
  sim.frames(1);
  sim.world.goto_room("lvlTitle");
  sim.frames(90);  // the title's pieces have come in
  sim.key(kBackKey);
  const rb::Assets& assets = sim.world.assets();
  const auto sprite_box = [&](const rb::SpriteCall& c) {
    const rb::SpriteDef& d = assets.sprite_def(c.sprite);
    const double x = c.x - d.origin_x * c.xscale, y = c.y - d.origin_y * c.yscale;
    return Box{x, y, x + d.width * c.xscale, y + d.height * c.yscale};
  };
  // A text's box from its font's height and a generous width: the display face is never wider than its height.
  const auto text_box = [&](const rb::TextCall& c) {
    const size_t lines = 1 + size_t(std::count(c.text.begin(), c.text.end(), '\n'));
    const double h = assets.font_def(c.font).size * c.yscale * double(lines),
                 w = h / double(lines) * double(c.text.size());
    const double x = c.halign == rb::HAlign::Center ? c.x - w / 2 : c.halign == rb::HAlign::Right ? c.x - w : c.x;
    const double y = c.valign == rb::VAlign::Middle ? c.y - h / 2 : c.y;
    return Box{x, y, x + w, y + h};
  };
  const int note_sprite = assets.sprite("spnote"), backdrop = assets.sprite("spbg_level");
  std::vector<Box> notes, others;
  std::vector<std::string> names;
  for (const auto& d : sim.rec.drawn()) {
    if (d.text && d.label.text == "Tekan sekali lagi untuk keluar") continue;
    if (!d.text && d.sprite.sprite == note_sprite) {
      notes.push_back(sprite_box(d.sprite));
    } else if (d.text || d.sprite.sprite != backdrop) {
      others.push_back(d.text ? text_box(d.label) : sprite_box(d.sprite));
      names.push_back(d.text ? d.label.text : assets.sprite_def(d.sprite.sprite).name);
    }
  }
  ASSERT_EQ(notes.size(), 1u);
  EXPECT_GE(notes[0].x0, 0);
  EXPECT_LE(notes[0].x1, 1080);
  EXPECT_LE(notes[0].y1, 1920);
  ASSERT_GT(others.size(), 10u) << "the title's buttons and captions";
  for (size_t i = 0; i < others.size(); ++i) EXPECT_FALSE(notes[0].meets(others[i])) << names[i];
}

TEST(BackKey, TheGamesListScreenGoesToTheTitleOnRelease) {
  Sim sim;
  sim.start();
  sim.frames(1);
  sim.world.goto_room("lvlMap");
  sim.frames(1);
  key_down(sim);
  sim.frames(5);
  EXPECT_EQ(sim.room(), "lvlMap");
  key_up(sim);
  sim.frames(1);
  EXPECT_EQ(sim.room(), "lvlTitle");
}

}  // namespace
}  // namespace rebusan
