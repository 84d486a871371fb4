// Drawing only what changed: which draw operations differ between frames, the boxes cut around
// opaque ones, raster shapes, and, on the game itself, every changed-box frame against one drawn whole.
#include "platform/sdl/damage.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "app/game.h"
#include "bonus/bonus_round.h"
#include "bonus/keyboard.h"
#include "picture/board.h"
#include "platform/sdl/sdl_internal.h"
#include "platform/sdl/sdl_platform.h"
#include "runtime/recorder.h"
#include "support/sim.h"

namespace rb::sdl {
namespace {

// Frames as strings: one letter a draw operation, equal letters the same operation.
TEST(Damage, TheOperationsWithoutACounterpartAreMarked) {
  struct Case {
    const char* what;
    std::string was, now;
    std::string gone, come;  // 'x' under each marked entry
  } cases[] = {
      {"a frame identical to the last", "abcd", "abcd", "....", "...."},
      {"an operation that disappears", "abcd", "acd", ".x..", "..."},
      {"an operation that comes", "abc", "abxc", "...", "..x."},
      {"an operation that moves or changes", "abcd", "abXd", "..x.", "..x."},
      {"two operations that change order", "ab", "ba", "x.", ".x"},
      {"one that goes from the front to the back", "abcde", "bcdea", "x....", "....x"},
      {"a new frame altogether", "abc", "xyz", "xxx", "xxx"},
      {"the first frame", "", "ab", "", "xx"},
      {"a screen left", "ab", "", "xx", ""},
  };
  std::vector<uint8_t> gone, come;
  auto marks = [](const std::vector<uint8_t>& m) {
    std::string s;
    for (uint8_t v : m) s += v ? 'x' : '.';
    return s;
  };
  for (const Case& c : cases) {
    diff_lists(
        c.was.size(), c.now.size(), [&](size_t i, size_t j) { return c.was[i] == c.now[j]; }, &gone, &come);
    EXPECT_EQ(marks(gone), c.gone) << c.what;
    EXPECT_EQ(marks(come), c.come) << c.what;
    // What stays unmarked is the same, in the same order: a common subsequence.
    std::string kept_was, kept_now;
    for (size_t i = 0; i < c.was.size(); ++i)
      if (!gone[i]) kept_was += c.was[i];
    for (size_t j = 0; j < c.now.size(); ++j)
      if (!come[j]) kept_now += c.now[j];
    EXPECT_EQ(kept_was, kept_now) << c.what;
  }
}

// A box less a few others, on a small grid: the pieces cover exactly what is left, once each.
TEST(Damage, ABoxLessOthersIsCutIntoPiecesThatCoverWhatIsLeftOnce) {
  std::mt19937 rng(7);
  auto random_box = [&] {
    const int x = int(rng() % 48), y = int(rng() % 48);
    return Box{x, y, int(rng() % 24) + 1, int(rng() % 24) + 1};
  };
  for (int round = 0; round < 300; ++round) {
    const Box a = random_box();
    std::vector<Box> cover(rng() % 5);
    for (Box& b : cover) b = random_box();
    std::vector<Box> pieces;
    subtract(a, cover, &pieces);
    for (int y = 0; y < 72; ++y)
      for (int x = 0; x < 72; ++x) {
        const Box px{x, y, 1, 1};
        bool covered = false;
        for (const Box& b : cover) covered |= contains(b, px);
        int hits = 0;
        for (const Box& p : pieces) hits += contains(p, px);
        ASSERT_EQ(hits, contains(a, px) && !covered ? 1 : 0) << "round " << round << " at " << x << "," << y;
      }
  }
}

TEST(Damage, TheBoxesToDrawAgainMergeUntilApartAndFew) {
  DamageList d;
  d.add({0, 0, 100, 100});
  d.add({50, 50, 100, 100});  // overlaps the first
  d.add({400, 400, 10, 10});  // far away
  d.add({-20, 390, 30, 30});  // half outside the bounds
  d.finish({0, 0, 540, 960});
  ASSERT_EQ(d.boxes().size(), 3u);
  EXPECT_EQ(d.boxes()[0], (Box{0, 0, 150, 150}));
  EXPECT_EQ(d.boxes()[2], (Box{0, 390, 10, 30}));
  DamageList many;
  for (int i = 0; i < 40; ++i) many.add({i * 13, (i * 29) % 900, 8, 8});
  many.finish({0, 0, 540, 960}, 6);
  EXPECT_LE(many.boxes().size(), 6u);
  for (size_t i = 0; i < many.boxes().size(); ++i)
    for (size_t j = i + 1; j < many.boxes().size(); ++j)
      EXPECT_TRUE(intersect(many.boxes()[i], many.boxes()[j]).empty()) << "no pixel drawn twice";
  EXPECT_GE(many.area(), 40 * 64);
}

// A card with round corners: its opaque core is copied, so it must hold nothing but opaque pixels,
// at its own size and stretched to others; and nothing outside its visible box may show.
TEST(Damage, ARoundCorneredCardHasAnOpaqueCoreThatStaysOpaqueWhenStretched) {
  const std::string card = R"(<svg xmlns="http://www.w3.org/2000/svg" width="450" height="75">)"
                           R"(<rect x="2" y="1" width="446" height="73" rx="18" fill="#3a7"/></svg>)";
  SDL_RWops* rw = SDL_RWFromConstMem(card.data(), int(card.size()));
  auto raster = Raster::make(IMG_LoadSizedSVG_RW(rw, 450, 75), 1);
  SDL_RWclose(rw);
  ASSERT_TRUE(raster);
  EXPECT_FALSE(raster->opaque());
  EXPECT_GT(raster->shape().core.area(), 450 * 75 / 2) << "most of the card is copied";
  auto check = [](Raster& r, const char* what) {
    const SDL_Surface* s = r.blended();
    for (int y = 0; y < s->h; ++y)
      for (int x = 0; x < s->w; ++x) {
        const Uint32 a = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch)[x] >> 24;
        const Box px{x, y, 1, 1};
        if (contains(r.shape().core, px)) {
          ASSERT_EQ(a, 0xffu) << what << " core at " << x << "," << y;
        }
        if (!contains(r.shape().visible, px)) {
          ASSERT_EQ(a, 0u) << what << " outside at " << x << "," << y;
        }
      }
  };
  check(*raster, "own size");
  for (const auto& [w, h] : {std::pair{297, 50}, std::pair{441, 73}, std::pair{900, 150}, std::pair{61, 10}}) {
    auto s = stretched(*raster, w, h, 2);
    ASSERT_TRUE(s);
    check(*s, (std::to_string(w) + "x" + std::to_string(h)).c_str());
  }
}

}  // namespace
}  // namespace rb::sdl

