// The answer board and the win: building, moving letters, solving, paying, advancing.
#include "picture/board.h"

#include <gtest/gtest.h>

#include "picture/level_screen.h"
#include "picture/win.h"
#include "runtime/real.h"
#include "screens/back_keys.h"
#include "support/sim.h"

namespace rebusan {
namespace {

using test::Sim;

// The colour of the letter a slot drew in the last frame (0 when it drew none).
uint32_t ink_at(const Sim& sim, const btn_input_done& slot) {
  uint32_t out = 0;
  for (const auto& d : sim.rec.drawn())
    if (d.text && d.label.text == slot.csel && std::abs(d.label.y - slot.y) < 1) out = d.label.colour;
  return out;
}

std::vector<btn_input_done*> slots(Sim& sim) {
  std::vector<btn_input_done*> out;
  for (rb::Handle h : sim.g().Gmat)
    if (auto* s = sim.world.get<btn_input_done>(h)) out.push_back(s);
  return out;
}

std::string tile_letters(Sim& sim) {
  std::string out;
  sim.world.each<btn_input>([&](btn_input& t) { out += t.c; });
  return out;
}

class Board : public ::testing::Test {
 protected:
  void SetUp() override {
    sim.start();
    sim.frames(1);
  }
  Sim sim;
};

TEST_F(Board, AShortAnswerIsCentredAtFullSizeWithItsLettersAmongTheTiles) {
  sim.g().Gcatlvl[0] = 9;  // the five-letter answer belongs to a bonus level: build its board here
  sim.world.create<hud_input_bck_MAMA>(0, 1100);
  auto row = slots(sim);
  ASSERT_EQ(row.size(), 5u);
  EXPECT_EQ(row[0]->scale, 1);
  EXPECT_DOUBLE_EQ(row[0]->x + row[4]->x, 1080);  // centred
  std::string tiles = tile_letters(sim), answer;
  for (auto* s : row) answer += s->c;
  EXPECT_EQ(tiles.size(), 14u);
  for (char c : answer) {
    auto at = tiles.find(c);
    ASSERT_NE(at, std::string::npos) << c;
    tiles.erase(at, 1);
  }
}

TEST_F(Board, AFourteenLetterAnswerStaysInsideItsBoardWithNoFillers) {
  sim.level(11);  // pesawatterbang
  auto row = slots(sim);
  ASSERT_EQ(row.size(), 14u);
  const double w = sim.world.assets().sprite_def(row[0]->sprite).width * row[0]->scale;
  EXPECT_NEAR(row[0]->x - w / 2, 30, 1e-9) << "clear of the board's rim";
  EXPECT_NEAR(row[13]->x + w / 2, 1050, 1e-9);
  EXPECT_LT(row[0]->scale, 1);
  std::string tiles = tile_letters(sim), answer = "PESAWATTERBANG";
  std::sort(tiles.begin(), tiles.end());
  std::sort(answer.begin(), answer.end());
  EXPECT_EQ(tiles, answer);
}

TEST_F(Board, TilesFillTheFirstFreeSlotAndSlotsGiveLettersBack) {
  sim.level(0);  // MATAHARI
  auto row = slots(sim);
  ASSERT_TRUE(sim.tap_letter('M'));
  ASSERT_TRUE(sim.tap_letter('A'));
  ASSERT_TRUE(sim.tap_letter('T'));
  EXPECT_EQ(row[1]->csel, "A");
  sim.tap(row[1]->x, row[1]->y);  // the middle one goes back to a tile
  EXPECT_EQ(row[1]->csel, "");
  const int tiles = sim.world.count<btn_input>();
  ASSERT_TRUE(sim.tap_letter('A'));
  EXPECT_EQ(row[1]->csel, "A");  // refilled first
  EXPECT_EQ(sim.world.count<btn_input>(), tiles - 1);
}

// Where the answer's words meet the slot row leaves a small gap, on the play board and on the win
// board, and the row still stands inside the board's rim.
TEST_F(Board, TheSlotRowShowsWhereTheWordsMeet) {
  struct Case {
    double level;
    const char* words;  // '|' where a gap stands
  } cases[] = {{1, "KUDA|LAUT"}, {2, "SEPAK|BOLA"}, {122, "MALU|MALU|KUCING"}, {0, "MATAHARI"}};
  // The slots as letters, with '|' wherever the distance to the next slot is larger than the row's pitch.
  auto spelled = [&] {
    const auto row = slots(sim);
    const double pitch = sim.world.assets().sprite_def(row[0]->sprite).width * row[0]->sc;
    std::string out;
    for (size_t i = 0; i < row.size(); ++i) {
      out += row[i]->c;
      if (i + 1 < row.size() && row[i + 1]->x - row[i]->x > pitch + 1) out += '|';
      EXPECT_GE(row[i]->touch_area().l, 30 - 1e-6) << row[i]->c;
      EXPECT_LE(row[i]->touch_area().r, 1050 + 1e-6) << row[i]->c;
    }
    EXPECT_NEAR(row.front()->x + row.back()->x, 1080, 1e-6) << "the row is centred";
    return out;
  };
  for (const Case& c : cases) {
    sim.g().Gwin = 0;  // as the advance leaves it
    sim.level(c.level);
    ASSERT_TRUE(sim.world.exists<btn_input>());
    EXPECT_EQ(spelled(), c.words) << "play board, level " << c.level;
    sim.solve();
    ASSERT_TRUE(rb::truthy(sim.g().Gwin));
    EXPECT_EQ(spelled(), c.words) << "win board, level " << c.level;
  }
}

// A popping slot grows over its neighbour; a tap there belongs to the neighbour alone: a slot's touch
// keeps to its resting box.
TEST_F(Board, OneTapEmptiesOneSlotEvenWhileItsNeighbourPops) {
  sim.level(11);  // fourteen small slots
  auto row = slots(sim);
  for (char c : std::string("PESA")) ASSERT_TRUE(sim.tap_letter(c));
  sim.frames(10);
  pop(*row[1]);
  sim.frames(3);
  const double w = sim.world.assets().sprite_def(row[1]->sprite).width;
  ASSERT_GT(row[1]->scale, row[1]->sc * 1.1);
  const double x = row[1]->x + w * row[1]->sc / 2 + 2;  // just inside slot 2, inside slot 1's art as it pops
  EXPECT_FALSE(row[1]->hit(x, row[1]->y));
  sim.tap(x, row[1]->y);
  EXPECT_EQ(row[1]->csel, "E");
  EXPECT_EQ(row[2]->csel, "");
  EXPECT_EQ(row[3]->csel, "A");
}

// The pop's factors apply to the slot's own resting scale: a small slot pops as much, relatively,
// as a full-size one, and ends back at its scale in the seventh frame.
TEST_F(Board, APopFollowsTheSameCourseAtAnyRestingScale) {
  auto course = [&](double level) {
    sim.level(level);
    auto* slot = slots(sim)[0];
    pop(*slot);
    std::vector<double> out;
    for (int i = 0; i < 7; ++i) {
      sim.frames(1);
      out.push_back(slot->scale / slot->sc);
    }
    return out;
  };
  const std::vector<double> full = course(0), small = course(11);
  ASSERT_EQ(sim.world.first<btn_input_done>()->sc < 0.7, true);
  for (size_t i = 0; i < full.size(); ++i) EXPECT_NEAR(small[i], full[i], 1e-9) << "frame " << i + 1;
  EXPECT_NEAR(full[2], 1.157625, 1e-6);
  EXPECT_EQ(full[6], 1);
}

TEST_F(Board, WithEverySlotFullATileStaysAndAWrongAnswerDoesNotWin) {
  sim.level(0);
  auto row = slots(sim);
  for (auto* s : row) s->csel = "Z";
  const int tiles = sim.world.count<btn_input>();
  ASSERT_TRUE(sim.tap_letter('M'));
  EXPECT_EQ(sim.world.count<btn_input>(), tiles);
  EXPECT_EQ(sim.g().Gwin, 0);
}

// A full row that is not the answer says so once: the wrong sound, a short wobble, red letters until a
// letter is taken back. The wobble moves only the picture, never where a slot takes its touches.
TEST_F(Board, AFullWrongRowIsToldOnceAndClearsWhenALetterGoesBack) {
  sim.level(0);  // MATAHARI
  sim.clear_records();
  for (char ch : std::string("IRAHATAM")) ASSERT_TRUE(sim.tap_letter(ch));
  EXPECT_EQ(sim.g().Gwin, 0);
  EXPECT_TRUE(sim.played("snklik"));  // each letter clicks into its slot
  EXPECT_TRUE(sim.played("snFalse"));
  auto row = slots(sim);
  const double rest = row[0]->x;
  sim.frames(1);
  EXPECT_EQ(ink_at(sim, *row[0]), 0xB0B0FFu);
  EXPECT_EQ(row[0]->x, rest);
  sim.clear_records();
  auto* spare = sim.world.first<btn_input>();
  ASSERT_NE(spare, nullptr);
  sim.tap(spare->x, spare->y);  // no free slot: nothing changes, and nothing is told again
  EXPECT_FALSE(sim.played("snFalse"));
  sim.tap(row[7]->x, row[7]->y);
  EXPECT_TRUE(sim.played("snDel"));  // and one taken back says so
  sim.frames(1);
  EXPECT_EQ(ink_at(sim, *row[0]), 0xFFFFFFu);
  EXPECT_FALSE(row[0]->wrong);
}

TEST_F(Board, TheLastRightLetterWinsAtOncePaysFiveAndStoresProgress) {
  sim.g().Gscore = 45;
  sim.level(0);
  sim.clear_records();
  sim.solve();
  EXPECT_EQ(sim.g().Gwin, 1);
  EXPECT_EQ(sim.g().Gcanplay, 0);
  EXPECT_EQ(sim.g().Gscore, 50);
  EXPECT_TRUE(sim.played("sousoal"));
  EXPECT_TRUE(sim.stopped("sousol"));
  auto buzzes = std::count_if(sim.rec.calls.begin(), sim.rec.calls.end(), [](auto& c) { return c.what == "vibrate"; });
  EXPECT_EQ(buzzes, 1);
  EXPECT_EQ(sim.read("data.ini"), "[dat]\nlv0=1\nskor=50\n");
  EXPECT_EQ(sim.g().Gcatlvl[0], 0);  // the game state moves on with the next button
  auto* prize = sim.world.first<hud_coin_blue>();
  ASSERT_NE(prize, nullptr);
  EXPECT_LE(prize->cp, 1);
  sim.frames(12);
  EXPECT_EQ(prize->cp, 5);
}

TEST_F(Board, ThePrizeCountsUpOverTenFrames) {
  sim.level(0);
  sim.solve();
  sim.world.remove_all<hud_coin_blue>();
  auto& prize = sim.world.create<hud_coin_blue>(540, 950);
  std::vector<double> shown;
  for (int i = 0; i < 12; ++i) {
    sim.frames(1);
    shown.push_back(prize.cp);
  }
  EXPECT_EQ(shown, (std::vector<double>{0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 5}));
}

TEST_F(Board, TheWinBoardPopsTheAnswerLetterByLetterAndStops) {
  sim.level(11);  // a long answer first, so stale slots of it would show
  sim.level(0);
  sim.solve();
  auto* win = static_cast<hud_input_bck_MAMA*>(nullptr);
  sim.world.each<hud_input_bck_MAMA>([&](hud_input_bck_MAMA& b) { win = &b; });
  ASSERT_NE(win, nullptr);
  EXPECT_EQ(win->y, 100);
  for (auto* s : slots(sim)) {
    EXPECT_EQ(s->depth, -10000000);
    EXPECT_EQ(s->bdone, 1);
  }
  sim.frames(120);
  EXPECT_EQ(win->pos, 8);
}

TEST_F(Board, NextAdvancesAndAsksForAnAdvertAtTheListedLevels) {
  for (double level : {7.0, 10.0}) {
    Sim s;
    s.start();
    s.frames(1);
    s.level(level);
    s.solve();
    auto* next = s.world.first<btn_next>();
    ASSERT_NE(next, nullptr);
    s.clear_records();
    s.tap(next->x, next->y);  // works although play is closed
    s.frames(1);
    auto shows = std::count_if(s.rec.calls.begin(), s.rec.calls.end(), [](auto& c) { return c.what == "ad_show"; });
    EXPECT_EQ(shows, level == 7 ? 1 : 0);
    EXPECT_EQ(s.g().Gcatlvl[0], level + 1);
    EXPECT_EQ(s.room(), "lvl0");
    EXPECT_EQ(s.g().Gwin, 0);
  }
}

// The progress file holds the next level as soon as the overlay shows; the back key there must leave
// the game at that level too, not reopen the won one as a finished board with no way on.
TEST_F(Board, BackFromAWinLeavesTheNextLevelToPlay) {
  sim.start();
  sim.frames(1);
  sim.level(30);
  sim.solve();
  sim.key(kBackKey);
  sim.frames(1);
  EXPECT_EQ(sim.room(), "lvlMap");
  EXPECT_EQ(sim.g().Gwin, 0);
  EXPECT_EQ(sim.g().Gcatlvl[0], 31);
  sim.world.goto_room("lvl0");  // what the list's current row does
  sim.frames(1);
  EXPECT_GT(sim.world.count<btn_input>(), 0);
  EXPECT_EQ(sim.world.count<btn_next>(), 0);
  EXPECT_EQ(sim.g().Gcanplay, 1);
}

TEST_F(Board, TheCategoryEndsWithItsTableAndLevelsPastItGoToTheList) {
  sim.level(128);
  sim.solve();
  auto* next = sim.world.first<btn_next>();
  sim.tap(next->x, next->y);
  sim.frames(1);
  EXPECT_EQ(sim.g().Gcatlvl[0], 129);
  EXPECT_EQ(sim.room(), "rm1");  // the last level is a bonus round
  sim.level(130);                // after it, or from stored progress past it
  EXPECT_EQ(sim.room(), "lvlMap");
  EXPECT_EQ(sim.world.count<btn_input_done>(), 0);  // no "wrong id" puzzle was built
  // The advance caps the index at the count and goes to the list.
  sim.g().Gcatlvl[0] = 129;
  GAME_next_do(sim.world);
  sim.frames(1);
  EXPECT_EQ(sim.g().Gcatlvl[0], 130);
  EXPECT_EQ(sim.room(), "lvlMap");
}

TEST_F(Board, HintedLettersStayRevealedWhenTheLevelIsOpenedAgain) {
  sim.level(0);
  sim.g().Ghat[0][0] = 1;  // M
  sim.g().Ghat[0][1] = 1;  // A
  sim.level(0);
  auto row = slots(sim);
  EXPECT_EQ(row[0]->csel, "M");
  EXPECT_EQ(row[1]->bdone, 1);
  EXPECT_EQ(sim.world.count<btn_input>(), 12);
  sim.tap(row[0]->x, row[0]->y);  // a fixed slot ignores presses
  EXPECT_EQ(row[0]->csel, "M");
}

}  // namespace
}  // namespace rebusan
