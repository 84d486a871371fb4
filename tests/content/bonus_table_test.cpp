// bonus_table_test.cpp: the bonus answer tables keep their scores, totals and passes, hold up to ten
// typeable answers a tier, take every answer of several words run together too, and match answers exactly; every bonus
// picture is a small plain-SVG card of its question's theme that names none of the question's answers.
#include "content/bonus_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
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

// The scores of each question's tiers in list order, the best total the level allows and the fewest
// answers that pass it (100 points). How many answers a tier lists is free, one to ten.
struct LevelShape {
  std::vector<int> levels;
  std::array<std::vector<int>, 4> scores;
  int best_total;
  int fewest_to_pass;
};

const std::vector<LevelShape> kShapes = {
    {{4}, {{{100, 30}, {50}, {100, 70}, {100, 40}}}, 350, 1},
    {{9}, {{{100}, {100}, {100, 34}, {107, 27}}}, 407, 1},
    {{14}, {{{100, 28}, {100, 90}, {100, 34}, {100, 27}}}, 400, 1},
    {{19}, {{{100, 28}, {100, 40}, {100, 34}, {100, 27}}}, 400, 1},
    {{24}, {{{80, 28}, {80, 30}, {80, 34}, {80, 27}}}, 320, 2},
    {{29, 34}, {{{80, 28}, {80, 80}, {80, 34}, {80, 27}}}, 320, 2},
    // 129 is our own table, shaped like the levels before it.
    {{39, 44, 49, 54, 59, 64, 69, 74, 79, 84, 89, 94, 99, 104, 109, 114, 119, 129},
     {{{36, 28}, {38, 100}, {40, 34}, {37, 27}}},
     213,
     1},
    {{124}, {{{33, 28}, {30, 100}, {40, 34}, {37, 27}}}, 210, 1},
};

// The fewest questions whose best answers reach the pass mark.
int fewest_to_pass(const rebusan::BonusTable& table) {
  std::vector<int> best;
  for (const rebusan::BonusQuestion& q : table.questions) {
    int top = 0;
    for (const rebusan::BonusTier& tier : q.tiers) top = std::max(top, tier.score);
    best.push_back(top);
  }
  std::sort(best.rbegin(), best.rend());
  int sum = 0;
  for (size_t k = 0; k < best.size(); ++k)
    if ((sum += best[k]) >= 100) return static_cast<int>(k + 1);
  return 0;
}

std::vector<int> table_levels() {
  std::vector<int> levels;
  for (int level = 4; level <= 129; level += 5) levels.push_back(level);
  return levels;
}

TEST(BonusTable, EveryBonusLevelKeepsTheScoresTotalAndPassOfItsRow) {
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
        std::vector<int> scores;
        for (const rebusan::BonusTier& tier : tiers) {
          scores.push_back(tier.score);
          EXPECT_GE(tier.answers.size(), 1u) << "question " << q + 1;
          EXPECT_LE(tier.answers.size(), 10u) << "question " << q + 1;
        }
        EXPECT_EQ(scores, row.scores[q]) << "question " << q + 1;
        const std::optional<double> top = bonus_lookup(0, level, q + 1, bonus_top_answer(level, q + 1));
        ASSERT_TRUE(top.has_value()) << "question " << q + 1;
        best_total += static_cast<int>(*top);
      }
      EXPECT_EQ(best_total, row.best_total);
      EXPECT_EQ(fewest_to_pass(*table), row.fewest_to_pass);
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

// A question scores the text it holds, so a listed answer that extends another listed one (JAM, JAM
// TANGAN) must not score less than it: typing on past an answer never costs points. (Another word
// that begins the same way, PEN before PENGHAPUS, is another answer.)
TEST(BonusTable, TypingOnPastAListedAnswerNeverLowersTheScore) {
  for (int level : table_levels()) {
    for (int q = 1; q <= 4; ++q) {
      const rebusan::BonusQuestion& question = bonus_table(level)->questions[q - 1];
      for (const rebusan::BonusTier& tier : question.tiers)
        for (const std::string& longer : tier.answers)
          for (const rebusan::BonusTier& other : question.tiers)
            for (const std::string& shorter : other.answers) {
              if (shorter.size() < longer.size() && longer.rfind(shorter, 0) == 0) {
                EXPECT_GE(tier.score, other.score) << level << " question " << q << ": " << longer;
              }
            }
    }
  }
}

