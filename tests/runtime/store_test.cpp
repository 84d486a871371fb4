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

TEST(DirStore, NeverWritesOverSomethingThatIsNoFileOrAFileMadeReadOnly) {
  rebusan::test::TempDir dir;
  DirStore store(dir.path());
  fs::create_directories(dir.file("data.ini/mine"));
  mkfifo(dir.file("xyz.ini").c_str(), 0600);
  std::ofstream(dir.file("settings.ini")) << "[settings]\nsound=0\n";
  fs::permissions(dir.file("settings.ini"), fs::perms::owner_read | fs::perms::group_read);
  EXPECT_FALSE(store.write_atomic("data.ini", "[dat]\n"));
  EXPECT_FALSE(store.write_atomic("xyz.ini", "[score]\n"));
  EXPECT_TRUE(store.load("settings.ini").read_only);
  EXPECT_FALSE(store.write_atomic("settings.ini", "[settings]\nsound=1\n"));
  EXPECT_TRUE(fs::is_directory(dir.file("data.ini/mine")));
  EXPECT_TRUE(fs::is_fifo(dir.file("xyz.ini")));
  EXPECT_EQ(file_text(dir.file("settings.ini")), "[settings]\nsound=0\n");
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), {}), 3);  // no temporary file left
}

// The raster cache: its folder is the player's own or none, a link at a cache file's name is replaced
// and never written through, and a killed game's temporary files go.
TEST(DirStore, ACacheFolderIsThePlayersOwnAndNeverWrittenThroughALink) {
  rebusan::test::TempDir root, outside;
  const std::string cache = root.file("rebusan");
  ASSERT_EQ(DirStore::own_cache_folder(cache, "raster"), cache + "/raster");
  EXPECT_EQ(fs::status(cache + "/raster").permissions(), fs::perms::owner_all);

  std::ofstream(outside.file("target")) << "not a picture";
  fs::create_symlink(outside.file("target"), cache + "/raster/a.png");
  ASSERT_TRUE(DirStore::replace_file(cache + "/raster", "a.png", "PNG"));
  EXPECT_FALSE(fs::is_symlink(cache + "/raster/a.png"));
  EXPECT_EQ(file_text(cache + "/raster/a.png"), "PNG");
  EXPECT_EQ(file_text(outside.file("target")), "not a picture");

  std::ofstream(cache + "/raster/b.png.tmp-0badf00d") << "cut";  // a kill an hour ago
  fs::last_write_time(cache + "/raster/b.png.tmp-0badf00d", fs::file_time_type::clock::now() - std::chrono::hours(1));
  std::ofstream(cache + "/raster/c.png.tmp-12345678") << "at work";  // another window, just now
  EXPECT_EQ(DirStore::own_cache_folder(cache, "raster"), cache + "/raster");
  EXPECT_FALSE(fs::exists(cache + "/raster/b.png.tmp-0badf00d"));
  EXPECT_TRUE(fs::exists(cache + "/raster/c.png.tmp-12345678"));

  // Not the player's: a link in place of the folder, or a folder of another user's (root can make one).
  fs::create_symlink(outside.path(), root.file("linked"));
  EXPECT_EQ(DirStore::own_cache_folder(root.file("linked"), "raster"), "");
  EXPECT_EQ(DirStore::own_cache_folder(cache + "/raster/a.png", "x"), "");  // a file
  if (geteuid() == 0) {
    ASSERT_EQ(chown((cache + "/raster").c_str(), 65534, 65534), 0);
    EXPECT_EQ(DirStore::own_cache_folder(cache, "raster"), "");
    ASSERT_EQ(chown(cache.c_str(), 65534, 65534), 0);
    EXPECT_EQ(DirStore::own_cache_folder(cache, "other"), "");
    EXPECT_FALSE(fs::exists(cache + "/other"));
  }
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

// Code points as UTF-32, surrogate pairs joined.
std::string utf32(const std::u16string& s, bool big_endian, bool mark) {
  std::u32string points;
  for (size_t i = 0; i < s.size(); ++i) {
    const bool pair = s[i] >= 0xD800 && s[i] < 0xDC00 && i + 1 < s.size();
    points += pair ? char32_t(0x10000 + ((s[i] - 0xD800) << 10) + (s[i + 1] - 0xDC00)) : char32_t(s[i]);
    i += pair;
  }
  std::string out = !mark ? "" : big_endian ? "\0\0\xFE\xFF"s : "\xFF\xFE\0\0"s;
  for (char32_t p : points)
    for (int k = 0; k < 4; ++k) out += char((p >> (8 * (big_endian ? 3 - k : k))) & 0xFF);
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
      {"UTF-16 without a mark", utf16(text, false).substr(2), utf8},
      {"UTF-32 with a mark", utf32(text, false, true), utf8},
      {"UTF-32 without a mark, big end first", utf32(text, true, false), utf8},
      {"CR alone at the line ends", "; caf\u00e9 \U0001F600\r[dat]\rlv0=7", utf8},
      {"names in capitals", "; caf\u00e9 \U0001F600\n[DAT]\nLV0=7\n", "; caf\u00e9 \U0001F600\n[DAT]\nLV0=7\n"},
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
