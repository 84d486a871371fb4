// dir_store.h: plain files in one folder, written atomically (temporary file, flush, rename).
#pragma once

#include <optional>
#include <string>

namespace rb {

class DirStore {
 public:
  explicit DirStore(std::string dir) : dir_(std::move(dir)) {}

  bool exists(const std::string& name) const;
  std::optional<std::string> read(const std::string& name) const;
  // Writes NAME.tmp, flushes it to disk, then renames it over NAME: a crash or a full disk
  // leaves the old file whole. Creates the folder when missing.
  bool write_atomic(const std::string& name, const std::string& data) const;
  const std::string& dir() const { return dir_; }

  // The folder the desktop keeps saves in: $XDG_DATA_HOME/rebusan, else ~/.local/share/rebusan.
  static std::string default_dir();
  // Where throw-away caches go: $XDG_CACHE_HOME/rebusan, else ~/.cache/rebusan.
  static std::string default_cache_dir();

 private:
  std::string path(const std::string& name) const;
  std::string dir_;
};

}  // namespace rb
