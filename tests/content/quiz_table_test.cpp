// quiz_table_test.cpp: which steps of the timed quiz have which entries, that every answer can be
// typed and is listed once, that right answers in their usual forms are accepted, and that the fours
// players usually give fill the four groups of a step.
#include "content/quiz_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <regex>
#include <set>
#include <string>

namespace {

using rebusan::quiz_group_question;
using rebusan::quiz_groups;
using rebusan::quiz_single;

bool has_group_entry(int step) { return step >= 13 && step <= 84 && !(step >= 25 && step <= 80 && step % 5 == 0); }

TEST(QuizTable, StepsHaveTheirEntries) {
  for (int step = -1; step <= 86; ++step) {
    SCOPED_TRACE(step);
    const bool single = step >= 1 && step <= 81;
    ASSERT_EQ(quiz_single(step) != nullptr, single);
    if (single) {
      EXPECT_FALSE(quiz_single(step)->question.empty());
    }
    ASSERT_EQ(quiz_groups(step) != nullptr, has_group_entry(step));
    if (has_group_entry(step)) {
      EXPECT_EQ(quiz_group_question(step).rfind("Sebutkan empat ", 0), 0u) << quiz_group_question(step);
    } else {
      EXPECT_EQ(quiz_group_question(step), "");
    }
  }
  for (double step : {0.5, 1.5, 13.25, 84.5}) {
    EXPECT_EQ(quiz_single(step), nullptr) << step;
    EXPECT_EQ(quiz_groups(step), nullptr) << step;
  }
}

TEST(QuizTable, EveryStepAsksItsOwnQuestionAndListsEachAnswerOnce) {
  std::set<std::string> questions;
  for (int step = 1; step <= 81; ++step) {
    const rebusan::QuizStep& s = *quiz_single(step);
    EXPECT_TRUE(questions.insert(s.question).second) << step << " asks again: " << s.question;
    EXPECT_FALSE(s.answers.empty()) << step;
    EXPECT_EQ(std::set<std::string>(s.answers.begin(), s.answers.end()).size(), s.answers.size()) << step;
  }
  int steps = 0;
  for (int step = 13; step <= 84; ++step) {
    if (!quiz_groups(step)) continue;
    ++steps;
    EXPECT_TRUE(questions.insert(quiz_group_question(step)).second) << step;
    std::map<std::string, int> listed;  // answer -> how often the step lists it, over all its groups
    for (const auto& group : *quiz_groups(step))
      for (const std::string& a : group) ++listed[a];
    for (const auto& [answer, n] : listed) EXPECT_EQ(n, 1) << step << ": " << answer << " listed " << n << " times";
  }
  EXPECT_EQ(steps, 60);
}

// A right single answer must not also count as a found group, at its own step or the next.
TEST(QuizTable, SingleAnswersStayOutOfTheirOwnAndTheNextGroups) {
  for (int step = 1; step <= 81; ++step) {
    for (int groups_at : {step, step + 1}) {
      if (!quiz_groups(groups_at)) continue;
      for (const auto& group : *quiz_groups(groups_at))
        for (const std::string& a : quiz_single(step)->answers)
          EXPECT_EQ(std::find(group.begin(), group.end(), a), group.end())
              << a << " (step " << step << ") in the groups of step " << groups_at;
    }
  }
}

TEST(QuizTable, AnswersCanBeTyped) {
  const std::regex form("[A-Z]+( [A-Z]+){0,3}");
  auto check = [&](const std::string& a, int step) {
    EXPECT_TRUE(std::regex_match(a, form)) << step << ": \"" << a << '"';
    EXPECT_GE(a.size(), 2u) << step << ": " << a;
    EXPECT_LE(a.size(), 18u) << step << ": " << a;
  };
  for (int step = 1; step <= 84; ++step) {
    if (const rebusan::QuizStep* s = quiz_single(step))
      for (const std::string& a : s->answers) check(a, step);
    if (const auto* groups = quiz_groups(step))
      for (const auto& group : *groups) {
        EXPECT_FALSE(group.empty()) << step;
        for (const std::string& a : group) check(a, step);
      }
  }
}

}  // namespace

