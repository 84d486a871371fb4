// idle_floor.cpp: the floors of a standing screen in a real window (bench/idle_times.py runs them
// beside the game and measures each process's CPU time):
//   --plain        a plain SDL window that shows one picture and polls its events at 30 Hz;
//   --floor ROOM   the same window showing ROOM as the game draws it, where each 30 Hz tick copies
//                  only the box of pixels that differ from the tick before, made beforehand, and
//                  sends that box to the screen (nothing when none differ): drawing only the
//                  animated box at the rate its animation changes.
// The floor's frames are the game's own: ROOM is run offscreen on the desktop platform first
// (--record frames, after --warm frames), and the recording loops.
//
//   idle_floor --plain | --floor ROOM [--window WxH] [--warm N] [--record N]
//
// Both draw on the window's own pixels (X11 shared memory, no texture behind them), sleep to each
// tick and never spin. Needs the SDL platform linked in and REBUSAN_BENCH_SDL defined.
#include <cstdio>

#ifndef REBUSAN_BENCH_SDL

int main() {
  std::fprintf(stderr, "idle_floor: built without the SDL platform (REBUSAN_BENCH_SDL)\n");
  return 0;
}

#else

#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/game.h"
#include "bonus/bonus_round.h"
#include "platform/sdl/sdl_platform.h"
#include "support/sim.h"

namespace {

// One tick of the recording: the box of pixels that changed since the tick before, and its pixels.
struct Tick {
  SDL_Rect box{0, 0, 0, 0};
  std::vector<uint32_t> pixels;
};

SDL_Rect changed_box(const SDL_Surface* was, const SDL_Surface* now) {
  int x0 = now->w, y0 = now->h, x1 = -1, y1 = -1;
  for (int y = 0; y < now->h; ++y) {
    const auto* a = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(was->pixels) + y * was->pitch);
    const auto* b = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(now->pixels) + y * now->pitch);
    for (int x = 0; x < now->w; ++x)
      if ((a[x] ^ b[x]) & 0xffffff) x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = y;
  }
  return x1 < 0 ? SDL_Rect{0, 0, 0, 0} : SDL_Rect{x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

// ROOM on the desktop platform offscreen, as the game reaches it: start-up's first frame, then the screen.
bool record(const std::string& room, int w, int h, int warm, int count, std::vector<uint32_t>* first,
            std::vector<Tick>* ticks) {
  rb::Assets assets = rebusan::test::game_assets();
  rebusan::add_bonus_sprites(assets);
  rebusan::test::TempDir dir;
  rb::SdlOptions so;
  so.assets = &assets;
  so.data_dir = dir.path();
  so.window_w = w, so.window_h = h;
  so.offscreen = true;
  so.audio = false;
  rb::SdlPlatform platform(so);
  std::string why;
  if (!platform.init(&why)) return std::fprintf(stderr, "idle_floor: %s\n", why.c_str()), false;
  rb::World world(platform, assets);
  rebusan::setup_game(world, {false});
  world.frame();
  if (!world.has_room(room)) return std::fprintf(stderr, "idle_floor: no screen %s\n", room.c_str()), false;
  world.goto_room(room);
  for (int i = 0; i < warm; ++i) world.frame();
  const SDL_Surface* pic = platform.picture();
  std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> was(
      SDL_ConvertSurfaceFormat(const_cast<SDL_Surface*>(pic), SDL_PIXELFORMAT_ARGB8888, 0), SDL_FreeSurface);
  first->assign(static_cast<const uint32_t*>(was->pixels), static_cast<const uint32_t*>(was->pixels) + w * h);
  for (int i = 0; i < count; ++i) {
    world.frame();
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> now(
        SDL_ConvertSurfaceFormat(const_cast<SDL_Surface*>(platform.picture()), SDL_PIXELFORMAT_ARGB8888, 0),
        SDL_FreeSurface);
    Tick t;
    t.box = changed_box(was.get(), now.get());
    for (int y = t.box.y; y < t.box.y + t.box.h; ++y) {
      const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(now->pixels) + y * now->pitch);
      t.pixels.insert(t.pixels.end(), row + t.box.x, row + t.box.x + t.box.w);
    }
    ticks->push_back(std::move(t));
    was = std::move(now);
  }
  return true;
}