namespace {

// The game on the desktop platform with every changed-box frame checked against the same frame
// drawn whole: the level, its win overlay (the dimmed level kept as a layer), the list dragged, the
// bonus round typed, a message over it, and all of it in a wide window whose bars carry the backdrop.
class Drawn : public ::testing::TestWithParam<std::pair<int, int>> {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    assets_ = rebusan::test::game_assets();
    rebusan::add_bonus_sprites(assets_);
    rb::SdlOptions so;
    so.assets = &assets_;
    so.data_dir = dir_.path();
    so.window_w = GetParam().first;
    so.window_h = GetParam().second;
    so.offscreen = true;
    so.audio = false;
    so.seed = 1;
    so.verify_frames = true;
    platform_ = std::make_unique<rb::SdlPlatform>(so);
    std::string why;
    ASSERT_TRUE(platform_->init(&why)) << why;
    rec_ = std::make_unique<rb::Recorder>(*platform_);
    world_ = std::make_unique<rb::World>(*rec_, assets_);
    rebusan::setup_game(*world_, {false});
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) {
      platform_->pump();
      world_->frame();
    }
  }
  void tap(double x, double y) {
    rec_->inject_input({rb::InputEvent::PointerDown, x, y, 0});
    frames(1);
    rec_->inject_input({rb::InputEvent::PointerUp, x, y, 0});
    frames(1);
  }
  void centre(const rb::Entity& e, double* x, double* y) {  // of a bonus room's entity, on the display
    const rb::SpriteDef& art = assets_.sprite_def(e.sprite);
    *x = 2 * (e.x - art.origin_x + art.width / 2);
    *y = 2 * (e.y - art.origin_y + art.height / 2);
  }

  rb::Assets assets_;
  rebusan::test::TempDir dir_;
  std::unique_ptr<rb::SdlPlatform> platform_;
  std::unique_ptr<rb::Recorder> rec_;
  std::unique_ptr<rb::World> world_;
};

