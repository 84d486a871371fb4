// bonus_words.h: the other words players type for a listed answer: regional words, the English a
// city player mixes in, and spoken spellings. One dictionary for the bonus round and the quiz.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace rebusan {

// The listed answers that `form` stands for, in the dictionary's order; empty when it is none of its
// forms. A form with spaces is also found run together (POLARBEAR as POLAR BEAR).
const std::vector<std::string>& word_meanings(const std::string& form);

// The dictionary's forms of `answer` (a word or a whole answer), empty when it has none.
const std::vector<std::string>& word_forms(const std::string& answer);

// Every other text that is taken as `answer`, each once: the answer with any of its words in a form
// the dictionary gives for that word (TELOR DADAR for TELUR DADAR), the whole answer in one of its
// forms (POLAR BEAR for BERUANG KUTUB), and each of these and the answer itself run together.
void visit_typed_forms(const std::string& answer, const std::function<void(const std::string& text)>& visit);

// Every entry of the dictionary: the listed answer and one form of it.
void visit_word_forms(const std::function<void(const std::string& answer, const std::string& form)>& visit);

// The text without its spaces.
std::string run_together(std::string text);

}  // namespace rebusan
