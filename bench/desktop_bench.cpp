// desktop_bench.cpp: four running scenes on the desktop platform (SDL software renderer, dummy
// video driver, 540 x 960) against two floors that draw the same frames with plain SDL calls:
//   lean    the cheapest honest way: opaque art without an alpha channel, copied unblended;
//           nothing drawn that a later opaque draw covers; texts rasterised in their colour;
//           constant alphas baked into the pixels (or, for opaque art, SDL's constant-alpha blit);
//   replay  the recorded calls one for one as the platform used to make them (every texture
//           blended, alpha and colour modulated, float boxes), the overhead floor.
// The game's frames are recorded over one period of the scene, both floors are built from them
// before timing, and then the three take turns in one process. The lean floor's picture is
// compared with the game's, pixel by pixel.
//
//   desktop_bench [--reps N] [--seconds S] [--png DIR]
//
// Needs the SDL platform linked in and REBUSAN_BENCH_SDL defined (see the README, Benchmarks).
#include <cstdio>

#ifndef REBUSAN_BENCH_SDL

int main() {
  std::fprintf(stderr, "desktop_bench: built without the SDL platform (REBUSAN_BENCH_SDL); nothing to measure\n");
  return 0;
}

#else

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "app/game.h"
#include "bonus/bonus_round.h"
#include "bonus/keyboard.h"
#include "picture/board.h"
#include "platform/sdl/sdl_platform.h"
#include "runtime/recorder.h"
#include "support/sim.h"

namespace {

constexpr double kDisplayW = 1080, kDisplayH = 1920;
constexpr double kBox = 0.5;  // output pixels per display pixel: every window here is 960 high

const rb::Assets& bench_assets() {
  static const rb::Assets assets = [] {
    rb::Assets a = rebusan::test::game_assets();
    rebusan::add_bonus_sprites(a);
    return a;
  }();
  return assets;
}

// ---------------------------------------------------------------- the game

// One frame's calls as the floors need them: the window, the views and the clear colour with the calls.
struct Frame {
  int w = 0, h = 0;
  SDL_Rect display{};  // the 9:16 display within the window; bars around it when the window is wider
  uint32_t clear = 0;
  std::vector<rb::View> views;
  std::vector<rb::Recorder::Drawn> drawn;
};

// The desktop platform offscreen behind a recorder that keeps each frame's calls.
struct Game {
  rebusan::test::TempDir dir;
  std::unique_ptr<rb::SdlPlatform> platform;
  std::unique_ptr<rb::Recorder> rec;
  std::unique_ptr<rb::World> world;
  std::function<void(Game&)> input;  // the scene's finger, before each frame
  uint64_t n = 0;
  int w = 540, h = 960;

