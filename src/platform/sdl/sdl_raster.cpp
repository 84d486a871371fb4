// sdl_raster.cpp: rasters: SVG frames rasterised at the size they appear, their shapes, stretched
// copies at the size they are drawn, and the PNG cache of large ones, written off the frame loop.
#include <SDL_image.h>
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdio>

#include "platform/sdl/sdl_internal.h"
#include "runtime/dir_store.h"

namespace rb {

using namespace sdl;

namespace sdl {

namespace {

SDL_Surface* rasterise(const std::string& svg, int w, int h) {
  SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), int(svg.size()));
  if (!rw) return nullptr;
  SDL_Surface* surface = IMG_LoadSizedSVG_RW(rw, w, h);
  SDL_RWclose(rw);
  return surface;
}

Uint32* row_of(const SDL_Surface* s, int y) {
  return reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + size_t(y) * size_t(s->pitch));
}

}  // namespace

// The name holds the SVG's hash and length and the size, so a changed picture or window size never
// finds a stale file.
std::string raster_name(const std::string& svg, int w, int h) {
  char name[96];
  std::snprintf(name, sizeof name, "%016zx-%zu-%dx%d.png", std::hash<std::string>()(svg), svg.size(), w, h);
  return name;
}

SDL_Surface* read_cached_raster(const std::string& dir, const std::string& name, int w, int h) {
  const std::string path = dir + "/" + name;
  SDL_Surface* s = IMG_Load(path.c_str());
  if (s && s->w == w && s->h == h) return s;
  if (s) SDL_FreeSurface(s);
  // Truncated by a full disk, damaged, or of another size: it would fail again at every start.
  struct stat st;
  if (::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode)) ::unlink(path.c_str());
  return nullptr;
}

// A link at the name (a shared cache's) is replaced by the file, never written through.
bool write_cached_raster(const std::string& dir, const std::string& name, const SDL_Surface* surface) {
  std::string png;
  return encode_png(surface, true, &png) && DirStore::replace_file(dir, name, png);
}

// ---------------------------------------------------------------- the worker

RasterWorker::~RasterWorker() {
  {
    std::lock_guard<std::mutex> lock(mu_);
    stop_ = true;
  }
  wake_.notify_all();
  if (thread_.joinable()) thread_.join();
  for (Made& m : done_) SDL_FreeSurface(m.surface);
}

void RasterWorker::rasterise(const SpriteKey& key, std::string svg) {
  std::lock_guard<std::mutex> lock(mu_);
  jobs_.push_back({key, std::move(svg)});
  if (!thread_.joinable()) thread_ = std::thread([this] { run(); });
  wake_.notify_one();
}

void RasterWorker::save(UnsavedRaster raster) {
  std::lock_guard<std::mutex> lock(mu_);
  writes_.push_back(std::move(raster));
  if (!thread_.joinable()) thread_ = std::thread([this] { run(); });
  wake_.notify_one();
}

void RasterWorker::collect(std::vector<Made>* out) {
  std::lock_guard<std::mutex> lock(mu_);
  out->insert(out->end(), done_.begin(), done_.end());
  done_.clear();
}

void RasterWorker::finish_writes() {
  std::unique_lock<std::mutex> lock(mu_);
  idle_.wait(lock, [&] { return writes_.empty() && !busy_; });
}

// Files first: a player waits for neither, but a file left unwritten costs the next start.
void RasterWorker::run() {
  std::unique_lock<std::mutex> lock(mu_);
  for (;;) {
    wake_.wait(lock, [&] { return stop_ || !jobs_.empty() || !writes_.empty(); });
    if (!writes_.empty()) {
      UnsavedRaster r = std::move(writes_.front());
      writes_.pop_front();
      busy_ = true;
      lock.unlock();
      if (!dirs_.cache.empty()) write_cached_raster(dirs_.cache, r.name, r.surface.get());
      r.surface.reset();
      r.keep.reset();
      lock.lock();
      busy_ = false;
      idle_.notify_all();
      continue;
    }
    if (stop_) return;  // a picture still to be made is made again at the next start, if needed
    Job job = std::move(jobs_.front());
    jobs_.pop_front();
    lock.unlock();
    SDL_Surface* made = sdl::rasterise(job.svg, job.key.w, job.key.h);
    SDL_Surface* keep = made ? SDL_DuplicateSurface(made) : nullptr;
    lock.lock();
    done_.push_back({job.key, made});
    if (keep) writes_.push_back({raster_name(job.svg, job.key.w, job.key.h), nullptr, SurfacePtr(keep)});
  }
}

