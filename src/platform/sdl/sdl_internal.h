// sdl_internal.h: what the desktop platform's files share: holders, the LRU caches, rasters, the
// frame's draw operations and the compositor that turns them into the picture.
#pragma once

#include <SDL.h>

#include <algorithm>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "platform/sdl/damage.h"
#include "platform/sdl/sdl_libs.h"
#include "platform/sdl/sdl_platform.h"
#include "runtime/assets.h"

namespace rb::sdl {

constexpr double kDisplayW = 1080, kDisplayH = 1920;
constexpr int kChannels = 32;
constexpr int kMaxRaster = 4096;  // longest side of one sprite raster
constexpr int kIdleFrames = 90;   // a raster not drawn for this long (3 s) is let go

// The picture is ARGB8888, and so is every raster. Opaque art is copied unblended; drawn at a
// constant alpha it is blended through a view without alpha, SDL's constant-alpha fast path.
constexpr Uint32 kPictureFormat = SDL_PIXELFORMAT_ARGB8888;
constexpr Uint32 kOpaqueFormat = SDL_PIXELFORMAT_RGB888;

struct SurfaceFree {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
struct TextureFree {
  void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
};
struct RendererFree {
  void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
};
// Fonts and chunks exist only once their library is open.
struct FontFree {
  void operator()(TTF_Font* f) const { ttf_lib()->CloseFont(f); }
};
struct ChunkFree {
  void operator()(Mix_Chunk* c) const { mix_lib()->FreeChunk(c); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceFree>;
using TexturePtr = std::unique_ptr<SDL_Texture, TextureFree>;
using RendererPtr = std::unique_ptr<SDL_Renderer, RendererFree>;
using FontPtr = std::unique_ptr<TTF_Font, FontFree>;
using ChunkPtr = std::unique_ptr<Mix_Chunk, ChunkFree>;

// SDL's video driver draws into nothing (dummy, offscreen): no screen, no window manager.
bool stand_in_driver();

// The PNG file's bytes of picture, with its alpha or without; false when it could not be made.
bool encode_png(const SDL_Surface* picture, bool alpha, std::string* png);
// Writes picture as a PNG file; false unless every byte reached it (a full disk, /dev/full).
bool write_png(const SDL_Surface* picture, bool alpha, const std::string& path);

inline size_t hash_mix(size_t h, size_t v) { return h ^ (v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2)); }
inline Box box_of(const SDL_Rect& r) { return {r.x, r.y, r.w, r.h}; }
inline SDL_Rect rect_of(const Box& b) { return {b.x, b.y, b.w, b.h}; }

// Least recently used first out, bounded by a total cost (bytes) and a number of entries. New
// entries never push others out at once: a frame's draw operations point at what they found, so
// the cache is trimmed once the frame is drawn.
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
    order_.push_front({key, std::move(value), cost});
    cost_ += cost;
    index_[key] = order_.begin();
    return order_.front().value;
  }

  void charge_front(size_t extra) {  // the most recent entry grew (a variant was made for it)
    if (order_.empty()) return;
    order_.front().cost += extra;
    cost_ += extra;
  }

  void trim() {  // the least recent go until the cache is within its bounds (the newest always stays)
    while (order_.size() > 1 && (cost_ > max_cost_ || order_.size() > max_entries_)) pop_back();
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
  void pop_back() {
    cost_ -= order_.back().cost;
    index_.erase(order_.back().key);
    order_.pop_back();
  }
  std::list<Entry> order_;  // most recent first
  std::unordered_map<Key, typename std::list<Entry>::iterator, Hash> index_;
  size_t cost_ = 0, max_cost_, max_entries_;
};

// ---------------------------------------------------------------- rasters

// What a raster's pixels hold, found when it is made: outside `visible` every pixel is clear (it
// need not be drawn), inside `core` every pixel is opaque (it is copied, not blended). The round
// corners of a card leave it a core of nearly the whole card.
struct Shape {
  Box visible, core;
  uint8_t min_alpha = 0;  // of any pixel: art 128 or more everywhere has no holes (a seam is no hole)
};
Shape shape_of(const SDL_Surface* argb);
// The shape of a raster scaled from from_w x from_h to to_w x to_h by SDL's linear stretch: the core
// shrunk and the visible box grown by the filter's reach.
Shape scaled_shape(const Shape& s, int from_w, int from_h, int to_w, int to_h);

// One picture in the picture's format, and views of the same pixels that keep their own blit state,
// so drawing it blended, copied or at a constant alpha never switches a surface's mode back and forth.
class Raster {
 public:
  // Takes the surface (any format; SDL_image's ABGR is turned in place). Null when it is null.
  static std::unique_ptr<Raster> make(SDL_Surface* surface, uint64_t serial);
  static std::unique_ptr<Raster> make(SDL_Surface* surface, uint64_t serial, const Shape& shape);