TEST_P(Drawn, EveryChangedBoxFrameIsTheFrameDrawnWhole) {
  frames(60);  // the splash and the loading screen
  EXPECT_EQ(platform_->mismatched_frames(), 0u) << "start-up";
  rebusan::G(*world_).Gcatlvl.at(0) = 0;
  world_->goto_room("lvl0");
  frames(90);
  std::string missing;
  for (rb::Handle h : rebusan::G(*world_).Gmat)
    if (auto* slot = world_->get<rebusan::btn_input_done>(h); slot && slot->csel.empty()) missing += slot->c;
  for (char c : missing) {
    rebusan::btn_input* tile = nullptr;
    world_->each<rebusan::btn_input>([&](rebusan::btn_input& t) {
      if (!tile && t.c == std::string(1, c)) tile = &t;
    });
    if (tile) tap(tile->x, tile->y);
  }
  frames(120);
  EXPECT_GT(rebusan::G(*world_).Gwin, 0.5) << "the level is won";
  EXPECT_EQ(platform_->mismatched_frames(), 0u) << "the level and its win overlay";
  rebusan::G(*world_).Gcatlvl.at(0) = 40;
  world_->goto_room("lvlMap");
  frames(2);
  rec_->inject_input({rb::InputEvent::PointerDown, 40, 1400, 0});
  for (int i = 0; i < 40; ++i) {
    rec_->inject_input({rb::InputEvent::PointerMove, 40, 1400 - 37.0 * (i < 20 ? i : 40 - i), 0});
    frames(1);
  }
  rec_->inject_input({rb::InputEvent::PointerUp, 40, 1400, 0});
  frames(30);
  EXPECT_EQ(platform_->mismatched_frames(), 0u) << "the list dragged";
  rebusan::G(*world_).Gcatlvl.at(0) = 4;
  world_->goto_room("rm1");
  frames(2);
  double x, y;
  centre(*world_->first<rebusan::ook>(), &x, &y);
  tap(x, y);
  frames(120);
  for (char c : std::string("KATA")) {
    rebusan::letter_key* key = nullptr;
    world_->each<rebusan::letter_key>([&](rebusan::letter_key& k) {
      if (!key && k.letter() == c) key = &k;
    });
    ASSERT_NE(key, nullptr);
    centre(*key, &x, &y);
    tap(x, y);
  }
  platform_->show_message("Progres tidak dapat disimpan.");
  frames(10);
  EXPECT_EQ(platform_->mismatched_frames(), 0u) << "the bonus round and a message over it";
  const uint64_t drawn = platform_->frames_presented();
  platform_->begin_frame(0);
  platform_->end_frame();
  platform_->begin_frame(0);
  platform_->end_frame();
  EXPECT_EQ(platform_->frames_presented(), drawn + 1) << "a frame that shows what the last showed is not drawn";
}

INSTANTIATE_TEST_SUITE_P(Windows, Drawn, ::testing::Values(std::pair{540, 960}, std::pair{768, 1024}),
                         [](const auto& info) {
                           return std::to_string(info.param.first) + "x" + std::to_string(info.param.second);
                         });

}  // namespace
