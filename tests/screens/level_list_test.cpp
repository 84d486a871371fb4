// The list screen: what each row shows and does for a level index, the tile, the back button, the keys.
#include "screens/level_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "screens/framing.h"
#include "support/sim.h"

namespace rebusan {
namespace {

using test::Sim;

double row_y(int k) { return 550 + 170 * (k - 1); }

// Starts the game with level index n and opens the list.
void open_list(Sim& sim, double n, bool debug = false) {
  sim.start(debug);
  sim.frames(1);
  sim.g().Gcatlvl.at(0) = n;
  sim.world.goto_room("lvlMap");
  sim.frames(2);  // enter, then draw
  ASSERT_EQ(sim.room(), "lvlMap");
}

// One letter a row: 'd' badge, 'l' padlock, 'o' neither, from the last drawn frame.
std::string shown(const Sim& sim) {
  const int badge = sim.world.assets().sprite("spHUD_done"), lock = sim.world.assets().sprite("spgembok");
  std::string out(26, 'o');
  for (const auto& d : sim.rec.drawn()) {
    if (d.text || d.view != 0) continue;
    for (int k = 1; k <= 26; ++k) {
      if (d.sprite.y != row_y(k)) continue;
      if (d.sprite.sprite == badge && d.sprite.x == 540) out[size_t(k - 1)] = 'd';
      if (d.sprite.sprite == lock && d.sprite.x == 810) out[size_t(k - 1)] = 'l';
    }
  }
  return out;
}

// Taps row k (scrolling the view to it) and says what happened: the screen it led to, "reload" or "stay".
std::string tap_row(Sim& sim, int k) {
  const double view_y = std::clamp(row_y(k) - 960, 0.0, 6100.0 - 1920);
  sim.world.view(0).y = view_y;
  const uint64_t visit = sim.world.room_visit();
  sim.tap(540, row_y(k) - view_y);
  std::string out = sim.room() != "lvlMap" ? sim.room() : sim.world.room_visit() != visit ? "reload" : "stay";
  sim.world.goto_room("lvlMap");
  sim.frames(1);
  return out;
}

struct ListCase {
  double level;
  int open_row;       // rows above it are finished, rows below it padlocked; 0: every row finished
  const char* opens;  // where the open row leads: a bonus level goes on to its round
};

// One letter a row: 'd' finished, 'o' open, 'l' padlocked.
std::string rows_for(int open_row) {
  if (open_row == 0) return std::string(26, 'd');
  return std::string(size_t(open_row - 1), 'd') + "o" + std::string(size_t(26 - open_row), 'l');
}

class ListRows : public ::testing::TestWithParam<ListCase> {};

TEST_P(ListRows, ShowAndActByTheLevelIndex) {
  const ListCase& c = GetParam();
  Sim sim;
  open_list(sim, c.level);
  EXPECT_EQ(sim.world.count<olv_PAPA>(), 26);
  const std::string rows = rows_for(c.open_row);
  EXPECT_EQ(shown(sim), rows);
  EXPECT_TRUE(sim.world.exists<btn_back>()) << "every list has its way back";
  // A finished row's tap is answered with a note, as a locked row's is; neither opens anything.
  for (int k = 1; k <= 26; ++k) {
    const char want = rows[size_t(k - 1)];
    EXPECT_EQ(tap_row(sim, k), want == 'o' ? c.opens : "stay") << "row " << k;
  }
  EXPECT_EQ(sim.g().Gcatlvl.at(0), c.level);  // the list never changes progress
}

INSTANTIATE_TEST_SUITE_P(Levels, ListRows,
                         ::testing::Values(ListCase{0, 1, "lvl0"}, ListCase{4, 1, "rm1"}, ListCase{5, 2, "lvl0"},
                                           ListCase{7, 2, "lvl0"}, ListCase{128, 26, "lvl0"}, ListCase{129, 26, "rm1"},
                                           // the category holds 130 levels: finished from there on
                                           ListCase{130, 0, ""}, ListCase{300, 0, ""}),
                         [](const auto& info) { return "level_" + std::to_string(int(info.param.level)); });

TEST(LevelList, RowsStandInTheirOrderWithTheirFrames) {
  Sim sim;
  open_list(sim, 0);
  int k = 0;
  sim.world.each<olv_PAPA>([&](olv_PAPA& r) {
    ++k;
    EXPECT_EQ(r.row(), k);
    EXPECT_EQ(r.frame, k - 1);
    EXPECT_EQ(r.x, 540);
    EXPECT_EQ(r.y, row_y(k));
  });
  EXPECT_EQ(k, 26);
  EXPECT_STREQ(sim.world.first<olv_PAPA>()->type().name, "olv1");
  EXPECT_EQ(sim.world.count<olvl8>(), 1);
  EXPECT_EQ(sim.world.count<olv27>() + sim.world.count<olv30>(), 0);
  sim.frames(30);
  EXPECT_EQ(sim.world.first<olv26>()->frame, 25);  // no frame animation
}

TEST(LevelList, RowsNameTheirLevelsCountedFromOne) {
  Sim sim;
  open_list(sim, 0);
  const auto texts = sim.texts();
  for (const char* label : {"Level 1 - 5", "Level 36 - 40", "Level 126 - 130"})
    EXPECT_NE(std::find(texts.begin(), texts.end(), label), texts.end()) << label;
}

TEST(LevelList, OpensTheLevelAtTheCurrentIndexNotTheRowsFirst) {
  Sim sim;
  open_list(sim, 7);
  sim.tap(540, row_y(2));
  EXPECT_EQ(sim.room(), "lvl0");
  EXPECT_EQ(sim.g().Gcatlvl.at(0), 7);
}

TEST(LevelList, ABonusLevelGoesOnFromTheLevelScreenToTheRound) {
  Sim sim;
  open_list(sim, 4);
  sim.tap(540, row_y(1));
  EXPECT_EQ(sim.room(), "rm1");  // lvl0 hands it on before it is drawn
  EXPECT_EQ(sim.g().Gcatlvl.at(0), 4);
}

TEST(LevelList, ADragEndingOverTheOpenRowOpensIt) {
  Sim sim;
  open_list(sim, 7);
  sim.press(540, row_y(1));  // on a finished row; the view is already at the top and stays there
  sim.frames(1);
  sim.move(540, row_y(2));
  sim.frames(1);
  EXPECT_EQ(sim.world.view(0).y, 0);
  sim.release();
  sim.frames(1);
  EXPECT_EQ(sim.room(), "lvl0");
}

// The header is an opaque band from the display's top, and a band stands at its foot: a row scrolled
// under either is out of reach.
TEST(LevelList, TheHeaderAndTheFootTakeTheTouchesThatLandOnThem) {
  Sim sim;
  open_list(sim, 60);                               // row 13 opens the level
  for (double shown_at : {300.0, 1890.0, 900.0}) {  // row 13 under the header, under the foot, then between
    sim.world.view(0).y = row_y(13) - shown_at;
    sim.frames(1);  // the header follows the view
    const uint64_t visit = sim.world.room_visit();
    sim.tap(540, shown_at);
    if (shown_at != 900.0) {
      EXPECT_EQ(sim.room(), "lvlMap");
      EXPECT_EQ(sim.world.room_visit(), visit) << "nothing behind the header acted";
    } else {
      EXPECT_EQ(sim.room(), "lvl0");
    }
  }
}

TEST(LevelList, ArrivingWhilePlayIsBlockedOpensPlay) {
  Sim sim;
  sim.start();
  sim.frames(1);
  sim.g().Gcanplay = 0;
  sim.world.goto_room("lvlMap");
  sim.frames(1);
  EXPECT_EQ(sim.g().Gcanplay, 1);
}

TEST(LevelList, StartStopsTheLevelSoundAndSetsTheDrawingDefaults) {
  Sim sim;
  sim.start();
  sim.frames(1);
  sim.clear_records();
  sim.world.draw_state() = {};
  sim.world.goto_room("lvlMap");
  sim.frames(1);
  EXPECT_TRUE(sim.stopped("sousol"));
  EXPECT_EQ(sim.world.draw_state().font, sim.world.assets().font("fen_01"));
  EXPECT_EQ(sim.world.draw_state().halign, rb::HAlign::Center);
  EXPECT_EQ(sim.world.draw_state().colour, 16777215u);
}

struct TileCase {
  double level;
  double frame, bdone, dc;
};

class CategoryTile : public ::testing::TestWithParam<TileCase> {};

TEST_P(CategoryTile, ShowsTheLevelUntilTheCategoryIsFinished) {
  Sim sim;
  open_list(sim, GetParam().level);
  auto* tile = sim.world.first<img_catagory>();
  ASSERT_NE(tile, nullptr);
  EXPECT_EQ(tile->x, 540);
  EXPECT_EQ(tile->y, 122550);
  EXPECT_EQ(tile->catno, 0);
  EXPECT_EQ(tile->frame, GetParam().frame);
  EXPECT_EQ(tile->bdone, GetParam().bdone);
  EXPECT_EQ(sim.world.first<controller_Map>()->dc, GetParam().dc);
}

INSTANTIATE_TEST_SUITE_P(Levels, CategoryTile,
                         ::testing::Values(TileCase{0, 0, 0, 0}, TileCase{12, 12, 0, 0}, TileCase{129, 129, 0, 0},
                                           TileCase{130, 0, 1, 1}, TileCase{300, 0, 1, 1}));

// Where the level's back button stands, and to the title, where the back key goes too.
TEST(LevelList, BackButtonLeadsToTheTitle) {
  for (double level : {0.0, 300.0}) {
    Sim sim;
    open_list(sim, level);
    auto* back = sim.world.first<btn_back>();
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->x, 80);
    EXPECT_EQ(back->y, 80);
    sim.frames(12);  // the button's guard
    sim.tap(80, 80);
    sim.frames(1);
    EXPECT_EQ(sim.room(), kTitleRoom) << level;
  }
}

// A finished row's tap says so in a note, where a tap that scrolls the list says nothing; the current row
// counts the levels of it that are done.
TEST(LevelList, AFinishedRowSaysSoAndTheCurrentOneCountsItsLevels) {
  Sim sim;
  open_list(sim, 8);
  const auto texts = sim.texts();
  EXPECT_NE(std::find(texts.begin(), texts.end(), "3/5"), texts.end());
  sim.tap(540, row_y(1) - sim.world.view(0).y);
  sim.frames(1);
  EXPECT_EQ(sim.room(), "lvlMap");
  ASSERT_TRUE(sim.world.exists<olocked_note>());
  EXPECT_EQ(sim.world.first<olocked_note>()->msg, "Level 1 - 5 sudah selesai");
}

TEST(LevelList, BackButtonWaitsForOpenPlay) {
  Sim sim;
  open_list(sim, 300);
  sim.frames(12);
  sim.g().Gcanplay = 0;
  sim.tap(80, 80);
  sim.frames(1);
  EXPECT_EQ(sim.room(), "lvlMap");
}

struct KeyCase {
  bool debug;
  int key;
  double level;  // before the key
  double level_after;
  const char* modal;  // "" for none
};

class ListKeys : public ::testing::TestWithParam<KeyCase> {};

TEST_P(ListKeys, ActOnlyWithTheDebugSwitch) {
  const KeyCase& c = GetParam();
  Sim sim;
  sim.write("data.ini", "[dat]\nlv0=" + std::to_string(int(c.level)) + "\n");
  open_list(sim, c.level, c.debug);
  const std::string file = sim.read("data.ini");
  sim.key(c.key);
  EXPECT_EQ(sim.g().Gcatlvl.at(0), c.level_after);
  EXPECT_EQ(sim.read("data.ini"), file);  // memory only
  std::string modal;
  for (const auto& m : sim.rec.messages)
    if (m.modal) modal += m.text;
  EXPECT_EQ(modal, c.modal);
}

INSTANTIATE_TEST_SUITE_P(Keys, ListKeys,
                         ::testing::Values(KeyCase{true, 104, 40, 8, ""}, KeyCase{false, 104, 40, 40, ""},
                                           KeyCase{true, 76, 40, 40, "0"}, KeyCase{true, 76, 300, 300, "1"},
                                           KeyCase{false, 76, 300, 300, ""}));

TEST(LevelList, NumpadEightMovesBadgesAndPadlocksAtOnce) {
  Sim sim;
  open_list(sim, 40, true);
  sim.key(104);
  EXPECT_EQ(shown(sim), rows_for(2));
}

TEST(LevelList, AnotherCategoryLeavesOnlyRowOneActive) {
  Sim sim;
  open_list(sim, 50);
  sim.g().Gcatno = 2;
  sim.g().Gcatlvl = {50, 0};
  sim.g().Gimgno = {300, 300};
  sim.g().Ghat.resize(2, sim.g().Ghat.front());
  sim.g().Gtgcat = 1;
  sim.frames(1);
  EXPECT_EQ(shown(sim), std::string(26, 'o'));
  EXPECT_EQ(tap_row(sim, 5), "stay");
  sim.g().Gtgcat = 1;
  sim.world.view(0).y = 0;
  sim.tap(540, row_y(1));
  EXPECT_EQ(sim.room(), "lvl0");
}

}  // namespace
}  // namespace rebusan

