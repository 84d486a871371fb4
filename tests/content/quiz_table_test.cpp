// quiz_table_test.cpp: which steps of the timed quiz have which entries, how many answers they
// accept, and that every answer can be typed and belongs to one step only where it must.
#include "content/quiz_table.h"

#include <gtest/gtest.h>

#include <algorithm>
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

TEST(QuizTable, SingleAnswerCounts) {
  std::map<size_t, int> by_size;
  int answers = 0, repeats = 0;
  std::set<std::string> questions;
  for (int step = 1; step <= 81; ++step) {
    const rebusan::QuizStep& s = *quiz_single(step);
    ++by_size[s.answers.size()];
    answers += static_cast<int>(s.answers.size());
    EXPECT_TRUE(questions.insert(s.question).second) << step << " asks again: " << s.question;
    if (step > 1) {
      const auto& before = quiz_single(step - 1)->answers;
      repeats += std::any_of(s.answers.begin(), s.answers.end(), [&](const std::string& a) {
        return std::find(before.begin(), before.end(), a) != before.end();
      });
    }
  }
  EXPECT_EQ(answers, 86);
  EXPECT_EQ(by_size, (std::map<size_t, int>{{1, 77}, {2, 3}, {3, 1}}));
  EXPECT_EQ(repeats, 4) << "steps that accept the answer of the step before";
}

TEST(QuizTable, GroupAnswerCounts) {
  std::map<size_t, int> by_size;
  int answers = 0, steps = 0, repeated_groups = 0;
  for (int step = 13; step <= 84; ++step) {
    if (!quiz_groups(step)) continue;
    ++steps;
    std::map<std::string, int> groups_of;  // answer -> how many groups of the step list it
    for (const auto& group : *quiz_groups(step)) {
      ++by_size[group.size()];
      answers += static_cast<int>(group.size());
      const std::set<std::string> distinct(group.begin(), group.end());
      repeated_groups += distinct.size() != group.size();
      for (const std::string& a : distinct) ++groups_of[a];
    }
    for (const auto& [answer, n] : groups_of) EXPECT_EQ(n, 1) << step << ": " << answer << " in two groups";
  }
  EXPECT_EQ(steps, 60);
  EXPECT_EQ(answers, 366);
  EXPECT_EQ(by_size, (std::map<size_t, int>{{1, 148}, {2, 72}, {3, 13}, {4, 3}, {5, 2}, {6, 1}, {7, 1}}));
  EXPECT_EQ(repeated_groups, 1) << "one group lists an answer twice";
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
