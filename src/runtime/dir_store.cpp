// dir_store.cpp: atomic file writes with POSIX calls, so a failed write never costs a save.
#include "runtime/dir_store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace rb {

namespace {

bool make_dirs(const std::string& dir) {
  if (dir.empty()) return true;
  std::string part;
  std::stringstream ss(dir);
  std::string item;
  if (dir[0] == '/') part = "/";
  while (std::getline(ss, item, '/')) {
    if (item.empty()) continue;
    part += item + "/";
    if (mkdir(part.c_str(), 0755) != 0 && errno != EEXIST) return false;
  }
  return true;
}

bool write_all(int fd, const std::string& data) {
  size_t done = 0;
  while (done < data.size()) {
    ssize_t n = ::write(fd, data.data() + done, data.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += size_t(n);
  }
  return true;
}

}  // namespace

std::string DirStore::path(const std::string& name) const { return dir_.empty() ? name : dir_ + "/" + name; }

bool DirStore::exists(const std::string& name) const {
  struct stat st;
  return stat(path(name).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::optional<std::string> DirStore::read(const std::string& name) const {
  std::ifstream in(path(name), std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

bool DirStore::write_atomic(const std::string& name, const std::string& data) const {
  if (!make_dirs(dir_)) return false;
  const std::string final_path = path(name);
  const std::string tmp = final_path + ".tmp";
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  bool ok = write_all(fd, data) && ::fsync(fd) == 0;
  ok = (::close(fd) == 0) && ok;
  if (!ok || std::rename(tmp.c_str(), final_path.c_str()) != 0) {
    ::unlink(tmp.c_str());
    return false;
  }
  // Make the rename itself durable.
  int dfd = ::open(dir_.empty() ? "." : dir_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dfd >= 0) {
    ::fsync(dfd);
    ::close(dfd);
  }
  return true;
}

std::string DirStore::default_dir() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/rebusan";
  if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/rebusan";
  return "rebusan-data";
}

std::string DirStore::default_cache_dir() {
  if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && *xdg) return std::string(xdg) + "/rebusan";
  if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.cache/rebusan";
  return {};
}

}  // namespace rb
