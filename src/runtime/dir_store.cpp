// dir_store.cpp: atomic file writes with POSIX calls, so a failed write never costs a save.
#include "runtime/dir_store.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <random>
#include <sstream>

namespace rb {

namespace {

// A temporary file older than this belongs to a write that died; a live write takes milliseconds.
constexpr time_t kStaleSeconds = 600;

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

bool read_all(int fd, std::string* out) {
  char buf[1 << 16];
  for (;;) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) return true;
    out->append(buf, size_t(n));
  }
}

// A name nobody else has chosen: exclusive create, and a link planted under it makes it fail
// rather than be followed.
int create_temp(const std::string& final_path, std::string* tmp) {
  std::random_device rd;
  for (int attempt = 0; attempt < 8; ++attempt) {
    char suffix[24];
    std::snprintf(suffix, sizeof suffix, ".tmp-%08x", unsigned(rd()));
    *tmp = final_path + suffix;
    int fd = ::open(tmp->c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

// Renames without replacing: a hard link fails on an existing name. File systems without hard
// links get a plain rename after a check.
bool move_no_replace(const std::string& from, const std::string& to) {
  if (::link(from.c_str(), to.c_str()) == 0) {
    if (::unlink(from.c_str()) == 0) return true;
    const int e = errno;
    ::unlink(to.c_str());
    errno = e;
    return false;
  }
  if (errno != EPERM && errno != EXDEV && errno != EMLINK && errno != ENOTSUP && errno != EOPNOTSUPP && errno != ENOSYS)
    return false;
  struct stat st;
  if (::lstat(to.c_str(), &st) == 0) {
    errno = EEXIST;
    return false;
  }
  return ::rename(from.c_str(), to.c_str()) == 0;
}

}  // namespace

std::string DirStore::path(const std::string& name) const { return dir_.empty() ? name : dir_ + "/" + name; }

bool DirStore::exists(const std::string& name) const {
  struct stat st;
  return stat(path(name).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

FileRead DirStore::load(const std::string& name) const {
  const std::string p = path(name);
  // Non-blocking, so a pipe under the name cannot hold the game up; it reads as missing below.
  int fd = ::open(p.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) {
    if (errno == ENOENT || errno == ENOTDIR) return {FileRead::Missing, {}};
    struct stat st;
    if (::lstat(p.c_str(), &st) != 0) return {errno == ENOENT ? FileRead::Missing : FileRead::Unreadable, {}};
    return {S_ISREG(st.st_mode) || S_ISLNK(st.st_mode) ? FileRead::Unreadable : FileRead::Missing, {}};
  }
  FileRead out;
  struct stat st;
  if (::fstat(fd, &st) != 0) {
    out.status = FileRead::Unreadable;
  } else if (S_ISREG(st.st_mode)) {
    out.status = read_all(fd, &out.text) ? FileRead::Read : FileRead::Unreadable;
    if (out.status != FileRead::Read) out.text.clear();
  }
  ::close(fd);
  return out;
}

std::optional<std::string> DirStore::read(const std::string& name) const {
  FileRead r = load(name);
  if (r.status != FileRead::Read) return std::nullopt;
  return std::move(r.text);
}

void DirStore::clear_stale_temps(const std::string& name) const {
  DIR* d = ::opendir(dir_.empty() ? "." : dir_.c_str());
  if (!d) return;
  const std::string fixed = name + ".tmp", prefix = name + ".tmp-";
  const time_t now = std::time(nullptr);
  while (const dirent* e = ::readdir(d)) {
    const std::string entry = e->d_name;
    // The fixed name is what an older build wrote through; nothing makes it any more.
    const bool ours = entry == fixed || entry.compare(0, prefix.size(), prefix) == 0;
    struct stat st;
    if (!ours || ::lstat(path(entry).c_str(), &st) != 0) continue;
    if (!S_ISREG(st.st_mode) && !S_ISLNK(st.st_mode)) continue;
    if (entry == fixed || now - st.st_mtime > kStaleSeconds) ::unlink(path(entry).c_str());  // never its target
  }
  ::closedir(d);
}

void DirStore::sync_dir() const {
  int dfd = ::open(dir_.empty() ? "." : dir_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dfd >= 0) {
    ::fsync(dfd);
    ::close(dfd);
  }
}

bool DirStore::write_atomic(const std::string& name, const std::string& data) const {
  if (!make_dirs(dir_)) return false;
  clear_stale_temps(name);
  const std::string final_path = path(name);
  struct stat st;  // a pipe or a device under the name is no save, and not ours to replace
  if (::lstat(final_path.c_str(), &st) == 0 && !S_ISREG(st.st_mode) && !S_ISLNK(st.st_mode)) return false;
  std::string tmp;
  int fd = create_temp(final_path, &tmp);
  if (fd < 0) return false;
  bool ok = write_all(fd, data) && ::fsync(fd) == 0;
  ok = (::close(fd) == 0) && ok;
  if (!ok || std::rename(tmp.c_str(), final_path.c_str()) != 0) {
    ::unlink(tmp.c_str());
    return false;
  }
  sync_dir();  // makes the rename itself durable
  return true;
}

std::optional<std::string> DirStore::keep_aside(const std::string& name) const {
  const time_t now = std::time(nullptr);
  struct tm local;
  char stamp[32] = "0";
  if (localtime_r(&now, &local)) std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  const std::string base = name + ".unreadable-" + stamp;
  for (int n = 1; n <= 99; ++n) {
    const std::string to = n == 1 ? base : base + "-" + std::to_string(n);
    if (move_no_replace(path(name), path(to))) {
      sync_dir();
      return to;
    }
    if (errno != EEXIST) return std::nullopt;
  }
  return std::nullopt;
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
