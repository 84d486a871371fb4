// sdl_internal.h: what the desktop platform's files share: RAII holders, the LRU caches and their keys.
#pragma once

#include <SDL.h>

#include <algorithm>
#include <list>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/sdl/sdl_libs.h"
#include "platform/sdl/sdl_platform.h"
#include "runtime/assets.h"

namespace rb::sdl {

constexpr double kDisplayW = 1080, kDisplayH = 1920;
constexpr int kChannels = 32;
constexpr int kMaxRaster = 4096;  // longest side of one sprite raster
constexpr int kIdleFrames = 90;   // a texture not drawn for this long (3 s) is let go

// The picture is ARGB8888. Opaque art goes in without an alpha channel: SDL copies it without
// blending, and blends it at a constant alpha on its fast path; only art with transparent pixels
// takes the per-pixel blend.
constexpr Uint32 kPictureFormat = SDL_PIXELFORMAT_ARGB8888;
constexpr Uint32 kOpaqueFormat = SDL_PIXELFORMAT_RGB888;

struct TextureFree {
  void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
};
// Fonts and chunks exist only once their library is open.
struct FontFree {
  void operator()(TTF_Font* f) const { ttf_lib()->CloseFont(f); }
};
struct ChunkFree {
  void operator()(Mix_Chunk* c) const { mix_lib()->FreeChunk(c); }
};
using TexturePtr = std::unique_ptr<SDL_Texture, TextureFree>;
using FontPtr = std::unique_ptr<TTF_Font, FontFree>;
using ChunkPtr = std::unique_ptr<Mix_Chunk, ChunkFree>;

// The PNG file's bytes of picture; false when it could not be made.
bool encode_png(SDL_Surface* picture, std::string* png);
// Writes picture as a PNG file; false unless every byte reached it (a full disk, /dev/full).
bool write_png(SDL_Surface* picture, const std::string& path);

inline size_t hash_mix(size_t h, size_t v) { return h ^ (v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2)); }

// Least recently used first out, bounded by a total cost (bytes) and a number of entries.
template <class Key, class Value, class Hash>
class Lru {
 public:
  Lru(size_t max_cost, size_t max_entries) : max_cost_(max_cost), max_entries_(max_entries) {}

  Value* find(const Key& key) {
    auto it = index_.find(key);
    if (it == index_.end()) return nullptr;
    order_.splice(order_.begin(), order_, it->second);
    return &it->second->value;
  }

  Value& put(const Key& key, Value value, size_t cost) {
    trim(cost);
    order_.push_front({key, std::move(value), cost});
    cost_ += cost;
    index_[key] = order_.begin();
    return order_.front().value;
  }

  // The most recent entry grew (a variant was made for it): older ones make room.
  void charge_front(size_t extra) {
    if (order_.empty()) return;
    order_.front().cost += extra;
    cost_ += extra;
    while (order_.size() > 1 && cost_ > max_cost_) pop_back();
  }

  // Drops the least recent entries while keep(value) says no.
  template <class Keep>
  void drop_stale(Keep keep) {
    while (!order_.empty() && !keep(order_.back().value)) pop_back();
  }

  size_t cost() const { return cost_; }
  size_t size() const { return order_.size(); }

  void clear() {
    index_.clear();
    order_.clear();
    cost_ = 0;
  }

 private:
  struct Entry {
    Key key;
    Value value;
    size_t cost;
  };
  void trim(size_t incoming) {
    while (!order_.empty() && (cost_ + incoming > max_cost_ || order_.size() >= max_entries_)) pop_back();
  }
  void pop_back() {
    cost_ -= order_.back().cost;
    index_.erase(order_.back().key);
    order_.pop_back();
  }
  std::list<Entry> order_;  // most recent first
  std::unordered_map<Key, typename std::list<Entry>::iterator, Hash> index_;
  size_t cost_ = 0, max_cost_, max_entries_;
};

struct SpriteKey {
  int sprite, frame, w, h;
  bool operator==(const SpriteKey&) const = default;
};
struct SpriteKeyHash {
  size_t operator()(const SpriteKey& k) const {
    size_t h = size_t(k.sprite);
    for (int v : {k.frame, k.w, k.h}) h = hash_mix(h, size_t(v));
    return h;
  }
};

// One sprite frame at one raster size. Opaque art has no alpha channel; art with transparent
// pixels drawn at one alpha for a while gets a copy with that alpha in its pixels, because SDL's
// software blend of a texture at a modulated alpha is several times slower than a plain blend.
struct SpriteTexture {
  TexturePtr tex;  // null: the frame could not be drawn
  bool opaque = false;
  TexturePtr faded;  // tex with faded_alpha in its pixels (software renderer only)
  Uint8 faded_alpha = 255, seen_alpha = 255;
  int seen_count = 0;          // draws in a row at seen_alpha
  bool faded_counted = false;  // the cache's byte count includes faded
  uint64_t last_used = 0;      // frame number
};

