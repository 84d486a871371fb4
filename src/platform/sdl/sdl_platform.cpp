// sdl_platform.cpp: the desktop Platform: SVG sprites and TTF text drawn letterboxed with SDL2.
#include "platform/sdl/sdl_platform.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <list>
#include <unordered_map>

#include "runtime/assets.h"

namespace rb {

namespace {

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

TexturePtr svg_texture(SDL_Renderer* renderer, const std::string& svg, int w, int h, const std::string& cache = {}) {
  SDL_Surface* surface = cached_raster(cache, svg, w, h);
  if (!surface) return {};
  TexturePtr tex(SDL_CreateTextureFromSurface(renderer, surface));
  SDL_FreeSurface(surface);
  if (tex) SDL_SetTextureBlendMode(tex.get(), SDL_BLENDMODE_BLEND);
  return tex;
}

// Windows virtual-key codes, which is what the game's key handlers compare against.
int key_code(const SDL_Keysym& k) {
  const SDL_Scancode sc = k.scancode;
  if (sc >= SDL_SCANCODE_KP_1 && sc <= SDL_SCANCODE_KP_9) return 97 + (sc - SDL_SCANCODE_KP_1);
  switch (sc) {
    case SDL_SCANCODE_KP_0:
      return 96;
    case SDL_SCANCODE_KP_MULTIPLY:
      return 106;
    case SDL_SCANCODE_KP_PLUS:
      return 107;
    case SDL_SCANCODE_KP_COMMA:
      return 108;
    case SDL_SCANCODE_KP_MINUS:
      return 109;
    case SDL_SCANCODE_KP_PERIOD:
      return 110;
    case SDL_SCANCODE_KP_DIVIDE:
      return 111;
    case SDL_SCANCODE_KP_ENTER:
      return 13;
    default:
      break;
  }
  switch (k.sym) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
      return 8;  // the phone's back key
    case SDLK_SPACE:
      return 32;
    case SDLK_BACKSPACE:
      return 264;  // not 8: that one means "back"
    case SDLK_DELETE:
      return 46;
    case SDLK_RETURN:
      return 13;
    default:
      break;
  }
  if (k.sym >= SDLK_a && k.sym <= SDLK_z) return 'A' + (k.sym - SDLK_a);
  if (k.sym >= SDLK_0 && k.sym <= SDLK_9) return '0' + (k.sym - SDLK_0);
  // Layouts whose letter keys are not Latin still send the key's position.
  if (sc >= SDL_SCANCODE_A && sc <= SDL_SCANCODE_Z) return 'A' + (sc - SDL_SCANCODE_A);
  return 0;
}

// Scales on a grid of quarter octaves, so a sprite that grows smoothly is rasterised a few times, not every frame.
double raster_step(double scale) {
  if (std::fabs(scale - 1) < 1e-6) return 1;
  return std::exp2(std::ceil(std::log2(scale) * 4 - 1e-6) / 4);
}

std::string hash_breaks(std::string text) {
  std::replace(text.begin(), text.end(), '#', '\n');
  return text;
}

}  // namespace

std::vector<std::string> wrap_lines(TTF_Font* font, const std::string& text, int wrap) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (true) {
    const size_t nl = text.find('\n', start);
    const std::string para = text.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
    if (wrap < 0) {
      lines.push_back(para);
    } else {
      std::string line;
      size_t pos = 0;
      while (pos <= para.size()) {
        size_t sp = para.find(' ', pos);
        if (sp == std::string::npos) sp = para.size();
        const std::string word = para.substr(pos, sp - pos);
        const std::string wider = line.empty() ? word : line + " " + word;
        int w = 0, h = 0;
        TTF_SizeUTF8(font, wider.c_str(), &w, &h);
        if (!line.empty() && w > wrap) {
          lines.push_back(line);
          line = word;
        } else {
          line = wider;
        }
        pos = sp + 1;
      }
      lines.push_back(line);
    }
    if (nl == std::string::npos) break;
    start = nl + 1;
  }
  return lines;
}

struct SdlPlatform::TextBlock {
  struct Line {
    TexturePtr tex;  // null for an empty line
    int x = 0, w = 0, h = 0;
  };
  std::vector<Line> lines;
  int w = 0, h = 0, skip = 0;  // raster pixels
};