// ---------------------------------------------------------------- the index of cached sizes

bool RasterIndex::other_size(const RasterDirs& dirs, const std::string& svg, int w, int h, std::string* dir,
                             std::string* name, int* got_w, int* got_h) {
  if (!listed_) {
    listed_ = true;
    for (const std::string* d : {&dirs.cache, &dirs.shipped}) {
      if (d->empty()) continue;
      DIR* folder = ::opendir(d->c_str());
      if (!folder) continue;
      while (const dirent* e = ::readdir(folder)) {
        const std::string entry = e->d_name;
        if (entry.size() > 4 && entry.compare(entry.size() - 4, 4, ".png") == 0) {
          names_.push_back(entry);
          dirs_of_.push_back(*d);
        }
      }
      ::closedir(folder);
    }
  }
  const std::string own = raster_name(svg, w, h);
  const std::string prefix = own.substr(0, own.find('-', own.find('-') + 1) + 1);  // hash-length-
  int64_t best = 0;
  for (size_t i = 0; i < names_.size(); ++i) {
    const std::string& n = names_[i];
    int rw = 0, rh = 0;
    if (n.compare(0, prefix.size(), prefix) != 0 || n == own ||
        std::sscanf(n.c_str() + prefix.size(), "%dx%d.png", &rw, &rh) != 2 || rw <= 0 || rh <= 0)
      continue;
    if (int64_t(rw) * rh > best) {
      best = int64_t(rw) * rh;
      *dir = dirs_of_[i];
      *name = n;
      *got_w = rw;
      *got_h = rh;
    }
  }
  return best > 0;
}

// ---------------------------------------------------------------- shapes

