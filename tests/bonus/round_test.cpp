// The bonus round: the clock's frames, the check presses, the reveal, the verdict and the picture.
#include <gtest/gtest.h>

#include <map>

#include "bonus/bonus_round.h"
#include "bonus/keyboard.h"
#include "bonus/text_fit.h"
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
  const rb::Recorder::Drawn* text_at_y(const char* font, double y) {
    const int id = sim.world.assets().font(font);
    for (const auto& d : sim.rec.drawn())
      if (d.text && d.label.font == id && d.label.y == y) return &d;
    return nullptr;
  }
  bool drew(const std::string& text) {
    auto all = sim.texts();
    return std::find(all.begin(), all.end(), text) != all.end();
  }
  bool drew_sprite(const char* name) {
    const int id = sim.world.assets().sprite(name);
    for (const auto& d : sim.rec.drawn())
      if (!d.text && d.sprite.sprite == id) return true;
    return false;
  }
  bool buzzed(const std::string& ms) {
    for (const auto& c : sim.rec.calls)
      if (c.what == "vibrate" && c.arg == ms) return true;
    return false;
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
  const char* title;
  const char* line;
  const char* note;
};

class Verdicts : public ::testing::TestWithParam<Verdict> {};

TEST_P(Verdicts, AHundredPassesAndStoresTheNextLevelLessRetries) {
  Round r(39);
  r.g().Gscore = 77;
  r.g().n1 = GetParam().n1;  // an earlier accepted answer; empty answers never clear it
  for (int k = 0; k < 5; ++k) r.check();
  r.sim.frames(240);
  EXPECT_EQ(r.g().nilai, GetParam().n1);
  // The result card takes the picture's place and says what happened and what passes.
  for (const char* s : {GetParam().title, GetParam().line, GetParam().note}) EXPECT_TRUE(r.drew(s)) << s;
  EXPECT_FALSE(r.drew_sprite("spbonus_strip"));
  EXPECT_EQ(r.buzzed("80"), GetParam().pass);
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

INSTANTIATE_TEST_SUITE_P(Totals, Verdicts,
                         ::testing::Values(Verdict{100, true, "Lulus!", "Skor 100", "Batas lulus 100 poin"},
                                           Verdict{350, true, "Lulus!", "Skor 350", "Batas lulus 100 poin"},
                                           Verdict{99, false, "Belum lulus", "Skor 99", "Kurang 1 poin untuk lulus"}));

// Live buttons whose box holds a point, the backdrop aside.
std::vector<std::string> buttons_at(rb::World& w, double x, double y) {
  std::vector<std::string> out;
  w.each<rb::Entity>([&](rb::Entity& e) {
    if (!e.is<obg_bonus>() && e.visible && e.hit(x, y)) out.push_back(e.type().name);
  });
  return out;
}

TEST(BonusRound, AClosedRoundGivesOneVerdictAndShowsOnlyWhatCanBePressed) {
  Round r(4);
  r.type("KATAK");
  for (int k = 0; k < 4; ++k) r.check();    // before the start, as the keyboard allows
  EXPECT_FALSE(r.sim.world.exists<ook>());  // nothing is left to start
  EXPECT_TRUE(r.drew("Cek skor Anda!"));
  r.check();
  r.sim.frames(240);
  ASSERT_TRUE(r.sim.world.exists<oyes>());
  EXPECT_EQ(r.g().Gcatlvl.at(0), 5);
  const rb::Entity& pass = *r.sim.world.first<oyes>();
  EXPECT_EQ(buttons_at(r.sim.world, pass.x, pass.y), std::vector<std::string>{"oyes"});
  EXPECT_EQ(buttons_at(r.sim.world, 270, 150), std::vector<std::string>{"oyes"});  // where the start stood

  // Long after, more checks: no clock, no time-out, no second reveal or verdict.
  r.sim.clear_records();
  r.sim.frames(1100);
  r.check();
  r.check();
  r.sim.frames(300);
  EXPECT_FALSE(r.sim.world.exists<oTimer2>());
  EXPECT_FALSE(r.sim.played("habis"));
  EXPECT_FALSE(r.sim.played("benar"));
  EXPECT_TRUE(r.sim.rec.messages.empty());
  EXPECT_EQ(r.sim.world.count<oyes>(), 1);
  EXPECT_EQ(r.sim.world.count<otdk>(), 0);
  EXPECT_EQ(r.g().Gcatlvl.at(0), 5);
  EXPECT_NE(r.sim.read("data.ini").find("lv0=5\n"), std::string::npos);

  r.tap_on<oyes>();
  r.sim.frames(5);
  EXPECT_EQ(r.sim.room(), "lvl0");  // the picture level after the round, not skipped
  EXPECT_EQ(r.g().Gcatlvl.at(0), 5);
}

TEST(BonusRound, EnterPressesTheCheckButton) {
  Round r(4);
  r.type("KATA");
  // The last letter and Enter in the same frame: the letter still belongs to the answer.
  r.sim.rec.inject_input({rb::InputEvent::KeyDown, 0, 0, 'K'});
  r.sim.rec.inject_input({rb::InputEvent::KeyDown, 0, 0, 13});
  r.sim.frames(1);
  const ocek2& check = *r.sim.world.first<ocek2>();
  EXPECT_EQ(r.g().soal, 2);
  EXPECT_EQ(r.g().text1, "KATAK");
  EXPECT_EQ(r.g().text, "");
  EXPECT_EQ(check.frame, 1);
  r.sim.rec.inject_input({rb::InputEvent::KeyUp, 0, 0, 'K'});
  r.sim.rec.inject_input({rb::InputEvent::KeyUp, 0, 0, 13});
  r.sim.frames(1);
  EXPECT_EQ(check.frame, 0);
  for (int k = 0; k < 4; ++k) r.sim.key(13);  // the other three, then the reveal
  r.sim.frames(240);
  EXPECT_EQ(r.g().n1, bonus_lookup(0, 4, 1, "KATAK").value_or(-1));
  EXPECT_TRUE(r.sim.world.exists<oyes>());
}

// Left and right ends of a text as drawn, from its centre and horizontal scale.
std::pair<double, double> extent(rb::World& w, const rb::Recorder::Drawn& d) {
  const double half = caps_width(d.label.text, w.assets().font_def(d.label.font).size) * d.label.xscale / 2;
  return {d.label.x - half, d.label.x + half};
}

TEST(BonusRound, LongAnswersAreSqueezedIntoTheirRowsAndTheTypedField) {
  Round r(4);
  const std::string longest(40, 'W');
  r.type(longest);
  const auto* typed = r.text_at_y("fontJawaban", 555);
  ASSERT_TRUE(typed && typed->label.text == longest);
  const auto [tl, tr] = extent(r.sim.world, *typed);
  const rb::Entity& check = *r.sim.world.first<ocek2>();
  EXPECT_LT(tr, check.x - check.sprite_width() / 2);  // clear of the check button
  EXPECT_GT(tl, 13);                                  // and of the screen's edge
  r.check();
  r.type("KUDA");
  r.check();
  r.sim.frames(1);
  const auto* row1 = r.text_at_y("fnKb", 414);
  const auto* row2 = r.text_at_y("fnKb", 442);
  ASSERT_TRUE(row1 && row2);
  EXPECT_EQ(row1->label.text, longest);
  const auto [l, rr] = extent(r.sim.world, *row1);
  EXPECT_GT(l, 72 + 14);             // right of the number badge
  EXPECT_LT(rr, 450 - 3 * 17);       // left of a three-digit score
  EXPECT_EQ(row2->label.xscale, 1);  // a short answer keeps its shape
}

// Before its start the round says what it is and what passes it; its clock takes that place after.
TEST(BonusRound, TheRoundIntroducesItselfUntilItStarts) {
  Round r;
  r.sim.frames(1);
  EXPECT_TRUE(r.drew("BABAK BONUS"));
  EXPECT_TRUE(r.drew("Kumpulkan 100 poin untuk lulus"));
  r.start();
  r.sim.frames(1);
  EXPECT_FALSE(r.drew("BABAK BONUS"));
}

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