struct SdlPlatform::Caches {
  Lru<SpriteKey, TexturePtr, SpriteKeyHash> sprites{size_t(192) << 20, 2048};
  Lru<TextKey, TextBlock, TextKeyHash> texts{size_t(48) << 20, 512};
  Lru<FontKey, FontPtr, FontKeyHash> fonts{24, 24};
  Lru<std::string, TexturePtr, std::hash<std::string>> panels{size_t(16) << 20, 8};
  std::vector<ChunkPtr> chunks;
  std::vector<bool> chunk_tried;
  int channel_sound[kChannels];
  double channel_priority[kChannels];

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

// ---------------------------------------------------------------- life cycle

SdlPlatform::SdlPlatform(SdlOptions opt)
    : opt_(std::move(opt)), store_(opt_.data_dir), ad_(opt_.house_ads, opt_.house_ad_gap_frames) {}

SdlPlatform::~SdlPlatform() {
  if (audio_ready_) Mix_HaltChannel(-1);
  caches_.reset();  // textures, fonts and chunks go before their owners
  if (audio_ready_) Mix_CloseAudio();
  if (ttf_ready_) TTF_Quit();
  for (SDL_Cursor* c : cursors_)
    if (c) SDL_FreeCursor(c);
  if (frame_target_) SDL_DestroyTexture(frame_target_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  if (surface_) SDL_FreeSurface(surface_);
  if (sdl_systems_) SDL_QuitSubSystem(sdl_systems_);
}

bool SdlPlatform::init(std::string* error) {
  auto fail = [&](const std::string& why) {
    if (error) *error = why + (SDL_GetError()[0] ? std::string(": ") + SDL_GetError() : "");
    return false;
  };
  if (!opt_.assets) return fail("no asset catalogue");
  if (renderer_) return true;
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  if (opt_.offscreen) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
    SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "software", SDL_HINT_OVERRIDE);
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return fail("cannot start SDL video");
  sdl_systems_ |= SDL_INIT_VIDEO | SDL_INIT_EVENTS;
  const int w = std::max(1, opt_.window_w), h = std::max(1, opt_.window_h);
  if (opt_.offscreen) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface_) return fail("cannot make the offscreen surface");
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
  } else {
    window_ = SDL_CreateWindow("Rebusan", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) return fail("cannot open a window");
    SDL_SetWindowMinimumSize(window_, 135, 240);
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_TARGETTEXTURE);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, 0);
  }
  if (!renderer_) return fail("cannot make a renderer");
  SDL_StopTextInput();  // keys come as key events; no input method popping up
  if (TTF_Init() != 0) return fail("cannot start SDL_ttf");
  ttf_ready_ = true;
  IMG_Init(IMG_INIT_PNG);
  caches_ = std::make_unique<Caches>();
  if (opt_.audio) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      warn_once(std::string("no audio: ") + SDL_GetError());
    } else {
      sdl_systems_ |= SDL_INIT_AUDIO;
      if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0) {
        audio_ready_ = true;
        Mix_AllocateChannels(kChannels);
      } else {
        warn_once(std::string("no audio: ") + Mix_GetError());
      }
    }
  }
  update_letterbox();
  return true;
}

void SdlPlatform::warn_once(const std::string& what) {
  if (std::find(warned_.begin(), warned_.end(), what) != warned_.end()) return;
  warned_.push_back(what);
  std::fprintf(stderr, "rebusan: %s\n", what.c_str());
}

// ---------------------------------------------------------------- events

bool SdlPlatform::pump() {
  SDL_Event e;
  while (SDL_PollEvent(&e)) handle_event(e);
  const bool hidden = window_ && (SDL_GetWindowFlags(window_) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN));
  if (hidden != paused_) {
    paused_ = hidden;
    if (audio_ready_) hidden ? Mix_Pause(-1) : Mix_Resume(-1);
  }
  return !quit_;
}

bool SdlPlatform::paused() const { return paused_; }

void SdlPlatform::handle_event(const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT:
      quit_ = true;
      break;
    case SDL_WINDOWEVENT:
      handle_window_event(e);
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      handle_key(e);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (e.button.which == SDL_TOUCH_MOUSEID) break;  // the finger events already said it
      const bool down = e.type == SDL_MOUSEBUTTONDOWN;
      if (e.button.button == SDL_BUTTON_RIGHT) right_button(down, e.button.x, e.button.y);
      if (e.button.button != SDL_BUTTON_LEFT) break;
      if (down && pointer_ == Source::None) {
        pointer_ = Source::Mouse;
        pointer_press(e.button.x, e.button.y);
      } else if (!down && pointer_ == Source::Mouse) {
        pointer_release(e.button.x, e.button.y);
      }
      break;
    }
    case SDL_MOUSEMOTION:
      if (e.motion.which != SDL_TOUCH_MOUSEID && pointer_ != Source::Finger) pointer_move(e.motion.x, e.motion.y);
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // The first finger down is the pointer; others are ignored until it lifts.
      int ww = 0, wh = 0;
      if (window_)
        SDL_GetWindowSize(window_, &ww, &wh);
      else
        SDL_GetRendererOutputSize(renderer_, &ww, &wh);
      const double x = e.tfinger.x * ww, y = e.tfinger.y * wh;
      if (e.type == SDL_FINGERDOWN && pointer_ == Source::None) {
        pointer_ = Source::Finger;
        finger_ = e.tfinger.fingerId;
        pointer_press(x, y);
      } else if (pointer_ == Source::Finger && finger_ == e.tfinger.fingerId) {
        e.type == SDL_FINGERUP ? pointer_release(x, y) : pointer_move(x, y);
      }
      break;
    }
    case SDL_RENDER_DEVICE_RESET:
      if (caches_) caches_->drop_textures();
      if (frame_target_) SDL_DestroyTexture(frame_target_);
      frame_target_ = nullptr;
      break;
    default:
      break;
  }
}

