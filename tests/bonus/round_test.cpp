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
  bool drew_sprite(const char* name) { return !sprites(name).empty(); }
  // The calls of the last frame that drew a sprite.
  std::vector<rb::SpriteCall> sprites(const char* name) {
    std::vector<rb::SpriteCall> out;
    const int id = sim.world.assets().sprite(name);
    for (const auto& d : sim.rec.drawn())
      if (!d.text && d.sprite.sprite == id) out.push_back(d.sprite);
    return out;
  }
  // The look of each answer row: 0 waiting, 1 open, 2 closed.
  std::vector<int> rows() {
    std::vector<int> out;
    for (const rb::SpriteCall& c : sprites("spojawaban")) out.push_back(c.frame);
    return out;
  }
  // Past the countdown: the first question is open with its picture.
  void begin() {
    start();
    sim.frames(95);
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
  r.start();  // frame 0
  const rb::Entity& button = *r.sim.world.first<ocek2>();
  std::vector<int> beeps;
  std::map<int, std::vector<std::string>> countdown, clock;
  for (int f = 1; f <= 995; ++f) {
    if (f == 100) r.g().text = "AB";
    if (f == 110) r.sim.press(2 * button.x, 2 * button.y);  // question 1 closed
    if (f == 111) r.sim.release();
    if (f == 120) r.g().text = "CD";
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

  // The scores wait while the message stands, and show by themselves once it is closed.
  r.sim.frames(100);
  EXPECT_EQ(r.g().soal, 5);
  EXPECT_EQ(r.sim.world.first<ocek2>()->t, 0);
  r.sim.rec.dismiss();
  r.sim.frames(4);  // the frame that finds it closed, then the reveal's 3
  EXPECT_EQ(r.sim.world.first<ocek2>()->t, 1);
  r.sim.frames(240);
  EXPECT_TRUE(r.sim.world.exists<otdk>());
}

// Nothing happens to a question the player has not seen: on the cover and through the countdown the
// check button and Enter close nothing and the keys type nothing; Enter on the cover starts the round.
TEST(BonusRound, BeforeTheFirstQuestionShowsNothingIsClosedOrTyped) {
  Round r;
  auto untouched = [&](const char* when) {
    SCOPED_TRACE(when);
    r.type("AB");
    r.tap_on<oAa>();
    for (int k = 0; k < 4; ++k) r.check();
    EXPECT_EQ(r.g().soal, 1);
    EXPECT_EQ(r.g().text, "");
    EXPECT_EQ(r.g().text1, "");
    EXPECT_EQ(r.sim.world.first<ob_point>()->x, 0);  // the presses reached nothing, and are gone
    EXPECT_FALSE(r.sim.played("snklik"));
  };
  untouched("on the cover");
  EXPECT_LT(r.sim.world.first<oAa>()->alpha, 1);  // the keys look switched off
  r.sim.key(13);  // the cover's main button, pressed as a finger would
  r.sim.frames(1);
  EXPECT_FALSE(r.sim.world.exists<ook>());
  EXPECT_TRUE(r.sim.world.exists<oTimer2>());
  r.sim.clear_records();
  untouched("during the countdown");
  r.sim.frames(80);
  ASSERT_EQ(r.g().zzz, 1);
  r.type("AB");
  r.check();
  EXPECT_EQ(r.g().soal, 2);
  EXPECT_EQ(r.g().text1, "AB");
  EXPECT_EQ(r.sim.world.first<oAa>()->alpha, 1);
}

// A press that misses the check button is no press, now or later, however far the button breathes.
TEST(BonusRound, ANearMissOfTheCheckButtonSubmitsNothing) {
  Round r;
  r.begin();
  r.type("KATAK");
  const rb::Entity& check = *r.sim.world.first<ocek2>();
  r.sim.tap(2 * check.x, 2 * (check.y + check.sprite_height() / 2 + 3));  // just below it
  r.sim.frames(60);
  EXPECT_EQ(r.g().soal, 1);
  EXPECT_EQ(r.g().text, "KATAK");
  r.check();
  EXPECT_EQ(r.g().soal, 2);
}

TEST(BonusRound, TheRevealWaitsForTheFifthPressThenRunsOnItsFrames) {
  Round r;
  r.begin();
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
  double level;
  std::array<const char*, 4> answers;
  double total;
  bool pass;
  const char* title;
  const char* line;
  const char* note;
};

class Verdicts : public ::testing::TestWithParam<Verdict> {};

TEST_P(Verdicts, AHundredPassesAndStoresTheNextLevelLessRetries) {
  const double level = GetParam().level;
  Round r(level);
  r.g().Gscore = 77;
  r.begin();
  for (const char* a : GetParam().answers) {
    r.type(a);
    r.check();
  }
  r.check();
  r.sim.frames(240);
  EXPECT_EQ(r.g().nilai, GetParam().total);
  // The result card takes the picture's place and says what happened and what passes.
  for (const char* s : {GetParam().title, GetParam().line, GetParam().note}) EXPECT_TRUE(r.drew(s)) << s;
  EXPECT_FALSE(r.drew_sprite("spbonus_strip"));
  EXPECT_EQ(r.buzzed("80"), GetParam().pass);
  if (GetParam().pass) {
    ASSERT_TRUE(r.sim.world.exists<oyes>());
    EXPECT_FALSE(r.sim.world.exists<otdk>());
    EXPECT_EQ(r.g().Gcatlvl.at(0), level + 1);
    const std::string saved = r.sim.read("data.ini");
    EXPECT_NE(saved.find("lv0=" + std::to_string(int(level) + 1) + "\n"), std::string::npos) << saved;
    EXPECT_NE(saved.find("skor=77\n"), std::string::npos) << saved;
    EXPECT_TRUE(r.sim.played("snHore"));
    r.sim.clear_records();
    r.tap_on<oyes>();
    EXPECT_EQ(r.sim.room(), "lvl0");
    EXPECT_TRUE(r.sim.stopped("snHore"));  // asset number 8
  } else {
    ASSERT_TRUE(r.sim.world.exists<otdk>());
    EXPECT_EQ(r.g().Gcatlvl.at(0), level);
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

INSTANTIATE_TEST_SUITE_P(
    Totals, Verdicts,
    ::testing::Values(
        Verdict{39, {"", "IKAN", "", ""}, 100, true, "Lulus!", "Skor 100", "Batas lulus 100 poin"},
        Verdict{4, {"KATAK", "PISANG", "KOMPOR", "TIDUR"}, 350, true, "Lulus!", "Skor 350", "Batas lulus 100 poin"},
        Verdict{39, {"BADAK", "", "SIRUP", "BUS"}, 99, false, "Belum lulus", "Skor 99", "Kurang 1 poin untuk lulus"}));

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
  r.begin();
  r.type("KATAK");
  for (int k = 0; k < 4; ++k) r.check();
  EXPECT_FALSE(r.sim.world.exists<ook>());  // nothing is left to start
  EXPECT_TRUE(r.drew("Cek skor Anda!"));
  EXPECT_TRUE(r.drew("Lihat skor"));  // on the score face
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
  r.begin();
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
  r.begin();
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
  r.sim.frames(int(ocek2::kPopFrames));  // the answer that just went in pops first
  const auto* row1 = r.text_at_y("fnKb", 414);
  const auto* row2 = r.text_at_y("fnKb", 442);
  ASSERT_TRUE(row1 && row2);
  EXPECT_EQ(row1->label.text, longest);
  const auto [l, rr] = extent(r.sim.world, *row1);
  EXPECT_GT(l, 72 + 14);             // right of the number badge
  EXPECT_LT(rr, 450 - 3 * 17);       // left of a three-digit score
  EXPECT_EQ(row2->label.xscale, 1);  // a short answer keeps its shape
}

// Until the countdown ends the round shows its own cover, never frame 0 of the strip, which is the
// first round's picture; then its first question's own.
TEST(BonusRound, TheRoundShowsItsCoverUntilItsFirstQuestionOpens) {
  Round r(99);
  r.sim.frames(1);
  for (const char* s : {"BABAK BONUS", "Makin umum jawabanmu,", "makin besar poinnya", "Perlu 100 poin untuk lulus"})
    EXPECT_TRUE(r.drew(s)) << s;
  EXPECT_TRUE(r.drew_sprite("spbonus_cover"));
  EXPECT_FALSE(r.drew_sprite("spbonus_strip"));
  r.start();
  r.sim.frames(85);  // the countdown's "1"
  EXPECT_TRUE(r.drew_sprite("spbonus_cover"));
  EXPECT_FALSE(r.drew_sprite("spbonus_strip"));
  r.sim.frames(5 + oimage41::kSwapFrames);
  EXPECT_FALSE(r.drew_sprite("spbonus_cover"));
  EXPECT_FALSE(r.drew("BABAK BONUS"));
  const auto cards = r.sprites("spbonus_strip");
  ASSERT_EQ(cards.size(), 1u);
  EXPECT_EQ(cards[0].frame, bonus_frame(99, 1));
  EXPECT_TRUE(r.drew(bonus_question(99, 1)));
}

// A round whose questions were all closed before its countdown ended never shows a question picture.
TEST(BonusRound, QuestionsClosedBeforeTheCountdownLeaveTheCover) {
  Round r(99);
  for (int k = 0; k < 4; ++k) r.check();
  r.sim.frames(200);
  EXPECT_TRUE(r.drew_sprite("spbonus_cover"));
  EXPECT_FALSE(r.drew_sprite("spbonus_strip"));
}

// The open question is named beside its text and its row is marked; a closed row is ticked with its
// answer (or says it was left empty); the closed question's card and text slide out as the next
// slide in.
TEST(BonusRound, TheOpenRowFollowsTheOpenQuestion) {
  Round r(4);
  EXPECT_EQ(r.rows(), (std::vector<int>{1, 0, 0, 0}));  // the keyboard works before the start
  r.begin();
  EXPECT_TRUE(r.drew("Soal 1 dari 4"));
  r.type("KATAK");
  r.check();
  EXPECT_EQ(r.rows(), (std::vector<int>{2, 1, 0, 0}));
  // Mid-slide: the closed question's card and text on the left, the open one's on the right.
  auto cards = r.sprites("spbonus_strip");
  ASSERT_EQ(cards.size(), 2u);
  EXPECT_EQ(cards[0].frame, 0);
  EXPECT_LT(cards[0].x, kPictureX);
  EXPECT_EQ(cards[1].frame, 1);
  EXPECT_GT(cards[1].x, kPictureX);
  EXPECT_TRUE(r.drew(bonus_question(4, 1)));
  EXPECT_TRUE(r.drew(bonus_question(4, 2)));
  r.sim.frames(oimage41::kSwapFrames);
  cards = r.sprites("spbonus_strip");
  ASSERT_EQ(cards.size(), 1u);
  EXPECT_EQ(cards[0].x, kPictureX);
  EXPECT_FALSE(r.drew(bonus_question(4, 1)));
  EXPECT_TRUE(r.drew("Soal 2 dari 4"));
  EXPECT_TRUE(r.drew("KATAK"));
  r.check();  // question 2 closed empty
  r.sim.frames(oimage41::kSwapFrames);
  EXPECT_EQ(r.rows(), (std::vector<int>{2, 2, 1, 0}));
  EXPECT_TRUE(r.drew("(kosong)"));
  EXPECT_TRUE(r.drew("Soal 3 dari 4"));
  r.check();
  r.check();
  r.sim.frames(oimage41::kSwapFrames);
  EXPECT_EQ(r.rows(), (std::vector<int>{2, 2, 2, 2}));
  for (int k = 1; k <= 4; ++k) EXPECT_FALSE(r.drew("Soal " + std::to_string(k) + " dari 4"));
}

// The board's rows, their scores and the total at its head, in letters a phone reads; no counter
// that reads as a count of the questions.
TEST(BonusRound, TheScoreBoardShowsRowsAndTotal) {
  Round r(39);
  r.begin();
  r.check();
  r.type("BEBEK");
  for (int k = 0; k < 4; ++k) r.check();
  r.sim.frames(3);
  auto soall = r.drawn("soall", 16777215);
  EXPECT_NE(std::find(soall.begin(), soall.end(), "Jumlah Skor"), soall.end());
  r.sim.frames(240);
  soall = r.drawn("soall", 16777215);
  for (const char* s : {"1", "2", "3", "4", "Jumlah Skor 38", "38", "0"})
    EXPECT_NE(std::find(soall.begin(), soall.end(), s), soall.end()) << s;
  EXPECT_EQ(std::find(soall.begin(), soall.end(), "5/5"), soall.end());
  const double px = r.sim.world.assets().font_def(r.sim.world.assets().font("soall")).size;
  const auto* total = r.text_at_y("soall", 35);
  ASSERT_TRUE(total);
  EXPECT_EQ(total->label.text, "Jumlah Skor 38");
  EXPECT_GE(px * total->label.yscale, 21);  // 14 CSS px on a phone 360 px wide
}

// A sent answer has no verdict until the reveal gives its row a score: then a tick for points, a
// cross for none.
TEST(BonusRound, RowsAreMarkedSentThenTickedOrCrossedWithTheirScores) {
  Round r(4);
  r.begin();
  r.type("KATAK");
  r.check();
  r.type("XYZ");
  r.check();
  r.check();
  r.check();
  auto marks = [&] {
    std::vector<int> out;
    for (const rb::SpriteCall& c : r.sprites("sprow_mark")) out.push_back(c.frame);
    return out;
  };
  EXPECT_EQ(marks(), (std::vector<int>{0, 0, 0, 0}));
  r.check();
  r.sim.frames(70);  // rows 1 and 2 shown
  EXPECT_EQ(marks(), (std::vector<int>{1, 2, 0, 0}));
  r.sim.frames(200);
  EXPECT_EQ(marks(), (std::vector<int>{1, 2, 2, 2}));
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
  r.start();
  r.sim.frames(88);
  EXPECT_EQ(r.sim.world.first<oimage41>()->frame, 0);
  r.sim.frames(3);
  EXPECT_EQ(r.sim.world.first<oimage41>()->frame, 4);
  r.check();
  EXPECT_EQ(r.sim.world.first<oimage41>()->frame, 5);
  r.check();
  r.check();
  EXPECT_EQ(r.sim.world.first<oimage41>()->frame, 7);
  r.check();
  r.sim.frames(1);
  EXPECT_EQ(r.sim.world.first<oimage41>()->frame, 7);  // the last question's card stays
}

// Every text drawn in the last frame, joined, so lines broken between answers still read whole.
std::string all_text(Round& r) {
  std::string out;
  for (const std::string& t : r.sim.texts()) out += t + "\n";
  return out;
}

// Once the verdict is given, the result card opens a page with each question's answer, its points
// and the survey's top answers; the page takes every touch and the back key until it is closed.
TEST(BonusRound, TheResultCardOpensTheSurveysAnswers) {
  Round r(4);
  const std::string top = bonus_top_answer(4, 1);
  r.begin();
  r.type(top);
  r.check();
  r.type("GEDANG");  // another word for a listed answer, PISANG
  r.check();
  r.type("XYZ");  // no tier lists it
  for (int k = 0; k < 3; ++k) r.check();
  r.sim.frames(240);
  ASSERT_TRUE(r.sim.world.exists<oyes>());
  EXPECT_TRUE(r.drew("Lihat jawaban survei"));
  r.tap_on<ohasil>();
  ASSERT_TRUE(survey_open(r.sim.world));
  r.sim.frames(1);
  const std::string page = all_text(r);
  for (int k = 1; k <= 4; ++k) {
    SCOPED_TRACE(k);
    EXPECT_NE(page.find(std::to_string(k) + ". " + bonus_question(4, k)), std::string::npos);
    const std::vector<std::string> survey = bonus_top_answers(4, k);
    ASSERT_FALSE(survey.empty());
    for (const std::string& a : survey) EXPECT_NE(page.find(a), std::string::npos) << a;
  }
  EXPECT_TRUE(r.drew(top));
  EXPECT_TRUE(r.drew(std::to_string(std::lround(r.g().n1))));
  EXPECT_TRUE(r.drew("XYZ"));
  EXPECT_TRUE(r.drew("GEDANG = PISANG"));  // what it was taken as
  EXPECT_EQ(r.g().n2, bonus_lookup(0, 4, 2, "PISANG").value());
  const std::vector<std::string> texts = r.sim.texts();
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "(kosong)"), 2);  // on the page and on the row under it

  // Under the page: a key, the pass button and the check button do nothing; back closes the page.
  const double soal = r.g().soal;
  r.tap_on<oQ2>();
  EXPECT_EQ(r.g().text, "");
  r.tap_on<oyes>();
  r.check();
  EXPECT_EQ(r.g().soal, soal);
  EXPECT_EQ(r.sim.room(), "rm1");
  r.sim.key(8);
  r.sim.frames(1);
  EXPECT_EQ(r.sim.room(), "rm1");
  EXPECT_FALSE(survey_open(r.sim.world));
  r.tap_on<ohasil>();
  r.tap_on<osurvei_close>();
  EXPECT_FALSE(survey_open(r.sim.world));
  EXPECT_FALSE(r.sim.world.exists<osurvei_close>());
  r.tap_on<oyes>();
  EXPECT_EQ(r.sim.room(), "lvl0");
}

