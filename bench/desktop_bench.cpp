// desktop_bench.cpp: a level frame on the desktop platform (SDL software renderer, dummy video
// driver, 540 x 960) against its floor: the same frame's draw calls replayed through plain SDL
// calls with textures of the same sizes made beforehand. Both run in this one process.
//
// Needs the SDL platform linked in and REBUSAN_BENCH_SDL defined (see the README, Benchmarks).
#include <benchmark/benchmark.h>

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
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "app/game.h"
#include "bonus/bonus_round.h"
#include "platform/sdl/sdl_platform.h"
#include "runtime/recorder.h"
#include "support/sim.h"

namespace {

constexpr int kW = 540, kH = 960;
constexpr double kDisplayW = 1080, kDisplayH = 1920;

const rb::Assets& bench_assets() {
  static const rb::Assets assets = [] {
    rb::Assets a = rebusan::test::game_assets();
    rebusan::add_bonus_sprites(a);
    return a;
  }();
  return assets;
}

// Best time a frame of each side over the repetitions, for the ratio printed at the end.
double g_best_ns[2] = {0, 0};

void note(int side, double ns) {
  if (g_best_ns[side] == 0 || ns < g_best_ns[side]) g_best_ns[side] = ns;
}

// The game: the desktop platform offscreen, level 0 after the picture slid in. A recorder sits
// between them to keep the frame's calls; it copies them and passes them on.
struct Game {
  rebusan::test::TempDir dir;
  std::unique_ptr<rb::SdlPlatform> platform;
  std::unique_ptr<rb::Recorder> rec;
  std::unique_ptr<rb::World> world;

  bool init(std::string* why) {
    rb::SdlOptions so;
    so.assets = &bench_assets();
    so.data_dir = dir.path();
    so.window_w = kW;
    so.window_h = kH;
    so.offscreen = true;
    so.audio = false;
    so.seed = 1;
    platform = std::make_unique<rb::SdlPlatform>(so);
    if (!platform->init(why)) return false;
    rec = std::make_unique<rb::Recorder>(*platform);
    world = std::make_unique<rb::World>(*rec, bench_assets());
    rebusan::setup_game(*world, {false});
    frame();
    rebusan::G(*world).Gcatlvl.at(0) = 0;
    world->goto_room("lvl0");
    for (int i = 0; i < 120; ++i) frame();  // the picture has slid in; every raster is cached
    if (world->room_name() != "lvl0") {
      *why = "expected lvl0, got " + world->room_name();
      return false;
    }
    return true;
  }
  void frame() {
    platform->pump();
    world->frame();
  }
};

// The floor: the recorded calls, each turned into one SDL_RenderCopyExF (a text line each for
// texts) onto the same kind of renderer, with textures prepared before timing.
struct Floor {
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
  struct Copy {
    SDL_Texture* tex;
    SDL_FRect dst;
    SDL_FPoint centre;
    double angle;
    SDL_RendererFlip flip;
    Uint8 r, g, b, a;
    int clip;  // index into clips
  };
  std::vector<SDL_Rect> clips;
  std::vector<Copy> copies;
  std::vector<SDL_Texture*> textures;
  uint32_t clear = 0;

  ~Floor() {
    for (SDL_Texture* t : textures) SDL_DestroyTexture(t);
    if (renderer) SDL_DestroyRenderer(renderer);
    if (surface) SDL_FreeSurface(surface);
  }

  SDL_Texture* keep(SDL_Surface* s) {
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, s);
    SDL_FreeSurface(s);
    if (t) {
      SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
      textures.push_back(t);
    }
    return t;
  }

  // Same raster size rules as the platform: the size it appears, on a quarter-octave grid.
  static double step(double scale) {
    if (std::fabs(scale - 1) < 1e-6) return 1;
    return std::exp2(std::ceil(std::log2(scale) * 4 - 1e-6) / 4);
  }