void SdlPlatform::handle_window_event(const SDL_Event& e) {
  if (e.window.event == SDL_WINDOWEVENT_CLOSE) quit_ = true;
}

void SdlPlatform::handle_key(const SDL_Event& e) {
  if (e.key.repeat) return;
  const bool down = e.type == SDL_KEYDOWN;
  if (e.key.keysym.sym == SDLK_F11) {
    if (down && window_) {
      const bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
      SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    }
    return;
  }
  const int key = key_code(e.key.keysym);
  // The back key belongs to an open card (it closes it once the button shows), never to the game behind.
  if (key == 8 && (down ? ad_.open() : back_for_card_)) {
    back_for_card_ = down;
    if (down) ad_.back_key();
    return;
  }
  if (key) input_.push_back({down ? InputEvent::KeyDown : InputEvent::KeyUp, 0, 0, key});
}

void SdlPlatform::window_to_display(double wx, double wy, double* dx, double* dy) const {
  double ratio_x = 1, ratio_y = 1;  // window points to output pixels (high-DPI screens differ)
  if (window_) {
    int ww = 1, wh = 1, ow = 1, oh = 1;
    SDL_GetWindowSize(window_, &ww, &wh);
    SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    if (ww > 0 && wh > 0) ratio_x = double(ow) / ww, ratio_y = double(oh) / wh;
  }
  const Letterbox box = current_letterbox();
  *dx = (wx * ratio_x - box.x) / box.scale;
  *dy = (wy * ratio_y - box.y) / box.scale;
}

// The topmost of the message boxes and the card takes the press; the game gets none while either shows.
void SdlPlatform::pointer_press(double wx, double wy) {
  double x, y;
  window_to_display(wx, wy, &x, &y);
  press_owner_ = card_on_top() ? Owner::Card : !messages_.empty() ? Owner::Message : Owner::Game;
  if (press_owner_ == Owner::Card) press_target_ = ad_.hit(x, y);
  if (press_owner_ == Owner::Game) input_.push_back({InputEvent::PointerDown, x, y, 0});
}

void SdlPlatform::pointer_move(double wx, double wy) {
  if (press_owner_ != Owner::Game || overlay_open()) return;
  double x, y;
  window_to_display(wx, wy, &x, &y);
  input_.push_back({InputEvent::PointerMove, x, y, 0});
}

void SdlPlatform::pointer_release(double wx, double wy) {
  pointer_ = Source::None;
  const Owner owner = press_owner_;
  press_owner_ = Owner::Game;
  double x, y;
  window_to_display(wx, wy, &x, &y);
  if (owner == Owner::Message) {  // a tap on the message closes it and goes no further
    if (!messages_.empty()) messages_.pop_back();
  } else if (owner == Owner::Card) {
    if (card_on_top()) ad_.tap(press_target_, x, y);
  } else {
    // A press the game saw gets its release even if a message or the card opened meanwhile.
    input_.push_back({InputEvent::PointerUp, x, y, 0});
  }
}

void SdlPlatform::right_button(bool down, double wx, double wy) {
  if (down ? (right_down_ || overlay_open()) : !right_down_) return;
  right_down_ = down;
  double x, y;
  window_to_display(wx, wy, &x, &y);
  input_.push_back({down ? InputEvent::RightDown : InputEvent::RightUp, x, y, 0});
}

void SdlPlatform::poll_input(std::vector<InputEvent>& out) {
  out.insert(out.end(), input_.begin(), input_.end());
  input_.clear();
}

// ---------------------------------------------------------------- frame clock

