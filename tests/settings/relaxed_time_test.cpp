// Relaxed time: the bonus round's and the quiz's clocks run twice as long, or not at all; a relaxed run
// says so on its result, and the quiz keeps its best apart from the timed one.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "bonus/bonus_round.h"
#include "quiz/quiz.h"
#include "settings/settings.h"
#include "support/sim.h"

namespace rebusan {
namespace {

using test::Sim;

const char* stored(Relaxed r) {
  switch (r) {
    case Relaxed::Double:
      return "[settings]\nrelaxed=1\n";
    case Relaxed::Untimed:
      return "[settings]\nrelaxed=2\n";
    case Relaxed::Off:
      break;
  }
  return "";
}

bool drew(const Sim& s, const std::string& text) {
  const auto all = s.texts();
  return std::find(all.begin(), all.end(), text) != all.end();
}

TEST(RelaxedTime, TheBonusClockRunsTwiceAsLongOrNotAtAll) {
  struct Case {
    Relaxed relaxed;
    const char* cover;
    int times_out;  // frames after the start, 0: never
    const char* first_shown;
    const char* result_says;  // "" for a timed run
  } const cases[] = {
      {Relaxed::Off, "4 soal, waktu 30 detik", 990, "29", ""},
      {Relaxed::Double, "4 soal, waktu 60 detik", 90 + 60 * 30, "59", "Waktu santai: 2x lebih lama"},
      {Relaxed::Untimed, "4 soal, tanpa batas waktu", 0, "Bebas", "Waktu santai: tanpa batas"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cover);
    Sim s;
    s.write(kSettingsFile, stored(c.relaxed));
    s.start();
    s.g().Gcatlvl.at(0) = 4;
    s.world.goto_room("rm1");
    s.frames(2);
    EXPECT_TRUE(drew(s, c.cover));
    s.key(13);  // Enter on the cover starts the round
    s.frames(91);
    EXPECT_TRUE(drew(s, c.first_shown));
    int out = 0;
    for (int f = 92; f <= 4000 && !out; ++f) {
      s.frames(1);
      if (!s.world.exists<oTimer2>()) out = f;
    }
    if (c.times_out) {
      EXPECT_NEAR(out, c.times_out, 3);
      ASSERT_FALSE(s.rec.messages.empty());
      s.rec.dismiss();
    } else {
      EXPECT_EQ(out, 0);
      EXPECT_FALSE(s.played("sound0"));       // no clock, no beeps
      for (int k = 0; k < 4; ++k) s.key(13);  // the player closes the questions
    }
    s.frames(10);
    s.key(13);  // the scores
    s.frames(300);
    ohasil* card = s.world.first<ohasil>();
    ASSERT_TRUE(card);
    EXPECT_EQ(card->relaxed, c.result_says);
    if (*c.result_says) {
      EXPECT_TRUE(drew(s, c.result_says));
    }
  }
}

TEST(RelaxedTime, TheQuizClockRunsTwiceAsLongOrNotAtAll) {
  struct Case {
    Relaxed relaxed;
    const char* first_shown;
    int times_out;  // frames, 0: never
  } const cases[] = {
      {Relaxed::Off, "9:59", 599 * 30},
      {Relaxed::Double, "19:58", 1198 * 30},
      {Relaxed::Untimed, "Bebas", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.first_shown);
    Sim s;
    s.write(kSettingsFile, stored(c.relaxed));
    s.start();
    s.world.goto_room(kQuizRoom);
    s.frames(1);
    s.world.first<oquiz_rules>()->start();
    s.frames(1);
    EXPECT_TRUE(drew(s, c.first_shown));
    int out = 0;
    for (int f = 2; f <= 1200 * 30 + 10 && !out; ++f) {
      s.frames(1);
      if (s.world.exists<ohabis>()) out = f;
    }
    EXPECT_NEAR(out, c.times_out, 2);
  }
}

// A relaxed run's best goes to relaxed.ini, under its own clock's key; xyz.ini keeps the timed bests only.
TEST(RelaxedTime, TheQuizBestIsKeptApart) {
  struct Case {
    Relaxed relaxed;
    const char* file;
    const char* key;
  } const cases[] = {
      {Relaxed::Off, kScoreFile, "highscore"},
      {Relaxed::Double, kRelaxedScoreFile, "highscore_x2"},
      {Relaxed::Untimed, kRelaxedScoreFile, "highscore_untimed"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    Sim s;
    s.write(kSettingsFile, stored(c.relaxed));
    s.write(kScoreFile, "[score]\nhighscore=7\n");
    s.start();
    s.world.goto_room(kQuizRoom);
    s.frames(1);
    s.world.first<oquiz_rules>()->start();
    s.g().skor = c.relaxed == Relaxed::Off ? 9 : 4;  // past the timed best, or a relaxed first best
    s.frames(2);
    EXPECT_NE(s.read(c.file).find(std::string(c.key) + "=" + (c.relaxed == Relaxed::Off ? "9" : "4")),
              std::string::npos)
        << s.read(c.file);
    if (c.relaxed != Relaxed::Off) {
      EXPECT_NE(s.read(kScoreFile).find("highscore=7"), std::string::npos) << "the timed best stays";
      EXPECT_EQ(quiz_stored_best(s.world), 4);
    } else {
      EXPECT_EQ(s.read(kRelaxedScoreFile), "");
    }
  }
}

}  // namespace
}  // namespace rebusan
