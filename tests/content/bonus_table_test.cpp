// bonus_table_test.cpp: the bonus answer tables keep their scoring shapes and match answers exactly;
// every bonus picture frame is a small plain-SVG card with one listed emoji.
#include "content/bonus_table.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "content/bonus_pictures.h"
#include "support/sim.h"

namespace {

using rebusan::bonus_has_table;
using rebusan::bonus_lookup;
using rebusan::bonus_question;
using rebusan::bonus_table;
using rebusan::bonus_top_answer;

struct TierShape {
  int score;
  size_t answers;
};
using QuestionShape = std::vector<TierShape>;

struct LevelShape {
  std::vector<int> levels;
  std::array<QuestionShape, 4> questions;
  int best_total;
};

const std::vector<LevelShape> kShapes = {
    {{4}, {{{{100, 2}, {30, 2}}, {{50, 5}}, {{100, 2}, {70, 2}}, {{100, 2}, {40, 3}}}}, 350},
    {{9}, {{{{100, 4}}, {{100, 3}}, {{100, 2}, {34, 3}}, {{107, 2}, {27, 3}}}}, 407},
    {{14}, {{{{100, 2}, {28, 3}}, {{100, 5}, {90, 1}}, {{100, 4}, {34, 1}}, {{100, 4}, {27, 2}}}}, 400},
    {{19}, {{{{100, 2}, {28, 3}}, {{100, 5}, {40, 1}}, {{100, 4}, {34, 1}}, {{100, 4}, {27, 2}}}}, 400},
    {{24}, {{{{80, 2}, {28, 3}}, {{80, 5}, {30, 1}}, {{80, 4}, {34, 1}}, {{80, 4}, {27, 2}}}}, 320},
    {{29, 34}, {{{{80, 2}, {28, 3}}, {{80, 5}, {80, 1}}, {{80, 4}, {34, 1}}, {{80, 4}, {27, 2}}}}, 320},
    // 129 is our own table, shaped like the levels before it.
    {{39, 44, 49, 54, 59, 64, 69, 74, 79, 84, 89, 94, 99, 104, 109, 114, 119, 129},
     {{{{36, 2}, {28, 3}}, {{38, 5}, {100, 1}}, {{40, 4}, {34, 1}}, {{37, 4}, {27, 2}}}},
     213},
    {{124}, {{{{33, 2}, {28, 3}}, {{30, 5}, {100, 1}}, {{40, 4}, {34, 1}}, {{37, 4}, {27, 2}}}}, 210},
};

std::vector<int> table_levels() {
  std::vector<int> levels;
  for (int level = 4; level <= 129; level += 5) levels.push_back(level);
  return levels;
}

TEST(BonusTable, EveryBonusLevelHasTheShapeOfItsRow) {
  std::set<int> seen;
  for (const LevelShape& row : kShapes) {
    for (int level : row.levels) {
      SCOPED_TRACE(level);
      seen.insert(level);
      const rebusan::BonusTable* table = bonus_table(level);
      ASSERT_NE(table, nullptr);
      int best_total = 0;
      for (int q = 0; q < 4; ++q) {
        const auto& tiers = table->questions[q].tiers;
        ASSERT_EQ(tiers.size(), row.questions[q].size()) << "question " << q + 1;
        for (size_t t = 0; t < tiers.size(); ++t) {
          EXPECT_EQ(tiers[t].score, row.questions[q][t].score) << "question " << q + 1 << " tier " << t + 1;
          EXPECT_EQ(tiers[t].answers.size(), row.questions[q][t].answers) << "question " << q + 1 << " tier " << t + 1;
        }
        const std::optional<double> top = bonus_lookup(0, level, q + 1, bonus_top_answer(level, q + 1));
        ASSERT_TRUE(top.has_value()) << "question " << q + 1;
        best_total += static_cast<int>(*top);
      }
      EXPECT_EQ(best_total, row.best_total);
    }
  }
  const std::vector<int> levels = table_levels();
  EXPECT_EQ(seen, std::set<int>(levels.begin(), levels.end()));
}

TEST(BonusTable, OnlyTheBonusLevelsHaveTables) {
  for (double level : {-1.0, 0.0, 1.0, 3.0, 5.0, 4.5, 128.0, 130.0, 134.0, 149.0}) {
    EXPECT_FALSE(bonus_has_table(level)) << level;
    EXPECT_EQ(bonus_question(level, 1), "") << level;
    EXPECT_EQ(bonus_top_answer(level, 1), "") << level;
    EXPECT_FALSE(bonus_lookup(0, level, 1, "KATAK").has_value()) << level;
  }
  for (int level : table_levels()) EXPECT_TRUE(bonus_has_table(level)) << level;
}

TEST(BonusTable, QuestionsAndAnswersAreTypeableAndTheirOwn) {
  const std::regex form("[A-Z]+( [A-Z]+){0,2}");
  std::set<std::string> questions;
  for (int level : table_levels()) {
    for (int q = 1; q <= 4; ++q) {
      SCOPED_TRACE(testing::Message() << level << " question " << q);
      const std::string text = bonus_question(level, q);
      EXPECT_EQ(text.rfind("Sebutkan ", 0), 0u) << text;
      EXPECT_TRUE(questions.insert(text).second) << "asked twice: " << text;
      std::set<std::string> answers;
      for (const rebusan::BonusTier& tier : bonus_table(level)->questions[q - 1].tiers) {
        for (const std::string& a : tier.answers) {
          EXPECT_TRUE(std::regex_match(a, form)) << '"' << a << '"';
          EXPECT_LE(a.size(), 18u) << a;
          EXPECT_TRUE(answers.insert(a).second) << "listed twice: " << a;
        }
      }
    }
  }
  EXPECT_EQ(bonus_question(4, 0), "");
  EXPECT_EQ(bonus_question(4, 5), "");
}

TEST(BonusTable, LookupIsExact) {
  struct Case {
    double cat, level;
    int q;
    std::string answer;
    std::optional<double> score;
  };
  const Case cases[] = {
      {0, 4, 1, "KATAK", 100},
      {0, 4, 1, "KODOK", 100},
      {0, 4, 1, "BELUT", 30},
      {0, 4, 1, "KATAK ", std::nullopt},
      {0, 4, 1, " KATAK", std::nullopt},
      {0, 4, 1, "katak", std::nullopt},
      {0, 4, 1, "Katak", std::nullopt},
      {0, 4, 1, "", std::nullopt},
      {0, 4, 2, "KATAK", std::nullopt},  // another question's answer
      {0, 4, 4, "MAIN HUJAN", 40},
      {0, 4, 4, "MAINHUJAN", 40},
      {0, 4, 4, "MAIN  HUJAN", std::nullopt},
      {0, 4, 4, "MAIN", std::nullopt},
      {0, 9, 4, "BURUNG", 107},
      {0, 129, 2, "BUMI", 100},
      {1, 4, 1, "KATAK", std::nullopt},  // only category 0 has bonus rounds
      {0.5, 4, 1, "KATAK", std::nullopt},
      {0, 4, 0, "KATAK", std::nullopt},
      {0, 4, 5, "KATAK", std::nullopt},
  };
  for (const Case& c : cases)
    EXPECT_EQ(bonus_lookup(c.cat, c.level, c.q, c.answer), c.score)
        << c.cat << " " << c.level << " " << c.q << " \"" << c.answer << '"';
}

TEST(BonusTable, TiersAreTriedInListOrderAndTheFirstThatListsTheAnswerWins) {
  const rebusan::BonusQuestion fixture{"Sebutkan", {{20, {"SAMA", "SATU"}}, {90, {"SAMA", "DUA"}}}};
  EXPECT_EQ(rebusan::bonus_score(fixture, "SAMA"), 20);
  EXPECT_EQ(rebusan::bonus_score(fixture, "DUA"), 90);
  EXPECT_EQ(rebusan::bonus_score(fixture, "TIGA"), std::nullopt);

  // From level 39 on, question 2 lists its lower tier first; the top answer is the 100-point one.
  for (int level : {39, 124, 129}) {
    const auto& tiers = bonus_table(level)->questions[1].tiers;
    EXPECT_EQ(bonus_lookup(0, level, 2, tiers[0].answers[0]), tiers[0].score) << level;
    EXPECT_EQ(bonus_top_answer(level, 2), tiers[1].answers[0]) << level;
    EXPECT_EQ(bonus_lookup(0, level, 2, bonus_top_answer(level, 2)), 100) << level;
  }
  // Two tiers with the same score: the first listed is the top one.
  EXPECT_EQ(bonus_top_answer(29, 2), bonus_table(29)->questions[1].tiers[0].answers[0]);
}

// ---------------------------------------------------------------- pictures

TEST(BonusPictures, FourFramesPerBonusLevelInOrder) {
  struct Case {
    int level, q, frame;
  };
  const Case cases[] = {
      {4, 1, 0},     {4, 4, 3},  {9, 1, 4},    {89, 1, 68}, {94, 4, 75}, {129, 1, 100}, {134, 1, 104},
      {149, 4, 119}, {5, 1, -1}, {154, 1, -1}, {-1, 1, -1}, {4, 0, -1},  {4, 5, -1},
  };
  for (const Case& c : cases) EXPECT_EQ(rebusan::bonus_picture_frame(c.level, c.q), c.frame) << c.level << " " << c.q;
}

TEST(BonusPictures, EveryFrameHasOneListedEmoji) {
  const std::vector<std::string> listed = rebusan::test::source_lines("assets/emoji_bonus.txt");
  ASSERT_FALSE(listed.empty());
  EXPECT_TRUE(std::is_sorted(listed.begin(), listed.end()));
  const std::set<std::string> listed_set(listed.begin(), listed.end());
  EXPECT_EQ(listed_set.size(), listed.size()) << "emoji_bonus.txt repeats a stem";

  std::set<std::string> used, asked;
  for (int frame = 0; frame < rebusan::kBonusPictureFrames; ++frame) {
    const std::vector<std::string> stems = rebusan::bonus_picture_emoji(frame);
    ASSERT_EQ(stems.size(), 1u) << frame;
    EXPECT_TRUE(std::regex_match(stems[0], std::regex("[0-9a-f]+(-[0-9a-f]+)*"))) << frame;
    EXPECT_TRUE(listed_set.count(stems[0])) << frame << ": " << stems[0] << " missing from emoji_bonus.txt";
    used.insert(stems[0]);
    if (frame < 104) asked.insert(stems[0]);
  }
  EXPECT_EQ(used, listed_set) << "emoji_bonus.txt should list exactly the emoji the cards use";
  EXPECT_EQ(asked.size(), 104u) << "each question has its own emoji";
  // The never-played levels 134..149 share one plain card.
  for (int frame = 104; frame < 120; ++frame)
    EXPECT_EQ(rebusan::bonus_picture_emoji(frame), rebusan::bonus_picture_emoji(104)) << frame;
  EXPECT_FALSE(asked.count(rebusan::bonus_picture_emoji(104)[0]));
  for (int frame : {-1, 120}) {
    EXPECT_TRUE(rebusan::bonus_picture_emoji(frame).empty()) << frame;
    EXPECT_EQ(rebusan::bonus_picture_svg(frame, "/nonexistent"), "") << frame;
  }
}

const std::set<std::string> kDrawnTags{"svg",  "defs",    "linearGradient", "radialGradient", "stop",
                                       "g",    "path",    "rect",           "circle",         "ellipse",
                                       "line", "polygon", "polyline"};

// Every tag of `svg` is one both renderers draw, and there is exactly one <svg> root.
void expect_drawable(const std::string& svg, const std::string& what) {
  const std::regex tag("<([A-Za-z]+)");
  int roots = 0;
  for (std::sregex_iterator it(svg.begin(), svg.end(), tag), end; it != end; ++it) {
    const std::string name = (*it)[1];
    EXPECT_TRUE(kDrawnTags.count(name)) << what << " uses <" << name << ">";
    roots += name == "svg";
  }
  EXPECT_EQ(roots, 1) << what;
  EXPECT_EQ(svg.find("style"), std::string::npos) << what;
}

TEST(BonusPictures, CardsAre540By300AndUseOnlyShapesBothRenderersDraw) {
  rebusan::test::TempDir dir;
  for (int frame = 0; frame < rebusan::kBonusPictureFrames; ++frame)
    rebusan::test::write_fake_emoji(dir, rebusan::bonus_picture_emoji(frame)[0]);

  for (int frame = 0; frame < rebusan::kBonusPictureFrames; ++frame) {
    const std::string svg = rebusan::bonus_picture_svg(frame, dir.path());
    ASSERT_FALSE(svg.empty()) << frame;
    EXPECT_EQ(svg.rfind("<svg ", 0), 0u) << frame;
    const std::string root = svg.substr(0, svg.find('>'));
    EXPECT_NE(root.find("width=\"540\""), std::string::npos) << root;
    EXPECT_NE(root.find("height=\"300\""), std::string::npos) << root;
    EXPECT_EQ(svg.size() - svg.rfind("</svg>"), 6u) << frame;
    expect_drawable(svg, "frame " + std::to_string(frame));
    size_t emoji = 0;
    for (size_t at = svg.find("#FFCC4D"); at != std::string::npos; at = svg.find("#FFCC4D", at + 1)) ++emoji;
    EXPECT_EQ(emoji, 1u) << frame;
  }
}

TEST(BonusPictures, AMissingEmojiFileGivesNoCard) {
  rebusan::test::TempDir dir;
  EXPECT_EQ(rebusan::bonus_picture_svg(0, dir.path()), "");
}

// The real Twemoji files, where the build has copied them: each must stay within the shapes we draw.
TEST(BonusPictures, ChosenTwemojiStayWithinTheDrawnSubset) {
  const std::string emoji_dir = std::string(REBUSAN_BUILD_DIR) + "/assets/emoji";
  for (const std::string& stem : rebusan::test::source_lines("assets/emoji_bonus.txt")) {
    std::ifstream in(emoji_dir + "/" + stem + ".svg");
    if (!in) GTEST_SKIP() << "Twemoji files not copied into the build";
    const std::string doc((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    expect_drawable(doc, stem);
    EXPECT_EQ(doc.find("url("), std::string::npos) << stem << " refers to a paint by id";
  }
}

}  // namespace