  bool init(int window_w, int window_h, std::string* why) {
    w = window_w, h = window_h;
    rb::SdlOptions so;
    so.assets = &bench_assets();
    so.data_dir = dir.path();
    so.window_w = w;
    so.window_h = h;
    so.offscreen = true;
    so.audio = false;
    so.seed = 1;
    platform = std::make_unique<rb::SdlPlatform>(so);
    if (!platform->init(why)) return false;
    rec = std::make_unique<rb::Recorder>(*platform);
    world = std::make_unique<rb::World>(*rec, bench_assets());
    rebusan::setup_game(*world, {false});
    frame();
    return true;
  }
  void frame() {
    if (input) input(*this);
    ++n;
    platform->pump();
    world->frame();
  }
  void frames(int k) {
    for (int i = 0; i < k; ++i) frame();
  }
  void tap(double x, double y) {
    rec->inject_input({rb::InputEvent::PointerDown, x, y, 0});
    frame();
    rec->inject_input({rb::InputEvent::PointerUp, x, y, 0});
    frame();
  }
  Frame last() const {
    Frame f;
    f.w = w, f.h = h;
    const int dw = int(std::lround(kDisplayW * kBox)), dh = int(std::lround(kDisplayH * kBox));
    f.display = {(w - dw) / 2, (h - dh) / 2, dw, dh};
    f.clear = world->room().background;
    for (int v = 0; v < 2; ++v)
      if (const rb::View& view = world->view(v); view.enabled) f.views.push_back(view);
    const auto d = rec->drawn();
    f.drawn.assign(d.begin(), d.end());
    return f;
  }
};

// ---------------------------------------------------------------- scenes

struct Scene {
  const char* name;
  int w, h;                                        // the window
  int period;                                      // frames after which the scene repeats itself
  std::function<bool(Game&, std::string*)> setup;  // leaves the game on the scene, input set
};

bool expect_room(Game& g, const char* room, std::string* why) {
  if (g.world->room_name() == room) return true;
  *why = std::string("expected ") + room + ", got " + g.world->room_name();
  return false;
}

bool level_scene(Game& g, std::string* why) {
  rebusan::G(*g.world).Gcatlvl.at(0) = 0;
  g.world->goto_room("lvl0");
  g.frames(120);  // the picture has slid in
  return expect_room(g, "lvl0", why);
}

bool win_scene(Game& g, std::string* why) {
  if (!level_scene(g, why)) return false;
  std::string missing;  // tiles fill the first free slot: tap the free slots' letters in order
  for (rb::Handle h : rebusan::G(*g.world).Gmat)
    if (auto* slot = g.world->get<rebusan::btn_input_done>(h); slot && slot->csel.empty()) missing += slot->c;
  for (char c : missing) {
    rebusan::btn_input* tile = nullptr;
    g.world->each<rebusan::btn_input>([&](rebusan::btn_input& t) {
      if (!tile && t.c == std::string(1, c)) tile = &t;
    });
    if (tile) g.tap(tile->x, tile->y);
  }
  g.frames(150);  // every tween of the overlay has settled
  if (rebusan::G(*g.world).Gwin < 0.5) return (*why = "level 0 not won", false);
  return expect_room(g, "lvl0", why);
}

// The bonus round after its countdown, a letter typed every other frame by a tap on the
// keyboard (the line cleared every 12 letters), the clock wound back before it runs out.
bool bonus_scene(Game& g, std::string* why) {
  rebusan::G(*g.world).Gcatlvl.at(0) = 4;
  g.world->goto_room("rm1");
  g.frames(2);
  if (!expect_room(g, "rm1", why)) return false;
  auto centre = [](const rb::Entity& e, double* x, double* y) {
    const rb::SpriteDef& art = e.world().assets().sprite_def(e.sprite);
    *x = 2 * (e.x - art.origin_x + art.width / 2);
    *y = 2 * (e.y - art.origin_y + art.height / 2);
  };
  double sx, sy;
  centre(*g.world->first<rebusan::ook>(), &sx, &sy);
  g.tap(sx, sy);
  g.frames(4 * 30);  // the 3-2-1 countdown
  struct Point {
    double x, y;
  };
  auto keys = std::make_shared<std::vector<Point> >();
  for (char c : std::string("REBUSANKATA")) {
    g.world->each<rebusan::letter_key>([&](rebusan::letter_key& k) {
      if (k.letter() == c) {
        Point p;
        centre(k, &p.x, &p.y);
        keys->push_back(p);
      }
    });
  }
  Point clear;
  centre(*g.world->first<rebusan::oHAPUS>(), &clear.x, &clear.y);
  keys->push_back(clear);  // 12 taps make one period of typing
  g.input = [keys](Game& game) {
    rebusan::Globals& gl = rebusan::G(*game.world);
    if (gl.waktu < 10) gl.waktu = 29;
    const uint64_t i = game.n % 24;
    const Point p = (*keys)[size_t(i / 2)];
    game.rec->inject_input({i % 2 == 0 ? rb::InputEvent::PointerDown : rb::InputEvent::PointerUp, p.x, p.y, 0});
  };
  g.frames(400);  // every key pressed, every text drawn
  if (!g.world->exists<rebusan::oTimer2>()) return (*why = "the round's clock is not running", false);
  return expect_room(g, "rm1", why);
}

// The level list held by a finger beside the rows, moved up and down by 900 display pixels.
bool list_scene(Game& g, std::string* why) {
  rebusan::G(*g.world).Gcatlvl.at(0) = 40;
  g.world->goto_room("lvlMap");
  g.frames(2);
  if (!expect_room(g, "lvlMap", why)) return false;
  g.world->view(0).y = (g.world->room_height() - g.world->view(0).h) / 2;
  g.rec->inject_input({rb::InputEvent::PointerDown, 40, 1400, 0});
  g.frame();
  g.input = [](Game& game) {
    const int i = int(game.n % 60);
    const double y = 1400 - 30.0 * (i < 30 ? i : 60 - i);
    game.rec->inject_input({rb::InputEvent::PointerMove, 40, y, 0});
  };
  g.frames(120);
  return expect_room(g, "lvlMap", why);
}

// ---------------------------------------------------------------- floors, shared parts

double raster_step(double scale) {  // the platform's quarter-octave grid
  if (std::fabs(scale - 1) < 1e-6) return 1;
  return std::exp2(std::ceil(std::log2(scale) * 4 - 1e-6) / 4);
}

SDL_Surface* rasterise(const std::string& svg, int w, int h) {
  SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), int(svg.size()));
  SDL_Surface* s = rw ? IMG_LoadSizedSVG_RW(rw, w, h) : nullptr;
  if (rw) SDL_RWclose(rw);
  if (!s) s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(s);
  return argb;
}

