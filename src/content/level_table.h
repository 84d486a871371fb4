// level_table.h: the answers and help texts of the picture levels, and the lookup that fills a level record.
#pragma once

#include <string>
#include <vector>

namespace rebusan {

// One picture level: the answer (lower case, run together), the question text and the help text.
struct LevelEntry {
  const char* rval;
  const char* soal;
  const char* bantuan;
};

constexpr int kLevelCount = 130;
extern const LevelEntry kLevels[kLevelCount];  // level indexes 0..129 of category 0
// The same answers as their words, a space between two ("kuda laut"): content beside the answers,
// which stay letters only.
extern const char* const kLevelWords[kLevelCount];

// The six fields a caller keeps after asking for a level.
struct LevelRecord {
  double catid = 0, lvlid = 0;
  std::string rval, soal, bantuan, ket;
};

// Fills rec for (cat, lvl) and returns rec.rval. Category 0 with a level the table has gives the
// entry; any other level of category 0 gives "wrong id"; any other category leaves every text
// empty. catid and lvlid always hold what was asked.
std::string DB_query(LevelRecord& rec, double cat, double lvl);

// Where the words of a level's answer meet, as the number of letters before each break ("kudalaut":
// {4}); none for a one-word answer or a level the table does not have.
std::vector<int> answer_breaks(double cat, double lvl);

}  // namespace rebusan