void SdlPlatform::wait_next_frame() {
  const uint64_t freq = SDL_GetPerformanceFrequency();
  uint64_t now = SDL_GetPerformanceCounter();
  if (clock_frames_ == 0) clock_base_ = now;
  const uint64_t deadline = clock_base_ + (++clock_frames_) * freq / 30;
  if (now > deadline + freq / 10) {  // stalled (a modal, a debugger): start afresh, don't race to catch up
    clock_base_ = now;
    clock_frames_ = 0;
    return;
  }
  while ((now = SDL_GetPerformanceCounter()) < deadline) {
    const uint64_t ms = (deadline - now) * 1000 / freq;
    SDL_Delay(ms >= 2 ? Uint32(ms - 1) : 0);
  }
}

// ---------------------------------------------------------------- drawing

SdlPlatform::Letterbox SdlPlatform::current_letterbox() const {
  int w = 1, h = 1;
  if (renderer_) SDL_GetRendererOutputSize(renderer_, &w, &h);
  Letterbox box;
  box.scale = std::max(1e-6, std::min(w / kDisplayW, h / kDisplayH));
  box.x = (w - kDisplayW * box.scale) / 2;
  box.y = (h - kDisplayH * box.scale) / 2;
  return box;
}

void SdlPlatform::update_letterbox() {
  box_ = current_letterbox();
  // Re-rasterise only when the scale moved noticeably, not on every pixel of a window drag.
  if (raster_scale_ <= 0 || std::fabs(box_.scale / raster_scale_ - 1) > 0.03) raster_scale_ = box_.scale;
}

bool SdlPlatform::ensure_frame_target() {
  if (surface_) return true;  // offscreen: the surface is the picture
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer_, &info) != 0 || !(info.flags & SDL_RENDERER_TARGETTEXTURE)) return false;
  if (!frame_target_ || w != target_w_ || h != target_h_) {
    if (frame_target_) SDL_DestroyTexture(frame_target_);
    frame_target_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    target_w_ = w, target_h_ = h;
    if (!frame_target_) return false;
    SDL_SetTextureBlendMode(frame_target_, SDL_BLENDMODE_NONE);
  }
  return SDL_SetRenderTarget(renderer_, frame_target_) == 0;
}

void SdlPlatform::begin_frame(uint32_t clear_colour) {
  if (!renderer_) return;
  update_letterbox();
  ensure_frame_target();
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  SDL_SetRenderDrawColor(renderer_, clear_colour & 0xff, (clear_colour >> 8) & 0xff, (clear_colour >> 16) & 0xff, 255);
  const SDL_FRect display{float(box_.x), float(box_.y), float(kDisplayW * box_.scale), float(kDisplayH * box_.scale)};
  SDL_RenderFillRectF(renderer_, &display);
  begin_view(ViewXform{});
}

void SdlPlatform::begin_view(const ViewXform& view) {
  view_ = view;
  if (view_.room_w <= 0) view_.room_w = 1;
  if (view_.room_h <= 0) view_.room_h = 1;
  set_view_clip();
}

void SdlPlatform::set_view_clip() {
  if (!renderer_) return;
  const double s = box_.scale;
  const double x0 = box_.x + std::max(0.0, view_.port_x) * s;
  const double y0 = box_.y + std::max(0.0, view_.port_y) * s;
  const double x1 = box_.x + std::min(kDisplayW, view_.port_x + view_.port_w) * s;
  const double y1 = box_.y + std::min(kDisplayH, view_.port_y + view_.port_h) * s;
  const SDL_Rect clip{int(std::lround(x0)), int(std::lround(y0)), std::max(0, int(std::lround(x1 - x0))),
                      std::max(0, int(std::lround(y1 - y0)))};
  SDL_RenderSetClipRect(renderer_, &clip);
}

void SdlPlatform::view_to_output(double x, double y, double* ox, double* oy) const {
  *ox = box_.x + (view_.port_x + (x - view_.room_x) * view_.port_w / view_.room_w) * box_.scale;
  *oy = box_.y + (view_.port_y + (y - view_.room_y) * view_.port_h / view_.room_h) * box_.scale;
}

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

