// level_table_test.cpp: the picture-level answers and help texts keep their forms, and DB_query fills records.
#include "content/level_table.h"

#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using rebusan::DB_query;
using rebusan::kLevelCount;
using rebusan::kLevels;
using rebusan::LevelRecord;

struct Help {
  std::string letters;
  int stops = 0;
};

// A help text is letters followed by full stops and nothing else.
Help split_help(const std::string& text) {
  Help h;
  const size_t dots = text.find('.');
  h.letters = text.substr(0, dots);
  if (dots != std::string::npos) {
    EXPECT_EQ(text.find_first_not_of('.', dots), std::string::npos) << text;
    h.stops = static_cast<int>(text.size() - dots);
  }
  return h;
}

std::string lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

std::string upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

TEST(LevelTable, AnswersAreSmallLettersWithTheFixedLengthCounts) {
  std::map<size_t, int> lengths;
  for (const auto& e : kLevels) {
    const std::string a = e.rval;
    EXPECT_EQ(a.find_first_not_of("abcdefghijklmnopqrstuvwxyz"), std::string::npos) << a;
    EXPECT_LE(a.size(), 14u) << a << " does not fit the 14 tiles";
    EXPECT_STREQ(e.soal, "");
    ++lengths[a.size()];
  }
  const std::map<size_t, int> want{{5, 1}, {6, 1}, {8, 7}, {9, 24}, {10, 25}, {11, 26}, {12, 27}, {13, 9}, {14, 10}};
  EXPECT_EQ(lengths, want);
}

TEST(LevelTable, HelpTextsGiveTheAnswersFirstLettersThenStops) {
  std::map<size_t, int> given;  // letters given, for the entries that do not show the whole answer
  std::map<int, int> whole;     // stops after a whole answer
  int seven_or_eight = 0, capitalised = 0;
  for (int i = 0; i < kLevelCount; ++i) {
    const std::string answer = kLevels[i].rval;
    const Help h = split_help(kLevels[i].bantuan);
    ASSERT_FALSE(h.letters.empty()) << i;
    EXPECT_EQ(answer.rfind(lower(h.letters), 0), 0u) << i << ": " << kLevels[i].bantuan;

    const std::string tail = h.letters.substr(1);
    const bool capital_first = std::isupper(static_cast<unsigned char>(h.letters[0])) && lower(tail) == tail;
    if (i <= 7 || i == 12) {
      EXPECT_EQ(h.letters, upper(h.letters)) << i;
    } else if (capital_first) {
      ++capitalised;
    } else {
      EXPECT_EQ(h.letters, lower(h.letters)) << i;
    }

    if (h.letters.size() == answer.size()) {
      ++whole[h.stops];
    } else {
      ++given[h.letters.size()];
      EXPECT_GE(h.stops, 5) << i;
      EXPECT_LE(h.stops, 13) << i;
    }
    if (h.stops == 7 || h.stops == 8) ++seven_or_eight;
  }
  EXPECT_EQ(capitalised, 6);
  EXPECT_EQ(given, (std::map<size_t, int>{{2, 1}, {3, 48}, {4, 66}, {5, 11}, {6, 2}}));
  EXPECT_EQ(whole, (std::map<int, int>{{0, 1}, {8, 1}}));
  EXPECT_GT(seven_or_eight, kLevelCount / 2);
}

TEST(LevelTable, Levels16And21ShareTheirAnswerAndHelp) {
  LevelRecord a, b;
  EXPECT_EQ(DB_query(a, 0, 16), DB_query(b, 0, 21));
  EXPECT_EQ(a.bantuan, b.bantuan);
  EXPECT_EQ(a.soal, b.soal);
  EXPECT_EQ(a.lvlid, 16);
  EXPECT_EQ(b.lvlid, 21);
}

TEST(LevelTable, DbQueryFillsTheRecordOrFallsBack) {
  struct Case {
    double cat, lvl;
    std::string rval, bantuan;
  };
  const Case cases[] = {
      {0, 0, kLevels[0].rval, kLevels[0].bantuan},
      {0, 129, kLevels[129].rval, kLevels[129].bantuan},
      {0, 130, "wrong id", ""},
      {0, -1, "wrong id", ""},
      {0, 2.5, "wrong id", ""},
      {1, 5, "", ""},
      {1, 300, "", ""},
  };
  LevelRecord rec;  // reused on purpose: a fallback must not leave the previous level's texts behind
  for (const Case& c : cases) {
    DB_query(rec, 0, 3);
    EXPECT_EQ(DB_query(rec, c.cat, c.lvl), c.rval) << c.cat << "/" << c.lvl;
    EXPECT_EQ(rec.rval, c.rval);
    EXPECT_EQ(rec.bantuan, c.bantuan);
    EXPECT_EQ(rec.soal, "");
    EXPECT_EQ(rec.ket, "");
    EXPECT_EQ(rec.catid, c.cat);
    EXPECT_EQ(rec.lvlid, c.lvl);
  }
}

