// Everything a player must read is at least 14 CSS px on a 360 px wide phone, where the 1080-wide display
// is 360 CSS px: 42 display px, through the view it is drawn in (21 px of the 540-wide rooms). With large
// text the reading screens grow by a third and more, and still fit their panels.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>

#include "bonus/bonus_round.h"
#include "picture/help.h"
#include "picture/hint.h"
#include "quiz/quiz.h"
#include "screens/framing.h"
#include "settings/settings.h"
#include "settings/settings_page.h"
#include "support/sim.h"
#include "ui/text_measure.h"

namespace rebusan {
namespace {

using test::Sim;

constexpr double kLeastDisplayPx = 42;  // 14 CSS px at 360 px wide

// The size on the display of a text drawn in view `view`: the font's pixel size, its scale, the view's zoom.
double display_px(const Sim& s, const rb::Recorder::Drawn& d) {
  const rb::View& v = s.world.view(d.view < 0 ? 0 : d.view);
  const double zoom = v.h > 0 ? v.port_h / v.h : 1;
  return s.world.assets().font_def(d.label.font).size * d.label.yscale * zoom;
}

struct Scene {
  const char* name;
  std::function<void(Sim&)> set;
};

void room(Sim& s, const char* name, int settle = 20) {
  s.world.goto_room(name);
  s.frames(settle);
}

void bonus(Sim& s) {
  s.g().Gcatlvl.at(0) = 4;
  room(s, "rm1", 2);
}

// The round closed empty, its scores shown and its verdict given.
void verdict(Sim& s) {
  bonus(s);
  s.key(13);  // the cover's start
  s.frames(91);
  for (int k = 0; k < 4; ++k) s.key(13);
  s.frames(5);
  s.key(13);  // the scores
  s.frames(250);
}

const Scene kScenes[] = {
    {"the title", [](Sim& s) { room(s, kTitleRoom); }},
    {"the title's note before leaving",
     [](Sim& s) {
       room(s, kTitleRoom);
       s.key(8);
     }},
    {"the settings page",
     [](Sim& s) {
       room(s, kTitleRoom);
       open_settings(s.world);
       s.frames(1);
     }},
    {"how to play", [](Sim& s) { room(s, "lvlMain", 600); }},
    {"the level list", [](Sim& s) { room(s, "lvlMap"); }},
    {"the privacy statement", [](Sim& s) { room(s, "room7"); }},
    {"a level with the hint's offer",
     [](Sim& s) {
       s.level(0);
       s.frames(int(5.5 * s.world.frame_rate()));
     }},
    {"a level's help and a hinted letter",
     [](Sim& s) {
       s.level(0);
       s.frames(15);
       auto* help = s.world.first<obantuan2>();
       s.tap(help->x, help->y);
       auto* hint = s.world.first<btn_call>();
       s.tap(hint->x, hint->y);
     }},
    {"the win",
     [](Sim& s) {
       s.level(0);
       s.solve();
       s.frames(30);
     }},
    {"the bonus round's cover", [](Sim& s) { bonus(s); }},
    {"a bonus question",
     [](Sim& s) {
       bonus(s);
       s.tap(2 * 270, 2 * 150);
       s.frames(100);
     }},
    {"the bonus round's verdict", [](Sim& s) { verdict(s); }},
    {"the survey's page",
     [](Sim& s) {
       verdict(s);
       s.tap(2 * 270, 2 * 290);
     }},
    {"the quiz", [](Sim& s) { room(s, kQuizRoom, 2); }},
    {"the quiz's time-over card",
     [](Sim& s) {
       room(s, kQuizRoom, 2);
       s.g().time = 1;
       s.frames(32);
     }},
};

TEST(TextSize, EveryTextReadsAtFourteenCssPixelsOnASmallPhone) {
  for (const Scene& scene : kScenes) {
    SCOPED_TRACE(scene.name);
    Sim s;
    s.start();
    s.frames(1);
    scene.set(s);
    for (const auto& d : s.rec.drawn()) {
      if (!d.text || d.label.text.empty() || d.label.alpha <= 0.5) continue;
      EXPECT_GE(display_px(s, d), kLeastDisplayPx - 1e-6) << '"' << d.label.text << '"';
    }
  }
}

// Large text: the how-to and the privacy statement grow by a third and are laid out again: every line
// inside its tile or the screen, the how-to on two pages, the statement's screen as long as it needs.
TEST(LargeText, TheReadingScreensGrowByAThirdAndAreLaidOutAgain) {
  double normal_px = 0;
  for (const bool large : {false, true}) {
    SCOPED_TRACE(large ? "large" : "normal");
    Sim s;
    s.write(kSettingsFile, large ? "[settings]\ntext_size=1\n" : "");
    s.start();
    s.frames(1);
    room(s, "lvlMain", 2);
    s.key(13);  // the whole text at once
    s.frames(2);
    const int body = s.world.assets().font("font2");
    int pieces = 0;
    for (const auto& d : s.rec.drawn()) {
      if (!d.text || d.label.font != body) continue;
      ++pieces;
      const double px = display_px(s, d);
      if (!large) normal_px = px;
      if (large) {
        EXPECT_GE(px, normal_px * 4 / 3 - 1e-6);
      }
      std::string line;
      for (char c : d.label.text + "\n") {
        if (c != '\n') {
          line += c;
          continue;
        }
        EXPECT_LE(d.label.x + text_width(s.world, "font2", line, d.label.xscale), 990 - 20) << line;
        line.clear();
      }
    }
    EXPECT_EQ(pieces, large ? 4 : 7) << "the pieces on the first page";
    s.key(13);  // on: the next page, or the next screen
    s.frames(2);
    EXPECT_EQ(s.room(), large ? "lvlMain" : "lvlMap");

    room(s, "room7", 2);
    const int statement = s.world.assets().font("fontsoal");
    double bottom = 0;
    for (const auto& d : s.rec.drawn()) {
      if (!d.text || d.label.font != statement) continue;
      std::string line;
      int lines = 0;
      for (char c : d.label.text + "\n") {
        if (c != '\n') {
          line += c;
          continue;
        }
        ++lines;
        EXPECT_LE(d.label.x + text_width(s.world, "fontsoal", line, d.label.xscale), 1080 - 20) << line;
        line.clear();
      }
      bottom = std::max(bottom, d.label.y + lines * d.label.line_sep * d.label.yscale);
      EXPECT_GE(d.label.yscale, large ? kLargeText : 1);
    }
    EXPECT_LE(bottom, s.world.room_height() - 72) << "the last line clears the foot band";
  }
}

// The round's result card and the survey's page with large text: a third larger, laid out again whole.
TEST(LargeText, TheRoundsResultAndSurveyGrowByAThird) {
  std::map<std::string, double> normal;
  for (const bool large : {false, true}) {
    SCOPED_TRACE(large ? "large" : "normal");
    Sim s;
    s.write(kSettingsFile, large ? "[settings]\ntext_size=1\n" : "");
    s.start();
    s.frames(1);
    verdict(s);
    auto* card = s.world.first<ohasil>();
    ASSERT_TRUE(card);
    const rb::Box box = card->sprite_box();
    EXPECT_GE(box.l, 0);
    EXPECT_LE(box.r, s.world.room_width());
    EXPECT_LE(box.b, s.world.room_height());
    auto sizes = [&](const char* what) {
      const std::set<std::string> read = {"Belum lulus",          "Skor 0",    "Kurang 100 poin untuk lulus",
                                          "Lihat jawaban survei", "Jawabanmu", "Teratas"};
      for (const auto& d : s.rec.drawn()) {
        if (!d.text || !read.count(d.label.text)) continue;
        const std::string key = std::string(what) + d.label.text;
        if (!large) {
          normal[key] = display_px(s, d);
        } else if (normal.count(key)) {
          EXPECT_GE(display_px(s, d), normal[key] * 4 / 3 - 1e-6) << d.label.text;
        }
      }
    };
    sizes("card ");
    s.tap(2 * card->x, 2 * card->y);  // the survey's answers
    ASSERT_TRUE(survey_open(s.world));
    sizes("page ");
    if (!large) continue;
    const auto heads = s.texts();
    EXPECT_EQ(std::count(heads.begin(), heads.end(), "Jawaban Survei 1/4"), 1) << "one question a page";
    osurvei_turn* next = nullptr;
    s.world.each<osurvei_turn>([&](osurvei_turn& t) {
      if (t.by > 0) next = &t;
    });
    ASSERT_TRUE(next);
    s.tap(2 * next->x, 2 * next->y);
    const auto turned = s.texts();
    EXPECT_EQ(std::count(turned.begin(), turned.end(), "Jawaban Survei 2/4"), 1);
  }
}

}  // namespace
}  // namespace rebusan
