// saves.h: the one way the game reads and writes its INI files (data.ini, xyz.ini, any other).
// A file that is there but cannot be read (or is far too large to be a save, or is a link another
// user made) is kept aside under a new name and never written over, and so is one whose values a
// hand edit left unreadable, or that is no text the reader takes, before the first write over it. A
// file the player made read-only is never replaced, and that is told. A write that fails is told to
// the player once a run; the next write that works carries everything the game wrote to that file
// since the last one that did. While another window owns the saves, this one reads them and writes
// nothing, and says so once.
#pragma once

#include <limits>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "runtime/ini.h"

namespace rb {
class World;
}

namespace rebusan {

// What the saves keep for the whole run (a member of the global game state).
struct SaveRun {
  struct Pending {
    std::string section, key;
    double value;
  };
  std::map<std::string, std::vector<Pending>> pending;  // by file: written by the game, not yet stored
  std::set<std::string> told;                           // the notices the player has had this run
};

inline constexpr double kNoLimit = std::numeric_limits<double>::max();

// A stored count or index as the game may use it: its whole part, held within lo..hi.
double whole_within(double value, double lo, double hi);

// Open, read or write, close, within one step. Reads see the file as the game last wrote it, even
// where that write has not reached the storage yet.
class SaveFile {
 public:
  SaveFile(rb::World& world, std::string name);  // reads the file at once
  ~SaveFile() { close(); }
  SaveFile(const SaveFile&) = delete;
  SaveFile& operator=(const SaveFile&) = delete;

  // A hand edit that holds something other than a number reads as def; the first write over it keeps
  // that file aside first (and tells).
  double read_real(const std::string& section, const std::string& key, double def) const {
    return ini_.read_real(section, key, def);
  }
  // Whole part, within lo..hi (a hand edit or damage may hold anything); def when missing.
  double read_whole(const std::string& section, const std::string& key, double def, double lo, double hi) const {
    return whole_within(ini_.read_real(section, key, def), lo, hi);
  }
  void write_real(const std::string& section, const std::string& key, double value);
  void create_if_missing();  // close writes an empty file where there was none
  bool close();              // true when the file holds everything the game wrote to it

 private:
  bool move_aside(bool link);

  rb::World& world_;
  std::string name_;
  rb::IniText ini_;
  bool found_ = false;           // a file was there and has been read (not one now kept aside)
  bool writable_ = true;         // false: an unreadable file stays under the name, and it is not written
  bool owned_ = true;            // false: another window owns the saves, and nothing is written
  bool over_hand_edit_ = false;  // a write replaces a value that did not read as a number
  bool foreign_ = false;         // the file is no text the reader takes: kept aside before a write
  bool read_only_ = false;       // the player made the file read-only: it is not written
  bool changed_ = false;
  bool closed_ = false;
};

}  // namespace rebusan
