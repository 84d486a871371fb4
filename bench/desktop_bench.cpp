// desktop_bench.cpp: running scenes on the desktop platform (SDL software renderer, dummy video
// driver, 540 x 960, and the level in a wider window with bars; offscreen and in a window) against
// floors that show the same frames with plain SDL calls (desktop_floors.h):
//   copy     the one-copy floor: each finished frame made beforehand, copied whole and presented;
//   changed  the changed-box floor: only each frame's box of pixels that differ from the frame
//            before is copied (and presented), nothing when none differ;
//   lean     each frame drawn whole the cheapest honest way: opaque art copied unblended, nothing
//            drawn that a later opaque draw covers, texts rasterised in their colour, constant
//            alphas baked into the pixels (or, for opaque art, SDL's constant-alpha blit);
//   replay   (offscreen) the recorded calls one for one as the platform once made them, every
//            texture blended and modulated: the overhead floor.
// The game's frames are recorded over one period of the scene, the floors are built from them
// (the copy floors from the lean floor's pictures) before timing, and then all take turns in one
// process. The lean floor's picture is compared with the game's, pixel by pixel. A still screen
// shows what a frame costs that asks for what the last one showed.
//
//   desktop_bench [--reps N] [--seconds S] [--png DIR] [--only offscreen|window] [--scene NAME]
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
#include "desktop_floors.h"
#include "picture/board.h"
#include "platform/sdl/sdl_platform.h"
#include "runtime/recorder.h"
#include "support/sim.h"

namespace {

using namespace desktop_floors;

const rb::Assets& bench_assets() {
  static const rb::Assets assets = [] {
    rb::Assets a = rebusan::test::game_assets();
    rebusan::add_bonus_sprites(a);
    return a;
  }();
  return assets;
}

// ---------------------------------------------------------------- the game

// The desktop platform offscreen behind a recorder that keeps each frame's calls.
struct Game {
  rebusan::test::TempDir dir;
  std::unique_ptr<rb::SdlPlatform> platform;
  std::unique_ptr<rb::Recorder> rec;
  std::unique_ptr<rb::World> world;
  std::function<void(Game&)> input;  // the scene's finger, before each frame
  uint64_t n = 0;
  int w = 540, h = 960;

