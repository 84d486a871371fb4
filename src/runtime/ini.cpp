// ini.cpp: a forgiving reader and a careful writer of INI text.
#include "runtime/ini.h"

#include <cmath>
#include <cstdlib>
#include <sstream>

#include "runtime/platform.h"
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

}  // namespace

IniText::IniText(const std::string& text) {
  // An editor may save a UTF-8 byte-order mark; it must not hide the first section header.
  const bool bom = text.compare(0, 3, "\xEF\xBB\xBF") == 0;
  std::istringstream in(bom ? text.substr(3) : text);
  std::string raw, section;
  while (std::getline(in, raw)) {
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();
    Line line{raw, section, {}, {}};
    std::string t = trim(raw);
    if (!t.empty() && t.front() == '[' && t.back() == ']') {
      section = trim(t.substr(1, t.size() - 2));
      line.section = section;
    } else if (!t.empty() && t.front() != ';' && t.front() != '#') {
      if (size_t eq = t.find('='); eq != std::string::npos) {
        line.key = trim(t.substr(0, eq));
        line.value = unquote(trim(t.substr(eq + 1)));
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

double IniText::read_real(const std::string& section, const std::string& key, double def) const {
  int i = find(section, key);
  if (i < 0) return def;
  const std::string& v = lines_[i].value;
  if (v.empty()) return def;
  char* end = nullptr;
  double d = std::strtod(v.c_str(), &end);
  if (end == v.c_str() || !trim(end).empty() || !std::isfinite(d)) return def;
  return d;
}

void IniText::write_real(const std::string& section, const std::string& key, double value) {
  const std::string text = real_text(value);
  Line line{key + "=" + text, section, key, text};
  if (int i = find(section, key); i >= 0) {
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

IniFile::IniFile(Platform& platform, std::string name) : platform_(platform), name_(std::move(name)) {
  if (auto text = platform_.read_file(name_)) ini_ = IniText(*text);
}

bool IniFile::close() {
  if (!changed_) return true;
  changed_ = false;
  return platform_.write_file_atomic(name_, ini_.text());
}

}  // namespace rb