void SdlPlatform::draw_sprite(const SpriteCall& c) {
  if (!renderer_ || c.sprite < 0 || c.sprite >= opt_.assets->sprite_count() || c.alpha <= 0) return;
  const SpriteDef& def = opt_.assets->sprite_def(c.sprite);
  if (def.width <= 0 || def.height <= 0) return;
  const double sx = view_.port_w / view_.room_w * box_.scale;  // output pixels per room pixel
  const double sy = view_.port_h / view_.room_h * box_.scale;
  const double ax = std::fabs(c.xscale) * sx, ay = std::fabs(c.yscale) * sy;
  const double out_w = def.width * ax, out_h = def.height * ay;
  if (out_w < 0.25 || out_h < 0.25) return;
  // Raster at the size it appears, on a coarse grid; the display part follows the window in steps.
  const double view_scale = std::max(view_.port_w / view_.room_w, view_.port_h / view_.room_h);
  double k = raster_scale_ * view_scale * raster_step(std::max(std::fabs(c.xscale), std::fabs(c.yscale)));
  k = std::min(k, kMaxRaster / std::max(def.width, def.height));
  const int rw = std::max(1, int(std::ceil(def.width * k - 1e-6)));
  const int rh = std::max(1, int(std::ceil(def.height * k - 1e-6)));
  SDL_Texture* tex = sprite_texture(c.sprite, c.frame, rw, rh);
  if (!tex) return;
  double px, py;
  view_to_output(c.x, c.y, &px, &py);
  const bool flip_x = c.xscale < 0, flip_y = c.yscale < 0;
  // SDL flips inside the destination box, so a flipped origin sits at the mirrored point.
  const double cx = flip_x ? out_w - def.origin_x * ax : def.origin_x * ax;
  const double cy = flip_y ? out_h - def.origin_y * ay : def.origin_y * ay;
  const SDL_FRect dst{float(px - cx), float(py - cy), float(out_w), float(out_h)};
  const SDL_FPoint centre{float(cx), float(cy)};
  const int flip = (flip_x ? SDL_FLIP_HORIZONTAL : 0) | (flip_y ? SDL_FLIP_VERTICAL : 0);
  SDL_SetTextureAlphaMod(tex, Uint8(std::lround(std::min(1.0, c.alpha) * 255)));
  SDL_RenderCopyExF(renderer_, tex, nullptr, &dst, -c.rotation, &centre, SDL_RendererFlip(flip));
}

const SdlPlatform::TextBlock* SdlPlatform::text_block(const TextCall& c, double font_size, double* raster_per_room) {
  const int px = std::max(1, int(std::lround(font_size * view_.port_h / view_.room_h * raster_scale_)));
  const double k = px / font_size;
  *raster_per_room = k;
  const FontKey fkey{c.font, px};
  FontPtr* font = caches_->fonts.find(fkey);
  if (!font) {
    const std::string file = opt_.assets->path(opt_.assets->font_def(c.font).file);
    FontPtr opened(TTF_OpenFont(file.c_str(), px));
    if (!opened) warn_once("cannot open font " + file);
    font = &caches_->fonts.put(fkey, std::move(opened), 1);
  }
  if (!*font) return nullptr;
  TTF_Font* f = font->get();
  TextKey key{c.font,
              px,
              c.wrap_w >= 0 ? int(std::lround(c.wrap_w * k)) : -1,
              c.line_sep >= 0 ? int(std::lround(c.line_sep * k)) : -1,
              c.halign,
              c.text};
  if (TextBlock* hit = caches_->texts.find(key)) return hit;
  TextBlock block;
  block.skip = key.skip >= 0 ? key.skip : TTF_FontLineSkip(f);
  const int height = TTF_FontHeight(f);
  size_t cost = 64;
  for (const std::string& text : wrap_lines(f, c.text, key.wrap)) {
    TextBlock::Line line;
    line.h = height;
    // White, so one raster serves every colour through the colour modulation.
    if (SDL_Surface* s =
            text.empty() ? nullptr : TTF_RenderUTF8_Blended(f, text.c_str(), SDL_Color{255, 255, 255, 255})) {
      line.tex.reset(SDL_CreateTextureFromSurface(renderer_, s));
      line.w = s->w, line.h = s->h;
      cost += size_t(s->w) * size_t(s->h) * 4;
      SDL_FreeSurface(s);
      if (line.tex) SDL_SetTextureBlendMode(line.tex.get(), SDL_BLENDMODE_BLEND);
    }
    block.w = std::max(block.w, line.w);
    block.lines.push_back(std::move(line));
  }
  for (auto& line : block.lines)
    line.x = c.halign == HAlign::Left ? 0 : c.halign == HAlign::Center ? (block.w - line.w) / 2 : block.w - line.w;
  block.h = int(block.lines.size() - 1) * block.skip + height;
  return &caches_->texts.put(key, std::move(block), cost);
}

void SdlPlatform::draw_text(const TextCall& c) {
  if (c.font < 0 || c.font >= opt_.assets->font_count()) return;
  draw_text_sized(c, opt_.assets->font_def(c.font).size);
}

