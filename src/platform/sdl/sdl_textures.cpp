// sdl_textures.cpp: the sprite texture cache: SVG frames rasterised at the size they appear, large ones kept as PNG.
#include <SDL_image.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>

#include "platform/sdl/sdl_internal.h"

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

}  // namespace

// A full-screen picture takes SDL_image some 20 to 30 ms to rasterise, a PNG a few to load: the
// large ones are kept between runs. The name holds the SVG's hash and size, so a changed picture
// or window size never finds a stale file; a cache that cannot be read or written changes nothing.
SDL_Surface* cached_raster(const RasterDirs& dirs, const std::string& svg, int w, int h,
                           std::vector<UnsavedRaster>* later) {
  if ((dirs.cache.empty() && dirs.shipped.empty()) || int64_t(w) * h < 256 * 256) return rasterise(svg, w, h);
  char name[96];
  std::snprintf(name, sizeof name, "/%016zx-%zu-%dx%d.png", std::hash<std::string>()(svg), svg.size(), w, h);
  for (const std::string* dir : {&dirs.cache, &dirs.shipped}) {
    if (dir->empty()) continue;
    const std::string at = *dir + name;
    SDL_Surface* hit = IMG_Load(at.c_str());
    if (hit && hit->w == w && hit->h == h) return hit;
    if (hit) SDL_FreeSurface(hit);
    // One of ours that does not read (cut short, damaged) would fail at every start: it goes, and
    // the fresh raster below takes its place.
    struct stat st;
    if (dir == &dirs.cache && ::lstat(at.c_str(), &st) == 0 && S_ISREG(st.st_mode)) ::unlink(at.c_str());
  }
  SDL_Surface* surface = rasterise(svg, w, h);
  if (!surface || dirs.cache.empty()) return surface;
  const std::string path = dirs.cache + name;
  if (!later) {
    save_raster({path, surface});
  } else if (SDL_Surface* copy = SDL_ConvertSurface(surface, surface->format, 0)) {
    later->push_back({path, copy});
  }
  return surface;
}

// Made in memory, then written as the saves are: a write that fails leaves no file under the name.
void save_raster(const UnsavedRaster& r) {
  const size_t slash = r.path.rfind('/');
  std::string png;
  if (slash != std::string::npos && encode_png(r.surface, &png))
    DirStore(r.path.substr(0, slash)).write_atomic(r.path.substr(slash + 1), png);
}

namespace {

bool all_opaque(const SDL_Surface* s) {  // s is ARGB8888
  for (int y = 0; y < s->h; ++y) {
    const Uint32* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < s->w; ++x)
      if ((row[x] >> 24) != 0xff) return false;
  }
  return true;
}

TexturePtr static_texture(SDL_Renderer* renderer, SDL_Surface* s, Uint32 format, SDL_BlendMode blend) {
  TexturePtr tex(SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_STATIC, s->w, s->h));
  if (tex && SDL_UpdateTexture(tex.get(), nullptr, s->pixels, s->pitch) != 0) tex.reset();
  if (tex) SDL_SetTextureBlendMode(tex.get(), blend);
  return tex;
}

}  // namespace

// A surface's pixels as ARGB8888, converted in place where the layout allows (SDL_image gives
// ABGR8888), so a full-screen raster is not copied twice on its way to a texture. Frees the surface.
class ArgbPixels {
 public:
  explicit ArgbPixels(SDL_Surface* s) : owner_(s) {
    if (!s || s->format->format == kPictureFormat) {
      view_ = s;
    } else if (s->format->format == SDL_PIXELFORMAT_ABGR8888 && !SDL_MUSTLOCK(s)) {
      for (int y = 0; y < s->h; ++y) {
        Uint32* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x) row[x] = (row[x] & 0xff00ff00) | (row[x] & 0xff) << 16 | (row[x] >> 16 & 0xff);
      }
      view_ = SDL_CreateRGBSurfaceWithFormatFrom(s->pixels, s->w, s->h, 32, s->pitch, kPictureFormat);
    } else {
      view_ = SDL_ConvertSurfaceFormat(s, kPictureFormat, 0);
    }
  }
  ~ArgbPixels() {
    if (view_ && view_ != owner_) SDL_FreeSurface(view_);
    if (owner_) SDL_FreeSurface(owner_);
  }
  ArgbPixels(const ArgbPixels&) = delete;
  ArgbPixels& operator=(const ArgbPixels&) = delete;
  SDL_Surface* get() const { return view_; }

 private:
  SDL_Surface* owner_;
  SDL_Surface* view_ = nullptr;
};

