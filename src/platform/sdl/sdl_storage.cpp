// sdl_storage.cpp: the desktop's private storage area: the save files in their folder, written
// atomically; and PNG files written so that a failure is seen.
#include <SDL_image.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/sdl/sdl_internal.h"

namespace rb {

using namespace sdl;

// ---------------------------------------------------------------- PNG files

// SDL_image does not report every failed write to a file, so a PNG is made in memory first.
bool sdl::encode_png(SDL_Surface* picture, std::string* png) {
  const size_t raw = size_t(picture->pitch + 1) * size_t(picture->h);
  png->assign(raw + raw / 64 + (1 << 16), '\0');  // more than deflate can ever add
  SDL_RWops* mem = SDL_RWFromMem(png->data(), int(png->size()));
  if (!mem) return false;
  const bool made = IMG_SavePNG_RW(picture, mem, 0) == 0;
  const Sint64 size = SDL_RWtell(mem);
  SDL_RWclose(mem);
  png->resize(made && size > 0 ? size_t(size) : 0);
  return !png->empty();
}

// Every byte is written and, for a file, flushed to the disk. A file that could not be written
// whole is removed: a cut PNG is no picture.
bool sdl::write_png(SDL_Surface* picture, const std::string& path) {
  std::string png;
  if (!encode_png(picture, &png)) return false;
  const Sint64 size = Sint64(png.size());
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  bool ok = true;
  for (Sint64 done = 0; ok && done < size;) {
    const ssize_t n = ::write(fd, png.data() + done, size_t(size - done));
    if (n < 0 && errno == EINTR) continue;
    ok = n > 0;
    done += ok ? n : 0;
  }
  struct stat st;
  const bool file = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
  ok = ok && (!file || ::fsync(fd) == 0);
  ok = ::close(fd) == 0 && ok;
  if (!ok && file) ::unlink(path.c_str());
  return ok;
}

// ---------------------------------------------------------------- storage

bool SdlPlatform::file_exists(const std::string& name) { return store_.exists(name); }
FileRead SdlPlatform::read_file(const std::string& name) { return store_.load(name); }
bool SdlPlatform::write_file_atomic(const std::string& name, const std::string& data) {
  return store_.write_atomic(name, data);
}
std::optional<std::string> SdlPlatform::keep_aside(const std::string& name) { return store_.keep_aside(name); }
// The data folder's lock, taken at the first question (start-up) and held until the game ends.
bool SdlPlatform::saves_owned() { return store_.owned(); }

}  // namespace rb
