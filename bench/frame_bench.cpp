// frame_bench.cpp: frames a second of four running scenes on the headless platform, and the heap
// allocations each frame makes once the scene is running.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "bonus/bonus_round.h"
#include "bonus/keyboard.h"
#include "support/sim.h"

// ---------------------------------------------------------------- counting allocator
// Replaced for this executable only: every allocation is counted, so the benchmark can say how
// many a frame makes. One relaxed increment costs next to nothing beside malloc itself.

namespace {
std::atomic<uint64_t> g_allocs{0};
bool g_measuring = false;

}  // namespace

// Called on every allocation inside a measured loop: a breakpoint here in gdb shows who allocates.
extern "C" __attribute__((noinline)) void rebusan_bench_alloc_in_frame() { asm volatile(""); }

namespace {
void* counted(std::size_t n) {
  g_allocs.fetch_add(1, std::memory_order_relaxed);
  if (g_measuring) rebusan_bench_alloc_in_frame();
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}

void* counted_aligned(std::size_t n, std::align_val_t al) {
  g_allocs.fetch_add(1, std::memory_order_relaxed);
  const std::size_t a = static_cast<std::size_t>(al);
  if (void* p = std::aligned_alloc(a, (n + a - 1) / a * a)) return p;
  throw std::bad_alloc();
}
}  // namespace

void* operator new(std::size_t n) { return counted(n); }
void* operator new[](std::size_t n) { return counted(n); }
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
  g_allocs.fetch_add(1, std::memory_order_relaxed);
  return std::malloc(n ? n : 1);
}
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept {
  g_allocs.fetch_add(1, std::memory_order_relaxed);
  return std::malloc(n ? n : 1);
}
void* operator new(std::size_t n, std::align_val_t al) { return counted_aligned(n, al); }
void* operator new[](std::size_t n, std::align_val_t al) { return counted_aligned(n, al); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }

namespace rebusan {
namespace {

const rb::Assets& bench_assets() {
  static const rb::Assets assets = [] {
    rb::Assets a = test::game_assets();
    add_bonus_sprites(a);
    return a;
  }();
  return assets;
}

// What the recorder keeps grows with the run; a real run's script reads and empties it the same
// way, so emptying it (which keeps its memory) leaves only what the frame itself costs.
void drain(test::Sim& sim) {
  sim.rec.sounds.clear();
  sim.rec.calls.clear();
  sim.rec.messages.clear();
  sim.rec.open_messages.clear();
}

// A scene: set up, then one call of step() per frame measured.
struct Scene {
  virtual ~Scene() = default;
  virtual bool setup(std::string* why) = 0;
  virtual void step() { sim.frames(1); }
  // Still the scene it set out to be, after the measured frames.
  virtual bool still(std::string* why) { return expect_room(sim, room.c_str(), why); }
  test::Sim sim{&bench_assets()};
  std::string room;

  bool expect_room(const test::Sim& s, const char* name, std::string* why) {
    room = name;
    if (s.room() == name) return true;
    *why = std::string("expected screen ") + name + ", got " + s.room();
    return false;
  }
};

// Level 0 in play: the picture has slid in, nothing touched.
struct LevelScene : Scene {
  bool setup(std::string* why) override {
    sim.start();
    sim.frames(1);
    sim.level(0);
    sim.frames(90);
    return expect_room(sim, "lvl0", why);
  }
};

// The win overlay of level 0, after every tween has settled.
struct WinScene : Scene {
  bool setup(std::string* why) override {
    sim.start();
    sim.frames(1);
    sim.level(0);
    sim.frames(90);
    sim.solve();
    sim.frames(150);
    if (sim.g().Gwin < 0.5) {
      *why = "level 0 not won";
      return false;
    }
    return expect_room(sim, "lvl0", why);
  }
};

// The bonus round rm1 after the start button, a letter typed by an injected tap every other frame
// (down in one frame, up in the next); the line is cleared every 12 letters, and the clock is
// wound back before it runs out, so the round never ends.
struct BonusScene : Scene {
  struct Point {
    double x, y;
  };
  std::vector<Point> letters;
  Point clear{0, 0};
  uint64_t n = 0;
  int typed = 0;

