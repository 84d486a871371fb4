// One press of the back key moves exactly one screen, however long it is held.
#include "screens/back_keys.h"

#include <gtest/gtest.h>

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
