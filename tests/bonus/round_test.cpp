// The bonus round: the clock's frames, the check presses, the reveal, the verdict and the picture.
#include <gtest/gtest.h>

#include <map>

#include "bonus/bonus_round.h"
#include "bonus/keyboard.h"
#include "content/bonus_table.h"
#include "support/sim.h"

namespace rebusan {
namespace {

// The bonus screen at a level index, entered and drawn once.
struct Round {
  test::Sim sim;
  explicit Round(double level = 4) {
    sim.start();
    sim.g().Gcatlvl.at(0) = level;
    sim.world.goto_room("rm1");
    sim.frames(2);
    sim.clear_records();
  }
  Globals& g() { return sim.g(); }
  template <class T>
  void tap_on() {  // the middle of its art
    const rb::Entity& e = *sim.world.first<T>();
    const rb::SpriteDef& art = sim.world.assets().sprite_def(e.sprite);
    sim.tap(2 * (e.x - art.origin_x + art.width / 2), 2 * (e.y - art.origin_y + art.height / 2));
  }
  void check() { tap_on<ocek2>(); }
  void start() { tap_on<ook>(); }  // the release runs in the tap's second frame
  void type(const std::string& s) {
    for (char c : s) sim.key(c);
  }
  // Texts of the last frame drawn in one font (and one colour).
  std::vector<std::string> drawn(const char* font, int colour = -1) {
    std::vector<std::string> out;
    const int id = sim.world.assets().font(font);
    for (const auto& d : sim.rec.drawn())
      if (d.text && d.label.font == id && (colour < 0 || d.label.colour == uint32_t(colour)))
        out.push_back(d.label.text);
    return out;
  }
  bool beeped() {
    int id = sim.world.assets().sound("sound0");
    for (const auto& s : sim.rec.sounds)
      if (s.play && s.sound == id) return true;
    return false;
  }
};

TEST(BonusRound, CountdownAnswerClockBeepsAndTimeOutFrameByFrame) {
  Round r;
  r.type("AB");
  r.check();  // question 1 closed before the start
  r.type("CD");
  r.start();  // frame 0
  std::vector<int> beeps;
  std::map<int, std::vector<std::string>> countdown, clock;
  for (int f = 1; f <= 995; ++f) {
    r.sim.clear_records();
    r.sim.frames(1);
    if (r.beeped()) beeps.push_back(f);
    countdown[f] = r.drawn("font10", 255);
    for (const auto& d : r.sim.rec.drawn())
      if (d.text && d.label.halign == rb::HAlign::Left && d.label.font == r.sim.world.assets().font("soall"))
        clock[f].push_back(d.label.text);
    if (f == 990) {
      ASSERT_EQ(r.sim.rec.messages.size(), 1u);
      EXPECT_EQ(r.sim.rec.messages[0].text, "Waktu Habis!#Cek skor Anda!");
      EXPECT_FALSE(r.sim.rec.messages[0].modal);
      EXPECT_TRUE(r.sim.played("habis"));
    }
  }
  using V = std::vector<std::string>;
  const std::pair<int, V> want_countdown[] = {{1, {"3"}},  {29, {"3"}}, {30, {"2"}}, {59, {"2"}},
                                              {60, {"1"}}, {89, {"1"}}, {90, {}}};
  for (const auto& [f, v] : want_countdown) EXPECT_EQ(countdown[f], v) << "frame " << f;
  const std::pair<int, V> want_clock[] = {{89, {}},     {90, {"29"}}, {119, {"29"}}, {120, {"28"}},
                                          {960, {"0"}}, {989, {"0"}}, {990, {}}};
  for (const auto& [f, v] : want_clock) EXPECT_EQ(clock[f], v) << "frame " << f;
  ASSERT_EQ(beeps.size(), 31u);  // 29 down to 0, and the last one at -1
  EXPECT_EQ(beeps.front(), 90);
  EXPECT_EQ(beeps.back(), 990);
  for (size_t i = 1; i < beeps.size(); ++i) EXPECT_EQ(beeps[i] - beeps[i - 1], 30);
  // Timed out during question 2: what was typed for it counts, the rest stay empty.
  EXPECT_EQ(r.g().soal, 5);
  EXPECT_EQ(r.g().xxx, 1);
  EXPECT_EQ(r.sim.world.count<oTimer2>(), 0);
  EXPECT_EQ(r.g().text1, "AB");
  EXPECT_EQ(r.g().text2, "CD");
  EXPECT_EQ(r.g().text3, "");
  EXPECT_EQ(r.g().text, "CD");  // the line keeps the typing
  EXPECT_EQ(r.sim.world.first<ocek2>()->frame, 2);
  EXPECT_EQ(r.sim.world.first<oimage41>()->frame, 1);  // question 2's picture stays
}

TEST(BonusRound, ChecksBeforeTheStartCloseQuestionsWithWhatIsTyped) {
  Round r;
  r.type("AB");
  r.check();
  r.check();
  EXPECT_EQ(r.g().soal, 3);
  EXPECT_EQ(r.g().text1, "AB");
  EXPECT_EQ(r.g().text2, "");
  EXPECT_EQ(r.g().text, "");
  EXPECT_EQ(r.sim.world.first<ob_point>()->x, 0);  // parked, as by a key
  auto answers = r.drawn("fnKb", 16777215);
  EXPECT_NE(std::find(answers.begin(), answers.end(), "AB"), answers.end());
  EXPECT_TRUE(r.sim.world.exists<ook>());
}

TEST(BonusRound, TheRevealWaitsForTheFifthPressThenRunsOnItsFrames) {
  Round r;
  for (int k = 0; k < 4; ++k) r.check();
  r.sim.frames(300);
  EXPECT_EQ(r.sim.world.first<ocek2>()->t, 0);  // held until the check
  r.sim.press(2 * r.sim.world.first<ocek2>()->x, 2 * r.sim.world.first<ocek2>()->y);
  r.sim.clear_records();
  r.sim.frames(1);  // frame 0 of the reveal: the press
  std::map<int, double> t;
  std::vector<int> benar;
  for (int f = 1; f <= 245; ++f) {
    if (f == 1) r.sim.release();
    r.sim.clear_records();
    r.sim.frames(1);
    t[f] = r.sim.world.first<ocek2>()->t;
    if (r.sim.played("benar")) benar.push_back(f);
  }
  const std::pair<int, double> want[] = {{2, 0},   {3, 1},   {59, 1},  {60, 2},  {119, 2},
                                         {120, 3}, {179, 3}, {180, 4}, {239, 4}, {240, 5}};
  for (const auto& [f, v] : want) EXPECT_EQ(t[f], v) << "frame " << f;
  EXPECT_EQ(benar, (std::vector<int>{3, 60, 120, 180}));
  EXPECT_TRUE(r.sim.world.exists<otdk>());
}

struct Verdict {
  double n1;
  bool pass;
};

class Verdicts : public ::testing::TestWithParam<Verdict> {};

TEST_P(Verdicts, AHundredPassesAndStoresTheNextLevelLessRetries) {
  Round r(39);
  r.g().Gscore = 77;
  r.g().n1 = GetParam().n1;  // an earlier accepted answer; empty answers never clear it
  for (int k = 0; k < 5; ++k) r.check();
  r.sim.frames(240);
  EXPECT_EQ(r.g().nilai, GetParam().n1);
  if (GetParam().pass) {
    ASSERT_TRUE(r.sim.world.exists<oyes>());
    EXPECT_FALSE(r.sim.world.exists<otdk>());
    EXPECT_EQ(r.g().Gcatlvl.at(0), 40);
    const std::string saved = r.sim.read("data.ini");
    EXPECT_NE(saved.find("lv0=40\n"), std::string::npos) << saved;
    EXPECT_NE(saved.find("skor=77\n"), std::string::npos) << saved;
    EXPECT_TRUE(r.sim.played("snHore"));
    r.sim.clear_records();
    r.tap_on<oyes>();
    EXPECT_EQ(r.sim.room(), "lvl0");
    EXPECT_TRUE(r.sim.stopped("snHore"));  // asset number 8
  } else {
    ASSERT_TRUE(r.sim.world.exists<otdk>());
    EXPECT_EQ(r.g().Gcatlvl.at(0), 39);
    EXPECT_EQ(r.sim.read("data.ini"), "");
    r.type("XY");
    r.tap_on<otdk>();
    EXPECT_EQ(r.sim.room(), "rm1");
    EXPECT_EQ(r.g().soal, 1);
    EXPECT_EQ(r.g().n1, 0);
    EXPECT_EQ(r.g().nilai, 0);
    EXPECT_EQ(r.g().text, "");
    EXPECT_EQ(r.g().text1, "");
    EXPECT_FALSE(r.sim.world.exists<oTimer2>());
    EXPECT_TRUE(r.sim.world.exists<ook>());
    EXPECT_EQ(r.sim.read("data.ini"), "");
  }
}

INSTANTIATE_TEST_SUITE_P(Totals, Verdicts, ::testing::Values(Verdict{100, true}, Verdict{99, false}));

TEST(BonusRound, TheScoreBoardShowsRowsCounterAndTotal) {
  Round r(39);
  r.g().n2 = 38;
  for (int k = 0; k < 5; ++k) r.check();
  r.sim.frames(240);
  auto soall = r.drawn("soall", 16777215);
  for (const char* s : {"5/5", "1", "2", "3", "4", "Jumlah Skor", "38", "0"})
    EXPECT_NE(std::find(soall.begin(), soall.end(), s), soall.end()) << s;
  EXPECT_EQ(std::count(soall.begin(), soall.end(), "38"), 2);  // row 2 and the total
}

struct Frame {
  double level, q;
  int frame;
};

class PictureRule : public ::testing::TestWithParam<Frame> {};

TEST_P(PictureRule, FourCardsPerBonusLevel) {
  EXPECT_EQ(bonus_frame(GetParam().level, GetParam().q), GetParam().frame);
}

INSTANTIATE_TEST_SUITE_P(Levels, PictureRule,
                         ::testing::Values(Frame{4, 1, 0}, Frame{4, 4, 3}, Frame{9, 1, 4}, Frame{89, 1, 68},
                                           Frame{129, 1, 100}, Frame{149, 4, 119}, Frame{5, 1, -1}, Frame{154, 1, -1},
                                           Frame{4, 0, -1}, Frame{4, 5, -1}));

TEST(BonusRound, ThePictureShowsTheOpenQuestionOnlyAfterTheCountdown) {
  Round r(9);
  r.check();
  r.sim.frames(1);
  EXPECT_EQ(r.sim.world.first<oimage41>()->frame, 0);  // question 2 open, countdown not over
  r.start();
  r.sim.frames(88);
  EXPECT_EQ(r.sim.world.first<oimage41>()->frame, 0);
  r.sim.frames(3);
  EXPECT_EQ(r.sim.world.first<oimage41>()->frame, 5);
  r.check();
  EXPECT_EQ(r.sim.world.first<oimage41>()->frame, 6);
  r.check();
  r.check();
  r.sim.frames(1);
  EXPECT_EQ(r.sim.world.first<oimage41>()->frame, 7);  // the last question's card stays
}

TEST(BonusRound, AnAnswerSeenWhileTypingKeepsItsScore) {
  Round r(4);
  const std::string top = bonus_top_answer(4, 1);
  ASSERT_FALSE(top.empty());
  const double worth = bonus_lookup(0, 4, 1, top).value();
  r.type(top);
  EXPECT_EQ(r.g().n1, worth);
  r.type("Q");  // on into a text no tier lists
  EXPECT_EQ(r.g().n1, worth);
  r.tap_on<oHAPUS>();
  r.check();
  r.sim.frames(1);
  EXPECT_EQ(r.g().text1, "");
  EXPECT_EQ(r.g().n1, worth);
  EXPECT_EQ(r.g().nilai, worth);
}

}  // namespace
}  // namespace rebusan
