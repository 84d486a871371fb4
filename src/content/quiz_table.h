// quiz_table.h: the questions and accepted answers of the timed quiz.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace rebusan {

// A single-answer entry: the question and every text accepted as its answer.
struct QuizStep {
  std::string question;
  std::vector<std::string> answers;
};

constexpr int kQuizSingleSteps = 81;  // steps 1..81
constexpr int kQuizLastStep = 84;     // the last step with a four-group entry

// Steps 1..81 have a single-answer entry; steps 13..84 except 25,30,...,80 a four-group entry.
const QuizStep* quiz_single(double step);  // nullptr when the step has none

// groups[k] (k 0..3) are the accepted answers of group k+1; nullptr when the step has no four-group entry.
const std::array<std::vector<std::string>, 4>* quiz_groups(double step);

// "Sebutkan empat ..." text of a four-group step, "" if none.
std::string quiz_group_question(double step);

// The accepted answer of `answers` that `text` names: itself, or an answer that the text is another
// form of, as the answer dictionary gives it (LOR for UTARA, JAPAN for JEPANG) or run together; nullptr
// when it names none.
const std::string* quiz_named(const std::vector<std::string>& answers, const std::string& text);

// True when a and b, two answers of a four-group step, name the same thing: the same text, the same
// text without its spaces, or names the step lists as one thing (BEBEK and ITIK, TABUNG and SILINDER).
// A group may hold several things; a player who names two of them has named two.
bool quiz_same_thing(double step, const std::string& a, const std::string& b);

// Calls visit with every set of names that quiz_same_thing takes as one thing, and its step.
void quiz_visit_same_things(const std::function<void(int step, const std::vector<std::string>& names)>& visit);

}  // namespace rebusan