// Where one call lands in output pixels, by the platform's rules.
struct Placed {
  SDL_FRect box;      // float box as the call asks
  SDL_Rect rect;      // whole pixels, a raster copied at its size
  SDL_FPoint centre;  // rotation centre within box
  double angle = 0;   // SDL's, clockwise
  SDL_RendererFlip flip = SDL_FLIP_NONE;
  int raster_w = 0, raster_h = 0;
  bool turned() const { return angle != 0 || flip != SDL_FLIP_NONE; }
};

SDL_Rect snap(double x, double y, double w, double h, int rw, int rh) {
  const int sx = int(std::lround(x)), sy = int(std::lround(y));
  return {sx, sy, std::fabs(w - rw) < 1 ? rw : int(std::lround(x + w)) - sx,
          std::fabs(h - rh) < 1 ? rh : int(std::lround(y + h)) - sy};
}

struct ViewMap {
  const rb::View& v;
  int ox, oy;  // where the display starts in the window
  double sx() const { return v.port_w / v.w * kBox; }
  double sy() const { return v.port_h / v.h * kBox; }
  void out(double x, double y, double* ox, double* oy) const {
    *ox = this->ox + (v.port_x + (x - v.x) * v.port_w / v.w) * kBox;
    *oy = this->oy + (v.port_y + (y - v.y) * v.port_h / v.h) * kBox;
  }
  SDL_Rect clip() const {
    const double x0 = std::max(0.0, v.port_x) * kBox, y0 = std::max(0.0, v.port_y) * kBox;
    const double x1 = std::min(kDisplayW, v.port_x + v.port_w) * kBox;
    const double y1 = std::min(kDisplayH, v.port_y + v.port_h) * kBox;
    return {ox + int(std::lround(x0)), oy + int(std::lround(y0)), int(std::lround(x1 - x0)), int(std::lround(y1 - y0))};
  }
};

bool place_sprite(const rb::Assets& assets, const ViewMap& m, const rb::SpriteCall& c, Placed* p) {
  const rb::SpriteDef& def = assets.sprite_def(c.sprite);
  const double ax = std::fabs(c.xscale) * m.sx(), ay = std::fabs(c.yscale) * m.sy();
  const double w = def.width * ax, h = def.height * ay;
  if (w < 0.25 || h < 0.25) return false;
  const double k = std::min(kBox * std::max(m.v.port_w / m.v.w, m.v.port_h / m.v.h) *
                                raster_step(std::max(std::fabs(c.xscale), std::fabs(c.yscale))),
                            4096 / std::max(def.width, def.height));
  p->raster_w = std::max(1, int(std::ceil(def.width * k - 1e-6)));
  p->raster_h = std::max(1, int(std::ceil(def.height * k - 1e-6)));
  double px, py;
  m.out(c.x, c.y, &px, &py);
  const bool fx = c.xscale < 0, fy = c.yscale < 0;
  const double cx = fx ? w - def.origin_x * ax : def.origin_x * ax;
  const double cy = fy ? h - def.origin_y * ay : def.origin_y * ay;
  p->box = {float(px - cx), float(py - cy), float(w), float(h)};
  p->rect = snap(px - cx, py - cy, w, h, p->raster_w, p->raster_h);
  p->centre = {float(cx), float(cy)};
  p->angle = std::fmod(c.rotation, 360.0) != 0 ? -c.rotation : 0;
  p->flip = SDL_RendererFlip((fx ? SDL_FLIP_HORIZONTAL : 0) | (fy ? SDL_FLIP_VERTICAL : 0));
  return true;
}

// One line of a text block: its words, and where it lands.
struct TextLine {
  std::string text;
  SDL_FRect box;
  SDL_Rect rect;
  int w, h;  // raster
};

