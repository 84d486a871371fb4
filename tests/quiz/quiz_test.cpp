// The timed quiz: the clock, time-over, the lookups, the check button and the way back.
#include "quiz/quiz.h"

#include <gtest/gtest.h>

#include <map>

#include "bonus/keyboard.h"
#include "content/quiz_table.h"
#include "runtime/ini.h"
#include "support/sim.h"
#include "ui/ask.h"

namespace rebusan {
namespace {

// The quiz screen in a test world, entered at frame 0 of its clock.
struct Quiz {
  test::Sim sim;
  explicit Quiz(bool run = true) {
    sim.start();
    if (!sim.world.has_room(kQuizRoom)) {  // until the screen order carries it
      register_quiz_types(sim.world);
      sim.world.add_room(room_quiz());
    }
    enter(run);
  }
  // The screen is entered, and its rules card left: the clock's frame 0.
  void enter(bool run = true) {
    sim.world.goto_room(kQuizRoom);
    sim.frames(1);
    if (run) {  // as its button does, at the end of the frame the screen was entered in
      sim.world.first<oquiz_rules>()->start();
    }
    sim.clear_records();
  }
  Globals& g() { return sim.g(); }
  // The open step, settled for a frame so the screen shows it.
  void at(double step) {
    g().skor = step;
    sim.frames(1);
  }
  // The finger goes down on the check button: the check runs in this frame.
  void press_check() {
    sim.press(2 * 456, 2 * 555);
    sim.frames(1);
    sim.release();
    sim.frames(1);
  }
  void tap_key(char id) {
    for (const KeyPlace& k : keyboard_layout(640))
      if (k.id == id) sim.tap(2 * (k.x + 23), 2 * (k.y + 25));
  }
  int sounds(const std::string& name) const {
    const int id = sim.world.assets().sound(name);
    int n = 0;
    for (const auto& s : sim.rec.sounds) n += s.play && s.sound == id ? 1 : 0;
    return n;
  }
  bool drew(const std::string& text) const {
    for (const auto& t : sim.texts())
      if (t == text) return true;
    return false;
  }
};

std::string answer(double step) { return quiz_single(step)->answers.front(); }

// The clock's texts of the last frame: {shadow, clock}, each with its colour and line.
std::vector<std::string> clock_texts(const Quiz& q) {
  std::vector<std::string> out;
  const int soall = q.sim.world.assets().font("soall");
  for (const auto& d : q.sim.rec.drawn())
    if (d.text && d.label.font == soall && d.label.halign == rb::HAlign::Left)
      out.push_back(std::to_string(d.label.colour) + "@" + std::to_string(int(d.label.y)) + " " + d.label.text);
  return out;
}

TEST(QuizClock, ReadsMinutesAndSecondsUntilItIsRemovedAtZero) {
  Quiz q;
  const std::map<int, std::string> want = {{1, "9:59"},    {29, "9:59"},   {30, "9:58"},    {1620, "9:05"},
                                           {1650, "9:04"}, {1800, "8:59"}, {17940, "0:01"}, {17969, "0:01"}};
  for (int f = 1; f <= 17969; ++f) {
    q.sim.frames(1);
    if (auto it = want.find(f); it != want.end()) {
      const std::vector<std::string> both{"4194304@35 " + it->second, "16777215@34 " + it->second};
      EXPECT_EQ(clock_texts(q), both) << "frame " << f;
    }
  }
  EXPECT_FALSE(q.sim.played("habis"));
  q.sim.frames(1);  // frame 17,970
  EXPECT_FALSE(q.sim.world.exists<oTimer>());
  EXPECT_TRUE(q.sim.world.exists<ohabis>());
  EXPECT_TRUE(q.sim.played("habis"));
  EXPECT_TRUE(clock_texts(q).empty());
  EXPECT_TRUE(q.drew("Waktu habis!"));
}

// A clock one second from its end.
void run_out(Quiz& q) {
  q.g().time = 1;
  q.sim.frames(30);
  ASSERT_TRUE(q.sim.world.exists<ohabis>());
}

// The run's right answers show while it plays; when the time is up a card in the question's place
// says how the run went, and the button under it starts again from question 1.
TEST(QuizTimeOver, TellsTheRunsCountAndOffersAnotherGo) {
  Quiz q;
  q.sim.frames(1);
  EXPECT_TRUE(q.drew("Benar 0"));
  q.g().text = answer(1);
  q.press_check();
  EXPECT_TRUE(q.drew("Benar 1"));
  q.g().text = "KUCING";  // a wrong answer counts nothing
  q.press_check();
  EXPECT_TRUE(q.drew("Benar 1"));
  q.at(4);  // three right answers
  EXPECT_TRUE(q.drew("Benar 3"));
  run_out(q);
  q.sim.frames(1);
  for (const char* s : {"Waktu habis!", "Benar 3 soal", "Rekor 3 soal", "Main lagi"}) EXPECT_TRUE(q.drew(s)) << s;
  EXPECT_FALSE(q.drew(quiz_single(4)->question));  // no question is open any more
  EXPECT_FALSE(q.drew("Rekor baru!"));             // there was no record to pass
  auto* again = q.sim.world.first<oquiz_again>();
  ASSERT_NE(again, nullptr);
  EXPECT_GE(again->sprite_height() * again->scale, 66);  // 44 CSS px on a 360 px wide phone
  q.sim.tap(2 * again->x, 2 * again->y);
  q.sim.frames(1);
  EXPECT_DOUBLE_EQ(q.g().skor, 1);
  EXPECT_TRUE(q.sim.world.exists<oTimer>());
  EXPECT_FALSE(q.sim.world.exists<oquiz_again>());
  EXPECT_TRUE(q.drew("Benar 0"));

  // A run that passed the record ends saying so.
  q.at(5);
  run_out(q);
  q.sim.frames(1);
  EXPECT_TRUE(q.drew("Benar 4 soal"));
  EXPECT_TRUE(q.drew("Rekor baru!"));
}

TEST(QuizTimeOver, ALetterTypedAfterwardsLastsOneStep) {
  Quiz q;
  run_out(q);
  q.tap_key('A');  // lands in the press frame, after its step
  EXPECT_EQ(q.g().text, "");
  const KeyPlace k = keyboard_layout(640)[0];  // Q
  q.sim.press(2 * (k.x + 23), 2 * (k.y + 25));
  q.sim.frames(1);
  EXPECT_EQ(q.g().text, "Q");
  q.sim.frames(1);
  EXPECT_EQ(q.g().text, "");
  q.sim.release();
}

TEST(QuizTimeOver, OnlyTheFirstOfARunChecksLaterOnesGiveUp) {
  Quiz q;
  EXPECT_DOUBLE_EQ(q.g().a, 0);
  run_out(q);
  q.sim.frames(84);
  EXPECT_FALSE(q.sim.world.exists<omembuktikan>());
  q.g().text = "K";  // typed in the frame before the check entity comes
  q.sim.frames(1);
  ASSERT_TRUE(q.sim.world.exists<omembuktikan>());
  EXPECT_DOUBLE_EQ(q.g().a, 2);
  q.sim.frames(99);
  q.g().text = answer(1);  // the check compares the text of its own frame
  q.sim.frames(1);
  EXPECT_DOUBLE_EQ(q.g().skor, 2);
  EXPECT_EQ(q.sim.world.count<oTrue>(), 1);

  q.enter();  // the same run: a stays 2
  run_out(q);
  q.sim.frames(84);
  q.g().text = "K";
  q.sim.frames(5);
  EXPECT_FALSE(q.sim.played("nyerah"));
  q.g().text = answer(1);
  q.sim.frames(1);
  EXPECT_TRUE(q.sim.played("nyerah"));
  q.sim.frames(200);
  EXPECT_DOUBLE_EQ(q.g().skor, 1);
  EXPECT_EQ(q.sim.world.count<oTrue>() + q.sim.world.count<oFalse>(), 0);
}

TEST(QuizTimeOver, AnEmptyTextArmsNoCheck) {
  Quiz q;
  run_out(q);
  q.sim.frames(85);
  ASSERT_TRUE(q.sim.world.exists<omembuktikan>());
  q.g().text = answer(1);
  q.sim.frames(150);
  EXPECT_DOUBLE_EQ(q.g().skor, 1);
  EXPECT_FALSE(q.sim.played("snFalse"));
}

struct LookupCase {
  const char* name;
  double step;
  std::string text;
  double skor;
  std::string text_after;  // "=" for unchanged
  int right, wrong;        // markers; the sounds match them
  int found;               // group flag set, 0 for none
};

TEST(QuizLookups, TheCheckAtEachKindOfStep) {
  const LookupCase cases[] = {
      {"single right", 5, answer(5), 6, "=", 1, 0, 0},
      {"single wrong", 3, "KUCING", 3, "=", 0, 1, 0},
      {"trailing space", 5, answer(5) + " ", 5, "=", 0, 1, 0},
      {"groups only, group 2", 82, (*quiz_groups(82))[1].front(), 82, "", 0, 0, 2},
      {"groups only, no group", 82, "KUCING", 82, "", 0, 1, 0},
      {"both, single right", 13, answer(13), 14, "=", 1, 0, 0},
      {"both, group 1", 13, (*quiz_groups(13))[0].front(), 13, "", 0, 0, 1},
      {"both, neither: one verdict", 13, "KUCING", 13, "", 0, 1, 0},
      {"single only, after groups", 25, "KUCING", 25, "=", 0, 1, 0},
      {"above the last step", 85, answer(5), 85, "=", 0, 0, 0},
      {"below the first step", 0, answer(5), 0, "=", 0, 0, 0},
  };
  for (const LookupCase& c : cases) {
    SCOPED_TRACE(c.name);
    Quiz q;
    q.at(c.step);
    q.g().text = c.text;
    quiz_check(q.sim.world);  // the lookups themselves; the check button also empties the line
    const Globals& g = q.g();
    EXPECT_DOUBLE_EQ(g.skor, c.skor);
    EXPECT_EQ(g.text, c.text_after == "=" ? c.text : c.text_after);
    EXPECT_EQ(q.sim.world.count<oTrue>(), c.right);
    EXPECT_EQ(q.sim.world.count<oFalse>(), c.wrong);
    EXPECT_EQ(q.sounds("snTrue"), c.right + (c.found ? 1 : 0));
    EXPECT_EQ(q.sounds("snFalse"), c.wrong);
    const double flags[4] = {g.y1, g.y2, g.y3, g.y4};
    for (int k = 1; k <= 4; ++k) EXPECT_DOUBLE_EQ(flags[k - 1], c.found == k ? 1 : 0) << "group " << k;
    q.sim.world.each<rb::Entity>([&](rb::Entity& e) {
      if (e.is<oTrue>() || e.is<oFalse>()) {
        EXPECT_DOUBLE_EQ(e.x, 270);
        EXPECT_DOUBLE_EQ(e.y, 480);
      }
    });
  }
}

TEST(QuizLookups, TheFirstGroupHoldingTheTextWins) {
  Quiz q;
  q.g().text = "KUDA";
  EXPECT_EQ(quiz_group_lookup(q.sim.world, {{{"SAPI", "KUDA"}, {"AYAM"}, {"KUDA"}, {"BEBEK"}}}), 1);
  EXPECT_DOUBLE_EQ(q.g().y1, 1);
  EXPECT_DOUBLE_EQ(q.g().y3, 0);
  EXPECT_EQ(q.g().text, "");
}

// A group may hold several things (KUBUS and PRISMA): naming a second one fills the next free row,
// while a name of a thing already found fills nothing.
TEST(QuizLookups, ASecondThingOfAFoundGroupTakesTheNextFreeRow) {
  Quiz q;
  const QuizGroups groups{{{"KUBUS", "PRISMA"}, {"BALOK"}, {"TABUNG"}, {"BOLA"}}};
  std::array<std::string, 4> rows{};
  auto answer_with = [&](const std::string& text) {
    q.g().text = text;
    const int row = quiz_group_lookup(q.sim.world, groups, 0, &rows);
    if (row >= 1) rows[size_t(row - 1)] = text;
    EXPECT_EQ(q.g().text, "");
    return row;
  };
  EXPECT_EQ(answer_with("KUBUS"), 1);
  EXPECT_EQ(answer_with("PRISMA"), 2);
  EXPECT_EQ(answer_with("KUBUS"), kQuizAlreadyFound);
  EXPECT_EQ(answer_with("BALOK"), 3);  // its own group's row is taken: the next free one
  EXPECT_EQ(answer_with("BOLA"), 4);
  EXPECT_EQ(answer_with("TABUNG"), kQuizAlreadyFound);  // every row is full
  EXPECT_DOUBLE_EQ(q.g().y1 + q.g().y2 + q.g().y3 + q.g().y4, 4);
}

TEST(QuizScreen, ANameFoundBeforeIsToldAndCountsOnce) {
  Quiz q;
  q.at(52);
  for (const char* text : {"KUBUS", "PRISMA", "KUBUS"}) {
    q.g().text = text;
    q.press_check();
  }
  EXPECT_TRUE(q.drew("KUBUS"));
  EXPECT_TRUE(q.drew("PRISMA"));
  EXPECT_TRUE(q.drew("Sudah dijawab"));
  EXPECT_DOUBLE_EQ(q.g().y1 + q.g().y2 + q.g().y3 + q.g().y4, 2);
}

// A regional word finds the group of the answer it means, says what it was taken as, and that answer
// is then found already.
TEST(QuizScreen, AWordOfTheDictionaryFindsItsGroup) {
  Quiz q;
  q.at(13);
  q.g().text = "LOR";
  q.press_check();
  EXPECT_DOUBLE_EQ(q.g().y1, 1);
  EXPECT_TRUE(q.drew("LOR = UTARA"));
  q.g().text = "UTARA";
  q.press_check();
  EXPECT_TRUE(q.drew("Sudah dijawab"));
  EXPECT_DOUBLE_EQ(q.g().y1 + q.g().y2 + q.g().y3 + q.g().y4, 1);
}

TEST(QuizScreen, FoundGroupsShowUntilTheStepMovesOn) {
  Quiz q;
  q.at(13);
  const std::string first = (*quiz_groups(13))[0].front();
  EXPECT_TRUE(q.drew(quiz_single(13)->question));
  EXPECT_TRUE(q.drew("Bonus: " + quiz_group_question(13)));
  EXPECT_FALSE(q.drew(first));
  q.g().text = first;
  q.press_check();
  EXPECT_TRUE(q.drew(first));
  EXPECT_TRUE(q.drew("Ketemu!"));
  EXPECT_TRUE(q.drew("? ? ?"));
  q.g().text = answer(13);
  q.press_check();
  EXPECT_DOUBLE_EQ(q.g().skor, 14);
  EXPECT_DOUBLE_EQ(q.g().y1, 0);
  EXPECT_FALSE(q.drew(first));
  EXPECT_TRUE(q.drew(quiz_single(14)->question));
}

TEST(QuizScreen, TheCheckButtonChecksAtOnceWhileTheClockRuns) {
  Quiz q;
  for (char c : answer(1)) q.tap_key(c);
  q.sim.press(2 * 456, 2 * 555);
  q.sim.frames(1);
  EXPECT_DOUBLE_EQ(q.g().skor, 2);
  EXPECT_TRUE(q.sim.played("snTrue"));
  EXPECT_DOUBLE_EQ(q.g().high, 2);  // and the new best is in the file in the same frame
  EXPECT_EQ(rb::IniText(q.sim.read("xyz.ini")).read_real("score", "highscore", 0), 2);
  EXPECT_EQ(q.g().text, "");  // the answer is taken: the next starts on an empty line
  q.sim.release();
  q.sim.frames(1);

  // An empty line checks nothing.
  q.sim.clear_records();
  q.press_check();
  EXPECT_EQ(q.sim.world.count<oFalse>(), 0);
  EXPECT_FALSE(q.sim.played("snFalse"));

  q.g().text = answer(2);  // Enter on a desktop keyboard
  q.sim.key(13);
  EXPECT_DOUBLE_EQ(q.g().skor, 3);

  run_out(q);
  q.sim.frames(1);
  q.g().text = answer(3);
  q.press_check();
  EXPECT_DOUBLE_EQ(q.g().skor, 3);
}

// The marker's opacity frame by frame from the press of the check button; -1 once it is gone.
std::vector<double> marker_alphas(Quiz& q, int n) {
  std::vector<double> out;
  for (int f = 0; f < n; ++f) {
    const quiz_marker* m = q.sim.world.first<quiz_marker>();
    out.push_back(m ? m->alpha : -1);
    q.sim.frames(1);
  }
  return out;
}

TEST(QuizMarkers, AVerdictShowsForASecondThenFadesAway) {
  Quiz q;
  q.g().text = "KUCING";
  q.sim.press(2 * 456, 2 * 555);
  q.sim.frames(1);  // the check's frame
  q.sim.release();
  const std::vector<double> a = marker_alphas(q, 45);
  for (int f = 0; f < 30; ++f) EXPECT_EQ(a[size_t(f)], 1) << "frame " << f;
  for (int f = 30; f < 38; ++f) {
    EXPECT_LT(a[size_t(f)], a[size_t(f - 1)]) << "frame " << f;
    EXPECT_GT(a[size_t(f)], 0) << "frame " << f;
  }
  for (int f = 39; f < 45; ++f) EXPECT_EQ(a[size_t(f)], -1) << "frame " << f;
}

TEST(QuizMarkers, ANewerVerdictReplacesTheOlderOne) {
  Quiz q;
  q.g().text = "KUCING";
  q.press_check();
  q.g().text = answer(1);
  q.press_check();
  EXPECT_EQ(q.sim.world.count<oFalse>(), 0);
  EXPECT_EQ(q.sim.world.count<oTrue>(), 1);

  // The last step's four groups found straight after a wrong answer: the praise stands alone.
  q.at(82);
  q.g().text = "KUCING";
  q.press_check();
  ASSERT_EQ(q.sim.world.count<oFalse>(), 1);
  for (int k = 0; k < 4; ++k) {
    q.g().text = (*quiz_groups(82))[size_t(k)].front();
    q.press_check();
  }
  EXPECT_TRUE(q.drew("Hebat, semua terjawab!"));
  EXPECT_EQ(q.sim.world.count<quiz_marker>(), 0);
}

// Back before the run starts leaves at once; during a run it asks first, and the clock holds while
// it asks. Back again, or "Lanjut", goes on with the run; "Keluar" leaves for the title.
TEST(QuizScreen, BackDuringARunAsksBeforeLeaving) {
  {
    Quiz q(false);
    q.sim.key(8);
    q.sim.frames(1);
    EXPECT_EQ(q.sim.room(), "lvlTitle");
  }
  Quiz q;
  q.sim.frames(15);  // the back button takes touches after 0.4 s
  const double time = q.g().time;
  q.sim.key(8);
  ASSERT_TRUE(q.sim.world.exists<ui_ask>());
  EXPECT_TRUE(q.drew("Keluar dari kuis?"));
  q.g().text = answer(1);
  q.press_check();  // nothing under the question takes an answer
  EXPECT_DOUBLE_EQ(q.g().skor, 1);
  q.sim.frames(120);
  EXPECT_DOUBLE_EQ(q.g().time, time);
  q.sim.key(8);  // back again: stay
  EXPECT_FALSE(q.sim.world.exists<ui_ask>());
  EXPECT_EQ(q.sim.room(), kQuizRoom);
  q.sim.frames(30);
  EXPECT_DOUBLE_EQ(q.g().time, time - 1);

  auto answer_at = [&](bool leaving) -> const rb::Entity& {
    const rb::Entity* found = nullptr;
    q.sim.world.each<ui_ask_answer>([&](ui_ask_answer& a) {
      if (rb::truthy(a.bleave) == leaving) found = &a;
    });
    return *found;
  };
  q.sim.tap(2 * 34, 2 * 34);  // the back button asks too, a frame after its release
  q.sim.frames(1);
  ASSERT_TRUE(q.sim.world.exists<ui_ask>());
  q.sim.frames(15);  // the answers take touches after 0.4 s
  const rb::Entity& stay = answer_at(false);
  q.sim.tap(2 * stay.x, 2 * stay.y);
  q.sim.frames(1);
  EXPECT_FALSE(q.sim.world.exists<ui_ask>());
  q.sim.tap(2 * 34, 2 * 34);
  q.sim.frames(16);
  const rb::Entity& go = answer_at(true);
  q.sim.tap(2 * go.x, 2 * go.y);
  q.sim.frames(2);
  EXPECT_EQ(q.sim.room(), "lvlTitle");
}

// Before the first question a card says what counts and how long the clock runs; the keys type
// nothing and no clock runs until its button (or Enter) starts the run. "Main lagi" starts the next
// run at once.
TEST(QuizScreen, ARulesCardComesBeforeTheFirstQuestion) {
  Quiz q(false);
  q.sim.frames(40);
  for (const char* s : {"Kuis Lawan Waktu", "Jawab benar sebanyak mungkin dalam 10 menit.", "Mulai"})
    EXPECT_TRUE(q.drew(s)) << s;
  EXPECT_FALSE(q.drew(quiz_single(1)->question));
  EXPECT_FALSE(q.sim.world.exists<oTimer>());
  q.tap_key('A');
  EXPECT_EQ(q.g().text, "");
  const rb::Entity& start = *q.sim.world.first<oquiz_start>();
  q.sim.tap(2 * start.x, 2 * start.y);
  EXPECT_TRUE(q.sim.world.exists<oTimer>());
  EXPECT_FALSE(q.sim.world.exists<oquiz_rules>());
  q.sim.frames(1);
  EXPECT_TRUE(q.drew(quiz_single(1)->question));
  q.tap_key('A');
  EXPECT_EQ(q.g().text, "A");

  run_out(q);
  q.sim.frames(1);
  const rb::Entity& again = *q.sim.world.first<oquiz_again>();
  q.sim.tap(2 * again.x, 2 * again.y);
  q.sim.frames(1);
  EXPECT_TRUE(q.sim.world.exists<oTimer>());
  EXPECT_FALSE(q.sim.world.exists<oquiz_rules>());
}

// "Lewati" shows the open question's answer for a moment and moves on; the run's count and the record
// do not take it. The last question, which has nothing after it, offers none.
TEST(QuizScreen, APassedOverQuestionShowsItsAnswerAndCountsNothing) {
  Quiz q;
  q.g().text = answer(1);
  q.press_check();
  q.sim.frames(1);
  const rb::Entity& skip = *q.sim.world.first<oquiz_skip>();
  ASSERT_TRUE(skip.visible);
  q.g().text = "KUC";
  q.sim.tap(2 * skip.x, 2 * skip.y);
  EXPECT_TRUE(q.drew("Jawaban: " + answer(2)));
  EXPECT_TRUE(q.sim.played("nyerah"));
  EXPECT_EQ(q.g().text, "");
  EXPECT_DOUBLE_EQ(q.g().skor, 2);
  q.tap_key('A');  // the keys rest while the answer shows
  EXPECT_EQ(q.g().text, "");
  q.sim.frames(int(oquiz::kSkipFrames));
  EXPECT_DOUBLE_EQ(q.g().skor, 3);
  EXPECT_TRUE(q.drew(quiz_single(3)->question));
  EXPECT_TRUE(q.drew("Benar 1"));
  EXPECT_DOUBLE_EQ(q.g().high, 2);  // one right answer: the record's step 2, not 3
  q.g().text = answer(3);
  q.press_check();
  EXPECT_TRUE(q.drew("Benar 2"));
  EXPECT_DOUBLE_EQ(q.g().high, 3);

  q.at(82);
  q.sim.frames(1);
  EXPECT_FALSE(q.sim.world.first<oquiz_skip>()->visible);
}

}  // namespace
}  // namespace rebusan
