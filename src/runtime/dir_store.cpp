// dir_store.cpp: atomic file writes with POSIX calls, so a failed write never costs a save.
#include "runtime/dir_store.h"

#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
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

// At most limit bytes; false when there are more, or on an error.
bool read_all(int fd, size_t limit, std::string* out) {
  char buf[1 << 16];
  for (;;) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) return true;
    if (out->size() + size_t(n) > limit) return false;
    out->append(buf, size_t(n));
  }
}

// The folder and the name of a path ("." for a bare name).
std::pair<std::string, std::string> split(const std::string& path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) return {".", path};
  return {slash == 0 ? "/" : path.substr(0, slash), path.substr(slash + 1)};
}

// Where a chain of links ends: the file that a write must replace so that every link keeps leading
// to it. A path that is no link is its own end; false when the chain loops or cannot be read.
bool link_end(std::string* path) {
  for (int hop = 0; hop < 40; ++hop) {
    struct stat st;
    if (::lstat(path->c_str(), &st) != 0) return errno == ENOENT;  // a link to nothing yet: made there
    if (!S_ISLNK(st.st_mode)) return true;
    char target[PATH_MAX];
    const ssize_t n = ::readlink(path->c_str(), target, sizeof target - 1);
    if (n <= 0) return false;
    const std::string to(target, size_t(n));
    *path = to[0] == '/' ? to : split(*path).first + "/" + to;
  }
  return false;
}

// A link may be followed where the player made it, in a folder of the player's: one that another user
// planted (in a shared XDG_DATA_HOME, say) could lead a save's write onto any file of the player's.
// Every link on the way is looked at; a path that is no link is the player's to use.
bool links_are_mine(std::string path) {
  const uid_t me = ::geteuid();
  for (int hop = 0; hop < 40; ++hop) {
    struct stat st, folder;
    if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return true;
    const std::string dir = split(path).first;
    if (st.st_uid != me || ::stat(dir.c_str(), &folder) != 0 || folder.st_uid != me) return false;
    char target[PATH_MAX];
    const ssize_t n = ::readlink(path.c_str(), target, sizeof target - 1);
    if (n <= 0) return true;  // gone meanwhile: nothing to follow
    const std::string to(target, size_t(n));
    path = to[0] == '/' ? to : dir + "/" + to;
  }
  return true;  // a loop: opening it fails on its own
}

// The player took the write permission away: the game must not replace the file behind their back.
// Root may write anything, so the owner's bit is what tells.
bool made_read_only(const struct stat& st, const std::string& path) {
  if (!S_ISREG(st.st_mode)) return false;
  return st.st_uid == ::geteuid() ? !(st.st_mode & S_IWUSR) : ::access(path.c_str(), W_OK) != 0;
}

bool same_file(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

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

// A temporary file's name: NAME.tmp-XXXXXXXX (create_temp).
bool temp_name(const std::string& entry) {
  const size_t at = entry.rfind(".tmp-");
  return at != std::string::npos && at > 0 && entry.size() == at + 13 &&
         entry.find_first_not_of("0123456789abcdef", at + 5) == std::string::npos;
}

// Clears what a write that died left beside file (its temporary files, never a link's target).
void clear_stale_temps(const std::string& file) {
  const auto [dir, name] = split(file);
  DIR* d = ::opendir(dir.c_str());
  if (!d) return;
  const std::string fixed = name + ".tmp", prefix = name + ".tmp-";
  const time_t now = std::time(nullptr);
  while (const dirent* e = ::readdir(d)) {
    const std::string entry = e->d_name, at = dir + "/" + entry;
    // The fixed name is what an older build wrote through; nothing makes it any more.
    const bool ours = entry == fixed || entry.compare(0, prefix.size(), prefix) == 0;
    struct stat st;
    if (!ours || ::lstat(at.c_str(), &st) != 0) continue;
    if (!S_ISREG(st.st_mode) && !S_ISLNK(st.st_mode)) continue;
    if (entry == fixed || now - st.st_mtime > kStaleSeconds) ::unlink(at.c_str());
  }
  ::closedir(d);
}

void sync_folder(const std::string& dir) {
  int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dfd >= 0) {
    ::fsync(dfd);
    ::close(dfd);
  }
}

// The kernel's own trees: folders, but nothing written there is a file that stays.
const char* kernel_tree(const std::string& dir) {
  struct statfs fs;
  if (::statfs(dir.c_str(), &fs) != 0) return nullptr;
  switch (static_cast<unsigned long>(fs.f_type)) {
    case 0x9fa0:
      return "/proc";  // PROC_SUPER_MAGIC
    case 0x62656572:
      return "/sys";  // SYSFS_MAGIC
    case 0x27e0eb:
    case 0x63677270:
      return "cgroup file system";  // CGROUP(2)_SUPER_MAGIC
    case 0x64626720:
    case 0x74726163:
    case 0x73636673:
      return "debug file system";  // debugfs, tracefs, securityfs
    case 0x1cd1:
      return "/dev/pts";  // DEVPTS_SUPER_MAGIC
    default:
      return nullptr;
  }
}

