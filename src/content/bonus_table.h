// bonus_table.h: the survey questions of the bonus rounds and the scores of their answers.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace rebusan {

// One tier of a question: every answer listed in it scores `score`.
struct BonusTier {
  int score;
  std::vector<std::string> answers;
};

struct BonusQuestion {
  std::string text;
  std::vector<BonusTier> tiers;  // tried in this order
};

struct BonusTable {
  int level;
  std::array<BonusQuestion, 4> questions;
};

// The table of bonus level index `level`, nullptr when it has none.
const BonusTable* bonus_table(double level);

// What a typed answer was taken as: the listed answer it names and the score of that answer's tier.
struct BonusMatch {
  double score;
  std::string answer;
};

// The answer of `q` that `typed` names: the first tier that lists it exactly; else the first tier with
// an answer that `typed` is another form of, as the dictionary gives it (IWAK for IKAN, TELOR DADAR
// for TELUR DADAR) or run together (SIKATGIGI for SIKAT GIGI). std::nullopt when it names none.
// Equality is exact over those forms: no trimming, no case folding, no near misses.
std::optional<BonusMatch> bonus_match(const BonusQuestion& q, const std::string& typed);
std::optional<double> bonus_score(const BonusQuestion& q, const std::string& typed);

// The same for question q (1..4) at bonus level index `level` of category `cat`; std::nullopt for no
// match (category not 0, no table for the level, or no answer it names).
std::optional<BonusMatch> bonus_take(double cat, double level, int q, const std::string& typed);
std::optional<double> bonus_lookup(double cat, double level, int q, const std::string& typed);

// A typed answer as the player sees it on the board: spaces at its end dropped, a run of spaces as one.
std::string bonus_seen(const std::string& typed);

// The question text of each question (for the question card and for tests), "" when none.
const std::string& bonus_question(double level, int q);

bool bonus_has_table(double level);

// For the autoplay bot and tests: the first answer of the top-scoring tier of each question
// (the first such tier when two score the same); "" when none.
std::string bonus_top_answer(double level, int q);

// What the survey answered most for question q (1..4): the first answers of its top-scoring tier
// (the first such tier), at most `most`, each a thing of its own (a second spelling or a more
// specific form of one already taken is left out); empty when the question has no table.
std::vector<std::string> bonus_top_answers(double level, int q, size_t most = 3);

// Whether two answers name one thing: a second spelling of it (SIKATGIGI, BASO, BIS, MALL, BERENANG
// beside SIKAT GIGI, BAKSO, BUS, MAL, RENANG), another name players give it (KODOK beside KATAK) or a
// form with words added (SABUN MANDI beside SABUN).
bool bonus_same_thing(const std::string& a, const std::string& b);

// The first of `answers` in order, at most `most`, each a thing of its own: an answer is left out when
// it names again any answer before it, or only adds words to or drops words from one already taken.
std::vector<std::string> bonus_distinct_answers(const std::vector<std::string>& answers, size_t most);

}  // namespace rebusan
