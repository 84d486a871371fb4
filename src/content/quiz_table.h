// quiz_table.h: the questions and accepted answers of the timed quiz.
#pragma once

#include <array>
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

}  // namespace rebusan