std::string home_dir() {
  // A HOME that is relative (it would put saves under whatever folder the game started in) or names
  // no folder (the game would make one up) counts as unset.
  struct stat st;
  if (const char* home = std::getenv("HOME"); home && home[0] == '/' && ::stat(home, &st) == 0 && S_ISDIR(st.st_mode))
    return home;
  // Started without HOME (a service, env -i): the user database knows it.
  passwd pw, *found = nullptr;
  char buf[4096];
  if (getpwuid_r(getuid(), &pw, buf, sizeof buf, &found) == 0 && found && found->pw_dir && *found->pw_dir)
    return found->pw_dir;
  return {};
}

// An XDG variable as the base directory rules take it: an absolute path, or nothing.
std::string xdg_dir(const char* variable) {
  const char* v = std::getenv(variable);
  return v && v[0] == '/' ? v : "";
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

DirStore::~DirStore() {
  if (lock_fd_ >= 0) ::close(lock_fd_);
  for (const auto& [path, fd] : file_locks_) ::close(fd);
}

// The lock on the file itself, beside the folder's: a save's write renames a new file over it, so the
// lock goes with the new file (write_atomic), and a lock taken is checked to be on the file now there.
void DirStore::lock_file(const std::string& real) const {
  struct stat now;
  if (::stat(real.c_str(), &now) != 0 || !S_ISREG(now.st_mode)) return;
  if (auto it = file_locks_.find(real); it != file_locks_.end()) {
    struct stat held;
    if (::fstat(it->second, &held) == 0 && same_file(held, now)) return;
    ::close(it->second);  // replaced by someone else's write (a hand's): lock the new one
    file_locks_.erase(it);
  }
  for (int attempt = 0; attempt < 8; ++attempt) {
    const int fd = ::open(real.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) return;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
      elsewhere_ |= errno == EWOULDBLOCK;
      ::close(fd);
      return;
    }
    struct stat held;
    if (::fstat(fd, &held) == 0 && ::stat(real.c_str(), &now) == 0 && same_file(held, now)) {
      file_locks_[real] = fd;
      return;
    }
    ::close(fd);  // the other game replaced it between the open and the lock: try the new one
  }
}

std::string DirStore::path(const std::string& name) const { return dir_.empty() ? name : dir_ + "/" + name; }

