// Every screen has its way back on the screen, where the level's stands, and it leads where the back key does.
#include <gtest/gtest.h>

#include <string>

#include "bonus/bonus_round.h"
#include "screens/framing.h"
#include "support/sim.h"
#include "ui/ask.h"
#include "ui/pressables.h"

namespace rebusan {
namespace {

using test::Sim;

void open(Sim& sim, const char* room, double level = 0) {
  sim.start();
  sim.frames(1);
  sim.g().Gcatlvl.at(0) = level;
  sim.world.goto_room(room);
  sim.frames(15);  // past the buttons' guards
}

// The named button on the display, tapped at its centre; false when the screen has none.
bool tap_named(Sim& sim, const std::string& name, Pressable* seen = nullptr) {
  for (const Pressable& p : pressables(sim.world)) {
    if (p.name != name) continue;
    if (seen) *seen = p;
    sim.tap(p.cx(), p.cy());
    sim.frames(2);
    return true;
  }
  return false;
}

TEST(BackButton, EveryScreenHasOneWhereTheLevelsStands) {
  struct Case {
    const char* room;
    double level;
    const char* leads_to;
    double y;  // its centre on the display: the privacy screen's sits in its top bar
  } cases[] = {
      {"lvl0", 7, "lvlMap", 80},     {"lvlMap", 7, kTitleRoom, 80}, {"lvlMain", 0, kTitleRoom, 80},
      {"room7", 0, kTitleRoom, 100}, {"rm1", 4, "lvlMap", 80},  // a round not yet started
  };
  for (const Case& c : cases) {
    Sim sim;
    open(sim, c.room, c.level);
    Pressable back;
    ASSERT_TRUE(tap_named(sim, "Kembali", &back)) << c.room;
    EXPECT_DOUBLE_EQ(back.cx(), 80) << c.room;
    EXPECT_DOUBLE_EQ(back.cy(), c.y) << c.room;
    EXPECT_GE(back.box.r - back.box.l, 132) << c.room << ": a thumb's width";
    EXPECT_EQ(sim.room(), c.leads_to) << c.room;
  }
}

// A round under way asks before it is left, and stands still while it asks: its clock waits.
TEST(BackButton, ARoundUnderWayAsksFirstAndWaitsMeanwhile) {
  Sim sim;
  open(sim, "rm1", 4);
  ASSERT_TRUE(tap_named(sim, "Mulai"));
  sim.frames(120);  // the countdown, then a second of the answer clock
  ASSERT_TRUE(tap_named(sim, "Kembali"));
  ASSERT_TRUE(sim.world.exists<ui_ask>());
  EXPECT_EQ(sim.room(), "rm1");
  const double clock = sim.g().waktu;
  sim.frames(90);
  EXPECT_EQ(sim.g().waktu, clock) << "the clock waits for the answer";
  const auto list = pressables(sim.world);
  ASSERT_EQ(list.size(), 2u) << "nothing beneath the question is a button now";
  const Pressable* main = main_pressable(list);
  ASSERT_NE(main, nullptr);
  EXPECT_EQ(main->name, "Lanjut main") << "Enter stays";
  sim.frames(12);  // the answers' guard
  ASSERT_TRUE(tap_named(sim, "Lanjut main"));
  EXPECT_FALSE(sim.world.exists<ui_ask>());
  sim.frames(35);
  EXPECT_LT(sim.g().waktu, clock) << "and runs on after it";

  sim.key(kBackKey);  // the back key asks too; a second one stays
  ASSERT_TRUE(sim.world.exists<ui_ask>());
  sim.key(kBackKey);
  sim.frames(1);
  EXPECT_FALSE(sim.world.exists<ui_ask>());
  EXPECT_EQ(sim.room(), "rm1");

  ASSERT_TRUE(tap_named(sim, "Kembali"));
  sim.frames(12);
  ASSERT_TRUE(tap_named(sim, "Keluar"));
  EXPECT_EQ(sim.room(), "lvlMap");
}

}  // namespace
}  // namespace rebusan