void SdlPlatform::draw_text_sized(const TextCall& c, double font_size) {
  if (!renderer_ || c.text.empty() || c.alpha <= 0 || font_size <= 0) return;
  double k = 1;
  const TextBlock* block = text_block(c, font_size, &k);
  if (!block) return;
  double ax, ay;
  view_to_output(c.x, c.y, &ax, &ay);
  const double fx = view_.port_w / view_.room_w * box_.scale * c.xscale / k;  // output pixels per raster pixel
  const double fy = view_.port_h / view_.room_h * box_.scale * c.yscale / k;
  const double bx = c.halign == HAlign::Left ? 0 : c.halign == HAlign::Center ? -block->w / 2.0 : -block->w;
  const double by = c.valign == VAlign::Top ? 0 : -block->h / 2.0;
  const Uint8 alpha = Uint8(std::lround(std::min(1.0, c.alpha) * 255));
  const int flip = (fx < 0 ? SDL_FLIP_HORIZONTAL : 0) | (fy < 0 ? SDL_FLIP_VERTICAL : 0);
  for (size_t i = 0; i < block->lines.size(); ++i) {
    const TextBlock::Line& line = block->lines[i];
    if (!line.tex) continue;
    const double x0 = ax + (bx + line.x) * fx, y0 = ay + (by + double(i) * block->skip) * fy;
    const double w = line.w * fx, h = line.h * fy;
    const SDL_FRect dst{float(w < 0 ? x0 + w : x0), float(h < 0 ? y0 + h : y0), float(std::fabs(w)),
                        float(std::fabs(h))};
    SDL_SetTextureColorMod(line.tex.get(), c.colour & 0xff, (c.colour >> 8) & 0xff, (c.colour >> 16) & 0xff);
    SDL_SetTextureAlphaMod(line.tex.get(), alpha);
    SDL_RenderCopyExF(renderer_, line.tex.get(), nullptr, &dst, 0, nullptr, SDL_RendererFlip(flip));
  }
}

// An SVG whose viewBox is in display units, rasterised at the pixel size it lands on.
void SdlPlatform::draw_svg(const std::string& svg, double x, double y, double w, double h) {
  const int pw = std::max(1, int(std::lround(w * box_.scale))), ph = std::max(1, int(std::lround(h * box_.scale)));
  const std::string key = std::to_string(pw) + "x" + std::to_string(ph) + svg;
  TexturePtr* tex = caches_->panels.find(key);
  if (!tex) tex = &caches_->panels.put(key, svg_texture(renderer_, svg, pw, ph), size_t(pw) * size_t(ph) * 4);
  if (!*tex) return;
  const SDL_FRect dst{float(box_.x + x * box_.scale), float(box_.y + y * box_.scale), float(pw), float(ph)};
  SDL_RenderCopyF(renderer_, tex->get(), nullptr, &dst);
}

// A rounded box in display coordinates.
void SdlPlatform::draw_panel(double x, double y, double w, double h, double radius, uint32_t fill, uint32_t edge) {
  char svg[512];
  const double stroke = 6;
  std::snprintf(svg, sizeof svg,
                "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 %g %g\">"
                "<rect x=\"%g\" y=\"%g\" width=\"%g\" height=\"%g\" rx=\"%g\" fill=\"#%06x\" stroke=\"#%06x\" "
                "stroke-width=\"%g\"/></svg>",
                w, h, stroke / 2, stroke / 2, w - stroke, h - stroke, radius, unsigned(fill), unsigned(edge), stroke);
  draw_svg(svg, x, y, w, h);
}

void SdlPlatform::dim_display(double alpha) {
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, Uint8(std::lround(std::clamp(alpha, 0.0, 1.0) * 255)));
  const SDL_FRect display{float(box_.x), float(box_.y), float(kDisplayW * box_.scale), float(kDisplayH * box_.scale)};
  SDL_RenderFillRectF(renderer_, &display);
}

// In the order they opened: messages from before the card beneath it, messages opened since above it.
void SdlPlatform::draw_overlays() {
  if (!overlay_open()) return;
  begin_view(ViewXform{});
  const size_t under = ad_.open() ? std::min(ad_under_, messages_.size()) : messages_.size();
  if (under > 0) draw_message(messages_[under - 1]);
  if (!ad_.open()) return;
  ad_.tick();
  draw_house_ad();
  if (messages_.size() > under) draw_message(messages_.back());
}