// The platform's text layout: lines wrapped between words, each rasterised and placed by the block's alignment.
std::vector<TextLine> place_text(const rb::Assets& assets, const ViewMap& m, const rb::TextCall& c,
                                 std::map<std::pair<int, int>, TTF_Font*>& fonts, TTF_Font** font_out) {
  std::vector<TextLine> out;
  if (c.text.empty() || c.font < 0) return out;
  const double size = assets.font_def(c.font).size;
  const int px = std::max(1, int(std::lround(size * m.v.port_h / m.v.h * kBox)));
  const double k = px / size;
  TTF_Font*& font = fonts[{c.font, px}];
  if (!font) font = TTF_OpenFont(assets.path(assets.font_def(c.font).file).c_str(), px);
  *font_out = font;
  if (!font) return out;
  const std::vector<std::string> lines =
      rb::wrap_lines(font, c.text, c.wrap_w < 0 ? -1 : int(std::lround(c.wrap_w * k)));
  const int skip = c.line_sep >= 0 ? int(std::lround(c.line_sep * k)) : TTF_FontLineSkip(font);
  const int height = TTF_FontHeight(font);
  int block_w = 0;
  for (const std::string& line : lines) {
    int w = 0, h = height;
    if (!line.empty()) TTF_SizeUTF8(font, line.c_str(), &w, &h);
    out.push_back({line, {}, {}, w, line.empty() ? height : h});
    block_w = std::max(block_w, w);
  }
  const int block_h = int(lines.size() - 1) * skip + height;
  double ax, ay;
  m.out(c.x, c.y, &ax, &ay);
  const double fx = m.sx() * c.xscale / k, fy = m.sy() * c.yscale / k;
  const double bx = c.halign == rb::HAlign::Left ? 0 : c.halign == rb::HAlign::Center ? -block_w / 2.0 : -block_w;
  const double by = c.valign == rb::VAlign::Top ? 0 : -block_h / 2.0;
  for (size_t i = 0; i < out.size(); ++i) {
    TextLine& l = out[i];
    const int lx = c.halign == rb::HAlign::Left     ? 0
                   : c.halign == rb::HAlign::Center ? (block_w - l.w) / 2
                                                    : block_w - l.w;
    const double x0 = ax + (bx + lx) * fx, y0 = ay + (by + double(i) * skip) * fy;
    const double w = l.w * fx, h = l.h * fy;
    l.box = {float(x0), float(y0), float(w), float(h)};
    l.rect = snap(x0, y0, w, h, l.w, l.h);
  }
  return out;
}

Uint8 alpha8(double a) { return Uint8(std::lround(std::clamp(a, 0.0, 1.0) * 255)); }

struct Surface {  // an offscreen 540 x 960 picture with its own software renderer
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::vector<SDL_Texture*> textures;
  std::map<std::pair<int, int>, TTF_Font*> fonts;

  bool open(int w, int h, std::string* why) {
    surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!renderer) *why = SDL_GetError();
    return renderer != nullptr;
  }
  ~Surface() {
    for (SDL_Texture* t : textures) SDL_DestroyTexture(t);
    for (auto& [key, f] : fonts)
      if (f) TTF_CloseFont(f);
    if (renderer) SDL_DestroyRenderer(renderer);
    if (surface) SDL_FreeSurface(surface);
  }
  SDL_Texture* keep(SDL_Surface* s, Uint32 format, SDL_BlendMode blend) {  // frees s
    SDL_Texture* t = SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_STATIC, s->w, s->h);
    SDL_Surface* conv = SDL_ConvertSurfaceFormat(s, format, 0);
    if (t && conv) SDL_UpdateTexture(t, nullptr, conv->pixels, conv->pitch);
    if (conv) SDL_FreeSurface(conv);
    SDL_FreeSurface(s);
    if (t) {
      SDL_SetTextureBlendMode(t, blend);
      textures.push_back(t);
    }
    return t;
  }
};

// ---------------------------------------------------------------- the replay floor

struct ReplayFloor : Surface {
  struct Copy {
    SDL_Texture* tex;
    SDL_FRect dst;
    SDL_FPoint centre;
    double angle;
    SDL_RendererFlip flip;
    Uint8 r, g, b, a;
    SDL_Rect clip;
  };
  struct Drawn {
    uint32_t clear;
    SDL_Rect display;
    std::vector<Copy> copies;
  };
  std::vector<Drawn> frames;
  std::map<std::tuple<int, int, int, int>, SDL_Texture*> sprites;
  std::map<std::tuple<int, int, std::string>, SDL_Texture*> texts;