  bool build(const rb::World& world, std::span<const rb::Recorder::Drawn> drawn, std::string* why) {
    surface = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return (*why = SDL_GetError(), false);
    renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) return (*why = SDL_GetError(), false);
    const rb::Assets& assets = world.assets();
    clear = world.room().background;
    const double box = std::min(kW / kDisplayW, kH / kDisplayH);
    std::vector<rb::View> views;
    for (int v = 0; v < 2; ++v)
      if (const rb::View& view = const_cast<rb::World&>(world).view(v); view.enabled) views.push_back(view);
    for (const rb::View& v : views)
      clips.push_back({int(std::lround(v.port_x * box)), int(std::lround(v.port_y * box)),
                       int(std::lround(v.port_w * box)), int(std::lround(v.port_h * box))});
    std::map<std::tuple<int, int, int, int>, SDL_Texture*> sprite_tex;
    std::map<std::pair<int, int>, TTF_Font*> fonts;
    for (const auto& d : drawn) {
      if (d.view < 0 || d.view >= int(views.size())) continue;
      const rb::View& v = views[size_t(d.view)];
      const double sx = v.port_w / v.w * box, sy = v.port_h / v.h * box;
      auto out = [&](double x, double y, double* ox, double* oy) {
        *ox = (v.port_x + (x - v.x) * v.port_w / v.w) * box;
        *oy = (v.port_y + (y - v.y) * v.port_h / v.h) * box;
      };
      if (!d.text) {
        const rb::SpriteCall& c = d.sprite;
        const rb::SpriteDef& def = assets.sprite_def(c.sprite);
        const double ax = std::fabs(c.xscale) * sx, ay = std::fabs(c.yscale) * sy;
        const double k =
            box * std::max(v.port_w / v.w, v.port_h / v.h) * step(std::max(std::fabs(c.xscale), std::fabs(c.yscale)));
        const int rw = std::max(1, int(std::ceil(def.width * k - 1e-6)));
        const int rh = std::max(1, int(std::ceil(def.height * k - 1e-6)));
        SDL_Texture*& tex = sprite_tex[{c.sprite, c.frame, rw, rh}];
        if (!tex) {
          const std::string svg = assets.frame_svg(c.sprite, c.frame);
          SDL_RWops* rw_ops = SDL_RWFromConstMem(svg.data(), int(svg.size()));
          SDL_Surface* s = rw_ops ? IMG_LoadSizedSVG_RW(rw_ops, rw, rh) : nullptr;
          if (rw_ops) SDL_RWclose(rw_ops);
          if (!s) s = SDL_CreateRGBSurfaceWithFormat(0, rw, rh, 32, SDL_PIXELFORMAT_ARGB8888);
          tex = keep(s);
        }
        double px, py;
        out(c.x, c.y, &px, &py);
        const double w = def.width * ax, h = def.height * ay;
        const bool fx = c.xscale < 0, fy = c.yscale < 0;
        const double cx = fx ? w - def.origin_x * ax : def.origin_x * ax;
        const double cy = fy ? h - def.origin_y * ay : def.origin_y * ay;
        const int flip = (fx ? SDL_FLIP_HORIZONTAL : 0) | (fy ? SDL_FLIP_VERTICAL : 0);
        copies.push_back({tex,
                          {float(px - cx), float(py - cy), float(w), float(h)},
                          {float(cx), float(cy)},
                          -c.rotation,
                          SDL_RendererFlip(flip),
                          255,
                          255,
                          255,
                          Uint8(std::lround(std::min(1.0, c.alpha) * 255)),
                          d.view});
      } else {
        const rb::TextCall& c = d.label;
        if (c.text.empty() || c.font < 0) continue;
        const double size = assets.font_def(c.font).size;
        const int px = std::max(1, int(std::lround(size * v.port_h / v.h * box)));
        const double k = px / size;
        TTF_Font*& font = fonts[{c.font, px}];
        if (!font) font = TTF_OpenFont(assets.path(assets.font_def(c.font).file).c_str(), px);
        if (!font) return (*why = "cannot open font " + assets.font_def(c.font).file, false);
        // One texture a line (wrapped texts are split at the same width as the platform does).
        const std::vector<std::string> lines =
            rb::wrap_lines(font, c.text, c.wrap_w < 0 ? -1 : int(std::lround(c.wrap_w * k)));
        const int skip = c.line_sep >= 0 ? int(std::lround(c.line_sep * k)) : TTF_FontLineSkip(font);
        const int height = TTF_FontHeight(font);
        struct Line {
          SDL_Texture* tex;
          int w, h;
        };
        std::vector<Line> made;
        int block_w = 0;
        for (const std::string& line : lines) {
          SDL_Surface* s = line.empty() ? nullptr : TTF_RenderUTF8_Blended(font, line.c_str(), {255, 255, 255, 255});
          Line l{nullptr, 0, height};
          if (s) {
            l.w = s->w, l.h = s->h;
            l.tex = keep(s);
          }
          block_w = std::max(block_w, l.w);
          made.push_back(l);
        }
        const int block_h = int(made.size() - 1) * skip + height;
        double ax, ay;
        out(c.x, c.y, &ax, &ay);
        const double fx = sx * c.xscale / k, fy = sy * c.yscale / k;
        const double bx = c.halign == rb::HAlign::Left ? 0 : c.halign == rb::HAlign::Center ? -block_w / 2.0 : -block_w;
        const double by = c.valign == rb::VAlign::Top ? 0 : -block_h / 2.0;
        for (size_t i = 0; i < made.size(); ++i) {
          if (!made[i].tex) continue;
          const int lx = c.halign == rb::HAlign::Left     ? 0
                         : c.halign == rb::HAlign::Center ? (block_w - made[i].w) / 2
                                                          : block_w - made[i].w;
          const double x0 = ax + (bx + lx) * fx, y0 = ay + (by + double(i) * skip) * fy;
          const double w = made[i].w * fx, h = made[i].h * fy;
          copies.push_back(
              {made[i].tex,
               {float(w < 0 ? x0 + w : x0), float(h < 0 ? y0 + h : y0), float(std::fabs(w)), float(std::fabs(h))},
               {0, 0},
               0,
               SDL_FLIP_NONE,
               Uint8(c.colour & 0xff),
               Uint8((c.colour >> 8) & 0xff),
               Uint8((c.colour >> 16) & 0xff),
               Uint8(std::lround(std::min(1.0, c.alpha) * 255)),
               d.view});
        }
      }
    }
    for (auto& [key, f] : fonts)
      if (f) TTF_CloseFont(f);
    return true;
  }

  void frame() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
    }
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_SetRenderDrawColor(renderer, clear & 0xff, (clear >> 8) & 0xff, (clear >> 16) & 0xff, 255);
    const SDL_FRect all{0, 0, float(kW), float(kH)};
    SDL_RenderFillRectF(renderer, &all);
    int clip = -1;
    for (const Copy& c : copies) {
      if (c.clip != clip) SDL_RenderSetClipRect(renderer, &clips[size_t(clip = c.clip)]);
      SDL_SetTextureColorMod(c.tex, c.r, c.g, c.b);
      SDL_SetTextureAlphaMod(c.tex, c.a);
      SDL_RenderCopyExF(renderer, c.tex, nullptr, &c.dst, c.angle, c.angle != 0 ? &c.centre : nullptr, c.flip);
    }
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_RenderPresent(renderer);
  }
};