  static Point centre(const rb::Entity& k) {
    return {2 * (k.x + k.sprite_width() / 2), 2 * (k.y + k.sprite_height() / 2)};
  }
  bool setup(std::string* why) override {
    sim.start();
    sim.frames(1);
    sim.g().Gcatlvl.at(0) = 4;
    sim.world.goto_room("rm1");
    sim.frames(2);
    if (!expect_room(sim, "rm1", why)) return false;
    const rb::Entity& start = *sim.world.first<ook>();
    const rb::SpriteDef& art = sim.world.assets().sprite_def(start.sprite);
    sim.tap(2 * (start.x - art.origin_x + art.width / 2), 2 * (start.y - art.origin_y + art.height / 2));
    sim.frames(4 * 30);  // the 3-2-1 countdown
    for (char c : std::string("REBUSAN")) {
      sim.world.each<letter_key>([&](letter_key& k) {
        if (k.letter() == c) letters.push_back(centre(k));
      });
    }
    clear = centre(*sim.world.first<oHAPUS>());
    size_t longest = 0;
    for (int i = 0; i < 400; ++i) {  // every key has been pressed and every text drawn
      step();
      longest = std::max(longest, sim.g().text.size());
    }
    if (longest < 10) {
      *why = "the taps type nothing";
      return false;
    }
    if (!sim.world.exists<oTimer2>()) {
      *why = "the round's clock is not running";
      return false;
    }
    return expect_room(sim, "rm1", why);
  }
  bool still(std::string* why) override {
    if (!sim.world.exists<oTimer2>()) return (*why = "the round's clock stopped", false);
    return Scene::still(why);
  }
  void step() override {
    Globals& g = sim.g();
    if (g.waktu < 10) g.waktu = 29;
    if (n % 2 == 0) {
      const Point p = typed % 12 == 11 ? clear : letters[size_t(typed) % letters.size()];
      sim.rec.inject_input({rb::InputEvent::PointerDown, p.x, p.y, 0});
      ++typed;
    } else {
      sim.rec.inject_input(
          {rb::InputEvent::PointerUp, sim.world.pointer().display_x, sim.world.pointer().display_y, 0});
    }
    ++n;
    sim.frames(1);
    drain(sim);
  }
};

// The level list lvlMap dragged: view 0 taken to the middle of the room, then a finger beside the
// rows moves up and down by 900 display pixels, one step a frame, and never lets go.
struct ListScene : Scene {
  uint64_t n = 0;
  double top = 0, bottom = 0;  // view 0's extremes over the measured frames

  bool setup(std::string* why) override {
    sim.start();
    sim.frames(1);
    sim.g().Gcatlvl.at(0) = 40;
    sim.world.goto_room("lvlMap");
    sim.frames(2);
    if (!expect_room(sim, "lvlMap", why)) return false;
    sim.world.view(0).y = 0;  // the list opens at the current row; scroll from its top
    const double target = (sim.world.room_height() - sim.world.view(0).h) / 2;
    // Two drags upwards of half the way each; a display pixel is a room pixel here.
    for (int d = 0; d < 2; ++d) {
      const double dy = target / 2;
      sim.press(40, 1700);  // left of the rows, so the release opens nothing
      sim.frames(1);
      for (int i = 1; i <= 8; ++i) {
        sim.move(40, 1700 - dy * i / 8);
        sim.frames(1);
      }
      sim.release();
      sim.frames(1);
    }
    sim.frames(60);
    if (std::abs(sim.world.view(0).y - target) > 2) {
      *why = "view 0 at " + std::to_string(sim.world.view(0).y) + ", not " + std::to_string(target);
      return false;
    }
    sim.press(40, 1400);
    sim.frames(1);
    top = bottom = sim.world.view(0).y;
    return expect_room(sim, "lvlMap", why);
  }
  void step() override {
    const int i = int(n++ % 60);
    sim.move(40, 1400 - 30.0 * (i < 30 ? i : 60 - i));
    sim.frames(1);
    top = std::min(top, sim.world.view(0).y);
    bottom = std::max(bottom, sim.world.view(0).y);
  }
  bool still(std::string* why) override {
    if (bottom - top < 400) return (*why = "the list hardly moved: " + std::to_string(bottom - top), false);
    return Scene::still(why);
  }
};

template <class S>
void run_scene(benchmark::State& state) {
  auto scene = std::make_unique<S>();
  std::string why;
  if (!scene->setup(&why)) {
    state.SkipWithError(why.c_str());
    return;
  }
  for (int i = 0; i < 1000; ++i) scene->step();  // warm: every buffer has its size
  drain(scene->sim);
  const uint64_t before = g_allocs.load(std::memory_order_relaxed);
  g_measuring = true;
  for (auto _ : state) {
    scene->step();
    drain(scene->sim);
  }
  g_measuring = false;
  const uint64_t allocs = g_allocs.load(std::memory_order_relaxed) - before;
  state.SetItemsProcessed(int64_t(state.iterations()));
  state.counters["allocs_per_frame"] = benchmark::Counter(double(allocs), benchmark::Counter::kAvgIterations);
  state.counters["frames_per_s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["draw_calls"] = double(scene->sim.rec.drawn().size());
  state.counters["entities"] = double(scene->sim.world.live_count());
  if (!scene->still(&why)) state.SkipWithError(("the scene changed while measured: " + why).c_str());
}

}  // namespace
}  // namespace rebusan

BENCHMARK(rebusan::run_scene<rebusan::LevelScene>)->Name("frame/level_in_play");
BENCHMARK(rebusan::run_scene<rebusan::WinScene>)->Name("frame/win_overlay");
BENCHMARK(rebusan::run_scene<rebusan::BonusScene>)->Name("frame/bonus_typing");
BENCHMARK(rebusan::run_scene<rebusan::ListScene>)->Name("frame/list_dragged");

BENCHMARK_MAIN();