  SDL_Surface* blended() const { return pixels_.get(); }  // per-pixel alpha
  SDL_Surface* copied();                                  // the same pixels, copied as they are
  SDL_Surface* constant();                                // the same without alpha: opaque art at a constant alpha
  int w() const { return pixels_->w; }
  int h() const { return pixels_->h; }
  size_t bytes() const { return size_t(w()) * size_t(h()) * 4; }
  bool opaque() const { return opaque_; }
  const Shape& shape() const { return shape_; }
  uint64_t serial() const { return serial_; }  // unique to these pixels: what draw operations compare
  // The pixels, never changed once made, as a picture of their own for another thread to read (a
  // PNG file made of them) and what keeps them alive while it does.
  SurfacePtr view(std::shared_ptr<SDL_Surface>* keep) const;

 private:
  std::shared_ptr<SDL_Surface> memory_;  // holds the pixels when pixels_ only shows them
  SDL_Surface* seen_as(SurfacePtr& slot, uint32_t format, SDL_BlendMode mode);
  SurfacePtr pixels_, copy_, constant_;
  Shape shape_;
  bool opaque_ = false;
  uint64_t serial_ = 0;
};

// The raster's pixels stretched to w x h by SDL's linear scaler, as SDL's own scaled blit makes
// them, so a copy of the result at its size paints what the scaled copy painted.
std::unique_ptr<Raster> stretched(const Raster& from, int w, int h, uint64_t serial);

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

// One sprite frame at one raster size. Art with transparent pixels drawn at one alpha for a while
// gets a copy with that alpha in its pixels: SDL's blend of a raster at a modulated alpha is
// several times slower than a plain blend.
struct SpriteTexture {
  std::unique_ptr<Raster> raster;  // null: the frame could not be drawn
  std::unique_ptr<Raster> faded;   // raster with faded_alpha in its pixels
  Uint8 faded_alpha = 255, seen_alpha = 255;
  int seen_count = 0;          // draws in a row at seen_alpha
  bool faded_counted = false;  // the cache's byte count includes faded
  bool stand_in = false;       // scaled from a raster of another size until the exact one is made
  uint64_t last_used = 0;      // frame number
};

// A raster at the size it is drawn, made from another by stretching.
struct ScaledKey {
  uint64_t serial;
  int w, h;
  bool operator==(const ScaledKey&) const = default;
};
struct ScaledKeyHash {
  size_t operator()(const ScaledKey& k) const { return hash_mix(hash_mix(size_t(k.serial), size_t(k.w)), size_t(k.h)); }
};
struct ScaledRaster {
  std::unique_ptr<Raster> raster;
  uint64_t last_used = 0;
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

// Where large rasters are kept as PNG: the player's cache, and those made at build time.
struct RasterDirs {
  std::string cache, shipped;  // "": none
};

// The PNG file name of an SVG rasterised at w x h: the SVG's hash and length, and the size.
std::string raster_name(const std::string& svg, int w, int h);
// Reads a cached raster of that name and size; a file that does not read as one is deleted.
SDL_Surface* read_cached_raster(const std::string& dir, const std::string& name, int w, int h);
// Writes a raster as a save is written (a fresh temporary file, flushed, renamed); false on failure.
bool write_cached_raster(const std::string& dir, const std::string& name, const SDL_Surface* surface);

// A PNG for the cache, written after the frame that made it, off the frame loop.
struct UnsavedRaster {
  std::string name;
  std::shared_ptr<SDL_Surface> keep;  // the pixels surface shows, when it does not own them
  SurfacePtr surface;
};

// Makes what the frame loop should not wait for: exact rasters for pictures shown meanwhile scaled
// from another size, and the cache's PNG files.
class RasterWorker {
 public:
  struct Made {
    SpriteKey key;
    SDL_Surface* surface;  // owned by the receiver; null when the SVG did not rasterise
  };
  explicit RasterWorker(RasterDirs dirs) : dirs_(std::move(dirs)) {}
  ~RasterWorker();  // writes what is queued, then stops
  void rasterise(const SpriteKey& key, std::string svg);
  void save(UnsavedRaster raster);
  void collect(std::vector<Made>* out);  // appends what is done
  void finish_writes();                  // waits until every queued file is written