// Every word the answers are made of, each a word of its own in Indonesian (KBBI), checked by hand.
const std::set<std::string>& indonesian_words() {
  static const std::set<std::string> words{
      "air", "anak", "angin", "angkat", "anjing", "api", "asam", "bajak", "badut", "bakar", "bank", "batang", "bawang",
      "belajar", "bendera", "benang", "bensin", "berjalan", "beruang", "bibir", "bintang", "biru", "bola", "boneka",
      "buah", "buaya", "bulan", "bulu", "bunga", "burung", "cokelat", "cuci", "daging", "darah", "darat", "darurat",
      "daun", "dingin", "dinding", "duyung", "es", "film", "garam", "gantung", "gelembung", "genggam", "gigi", "gitar",
      "goreng", "gunting", "gunung", "hantu", "hati", "hidung", "hitam", "ikan", "istana", "jagung", "jalan", "jam",
      "jantung", "jarum", "jatuh", "kabar", "kabel", "kaca", "kacamata", "kacang", "kaki", "kalajengking", "kambing",
      "kanan", "kapal", "kaus", "kayu", "kelapa", "kelas", "kentang", "keranjang", "kereta", "keringat", "keriting",
      "komidi", "krim", "kucing", "kuda", "kue", "kuku", "kursi", "kutub", "laba", "lampu", "laut", "layang", "layar",
      "lidah", "listrik", "lubang", "luncur", "madu", "malu", "mancur", "manis", "manusia", "mata", "matahari", "meja",
      "merah", "merpati", "motor", "muka", "mulut", "naik", "otak", "panah", "panas", "pantai", "papan", "pasir",
      "patah", "payung", "pembesar", "perahu", "pesawat", "pintu", "piring", "pisang", "pohon", "polisi", "polong",
      "pompa", "purnama", "putar", "putih", "putri", "rambut", "renang", "roda", "rumah", "sabun", "sakit", "salju",
      "sampah", "sapi", "saputangan", "sarang", "sarung", "selam", "sepak", "sepatu", "sepeda", "seru", "sihir",
      "sikat", "suntik", "susu", "tahun", "tanda", "tangan", "tangga", "tangkis", "tanya", "teh", "telepon", "telinga",
      "telur", "tembok", "tempat", "tenis", "terbang", "terbit", "tidur", "tikus", "tongkat", "turun", "udang", "ular",
      "ulang", "unggun",
      // written as one word, or a reduplication whose half is no word: kept whole
      "bianglala", "lumbalumba"};
  return words;
}

}  // namespace

// The breaks are content beside the answers: the words spell the answer letter for letter, and every
// word is a real one.
TEST(LevelTable, EachAnswersWordsSpellItAndAreRealWords) {
  for (int k = 0; k < kLevelCount; ++k) {
    const std::string spaced = rebusan::kLevelWords[k];
    std::string joined;
    std::istringstream in(spaced);
    int words = 0;
    for (std::string w; in >> w; ++words) {
      joined += w;
      EXPECT_TRUE(indonesian_words().count(w)) << "level " << k << ": \"" << w << "\" in \"" << spaced << "\"";
    }
    EXPECT_EQ(joined, kLevels[k].rval) << "level " << k;
    EXPECT_EQ(spaced.find("  "), std::string::npos) << "level " << k;
    EXPECT_EQ(rebusan::answer_breaks(0, k).size(), size_t(words - 1)) << "level " << k;
  }
  struct Case {
    double level;
    std::vector<int> breaks;
  } cases[] = {{122, {4, 8}}, {1, {4}}, {2, {5}}, {0, {}}, {130, {}}, {-1, {}}};
  for (const Case& c : cases) EXPECT_EQ(rebusan::answer_breaks(0, c.level), c.breaks) << c.level;
  EXPECT_TRUE(rebusan::answer_breaks(1, 1).empty()) << "another category has no answers";
}
