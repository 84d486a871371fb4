// dir_store.h: plain files in one folder, written atomically (temporary file, flush, rename).
#pragma once

#include <optional>
#include <string>

#include "runtime/platform.h"

namespace rb {

class DirStore {
 public:
  explicit DirStore(std::string dir) : dir_(std::move(dir)) {}

  bool exists(const std::string& name) const;  // a file, or a link to one; never a folder
  // Missing (nothing there, or a folder, pipe or device: no save), the text, or Unreadable: the
  // file is there but could not be opened or read through (no permission, an I/O error).
  FileRead load(const std::string& name) const;
  std::optional<std::string> read(const std::string& name) const;  // the text when load read it
  // Writes a temporary file of its own (created afresh, never through a link), flushes it to disk,
  // then renames it over NAME: a crash or a full disk leaves the old file whole. Creates the folder
  // when missing, and clears temporary files that an earlier crash left behind.
  bool write_atomic(const std::string& name, const std::string& data) const;
  // Renames NAME to NAME.unreadable-DATE (with -2, -3 ... when that is taken), never over another file.
  std::optional<std::string> keep_aside(const std::string& name) const;
  const std::string& dir() const { return dir_; }

  // The folder the desktop keeps saves in: $XDG_DATA_HOME/rebusan, else ~/.local/share/rebusan.
  static std::string default_dir();
  // Where throw-away caches go: $XDG_CACHE_HOME/rebusan, else ~/.cache/rebusan.
  static std::string default_cache_dir();

 private:
  std::string path(const std::string& name) const;
  void clear_stale_temps(const std::string& name) const;
  void sync_dir() const;
  std::string dir_;
};

}  // namespace rb