Game* g_game = nullptr;
Floor* g_floor = nullptr;

template <class F>
void timed(benchmark::State& state, int side, F&& frame) {
  const auto t0 = std::chrono::steady_clock::now();
  for (auto _ : state) frame();
  const double ns = std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - t0).count();
  state.SetItemsProcessed(int64_t(state.iterations()));
  state.counters["frames_per_s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
  if (state.iterations() > 0) note(side, ns / double(state.iterations()));
}

void game_frame(benchmark::State& state) {
  timed(state, 0, [] { g_game->frame(); });
  state.counters["draw_calls"] = double(g_game->rec->drawn().size());
}

void floor_frame(benchmark::State& state) {
  timed(state, 1, [] { g_floor->frame(); });
  state.counters["copies"] = double(g_floor->copies.size());
}

}  // namespace

int main(int argc, char** argv) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  benchmark::Initialize(&argc, argv);
  Game game;
  std::string why;
  if (!game.init(&why)) {
    std::fprintf(stderr, "desktop_bench: %s\n", why.c_str());
    return 1;
  }
  Floor floor;
  if (!floor.build(*game.world, game.rec->drawn(), &why)) {
    std::fprintf(stderr, "desktop_bench: floor: %s\n", why.c_str());
    return 1;
  }
  g_game = &game;
  g_floor = &floor;
  // REBUSAN_BENCH_PNG=DIR writes both pictures, to see that the floor draws the same frame.
  if (const char* dir = std::getenv("REBUSAN_BENCH_PNG"); dir && *dir) {
    game.frame();
    floor.frame();
    const std::string d(dir);
    if (!game.platform->save_screenshot(d + "/desktop_game.png") ||
        IMG_SavePNG(floor.surface, (d + "/desktop_floor.png").c_str()) != 0)
      std::fprintf(stderr, "desktop_bench: cannot write the pictures to %s\n", dir);
  }
  // Side by side: each repetition runs the game, then the floor, so drift hits both alike.
  for (int r = 0; r < 3; ++r) {
    benchmark::RegisterBenchmark(("desktop/game_level_frame/" + std::to_string(r)).c_str(), game_frame);
    benchmark::RegisterBenchmark(("desktop/floor_plain_sdl/" + std::to_string(r)).c_str(), floor_frame);
  }
  benchmark::RunSpecifiedBenchmarks();
  if (g_best_ns[0] > 0 && g_best_ns[1] > 0)
    std::printf("desktop frame: game %.1f us, floor %.1f us, ratio %.2f (goal <= 1.50), %zu calls, %zu copies\n",
                g_best_ns[0] / 1000, g_best_ns[1] / 1000, g_best_ns[0] / g_best_ns[1], game.rec->drawn().size(),
                floor.copies.size());
  benchmark::Shutdown();
  return 0;
}

#endif