void SdlPlatform::draw_house_ad() {
  const HouseAdOverlay::Picture p = ad_.picture();
  dim_display(p.dim);
  for (const HouseAdOverlay::Shape& s : p.shapes) draw_svg(s.svg, s.x, s.y, s.w, s.h);
  const int mascot = opt_.assets->sprite(p.mascot);
  if (mascot >= 0) {
    SpriteCall call;
    call.sprite = mascot;
    call.frame = p.mascot_frame % std::max(1, opt_.assets->sprite_def(mascot).frames);
    call.x = p.mascot_x;
    call.y = p.mascot_y;
    call.xscale = call.yscale = p.mascot_scale;
    draw_sprite(call);
  }
  // The game's faces: the round display face for headlines, the text face for sentences; any font will do.
  const int display = opt_.assets->font("fen_01"), body = opt_.assets->font("font2");
  const int fallback = display >= 0 ? display : body >= 0 ? body : opt_.assets->font_count() > 0 ? 0 : -1;
  const int faces[2] = {display >= 0 ? display : fallback, body >= 0 ? body : fallback};
  for (const HouseAdOverlay::Label& l : p.labels) {
    TextCall text;
    text.font = faces[l.face];
    if (text.font < 0) return;
    text.text = l.text;
    text.x = l.x;
    text.y = l.y;
    text.halign = HAlign::Center;
    text.valign = VAlign::Middle;
    text.colour = l.colour;
    double size = l.size, k = 1;
    if (l.wrap_w > 0 && l.min_size > 0 && l.min_size < size) {
      // Shrink a little rather than leave a word alone on a line of its own.
      if (const TextBlock* block = text_block(text, size, &k); block && block->w / k > l.wrap_w)
        size = std::max(l.min_size, size * 0.97 * l.wrap_w / (block->w / k));  // a hair under: sizes round
    }
    text.wrap_w = l.wrap_w;
    draw_text_sized(text, size);
  }
}

void SdlPlatform::draw_message(const std::string& message) {
  dim_display(150 / 255.0);

  const int named = opt_.assets->font("fen_01");
  TextCall text;
  text.font = named >= 0 ? named : opt_.assets->font_count() > 0 ? 0 : -1;
  text.text = message;
  text.halign = HAlign::Center;
  text.colour = 0x3c2a1e;  // dark slate blue-grey
  text.wrap_w = 760;
  const double font_size = 54, pad = 70, button_w = 260, button_h = 110;
  double text_h = 0, k = 1;
  if (text.font >= 0)
    if (const TextBlock* block = text_block(text, font_size, &k)) text_h = block->h / k;
  const double panel_w = 900, panel_h = pad + text_h + 50 + button_h + pad * 0.8;
  const double panel_y = (kDisplayH - panel_h) / 2;
  draw_panel((kDisplayW - panel_w) / 2, panel_y, panel_w, panel_h, 48, 0xfffaf0, 0x5a4632);
  const double button_y = panel_y + pad + text_h + 50;
  draw_panel((kDisplayW - button_w) / 2, button_y, button_w, button_h, 40, 0x3cb371, 0x2e8b57);
  if (text.font < 0) return;
  text.x = kDisplayW / 2;
  text.y = panel_y + pad;
  draw_text_sized(text, font_size);
  TextCall ok = text;
  ok.text = "OK";
  ok.wrap_w = -1;
  ok.y = button_y + button_h / 2;
  ok.valign = VAlign::Middle;
  ok.colour = 0xffffff;
  draw_text_sized(ok, 60);
}

void SdlPlatform::end_frame() {
  if (!renderer_) return;
  draw_overlays();
  SDL_RenderSetClipRect(renderer_, nullptr);
  if (frame_target_ && SDL_GetRenderTarget(renderer_) == frame_target_) {
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, frame_target_, nullptr, nullptr);
  }
  SDL_RenderPresent(renderer_);
}

bool SdlPlatform::save_screenshot(const std::string& png_path) {
  if (!renderer_) return false;
  SDL_Surface* shot = nullptr;
  if (surface_) {
    SDL_RenderFlush(renderer_);
    shot = SDL_ConvertSurfaceFormat(surface_, SDL_PIXELFORMAT_RGB24, 0);
  } else {
    // Windowed, the finished picture stays in the frame target; the back buffer is gone after presenting.
    SDL_Texture* old = SDL_GetRenderTarget(renderer_);
    if (frame_target_) SDL_SetRenderTarget(renderer_, frame_target_);
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    if (frame_target_) w = target_w_, h = target_h_;
    shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 24, SDL_PIXELFORMAT_RGB24);
    if (shot && SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGB24, shot->pixels, shot->pitch) != 0) {
      SDL_FreeSurface(shot);
      shot = nullptr;
    }
    SDL_SetRenderTarget(renderer_, old);
  }
  if (!shot) return false;
  const bool ok = IMG_SavePNG(shot, png_path.c_str()) == 0;
  SDL_FreeSurface(shot);
  return ok;
}

// ---------------------------------------------------------------- sound