// The survey's top answers: up to three of the highest tier, never the same letters twice.
TEST(BonusTable, TopAnswersAreTheBestTiersFirstThree) {
  auto joined = [](std::string s) {
    std::erase(s, ' ');
    return s;
  };
  int questions = 0;
  for (int level = 4; level <= 129; level += 5) {
    if (!bonus_has_table(level)) continue;
    for (int q = 1; q <= 4; ++q, ++questions) {
      SCOPED_TRACE(std::to_string(level) + "/" + std::to_string(q));
      const std::vector<std::string> top = bonus_top_answers(level, q);
      ASSERT_FALSE(top.empty());
      EXPECT_LE(top.size(), 3u);
      EXPECT_EQ(top.front(), bonus_top_answer(level, q));
      const double best = bonus_lookup(0, level, q, top.front()).value();
      for (size_t i = 0; i < top.size(); ++i) {
        EXPECT_EQ(bonus_lookup(0, level, q, top[i]), best) << top[i];
        for (size_t j = 0; j < i; ++j) EXPECT_NE(joined(top[i]), joined(top[j]));
      }
    }
  }
  EXPECT_GE(questions, 100);
  EXPECT_TRUE(bonus_top_answers(5, 1).empty());
}

// A question scores the text it holds: an answer typed and taken back scores nothing, while typing on
// past it (a space at its end) costs nothing.
TEST(BonusRound, AQuestionScoresTheTextItHolds) {
  Round r(4);
  r.begin();
  const double worth = bonus_lookup(0, 4, 1, "KATAK").value();
  r.type("KATAK");
  EXPECT_EQ(r.g().n1, worth);
  r.type("Q");  // on into a text no tier lists
  EXPECT_EQ(r.g().n1, 0);
  r.tap_on<oDEL>();
  r.tap_on<oSPASI>();
  EXPECT_EQ(r.g().text, "KATAK ");
  EXPECT_EQ(r.g().n1, worth);
  r.tap_on<oHAPUS>();
  EXPECT_EQ(r.g().n1, 0);
  for (int k = 0; k < 5; ++k) r.check();
  r.sim.frames(240);
  EXPECT_EQ(r.g().text1, "");
  EXPECT_EQ(r.g().nilai, 0);
  EXPECT_TRUE(r.sim.world.exists<otdk>());
}

}  // namespace
}  // namespace rebusan