// The visible box, and the larger of two opaque boxes through its middle: the middle column's
// opaque run widened sideways while whole columns stay opaque, and the middle row's widened up and down.
Shape shape_of(const SDL_Surface* s) {
  const int w = s->w, h = s->h;
  int x0 = w, x1 = -1, y0 = h, y1 = -1;
  Uint32 least = 0xff;
  for (int y = 0; y < h; ++y) {
    const Uint32* row = row_of(s, y);
    for (int x = 0; x < w; ++x) {
      const Uint32 a = row[x] >> 24;
      least = std::min(least, a);
      if (a) x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
    }
  }
  if (x1 < 0) return {};
  if (least == 0xff) return {{0, 0, w, h}, {0, 0, w, h}, 0xff};
  Shape out;
  out.visible = {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
  out.min_alpha = Uint8(least);
  auto opaque = [&](int x, int y) { return (row_of(s, y)[x] >> 24) == 0xff; };
  const int cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
  if (!opaque(cx, cy)) return out;
  Box column;  // the middle column's run, widened
  {
    int t = cy, b = cy + 1;
    while (t > y0 && opaque(cx, t - 1)) --t;
    while (b <= y1 && opaque(cx, b)) ++b;
    auto whole = [&](int x) {
      for (int y = t; y < b; ++y)
        if (!opaque(x, y)) return false;
      return true;
    };
    int l = cx, r = cx + 1;
    while (l > x0 && whole(l - 1)) --l;
    while (r <= x1 && whole(r)) ++r;
    column = {l, t, r - l, b - t};
  }
  Box row;  // the middle row's run, widened
  {
    int l = cx, r = cx + 1;
    while (l > x0 && opaque(l - 1, cy)) --l;
    while (r <= x1 && opaque(r, cy)) ++r;
    auto whole = [&](int y) {
      const Uint32* p = row_of(s, y);
      for (int x = l; x < r; ++x)
        if ((p[x] >> 24) != 0xff) return false;
      return true;
    };
    int t = cy, b = cy + 1;
    while (t > y0 && whole(t - 1)) --t;
    while (b <= y1 && whole(b)) ++b;
    row = {l, t, r - l, b - t};
  }
  const Box core = column.area() >= row.area() ? column : row;
  // A small core saves less than its extra copies cost.
  if (core.area() >= 1024 && core.area() * 4 >= out.visible.area()) out.core = core;
  return out;
}

// SDL's linear stretch reads each output pixel from the two nearest input pixels a side: an output
// pixel is opaque for certain only a filter's reach inside the core, and clear a reach outside the box.
Shape scaled_shape(const Shape& s, int from_w, int from_h, int to_w, int to_h) {
  if (from_w <= 0 || from_h <= 0) return {};
  const double kx = double(to_w) / from_w, ky = double(to_h) / from_h;
  const int mx = 2 + int(std::ceil(kx)), my = 2 + int(std::ceil(ky));
  const Box all{0, 0, to_w, to_h};
  if (s.visible.empty()) return {};
  if (s.core == Box{0, 0, from_w, from_h}) return {all, all, 0xff};
  Shape out;
  out.min_alpha = s.min_alpha;  // a blend of alphas is no less than the least of them
  const int vx0 = int(std::floor(s.visible.x * kx)) - mx, vy0 = int(std::floor(s.visible.y * ky)) - my;
  const int vx1 = int(std::ceil(s.visible.right() * kx)) + mx, vy1 = int(std::ceil(s.visible.bottom() * ky)) + my;
  out.visible = intersect({vx0, vy0, vx1 - vx0, vy1 - vy0}, all);
  if (!s.core.empty()) {
    // The raster's own edges have nothing outside them to blend in.
    const int cx0 = s.core.x == 0 ? 0 : int(std::ceil(s.core.x * kx)) + mx;
    const int cy0 = s.core.y == 0 ? 0 : int(std::ceil(s.core.y * ky)) + my;
    const int cx1 = s.core.right() == from_w ? to_w : int(std::floor(s.core.right() * kx)) - mx;
    const int cy1 = s.core.bottom() == from_h ? to_h : int(std::floor(s.core.bottom() * ky)) - my;
    const Box core = intersect({cx0, cy0, cx1 - cx0, cy1 - cy0}, all);
    if (core.area() >= 1024 && core.area() * 4 >= out.visible.area()) out.core = core;
  }
  return out;
}

// ---------------------------------------------------------------- rasters

std::unique_ptr<Raster> Raster::make(SDL_Surface* surface, uint64_t serial) {
  if (!surface) return nullptr;
  auto r = make(surface, serial, Shape{});
  if (r) {
    r->shape_ = shape_of(r->pixels_.get());
    r->opaque_ = r->shape_.core == Box{0, 0, r->w(), r->h()};
  }
  return r;
}

std::unique_ptr<Raster> Raster::make(SDL_Surface* s, uint64_t serial, const Shape& shape) {
  if (!s) return nullptr;
  auto r = std::make_unique<Raster>();
  if (s->format->format == kPictureFormat) {
    r->memory_.reset(s, SDL_FreeSurface);
    r->pixels_.reset(SDL_CreateRGBSurfaceWithFormatFrom(s->pixels, s->w, s->h, 32, s->pitch, kPictureFormat));
  } else if (s->format->format == SDL_PIXELFORMAT_ABGR8888 && !SDL_MUSTLOCK(s)) {
    // SDL_image's layout: red and blue swapped in place, and the same pixels seen as ARGB.
    for (int y = 0; y < s->h; ++y) {
      Uint32* row = row_of(s, y);
      for (int x = 0; x < s->w; ++x) row[x] = (row[x] & 0xff00ff00) | (row[x] & 0xff) << 16 | (row[x] >> 16 & 0xff);
    }
    r->memory_.reset(s, SDL_FreeSurface);
    r->pixels_.reset(SDL_CreateRGBSurfaceWithFormatFrom(s->pixels, s->w, s->h, 32, s->pitch, kPictureFormat));
  } else {
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(s, kPictureFormat, 0);
    SDL_FreeSurface(s);
    if (!converted) return nullptr;
    r->memory_.reset(converted, SDL_FreeSurface);
    r->pixels_.reset(SDL_CreateRGBSurfaceWithFormatFrom(converted->pixels, converted->w, converted->h, 32,
                                                        converted->pitch, kPictureFormat));
  }
  if (!r->pixels_) return nullptr;
  SDL_SetSurfaceBlendMode(r->pixels_.get(), SDL_BLENDMODE_BLEND);
  r->shape_ = shape;
  r->opaque_ = shape.core == Box{0, 0, r->w(), r->h()};
  r->serial_ = serial;
  return r;
}

SurfacePtr Raster::view(std::shared_ptr<SDL_Surface>* keep) const {
  const SDL_Surface* p = pixels_.get();
  *keep = memory_;
  return SurfacePtr(SDL_CreateRGBSurfaceWithFormatFrom(p->pixels, p->w, p->h, 32, p->pitch, kPictureFormat));
}

// The raster's pixels seen through another format and blend mode, made on first use and kept.
SDL_Surface* Raster::seen_as(SurfacePtr& slot, uint32_t format, SDL_BlendMode mode) {
  if (!slot) {
    SDL_Surface* p = pixels_.get();
    slot.reset(SDL_CreateRGBSurfaceWithFormatFrom(p->pixels, p->w, p->h, 32, p->pitch, format));
    if (slot) SDL_SetSurfaceBlendMode(slot.get(), mode);
  }
  return slot ? slot.get() : pixels_.get();
}

SDL_Surface* Raster::copied() { return seen_as(copy_, kPictureFormat, SDL_BLENDMODE_NONE); }
SDL_Surface* Raster::constant() { return seen_as(constant_, kOpaqueFormat, SDL_BLENDMODE_BLEND); }

std::unique_ptr<Raster> stretched(const Raster& from, int w, int h, uint64_t serial) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, kPictureFormat);
  if (!s) return nullptr;
  if (SDL_SoftStretchLinear(from.blended(), nullptr, s, nullptr) != 0) {
    SDL_FreeSurface(s);
    return nullptr;
  }
  return Raster::make(s, serial, scaled_shape(from.shape(), from.w(), from.h(), w, h));
}