  void build(const std::vector<Frame>& recorded) {
    const rb::Assets& assets = bench_assets();
    for (const Frame& f : recorded) {
      Drawn out{f.clear, f.display, {}};
      for (const auto& d : f.drawn) {
        if (d.view < 0 || d.view >= int(f.views.size())) continue;
        const ViewMap m{f.views[size_t(d.view)], f.display.x, f.display.y};
        if (!d.text) {
          Placed p;
          if (!place_sprite(assets, m, d.sprite, &p)) continue;
          SDL_Texture*& tex = sprites[{d.sprite.sprite, d.sprite.frame, p.raster_w, p.raster_h}];
          if (!tex)
            tex = keep(rasterise(assets.frame_svg(d.sprite.sprite, d.sprite.frame), p.raster_w, p.raster_h),
                       SDL_PIXELFORMAT_ABGR8888, SDL_BLENDMODE_BLEND);
          out.copies.push_back(
              {tex, p.box, p.centre, p.angle, p.flip, 255, 255, 255, alpha8(d.sprite.alpha), m.clip()});
          continue;
        }
        TTF_Font* font = nullptr;
        const rb::TextCall& c = d.label;
        for (const TextLine& l : place_text(assets, m, c, fonts, &font)) {
          if (l.text.empty()) continue;
          SDL_Texture*& tex = texts[{c.font, int(l.h), l.text}];
          if (!tex)
            tex = keep(TTF_RenderUTF8_Blended(font, l.text.c_str(), {255, 255, 255, 255}), SDL_PIXELFORMAT_ARGB8888,
                       SDL_BLENDMODE_BLEND);
          out.copies.push_back({tex,
                                l.box,
                                {0, 0},
                                0,
                                SDL_FLIP_NONE,
                                Uint8(c.colour & 0xff),
                                Uint8((c.colour >> 8) & 0xff),
                                Uint8((c.colour >> 16) & 0xff),
                                alpha8(c.alpha),
                                m.clip()});
        }
      }
      frames.push_back(std::move(out));
    }
  }

  void draw(size_t i) {
    const Drawn& f = frames[i % frames.size()];
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_SetRenderDrawColor(renderer, f.clear & 0xff, (f.clear >> 8) & 0xff, (f.clear >> 16) & 0xff, 255);
    SDL_RenderFillRect(renderer, &f.display);
    for (const Copy& c : f.copies) {
      SDL_RenderSetClipRect(renderer, &c.clip);
      SDL_SetTextureColorMod(c.tex, c.r, c.g, c.b);
      SDL_SetTextureAlphaMod(c.tex, c.a);
      SDL_RenderCopyExF(renderer, c.tex, nullptr, &c.dst, c.angle, &c.centre, c.flip);
    }
    SDL_RenderPresent(renderer);
  }
};

// ---------------------------------------------------------------- the lean floor

struct LeanFloor : Surface {
  struct Copy {
    SDL_Texture* tex;
    SDL_Rect rect;  // unturned
    SDL_FRect box;  // turned
    SDL_FPoint centre;
    double angle;
    SDL_RendererFlip flip;
    Uint8 a;
    SDL_BlendMode blend;
    bool opaque;  // copied unblended: covers what lies under it
    SDL_Rect clip;
  };
  struct Drawn {
    bool clear;
    uint32_t colour;
    SDL_Rect display;
    std::vector<Copy> copies;
  };
  std::vector<Drawn> frames;
  size_t culled = 0, kept = 0;
  struct Art {
    SDL_Texture* tex;
    bool opaque;
  };
  std::map<std::tuple<int, int, int, int, int>, Art> sprites;  // sprite, frame, w, h, baked alpha
  std::map<std::tuple<int, int, uint32_t, int, std::string>, SDL_Texture*> texts;

  static bool opaque_pixels(const SDL_Surface* s) {
    for (int y = 0; y < s->h; ++y)
      for (int x = 0; x < s->w; ++x)
        if ((static_cast<const Uint32*>(s->pixels)[y * s->pitch / 4 + x] >> 24) != 0xff) return false;
    return true;
  }
  static SDL_Surface* bake(SDL_Surface* s, Uint8 a) {  // the alpha the copy would modulate by
    for (int y = 0; y < s->h; ++y)
      for (int x = 0; x < s->w; ++x) {
        Uint32& p = static_cast<Uint32*>(s->pixels)[y * s->pitch / 4 + x];
        p = (p & 0xffffff) | ((p >> 24) * a / 255) << 24;
      }
    return s;
  }
  static bool inside(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x >= b.x && a.y >= b.y && a.x + a.w <= b.x + b.w && a.y + a.h <= b.y + b.h;
  }

