// glyphs_test.cpp: the build cuts the fonts down to assets/glyphs.txt, so every character that a text
// of the game can draw must be in that list; one outside it would show in a fallback face, or not at all.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
const fs::path kRoot = REBUSAN_SOURCE_DIR;

std::string slurp(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

std::set<uint32_t> glyph_set() {
  std::set<uint32_t> out;
  std::istringstream lines(slurp(kRoot / "assets" / "glyphs.txt"));
  for (std::string line; std::getline(lines, line);) {
    line = line.substr(0, line.find('#'));
    const size_t u = line.find("U+");
    if (u == std::string::npos) continue;
    const std::string range = line.substr(u + 2, line.find_first_of(" \t", u) - u - 2);
    const size_t dash = range.find('-');
    const uint32_t lo = std::stoul(range.substr(0, dash), nullptr, 16);
    const uint32_t hi = dash == std::string::npos ? lo : std::stoul(range.substr(dash + 1), nullptr, 16);
    for (uint32_t c = lo; c <= hi; ++c) out.insert(c);
  }
  return out;
}

void utf8(std::string& bytes, uint32_t c) {
  if (c < 0x80) {
    bytes += char(c);
  } else if (c < 0x800) {
    bytes += char(0xc0 | (c >> 6));
    bytes += char(0x80 | (c & 0x3f));
  } else if (c < 0x10000) {
    bytes += char(0xe0 | (c >> 12));
    bytes += char(0x80 | ((c >> 6) & 0x3f));
    bytes += char(0x80 | (c & 0x3f));
  } else {
    bytes += char(0xf0 | (c >> 18));
    bytes += char(0x80 | ((c >> 12) & 0x3f));
    bytes += char(0x80 | ((c >> 6) & 0x3f));
    bytes += char(0x80 | (c & 0x3f));
  }
}

// The bytes of every string literal in C++ source text, escapes resolved; comments and character
// literals skipped. Adjacent literals join, so a character split across two is read whole.
std::string literal_bytes(const std::string& src) {
  std::string out;
  for (size_t i = 0; i < src.size();) {
    if (src.compare(i, 2, "//") == 0) {
      i = src.find('\n', i);
      if (i == std::string::npos) break;
    } else if (src.compare(i, 2, "/*") == 0) {
      i = src.find("*/", i);
      if (i == std::string::npos) break;
      i += 2;
    } else if (src[i] == '\'') {
      for (++i; i < src.size() && src[i] != '\''; ++i)
        if (src[i] == '\\') ++i;
      ++i;
    } else if (src[i] == 'R' && i + 1 < src.size() && src[i + 1] == '"') {
      const size_t open = src.find('(', i);
      const std::string close = ")" + src.substr(i + 2, open - i - 2) + "\"";
      const size_t end = src.find(close, open);
      out += src.substr(open + 1, end - open - 1);
      i = end + close.size();
    } else if (src[i] == '"') {
      for (++i; i < src.size() && src[i] != '"'; ++i) {
        if (src[i] != '\\') {
          out += src[i];
          continue;
        }
        const char e = src[++i];
        auto hex = [&](size_t max) {
          size_t n = 0;
          uint32_t v = 0;
          while (n < max && i + 1 < src.size() && std::isxdigit(static_cast<unsigned char>(src[i + 1]))) {
            v = v * 16 + uint32_t(std::stoul(std::string(1, src[++i]), nullptr, 16));
            ++n;
          }
          return v;
        };
        if (e == 'x') {
          out += char(hex(2));
        } else if (e == 'u' || e == 'U') {
          utf8(out, hex(e == 'u' ? 4 : 8));
        } else if (e >= '0' && e <= '7') {
          uint32_t v = uint32_t(e - '0');
          for (int n = 0; n < 2 && src[i + 1] >= '0' && src[i + 1] <= '7'; ++n) v = v * 8 + uint32_t(src[++i] - '0');
          out += char(v);
        } else {
          static const std::map<char, char> simple{{'n', '\n'}, {'t', '\t'}, {'r', '\r'}, {'0', '\0'}};
          out += simple.count(e) ? simple.at(e) : e;
        }
      }
      ++i;
    } else {
      ++i;
    }
  }
  return out;
}

// The code points from U+0080 up in UTF-8 text; a byte that starts no valid sequence reads as U+FFFD.
std::set<uint32_t> wide_characters(const std::string& s) {
  std::set<uint32_t> out;
  for (size_t i = 0; i < s.size();) {
    const auto b = static_cast<unsigned char>(s[i]);
    if (b < 0x80) {
      ++i;
      continue;
    }
    const int n = b >= 0xf0 ? 3 : b >= 0xe0 ? 2 : b >= 0xc0 ? 1 : -1;
    uint32_t c = n == 3 ? b & 7u : n == 2 ? b & 15u : b & 31u;
    bool ok = n > 0 && i + size_t(n) < s.size() + 1;
    for (int k = 1; ok && k <= n; ++k) {
      ok = i + size_t(k) < s.size() && (static_cast<unsigned char>(s[i + size_t(k)]) & 0xc0) == 0x80;
      if (ok) c = (c << 6) | (static_cast<unsigned char>(s[i + size_t(k)]) & 0x3fu);
    }
    out.insert(ok ? c : 0xfffd);
    i += ok ? size_t(n) + 1 : 1;
  }
  return out;
}

std::string hex(uint32_t c) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "U+%04X", c);
  return buf;
}