void copy_in(SDL_Surface* dst, const SDL_Rect& box, const uint32_t* pixels) {
  for (int y = 0; y < box.h; ++y)
    std::memcpy(static_cast<uint8_t*>(dst->pixels) + (box.y + y) * dst->pitch + box.x * 4, pixels + y * box.w,
                size_t(box.w) * 4);
}

}  // namespace

int main(int argc, char** argv) {
  std::string room;
  bool plain = false;
  int w = 540, h = 960, warm = 90, count = 600;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    const char* v = i + 1 < argc ? argv[i + 1] : "";
    if (a == "--plain") plain = true;
    if (a == "--floor") room = v, ++i;
    if (a == "--window") std::sscanf(v, "%dx%d", &w, &h), ++i;
    if (a == "--warm") warm = std::atoi(v), ++i;
    if (a == "--record") count = std::max(1, std::atoi(v)), ++i;
  }
  if (!plain && room.empty()) {
    std::fprintf(stderr, "usage: idle_floor --plain | --floor ROOM [--window WxH] [--warm N] [--record N]\n");
    return 2;
  }
  std::vector<uint32_t> first(size_t(w) * h, 0xff808080u);
  std::vector<Tick> ticks;
  if (!plain && !record(room, w, h, warm, count, &first, &ticks)) return 1;

  if (!plain) {  // what the floor sends: for the benchmark's report
    size_t changed = 0;
    double area = 0;
    for (const Tick& t : ticks)
      if (t.box.w > 0) ++changed, area += double(t.box.w) * t.box.h;
    std::printf("{\"ticks\":%zu,\"changed\":%zu,\"box_share\":%.4f}\n", ticks.size(), changed,
                changed ? area / changed / (double(w) * h) : 0.0);
    std::fflush(stdout);
  }
  SDL_ResetHint(SDL_HINT_VIDEODRIVER);  // the offscreen recording asked for the dummy driver
  SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return std::fprintf(stderr, "idle_floor: %s\n", SDL_GetError()), 1;
  SDL_Window* win = SDL_CreateWindow(plain ? "plain" : "floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                     SDL_WINDOW_RESIZABLE);
  SDL_Surface* surface = win ? SDL_GetWindowSurface(win) : nullptr;
  if (std::strcmp(SDL_GetCurrentVideoDriver(), "x11") != 0)
    std::fprintf(stderr, "idle_floor: the %s video driver, not X11\n", SDL_GetCurrentVideoDriver());
  if (!surface || surface->format->BytesPerPixel != 4)
    return std::fprintf(stderr, "idle_floor: no window surface: %s\n", SDL_GetError()), 1;
  copy_in(surface, {0, 0, std::min(w, surface->w), std::min(h, surface->h)}, first.data());
  SDL_UpdateWindowSurface(win);
  using Clock = std::chrono::steady_clock;
  const Clock::time_point base = Clock::now();
  for (uint64_t n = 1;; ++n) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
      if (e.type == SDL_QUIT) return SDL_Quit(), 0;
      if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_EXPOSED) SDL_UpdateWindowSurface(win);
    }
    if (!ticks.empty()) {
      const Tick& t = ticks[n % ticks.size()];
      if (t.box.w > 0 && t.box.x + t.box.w <= surface->w && t.box.y + t.box.h <= surface->h) {
        copy_in(surface, t.box, t.pixels.data());
        SDL_UpdateWindowSurfaceRects(win, &t.box, 1);
      }
    }
    std::this_thread::sleep_until(base + n * std::chrono::nanoseconds(1'000'000'000 / 30));
  }
}

#endif
