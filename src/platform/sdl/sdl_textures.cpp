// sdl_textures.cpp: the sprite texture cache: SVG frames rasterised at the size they appear, large ones kept as PNG.
#include <SDL_image.h>

#include <cmath>
#include <cstdio>
#include <filesystem>

#include "platform/sdl/sdl_internal.h"

namespace rb {

using namespace sdl;

namespace sdl {

SDL_Surface* rasterise(const std::string& svg, int w, int h) {
  SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), int(svg.size()));
  if (!rw) return nullptr;
  SDL_Surface* surface = IMG_LoadSizedSVG_RW(rw, w, h);
  SDL_RWclose(rw);
  return surface;
}

// A full-screen picture takes SDL_image some 20 to 30 ms to rasterise, a PNG a few to load: the
// large ones are kept between runs. The name holds the SVG's hash and size, so a changed picture
// or window size never finds a stale file; a cache that cannot be read or written changes nothing.
SDL_Surface* cached_raster(const std::string& dir, const std::string& svg, int w, int h) {
  if (dir.empty() || int64_t(w) * h < 256 * 256) return rasterise(svg, w, h);
  char name[96];
  std::snprintf(name, sizeof name, "/%016zx-%zu-%dx%d.png", std::hash<std::string>()(svg), svg.size(), w, h);
  const std::string path = dir + name;
  if (SDL_Surface* hit = IMG_Load(path.c_str())) {
    if (hit->w == w && hit->h == h) return hit;
    SDL_FreeSurface(hit);
  }
  SDL_Surface* surface = rasterise(svg, w, h);
  if (surface) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    const std::string tmp = path + ".tmp";
    if (!ec && IMG_SavePNG(surface, tmp.c_str()) == 0) std::filesystem::rename(tmp, path, ec);
    if (ec) std::filesystem::remove(tmp, ec);
  }
  return surface;
}

TexturePtr svg_texture(SDL_Renderer* renderer, const std::string& svg, int w, int h, const std::string& cache) {
  SDL_Surface* surface = cached_raster(cache, svg, w, h);
  if (!surface) return {};
  TexturePtr tex(SDL_CreateTextureFromSurface(renderer, surface));
  SDL_FreeSurface(surface);
  if (tex) SDL_SetTextureBlendMode(tex.get(), SDL_BLENDMODE_BLEND);
  return tex;
}

// Scales on a grid of quarter octaves, so a sprite that grows smoothly is rasterised a few times, not every frame.
double raster_step(double scale) {
  if (std::fabs(scale - 1) < 1e-6) return 1;
  return std::exp2(std::ceil(std::log2(scale) * 4 - 1e-6) / 4);
}

}  // namespace sdl

SDL_Texture* SdlPlatform::sprite_texture(int sprite, int frame, int w, int h) {
  const SpriteKey key{sprite, frame, w, h};
  if (TexturePtr* hit = caches_->sprites.find(key)) return hit->get();
  TexturePtr tex;
  const std::string svg = opt_.assets->frame_svg(sprite, frame);
  if (!svg.empty()) tex = svg_texture(renderer_, svg, w, h, opt_.raster_cache_dir);
  if (!tex) warn_once("cannot draw sprite " + opt_.assets->sprite_def(sprite).name + " frame " + std::to_string(frame));
  // A failed frame is remembered too, so it is not retried every frame.
  return caches_->sprites.put(key, std::move(tex), size_t(w) * size_t(h) * 4).get();
}

}  // namespace rb
