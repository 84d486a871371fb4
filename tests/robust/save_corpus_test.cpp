// Every damaged data.ini of the fuzz seed corpus starts the game with what the reader can make
// of it, and every screen runs on that.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "../../fuzz/save_check.h"
#include "support/sim.h"

namespace rebusan {
namespace {

struct Case {
  const char* file;
  double skor, lv0;  // what start-up takes from it
};

// Not a finite number, or not a number at all: the default (50 coins, level 0). A finite value is
// taken as its whole part, coins at least 0 and the level within 0 and the level count (130); the
// last of two equal keys counts.
const Case kCases[] = {
    {"empty.ini", 50, 0},
    {"good.ini", 85, 7},
    {"truncated_header.ini", 50, 0},
    {"truncated_key.ini", 50, 12},
    {"truncated_value.ini", 6, 0},
    {"huge_numbers.ini", 1e308, 130},  // a huge count stays
    {"overflow.ini", 50, 0},
    {"negative.ini", 0, 0},
    {"fraction.ini", 12, 129},
    {"tiny.ini", 0, 0},
    {"nan.ini", 50, 0},
    {"inf.ini", 50, 0},
    {"duplicate_keys.ini", 20, 4},
    {"duplicate_sections.ini", 10, 9},
    {"missing_section.ini", 50, 0},
    {"other_section.ini", 50, 0},
    {"crlf.ini", 60, 2},
    {"cr_only.ini", 60, 2},  // an old Mac editor's line ends
    {"spaces_quotes.ini", 70, 8},
    {"garbage_values.ini", 16, 0},  // 0x10 reads as hex
    {"empty_values.ini", 50, 0},
    {"no_equals.ini", 50, 0},
    {"nul_bytes.ini", 7, 3},  // a value ends at a NUL byte; one before it is no part of it
    {"utf8_bom.ini", 90, 1},  // an editor's byte-order mark
    {"negative_huge_level.ini", 50, 0},
    {"bonus_level.ini", 70, 4},
    {"finished.ini", 580, 130},
    {"past_the_end.ini", 10, 130},
    {"binary.ini", 50, 0},               // no text: kept aside at the first save (save_check.h)
    {"binary_after_header.ini", 33, 0},  // what reads is taken, and the file kept aside all the same
    {"utf16le_bom.ini", 85, 7},          // what some editors save
    {"utf16be_bom.ini", 85, 7},
    {"utf16_broken.ini", 14, 9},  // a lone surrogate and an odd last byte
    {"level_past_end_half.ini", 0, 130},
    {"exact_big.ini", 1234567890123461, 4},
    {"utf8_mark_then_utf16.ini", 85, 5},  // the fuzzer's: a UTF-8 mark before a UTF-16 one
    {"comment_after_value.ini", 85, 7},
    {"hand_edit_not_a_number.ini", 50, 7},  // "1,000": kept aside at the first save (save_check.h)
    {"utf32le_bom.ini", 85, 7},
    {"utf32be_bom.ini", 85, 7},
    {"utf32le.ini", 85, 7},  // no mark: the text shows which
    {"utf32be.ini", 40, 3},
    {"utf16le.ini", 85, 7},
    {"utf16be.ini", 20, 11},
    {"nul_before_header.ini", 85, 7},
    {"capitals.ini", 85, 7},         // [DAT], LV0: names in any case
    {"utf16_mark_8bit.ini", 85, 7},  // a UTF-16 mark over 8-bit text
    // Encodings not read: what still reads is taken, and the file is kept aside at the first save, and told.
    {"utf7_mark.ini", 85, 7},
    {"gb18030_mark.ini", 85, 7},
    {"foreign_marks_on_marks.ini", 50, 0},  // the fuzzer's: marks of UTF-7, UTF-EBCDIC, UTF-16, kept aside
};

std::string corpus(const std::string& name) {
  std::ifstream in(std::string(REBUSAN_SOURCE_DIR) + "/fuzz/corpus/" + name, std::ios::binary);
  EXPECT_TRUE(in) << name;
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

void expect_start(const std::string& text, double skor, double lv0) {
  test::TempDir dir;
  EXPECT_EQ(robust::check_damaged_save(text, test::game_assets(), dir.path()), "");
  test::Sim sim;
  sim.write("data.ini", text);
  sim.start();
  EXPECT_EQ(sim.g().Gscore, skor);
  EXPECT_EQ(sim.g().Gcatlvl.at(0), lv0);
}

TEST(DamagedSave, EveryCorpusFileStartsTheGame) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.file);
    expect_start(corpus(c.file), c.skor, c.lv0);
  }
}

TEST(DamagedSave, TheTableCoversTheCorpus) {
  int files = 0;
  for (const auto& e : std::filesystem::directory_iterator(std::string(REBUSAN_SOURCE_DIR) + "/fuzz/corpus")) {
    ++files;
    bool listed = false;
    for (const Case& c : kCases) listed |= e.path().filename() == c.file;
    EXPECT_TRUE(listed) << e.path().filename() << " has no row";
  }
  EXPECT_EQ(files, int(std::size(kCases)));
}

TEST(DamagedSave, LongLinesAndAFileTooLargeToBeASave) {
  const std::string digits(rb::kMaxFileBytes - 100, '7');
  expect_start("[dat]\nskor=" + digits + "\nlv0=3\n", 50, 3);  // that many digits overflow: the default
  expect_start("[dat]\nlv0=2\n" + std::string(rb::kMaxFileBytes - 100, 'x') + "\nskor=61\n", 61, 2);
  // Past the bound the file is not read: a new game, and save_check.h sees it kept aside whole and told.
  expect_start("[dat]\nlv0=2\nskor=61\n" + std::string(rb::kMaxFileBytes, ';'), 50, 0);
}

}  // namespace
}  // namespace rebusan