  bool init(int window_w, int window_h, bool windowed, std::string* why) {
    w = window_w, h = window_h;
    rb::SdlOptions so;
    so.assets = &bench_assets();
    so.data_dir = dir.path();
    so.window_w = w;
    so.window_h = h;
    so.offscreen = !windowed;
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
  // The platform asked for exactly what it showed last: a screen standing still.
  void repeat(const Frame& f) {
    ++n;
    platform->begin_frame(f.clear);
    int view = -1;
    for (const auto& d : f.drawn) {
      if (d.view != view && d.view >= 0 && d.view < int(f.views.size())) {
        view = d.view;
        const rb::View& v = f.views[size_t(view)];
        platform->begin_view({v.x, v.y, v.w, v.h, v.port_x, v.port_y, v.port_w, v.port_h});
      }
      if (d.text)
        platform->draw_text(d.label);
      else
        platform->draw_sprite(d.sprite);
    }
    platform->end_frame();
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
  bool still = false;                              // each frame asks for what the last one showed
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

// The how-to screen, its last frame asked for again and again.
bool still_scene(Game& g, std::string* why) {
  g.world->goto_room("lvlMain");
  g.frames(90);
  return expect_room(g, "lvlMain", why);
}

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

struct Row {
  Spread game, copy, changed, lean, replay, ratio, lean_ratio;
  Difference diff;
  size_t calls = 0;
  double changed_share = 0;  // of the window's pixels, a frame, in the changed-box floor
  uint64_t presented = 0;    // frames the game presented while timed
  uint64_t timed = 0;
};

bool run_scene(const Scene& scene, bool windowed, int reps, double seconds, const std::string& png_dir, Row* row) {
  Game game;
  std::string why;
  if (!game.init(scene.w, scene.h, windowed, &why) || !scene.setup(game, &why)) {
    std::fprintf(stderr, "desktop_bench: %s: %s\n", scene.name, why.c_str());
    return false;
  }
  rebusan::test::TempDir shots;
  std::vector<Frame> recorded;
  std::vector<SDL_Surface*> pictures;  // the game's picture of every 10th recorded frame
  const Frame first = game.last();
  auto step = [&] { scene.still ? game.repeat(first) : game.frame(); };
  for (int i = 0; i < scene.period; ++i) {
    step();
    recorded.push_back(scene.still ? first : game.last());
    if (i % 10 == 0) {
      const std::string png = shots.file("game.png");
      pictures.push_back(game.platform->save_screenshot(png) ? load_rgb(png) : nullptr);
    }
  }
  row->calls = recorded.back().drawn.size();
  LeanFloor lean;
  ReplayFloor replay;
  CopyFloor copy, changed;
  if (!lean.open(scene.w, scene.h, &why) || (!windowed && !replay.open(scene.w, scene.h, &why)) ||
      !copy.open(scene.w, scene.h, windowed, &why) || !changed.open(scene.w, scene.h, windowed, &why)) {
    std::fprintf(stderr, "desktop_bench: floor: %s\n", why.c_str());
    return false;
  }
  lean.build(bench_assets(), recorded);
  if (!windowed) replay.build(bench_assets(), recorded);
  for (size_t i = 0; i < recorded.size(); ++i) {  // the finished frames, made beforehand
    lean.draw(i);
    copy.add(lean.surface);
    changed.add(lean.surface);
  }
  copy.finish();
  changed.finish();
  row->changed_share = double(changed.changed_pixels) / double(recorded.size()) / (double(scene.w) * scene.h);
  for (size_t k = 0; k < pictures.size(); ++k) {
    lean.draw(k * 10);
    SDL_Surface* mine = SDL_ConvertSurfaceFormat(lean.surface, SDL_PIXELFORMAT_RGB24, 0);
    compare(pictures[k], mine, &row->diff);
    if (!png_dir.empty() && k == 0) {
      const std::string base = png_dir + "/" + scene.name + (windowed ? "_window" : "");
      IMG_SavePNG(mine, (base + "_lean.png").c_str());
      if (pictures[k]) IMG_SavePNG(pictures[k], (base + "_game.png").c_str());
      if (!windowed) {
        replay.draw(0);
        IMG_SavePNG(replay.surface, (base + "_replay.png").c_str());
      }
    }
    SDL_FreeSurface(mine);
    if (pictures[k]) SDL_FreeSurface(pictures[k]);
  }
  // Side by side: each run times every side, in an order that turns from run to run, so drift on
  // a shared machine hits all alike.
  std::vector<double> ns[5], ratio, lean_ratio;
  for (int i = 0; i < scene.period * 4; ++i) step();                   // every raster of the period is made again
  const int sides = getenv("BENCH_GAME_ONLY") ? 1 : windowed ? 4 : 5;  // the game alone: for a profiler
  const uint64_t presented = game.platform->frames_presented(), start = game.n;
  for (int r = 0; r < reps; ++r) {
    double t[5] = {0, 0, 0, 0, 0};
    for (int k = 0; k < sides; ++k) {
      const int side = (k + r) % sides;
      t[side] = side == 0   ? ns_per_frame(seconds, [&](uint64_t) { step(); })
                : side == 1 ? ns_per_frame(seconds, [&](uint64_t n) { copy.copy(size_t(n)); })
                : side == 2 ? ns_per_frame(seconds, [&](uint64_t n) { changed.copy_changed(size_t(n)); })
                : side == 3 ? ns_per_frame(seconds, [&](uint64_t n) { lean.draw(size_t(n)); })
                            : ns_per_frame(seconds, [&](uint64_t n) { replay.draw(size_t(n)); });
    }
    for (int k = 0; k < sides; ++k) ns[k].push_back(t[k]);
    ratio.push_back(t[0] / t[1]);
    lean_ratio.push_back(t[0] / t[3]);
  }
  row->presented = game.platform->frames_presented() - presented;
  row->timed = game.n - start;
  row->game = spread(ns[0]), row->copy = spread(ns[1]), row->changed = spread(ns[2]), row->lean = spread(ns[3]);
  if (!windowed) row->replay = spread(ns[4]);
  row->ratio = spread(ratio), row->lean_ratio = spread(lean_ratio);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  setenv("SDL_RENDER_DRIVER", "software", 1);
  int reps = 15;
  double seconds = 0.2;
  std::string png_dir, only, scene_name;
  for (int i = 1; i + 1 < argc; i += 2) {
    if (!std::strcmp(argv[i], "--reps")) reps = std::max(1, std::atoi(argv[i + 1]));
    if (!std::strcmp(argv[i], "--seconds")) seconds = std::atof(argv[i + 1]);
    if (!std::strcmp(argv[i], "--png")) png_dir = argv[i + 1];
    if (!std::strcmp(argv[i], "--only")) only = argv[i + 1];
    if (!std::strcmp(argv[i], "--scene")) scene_name = argv[i + 1];
  }
  // The level once more in a window wider than 9:16: then the bars carry its backdrop.
  const Scene scenes[] = {{"level", 540, 960, 30, level_scene},        {"win_overlay", 540, 960, 30, win_scene},
                          {"bonus_typing", 540, 960, 24, bonus_scene}, {"list_dragged", 540, 960, 60, list_scene},
                          {"level_wide", 640, 960, 30, level_scene},   {"still", 540, 960, 30, still_scene, true}};
  std::printf("desktop frames, software renderer: game against its floors, %d runs of %.2f s each\n", reps, seconds);
  bool all_ok = true;
  for (const bool windowed : {false, true}) {
    if (!only.empty() && only != (windowed ? "window" : "offscreen")) continue;
    std::printf("\n%s\n%-13s %-24s %-24s %-24s %-24s %-24s %-17s %s\n",
                windowed ? "in a window (dummy driver, software renderer; the copy floors in a window of their own)"
                         : "offscreen (the platform's own surface)",
                "scene", "game us (min/med/max)", "one-copy floor us", "changed-box floor us", "lean floor us",
                windowed ? "" : "replay floor us", "game/one-copy", "picture vs lean");
    for (const Scene& scene : scenes) {
      if (!scene_name.empty() && scene_name != scene.name) continue;
      Row r;
      if (!run_scene(scene, windowed, reps, seconds, png_dir, &r)) return 1;
      const bool still = std::strcmp(scene.name, "still") == 0;
      // A still frame costs next to nothing: none of the frame's pictures is drawn, copied or presented.
      const bool ok = still ? r.presented == 0 && r.ratio.median <= 0.1 : r.ratio.median <= 2.0;
      all_ok = all_ok && ok && r.diff.max_channel == 0;
      const double share = r.diff.pixels ? 100.0 * double(r.diff.differing) / double(r.diff.pixels) : 0;
      auto cell = [](const Spread& v) {
        static char buf[8][48];
        static int k = 0;
        char* b = buf[k++ % 8];
        std::snprintf(b, 48, "%5.0f / %5.0f / %5.0f", v.min / 1e3, v.median / 1e3, v.max / 1e3);
        return b;
      };
      std::printf("%-13s %-24s %-24s %-24s %-24s %-24s %.2f %.2f %.2f   max %d a channel, %.2f %% of pixels  %s\n",
                  scene.name, cell(r.game), cell(r.copy), cell(r.changed), cell(r.lean), windowed ? "" : cell(r.replay),
                  r.ratio.min, r.ratio.median, r.ratio.max, r.diff.max_channel, share, ok ? "ok" : "MISSED");
      std::printf(
          "  (%s: %zu calls a frame; the changed box is %.1f %% of the window a frame; game/lean %.2f; the game "
          "presented %llu of %llu timed frames)\n",
          scene.name, r.calls, 100 * r.changed_share, r.lean_ratio.median, (unsigned long long)r.presented,
          (unsigned long long)r.timed);
    }
  }
  std::printf(
      "\ngoal: game <= 2 x the one-copy floor (median of the runs' ratios), pictures identical to the lean\n"
      "floor's; a still screen presents nothing and costs <= 0.1 x the one-copy floor\n");
  return all_ok ? 0 : 1;
}

#endif