// Players run words together (SIKATGIGI, MAINHP, KAOSKAKI): every answer of several words is also
// taken without its spaces, at its own tier, at every level.
TEST(BonusTable, EveryAnswerOfSeveralWordsIsAlsoTakenAsOneWord) {
  for (int level : table_levels()) {
    for (int q = 1; q <= 4; ++q) {
      for (const rebusan::BonusTier& tier : bonus_table(level)->questions[q - 1].tiers)
        for (const std::string& a : tier.answers) {
          if (a.find(' ') == std::string::npos) continue;
          std::string joined = a;
          joined.erase(std::remove(joined.begin(), joined.end(), ' '), joined.end());
          EXPECT_EQ(bonus_lookup(0, level, q, joined), tier.score) << level << " question " << q << ": " << joined;
        }
    }
  }
}

TEST(BonusTable, CommonSecondFormsScoreAsTheFirst) {
  struct Case {
    int level, q;
    std::string first, second;
  };
  const Case cases[] = {
      {79, 2, "KAUS KAKI", "KAOS KAKI"},
      {109, 1, "KAUS KAKI", "KAOS KAKI"},
      {114, 4, "KECOAK", "KECOA"},
      {99, 4, "HP", "HAPE"},
      {99, 4, "TELEPON", "TELPON"},
      {9, 3, "SEPAK BOLA", "SEPAKBOLA"},
      {29, 4, "CABAI", "CABE"},
      {39, 3, "COKELAT", "COKLAT"},
      {104, 1, "PENGUIN", "PINGUIN"},
      {74, 2, "MONYET", "KERA"},
      // The more specific form, the everyday short form and the other name score as the usual word.
      {9, 2, "TEH", "TEH MANIS"},
      {64, 1, "BAKSO", "BASO"},
      {59, 4, "UANG", "DUIT"},
      {59, 4, "KARTU ATM", "ATM"},
      {54, 1, "LELE", "IKAN LELE"},
      {99, 2, "JAM", "JAM PASIR"},
      {114, 2, "KAPAL", "KAPAL FERI"},
      {129, 1, "PASAR", "PASAR SWALAYAN"},
      {109, 3, "KUE ULTAH", "KUE ULANG TAHUN"},
      {59, 2, "BEBEK", "ITIK"},
      {84, 2, "UNTA", "ONTA"},
      {49, 1, "MICIN", "MSG"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.level << " question " << c.q << ": " << c.first << " / " << c.second);
    const std::optional<double> first = bonus_lookup(0, c.level, c.q, c.first);
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(bonus_lookup(0, c.level, c.q, c.second), first);
  }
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
      {0, 4, 1, "KEONG", 30},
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

// Two answers name one thing when one is another spelling, another name or a longer form of the other;
// words that only look alike stay apart.
TEST(BonusTable, SameThingTellsSpellingsAndNamesFromOtherThings) {
  struct Case {
    std::string a, b;
    bool same;
  };
  const Case cases[] = {
      {"SIKAT GIGI", "SIKATGIGI", true},   {"BAKSO", "BASO", true},         {"BUS", "BIS", true},
      {"MAL", "MALL", true},               {"FERI", "FERRY", true},         {"SAMPO", "SHAMPOO", true},
      {"RENANG", "BERENANG", true},        {"GENDANG", "KENDANG", true},    {"KATAK", "KODOK", true},
      {"MAIN HP", "MAIN HAPE", true},      {"SABUN", "SABUN MANDI", true},  {"DADAR", "TELUR DADAR", true},
      {"CABAI", "CABE MERAH", true},       {"PALU", "PAKU", false},         {"MRT", "LRT", false},
      {"SENDOK", "GARPU", false},          {"ES", "AS", false},             {"KERA", "KERANG", false},
      {"TEH", "KOPI", false},              {"", "", true},                  {"A", "", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(rebusan::bonus_same_thing(c.a, c.b), c.same) << c.a << " / " << c.b;
    EXPECT_EQ(rebusan::bonus_same_thing(c.b, c.a), c.same) << c.b << " / " << c.a;
  }
}

// The survey's top answers skip a second spelling of anything before them, taken or not, but a longer
// form only counts against what was taken: GARPU is a thing of its own though SENDOK GARPU holds it.
TEST(BonusTable, DistinctAnswersKeepOneOfEachThingInOrder) {
  struct Case {
    std::vector<std::string> answers;
    size_t most;
    std::vector<std::string> kept;
  };
  const Case cases[] = {
      {{"SABUN", "SABUN MANDI", "SABUNMANDI", "SAMPO", "SHAMPO", "SHAMPOO", "GAYUNG"}, 3, {"SABUN", "SAMPO", "GAYUNG"}},
      {{"SENDOK", "SENDOK GARPU", "SENDOKGARPU", "GARPU", "PIRING"}, 3, {"SENDOK", "GARPU", "PIRING"}},
      {{"KAPAL", "KAPAL LAUT", "KAPALLAUT", "FERI", "FERRY"}, 3, {"KAPAL", "FERI"}},
      {{"MAIN HP", "MAINHP", "MAIN HAPE", "MAINHAPE", "BERMAIN HP", "MELAMUN"}, 3, {"MAIN HP", "MELAMUN"}},
      {{"TEH", "KOPI", "SUSU", "JUS"}, 2, {"TEH", "KOPI"}},
      {{}, 3, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(rebusan::bonus_distinct_answers(c.answers, c.most), c.kept);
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

TEST(BonusPictures, EveryQuestionHasAPictureOfItsOwnFromTheListedEmoji) {
  const std::vector<std::string> listed = rebusan::test::source_lines("assets/emoji_bonus.txt");
  ASSERT_FALSE(listed.empty());
  EXPECT_TRUE(std::is_sorted(listed.begin(), listed.end()));
  const std::set<std::string> listed_set(listed.begin(), listed.end());
  EXPECT_EQ(listed_set.size(), listed.size()) << "emoji_bonus.txt repeats a stem";

  std::set<std::string> used;
  std::map<std::string, int> asked_at;  // emoji -> the frame of the question that shows it
  for (int frame = 0; frame < rebusan::kBonusPictureFrames; ++frame) {
    const std::vector<std::string> stems = rebusan::bonus_picture_emoji(frame);
    ASSERT_FALSE(stems.empty()) << frame;
    for (const std::string& stem : stems) {
      EXPECT_TRUE(std::regex_match(stem, std::regex("[0-9a-f]+(-[0-9a-f]+)*"))) << frame;
      EXPECT_TRUE(listed_set.count(stem)) << frame << ": " << stem << " missing from emoji_bonus.txt";
      used.insert(stem);
      if (frame < 104) {
        const auto [at, fresh] = asked_at.emplace(stem, frame);
        EXPECT_TRUE(fresh) << stem << " shown by frames " << at->second << " and " << frame;
      }
    }
  }
  EXPECT_EQ(used, listed_set) << "emoji_bonus.txt should list exactly the emoji the cards use";
  // The never-played levels 134..149 share one plain card.
  for (int frame = 104; frame < 120; ++frame)
    EXPECT_EQ(rebusan::bonus_picture_emoji(frame), rebusan::bonus_picture_emoji(104)) << frame;
  EXPECT_FALSE(asked_at.count(rebusan::bonus_picture_emoji(104)[0]));
  for (int frame : {-1, 120}) {
    EXPECT_TRUE(rebusan::bonus_picture_emoji(frame).empty()) << frame;
    EXPECT_EQ(rebusan::bonus_picture_note(frame), "") << frame;
    EXPECT_EQ(rebusan::bonus_picture_svg(frame, "/nonexistent"), "") << frame;
  }
}

// The words of `text` in upper case, letters only, each between single spaces.
std::string words_of(const std::string& text) {
  std::string out = " ";
  for (char c : text) {
    const bool letter = std::isalpha(static_cast<unsigned char>(c));
    if (letter)
      out += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    else if (out.back() != ' ')
      out += ' ';
  }
  if (out.back() != ' ') out += ' ';
  return out;
}

// Whether a picture note names an accepted answer: the answer's words stand in the note, or a
// one-word answer of four letters or more hides inside a word of it ("berenang" names RENANG).
bool names(const std::string& note, const std::string& answer) {
  const std::string w = words_of(note);
  if (w.find(" " + answer + " ") != std::string::npos) return true;
  if (answer.find(' ') != std::string::npos || answer.size() < 4) return false;
  std::istringstream in(w);
  for (std::string word; in >> word;)
    if (word.find(answer) != std::string::npos) return true;
  return false;
}

TEST(BonusPictures, ANoteNamesAnAnswerByItsWordsOrInsideAWord) {
  struct Case {
    std::string note, answer;
    bool named;
  };
  const Case cases[] = {
      {"orang berenang", "RENANG", true},         {"kapal pesiar", "KAPAL", true},
      {"bunga matahari", "BUNGA MATAHARI", true}, {"es batu", "ES", true},
      {"kilau tanda bersih", "ES", false},        {"jejak telapak kaki", "KAUS KAKI", false},
      {"Burung-burung", "BURUNG", true},          {"kelas", "KELAS", true},
      {"sebutir telur", "TELUR DADAR", false},    {"kapak", "API", false},
  };
  for (const Case& c : cases) EXPECT_EQ(names(c.note, c.answer), c.named) << c.note << " / " << c.answer;
}

// A question picture shows the question's theme; a player who types what it shows must not score.
TEST(BonusPictures, NoPictureShowsAnAnswerOfItsQuestion) {
  for (int level = 4; level <= 129; level += 5) {
    for (int q = 1; q <= 4; ++q) {
      const int frame = rebusan::bonus_picture_frame(level, q);
      const std::string note = rebusan::bonus_picture_note(frame);
      SCOPED_TRACE(testing::Message() << level << " question " << q << ": " << note);
      EXPECT_FALSE(note.empty());
      for (const rebusan::BonusTier& tier : bonus_table(level)->questions[q - 1].tiers)
        for (const std::string& answer : tier.answers) EXPECT_FALSE(names(note, answer)) << answer;
    }
  }
}

// The UTF-8 text of a Twemoji stem ("1f9d1-200d-2708-fe0f"), without its variation selectors, as the
// names file keys it.
std::string emoji_text(const std::string& stem) {
  std::string out;
  std::istringstream parts(stem);
  for (std::string hex; std::getline(parts, hex, '-');) {
    const unsigned long c = std::stoul(hex, nullptr, 16);
    if (c == 0xfe0f) continue;
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      out += static_cast<char>(0xc0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3f));
    } else if (c < 0x10000) {
      out += static_cast<char>(0xe0 | (c >> 12));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3f));
      out += static_cast<char>(0x80 | (c & 0x3f));
    } else {
      out += static_cast<char>(0xf0 | (c >> 18));
      out += static_cast<char>(0x80 | ((c >> 12) & 0x3f));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3f));
      out += static_cast<char>(0x80 | (c & 0x3f));
    }
  }
  return out;
}

