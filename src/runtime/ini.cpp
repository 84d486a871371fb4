// ini.cpp: a forgiving reader and a careful writer of INI text.
#include "runtime/ini.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>

#include "runtime/real.h"

namespace rb {

namespace {

std::string trim(const std::string& s) {
  size_t b = s.find_first_not_of(" \t\r\n");
  if (b == std::string::npos) return {};
  size_t e = s.find_last_not_of(" \t\r\n");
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

// UTF-16 after its mark. A half of a surrogate pair on its own becomes U+FFFD; an odd last byte is
// dropped.
std::string utf16_to_utf8(const std::string& bytes, size_t from, bool big_endian) {
  auto unit = [&](size_t i) {
    const unsigned a = static_cast<unsigned char>(bytes[i]), b = static_cast<unsigned char>(bytes[i + 1]);
    return big_endian ? (a << 8 | b) : (b << 8 | a);
  };
  std::string out;
  out.reserve(bytes.size() / 2);
  for (size_t i = from; i + 1 < bytes.size(); i += 2) {
    unsigned cp = unit(i);
    if (cp >= 0xD800 && cp < 0xDC00 && i + 3 < bytes.size() && unit(i + 2) >= 0xDC00 && unit(i + 2) < 0xE000) {
      cp = 0x10000 + ((cp - 0xD800) << 10) + (unit(i + 2) - 0xDC00);
      i += 2;
    } else if (cp >= 0xD800 && cp < 0xE000) {
      cp = 0xFFFD;
    }
    put_utf8(out, cp);
  }
  return out;
}

bool starts(const std::string& text, size_t at, const char* mark) {
  return text.compare(at, std::strlen(mark), mark) == 0;
}

// Editors save with a byte-order mark now and then; it must not hide the first section header. A
// mark can stand on another (a UTF-8 one before a UTF-16 one, an editor's over a converter's): every
// one is taken off, and the text is read as what it holds. UTF-8 out of the decoder never starts a
// UTF-16 mark again, so this ends.
std::string as_utf8(const std::string& text) {
  size_t at = 0;
  while (starts(text, at, "\xEF\xBB\xBF")) at += 3;
  if (starts(text, at, "\xFF\xFE") || starts(text, at, "\xFE\xFF")) {
    const std::string decoded = utf16_to_utf8(text, at + 2, text[at] == '\xFE');
    size_t skip = 0;
    while (starts(decoded, skip, "\xEF\xBB\xBF")) skip += 3;
    return decoded.substr(skip);
  }
  return text.substr(at);
}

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
  std::istringstream in(as_utf8(text));
  std::string raw, section;
  while (std::getline(in, raw)) {
    while (!raw.empty() && raw.back() == '\r') raw.pop_back();  // so a written line reads back the same
    Line line{raw, section, {}, {}};
    std::string t = trim(raw);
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

int IniText::find(const std::string& section, const std::string& key) const {
  for (size_t i = lines_.size(); i-- > 0;)  // a key given twice: the last one counts
    if (lines_[i].section == section && lines_[i].key == key) return int(i);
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
  Line line{key + "=" + text, section, key, text};
  if (int i = find(section, key); i >= 0) {
    line.raw += comment_of(lines_[i].raw);  // "lv0=8 ; level": a hand's note stays with its value
    lines_[i] = std::move(line);
    return;
  }
  // Append after the section's last line, or start the section at the end.
  int last = -1;
  for (size_t i = 0; i < lines_.size(); ++i)
    if (lines_[i].section == section) last = int(i);
  if (last < 0) {
    lines_.push_back({"[" + section + "]", section, {}, {}});
    lines_.push_back(std::move(line));
    return;
  }
  while (last >= 0 && lines_[last].key.empty() && trim(lines_[last].raw).empty()) --last;  // before blanks
  lines_.insert(lines_.begin() + last + 1, std::move(line));
}

std::string IniText::text() const {
  std::string out;
  for (const Line& line : lines_) out += line.raw + "\n";
  return out;
}

}  // namespace rb
