// dir_store.h: plain files in one folder, written atomically (temporary file, flush, rename).
#pragma once

#include <map>
#include <optional>
#include <string>

#include "runtime/platform.h"

namespace rb {

class DirStore {
 public:
  explicit DirStore(std::string dir) : dir_(std::move(dir)) {}
  ~DirStore();
  DirStore(const DirStore&) = delete;
  DirStore& operator=(const DirStore&) = delete;

  bool exists(const std::string& name) const;  // a file, or a link to one; never a folder
  // Missing (nothing there, or a folder, pipe or device: no save), the text, or Unreadable: the
  // file is there but could not be opened or read through (no permission, an I/O error), or it is
  // larger than kMaxFileBytes (never read into memory). A link is followed only where every link on
  // the way and the folder it stands in are the player's own, else ForeignLink. While this store owns
  // its folder, the file a save's name leads to is locked too (two folders may link to one file).
  FileRead load(const std::string& name) const;
  std::optional<std::string> read(const std::string& name) const;  // the text when load read it
  // Writes a temporary file of its own (created afresh, never through a link), flushes it to disk,
  // then renames it over NAME: a crash or a full disk leaves the old file whole. The new file keeps
  // the old one's mode (and the lock on it); where NAME is a link, the file it leads to is the one
  // replaced (temporary file beside it), and the link stays. Creates the folder when missing, and
  // clears temporary files that an earlier crash left behind. A file the player made read-only, and
  // a link load would not follow, are not replaced: false.
  bool write_atomic(const std::string& name, const std::string& data) const;
  // Renames NAME to NAME.unreadable-DATE (with -2, -3 ... when that is taken), never over another file.
  std::optional<std::string> keep_aside(const std::string& name) const;
  // One game owns a data folder at a time: the first call makes the folder where it is missing and
  // locks it (a lock that the system drops when the process ends, however it ends); false when
  // another game holds it. A folder that cannot be locked (none can be made, or the file system
  // has no locks) counts as owned: its writes go on and fail or not as they would.
  bool owned() const;
  const std::string& dir() const { return dir_; }

  // Empty when dir is a folder that can hold saves, made where missing; else why not, in a line for
  // stderr: a regular file, a device, a path through a file, or the kernel's /proc and /sys.
  static std::string make_data_dir(const std::string& dir);
  // The folder the desktop keeps saves in: $XDG_DATA_HOME/rebusan, else ~/.local/share/rebusan,
  // home from HOME or else the user database. A relative XDG_DATA_HOME is ignored, as the XDG base
  // directory rules say.
  static std::string default_dir();
  // Where throw-away caches go: $XDG_CACHE_HOME/rebusan, else ~/.cache/rebusan, alike.
  static std::string default_cache_dir();
  // root/name as a cache folder: made where missing (private to the player), and "" when root or it is
  // a link or a folder of another user's (a shared cache folder may hold links planted to turn the
  // game's writes onto the player's files). Temporary files that a killed game left in it go.
  static std::string own_cache_folder(const std::string& root, const std::string& name);
  // dir/name holds data, through a temporary file created afresh beside it and renamed over the name:
  // a link at the name is replaced, never written through. Makes dir where missing. For caches: no
  // mode kept, no lock.
  static bool replace_file(const std::string& dir, const std::string& name, const std::string& data);

 private:
  std::string path(const std::string& name) const;
  void sync_dir() const;
  void lock_file(const std::string& real) const;
  std::string dir_;
  mutable int lock_fd_ = -2;  // -2: not asked yet; -1: not locked
  mutable bool elsewhere_ = false;
  mutable std::map<std::string, int> file_locks_;  // by the path a save's name leads to: the open, locked file
};

}  // namespace rb