void SdlPlatform::play_sound(int sound, double priority, bool loop) {
  if (!audio_ready_ || sound < 0 || sound >= opt_.assets->sound_count()) return;
  Caches& c = *caches_;
  if (c.chunks.size() < size_t(opt_.assets->sound_count())) {
    c.chunks.resize(opt_.assets->sound_count());
    c.chunk_tried.resize(opt_.assets->sound_count());
  }
  if (!c.chunk_tried[sound]) {  // a missing file stays silent
    c.chunk_tried[sound] = true;
    c.chunks[sound].reset(Mix_LoadWAV(opt_.assets->path(opt_.assets->sound_def(sound).file).c_str()));
  }
  Mix_Chunk* chunk = c.chunks[sound].get();
  if (!chunk) return;
  const int loops = loop ? -1 : 0;
  int ch = Mix_PlayChannel(-1, chunk, loops);
  if (ch < 0) {  // all channels busy: cut the least important playback if this one matters more
    int victim = -1;
    double lowest = priority;
    for (int i = 0; i < kChannels; ++i)
      if (c.channel_priority[i] < lowest) victim = i, lowest = c.channel_priority[i];
    if (victim < 0) return;
    Mix_HaltChannel(victim);
    ch = Mix_PlayChannel(victim, chunk, loops);
  }
  if (ch < 0 || ch >= kChannels) return;
  c.channel_sound[ch] = sound;
  c.channel_priority[ch] = priority;
}

void SdlPlatform::stop_sound(int sound) {
  if (!audio_ready_) return;
  for (int i = 0; i < kChannels; ++i) {
    if (caches_->channel_sound[i] != sound) continue;
    if (Mix_Playing(i)) Mix_HaltChannel(i);
    caches_->channel_sound[i] = -1;
  }
}

// ---------------------------------------------------------------- storage

bool SdlPlatform::file_exists(const std::string& name) { return store_.exists(name); }
std::optional<std::string> SdlPlatform::read_file(const std::string& name) { return store_.read(name); }
bool SdlPlatform::write_file_atomic(const std::string& name, const std::string& data) {
  return store_.write_atomic(name, data);
}

// ---------------------------------------------------------------- messages and services

void SdlPlatform::show_message(const std::string& text) { messages_.push_back(hash_breaks(text)); }

void SdlPlatform::show_modal(const std::string& text) {
  const std::string shown = hash_breaks(text);
  if (window_ && SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, "Rebusan", shown.c_str(), window_) == 0) return;
  std::fprintf(stderr, "rebusan: %s\n", shown.c_str());
}

// Offline, our own house advertisement stands in for the service: no network, nothing tracked.
void SdlPlatform::ad_init(const std::string& game_id, bool test_mode) {
  ad_game_id_ = game_id;
  ad_test_mode_ = test_mode;
  ad_.init();
}
void SdlPlatform::ad_show() {
  if (ad_.show()) ad_under_ = messages_.size();
}
void SdlPlatform::ad_remove_banner() {}  // the house advertisement has no banner
bool SdlPlatform::ad_online() { return false; }
void SdlPlatform::poll_ad_events(std::vector<AdEvent>& out) { ad_.poll(out); }

// A desktop has no share sheet: the text goes to the clipboard, and the player is told so.
void SdlPlatform::share_text(const std::string& text) {
  if (SDL_SetClipboardText(text.c_str()) == 0)
    show_message("Tautan disalin ke papan klip.#Tempel di chat untuk temanmu!");
  else
    show_message("Bagikan tautan ini:#" + text);
}

void SdlPlatform::open_link(const std::string& url) {
  // No browser pops up from a screenshot run; SDL starts the opener directly, never through a shell.
  if (opt_.offscreen || SDL_OpenURL(url.c_str()) != 0) std::fprintf(stderr, "rebusan: link %s\n", url.c_str());
}

void SdlPlatform::set_cursor(Cursor cursor) {
  if (!window_ || cursor == cursor_) return;
  cursor_ = cursor;
  const int i = cursor == Cursor::Move ? 1 : 0;
  if (!cursors_[i]) cursors_[i] = SDL_CreateSystemCursor(i ? SDL_SYSTEM_CURSOR_SIZEALL : SDL_SYSTEM_CURSOR_ARROW);
  if (cursors_[i]) SDL_SetCursor(cursors_[i]);
}

void SdlPlatform::keep_screen_on() { SDL_DisableScreenSaver(); }

uint64_t SdlPlatform::random_seed() {
  if (opt_.seed) return *opt_.seed;
  uint64_t z = uint64_t(std::time(nullptr)) * 0x9e3779b97f4a7c15ull ^ SDL_GetPerformanceCounter();
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
  return z ^ (z >> 31);
}

}  // namespace rb
