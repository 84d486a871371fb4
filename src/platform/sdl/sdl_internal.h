// sdl_internal.h: what the desktop platform's files share: RAII holders, the LRU caches and their keys.
#pragma once

#include <SDL.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <list>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/sdl/sdl_platform.h"
#include "runtime/assets.h"

namespace rb::sdl {

constexpr double kDisplayW = 1080, kDisplayH = 1920;
constexpr int kChannels = 32;
constexpr int kMaxRaster = 4096;  // longest side of one sprite raster

struct TextureFree {
  void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
};
struct FontFree {
  void operator()(TTF_Font* f) const { TTF_CloseFont(f); }
};
struct ChunkFree {
  void operator()(Mix_Chunk* c) const { Mix_FreeChunk(c); }
};
using TexturePtr = std::unique_ptr<SDL_Texture, TextureFree>;
using FontPtr = std::unique_ptr<TTF_Font, FontFree>;
using ChunkPtr = std::unique_ptr<Mix_Chunk, ChunkFree>;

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
    while (!order_.empty() && (cost_ + cost > max_cost_ || order_.size() >= max_entries_)) {
      cost_ -= order_.back().cost;
      index_.erase(order_.back().key);
      order_.pop_back();
    }
    order_.push_front({key, std::move(value), cost});
    cost_ += cost;
    index_[key] = order_.begin();
    return order_.front().value;
  }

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

struct TextKey {
  int font, px, wrap, skip;
  HAlign halign;
  std::string text;
  bool operator==(const TextKey&) const = default;
};
struct TextKeyHash {
  size_t operator()(const TextKey& k) const {
    size_t h = std::hash<std::string>()(k.text);
    for (int v : {k.font, k.px, k.wrap, k.skip, int(k.halign)}) h = hash_mix(h, size_t(v));
    return h;
  }
};

struct FontKey {
  int font, px;
  bool operator==(const FontKey&) const = default;
};
struct FontKeyHash {
  size_t operator()(const FontKey& k) const { return hash_mix(size_t(k.font), size_t(k.px)); }
};

// The textures and sounds loaded from an SVG or a file; a failure reads as null.
TexturePtr svg_texture(SDL_Renderer* renderer, const std::string& svg, int w, int h, const std::string& cache = {});
int key_code(const SDL_Keysym& k);          // SDL key -> the game's key code (0: none)
double raster_step(double scale);           // scales snapped to quarter octaves
std::string hash_breaks(std::string text);  // '#' -> '\n'

}  // namespace rb::sdl

namespace rb {

struct SdlPlatform::TextBlock {
  struct Line {
    sdl::TexturePtr tex;  // null for an empty line
    int x = 0, w = 0, h = 0;
  };
  std::vector<Line> lines;
  int w = 0, h = 0, skip = 0;  // raster pixels
};

struct SdlPlatform::Caches {
  sdl::Lru<sdl::SpriteKey, sdl::TexturePtr, sdl::SpriteKeyHash> sprites{size_t(192) << 20, 2048};
  sdl::Lru<sdl::TextKey, TextBlock, sdl::TextKeyHash> texts{size_t(48) << 20, 512};
  sdl::Lru<sdl::FontKey, sdl::FontPtr, sdl::FontKeyHash> fonts{24, 24};
  sdl::Lru<std::string, sdl::TexturePtr, std::hash<std::string>> panels{size_t(16) << 20, 8};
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