namespace rebusan {
namespace {

// A tap on a locked row answers: the padlock shakes, a short sound, and a note names the level to
// finish first. The end of a scroll over a locked row says nothing.
TEST(LevelList, ATapOnALockedRowSaysWhy) {
  Sim sim;
  open_list(sim, 7);
  sim.clear_records();
  sim.tap(540, row_y(8));  // levels 36 - 40
  sim.frames(1);
  EXPECT_EQ(sim.room(), "lvlMap");
  EXPECT_TRUE(sim.played("snFalse"));
  auto* row = sim.world.first<olvl8>();
  EXPECT_GT(row->shake, 0);
  const auto texts = sim.texts();
  EXPECT_NE(std::find(texts.begin(), texts.end(), "Selesaikan level 35 dulu"), texts.end());
  const int lock = sim.world.assets().sprite("spgembok");
  bool turned = false;
  for (const auto& d : sim.rec.drawn())
    if (!d.text && d.sprite.sprite == lock && d.sprite.y == row_y(8)) turned = d.sprite.rotation != 0;
  EXPECT_TRUE(turned) << "the padlock shakes";

  sim.frames(int(2 * sim.world.frame_rate()));
  EXPECT_FALSE(sim.world.exists<olocked_note>()) << "the note goes after two seconds";
  EXPECT_EQ(row->shake, 0);
  sim.clear_records();
  sim.drag(540, row_y(3), 540, row_y(8));  // a drag ending over row 8: the list is at its top and stays
  sim.frames(1);
  EXPECT_FALSE(sim.played("snFalse"));
  EXPECT_FALSE(sim.world.exists<olocked_note>());
  EXPECT_EQ(sim.room(), "lvlMap");
}

// Within a visit the list keeps its scroll (it reloads itself on every tap on a finished row); every
// other way in shows the current row again.
TEST(LevelListScroll, EveryVisitFromTheTitleOrALevelOpensAtTheCurrentRow) {
  test::Sim sim;
  sim.start();
  sim.g().Gcatlvl[0] = 60;  // row 13, at y 2590
  sim.world.goto_room("lvlMap");
  sim.frames(1);
  sim.world.view(0).y = 300;
  for (const char* away : {kTitleRoom, "lvl0"}) {
    sim.world.goto_room(away);
    sim.frames(1);
    sim.world.goto_room("lvlMap");
    sim.frames(1);
    EXPECT_EQ(sim.world.view(0).y, 2590 - 960) << "back from " << away;
    sim.world.view(0).y = 300;
  }
}

TEST(LevelListScroll, TheWheelScrollsTheListInsideItsBounds) {
  test::Sim sim;
  open_list(sim, 0);
  auto wheel = [&](double dy) {
    rb::InputEvent e{rb::InputEvent::Wheel, 540, 900, 0};
    e.wheel = dy;
    sim.rec.inject_input(e);
    sim.frames(1);
    return sim.world.view(0).y;
  };
  EXPECT_EQ(wheel(340), 340);
  EXPECT_EQ(wheel(-100), 240);
  EXPECT_EQ(wheel(-1000), 0);
  EXPECT_EQ(wheel(100000), 6100 - 1920);
}

TEST(LevelListScroll, TheListShowsTheCurrentRowAndKeepsItsScrollWhenItReloads) {
  test::Sim sim;
  sim.start();
  sim.g().Gcatlvl[0] = 60;  // row 13, at y 2590
  sim.world.goto_room("lvlMap");
  sim.frames(1);
  EXPECT_EQ(sim.world.view(0).y, 2590 - 960);
  // Scroll up by a drag that ends over a finished row: the list reloads where it was.
  sim.press(540, 500);
  sim.frames(1);
  sim.move(540, 900);
  sim.frames(1);
  const double scrolled = sim.world.view(0).y;
  EXPECT_EQ(scrolled, 2590 - 960 - 400);
  sim.release();
  sim.frames(2);
  EXPECT_EQ(sim.room(), "lvlMap");
  EXPECT_EQ(sim.world.view(0).y, scrolled);
}

// Every row of a finished list reloads it: a drag still scrolls it, and its back button stays on the
// display in front of the header.
TEST(LevelListScroll, AFinishedListScrollsAndKeepsItsBackButtonOnTheDisplay) {
  test::Sim sim;
  sim.start();
  sim.g().Gcatlvl[0] = 130;
  sim.world.goto_room("lvlMap");
  sim.frames(1);
  EXPECT_EQ(sim.world.view(0).y, 0);
  sim.drag(540, 1500, 540, 700);
  sim.frames(1);
  EXPECT_EQ(sim.room(), "lvlMap");
  EXPECT_EQ(sim.world.view(0).y, 800);
  sim.frames(12);  // the button's guard
  sim.tap(80, 80);
  sim.frames(1);
  EXPECT_EQ(sim.room(), kTitleRoom);
}

}  // namespace
}  // namespace rebusan
