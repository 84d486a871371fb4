// ini.h: INI files in the private storage area, opened, read or written, and closed in one step.
#pragma once

#include <string>
#include <vector>

namespace rb {

class Platform;

// The text of one INI file. Keeps every line it does not change, comments included.
class IniText {
 public:
  explicit IniText(const std::string& text = {});
  // A hand edit is fine: spaces, quotes, CRLF, comments. Not a finite number: the default.
  double read_real(const std::string& section, const std::string& key, double def) const;
  void write_real(const std::string& section, const std::string& key, double value);
  std::string text() const;

 private:
  struct Line {
    std::string raw;      // as read, without its line end
    std::string section;  // the section it stands in
    std::string key;      // empty for headers, comments and blanks
    std::string value;
  };
  int find(const std::string& section, const std::string& key) const;
  std::vector<Line> lines_;
};

// open ... close: reads the file at open, writes it atomically at close when something changed.
class IniFile {
 public:
  IniFile(Platform& platform, std::string name);
  ~IniFile() { close(); }
  double read_real(const std::string& section, const std::string& key, double def) const {
    return ini_.read_real(section, key, def);
  }
  void write_real(const std::string& section, const std::string& key, double value) {
    ini_.write_real(section, key, value);
    changed_ = true;
  }
  bool close();  // false when the write failed; the old file is then untouched

 private:
  Platform& platform_;
  std::string name_;
  IniText ini_;
  bool changed_ = false;
};

}  // namespace rb
