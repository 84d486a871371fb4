// ini.h: the text of an INI file: a forgiving reader and a careful writer.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace rb {

// The text of one INI file. Keeps every line it does not change, comments included.
class IniText {
 public:
  // UTF-8 or 8-bit text, UTF-16 or UTF-32 in either byte order (each with or without a byte-order
  // mark); lines end in LF, CRLF or CR. The text it gives back is UTF-8 without a mark, lines ending in LF.
  explicit IniText(const std::string& text = {});
  // The text does not read as a save: the mark of an encoding this reader does not take, or bytes that
  // are no plain text (control characters, broken UTF-8). A write over it would lose what it holds.
  bool foreign() const { return foreign_; }
  // Drops every line that is no plain text, so what is written next reads as a save.
  void keep_plain_lines();
  // A hand edit is fine: spaces, quotes, CRLF, comments, also after the value. Not a finite number:
  // the default.
  double read_real(const std::string& section, const std::string& key, double def) const;
  // The key is there with something that is not a finite number ("1,000"): a write over it would
  // lose what a hand put there. An empty value holds nothing.
  bool holds_other_than_a_number(const std::string& section, const std::string& key) const;
  void write_real(const std::string& section, const std::string& key, double value);
  std::string text() const;

 private:
  struct Line {
    std::string raw;      // as read, without its line end
    std::string section;  // the section it stands in
    std::string key;      // empty for headers, comments and blanks
    std::string value;
  };
  static bool same_name(const std::string& a, const std::string& b);
  int find(const std::string& section, const std::string& key) const;
  std::optional<double> number(const std::string& section, const std::string& key) const;
  std::vector<Line> lines_;
  bool foreign_ = false;
};

// How a value is written: whole numbers in all their digits, others in the fewest digits that
// read back as the same double.
std::string ini_number(double value);

}  // namespace rb
