// bonus_words.cpp: each entry names a listed answer and the forms players type for it.
#include "content/bonus_words.h"

#include <algorithm>
#include <map>
#include <set>
#include <sstream>

namespace rebusan {

namespace {

struct Entry {
  const char* answer;
  std::vector<const char*> forms;
};

// An entry's answer is listed in a bonus question or a quiz step; each form really means it, for
// players of some part of the country or of some age. Where a form names a thing in one place and
// another thing elsewhere, it is listed under each, and the tables keep the two in one tier of any
// question that lists both.
const std::vector<Entry>& entries() {
  static const std::vector<Entry> kEntries = {
      // Animals.
      {"KUCING", {"UCING", "CAT"}},
      {"KATAK", {"BANGKONG", "FROG"}},
      {"KERBAU", {"MUNDING", "KEBO"}},
      {"PISANG", {"GEDANG", "CAU", "BANANA"}},
      {"BURUNG", {"MANUK", "BIRD"}},
      {"IKAN", {"IWAK", "FISH"}},
      {"KAMBING", {"WEDUS", "GOAT"}},
      {"AYAM", {"PITIK", "HAYAM", "CHICKEN"}},
      {"HARIMAU", {"MAUNG", "TIGER"}},
      {"TELUR", {"TELOR", "EGG"}},
      {"HIDUNG", {"IDUNG", "NOSE"}},
      {"BAYAM", {"BAYEM"}},
      {"UTARA", {"LOR", "KALER"}},
      {"SELATAN", {"KIDUL"}},
      {"TIMUR", {"WETAN"}},
      {"BARAT", {"KULON"}},
  };
  return kEntries;
}

struct Index {
  std::map<std::string, std::vector<std::string>> meanings;  // form (and its run-together) -> answers
  std::map<std::string, std::vector<std::string>> forms;     // answer -> forms
};

void add_once(std::vector<std::string>& list, const std::string& s) {
  if (std::find(list.begin(), list.end(), s) == list.end()) list.push_back(s);
}

const Index& index() {
  static const Index kIndex = [] {
    Index ix;
    for (const Entry& e : entries())
      for (const char* f : e.forms) {
        add_once(ix.forms[e.answer], f);
        add_once(ix.meanings[f], e.answer);
        const std::string joined = run_together(f);
        if (joined != f) add_once(ix.meanings[joined], e.answer);
      }
    return ix;
  }();
  return kIndex;
}

const std::vector<std::string>& find(const std::map<std::string, std::vector<std::string>>& m, const std::string& k) {
  static const std::vector<std::string> none;
  const auto it = m.find(k);
  return it == m.end() ? none : it->second;
}

std::vector<std::string> words_of(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

// Beyond this many spellings of one answer only one word at a time is put in another form; no listed
// answer comes near it, but a long one must not cost a frame.
constexpr size_t kMostVariants = 256;

}  // namespace

std::string run_together(std::string text) {
  std::erase(text, ' ');
  return text;
}

const std::vector<std::string>& word_meanings(const std::string& form) { return find(index().meanings, form); }

const std::vector<std::string>& word_forms(const std::string& answer) { return find(index().forms, answer); }

void visit_typed_forms(const std::string& answer, const std::function<void(const std::string& text)>& visit) {
  std::set<std::string> seen{answer};
  auto offer = [&](const std::string& text) {
    for (const std::string& t : {text, run_together(text)})
      if (seen.insert(t).second) visit(t);
  };
  offer(answer);
  const std::vector<std::string> words = words_of(answer);
  std::vector<std::vector<std::string>> choices;
  size_t variants = 1;
  for (const std::string& w : words) {
    choices.push_back({w});
    for (const std::string& f : word_forms(w)) choices.back().push_back(f);
    variants *= choices.back().size();
  }
  if (variants <= kMostVariants) {
    std::vector<size_t> pick(words.size(), 0);
    while (true) {
      size_t i = 0;
      while (i < pick.size() && ++pick[i] == choices[i].size()) pick[i++] = 0;
      if (i == pick.size()) break;
      std::string text;
      for (size_t k = 0; k < pick.size(); ++k) text += (k ? " " : "") + choices[k][pick[k]];
      offer(text);
    }
  } else {
    for (size_t k = 0; k < words.size(); ++k)
      for (size_t c = 1; c < choices[k].size(); ++c) {
        std::string text;
        for (size_t j = 0; j < words.size(); ++j) text += (j ? " " : "") + (j == k ? choices[k][c] : words[j]);
        offer(text);
      }
  }
  if (words.size() > 1)
    for (const std::string& f : word_forms(answer)) offer(f);
}

void visit_word_forms(const std::function<void(const std::string& answer, const std::string& form)>& visit) {
  for (const Entry& e : entries())
    for (const char* f : e.forms) visit(e.answer, f);
}

}  // namespace rebusan
