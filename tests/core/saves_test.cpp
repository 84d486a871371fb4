// Damaged and unusual saves: what each reads as, what the file holds after the next save, and what
// the player is told. data.ini and xyz.ini go the same way.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include "core/progress.h"
#include "quiz/quiz.h"
#include "settings/settings.h"
#include "support/sim.h"

namespace rebusan {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

constexpr const char* kSaveFailed = "Progres tidak dapat disimpan. Periksa ruang penyimpanan perangkat.";

enum class Fault { None, Unreadable, UnreadableStuck, MoveFails, FullDisk, Elsewhere, ElsewhereUnreadable, ReadOnly };

void apply(test::Sim& sim, Fault fault, const std::string& file) {
  if (fault == Fault::ReadOnly)
    fs::permissions(sim.dir.file(file), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  if (fault == Fault::Unreadable || fault == Fault::UnreadableStuck || fault == Fault::ElsewhereUnreadable)
    sim.rec.unreadable.insert(file);
  sim.rec.fail_keep_aside = fault == Fault::UnreadableStuck || fault == Fault::MoveFails;
  sim.rec.fail_writes = fault == Fault::FullDisk;
  sim.rec.saves_elsewhere = fault == Fault::Elsewhere || fault == Fault::ElsewhereUnreadable;
}

std::string utf16(const std::string& ascii, bool big_endian, bool mark = true) {
  std::string out = !mark ? "" : big_endian ? "\xFE\xFF" : "\xFF\xFE";
  for (char c : ascii) out += big_endian ? "\0"s + c : c + "\0"s;
  return out;
}

std::string utf32(const std::string& ascii, bool big_endian, bool mark) {
  std::string out = !mark ? "" : big_endian ? "\0\0\xFE\xFF"s : "\xFF\xFE\0\0"s;
  for (char c : ascii) out += big_endian ? "\0\0\0"s + c : c + "\0\0\0"s;
  return out;
}

// The text kept aside next to name, "" when nothing is.
std::string kept_aside(const test::Sim& sim, const std::string& name) {
  std::string found;
  for (const auto& e : fs::directory_iterator(sim.dir.path()))
    if (e.path().filename().string().rfind(name + ".unreadable-", 0) == 0) {
      EXPECT_EQ(found, "") << "kept aside twice";
      std::ifstream in(e.path(), std::ios::binary);  // whatever its size
      found.assign(std::istreambuf_iterator<char>(in), {});
    }
  return found;
}

void expect_told(const test::Sim& sim, const char* told) {
  if (!told) {
    EXPECT_TRUE(sim.rec.messages.empty()) << sim.rec.messages.front().text;
    return;
  }
  ASSERT_EQ(sim.rec.messages.size(), 1u);
  EXPECT_FALSE(sim.rec.messages[0].modal);
  EXPECT_NE(sim.rec.messages[0].text.find(told), std::string::npos) << sim.rec.messages[0].text;
}

struct Progress {
  const char* name;
  std::string stored;  // data.ini as the player's storage holds it
  Fault fault;
  double skor, lv0;                  // what start-up reads
  std::optional<std::string> after;  // data.ini after a won level that paid 5 coins (none: none is left)
  std::string aside;                 // what is kept aside under a new name ("": nothing)
  const char* told;                  // part of the one message the player gets (nullptr: none)
};

const std::string kGood = "[dat]\nlv0=7\nskor=85\n";

const Progress kProgress[] = {
    {"UTF-16 with a mark", utf16("[dat]\r\nlv0=7\r\nskor=85\r\n", false), Fault::None, 85, 7, "[dat]\nlv0=8\nskor=90\n",
     "", nullptr},
    {"UTF-16, big end first", utf16("; mine\r\n[dat]\r\nlv0=7\r\nskor=85\r\n", true), Fault::None, 85, 7,
     "; mine\n[dat]\nlv0=8\nskor=90\n", "", nullptr},
    {"UTF-8 with a mark", "\xEF\xBB\xBF" + kGood, Fault::None, 85, 7, "[dat]\nlv0=8\nskor=90\n", "", nullptr},
    {"a level with a fraction", "[dat]\nlv0=4.5\nskor=20\n", Fault::None, 20, 4, "[dat]\nlv0=5\nskor=25\n", "",
     nullptr},
    {"a level below zero", "[dat]\nlv0=-5\nskor=20\n", Fault::None, 20, 0, "[dat]\nlv0=1\nskor=25\n", "", nullptr},
    {"half a level before the end", "[dat]\nlv0=129.5\nskor=20\n", Fault::None, 20, 129, "[dat]\nlv0=130\nskor=25\n",
     "", nullptr},
    {"past the end", "[dat]\nlv0=130.5\nskor=20\n", Fault::None, 20, 130, std::nullopt, "", nullptr},
    {"coins below zero", "[dat]\nlv0=2\nskor=-1e308\n", Fault::None, 0, 2, "[dat]\nlv0=3\nskor=5\n", "", nullptr},
    {"a fraction of a coin", "[dat]\nlv0=2\nskor=12.5\n", Fault::None, 12, 2, "[dat]\nlv0=3\nskor=17\n", "", nullptr},
    {"a huge count, written exactly", "[dat]\nlv0=2\nskor=1234567890123461\n", Fault::None, 1234567890123461, 2,
     "[dat]\nlv0=3\nskor=1234567890123466\n", "", nullptr},
    {"a NUL in a comment", "[dat]\n; a\0b\nlv0=2\nskor=6\n"s, Fault::None, 6, 2, "[dat]\n; a\0b\nlv0=3\nskor=11\n"s, "",
     nullptr},
    {"there but unreadable", kGood, Fault::Unreadable, 50, 0, "[dat]\nlv0=1\nskor=55\n", kGood.c_str(),
     "disisihkan sebagai data.ini.unreadable bertanggal hari ini"},
    {"unreadable and cannot be moved", kGood, Fault::UnreadableStuck, 50, 0, kGood, "", "progres tidak disimpan"},
    {"a full disk", kGood, Fault::FullDisk, 85, 7, kGood, "", kSaveFailed},
    {"a UTF-8 mark before a UTF-16 one", "\xEF\xBB\xBF" + utf16("[dat]\r\nlv0=5\r\nskor=85\r\n", false), Fault::None,
     85, 5, "[dat]\nlv0=6\nskor=90\n", "", nullptr},
    {"marks upon marks", "\xEF\xBB\xBF\xEF\xBB\xBF\xFE\xFF" + utf16(kGood, true), Fault::None, 85, 7,
     "[dat]\nlv0=8\nskor=90\n", "", nullptr},
    {"comments after the values", "[dat]\nlv0=7 ; level\nskor=\"85\"\t# coins\n", Fault::None, 85, 7,
     "[dat]\nlv0=8 ; level\nskor=90\t# coins\n", "", nullptr},
    {"a hand edit that is not a number", "[dat]\nlv0=7\nskor=1,000\n", Fault::None, 50, 7, "[dat]\nlv0=8\nskor=55\n",
     "[dat]\nlv0=7\nskor=1,000\n", "disisihkan sebagai data.ini.unreadable"},
    {"not a number, and the file cannot be moved", "[dat]\nlv0=x7\nskor=85\n", Fault::MoveFails, 85, 0,
     "[dat]\nlv0=x7\nskor=85\n", "", "progres tidak disimpan"},
    {"far too large to be a save", kGood + std::string(rb::kMaxFileBytes, ';'), Fault::None, 50, 0,
     "[dat]\nlv0=1\nskor=55\n", kGood + std::string(rb::kMaxFileBytes, ';'), "disisihkan sebagai data.ini.unreadable"},
    {"another window owns the saves", kGood, Fault::Elsewhere, 85, 7, kGood, "",
     "Rebusan sudah terbuka di jendela lain."},
    {"another window's, and unreadable: left alone", kGood, Fault::ElsewhereUnreadable, 50, 0, kGood, "",
     "Rebusan sudah terbuka di jendela lain."},
    {"UTF-16 without a mark", utf16("[dat]\r\nlv0=7\r\nskor=85\r\n", true, false), Fault::None, 85, 7,
     "[dat]\nlv0=8\nskor=90\n", "", nullptr},
    {"UTF-32 with a mark", utf32(kGood, false, true), Fault::None, 85, 7, "[dat]\nlv0=8\nskor=90\n", "", nullptr},
    {"UTF-32 without a mark, big end first", utf32(kGood, true, false), Fault::None, 85, 7, "[dat]\nlv0=8\nskor=90\n",
     "", nullptr},
    {"a UTF-16 mark over 8-bit text", "\xFF\xFE" + kGood, Fault::None, 85, 7, "[dat]\nlv0=8\nskor=90\n", "", nullptr},
    {"lines that end in CR alone", "[dat]\rlv0=7\rskor=85\r", Fault::None, 85, 7, "[dat]\nlv0=8\nskor=90\n", "",
     nullptr},
    {"names in capitals", "\0[DAT]\nLV0=7\nSkor=85\n"s, Fault::None, 85, 7, "\0[DAT]\nLV0=8\nSkor=90\n"s, "", nullptr},
    // What does not read as text is kept aside whole; the new file holds what did read, and reads quietly.
    {"the mark of an encoding not read", "+/v8-\n" + kGood, Fault::None, 85, 7, "\n[dat]\nlv0=8\nskor=90\n",
     "+/v8-\n" + kGood, "disisihkan sebagai data.ini.unreadable"},
    {"broken UTF-8 in a comment after the level", "[dat]\nlv0=7 ; \xC2!\nskor=85\n", Fault::None, 85, 7,
     "[dat]\nlv0=8\nskor=90\n", "[dat]\nlv0=7 ; \xC2!\nskor=85\n", "disisihkan sebagai data.ini.unreadable"},
    {"a section whose name is no text, after ours", "[dat]\nlv0=7\nskor=85\n[x\x01]\nskor=1\n[ta]\nx=1\n", Fault::None,
     85, 7, "[dat]\nlv0=8\nskor=90\n[ta]\nx=1\n", "[dat]\nlv0=7\nskor=85\n[x\x01]\nskor=1\n[ta]\nx=1\n",
     "disisihkan sebagai data.ini.unreadable"},
    {"control bytes among the lines", "[dat]\nlv0=7\n\x01\x02\x1b\nskor=85\n", Fault::None, 85, 7,
     "[dat]\nlv0=8\nskor=90\n", "[dat]\nlv0=7\n\x01\x02\x1b\nskor=85\n", "disisihkan sebagai data.ini.unreadable"},
    {"made read-only by the player", kGood, Fault::ReadOnly, 85, 7, kGood, "",
     "data.ini hanya dapat dibaca, jadi progres tidak dapat disimpan di sana"},
};

TEST(DamagedProgress, ReadsAsItCanAndTheNextSaveLosesNothing) {
  for (const Progress& c : kProgress) {
    SCOPED_TRACE(c.name);
    test::Sim sim;
    sim.write("data.ini", c.stored);
    apply(sim, c.fault, "data.ini");
    sim.start();
    EXPECT_EQ(sim.g().Gscore, c.skor);
    EXPECT_EQ(sim.g().Gcatlvl[0], c.lv0);
    if (c.after) {
      sim.g().Gscore += 5;
      progress_write_won(sim.world);
      sim.rec.unreadable.clear();  // to look at the file as it now is
      EXPECT_EQ(sim.read("data.ini"), *c.after);
    }
    EXPECT_EQ(kept_aside(sim, "data.ini"), c.aside);
    expect_told(sim, c.told);
    if (c.after && c.fault == Fault::None) {  // what was written reads as written, and nothing more is said
      test::Sim next;
      next.write("data.ini", sim.read("data.ini"));
      next.start();
      EXPECT_EQ(next.g().Gcatlvl[0], c.lv0 < 130 ? c.lv0 + 1 : c.lv0);
      expect_told(next, nullptr);
    }
  }
}

// A huge count stays as it is, and its badge shows it in a few characters, drawn to fit.
TEST(DamagedProgress, AHugeCountIsDrawnWithinItsBadge) {
  const std::pair<double, const char*> cases[] = {
      {50, "50"},   {99999, "99999"}, {100000, "100rb"},           {999999, "999rb"},
      {1e6, "1jt"}, {2.5e12, "2T"},   {1234567890123461, "999T+"}, {1e308, "999T+"},
  };
  for (auto [coins, text] : cases) EXPECT_EQ(coin_text(coins), text);
  test::Sim sim;
  sim.write("data.ini", "[dat]\nlv0=2\nskor=1e308\n");
  sim.start();
  sim.level(2);
  sim.frames(1);
  bool drawn = false;
  for (const auto& d : sim.rec.drawn())
    if (d.text && d.label.text == "999T+") drawn = true;  // within its badge: tests/sdl/coin_badge_test.cpp
  EXPECT_TRUE(drawn);
  EXPECT_EQ(sim.g().Gscore, 1e308);
}

// The quiz's keeper reads xyz.ini when its screen starts, and writes each new best at once.
void enter_quiz(test::Sim& sim) {
  sim.world.goto_room(kQuizRoom);
  sim.frames(1);  // the keeper is made at the end of this frame and has not stepped yet
}

struct Bests {
  const char* name;
  std::string stored;
  Fault fault;
  double high, high2, nilai;  // what the keeper reads
  std::string after;          // xyz.ini after its first step, where every best below 1 becomes 1
  std::string aside;
  const char* told;
};

const std::string kBests = "[score]\nhighscore=7\nhighscore2=3\nnilai=40\n";
const std::string kAllOne = "[score]\nhighscore=1\nhighscore2=1\nhighscore3=1\nhighscore4=1\nhighscore5=1\n";

const Bests kBestsCases[] = {
    {"UTF-16 with a mark", utf16("[score]\r\nhighscore=7\r\nnilai=40\r\n", false), Fault::None, 7, 0, 40,
     "[score]\nhighscore=7\nnilai=40\nhighscore2=1\nhighscore3=1\nhighscore4=1\nhighscore5=1\n", "", nullptr},
    {"fractions and values below zero", "[score]\nhighscore=7.9\nhighscore2=-3\nnilai=-4\n", Fault::None, 7, 0, 0,
     "[score]\nhighscore=7.9\nhighscore2=1\nnilai=-4\nhighscore3=1\nhighscore4=1\nhighscore5=1\n", "", nullptr},
    {"there but unreadable", kBests, Fault::Unreadable, 0, 0, 0, kAllOne, kBests,
     "disisihkan sebagai xyz.ini.unreadable bertanggal hari ini"},
    {"unreadable and cannot be moved", kBests, Fault::UnreadableStuck, 0, 0, 0, kBests, "", "progres tidak disimpan"},
    {"a full disk: five failed writes, one message", kBests, Fault::FullDisk, 7, 3, 40, kBests, "", kSaveFailed},
    {"a UTF-8 mark before a UTF-16 one", "\xEF\xBB\xBF" + utf16("[score]\r\nhighscore=9\r\n", false), Fault::None, 9, 0,
     0, "[score]\nhighscore=9\nhighscore2=1\nhighscore3=1\nhighscore4=1\nhighscore5=1\n", "", nullptr},
    {"a comment after a best, and a best that is not a number", "[score]\nhighscore=7 ; mine\nhighscore2=1,000\n",
     Fault::None, 7, 0, 0, "[score]\nhighscore=7 ; mine\nhighscore2=1\nhighscore3=1\nhighscore4=1\nhighscore5=1\n",
     "[score]\nhighscore=7 ; mine\nhighscore2=1,000\n", "disisihkan sebagai xyz.ini.unreadable"},
    {"another window owns the saves", kBests, Fault::Elsewhere, 7, 3, 40, kBests, "",
     "Rebusan sudah terbuka di jendela lain."},
};

TEST(DamagedBests, GoTheSameWayAsTheProgress) {
  for (const Bests& c : kBestsCases) {
    SCOPED_TRACE(c.name);
    test::Sim sim;
    sim.start();
    sim.write(kScoreFile, c.stored);
    apply(sim, c.fault, kScoreFile);
    enter_quiz(sim);
    EXPECT_EQ(sim.g().high, c.high);
    EXPECT_EQ(sim.g().high2, c.high2);
    EXPECT_EQ(sim.g().nilai, c.nilai);
    sim.frames(1);
    sim.rec.unreadable.clear();
    EXPECT_EQ(sim.read(kScoreFile), c.after);
    EXPECT_EQ(kept_aside(sim, kScoreFile), c.aside);
    expect_told(sim, c.told);
  }
}

// settings.ini goes the same way: the sound switch as the file holds it, and switching it loses nothing.
TEST(DamagedSettings, GoTheSameWayAsTheProgress) {
  struct Case {
    const char* name;
    std::string stored;
    Fault fault;
    bool sound;         // read at start-up
    std::string after;  // once the player switches it the other way
    std::string aside;
    const char* told;
  } const cases[] = {
      {"a UTF-8 mark before a UTF-16 one", "\xEF\xBB\xBF" + utf16("[settings]\r\nsound=0\r\n", false), Fault::None,
       false, "[settings]\nsound=1\n", "", nullptr},
      {"a comment after the value", "[settings]\nsound=0 ; sepi\n", Fault::None, false, "[settings]\nsound=1 ; sepi\n",
       "", nullptr},
      {"a hand edit that is not a number", "[settings]\nsound=off\n", Fault::None, true, "[settings]\nsound=0\n",
       "[settings]\nsound=off\n", "disisihkan sebagai settings.ini.unreadable"},
      {"another window owns the saves", "[settings]\nsound=0\n", Fault::Elsewhere, false, "[settings]\nsound=0\n", "",
       "Rebusan sudah terbuka di jendela lain."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::Sim sim;
    sim.write(kSettingsFile, c.stored);
    apply(sim, c.fault, kSettingsFile);
    sim.start();
    EXPECT_EQ(sim.world.sound_on(), c.sound);
    EXPECT_EQ(settings_write_sound(sim.world, !c.sound), c.fault == Fault::None);
    EXPECT_EQ(sim.read(kSettingsFile), c.after);
    EXPECT_EQ(kept_aside(sim, kSettingsFile), c.aside);
    expect_told(sim, c.told);
  }
}

// Whatever another game or a hand did to the file meanwhile, a save never takes a level or a best back.
TEST(DamagedProgress, NoSaveTakesALevelOrABestBack) {
  test::Sim sim;
  sim.write("data.ini", "[dat]\nlv0=3\nskor=65\n");
  sim.write(kScoreFile, "[score]\nhighscore=2\n");
  sim.start();
  sim.write("data.ini", "[dat]\nlv0=20\nskor=130\n");  // the other game went on
  sim.g().Gscore += 5;
  progress_write_won(sim.world);
  EXPECT_EQ(sim.read("data.ini"), "[dat]\nlv0=20\nskor=70\n");
  enter_quiz(sim);
  sim.write(kScoreFile, "[score]\nhighscore=9\nhighscore2=5\n");
  sim.g().skor = 4;
  sim.frames(1);
  EXPECT_EQ(sim.read(kScoreFile), "[score]\nhighscore=9\nhighscore2=5\nhighscore3=1\nhighscore4=1\nhighscore5=1\n");
  expect_told(sim, nullptr);
}

// What failed stays in the game, and the first write that works stores it all.
TEST(FailedSaves, TheNextSaveThatWorksCarriesThemAll) {
  test::Sim sim;
  sim.start();
  sim.rec.fail_writes = true;
  enter_quiz(sim);
  sim.frames(1);  // five new bests, none stored
  sim.g().skor = 3;
  sim.frames(1);
  sim.world.goto_room("lvlTitle");
  sim.frames(2);
  enter_quiz(sim);
  EXPECT_EQ(sim.g().high, 3);  // entering again reads the bests as the game wrote them
  EXPECT_EQ(sim.g().high5, 1);

  sim.g().Gscore = 55;
  progress_write_won(sim.world);
  sim.world.goto_room("lvlMaster");  // start-up reads the progress again
  sim.frames(1);
  EXPECT_EQ(sim.g().Gcatlvl[0], 1);
  EXPECT_EQ(sim.g().Gscore, 55);
  EXPECT_EQ(sim.read("data.ini"), "");

  sim.rec.fail_writes = false;
  enter_quiz(sim);
  sim.g().skor = 4;
  sim.frames(1);
  EXPECT_EQ(sim.read(kScoreFile), "[score]\nhighscore=4\nhighscore2=1\nhighscore3=1\nhighscore4=1\nhighscore5=1\n");
  sim.g().Gcatlvl[0] = 1;
  sim.g().Gscore = 60;
  progress_write_won(sim.world);
  EXPECT_EQ(sim.read("data.ini"), "[dat]\nlv0=2\nskor=60\n");
  expect_told(sim, kSaveFailed);  // once, for all of it
}

}  // namespace
}  // namespace rebusan