  // Opaque art in the picture's format without alpha, copied; opaque art at a constant alpha
  // through SDL's constant-alpha blit; translucent art with its constant alpha baked in.
  Art sprite_art(const rb::SpriteCall& c, const Placed& p, Uint8 a) {
    const auto plain = std::make_tuple(c.sprite, c.frame, p.raster_w, p.raster_h, 255);
    auto it = sprites.find(plain);
    if (it == sprites.end()) {
      SDL_Surface* s = rasterise(bench_assets().frame_svg(c.sprite, c.frame), p.raster_w, p.raster_h);
      const bool opaque = opaque_pixels(s);
      it = sprites
               .emplace(plain, Art{keep(s, opaque ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888,
                                        opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND),
                                   opaque})
               .first;
    }
    if (a == 255 || it->second.opaque) return it->second;
    Art& baked = sprites[std::make_tuple(c.sprite, c.frame, p.raster_w, p.raster_h, int(a))];
    if (!baked.tex)
      baked = {keep(bake(rasterise(bench_assets().frame_svg(c.sprite, c.frame), p.raster_w, p.raster_h), a),
                    SDL_PIXELFORMAT_ARGB8888, SDL_BLENDMODE_BLEND),
               false};
    return baked;
  }

  void build(const std::vector<Frame>& recorded) {
    const rb::Assets& assets = bench_assets();
    for (const Frame& f : recorded) {
      Drawn out{true, f.clear, f.display, {}};
      for (const auto& d : f.drawn) {
        if (d.view < 0 || d.view >= int(f.views.size())) continue;
        const ViewMap m{f.views[size_t(d.view)], f.display.x, f.display.y};
        if (!d.text) {
          Placed p;
          const Uint8 a = alpha8(d.sprite.alpha);
          if (a == 0 || !place_sprite(assets, m, d.sprite, &p)) continue;
          const Art art = sprite_art(d.sprite, p, p.turned() ? 255 : a);
          const bool baked = !art.opaque && !p.turned();  // the alpha is in its pixels already
          const bool copied = art.opaque && a == 255 && !p.turned();
          out.copies.push_back({art.tex, p.rect, p.box, p.centre, p.angle, p.flip, baked ? Uint8(255) : a,
                                copied ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND, copied, m.clip()});
          continue;
        }
        TTF_Font* font = nullptr;
        const rb::TextCall& c = d.label;
        const Uint8 a = alpha8(c.alpha);
        if (a == 0) continue;
        for (const TextLine& l : place_text(assets, m, c, fonts, &font)) {
          if (l.text.empty()) continue;
          SDL_Texture*& tex = texts[{c.font, l.h, c.colour, a, l.text}];
          const SDL_Color ink{Uint8(c.colour & 0xff), Uint8((c.colour >> 8) & 0xff), Uint8((c.colour >> 16) & 0xff),
                              255};
          if (!tex)
            tex = keep(bake(TTF_RenderUTF8_Blended(font, l.text.c_str(), ink), a), SDL_PIXELFORMAT_ARGB8888,
                       SDL_BLENDMODE_BLEND);
          out.copies.push_back({tex, l.rect, {}, {}, 0, SDL_FLIP_NONE, 255, SDL_BLENDMODE_BLEND, false, m.clip()});
        }
      }
      cull(out);
      frames.push_back(std::move(out));
    }
  }

  // Back to front: whatever a later opaque copy covers whole is not drawn, nor the clear under it.
  void cull(Drawn& f) {
    std::vector<SDL_Rect> covers;
    std::vector<Copy> kept_copies;
    for (auto it = f.copies.rbegin(); it != f.copies.rend(); ++it) {
      SDL_Rect shown;
      const SDL_Rect box = it->angle != 0 || it->flip ? SDL_Rect{int(it->box.x) - 1, int(it->box.y) - 1,
                                                                 int(it->box.w) + 3, int(it->box.h) + 3}
                                                      : it->rect;
      if (!SDL_IntersectRect(&box, &it->clip, &shown)) continue;
      if (std::any_of(covers.begin(), covers.end(), [&](const SDL_Rect& c) { return inside(shown, c); })) continue;
      if (it->opaque) covers.push_back(shown);
      kept_copies.push_back(*it);
    }
    culled += f.copies.size() - kept_copies.size();
    kept += kept_copies.size();
    f.copies.assign(kept_copies.rbegin(), kept_copies.rend());
    f.clear = !std::any_of(covers.begin(), covers.end(), [&](const SDL_Rect& c) { return inside(f.display, c); });
  }