// The Indonesian name and keywords that Unicode gives `emoji` in `doc` (its annotations file): the
// quoted texts of its entry; empty when the file has no entry for it.
std::vector<std::string> emoji_names(const std::string& doc, const std::string& emoji) {
  const size_t at = doc.find("\"" + emoji + "\": {");
  if (at == std::string::npos) return {};
  const size_t from = doc.find('{', at), to = doc.find('}', from);
  std::vector<std::string> names;
  const std::string entry = doc.substr(from, to - from);
  for (size_t q = entry.find('"'); q != std::string::npos; q = entry.find('"', q + 1)) {
    const size_t end = entry.find('"', q + 1);
    names.push_back(entry.substr(q + 1, end - q - 1));
    q = end;
  }
  std::erase(names, "default");
  std::erase(names, "tts");
  return names;
}

// What a player calls the picture is the emoji's own name and its keywords (a nest is "sarang", "burung";
// a pilot "pilot", "pesawat"): none of them may be an accepted answer of its question either.
TEST(BonusPictures, NoPictureIsNamedByAnAnswerOfItsQuestion) {
  std::ifstream in(std::string(REBUSAN_SOURCE_DIR) +
                   "/third_party/node_modules/cldr-annotations-full/annotations/id/annotations.json");
  if (!in) GTEST_SKIP() << "the emoji names are not installed (tools/setup.sh)";
  const std::string doc((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  for (int level = 4; level <= 129; level += 5) {
    for (int q = 1; q <= 4; ++q) {
      const int frame = rebusan::bonus_picture_frame(level, q);
      const std::string stem = rebusan::bonus_picture_emoji(frame)[0];
      const std::vector<std::string> called = emoji_names(doc, emoji_text(stem));
      SCOPED_TRACE(testing::Message() << level << " question " << q << ": " << stem);
      ASSERT_FALSE(called.empty()) << "no name for the emoji";
      for (const rebusan::BonusTier& tier : bonus_table(level)->questions[q - 1].tiers)
        for (const std::string& answer : tier.answers)
          for (const std::string& name : called) EXPECT_FALSE(names(name, answer)) << answer << " / " << name;
    }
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
    for (const std::string& stem : rebusan::bonus_picture_emoji(frame)) rebusan::test::write_fake_emoji(dir, stem);

  int scenes = 0;  // cards that repeat their emoji into a place, such as the rice field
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
    EXPECT_GE(emoji, 1u) << frame;
    scenes += emoji > 1;
  }
  EXPECT_GT(scenes, 0);
  EXPECT_LT(scenes, 10) << "most cards show one emoji";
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