TEST(Glyphs, TheSetKeepsPrintableAsciiLatin1AndCommonPunctuation) {
  const std::set<uint32_t> set = glyph_set();
  for (uint32_t c = 0x20; c < 0x7f; ++c) EXPECT_TRUE(set.count(c)) << hex(c);
  for (uint32_t c = 0xa0; c <= 0xff; ++c) EXPECT_TRUE(set.count(c)) << hex(c);
  for (uint32_t c : {0x2013u, 0x2014u, 0x2018u, 0x2019u, 0x201cu, 0x201du, 0x2026u})
    EXPECT_TRUE(set.count(c)) << hex(c);
}

TEST(Glyphs, TheScannerFindsEveryWayOfWritingACharacter) {
  const std::string src = R"src(
    // a comment with a star: ★ is not drawn
    const char* a = "Rp 5\xE2\x82\xAC";  // euro, in escapes
    const char* b = "caf\u00e9 \U0001F600";
    const char* c = "\xe2\x80" "\x94";   /* an em dash split over two literals */
    const char* d = u8"na\xC3\xAFve ‘quoted’";
    char e = '\xff';
    const char* f = R"x(raw ñ)x";
  )src";
  EXPECT_EQ(wide_characters(literal_bytes(src)),
            (std::set<uint32_t>{0x20ac, 0xe9, 0x1f600, 0x2014, 0xef, 0x2018, 0x2019, 0xf1}));
}

// Every text the game draws or shows is a literal of its sources (the content tables too), or of the page.
TEST(Glyphs, EveryTextOfTheGameIsInTheFontsCutDownSet) {
  std::set<uint32_t> set = glyph_set();
  set.insert(0xfeff);                       // the byte-order mark the save reader skips: read, never drawn
  set.insert(0xfffd);                       // bytes that are no UTF-8 (the UTF-16 marks it looks for): no text
  std::map<uint32_t, std::string> outside;  // character -> a file that uses it
  for (const auto& entry : fs::recursive_directory_iterator(kRoot / "src")) {
    const std::string ext = entry.path().extension().string();
    if (ext != ".cpp" && ext != ".h") continue;
    for (uint32_t c : wide_characters(literal_bytes(slurp(entry.path()))))
      if (!set.count(c)) outside.emplace(c, entry.path().lexically_relative(kRoot).string());
  }
  // The page, and the web platform's page side (its --js-library files), whole.
  std::vector<fs::path> pages = {kRoot / "web" / "index.html"};
  for (const auto& entry : fs::directory_iterator(kRoot / "src" / "platform" / "web"))
    if (entry.path().extension() == ".js") pages.push_back(entry.path());
  EXPECT_GT(pages.size(), 1u);
  for (const fs::path& page : pages)
    for (uint32_t c : wide_characters(slurp(page)))
      if (!set.count(c)) outside.emplace(c, page.lexically_relative(kRoot).string());
  for (const auto& [c, file] : outside) ADD_FAILURE() << hex(c) << " in " << file << " is not in assets/glyphs.txt";
}

}  // namespace
