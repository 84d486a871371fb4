// bonus_words_test.cpp: the answer dictionary's forms each name a listed answer, never two tiers of
// one question, and are taken exactly, in the bonus round and the quiz alike.
#include "content/bonus_words.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <regex>
#include <set>
#include <string>

#include "content/bonus_table.h"
#include "content/quiz_table.h"

namespace rebusan {
namespace {

std::vector<int> bonus_levels() {
  std::vector<int> out;
  for (int level = 4; level <= 129; level += 5)
    if (bonus_has_table(level)) out.push_back(level);
  return out;
}

std::set<std::string> listed_answers() {
  std::set<std::string> out;
  for (int level : bonus_levels())
    for (const BonusQuestion& q : bonus_table(level)->questions)
      for (const BonusTier& t : q.tiers) out.insert(t.answers.begin(), t.answers.end());
  for (int step = 1; step <= kQuizLastStep; ++step) {
    if (const QuizStep* s = quiz_single(step)) out.insert(s->answers.begin(), s->answers.end());
    if (const auto* groups = quiz_groups(step))
      for (const auto& g : *groups) out.insert(g.begin(), g.end());
  }
  return out;
}

// The tier of `q` that lists `answer` itself, or lists it with its spaces; -1 when none.
int tier_listing(const BonusQuestion& q, const std::string& answer) {
  for (size_t t = 0; t < q.tiers.size(); ++t)
    for (const std::string& a : q.tiers[t].answers)
      if (a == answer || run_together(a) == answer) return int(t);
  return -1;
}

TEST(AnswerDictionary, EveryFormNamesAListedAnswerAndCanBeTyped) {
  const std::set<std::string> listed = listed_answers();
  const std::regex form("[A-Z]+( [A-Z]+)*");
  std::set<std::pair<std::string, std::string>> seen;
  int forms = 0;
  visit_word_forms([&](const std::string& answer, const std::string& f) {
    ++forms;
    SCOPED_TRACE(f + " = " + answer);
    EXPECT_TRUE(listed.count(answer)) << "no question or step lists " << answer;
    EXPECT_TRUE(std::regex_match(f, form));
    EXPECT_LE(f.size(), 18u);
    EXPECT_NE(f, answer);
    EXPECT_NE(f, run_together(answer)) << "taken run together already";
    EXPECT_TRUE(seen.insert({answer, f}).second) << "given twice";
  });
  EXPECT_GT(forms, 0);
}

// A form names one tier of a question at most: the answers it stands for there, and itself where
// the question lists it, all score alike.
TEST(AnswerDictionary, NoFormNamesTwoTiersOfOneQuestion) {
  std::set<std::string> forms;
  visit_word_forms([&](const std::string&, const std::string& f) { forms.insert(f); });
  for (int level : bonus_levels())
    for (int q = 1; q <= 4; ++q) {
      const BonusQuestion& question = bonus_table(level)->questions[size_t(q - 1)];
      for (const std::string& f : forms) {
        std::set<int> tiers;
        if (int t = tier_listing(question, f); t >= 0) tiers.insert(t);
        for (const std::string& meaning : word_meanings(f))
          if (int t = tier_listing(question, meaning); t >= 0) tiers.insert(t);
        EXPECT_LE(tiers.size(), 1u) << level << " question " << q << ": " << f;
      }
      // Nor does a form built from the words of an answer land in another tier (TELOR DADAR).
      for (size_t t = 0; t < question.tiers.size(); ++t)
        for (const std::string& a : question.tiers[t].answers)
          visit_typed_forms(a, [&](const std::string& typed) {
            const auto m = bonus_take(0, level, q, typed);
            ASSERT_TRUE(m) << typed;
            EXPECT_EQ(tier_listing(question, m->answer), int(t))
                << level << " question " << q << ": " << typed << " (" << a << ") is taken as " << m->answer;
          });
    }
  // In a quiz step of four groups, a form the step does not list itself finds one group.
  for (int step = 1; step <= kQuizLastStep; ++step) {
    const auto* groups = quiz_groups(step);
    if (!groups) continue;
    for (const std::string& f : forms) {
      int found = 0, listed = 0;
      for (const auto& g : *groups) {
        found += quiz_named(g, f) ? 1 : 0;
        listed += std::find(g.begin(), g.end(), f) != g.end() ? 1 : 0;
      }
      if (!listed) {
        EXPECT_LE(found, 1) << "step " << step << ": " << f;
      }
    }
  }
}

TEST(AnswerDictionary, TheLookupIsExactOverListedAndMappedForms) {
  struct Case {
    double level;
    int q;
    std::string typed;
    std::optional<double> score;
    std::string taken_as;
  };
  const Case cases[] = {
      {4, 2, "GEDANG", 50, "PISANG"},
      {4, 1, "KEBO", 100, "KERBAU"},
      {14, 4, "IWAK", 100, "IKAN"},
      {19, 1, "UCING", 100, "KUCING"},
      {24, 2, "TELOR DADAR", 80, "TELUR DADAR"},  // one word of the answer in its spoken form
      {24, 2, "TELORDADAR", 80, "TELUR DADAR"},   // and run together
      {4, 1, "TIKUSSAWAH", 100, "TIKUS SAWAH"},
      {4, 1, "KATAK", 100, "KATAK"},  // a listed answer is itself
      {14, 4, "IWAK ", std::nullopt, ""},
      {14, 4, "iwak", std::nullopt, ""},
      {14, 4, "IWA", std::nullopt, ""},
      {14, 4, "IWAKK", std::nullopt, ""},
      {14, 4, "I WAK", std::nullopt, ""},
      {4, 3, "IWAK", std::nullopt, ""},  // a form scores only where its answer is listed
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.level << " question " << c.q << ": \"" << c.typed << '"');
    const auto m = bonus_take(0, c.level, c.q, c.typed);
    EXPECT_EQ(m ? std::optional<double>(m->score) : std::nullopt, c.score);
    EXPECT_EQ(m ? m->answer : "", c.taken_as);
  }
}

TEST(AnswerDictionary, TheQuizTakesTheSameForms) {
  const auto& compass = *quiz_groups(13);
  ASSERT_NE(quiz_named(compass[0], "LOR"), nullptr);
  EXPECT_EQ(*quiz_named(compass[0], "LOR"), "UTARA");
  EXPECT_EQ(*quiz_named(compass[1], "KIDUL"), "SELATAN");
  EXPECT_EQ(*quiz_named(compass[2], "WETAN"), "TIMUR");
  EXPECT_EQ(*quiz_named(compass[3], "KULON"), "BARAT");
  EXPECT_EQ(quiz_named(compass[0], "KIDUL"), nullptr);
  EXPECT_TRUE(quiz_same_thing(13, "LOR", "UTARA"));
  EXPECT_FALSE(quiz_same_thing(13, "LOR", "KIDUL"));
}

// The other texts taken as an answer: its words in their other forms, the whole in its own, each
// run together too, each once, never the answer itself.
TEST(AnswerDictionary, TypedFormsOfAnAnswer) {
  auto forms_of = [](const std::string& answer) {
    std::vector<std::string> out;
    visit_typed_forms(answer, [&](const std::string& t) { out.push_back(t); });
    return out;
  };
  const std::vector<std::string> dadar = forms_of("TELUR DADAR");
  for (const char* want : {"TELURDADAR", "TELOR DADAR", "TELORDADAR"})
    EXPECT_NE(std::find(dadar.begin(), dadar.end(), want), dadar.end()) << want;
  EXPECT_EQ(std::set<std::string>(dadar.begin(), dadar.end()).size(), dadar.size());
  EXPECT_EQ(std::find(dadar.begin(), dadar.end(), "TELUR DADAR"), dadar.end());
  const std::vector<std::string> ikan = forms_of("IKAN");
  EXPECT_NE(std::find(ikan.begin(), ikan.end(), "IWAK"), ikan.end());
  EXPECT_TRUE(forms_of("XYZ").empty());
}

TEST(AnswerDictionary, SpacesTheBoardDoesNotShowAreNotTheAnswers) {
  EXPECT_EQ(bonus_seen("KATAK "), "KATAK");
  EXPECT_EQ(bonus_seen("MAIN  HUJAN  "), "MAIN HUJAN");
  EXPECT_EQ(bonus_seen(""), "");
  EXPECT_EQ(bonus_seen("   "), "");
}

}  // namespace
}  // namespace rebusan