  void draw(size_t i) {
    const Drawn& f = frames[i % frames.size()];
    SDL_RenderSetClipRect(renderer, nullptr);
    if (f.clear) {
      SDL_SetRenderDrawColor(renderer, f.colour & 0xff, (f.colour >> 8) & 0xff, (f.colour >> 16) & 0xff, 255);
      SDL_RenderClear(renderer);
    }
    const SDL_Rect* clip = nullptr;
    for (const Copy& c : f.copies) {
      if (!clip || !SDL_RectEquals(clip, &c.clip)) SDL_RenderSetClipRect(renderer, clip = &c.clip);
      SDL_SetTextureAlphaMod(c.tex, c.a);
      SDL_SetTextureBlendMode(c.tex, c.blend);
      if (c.angle != 0 || c.flip)
        SDL_RenderCopyExF(renderer, c.tex, nullptr, &c.box, c.angle, &c.centre, c.flip);
      else
        SDL_RenderCopy(renderer, c.tex, nullptr, &c.rect);
    }
    bars(f.display);
    SDL_RenderPresent(renderer);
  }

  // Beside the display, every row repeats its outermost pixel; above and below, the edge rows repeat.
  void bars(const SDL_Rect& d) {
    if (d.w == surface->w && d.h == surface->h) return;
    SDL_RenderFlush(renderer);
    auto row = [&](int y) { return static_cast<Uint32*>(surface->pixels) + y * surface->pitch / 4; };
    for (int y = d.y; y < d.y + d.h; ++y) {
      Uint32* r = row(y);
      for (int x = 0; x < d.x; ++x) r[x] = r[d.x];
      for (int x = d.x + d.w; x < surface->w; ++x) r[x] = r[d.x + d.w - 1];
    }
    for (int y = 0; y < d.y; ++y) std::memcpy(row(y), row(d.y), size_t(surface->w) * 4);
    for (int y = d.y + d.h; y < surface->h; ++y) std::memcpy(row(y), row(d.y + d.h - 1), size_t(surface->w) * 4);
  }
};

// ---------------------------------------------------------------- pictures and timing

SDL_Surface* load_rgb(const std::string& png) {
  SDL_Surface* s = IMG_Load(png.c_str());
  if (!s) return nullptr;
  SDL_Surface* rgb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGB24, 0);
  SDL_FreeSurface(s);
  return rgb;
}

struct Difference {
  int max_channel = 0;
  size_t differing = 0, pixels = 0;
};

void compare(SDL_Surface* a, SDL_Surface* b, Difference* d) {
  if (!a || !b || a->w != b->w || a->h != b->h) {
    d->max_channel = 255;
    return;
  }
  for (int y = 0; y < a->h; ++y) {
    const Uint8* pa = static_cast<const Uint8*>(a->pixels) + y * a->pitch;
    const Uint8* pb = static_cast<const Uint8*>(b->pixels) + y * b->pitch;
    for (int x = 0; x < a->w * 3; x += 3) {
      int worst = 0;
      for (int c = 0; c < 3; ++c) worst = std::max(worst, std::abs(int(pa[x + c]) - int(pb[x + c])));
      d->max_channel = std::max(d->max_channel, worst);
      d->differing += worst > 0;
    }
    d->pixels += size_t(a->w);
  }
}

template <class F>
double ns_per_frame(double seconds, F&& frame) {
  using clock = std::chrono::steady_clock;
  const auto t0 = clock::now();
  uint64_t n = 0;
  do {
    for (int i = 0; i < 16; ++i) frame(n++);
  } while (std::chrono::duration<double>(clock::now() - t0).count() < seconds);
  return std::chrono::duration<double, std::nano>(clock::now() - t0).count() / double(n);
}

struct Spread {
  double min, median, max;
};

Spread spread(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  const size_t n = v.size();
  return {v.front(), n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2, v.back()};
}

}  // namespace

