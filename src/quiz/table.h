// table.h: the quiz's questions and answers, or an empty table until the content is in the tree.
#pragma once

#if __has_include("content/quiz_table.h")
#include "content/quiz_table.h"
#else
#include <array>
#include <string>
#include <vector>
namespace rebusan {
struct QuizStep {
  std::string question;
  std::vector<std::string> answers;
};
inline const QuizStep* quiz_single(double) { return nullptr; }
inline const std::array<std::vector<std::string>, 4>* quiz_groups(double) { return nullptr; }
inline std::string quiz_group_question(double) { return {}; }
inline const std::string* quiz_named(const std::vector<std::string>&, const std::string&) { return nullptr; }
}  // namespace rebusan
#endif