namespace {

// The group of step `step` that holds `answer`, 0 for none.
int group_of(int step, const std::string& answer) {
  const auto& groups = *quiz_groups(step);
  for (int k = 0; k < 4; ++k)
    if (std::find(groups[k].begin(), groups[k].end(), answer) != groups[k].end()) return k + 1;
  return 0;
}

// Players run words together: an answer of several words is also taken without its spaces, in its step
// or its group.
TEST(QuizTable, EveryAnswerOfSeveralWordsIsAlsoTakenAsOneWord) {
  auto check = [](const std::vector<std::string>& list, const std::string& where) {
    for (const std::string& a : list) {
      if (a.find(' ') == std::string::npos) continue;
      std::string joined = a;
      joined.erase(std::remove(joined.begin(), joined.end(), ' '), joined.end());
      EXPECT_NE(std::find(list.begin(), list.end(), joined), list.end()) << where << ": " << a;
    }
  };
  for (int step = 1; step <= 84; ++step) {
    if (const rebusan::QuizStep* s = quiz_single(step)) check(s->answers, std::to_string(step));
    if (const auto* groups = quiz_groups(step))
      for (const auto& group : *groups) check(group, std::to_string(step) + " group");
  }
}

TEST(QuizTable, RightAnswersAreAcceptedInTheFormsPeopleType) {
  struct Case {
    int step;
    std::string answer;
  };
  const Case singles[] = {
      {58, "AIR RAKSA"}, {58, "RAKSA"},   {65, "POUND STERLING"}, {65, "POUNDSTERLING"},
      {16, "KEDELE"},    {28, "YUPITER"}, {37, "TEROPONG"},       {31, "SAMUDRA PASIFIK"},
      {18, "MAHAMERU"},  {50, "ONTA"},    {12, "DUABELAS"},       {80, "KRAKATOA"},
  };
  for (const Case& c : singles) {
    const auto& answers = quiz_single(c.step)->answers;
    EXPECT_NE(std::find(answers.begin(), answers.end(), c.answer), answers.end()) << c.step << ": " << c.answer;
  }
  const Case grouped[] = {
      {31, "TIMOR LESTE"},  {31, "TIMORLESTE"},
      {31, "PAPUA NUGINI"}, {31, "BRUNEI"},
      {66, "INDONESIA"},    {66, "TIONGKOK"},
      {34, "PAPUA"},        {49, "BELANDA"},
      {19, "DOMBA"},        {43, "KOMODO"},
      {36, "SELATAN"},      {71, "KECOAK"},
      {84, "NENEK"},        {33, "TELPON"},
      {47, "YUPITER"},      {66, "PALESTINA"},
      {66, "YORDANIA"},     {66, "AFGANISTAN"},
      {66, "KUWAIT"},       {49, "HUNGARIA"},
      {49, "CEKO"},         {49, "ROMANIA"},
      {49, "ISLANDIA"},     {74, "KOSTA RIKA"},
      {74, "GUATEMALA"},    {84, "MBAH"},
      {84, "EYANG"},        {84, "OMA"},
      {84, "OPA"},          {84, "PAKDE"},
      {84, "BUDE"},         {84, "MERTUA"},
      {20, "SEPAK TAKRAW"}, {57, "BEDUG"},
      {57, "TIFA"},         {22, "TIPEX"},
      {22, "STABILO"},      {81, "TANGKUBAN PARAHU"},
  };
  for (const Case& c : grouped) EXPECT_NE(group_of(c.step, c.answer), 0) << c.step << ": " << c.answer;
}

// Where a step accepts more than four things, the fours players usually give still find every group.
TEST(QuizTable, TheFoursPlayersUsuallyGiveFillEveryGroup) {
  struct Case {
    int step;
    std::array<std::string, 4> four;
  };
  const Case cases[] = {
      {31, {"MALAYSIA", "SINGAPURA", "FILIPINA", "AUSTRALIA"}},
      {31, {"MALAYSIA", "SINGAPURA", "BRUNEI", "THAILAND"}},
      {31, {"MALAYSIA", "TIMOR LESTE", "PAPUA NUGINI", "AUSTRALIA"}},
      {34, {"SUMATRA", "JAWA", "KALIMANTAN", "SULAWESI"}},
      {34, {"SUMATERA", "JAWA", "KALIMANTAN", "PAPUA"}},
      {36, {"PASIFIK", "ATLANTIK", "HINDIA", "ARKTIK"}},
      {36, {"PASIFIK", "ATLANTIK", "HINDIA", "SELATAN"}},
      {49, {"BELANDA", "INGGRIS", "JERMAN", "PRANCIS"}},
      {49, {"INGGRIS", "SPANYOL", "ITALIA", "JERMAN"}},
      {51, {"MULUT", "KERONGKONGAN", "LAMBUNG", "USUS HALUS"}},
      {66, {"INDONESIA", "JEPANG", "CINA", "KOREA"}},
      {66, {"INDONESIA", "MALAYSIA", "SINGAPURA", "THAILAND"}},
      {66, {"JEPANG", "CHINA", "KOREA", "INDIA"}},
      {69, {"BANJIR", "GEMPA BUMI", "TSUNAMI", "GUNUNG MELETUS"}},
      {72, {"TROPOSFER", "STRATOSFER", "MESOSFER", "EKSOSFER"}},
      {84, {"AYAH", "IBU", "KAKAK", "ADIK"}},
      {84, {"KAKEK", "NENEK", "AYAH", "IBU"}},
      {84, {"MBAH", "AYAH", "IBU", "ADIK"}},
      {20, {"SEPAK BOLA", "FUTSAL", "BASKET", "VOLI"}},
      {66, {"ARAB SAUDI", "PALESTINA", "IRAK", "IRAN"}},
  };
  for (const Case& c : cases) {
    std::set<int> found;
    for (const std::string& a : c.four) found.insert(group_of(c.step, a));
    EXPECT_EQ(found, (std::set<int>{1, 2, 3, 4}))
        << c.step << ": " << c.four[0] << ", " << c.four[1] << ", " << c.four[2] << ", " << c.four[3];
  }
}

}  // namespace

