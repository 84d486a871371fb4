// xyz.ini: the bests of the quiz's counters, read at the screen's entry and written as they rise.
#include <gtest/gtest.h>

#include <algorithm>

#include "content/quiz_table.h"
#include "quiz/quiz.h"
#include "runtime/ini.h"
#include "support/sim.h"

namespace rebusan {
namespace {

struct Keeper {
  test::Sim sim;
  Keeper() {
    sim.start();
    if (!sim.world.has_room(kQuizRoom)) {  // until the screen order carries it
      register_quiz_types(sim.world);
      sim.world.add_room(room_quiz());
    }
  }
  void enter() {  // the keeper is created at the end of this frame; it has not stepped yet
    sim.world.goto_room(kQuizRoom);
    sim.frames(1);
  }
  bool file_exists() { return sim.platform.store().read(kScoreFile).has_value(); }
  double stored(const std::string& key) { return rb::IniText(sim.read(kScoreFile)).read_real("score", key, -1); }
  void answer_right() {  // the open step's answer, checked by the button (the run started first)
    if (rebusan::oquiz_rules* rules = sim.world.first<oquiz_rules>()) rules->start();
    sim.g().text = quiz_single(sim.g().skor)->answers.front();
    sim.press(2 * 456, 2 * 555);
    sim.frames(1);
    sim.release();
    sim.frames(1);
  }
};

TEST(QuizHighScore, FirstRunCreatesTheFileThenWritesAllFiveBestsAsOne) {
  Keeper k;
  EXPECT_EQ(quiz_stored_best(k.sim.world), 0);
  EXPECT_FALSE(k.file_exists());  // asking for the best makes no file
  k.enter();
  ASSERT_TRUE(k.file_exists());
  EXPECT_EQ(k.sim.read(kScoreFile), "");
  k.sim.frames(1);
  EXPECT_EQ(k.sim.read(kScoreFile), "[score]\nhighscore=1\nhighscore2=1\nhighscore3=1\nhighscore4=1\nhighscore5=1\n");
  const Globals& g = k.sim.g();
  for (double best : {g.high, g.high2, g.high3, g.high4, g.high5}) EXPECT_DOUBLE_EQ(best, 1);
}

TEST(QuizHighScore, AStoredBestHoldsUntilTheStepPassesIt) {
  Keeper k;
  const std::string file = "[score]\nhighscore=7\nhighscore2=3\nhighscore3=1\nhighscore4=1\nhighscore5=1\nnilai=40\n";
  k.sim.write(kScoreFile, file);
  k.sim.g().skor = 30;  // the entry starts the quiz again
  k.enter();
  k.sim.frames(3);
  const Globals& g = k.sim.g();
  EXPECT_DOUBLE_EQ(g.skor, 1);
  EXPECT_DOUBLE_EQ(g.high, 7);
  EXPECT_DOUBLE_EQ(g.high2, 3);
  EXPECT_DOUBLE_EQ(g.nilai, 40);
  k.sim.g().skor = 7;
  k.sim.frames(1);
  EXPECT_EQ(k.sim.read(kScoreFile), file);
  k.answer_right();  // to step 8
  EXPECT_DOUBLE_EQ(g.high, 8);
  EXPECT_EQ(k.stored("highscore"), 8);
  EXPECT_EQ(k.stored("highscore2"), 3);
  EXPECT_EQ(k.stored("nilai"), 40);
}

TEST(QuizHighScore, ReenteringStartsAtStepOneAndKeepsTheBest) {
  Keeper k;
  k.enter();
  k.sim.frames(1);
  for (int i = 0; i < 3; ++i) k.answer_right();
  EXPECT_DOUBLE_EQ(k.sim.g().skor, 4);
  k.sim.world.goto_room("lvlTitle");
  k.sim.frames(2);
  EXPECT_EQ(quiz_stored_best(k.sim.world), 4);
  k.enter();
  k.sim.frames(2);
  EXPECT_DOUBLE_EQ(k.sim.g().skor, 1);
  EXPECT_DOUBLE_EQ(k.sim.g().high, 4);
  EXPECT_EQ(k.stored("highscore"), 4);
}

// A new player has answered nothing yet: the record reads 0, although the quiz opens at step 1.
TEST(QuizHighScore, ANewPlayersRecordIsNoAnswers) {
  Keeper k;
  k.enter();
  k.sim.frames(1);
  const auto texts = k.sim.texts();
  EXPECT_NE(std::find(texts.begin(), texts.end(), "Rekor 0"), texts.end());
}

// The run that passes the record is told so once, with its sound; the answers after it are not.
TEST(QuizHighScore, ANewBestOnScreenSaysSoOnce) {
  Keeper k;
  k.sim.write(kScoreFile, "[score]\nhighscore=2\n");
  k.enter();
  k.sim.frames(1);
  auto drew = [&](const std::string& s) {
    for (const auto& t : k.sim.texts())
      if (t == s) return true;
    return false;
  };
  EXPECT_TRUE(drew("Rekor 1"));  // the best step 2 was reached by one right answer
  k.answer_right();              // step 2: not past the best
  EXPECT_FALSE(drew("Rekor baru!"));
  k.sim.clear_records();
  k.answer_right();  // step 3
  EXPECT_TRUE(drew("Rekor baru!"));
  EXPECT_TRUE(drew("Rekor 2"));
  EXPECT_TRUE(k.sim.played("benar"));
  k.sim.frames(80);
  EXPECT_FALSE(drew("Rekor baru!"));
  k.sim.clear_records();
  for (int n = 0; n < 3; ++n) {
    k.answer_right();
    EXPECT_FALSE(drew("Rekor baru!"));
  }
  EXPECT_TRUE(drew("Rekor 5"));
  EXPECT_FALSE(k.sim.played("benar"));

  // A first run has no record to pass yet: nothing to announce.
  Keeper fresh;
  fresh.enter();
  fresh.sim.frames(1);
  fresh.sim.clear_records();
  fresh.answer_right();
  fresh.answer_right();
  EXPECT_FALSE(fresh.sim.played("benar"));
  for (const auto& t : fresh.sim.texts()) EXPECT_NE(t, "Rekor baru!");
}

}  // namespace
}  // namespace rebusan