// Scales on a grid of quarter octaves, so a sprite that grows smoothly is rasterised a few times, not every frame.
double raster_step(double scale) {
  if (std::fabs(scale - 1) < 1e-6) return 1;
  return std::exp2(std::ceil(std::log2(scale) * 4 - 1e-6) / 4);
}

}  // namespace sdl

// A full-screen picture takes SDL_image some 20 to 30 ms to rasterise, a PNG a few to load: the
// large ones are kept between runs, the player's cache first, then the build's. Where neither has
// the size asked for, a quick start shows one of another size stretched while the worker makes it.
std::unique_ptr<Raster> SdlPlatform::load_raster(const std::string& svg, const SpriteKey& key, bool* stand_in) {
  const RasterDirs dirs{opt_.raster_cache_dir, opt_.shipped_raster_dir};
  const int w = key.w, h = key.h;
  if ((dirs.cache.empty() && dirs.shipped.empty()) || int64_t(w) * h < 256 * 256)
    return Raster::make(sdl::rasterise(svg, w, h), next_serial());
  const std::string name = raster_name(svg, w, h);
  if (!dirs.cache.empty())
    if (SDL_Surface* hit = read_cached_raster(dirs.cache, name, w, h)) return Raster::make(hit, next_serial());
  if (!dirs.shipped.empty()) {
    const std::string path = dirs.shipped + "/" + name;
    if (SDL_Surface* hit = IMG_Load(path.c_str())) {
      if (hit->w == w && hit->h == h) return Raster::make(hit, next_serial());
      SDL_FreeSurface(hit);
    }
  }
  std::string dir, other;
  int ow = 0, oh = 0;
  if (opt_.quick_start && caches_->raster_index.other_size(dirs, svg, w, h, &dir, &other, &ow, &oh)) {
    const std::string path = dir + "/" + other;
    if (auto near = Raster::make(IMG_Load(path.c_str()), 0); near && near->w() == ow && near->h() == oh) {
      if (auto scaled = stretched(*near, w, h, next_serial())) {
        if (!caches_->worker) caches_->worker = std::make_unique<RasterWorker>(dirs);
        caches_->worker->rasterise(key, svg);
        *stand_in = true;
        return scaled;
      }
    }
  }
  auto made = Raster::make(sdl::rasterise(svg, w, h), next_serial());
  if (made && !dirs.cache.empty()) {  // the worker reads the raster's own pixels: no copy
    UnsavedRaster unsaved{name, nullptr, nullptr};
    unsaved.surface = made->view(&unsaved.keep);
    if (unsaved.surface) caches_->unsaved.push_back(std::move(unsaved));
  }
  return made;
}

SpriteTexture& SdlPlatform::sprite_texture(int sprite, int frame, int w, int h) {
  const SpriteKey key{sprite, frame, w, h};
  SpriteTexture* t = caches_->sprites.find(key);
  if (!t) {
    SpriteTexture made;
    const std::string svg = opt_.assets->frame_svg(sprite, frame);
    if (!svg.empty()) made.raster = load_raster(svg, key, &made.stand_in);
    if (!made.raster)
      warn_once("cannot draw sprite " + opt_.assets->sprite_def(sprite).name + " frame " + std::to_string(frame));
    // A failed frame is remembered too, so it is not retried every frame.
    t = &caches_->sprites.put(key, std::move(made), size_t(w) * size_t(h) * 4);
  }
  t->last_used = frames_drawn_;
  return *t;
}