 private:
  void run();
  RasterDirs dirs_;
  std::mutex mu_;
  std::condition_variable wake_, idle_;
  struct Job {
    SpriteKey key;
    std::string svg;
  };
  std::deque<Job> jobs_;
  std::deque<UnsavedRaster> writes_;
  std::vector<Made> done_;
  bool stop_ = false, busy_ = false;
  std::thread thread_;
};

// The rasters of large pictures kept on disk, by SVG, at every size there is: where a picture of
// another size can come from while its own is made.
class RasterIndex {
 public:
  // The largest raster of the SVG that is not the size asked for, by name, in dirs; false if none.
  bool other_size(const RasterDirs& dirs, const std::string& svg, int w, int h, std::string* dir, std::string* name,
                  int* got_w, int* got_h);
  void added(const std::string& dir, const std::string& name) {
    names_.push_back(name);
    dirs_of_.push_back(dir);
  }

 private:
  bool listed_ = false;
  std::vector<std::string> names_;
  std::vector<std::string> dirs_of_;  // parallel to names_
};

// A raster that lands within a pixel of its own size is copied at its size to whole pixels.
SDL_Rect snapped_rect(double x, double y, double w, double h, int raster_w, int raster_h);
int key_code(const SDL_Keysym& k);          // SDL key -> the game's key code (0: none)
InputEvent pointer_event(InputEvent::Kind kind, double x, double y, InputEvent::Device device);
double raster_step(double scale);           // scales snapped to quarter octaves
std::string hash_breaks(std::string text);  // '#' -> '\n'

// ---------------------------------------------------------------- the frame's draw operations

// One thing drawn, in the picture's pixels. A frame is a list of them in draw order; the
// compositor compares it with the last frame's and draws again only where they differ.
struct Op {
  enum Kind : uint8_t { Copy, Turned, Fill };
  enum Mode : uint8_t { Opaque, Blend, Constant };  // copied; blended per pixel; opaque art at a constant alpha
  // Everything that decides the pixels, compared byte for byte between frames.
  struct Key {
    double angle = 0;                    // Turned: degrees clockwise
    uint64_t serial = 0;                 // the raster; 0 for a fill
    int32_t x = 0, y = 0, w = 0, h = 0;  // Copy: where the raster's top-left lands, and its size; Fill: the box
    float fx = 0, fy = 0, fw = 0, fh = 0, cx = 0, cy = 0;  // Turned: the float box and the turning point in it
    uint32_t colour = 0;                                   // Fill: 0xRRGGBB
    int32_t clip_x = 0, clip_y = 0, clip_w = 0, clip_h = 0;
    uint8_t kind = Copy, mode = Blend, alpha = 255, flip = 0;
    bool operator==(const Key& o) const { return std::memcmp(this, &o, sizeof *this) == 0; }
  };
  static_assert(sizeof(Key) == 80, "Key is compared byte for byte: no padding in it");

  Key key;
  uint64_t hash = 0;
  Raster* raster = nullptr;  // Copy, Turned
  Box bounds;                // the pixels it may change
  Box opaque;                // pixels it paints over whole (the clip applied)
  bool covers = false;       // it covers the whole display: a backdrop candidate, or a layer's top

  Box clip() const { return {key.clip_x, key.clip_y, key.clip_w, key.clip_h}; }
  void seal();  // computes hash, bounds and opaque from key and raster
};

// Outside the display: the part of a backdrop's art (ARGB8888, its top-left at `at` in the picture)
// that lands on one bar once the art is scaled by `scale` about the display's centre, drawn with
// the draw's mode (an Op::Mode) and alpha.
void paint_bar(SDL_Surface* art, const Box& at, uint8_t mode, uint8_t alpha, const Box& display, const Box& bar,
               double scale, SDL_Surface* dst);

// Turns each frame's operations into the picture on a target surface (the window's pixels), drawing
// only what changed: the boxes of operations that moved, changed, came or went, each operation cut
// to what no opaque one above it hides. The bars outside the display carry the frame's backdrop and
// are drawn again only when it changes. Under a translucent full-display operation (the win
// overlay's dim) the picture below is kept as a layer, mended only where it changes.
class Composer {
 public:
  Composer() = default;
  Composer(const Composer&) = delete;
  Composer& operator=(const Composer&) = delete;

