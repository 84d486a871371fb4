// sdl_storage.cpp: the desktop's private storage area: the save files in their folder, written
// atomically; and PNG files written so that a failure is seen.
#include <fcntl.h>
#include <png.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/sdl/sdl_internal.h"

namespace rb {

using namespace sdl;

// ---------------------------------------------------------------- PNG files

namespace {

// A picture's rows as libpng is to read them where they lie, in the picture's own byte order.
struct PngJob {
  const Uint8* pixels = nullptr;
  int w = 0, h = 0, pitch = 0;
  bool alpha = false;         // written as RGBA, else RGB
  bool bgr = false;           // blue comes before red in memory
  bool alpha_first = false;   // the alpha or unused byte comes before the colours
  bool four = false;          // four bytes a pixel (an unused one dropped when the PNG is RGB)
  std::string* out = nullptr;
};

// The layouts written directly; any other is converted first.
bool job_of(const SDL_Surface* picture, bool alpha, std::string* out, PngJob* job) {
  const Uint32 f = picture->format->format;
  const bool argb = f == SDL_PIXELFORMAT_ARGB8888 || f == SDL_PIXELFORMAT_RGB888;
  const bool abgr = f == SDL_PIXELFORMAT_ABGR8888 || f == SDL_PIXELFORMAT_BGR888;
  if (!argb && !abgr && f != SDL_PIXELFORMAT_RGB24) return false;
  const bool little = SDL_BYTEORDER == SDL_LIL_ENDIAN;
  job->pixels = static_cast<const Uint8*>(picture->pixels);
  job->w = picture->w, job->h = picture->h, job->pitch = picture->pitch;
  job->alpha = alpha && picture->format->Amask != 0;
  job->four = argb || abgr;
  job->bgr = job->four && argb == little;
  job->alpha_first = job->four && !little;
  job->out = out;
  return true;
}

void png_append(png_structp png, png_bytep data, png_size_t n) {
  auto* out = static_cast<std::string*>(png_get_io_ptr(png));
  bool full = false;
  try {
    out->append(reinterpret_cast<const char*>(data), n);
  } catch (...) {
    full = true;
  }
  if (full) png_error(png, "out of memory");
}
void png_no_flush(png_structp) {}
void png_quiet(png_structp, png_const_charp) {}
[[noreturn]] void png_fail(png_structp png, png_const_charp) { png_longjmp(png, 1); }

// Row by row from the picture's own pixels: no converted copy of it.
void write_rows(png_structp w, png_infop info, const PngJob& job) {
  png_set_write_fn(w, job.out, png_append, png_no_flush);
  png_set_IHDR(w, info, png_uint_32(job.w), png_uint_32(job.h), 8,
               job.alpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(w, info);
  if (job.bgr) png_set_bgr(w);
  if (job.alpha && job.alpha_first) png_set_swap_alpha(w);
  if (job.four && !job.alpha) png_set_filler(w, 0, job.alpha_first ? PNG_FILLER_BEFORE : PNG_FILLER_AFTER);
  const Uint8* row = job.pixels;
  for (int y = 0; y < job.h; ++y, row += job.pitch) png_write_row(w, row);
  png_write_end(w, nullptr);
}

// libpng reports an error by a longjmp back here; no frame it skips has anything to destroy.
bool write_guarded(png_structp w, png_infop info, const PngJob& job) {
  if (setjmp(png_jmpbuf(w))) return false;
  write_rows(w, info, job);
  return true;
}

bool encode(const PngJob& job) {
  png_structp w = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, png_fail, png_quiet);
  if (!w) return false;
  png_infop info = png_create_info_struct(w);
  const bool ok = info && write_guarded(w, info, job);
  png_destroy_write_struct(&w, info ? &info : nullptr);
  return ok;
}

}  // namespace

bool sdl::encode_png(const SDL_Surface* picture, bool alpha, std::string* png) {
  png->clear();
  if (!picture || picture->w <= 0 || picture->h <= 0) return false;
  PngJob job;
  SurfacePtr copy;  // only for a layout not written directly, or pixels behind a lock
  if (SDL_MUSTLOCK(picture) || !job_of(picture, alpha, png, &job)) {
    copy.reset(SDL_ConvertSurfaceFormat(const_cast<SDL_Surface*>(picture), kPictureFormat, 0));
    if (!copy || !job_of(copy.get(), alpha, png, &job)) return false;
  }
  if (encode(job) && !png->empty()) return true;
  png->clear();
  return false;
}

// Every byte is written and, for a file, flushed to the disk. A file that could not be written
// whole is removed: a cut PNG is no picture.
bool sdl::write_png(const SDL_Surface* picture, bool alpha, const std::string& path) {
  std::string png;
  if (!encode_png(picture, alpha, &png)) return false;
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
