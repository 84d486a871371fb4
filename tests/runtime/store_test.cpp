// The storage folder and the INI text: what counts as missing or unreadable, how the temporary file
// is made, how a file is kept aside, which encodings read, and how numbers are written.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>

#include "runtime/dir_store.h"
#include "runtime/ini.h"
#include "support/sim.h"

namespace rb {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

std::string file_text(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(DirStore, TellsAMissingFileFromOneThatCannotBeRead) {
  struct Case {
    const char* name;
    std::function<void(const rebusan::test::TempDir&)> make;  // puts something at data.ini
    FileRead::Status status;
    std::string text;
  };
  const Case cases[] = {
      {"nothing", [](auto&) {}, FileRead::Missing, ""},
      {"a file, NUL and all", [](auto& d) { std::ofstream(d.file("data.ini")) << "[dat]\0x"s; }, FileRead::Read,
       "[dat]\0x"s},
      {"a link to a file",
       [](auto& d) {
         std::ofstream(d.file("real")) << "lv0=1";
         fs::create_symlink(d.file("real"), d.file("data.ini"));
       },
       FileRead::Read, "lv0=1"},
      {"a folder: no save", [](auto& d) { fs::create_directory(d.file("data.ini")); }, FileRead::Missing, ""},
      {"a pipe: no save, and no wait", [](auto& d) { mkfifo(d.file("data.ini").c_str(), 0600); }, FileRead::Missing,
       ""},
      {"a link to nothing", [](auto& d) { fs::create_symlink(d.file("gone"), d.file("data.ini")); }, FileRead::Missing,
       ""},
      {"a link that loops: there, but nothing can be read through it",
       [](auto& d) { fs::create_symlink(d.file("data.ini"), d.file("data.ini")); }, FileRead::Unreadable, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    rebusan::test::TempDir dir;
    c.make(dir);
    const FileRead r = DirStore(dir.path()).load("data.ini");
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(r.text, c.text);
  }
  EXPECT_EQ(DirStore("/dev/null").load("data.ini").status, FileRead::Missing);
}

TEST(DirStore, WritesThroughATemporaryFileOfItsOwnAndClearsLeftovers) {
  rebusan::test::TempDir dir, outside;
  std::ofstream(outside.file("target")) << "not yours";
  fs::create_symlink(outside.file("target"), dir.file("data.ini.tmp"));  // planted under the old fixed name
  std::ofstream(dir.file("data.ini.tmp-0badf00d")) << "[dat]\nlv0=";     // a crash an hour ago
  const auto hour_ago = fs::file_time_type::clock::now() - std::chrono::hours(1);
  fs::last_write_time(dir.file("data.ini.tmp-0badf00d"), hour_ago);
  std::ofstream(dir.file("data.ini.tmp-12345678")) << "[dat]";  // another writer, at work just now
  std::ofstream(dir.file("xyz.ini.tmp")) << "another file's";

  ASSERT_TRUE(DirStore(dir.path()).write_atomic("data.ini", "[dat]\nlv0=3\n"));
  EXPECT_EQ(file_text(dir.file("data.ini")), "[dat]\nlv0=3\n");
  EXPECT_EQ(file_text(outside.file("target")), "not yours");
  EXPECT_FALSE(fs::is_symlink(dir.file("data.ini.tmp")));
  EXPECT_FALSE(fs::exists(dir.file("data.ini.tmp-0badf00d")));
  EXPECT_TRUE(fs::exists(dir.file("data.ini.tmp-12345678")));
  EXPECT_TRUE(fs::exists(dir.file("xyz.ini.tmp")));
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), {}), 3);
}

TEST(DirStore, NeverWritesOverSomethingThatIsNoFile) {
  rebusan::test::TempDir dir;
  DirStore store(dir.path());
  fs::create_directories(dir.file("data.ini/mine"));
  mkfifo(dir.file("xyz.ini").c_str(), 0600);
  EXPECT_FALSE(store.write_atomic("data.ini", "[dat]\n"));
  EXPECT_FALSE(store.write_atomic("xyz.ini", "[score]\n"));
  EXPECT_TRUE(fs::is_directory(dir.file("data.ini/mine")));
  EXPECT_TRUE(fs::is_fifo(dir.file("xyz.ini")));
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), {}), 2);  // no temporary file left
}

TEST(DirStore, KeepsAFileAsideUnderANameOfItsOwn) {
  rebusan::test::TempDir dir;
  DirStore store(dir.path());
  EXPECT_EQ(store.keep_aside("data.ini"), std::nullopt);  // nothing to move
  std::vector<std::string> names;
  for (const char* text : {"first", "second"}) {
    ASSERT_TRUE(store.write_atomic("data.ini", text));
    auto moved = store.keep_aside("data.ini");
    ASSERT_TRUE(moved);
    EXPECT_TRUE(std::regex_match(*moved, std::regex(R"(data\.ini\.unreadable-\d{8}-\d{6}(-2)?)"))) << *moved;
    EXPECT_EQ(file_text(dir.file(*moved)), text);
    names.push_back(*moved);
  }
  EXPECT_NE(names[0], names[1]);  // the second, within the same second, does not replace the first
  EXPECT_FALSE(fs::exists(dir.file("data.ini")));
}

std::string utf16(const std::u16string& s, bool big_endian) {
  std::string out = big_endian ? "\xFE\xFF" : "\xFF\xFE";
  for (char16_t u : s) {
    const char hi = char(u >> 8), lo = char(u & 0xFF);
    out += big_endian ? std::string{hi, lo} : std::string{lo, hi};
  }
  return out;
}

TEST(IniText, ReadsWhatEditorsSaveAndWritesUtf8) {
  const std::u16string text = u"; caf\u00e9 \U0001F600\r\n[dat]\r\nlv0=7\r\n";
  const std::string utf8 = "; caf\u00e9 \U0001F600\n[dat]\nlv0=7\n";
  struct Case {
    const char* name;
    std::string bytes, written;
  };
  const Case cases[] = {
      {"UTF-8", "; caf\u00e9 \U0001F600\r\n[dat]\r\nlv0=7\r\n", utf8},
      {"UTF-8 with a mark", "\xEF\xBB\xBF; caf\u00e9 \U0001F600\n[dat]\nlv0=7\n", utf8},
      {"UTF-16 with a mark", utf16(text, false), utf8},
      {"UTF-16, big end first", utf16(text, true), utf8},
      {"half a surrogate pair, and an odd last byte", utf16(u";\xD83D\n[dat]\nlv0=7\n", false) + "x",
       ";\uFFFD\n[dat]\nlv0=7\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    IniText ini(c.bytes);
    EXPECT_EQ(ini.read_real("dat", "lv0", -1), 7);
    EXPECT_EQ(ini.text(), c.written);
  }
}

TEST(IniText, NumbersReadBackExactly) {
  struct Case {
    double value;
    const char* text;
  };
  const Case cases[] = {
      {1234567890123461, "1234567890123461"},  // past 15 digits
      {9007199254740992, "9007199254740992"},  // 2^53
      {-7, "-7"},
      {-0.0, "0"},
      {12.5, "12.5"},
      {0.1, "0.1"},
      {0.1 + 0.2, "0.30000000000000004"},
      {1e20, "1e+20"},
      {1e308, "1e+308"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    IniText ini;
    ini.write_real("dat", "skor", c.value);
    EXPECT_EQ(ini.text(), "[dat]\nskor=" + std::string(c.text) + "\n");
    EXPECT_EQ(IniText(ini.text()).read_real("dat", "skor", -1), c.value);
  }
}

}  // namespace
}  // namespace rb