  // Where to draw: the window's pixels and the display's box in them. A new target or box is drawn whole.
  bool set_target(SDL_Surface* target, const Box& display);
  void redraw_all() { whole_ = true; }
  // Brings the target to the picture of ops (which it keeps; ops gets the last frame's back to
  // reuse). changed gets the boxes drawn in; false when the picture is the same as before.
  bool compose(std::vector<Op>& ops, uint32_t clear, DamageList* changed);
  // Draws the last picture whole on a scratch surface and compares: true when every pixel agrees
  // (a test's check of the changed-box drawing).
  bool verify();
  const Box& display() const { return display_; }

 private:
  void mark(std::span<const Op> was, std::span<const Op> now, DamageList* into);
  void paint(std::span<Op> ops, const Box& box, SDL_Surface* dst, SDL_Renderer* r, SDL_Surface* under);
  void draw(Op& op, const Box& clip, SDL_Surface* dst, SDL_Renderer* r);
  void paint_bars(std::span<Op> ops, const std::vector<size_t>& backdrop, SDL_Surface* dst, SDL_Renderer* r);
  void bar(Op& op, const Box& bar, double scale, SDL_Surface* dst, SDL_Renderer* r);
  bool same_backdrop(const std::vector<Op>& ops) const;

  SDL_Surface* target_ = nullptr;
  RendererPtr target_renderer_;  // for turned copies and blended fills
  SurfacePtr layer_;
  RendererPtr layer_renderer_;
  Box display_;
  bool whole_ = true, layer_ok_ = false;
  std::vector<Op> last_;
  size_t last_split_ = 0;                // the layer's operations in last_ are [0, last_split_)
  uint32_t clear_ = 0, last_clear_ = 0;  // 0xBBGGRR
  std::vector<Op::Key> last_backdrop_;
  std::vector<size_t> backdrop_;
  // Scratch, kept so a frame allocates nothing.
  std::vector<uint8_t> gone_, come_;
  std::vector<Box> cover_, pieces_;
  std::vector<std::pair<uint32_t, uint32_t>> spans_;
  DamageList base_damage_, damage_;
};

}  // namespace rb::sdl

namespace rb {

struct SdlPlatform::TextBlock {
  struct Line {
    std::unique_ptr<sdl::Raster> raster;  // null for an empty line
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
  sdl::Lru<sdl::ScaledKey, sdl::ScaledRaster, sdl::ScaledKeyHash> scaled{size_t(6) << 20, 512};
  sdl::Lru<sdl::TextKey, TextBlock, sdl::TextKeyHash> texts{size_t(6) << 20, 512};
  // One face per font file, set to the pixel size in use: each face holds its own copy of the
  // font's tables (some 650 KB for the display face), and texts are rasterised once anyway.
  struct Face {
    sdl::FontPtr font;  // null: the file could not be opened
    int px = 0;
  };
  std::unordered_map<std::string, Face> faces;
  sdl::Lru<std::string, std::unique_ptr<sdl::Raster>, std::hash<std::string>> panels{size_t(8) << 20, 8};
  std::vector<std::unique_ptr<sdl::Raster>> retired;  // replaced during a frame, freed once it is drawn
  std::vector<sdl::UnsavedRaster> unsaved;            // written once the frame is out
  sdl::RasterIndex raster_index;
  std::unique_ptr<sdl::RasterWorker> worker;  // started by the first job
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
    scaled.clear();
    texts.clear();
    panels.clear();
  }
  void trim() {
    sprites.trim();
    scaled.trim();
    texts.trim();
    panels.trim();
    retired.clear();
  }
};

// The picture and how it reaches the screen.
struct SdlPlatform::Frame {
  SDL_Surface* picture = nullptr;  // the window's pixels: offscreen the surface, else the window's or own_picture
  sdl::SurfacePtr own_picture;     // windowed with a GPU: drawn here, its changed boxes uploaded
  sdl::TexturePtr present;         // windowed with a GPU: the picture as a texture, copied and presented
  int w = 0, h = 0;
  sdl::Composer composer;
  std::vector<sdl::Op> ops;  // this frame's, in draw order
  sdl::DamageList changed;
  bool shown = false;  // something has been presented since the window last lost its picture
};

}  // namespace rb