int main(int argc, char** argv) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  int reps = 15;
  double seconds = 0.2;
  std::string png_dir;
  for (int i = 1; i + 1 < argc; i += 2) {
    if (!std::strcmp(argv[i], "--reps")) reps = std::max(1, std::atoi(argv[i + 1]));
    if (!std::strcmp(argv[i], "--seconds")) seconds = std::atof(argv[i + 1]);
    if (!std::strcmp(argv[i], "--png")) png_dir = argv[i + 1];
  }
  // The level once more in a window wider than 9:16: then both draw the letterbox bars too.
  const Scene scenes[] = {{"level", 540, 960, 30, level_scene},
                          {"win_overlay", 540, 960, 30, win_scene},
                          {"bonus_typing", 540, 960, 24, bonus_scene},
                          {"list_dragged", 540, 960, 60, list_scene},
                          {"level_wide", 640, 960, 30, level_scene}};
  std::printf("desktop frames, software renderer: game against its floors, %d runs of %.2f s each\n", reps, seconds);
  std::printf("%-13s %-30s %-30s %-30s %-17s %s\n", "scene", "game us (min/median/max)", "lean floor us",
              "replay floor us", "game/lean", "picture vs lean");
  for (const Scene& scene : scenes) {
    Game game;
    std::string why;
    if (!game.init(scene.w, scene.h, &why) || !scene.setup(game, &why)) {
      std::fprintf(stderr, "desktop_bench: %s: %s\n", scene.name, why.c_str());
      return 1;
    }
    rebusan::test::TempDir shots;
    std::vector<Frame> recorded;
    std::vector<SDL_Surface*> pictures;  // the game's picture of every 10th recorded frame
    for (int i = 0; i < scene.period; ++i) {
      game.frame();
      recorded.push_back(game.last());
      if (i % 10 == 0) {
        const std::string png = shots.file("game.png");
        pictures.push_back(game.platform->save_screenshot(png) ? load_rgb(png) : nullptr);
      }
    }
    LeanFloor lean;
    ReplayFloor replay;
    if (!lean.open(scene.w, scene.h, &why) || !replay.open(scene.w, scene.h, &why)) {
      std::fprintf(stderr, "desktop_bench: floor: %s\n", why.c_str());
      return 1;
    }
    lean.build(recorded);
    replay.build(recorded);
    Difference diff;
    for (size_t k = 0; k < pictures.size(); ++k) {
      lean.draw(k * 10);
      SDL_Surface* mine = SDL_ConvertSurfaceFormat(lean.surface, SDL_PIXELFORMAT_RGB24, 0);
      compare(pictures[k], mine, &diff);
      if (!png_dir.empty() && k == 0) {
        const std::string base = png_dir + "/" + scene.name;
        IMG_SavePNG(mine, (base + "_lean.png").c_str());
        if (pictures[k]) IMG_SavePNG(pictures[k], (base + "_game.png").c_str());
        replay.draw(0);
        IMG_SavePNG(replay.surface, (base + "_replay.png").c_str());
      }
      SDL_FreeSurface(mine);
      if (pictures[k]) SDL_FreeSurface(pictures[k]);
    }
    // Side by side: each run times the game, the lean floor and the replay, in an order that turns
    // from run to run, so drift on a shared machine hits all three alike.
    std::vector<double> g_ns, l_ns, r_ns, ratio;
    game.frames(scene.period * 4);  // every raster of the period is cached again
    for (int r = 0; r < reps; ++r) {
      double ns[3];
      for (int k = 0; k < 3; ++k) {
        const int side = (k + r) % 3;
        ns[side] = side == 0   ? ns_per_frame(seconds, [&](uint64_t) { game.frame(); })
                   : side == 1 ? ns_per_frame(seconds, [&](uint64_t n) { lean.draw(size_t(n)); })
                               : ns_per_frame(seconds, [&](uint64_t n) { replay.draw(size_t(n)); });
      }
      g_ns.push_back(ns[0]);
      l_ns.push_back(ns[1]);
      r_ns.push_back(ns[2]);
      ratio.push_back(ns[0] / ns[1]);
    }
    const Spread g = spread(g_ns), l = spread(l_ns), rp = spread(r_ns), q = spread(ratio);
    const double share = diff.pixels ? 100.0 * double(diff.differing) / double(diff.pixels) : 0;
    std::printf(
        "%-13s %7.0f / %7.0f / %7.0f   %7.0f / %7.0f / %7.0f   %7.0f / %7.0f / %7.0f   %.2f %.2f %.2f  "
        "max %d a channel, %.2f %% of pixels  %s\n",
        scene.name, g.min / 1e3, g.median / 1e3, g.max / 1e3, l.min / 1e3, l.median / 1e3, l.max / 1e3, rp.min / 1e3,
        rp.median / 1e3, rp.max / 1e3, q.min, q.median, q.max, diff.max_channel, share,
        q.median <= 1.3 ? "ok" : "MISSED");
    std::printf("  (%s: %zu calls a frame, lean floor keeps %zu copies and culls %zu over %d frames)\n", scene.name,
                recorded.back().drawn.size(), lean.kept, lean.culled, scene.period);
  }
  std::printf("goal: game <= 1.3 x the lean floor (median of the runs' ratios)\n");
  return 0;
}

#endif