struct TextKey {
  int font, px, wrap, skip;
  uint32_t colour;  // rasterised in its colour: SDL's colour modulation is its slow path
  HAlign halign;
  std::string text;
  bool operator==(const TextKey&) const = default;
};
struct TextKeyHash {
  size_t operator()(const TextKey& k) const {
    size_t h = std::hash<std::string>()(k.text);
    for (int v : {k.font, k.px, k.wrap, k.skip, int(k.colour), int(k.halign)}) h = hash_mix(h, size_t(v));
    return h;
  }
};

// A raster for the PNG cache, kept until the frame that made it is out. It is written as a save is
// (a temporary file of its own, flushed, renamed), so a full disk leaves no cut file under its name.
struct UnsavedRaster {
  std::string path;
  SDL_Surface* surface;  // owned
};
void save_raster(const UnsavedRaster& raster);

// Where large rasters are kept as PNG: the player's cache, and those made at build time.
struct RasterDirs {
  std::string cache, shipped;  // "": none
};

// An SVG rasterised at w x h, from a PNG of the cache or of the shipped ones when there is one;
// null on failure. A fresh large raster is written to the cache at once, or handed to *later.
SDL_Surface* cached_raster(const RasterDirs& dirs, const std::string& svg, int w, int h,
                           std::vector<UnsavedRaster>* later = nullptr);
// A static texture of the surface (which it frees) in the picture's formats; *opaque says which.
TexturePtr surface_texture(SDL_Renderer* renderer, SDL_Surface* surface, bool* opaque = nullptr);
// The same, with every pixel's alpha scaled by alpha / 255 as SDL's modulation does.
TexturePtr faded_texture(SDL_Renderer* renderer, SDL_Surface* surface, Uint8 alpha);
TexturePtr svg_texture(SDL_Renderer* renderer, const std::string& svg, int w, int h, const std::string& cache = {});
// A raster that lands within a pixel of its own size is copied at its size to whole pixels: SDL
// truncates the box, and a box a pixel short turns a copy into a scaled blit.
SDL_Rect snapped_rect(double x, double y, double w, double h, int raster_w, int raster_h);
// Outside display box d, each pixel of s takes the colour of the nearest pixel of d's edge.
void stretch_edges(SDL_Surface* s, const SDL_Rect& d);
int key_code(const SDL_Keysym& k);          // SDL key -> the game's key code (0: none)
double raster_step(double scale);           // scales snapped to quarter octaves
std::string hash_breaks(std::string text);  // '#' -> '\n'

}  // namespace rb::sdl

namespace rb {

struct SdlPlatform::TextBlock {
  struct Line {
    sdl::TexturePtr tex;  // null for an empty line
    bool opaque = false;  // no alpha channel: copied unless faded
    int x = 0, w = 0, h = 0;
  };
  std::vector<Line> lines;
  int w = 0, h = 0, skip = 0;  // raster pixels
  uint64_t last_used = 0;      // frame number
};

struct SdlPlatform::Caches {
  // Bounded by bytes; whatever has not been drawn for kIdleFrames goes too, so a level's
  // pictures leave with the level.
  sdl::Lru<sdl::SpriteKey, sdl::SpriteTexture, sdl::SpriteKeyHash> sprites{size_t(12) << 20, 1024};
  sdl::Lru<sdl::TextKey, TextBlock, sdl::TextKeyHash> texts{size_t(6) << 20, 512};
  // One face per font file, set to the pixel size in use: each face holds its own copy of the
  // font's tables (some 650 KB for the display face), and texts are rasterised once anyway.
  struct Face {
    sdl::FontPtr font;  // null: the file could not be opened
    int px = 0;
  };
  std::unordered_map<std::string, Face> faces;
  sdl::Lru<std::string, sdl::TexturePtr, std::hash<std::string>> panels{size_t(8) << 20, 8};
  std::vector<sdl::UnsavedRaster> unsaved;  // written once the frame is out
  std::vector<sdl::ChunkPtr> chunks;
  std::vector<bool> chunk_tried;
  int channel_sound[sdl::kChannels];
  double channel_priority[sdl::kChannels];

  Caches() {
    std::fill(std::begin(channel_sound), std::end(channel_sound), -1);
    std::fill(std::begin(channel_priority), std::end(channel_priority), 0.0);
  }
  void drop_textures() {
    sprites.clear();
    texts.clear();
    panels.clear();
  }
};

}  // namespace rb