namespace {

// Every name the table gives as one thing is an answer of its step, in its exact spelling, so a typo
// cannot hide; and no answer stands in two such sets of a step, so "the same thing" stays one thing.
TEST(QuizTable, SameThingsNameAnswersOfTheirStep) {
  int sets = 0;
  std::map<int, std::map<std::string, int>> set_of;  // step -> answer without spaces -> its set
  rebusan::quiz_visit_same_things([&](int step, const std::vector<std::string>& names) {
    ++sets;
    ASSERT_NE(quiz_groups(step), nullptr) << step;
    EXPECT_GE(names.size(), 2u) << step << ": " << names.front();
    for (const std::string& n : names) {
      EXPECT_NE(group_of(step, n), 0) << step << ": " << n << " is not an answer of the step";
      std::string bare = n;
      bare.erase(std::remove(bare.begin(), bare.end(), ' '), bare.end());
      const auto [it, fresh] = set_of[step].emplace(bare, sets);
      EXPECT_TRUE(fresh || it->second == sets) << step << ": " << n << " stands in two sets";
    }
  });
  EXPECT_GT(sets, 0);
}

TEST(QuizTable, SameThingKnowsSecondNamesFromOtherThings) {
  struct Case {
    double step;
    std::string a, b;
    bool same;
  };
  const Case cases[] = {
      {52, "TABUNG", "SILINDER", true},  {52, "KUBUS", "PRISMA", false},        {20, "SEPAK BOLA", "SEPAKBOLA", true},
      {19, "BIRI BIRI", "DOMBA", true},  {19, "KAMBING", "DOMBA", false},       {41, "GAJAH", "LUNCUR", true},
      {24, "KUPUKUPU", "IMAGO", true},   {77, "THOMAS EDISON", "EDISON", true}, {77, "EDISON", "TESLA", false},
      {19, "TABUNG", "SILINDER", false}, {52.5, "TABUNG", "SILINDER", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(rebusan::quiz_same_thing(c.step, c.a, c.b), c.same) << c.step << ": " << c.a << " / " << c.b;
    EXPECT_EQ(rebusan::quiz_same_thing(c.step, c.b, c.a), c.same) << c.step << ": " << c.b << " / " << c.a;
  }
}

}  // namespace
