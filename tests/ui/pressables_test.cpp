// The buttons of a screen, found from its live entities; Enter and Space on its main button; the pointer's hand.
#include "ui/pressables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "picture/board.h"
#include "picture/win.h"
#include "screens/framing.h"
#include "support/sim.h"

namespace rebusan {
namespace {

using test::Sim;

// Brings a started game to the given room. The level goes into category 0's entry before the room
// change, so the room is entered with it already in place. Checks that press or read buttons come
// after the 15 frames.
void open(Sim& sim, const char* room, double level = 0) {
  sim.start();
  sim.frames(1);
  sim.g().Gcatlvl.at(0) = level;
  sim.world.goto_room(room);
  sim.frames(15);  // past the buttons' guards
}

// Keeps the order in which pressables returns the buttons, which is what lets the tests compare by
// index and look at the last entries.
std::vector<std::string> names(Sim& sim) {
  std::vector<std::string> out;
  for (const Pressable& p : pressables(sim.world)) out.push_back(p.name);
  return out;
}

// Holds the list in a local so that it outlives the pointer main_pressable picks from it. A screen
// without a main button gives "".
std::string main_name(Sim& sim) {
  const auto list = pressables(sim.world);
  const Pressable* m = main_pressable(list);
  return m ? m->name : "";
}

// What a player finds on the screen, top to bottom and left to right, and what Enter presses there.
TEST(Pressables, EachScreenNamesItsButtonsInReadingOrder) {
  struct Case {
    const char* room;
    double level;
    std::vector<std::string> names;  // the list begins so, in this order
    // "" expects that the screen has no main button.
    const char* main;
  } cases[] = {
      {kTitleRoom,
       0,
       {"Pengaturan", "Suara: nyala", "Cara Bermain", "Main", "Kuis Lawan Waktu", "Game seru lain", "Lebih banyak game",
        "Coba juga!", "Kebijakan Privasi", "Bagikan"},
       "Main"},
      {"lvlMap", 7, {"Kembali", "Level 1 - 5, selesai", "Level 6 - 10", "Level 11 - 15, terkunci"}, "Level 6 - 10"},
      {"lvlMain", 0, {"Kembali", "Lanjut"}, "Lanjut"},
      {"rm1", 4, {"Kembali", "Mulai"}, "Mulai"},  // the cover's start: Enter starts the round
      {"lvl0", 0, {"Kembali", "Pengaturan", "Huruf"}, ""},
      {"room7", 0, {"Kembali"}, ""},
  };
  for (const Case& c : cases) {
    Sim sim;
    open(sim, c.room, c.level);
    const auto got = names(sim);
    // Guards the indexing of got below. A failure here ends the whole test, so the later cases
    // don't run.
    ASSERT_GE(got.size(), c.names.size()) << c.room;
    // Only the start of each name is compared: "Huruf" accepts a tile with whatever letter it
    // carries, and buttons beyond the listed ones are not checked.
    for (size_t i = 0; i < c.names.size(); ++i)
      EXPECT_EQ(got[i].substr(0, c.names[i].size()), c.names[i]) << c.room << " #" << i;
    EXPECT_EQ(main_name(sim), c.main) << c.room;
  }
}

TEST(Pressables, TheLevelNamesItsLettersAidsAndWhatCanBeTakenBack) {
  Sim sim;
  open(sim, "lvl0");
  auto got = names(sim);
  // rfind with position 0 matches only at the start of a name, so "Kembalikan huruf ..." would not
  // count as a tile.
  EXPECT_EQ(std::count_if(got.begin(), got.end(), [](const std::string& n) { return n.rfind("Huruf ", 0) == 0; }), 14);
  EXPECT_EQ(got[got.size() - 2], "Bantuan");
  EXPECT_EQ(got.back(), "Petunjuk, 10 koin");
  // The letter the first answer slot expects, copied before the tap and used again for the name of
  // the take-back button.
  const std::string first = sim.world.get<btn_input_done>(sim.g().Gmat[0])->c;
  sim.tap_letter(first[0]);
  got = names(sim);
  EXPECT_NE(std::find(got.begin(), got.end(), "Kembalikan huruf " + first), got.end());
}

// Enter and Space press the main button as a finger would: down in one frame, up in the next.
TEST(Pressables, EnterAndSpacePressTheMainButton) {
  // A new game for each key, because the first press already leaves the title screen.
  for (int key : {kEnterKey, kSpaceKey}) {
    Sim sim;
    open(sim, kTitleRoom);
    sim.key(key);
    sim.frames(3);
    EXPECT_EQ(sim.room(), "lvlMain") << key;
  }
  Sim win;
  open(win, "lvl0", 2);
  win.solve();
  win.frames(5);
  win.key(kEnterKey);
  win.frames(3);
  // Entered at index 2, so the next level is 3. The room stays lvl0, which is why the level is
  // checked as well.
  EXPECT_EQ(cur_level(win.g()), 3) << "the win card's next button";
  EXPECT_EQ(win.room(), "lvl0");
}

TEST(Pressables, WithoutAMainButtonEnterDoesNothing) {
  Sim sim;
  open(sim, "lvl0");
  sim.key(kEnterKey);
  sim.frames(3);
  EXPECT_EQ(sim.room(), "lvl0");
  // The room alone would not show a letter entered by Enter, so each answer slot must still be
  // empty; handles that are not slots are skipped.
  for (rb::Handle h : sim.g().Gmat) {
    if (auto* slot = sim.world.get<btn_input_done>(h)) {
      EXPECT_TRUE(slot->csel.empty());
    }
  }
}

TEST(Pressables, TheFocusedButtonComesBeforeTheMainOne) {
  Sim sim;
  open(sim, kTitleRoom);
  // The title's main button leads to lvlMain, so arriving in rmQuiz shows that the focus decided.
  sim.world.set_focus(sim.world.first<btn_quiz>()->handle());
  sim.key(kEnterKey);
  sim.frames(3);
  EXPECT_EQ(sim.room(), "rmQuiz");
}

TEST(Pressables, NoPressWhileTheFingerIsDown) {
  Sim sim;
  open(sim, kTitleRoom);
  sim.press(100, 600);  // on nothing
  sim.frames(1);
  // The press is never released, so both the direct call and the Enter key below meet a finger
  // that is still down.
  EXPECT_FALSE(press_default(sim.world));
  sim.key(kEnterKey);
  sim.frames(3);
  EXPECT_EQ(sim.room(), kTitleRoom);
}

TEST(Pressables, AMouseShowsAHandOverAButton) {
  Sim sim;
  open(sim, kTitleRoom);
  const btn_play_title* play = sim.world.first<btn_play_title>();
  // Sends one pointer move and runs a frame so that the game handles it before the recorded cursor
  // is read.
  auto hover = [&](double x, double y, rb::InputEvent::Device d) {
    rb::InputEvent e{rb::InputEvent::PointerMove, x, y, 0};
    e.device = d;
    sim.rec.inject_input(e);
    sim.frames(1);
    return sim.rec.cursor;
  };
  EXPECT_EQ(hover(play->x, play->y, rb::InputEvent::Device::Mouse), rb::Cursor::Hand);
  EXPECT_EQ(hover(100, 600, rb::InputEvent::Device::Mouse), rb::Cursor::Default);
  // Same point as the first check, so only the device makes the difference.
  EXPECT_EQ(hover(play->x, play->y, rb::InputEvent::Device::Touch), rb::Cursor::Default) << "a finger has no pointer";
}

}  // namespace
}  // namespace rebusan