bool DirStore::exists(const std::string& name) const {
  struct stat st;
  return stat(path(name).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

FileRead DirStore::load(const std::string& name) const {
  const std::string p = path(name);
  if (!links_are_mine(p)) return {FileRead::ForeignLink, {}};
  if (owned()) {
    std::string real = p;
    if (link_end(&real)) lock_file(real);
  }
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
  if (::fstat(fd, &st) != 0 || (S_ISREG(st.st_mode) && st.st_size > off_t(kMaxFileBytes))) {
    out.status = FileRead::Unreadable;
  } else if (S_ISREG(st.st_mode)) {
    out.read_only = made_read_only(st, p);
    out.text.reserve(size_t(st.st_size));
    // Bounded again while reading: the file may grow under us.
    out.status = read_all(fd, kMaxFileBytes, &out.text) ? FileRead::Read : FileRead::Unreadable;
    if (out.status != FileRead::Read) out.text = {};
  }
  ::close(fd);
  return out;
}

std::optional<std::string> DirStore::read(const std::string& name) const {
  FileRead r = load(name);
  if (r.status != FileRead::Read) return std::nullopt;
  return std::move(r.text);
}

void DirStore::sync_dir() const { sync_folder(dir_.empty() ? "." : dir_); }

bool DirStore::write_atomic(const std::string& name, const std::string& data) const {
  if (!make_dirs(dir_)) return false;
  clear_stale_temps(path(name));
  std::string final_path = path(name);
  if (!links_are_mine(final_path) || !link_end(&final_path)) return false;
  if (final_path != path(name)) clear_stale_temps(final_path);
  struct stat st;  // a pipe or a device under the name is no save, and not ours to replace
  const bool had = ::lstat(final_path.c_str(), &st) == 0;
  if (had && (!S_ISREG(st.st_mode) || made_read_only(st, final_path))) return false;
  std::string tmp;
  int fd = create_temp(final_path, &tmp);
  if (fd < 0) return false;
  // The owner's lock goes onto the new file before it takes the name, so the file under the name is
  // never unlocked while this game runs.
  const bool locking = lock_fd_ >= 0 && !elsewhere_;
  bool ok = write_all(fd, data) && (!had || ::fchmod(fd, st.st_mode & 0777) == 0) && ::fsync(fd) == 0 &&
            (!locking || ::flock(fd, LOCK_EX | LOCK_NB) == 0);
  if (!locking) {
    ok = (::close(fd) == 0) && ok;
    fd = -1;
  }
  if (!ok || std::rename(tmp.c_str(), final_path.c_str()) != 0) {
    if (fd >= 0) ::close(fd);
    ::unlink(tmp.c_str());
    return false;
  }
  if (locking) {
    auto [it, added] = file_locks_.emplace(final_path, fd);
    if (!added) {
      ::close(it->second);  // the old file's lock: the old file is gone
      it->second = fd;
    }
  }
  sync_folder(split(final_path).first);  // makes the rename itself durable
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

bool DirStore::owned() const {
  if (lock_fd_ != -2) return !elsewhere_;
  lock_fd_ = -1;
  if (!make_dirs(dir_)) return true;
  const int fd = ::open(dir_.empty() ? "." : dir_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return true;
  if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
    lock_fd_ = fd;
    return true;
  }
  elsewhere_ = errno == EWOULDBLOCK;
  ::close(fd);
  return !elsewhere_;
}

std::string DirStore::make_data_dir(const std::string& dir) {
  const std::string said = "the data folder " + dir;
  struct stat st;
  if (::stat(dir.c_str(), &st) != 0 && (errno != ENOENT || !make_dirs(dir) || ::stat(dir.c_str(), &st) != 0))
    return said + " is not a folder and cannot be made one (" + std::strerror(errno) + ")";
  if (S_ISREG(st.st_mode)) return said + " is a file, not a folder";
  if (!S_ISDIR(st.st_mode)) return said + " is a device or another special file, not a folder";
  if (const char* tree = kernel_tree(dir)) return said + " lies in the kernel's " + tree + ", which keeps no files";
  return {};
}

std::string DirStore::default_dir() {
  if (const std::string xdg = xdg_dir("XDG_DATA_HOME"); !xdg.empty()) return xdg + "/rebusan";
  if (const std::string home = home_dir(); !home.empty()) return home + "/.local/share/rebusan";
  return "rebusan-data";
}

std::string DirStore::own_cache_folder(const std::string& root, const std::string& name) {
  if (root.empty() || name.empty()) return {};
  const auto [above, base] = split(root);
  if (!make_dirs(above)) return {};
  for (const std::string& dir : {root, root + "/" + name}) {
    struct stat st;
    if (::lstat(dir.c_str(), &st) != 0 &&
        (errno != ENOENT || ::mkdir(dir.c_str(), 0700) != 0 || ::lstat(dir.c_str(), &st) != 0))
      return {};
    if (!S_ISDIR(st.st_mode) || st.st_uid != ::geteuid()) return {};
  }
  const std::string dir = root + "/" + name;
  // A killed game's temporary files: any old enough that no live write (another window's) owns it.
  if (DIR* d = ::opendir(dir.c_str())) {
    const time_t now = std::time(nullptr);
    while (const dirent* e = ::readdir(d)) {
      const std::string at = dir + "/" + e->d_name;
      struct stat st;
      if (temp_name(e->d_name) && ::lstat(at.c_str(), &st) == 0 && (S_ISREG(st.st_mode) || S_ISLNK(st.st_mode)) &&
          now - st.st_mtime > kStaleSeconds)
        ::unlink(at.c_str());
    }
    ::closedir(d);
  }
  return dir;
}

bool DirStore::replace_file(const std::string& dir, const std::string& name, const std::string& data) {
  const std::string final_path = dir + "/" + name;
  std::string tmp;
  if (!make_dirs(dir)) return false;  // cleared under a running game, say
  const int fd = create_temp(final_path, &tmp);
  if (fd < 0) return false;
  bool ok = write_all(fd, data) && ::fsync(fd) == 0;
  ok = ::close(fd) == 0 && ok;
  if (!ok || std::rename(tmp.c_str(), final_path.c_str()) != 0) {
    ::unlink(tmp.c_str());
    return false;
  }
  return true;
}

std::string DirStore::default_cache_dir() {
  if (const std::string xdg = xdg_dir("XDG_CACHE_HOME"); !xdg.empty()) return xdg + "/rebusan";
  if (const std::string home = home_dir(); !home.empty()) return home + "/.cache/rebusan";
  return {};
}

}  // namespace rb
