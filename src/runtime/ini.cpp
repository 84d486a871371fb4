// ini.cpp: a forgiving reader and a careful writer of INI text.
#include "runtime/ini.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "runtime/real.h"

namespace rb {

namespace {

std::string trim(const std::string& s) {
  // A NUL at either end (a crash's, a web store's) is no part of a name or a value.
  static const std::string kBlank(" \t\r\n\0", 5);
  size_t b = s.find_first_not_of(kBlank);
  if (b == std::string::npos) return {};
  size_t e = s.find_last_not_of(kBlank);
  return s.substr(b, e - b + 1);
}

std::string unquote(std::string v) {
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
    v = trim(v.substr(1, v.size() - 2));
  return v;
}

void put_utf8(std::string& out, unsigned cp) {
  if (cp < 0x80) {
    out += char(cp);
  } else if (cp < 0x800) {
    out += char(0xC0 | (cp >> 6));
    out += char(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += char(0xE0 | (cp >> 12));
    out += char(0x80 | ((cp >> 6) & 0x3F));
    out += char(0x80 | (cp & 0x3F));
  } else {
    out += char(0xF0 | (cp >> 18));
    out += char(0x80 | ((cp >> 12) & 0x3F));
    out += char(0x80 | ((cp >> 6) & 0x3F));
    out += char(0x80 | (cp & 0x3F));
  }
}

// A code point as UTF-8; one no text may hold (a half of a surrogate pair, past U+10FFFF) is U+FFFD.
void put_code_point(std::string& out, unsigned cp) {
  put_utf8(out, (cp >= 0xD800 && cp < 0xE000) || cp > 0x10FFFF ? 0xFFFD : cp);
}

// UTF-16 or UTF-32 text from byte `from` on, in units of `size` bytes. A half of a surrogate pair on
// its own becomes U+FFFD; bytes short of a whole unit at the end are dropped.
std::string wide_to_utf8(const std::string& bytes, size_t from, size_t size, bool big_endian) {
  auto unit = [&](size_t i) {
    unsigned v = 0;
    for (size_t k = 0; k < size; ++k)
      v |= unsigned(static_cast<unsigned char>(bytes[i + k])) << (8 * (big_endian ? size - 1 - k : k));
    return v;
  };
  std::string out;
  out.reserve(bytes.size() / size);
  for (size_t i = from; i + size <= bytes.size(); i += size) {
    unsigned cp = unit(i);
    if (size == 2 && cp >= 0xD800 && cp < 0xDC00 && i + 4 <= bytes.size() && unit(i + 2) >= 0xDC00 &&
        unit(i + 2) < 0xE000) {
      cp = 0x10000 + ((cp - 0xD800) << 10) + (unit(i + 2) - 0xDC00);
      i += 2;
    }
    put_code_point(out, cp);
  }
  return out;
}

bool starts(const std::string& text, size_t at, const char* mark, size_t length) {
  return text.compare(at, length, mark, length) == 0;
}
bool starts(const std::string& text, size_t at, const char* mark) { return starts(text, at, mark, std::strlen(mark)); }

// Whether the bytes from `from` on show text of units of `size` bytes in that byte order: an INI file
// is mostly ASCII (section and key names, digits, line ends), so most units hold a character below
// 0x80 in their low byte and nothing in the others. With a mark before it, an eighth of the units will
// do (a file of comments in another script). Without one, four ASCII letters in a row read as 8-bit
// text, which every file this reader writes holds (a "key=" at least): what it writes reads back so.
bool looks_wide(const std::string& bytes, size_t from, size_t size, bool big_endian, bool marked) {
  size_t units = 0, narrow = 0;
  for (size_t i = from; i + size <= bytes.size() && units < 4096; i += size, ++units) {
    bool high_clear = true;
    for (size_t k = 1; k < size; ++k) high_clear &= bytes[i + (big_endian ? size - 1 - k : k)] == '\0';
    const unsigned char low = static_cast<unsigned char>(bytes[i + (big_endian ? size - 1 : 0)]);
    narrow += high_clear && low != 0 && low < 0x80;
  }
  if (units == 0 || narrow * (marked ? 8 : 2) < units) return false;
  if (marked) return true;
  int run = 0;
  for (size_t i = from; i < bytes.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(bytes[i]);
    run = c > 0x20 && c < 0x7F ? run + 1 : 0;
    if (run == 4) return false;
  }
  return true;
}

// Editors save with a byte-order mark now and then; it must not hide the first section header. A
// mark can stand on another (a UTF-8 one before a UTF-16 one, an editor's over a converter's): every
// one is taken off, and the text is read as what it holds: UTF-32 or UTF-16 in either byte order, with
// a mark or without one where the text shows it; a mark over 8-bit text is taken off and the text
// read as it is. UTF-8 out of a decoder holds no byte of a wide mark, so this ends.
std::string as_utf8(const std::string& text) {
  struct Wide {
    const char* mark;
    size_t mark_length, size;
    bool big_endian;
  };
  // UTF-32's little-endian mark begins with UTF-16's: it is looked for first.
  static const Wide kKinds[] = {
      {"\xFF\xFE\0\0", 4, 4, false}, {"\0\0\xFE\xFF", 4, 4, true}, {"\xFF\xFE", 2, 2, false}, {"\xFE\xFF", 2, 2, true}};
  const auto strip_utf8_marks = [](const std::string& t, size_t at) {
    while (starts(t, at, "\xEF\xBB\xBF")) at += 3;
    return at;
  };
  size_t at = strip_utf8_marks(text, 0);
  for (bool marked = true; marked;) {
    marked = false;
    for (const Wide& k : kKinds) {
      if (!starts(text, at, k.mark, k.mark_length)) continue;
      const size_t from = at + k.mark_length;
      if (looks_wide(text, from, k.size, k.big_endian, true)) {
        const std::string decoded = wide_to_utf8(text, from, k.size, k.big_endian);
        return decoded.substr(strip_utf8_marks(decoded, 0));
      }
      at = strip_utf8_marks(text, from);  // a mark over 8-bit text, perhaps over another
      marked = true;
      break;
    }
  }
  for (const Wide& k : kKinds)
    if (looks_wide(text, at, k.size, k.big_endian, false)) {
      const std::string decoded = wide_to_utf8(text, at, k.size, k.big_endian);
      return decoded.substr(strip_utf8_marks(decoded, 0));
    }
  return text.substr(at);
}

// Marks of encodings that are not read: what follows them is no text this reader can take. The
// length of the mark the text begins with, 0 for none.
size_t foreign_mark(const std::string& text) {
  static const char* const kMarks[] = {
      "+/v8-",
      "+/v8",
      "+/v9",
      "+/v+",
      "+/v/",              // UTF-7 (a '-' may close the mark)
      "\xF7\x64\x4C",      // UTF-1
      "\xDD\x73\x66\x73",  // UTF-EBCDIC
      "\x0E\xFE\xFF",      // SCSU
      "\xFB\xEE\x28",      // BOCU-1
      "\x84\x31\x95\x33",  // GB 18030
  };
  for (const char* mark : kMarks)
    if (starts(text, 0, mark)) return std::strlen(mark);
  return 0;
}

// Text as a save holds it: well-formed UTF-8 without control characters, bar tabs, line ends and the
// NUL that a web store or a crash may leave.
bool plain_text(const std::string& text) {
  for (size_t i = 0; i < text.size();) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c < 0x80) {
      if (c < 0x20 && c != '\t' && c != '\n' && c != '\r' && c != '\0') return false;
      if (c == 0x7F) return false;
      ++i;
      continue;
    }
    const size_t n = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC2 ? 2 : 0;
    if (n == 0 || c > 0xF4 || i + n > text.size()) return false;
    unsigned cp = c & (0x3F >> (n - 1));
    for (size_t k = 1; k < n; ++k) {
      const unsigned char d = static_cast<unsigned char>(text[i + k]);
      if ((d & 0xC0) != 0x80) return false;
      cp = cp << 6 | (d & 0x3F);
    }
    if ((n == 3 && cp < 0x800) || (n == 4 && (cp < 0x10000 || cp > 0x10FFFF)) || (cp >= 0xD800 && cp < 0xE000))
      return false;
    i += n;
  }
  return true;
}

char lower(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

// A value ends where a comment begins ("lv0=7 ; level"): no number holds ';' or '#'.
std::string value_of(const std::string& after_equals) {
  return unquote(trim(after_equals.substr(0, after_equals.find_first_of(";#"))));
}

// What follows a key's value on its line: a comment, with the space before it ("" when none).
std::string comment_of(const std::string& raw) {
  const size_t eq = raw.find('=');
  size_t at = eq == std::string::npos ? eq : raw.find_first_of(";#", eq);
  if (at == std::string::npos) return {};
  while (at > eq + 1 && (raw[at - 1] == ' ' || raw[at - 1] == '\t')) --at;
  return raw.substr(at);
}

}  // namespace

std::string ini_number(double v) {
  if (v == 0) return "0";                      // and -0
  if (!std::isfinite(v)) return real_text(v);  // reads back as missing, as it should
  if (v == std::floor(v) && std::fabs(v) < 9e18) return std::to_string(static_cast<long long>(v));
  char buf[40];
  for (int digits = 15; digits <= 17; ++digits) {
    std::snprintf(buf, sizeof buf, "%.*g", digits, v);
    if (std::strtod(buf, nullptr) == v) break;
  }
  return buf;
}

IniText::IniText(const std::string& text) {
  std::string utf8 = as_utf8(text);
  // The mark goes (and any mark under it), so that once the file is kept aside, what is written in its
  // place reads as a save, as it was written.
  bool marked = false;
  for (size_t mark; (mark = foreign_mark(utf8)) > 0; marked = true) utf8 = as_utf8(utf8.substr(mark));
  foreign_ = marked || !plain_text(utf8);
  std::string section;
  // Lines end in LF, CRLF or a CR alone (as old Mac editors wrote them).
  for (size_t at = 0; at < utf8.size();) {
    size_t end = utf8.find_first_of("\r\n", at);
    if (end == std::string::npos) end = utf8.size();
    Line line{utf8.substr(at, end - at), section, {}, {}};
    at = end + (utf8.compare(end, 2, "\r\n") == 0 ? 2 : 1);
    std::string t = trim(line.raw);
    if (!t.empty() && t.front() == '[' && t.back() == ']') {
      section = trim(t.substr(1, t.size() - 2));
      line.section = section;
    } else if (!t.empty() && t.front() != ';' && t.front() != '#') {
      if (size_t eq = t.find('='); eq != std::string::npos) {
        line.key = trim(t.substr(0, eq));
        line.value = value_of(t.substr(eq + 1));
      }
    }
    lines_.push_back(std::move(line));
  }
}

// Every line stays under the section it stood in: a section whose name is no text goes with its lines,
// and the headers are written again where the sections change, so the text reads back as these lines.
// A key's line whose comment is no text keeps its key and value (a value the game wrote among them).
void IniText::keep_plain_lines() {
  std::vector<Line> kept;
  std::string current;
  for (Line& line : lines_) {
    const std::string t = trim(line.raw);
    if (!t.empty() && t.front() == '[' && t.back() == ']' && line.key.empty()) continue;  // written again below
    if (!plain_text(line.section)) continue;
    if (!plain_text(line.raw) && !line.key.empty() && plain_text(line.key) && plain_text(line.value))
      line.raw = line.key + "=" + line.value;
    if (!plain_text(line.raw)) continue;
    if (line.section != current) {
      kept.push_back({"[" + line.section + "]", line.section, {}, {}});
      current = line.section;
    }
    kept.push_back(std::move(line));
  }
  lines_ = std::move(kept);
  foreign_ = false;
}

// Section and key names in any case, as INI readers take them ("[DAT]", "LV0").
bool IniText::same_name(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (lower(a[i]) != lower(b[i])) return false;
  return true;
}

int IniText::find(const std::string& section, const std::string& key) const {
  for (size_t i = lines_.size(); i-- > 0;)  // a key given twice: the last one counts
    if (!lines_[i].key.empty() && same_name(lines_[i].section, section) && same_name(lines_[i].key, key)) return int(i);
  return -1;
}

std::optional<double> IniText::number(const std::string& section, const std::string& key) const {
  int i = find(section, key);
  if (i < 0) return std::nullopt;
  const std::string& v = lines_[i].value;
  char* end = nullptr;
  double d = std::strtod(v.c_str(), &end);
  if (end == v.c_str() || *end != '\0' || !std::isfinite(d)) return std::nullopt;
  return d;
}

double IniText::read_real(const std::string& section, const std::string& key, double def) const {
  return number(section, key).value_or(def);
}

bool IniText::holds_other_than_a_number(const std::string& section, const std::string& key) const {
  const int i = find(section, key);
  return i >= 0 && !lines_[i].value.empty() && !number(section, key);
}

void IniText::write_real(const std::string& section, const std::string& key, double value) {
  const std::string text = ini_number(value);
  if (int i = find(section, key); i >= 0) {
    Line& line = lines_[i];                                   // the file's own spelling of the names stays
    line.raw = line.key + "=" + text + comment_of(line.raw);  // "lv0=8 ; level": a hand's note stays with its value
    line.value = text;
    return;
  }
  // Append after the section's last line, or start the section at the end.
  int last = -1;
  for (size_t i = 0; i < lines_.size(); ++i)
    if (same_name(lines_[i].section, section)) last = int(i);
  if (last < 0) {
    lines_.push_back({"[" + section + "]", section, {}, {}});
    lines_.push_back({key + "=" + text, section, key, text});
    return;
  }
  const std::string spelt = lines_[last].section;
  while (last >= 0 && lines_[last].key.empty() && trim(lines_[last].raw).empty()) --last;  // before blanks
  lines_.insert(lines_.begin() + last + 1, Line{key + "=" + text, spelt, key, text});
}

std::string IniText::text() const {
  std::string out;
  for (const Line& line : lines_) out += line.raw + "\n";
  return out;
}

}  // namespace rb