// The exact rasters the worker made replace the stand-ins; their new serials make the frames that
// show them draw them again.
void SdlPlatform::collect_rasters() {
  if (!caches_->worker) return;
  std::vector<RasterWorker::Made> made;
  caches_->worker->collect(&made);
  for (RasterWorker::Made& m : made) {
    SpriteTexture* t = caches_->sprites.find(m.key);
    if (t && t->stand_in && m.surface) {
      t->raster = Raster::make(m.surface, next_serial());
      t->stand_in = false;
      t->faded.reset();
      caches_->raster_index.added(opt_.raster_cache_dir,
                                  raster_name(opt_.assets->frame_svg(m.key.sprite, m.key.frame), m.key.w, m.key.h));
    } else if (m.surface) {
      SDL_FreeSurface(m.surface);
    }
  }
}

// A translucent sprite that stays at one alpha (a settled overlay) gets that alpha in its pixels;
// while it fades, alpha changes every frame and the modulation does.
Raster* SdlPlatform::faded_sprite(SpriteTexture& t, Uint8 alpha) {
  if (t.faded && t.faded_alpha == alpha) return t.faded.get();
  if (t.raster->opaque()) return nullptr;  // opaque art has its own fast path
  if (t.seen_alpha != alpha) t.seen_alpha = alpha, t.seen_count = 0;
  if (++t.seen_count < 3) return nullptr;
  SDL_Surface* s = SDL_DuplicateSurface(t.raster->blended());
  if (!s) return nullptr;
  for (int y = 0; y < s->h; ++y) {
    Uint32* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < s->w; ++x) row[x] = (row[x] & 0xffffff) | ((row[x] >> 24) * alpha / 255) << 24;
  }
  if (t.faded) caches_->retired.push_back(std::move(t.faded));  // an earlier call of this frame may draw it
  t.faded =
      Raster::make(s, next_serial(), {t.raster->shape().visible, {}, Uint8(t.raster->shape().min_alpha * alpha / 255)});
  t.faded_alpha = alpha;
  if (t.faded && !t.faded_counted) {
    t.faded_counted = true;
    caches_->sprites.charge_front(t.faded->bytes());  // t was just found, so it is the front
  }
  return t.faded.get();
}

// A raster drawn at another size than its own is stretched to that size once and kept, so each
// frame copies it rather than scaling it again (a picture at a fixed scale off the raster grid).
Raster* SdlPlatform::scaled_raster(const Raster& from, int w, int h) {
  if (w <= 0 || h <= 0 || w > 2 * kMaxRaster || h > 2 * kMaxRaster) return nullptr;
  const ScaledKey key{from.serial(), w, h};
  if (ScaledRaster* hit = caches_->scaled.find(key)) {
    hit->last_used = frames_drawn_;
    return hit->raster.get();
  }
  auto made = stretched(from, w, h, next_serial());
  if (!made) return nullptr;
  const size_t cost = made->bytes();
  return caches_->scaled.put(key, {std::move(made), frames_drawn_}, cost).raster.get();
}

// The cache's files go to the worker: PNG encoding and a flushed write take longer than a frame.
void SdlPlatform::save_rasters() {
  if (caches_->unsaved.empty()) return;
  if (!caches_->worker)
    caches_->worker = std::make_unique<RasterWorker>(RasterDirs{opt_.raster_cache_dir, opt_.shipped_raster_dir});
  for (UnsavedRaster& r : caches_->unsaved) {
    caches_->raster_index.added(opt_.raster_cache_dir, r.name);
    caches_->worker->save(std::move(r));
  }
  caches_->unsaved.clear();
}

void SdlPlatform::drop_idle_textures() {
  const uint64_t now = frames_drawn_;
  caches_->sprites.drop_stale([&](const SpriteTexture& t) { return t.last_used + kIdleFrames >= now; });
  caches_->scaled.drop_stale([&](const ScaledRaster& t) { return t.last_used + kIdleFrames >= now; });
  caches_->texts.drop_stale([&](const TextBlock& b) { return b.last_used + kIdleFrames >= now; });
}

}  // namespace rb