TexturePtr surface_texture(SDL_Renderer* renderer, SDL_Surface* surface, bool* opaque) {
  const ArgbPixels argb(surface);
  if (!argb.get()) return {};
  const bool solid = all_opaque(argb.get());
  if (opaque) *opaque = solid;
  // Opaque pixels go in as they are: a texture without alpha ignores their top byte.
  return static_texture(renderer, argb.get(), solid ? kOpaqueFormat : kPictureFormat,
                        solid ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
}

TexturePtr faded_texture(SDL_Renderer* renderer, SDL_Surface* surface, Uint8 alpha) {
  const ArgbPixels argb(surface);
  SDL_Surface* s = argb.get();
  if (!s) return {};
  for (int y = 0; y < s->h; ++y) {
    Uint32* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < s->w; ++x) row[x] = (row[x] & 0xffffff) | ((row[x] >> 24) * alpha / 255) << 24;
  }
  return static_texture(renderer, s, kPictureFormat, SDL_BLENDMODE_BLEND);
}

TexturePtr svg_texture(SDL_Renderer* renderer, const std::string& svg, int w, int h, const std::string& cache) {
  return surface_texture(renderer, cached_raster({cache, {}}, svg, w, h));
}

// Scales on a grid of quarter octaves, so a sprite that grows smoothly is rasterised a few times, not every frame.
double raster_step(double scale) {
  if (std::fabs(scale - 1) < 1e-6) return 1;
  return std::exp2(std::ceil(std::log2(scale) * 4 - 1e-6) / 4);
}

}  // namespace sdl

SpriteTexture& SdlPlatform::sprite_texture(int sprite, int frame, int w, int h) {
  const SpriteKey key{sprite, frame, w, h};
  SpriteTexture* t = caches_->sprites.find(key);
  if (!t) {
    SpriteTexture made;
    const std::string svg = opt_.assets->frame_svg(sprite, frame);
    if (!svg.empty())
      made.tex = surface_texture(
          renderer_, cached_raster({opt_.raster_cache_dir, opt_.shipped_raster_dir}, svg, w, h, &caches_->unsaved),
          &made.opaque);
    if (!made.tex)
      warn_once("cannot draw sprite " + opt_.assets->sprite_def(sprite).name + " frame " + std::to_string(frame));
    // A failed frame is remembered too, so it is not retried every frame.
    t = &caches_->sprites.put(key, std::move(made), size_t(w) * size_t(h) * 4);
  }
  t->last_used = frames_drawn_;
  return *t;
}

// A translucent sprite that stays at one alpha (a settled overlay) gets that alpha in its pixels;
// while it fades, alpha changes every frame and the modulation does.
SDL_Texture* SdlPlatform::faded_sprite(SpriteTexture& t, int sprite, int frame, int w, int h, Uint8 alpha) {
  if (t.faded && t.faded_alpha == alpha) return t.faded.get();
  if (!soft_renderer_ || t.opaque) return nullptr;  // opaque art has its own fast path; a GPU needs none
  if (t.seen_alpha != alpha) t.seen_alpha = alpha, t.seen_count = 0;
  if (++t.seen_count < 3) return nullptr;
  const std::string svg = opt_.assets->frame_svg(sprite, frame);
  t.faded = faded_texture(renderer_, cached_raster({opt_.raster_cache_dir, opt_.shipped_raster_dir}, svg, w, h), alpha);
  t.faded_alpha = alpha;
  if (t.faded && !t.faded_counted) {
    t.faded_counted = true;
    caches_->sprites.charge_front(size_t(w) * size_t(h) * 4);  // t was just found, so it is the front
  }
  return t.faded.get();
}

void SdlPlatform::save_rasters() {
  for (const UnsavedRaster& r : caches_->unsaved) {
    save_raster(r);
    SDL_FreeSurface(r.surface);
  }
  caches_->unsaved.clear();
}

void SdlPlatform::drop_idle_textures() {
  const uint64_t now = frames_drawn_;
  caches_->sprites.drop_stale([&](const SpriteTexture& t) { return t.last_used + kIdleFrames >= now; });
  caches_->texts.drop_stale([&](const TextBlock& b) { return b.last_used + kIdleFrames >= now; });
}

}  // namespace rb
