// sdl_platform_test.cpp: the desktop platform offscreen: colour order, letterbox, blending, pointer
// letterboxing, keys, storage, the texture caches.
#include "platform/sdl/sdl_platform.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <array>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "platform/sdl/sdl_internal.h"
#include "runtime/assets.h"

namespace rb {
namespace {

const char* kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

bool exists(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0;
}

// A PNG file's pixels as RGB24, or null.
SDL_Surface* load_rgb24(const std::string& path) {
  SDL_Surface* png = IMG_Load(path.c_str());
  if (!png) return nullptr;
  SDL_Surface* rgb = SDL_ConvertSurfaceFormat(png, SDL_PIXELFORMAT_RGB24, 0);
  SDL_FreeSurface(png);
  return rgb;
}

// A 600 x 960 offscreen window: the 540 x 960 picture sits between two 30-pixel bars.
class SdlPlatformTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    char tmpl[] = "/tmp/rb_sdl_test_XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    dir_ = tmpl;
    font_ = assets_.add_font({"fen_01", kFont, 200});
    SdlOptions opt;
    opt.assets = &assets_;
    opt.data_dir = dir_ + "/saves";
    opt.window_w = 600;
    opt.window_h = 960;
    opt.offscreen = true;
    opt.audio = false;
    platform_ = std::make_unique<SdlPlatform>(opt);
    std::string error;
    ASSERT_TRUE(platform_->init(&error)) << error;
  }
  void TearDown() override {
    platform_.reset();
    std::filesystem::remove_all(dir_);
  }

  // Colour of one pixel of the saved screenshot, as 0xRRGGBB.
  uint32_t screenshot_pixel(int x, int y) {
    const std::string png = dir_ + "/shot.png";
    EXPECT_TRUE(platform_->save_screenshot(png));
    SDL_Surface* loaded = IMG_Load(png.c_str());
    EXPECT_NE(loaded, nullptr) << IMG_GetError();
    if (!loaded) return 0xdeadbeef;
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB24, 0);
    const uint8_t* p = static_cast<const uint8_t*>(rgb->pixels) + y * rgb->pitch + x * 3;
    const uint32_t colour = uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2];
    SDL_FreeSurface(rgb);
    SDL_FreeSurface(loaded);
    return colour;
  }

  std::vector<InputEvent> push_and_poll(std::vector<SDL_Event> events) {
    for (SDL_Event& e : events) SDL_PushEvent(&e);
    platform_->pump();
    std::vector<InputEvent> out;
    platform_->poll_input(out);
    return out;
  }

  Assets assets_;
  int font_ = -1;
  std::string dir_;
  std::unique_ptr<SdlPlatform> platform_;
};

SDL_Event mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  if (type == SDL_MOUSEMOTION) {
    e.motion.which = which;
    e.motion.x = x;
    e.motion.y = y;
  } else {
    e.button.button = button;
    e.button.which = which;
    e.button.x = x;
    e.button.y = y;
  }
  return e;
}

SDL_Event finger(Uint32 type, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = 7;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

SDL_Event key(SDL_Keycode sym, SDL_Scancode sc, bool repeat = false) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = sym;
  e.key.keysym.scancode = sc;
  e.key.repeat = repeat;
  return e;
}

TEST_F(SdlPlatformTest, ColoursAreStoredRedInTheLowByte) {
  struct Case {
    uint32_t game_colour, rgb;
  } cases[] = {{0x0000ff, 0xff0000}, {0x00ff00, 0x00ff00}, {0xff0000, 0x0000ff}};
  for (const Case& c : cases) {
    platform_->begin_frame(c.game_colour);
    platform_->end_frame();
    EXPECT_EQ(screenshot_pixel(300, 480), c.rgb) << std::hex << c.game_colour;
  }
  if (!exists(kFont)) GTEST_SKIP() << "no " << kFont;
  TextCall text;
  text.font = font_;
  text.text = "\xe2\x96\x88";  // a full block glyph
  text.x = 540;
  text.y = 960;
  text.halign = HAlign::Center;
  text.valign = VAlign::Middle;
  text.colour = 255;
  platform_->begin_frame(0);
  platform_->draw_text(text);
  platform_->end_frame();
  EXPECT_EQ(screenshot_pixel(300, 480), 0xff0000u);
  text.alpha = 0.5;  // a fading text blends at its alpha
  platform_->begin_frame(0);
  platform_->draw_text(text);
  platform_->end_frame();
  EXPECT_NEAR(int(screenshot_pixel(300, 480) >> 16), 128, 2);
}

TEST_F(SdlPlatformTest, PointerPositionsAreMappedThroughTheLetterbox) {
  struct Case {
    const char* what;
    std::vector<SDL_Event> events;
    InputEvent::Kind press, release;
    double x, y;
  } cases[] = {
      {"mouse at the centre",
       {mouse(SDL_MOUSEBUTTONDOWN, 300, 480), mouse(SDL_MOUSEBUTTONUP, 300, 480)},
       InputEvent::PointerDown,
       InputEvent::PointerUp,
       540,
       960},
      {"mouse at the bottom-right corner",
       {mouse(SDL_MOUSEBUTTONDOWN, 570, 960), mouse(SDL_MOUSEBUTTONUP, 570, 960)},
       InputEvent::PointerDown,
       InputEvent::PointerUp,
       1080,
       1920},
      {"finger",
       {finger(SDL_FINGERDOWN, 0.05f, 0.25f), finger(SDL_FINGERUP, 0.05f, 0.25f)},
       InputEvent::PointerDown,
       InputEvent::PointerUp,
       0,
       480},
      {"right button",
       {mouse(SDL_MOUSEBUTTONDOWN, 300, 240, SDL_BUTTON_RIGHT), mouse(SDL_MOUSEBUTTONUP, 300, 240, SDL_BUTTON_RIGHT)},
       InputEvent::RightDown,
       InputEvent::RightUp,
       540,
       480},
  };
  for (const Case& c : cases) {
    const auto got = push_and_poll(c.events);
    ASSERT_EQ(got.size(), 2u) << c.what;
    EXPECT_EQ(got[0].kind, c.press) << c.what;
    EXPECT_EQ(got[1].kind, c.release) << c.what;
    EXPECT_DOUBLE_EQ(got[0].x, c.x) << c.what;
    EXPECT_DOUBLE_EQ(got[0].y, c.y) << c.what;
  }
  const auto from_touch = push_and_poll({mouse(SDL_MOUSEBUTTONDOWN, 300, 480, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID)});
  EXPECT_TRUE(from_touch.empty()) << "mouse events made up from touch are ignored";
}

TEST_F(SdlPlatformTest, AMessageTakesTheTapThatClosesIt) {
  platform_->show_message("Benar!#Lanjut");
  const std::vector<SDL_Event> tap = {mouse(SDL_MOUSEBUTTONDOWN, 300, 480), mouse(SDL_MOUSEMOTION, 310, 480),
                                      mouse(SDL_MOUSEBUTTONUP, 310, 480)};
  EXPECT_TRUE(push_and_poll(tap).empty());
  EXPECT_FALSE(platform_->message_open());
  EXPECT_EQ(push_and_poll(tap).size(), 3u) << "with the message gone, taps reach the game";
}

// A message takes the keys: Enter or Space is its OK, other keys do nothing; the game sees none of them,
// but a key it saw go down before the message came still gets its release.
TEST_F(SdlPlatformTest, AMessageTakesTheKeysEnterOrSpaceClosesIt) {
  auto up = [](SDL_Event e) {
    e.type = SDL_KEYUP;
    return e;
  };
  const SDL_Event q = key(SDLK_q, SDL_SCANCODE_Q), enter = key(SDLK_RETURN, SDL_SCANCODE_RETURN),
                  space = key(SDLK_SPACE, SDL_SCANCODE_SPACE);
  EXPECT_EQ(push_and_poll({q}).size(), 1u);
  for (const SDL_Event& ok : {enter, space}) {
    platform_->show_message("Benar!");
    EXPECT_TRUE(push_and_poll({key(SDLK_a, SDL_SCANCODE_A), up(key(SDLK_a, SDL_SCANCODE_A))}).empty());
    EXPECT_TRUE(platform_->message_open());
    EXPECT_TRUE(push_and_poll({ok}).empty());
    EXPECT_FALSE(platform_->message_open());
    EXPECT_TRUE(push_and_poll({up(ok)}).empty()) << "its release is the message's too";
  }
  const auto released = push_and_poll({up(q)});
  ASSERT_EQ(released.size(), 1u);
  EXPECT_EQ(released[0].kind, InputEvent::KeyUp);
}

// A notch of the wheel towards the player scrolls towards the end; a touchpad's swipe comes in fractions.
TEST_F(SdlPlatformTest, TheWheelArrivesInDisplayPixelsWhereThePointerIs) {
  auto wheel = [](float notches, Uint32 direction = SDL_MOUSEWHEEL_NORMAL) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.y = int(notches);
    e.wheel.preciseY = notches;
    e.wheel.direction = direction;
    e.wheel.mouseX = 300;
    e.wheel.mouseY = 240;
    return e;
  };
  const auto got = push_and_poll({wheel(-1), wheel(0.5f), wheel(1, SDL_MOUSEWHEEL_FLIPPED)});
  ASSERT_EQ(got.size(), 3u);
  EXPECT_EQ(got[0].kind, InputEvent::Wheel);
  EXPECT_DOUBLE_EQ(got[0].x, 540);
  EXPECT_DOUBLE_EQ(got[0].y, 480);
  EXPECT_GT(got[0].wheel, 100) << "towards the player: towards the end";
  EXPECT_DOUBLE_EQ(got[1].wheel, -got[0].wheel / 2);
  EXPECT_DOUBLE_EQ(got[2].wheel, got[0].wheel) << "a flipped wheel turns the same way on the screen";
  platform_->show_message("Benar!");
  EXPECT_TRUE(push_and_poll({wheel(-1)}).empty()) << "nothing scrolls under a message";
}

TEST_F(SdlPlatformTest, KeysArriveAsTheGameCodes) {
  struct Case {
    SDL_Keycode sym;
    SDL_Scancode sc;
    int code;
  } cases[] = {
      {SDLK_ESCAPE, SDL_SCANCODE_ESCAPE, 8},         {SDLK_q, SDL_SCANCODE_Q, 81},
      {SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE, 264}, {SDLK_DELETE, SDL_SCANCODE_DELETE, 46},
      {SDLK_SPACE, SDL_SCANCODE_SPACE, 32},          {SDLK_KP_0, SDL_SCANCODE_KP_0, 96},
      {SDLK_KP_9, SDL_SCANCODE_KP_9, 105},           {SDLK_KP_MULTIPLY, SDL_SCANCODE_KP_MULTIPLY, 106},
      {SDLK_RETURN, SDL_SCANCODE_RETURN, 13},        {SDLK_KP_ENTER, SDL_SCANCODE_KP_ENTER, 13},
  };
  for (const Case& c : cases) {
    const auto got = push_and_poll({key(c.sym, c.sc), key(c.sym, c.sc, true)});
    ASSERT_EQ(got.size(), 1u) << "repeats are dropped, key " << c.code;
    EXPECT_EQ(got[0].kind, InputEvent::KeyDown);
    EXPECT_EQ(got[0].key, c.code);
  }
}

TEST_F(SdlPlatformTest, SavesGoToTheDataFolderAtomically) {
  EXPECT_FALSE(platform_->file_exists("data.ini"));
  EXPECT_EQ(platform_->read_file("data.ini").status, FileRead::Missing);
  ASSERT_TRUE(platform_->write_file_atomic("data.ini", "[a]\nlevel=1\n"));
  ASSERT_TRUE(platform_->write_file_atomic("data.ini", "[a]\nlevel=2\n"));
  EXPECT_TRUE(platform_->file_exists("data.ini"));
  EXPECT_EQ(platform_->read_file("data.ini").text, "[a]\nlevel=2\n");
  EXPECT_TRUE(exists(dir_ + "/saves/data.ini"));
  EXPECT_FALSE(exists(dir_ + "/saves/data.ini.tmp"));
}

}  // namespace
}  // namespace rb

namespace rb {
namespace {

// A 1080 x 1920 sprite, red above and blue below, too large to rasterise again at every start.
int add_big_sprite(Assets& assets) {
  SpriteDef big{"big", 1, 1080, 1920, 0, 0, {}, nullptr};
  big.make_svg = [](int) {
    return std::string(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="1080" height="1920">)"
        R"(<rect width="1080" height="960" fill="#ff0000"/><rect y="960" width="1080" height="960" fill="#0000ff"/></svg>)");
  };
  return assets.add_sprite(big);
}

// One frame of the sprite offscreen at 540 x 960 with the raster folders given (below dir); the
// colours at a point of its top and of its bottom half (unless top is null). The platform is gone when it returns, so the
// cache files it had to write are written.
void draw_big(const Assets& assets, int id, const std::string& dir, uint32_t* top, uint32_t* bottom,
              const std::string& cache = "/raster", const std::string& shipped = "") {
  SdlOptions opt;
  opt.assets = &assets;
  opt.data_dir = dir + "/saves";
  opt.offscreen = true;
  opt.audio = false;
  opt.raster_cache_dir = dir + cache;
  if (!shipped.empty()) opt.shipped_raster_dir = dir + shipped;
  SdlPlatform p(opt);
  std::string error;
  ASSERT_TRUE(p.init(&error)) << error;
  p.begin_frame(0);
  p.begin_view({});
  p.draw_sprite({id, 0, 0, 0, 1, 1, 0, 1});
  p.end_frame();
  if (!top) return;  // the raster alone
  ASSERT_TRUE(p.save_screenshot(dir + "/shot.png"));
  SDL_Surface* s = load_rgb24(dir + "/shot.png");
  ASSERT_NE(s, nullptr);
  auto at = [&](int y) {
    const uint8_t* px = static_cast<const uint8_t*>(s->pixels) + y * s->pitch + 270 * 3;
    return uint32_t(px[0]) << 16 | uint32_t(px[1]) << 8 | px[2];
  };
  *top = at(100);
  *bottom = at(860);
  SDL_FreeSurface(s);
}

std::vector<std::string> files_in(const std::string& dir) {
  std::vector<std::string> names;
  if (exists(dir))
    for (auto& f : std::filesystem::directory_iterator(dir)) names.push_back(f.path().filename().string());
  return names;
}

// Large pictures are rasterised once and then read back from the cache: the same pixels.
TEST(SdlRasterCache, ALargeSpriteIsKeptAsPngAndDrawnTheSameFromIt) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  char tmpl[] = "/tmp/rb_raster_test_XXXXXX";
  ASSERT_NE(mkdtemp(tmpl), nullptr);
  const std::string dir = tmpl;
  Assets assets;
  const int id = add_big_sprite(assets);
  auto draw = [&](uint32_t* top, uint32_t* bottom, const std::string& cache = "/raster",
                  const std::string& shipped = "") { draw_big(assets, id, dir, top, bottom, cache, shipped); };
  uint32_t top1 = 0, bottom1 = 0, top2 = 0, bottom2 = 0;
  draw(&top1, &bottom1);
  size_t cached = 0;
  for (auto& f : std::filesystem::directory_iterator(dir + "/raster")) cached += f.path().extension() == ".png";
  EXPECT_EQ(cached, 1u);
  draw(&top2, &bottom2);
  EXPECT_EQ(top1, 0xff0000u);
  EXPECT_EQ(bottom1, 0x0000ffu);
  EXPECT_EQ(top2, top1);
  EXPECT_EQ(bottom2, bottom1);
  // The rasters a build ships are read when the player's cache has none, and not copied into it.
  std::filesystem::rename(dir + "/raster", dir + "/shipped");
  uint32_t top3 = 0, bottom3 = 0;
  draw(&top3, &bottom3, "/raster", "/shipped");
  EXPECT_EQ(top3, top1);
  EXPECT_EQ(bottom3, bottom1);
  EXPECT_FALSE(exists(dir + "/raster")) << "a shipped raster is not written again";
  std::filesystem::remove_all(dir);
}

// A window of a size no raster was made for starts on one of another size, stretched, and shows
// the exact raster once the worker has made it (and kept it for the next start).
TEST(SdlRasterCache, AnotherSizeStandsInUntilTheExactOneIsMade) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  char tmpl[] = "/tmp/rb_raster_test_XXXXXX";
  ASSERT_NE(mkdtemp(tmpl), nullptr);
  const std::string dir = tmpl;
  Assets assets;
  const int id = add_big_sprite(assets);
  uint32_t top = 0, bottom = 0;
  draw_big(assets, id, dir, &top, &bottom);  // the build's raster, at 540 x 960
  std::filesystem::rename(dir + "/raster", dir + "/shipped");
  auto open = [&](bool quick, const std::string& cache) {
    SdlOptions opt;
    opt.assets = &assets;
    opt.data_dir = dir + "/saves";
    opt.offscreen = true;
    opt.audio = false;
    opt.window_w = 720;
    opt.window_h = 1280;
    opt.raster_cache_dir = dir + cache;
    opt.shipped_raster_dir = dir + "/shipped";
    opt.quick_start = quick;
    auto p = std::make_unique<SdlPlatform>(opt);
    std::string error;
    EXPECT_TRUE(p->init(&error)) << error;
    return p;
  };
  auto frame = [&](SdlPlatform& p, const std::string& png) {
    p.begin_frame(0);
    p.begin_view({});
    p.draw_sprite({id, 0, 0, 0, 1, 1, 0, 1});
    p.end_frame();
    EXPECT_TRUE(p.save_screenshot(png));
    std::ifstream in(png, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  std::string exact;
  {
    auto p = open(false, "/exact");
    exact = frame(*p, dir + "/exact.png");
  }
  auto p = open(true, "/raster");
  const std::string first = frame(*p, dir + "/first.png");
  SDL_Surface* s = load_rgb24(dir + "/first.png");
  ASSERT_NE(s, nullptr);
  auto rgb = [&](int x, int y) {
    const uint8_t* px = static_cast<const uint8_t*>(s->pixels) + y * s->pitch + x * 3;
    return uint32_t(px[0]) << 16 | uint32_t(px[1]) << 8 | px[2];
  };
  EXPECT_EQ(rgb(360, 100), 0xff0000u) << "the stand-in, from its first frame";
  EXPECT_EQ(rgb(360, 1180), 0x0000ffu);
  SDL_FreeSurface(s);
  bool same = first == exact;
  for (int i = 0; i < 500 && !same; ++i) {  // the worker takes some tens of milliseconds
    SDL_Delay(10);
    same = frame(*p, dir + "/later.png") == exact;
  }
  EXPECT_TRUE(same) << "the exact raster replaces the stand-in";
  p.reset();
  EXPECT_EQ(files_in(dir + "/raster").size(), 1u) << "the exact raster is kept";
  std::filesystem::remove_all(dir);
}

// A cache file that does not read (cut short by a full disk, overwritten, empty) is dropped and made
// again whole; one that cannot be written costs only the next start's time.
TEST(SdlRasterCache, AFileThatDoesNotReadIsMadeAgain) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  Assets assets;
  const int id = add_big_sprite(assets);
  struct Case {
    const char* what;
    std::function<std::string(const std::string&)> damage;  // the file's bytes, damaged
  } cases[] = {
      {"cut short", [](const std::string& png) { return png.substr(0, png.size() / 2); }},
      {"its pixels overwritten",
       [](const std::string& png) { return png.substr(0, 100) + std::string(png.size() - 100, 'x'); }},
      {"empty", [](const std::string&) { return std::string(); }},
      {"another picture", [](const std::string& png) { return png.substr(0, 8) + "not a png at all"; }},
  };
  for (const Case& c : cases) {
    char tmpl[] = "/tmp/rb_raster_test_XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    const std::string dir = tmpl;
    uint32_t top = 0, bottom = 0;
    draw_big(assets, id, dir, &top, &bottom);
    const std::vector<std::string> made = files_in(dir + "/raster");
    ASSERT_EQ(made.size(), 1u) << c.what;
    const std::string path = dir + "/raster/" + made[0];
    std::string whole;
    {
      std::ifstream in(path, std::ios::binary);
      whole.assign(std::istreambuf_iterator<char>(in), {});
    }
    std::ofstream(path, std::ios::binary | std::ios::trunc) << c.damage(whole);
    draw_big(assets, id, dir, &top, &bottom);
    EXPECT_EQ(top, 0xff0000u) << c.what;
    EXPECT_EQ(bottom, 0x0000ffu) << c.what;
    EXPECT_EQ(files_in(dir + "/raster"), made) << c.what << ": the one file, no temporary left";
    SDL_Surface* again = IMG_Load(path.c_str());
    EXPECT_TRUE(again && again->w == 540 && again->h == 960) << c.what << ": made again whole";
    SDL_FreeSurface(again);
    std::filesystem::remove_all(dir);
  }
  // The cache's folder is a file: nothing is written, the picture is drawn all the same.
  char tmpl[] = "/tmp/rb_raster_test_XXXXXX";
  ASSERT_NE(mkdtemp(tmpl), nullptr);
  const std::string dir = tmpl;
  std::ofstream(dir + "/raster") << "in the way";
  uint32_t top = 0, bottom = 0;
  draw_big(assets, id, dir, &top, &bottom);
  EXPECT_EQ(top, 0xff0000u);
  EXPECT_EQ(bottom, 0x0000ffu);
  std::filesystem::remove_all(dir);
}

// A disk that fills up (here a file size limit) leaves no cut PNG under a cached name, and a cut
// one that is there goes, even when no whole one can replace it: it would fail at every start.
TEST(SdlRasterCache, NoFileCutShortStays) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  char tmpl[] = "/tmp/rb_raster_cut_XXXXXX";
  ASSERT_NE(mkdtemp(tmpl), nullptr);
  const std::string dir = tmpl;
  Assets assets;
  const int id = add_big_sprite(assets);
  auto raster = [&] { draw_big(assets, id, dir, nullptr, nullptr); };
  raster();
  ASSERT_EQ(files_in(dir + "/raster").size(), 1u);
  const std::filesystem::path png = dir + "/raster/" + files_in(dir + "/raster")[0];
  const auto whole = std::filesystem::file_size(png);
  rlimit was{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &was), 0);
  signal(SIGXFSZ, SIG_IGN);
  auto disk_full = [&](bool full) {
    rlimit lim = was;
    if (full) lim.rlim_cur = whole / 2;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &lim), 0);
  };

  std::filesystem::remove(png);
  disk_full(true);
  raster();
  disk_full(false);
  EXPECT_TRUE(files_in(dir + "/raster").empty()) << "a write that could not finish leaves nothing";

  raster();
  std::filesystem::resize_file(png, whole / 2);
  disk_full(true);
  raster();
  disk_full(false);
  EXPECT_TRUE(files_in(dir + "/raster").empty()) << "a cut file is dropped";
  std::filesystem::remove_all(dir);
}

// A link in the cache under a raster's name (another user's, in a shared cache) is replaced by the
// picture; the file it led to stays as it was.
TEST(SdlRasterCache, ALinkAtARastersNameIsReplacedNotFollowed) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  char tmpl[] = "/tmp/rb_raster_link_XXXXXX";
  ASSERT_NE(mkdtemp(tmpl), nullptr);
  const std::string dir = tmpl;
  Assets assets;
  const int id = add_big_sprite(assets);
  draw_big(assets, id, dir, nullptr, nullptr);
  ASSERT_EQ(files_in(dir + "/raster").size(), 1u);
  const std::string png = dir + "/raster/" + files_in(dir + "/raster")[0], target = dir + "/mine.txt";
  std::ofstream(target) << "the player's own file";
  std::filesystem::remove(png);
  std::filesystem::create_symlink(target, png);
  draw_big(assets, id, dir, nullptr, nullptr);
  EXPECT_FALSE(std::filesystem::is_symlink(png));
  EXPECT_GT(std::filesystem::file_size(png), 100u);
  std::ifstream in(target);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "the player's own file");
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace rb

namespace rb {
namespace {

// One frame of a 1080 x 1920 sprite on a window of the given size; the RGB of some window pixels.
class OffscreenFrame {
 public:
  OffscreenFrame(int w, int h, std::string svg) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    char tmpl[] = "/tmp/rb_frame_test_XXXXXX";
    dir_ = mkdtemp(tmpl) ? tmpl : "/tmp";
    SpriteDef art{"art", 1, 1080, 1920, 0, 0, {}, nullptr};
    art.make_svg = [svg](int) { return svg; };
    sprite_ = assets_.add_sprite(art);
    SdlOptions opt;
    opt.assets = &assets_;
    opt.data_dir = dir_ + "/saves";
    opt.window_w = w;
    opt.window_h = h;
    opt.offscreen = true;
    opt.audio = false;
    platform_ = std::make_unique<SdlPlatform>(opt);
    std::string error;
    EXPECT_TRUE(platform_->init(&error)) << error;
  }
  ~OffscreenFrame() {
    platform_.reset();
    std::filesystem::remove_all(dir_);
  }
  void draw(uint32_t clear, double alpha) {
    platform_->begin_frame(clear);
    platform_->draw_sprite({sprite_, 0, 0, 0, 1, 1, 0, alpha});
    platform_->end_frame();
  }
  uint32_t pixel(int x, int y) {
    const std::string png = dir_ + "/shot.png";
    if (!platform_->save_screenshot(png)) return 0xdeadbeef;
    SDL_Surface* s = load_rgb24(png);
    if (!s) return 0xdeadbeef;
    const uint8_t* p = static_cast<const uint8_t*>(s->pixels) + y * s->pitch + x * 3;
    const uint32_t rgb = uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2];
    SDL_FreeSurface(s);
    return rgb;
  }

 private:
  std::string dir_;
  Assets assets_;
  int sprite_ = -1;
  std::unique_ptr<SdlPlatform> platform_;
};

int channel_gap(uint32_t a, uint32_t b) {
  int gap = 0;
  for (int shift : {0, 8, 16}) gap = std::max(gap, std::abs(int(a >> shift & 0xff) - int(b >> shift & 0xff)));
  return gap;
}

std::string quadrants(const char* opacity = "1") {
  return std::string(R"(<svg xmlns="http://www.w3.org/2000/svg" width="1080" height="1920"><g opacity=")") + opacity +
         R"("><rect width="540" height="960" fill="#ff0000"/><rect x="540" width="540" height="960" fill="#0000ff"/>)"
         R"(<rect y="960" width="540" height="960" fill="#00ff00"/>)"
         R"(<rect x="540" y="960" width="540" height="960" fill="#ffff00"/></g></svg>)";
}

// Outside the 9:16 display the window shows the display's edges stretched outwards, never black.
TEST(SdlLetterbox, TheBarsContinueTheDisplaysEdges) {
  struct Case {
    int w, h;
    int x0, y0;
    uint32_t rgb0;
    int x1, y1;
    uint32_t rgb1;
  } cases[] = {
      {600, 960, 10, 200, 0xff0000, 590, 800, 0xffff00},    // bars left and right
      {540, 1060, 100, 10, 0xff0000, 500, 1050, 0xffff00},  // bars above and below
      {540, 960, 10, 10, 0xff0000, 530, 950, 0xffff00},     // none: the display fills the window
      {540, 700, 10, 100, 0xff0000, 530, 600, 0xffff00},    // a display 393.75 wide: whole edge pixels
  };
  for (const Case& c : cases) {
    OffscreenFrame frame(c.w, c.h, quadrants());
    frame.draw(0, 1);
    EXPECT_EQ(frame.pixel(c.x0, c.y0), c.rgb0) << c.w << "x" << c.h;
    EXPECT_EQ(frame.pixel(c.x1, c.y1), c.rgb1) << c.w << "x" << c.h;
  }
}

// Opaque art, translucent art, and translucent art that settles at one alpha (drawn from a copy
// with that alpha in its pixels) all blend as the alpha says.
TEST(SdlBlending, EveryPathBlendsAsTheAlphaSays) {
  struct Case {
    const char* what;
    const char* opacity;  // of the art itself
    double alpha;         // of the draw
    uint32_t expect;      // red quadrant over a white clear
  } cases[] = {
      {"opaque, full alpha", "1", 1, 0xff0000},
      {"opaque at half alpha", "1", 0.5, 0xff8080},
      {"translucent art", "0.5", 1, 0xff8080},
      {"translucent art at half alpha", "0.5", 0.5, 0xffc0c0},
  };
  for (const Case& c : cases) {
    OffscreenFrame frame(540, 960, quadrants(c.opacity));
    frame.draw(0xffffff, c.alpha);
    EXPECT_LE(channel_gap(frame.pixel(100, 100), c.expect), 2) << c.what << ", first frame";
    for (int i = 0; i < 5; ++i) frame.draw(0xffffff, c.alpha);
    EXPECT_LE(channel_gap(frame.pixel(100, 100), c.expect), 2) << c.what << ", settled";
  }
}

// A PNG holds the picture's own colours whatever its pixel layout in memory, its alpha only when
// asked, and rows that are padded (pitch beyond the width) are read as rows.
TEST(SdlPng, EveryLayoutReadsBackAsItsColours) {
  struct Case {
    const char* what;
    Uint32 format;
    bool alpha;
  } cases[] = {
      {"ARGB8888 with alpha", SDL_PIXELFORMAT_ARGB8888, true},
      {"ARGB8888 without", SDL_PIXELFORMAT_ARGB8888, false},
      {"ABGR8888 with alpha", SDL_PIXELFORMAT_ABGR8888, true},
      {"RGB888", SDL_PIXELFORMAT_RGB888, true},
      {"RGB24", SDL_PIXELFORMAT_RGB24, false},
      {"RGBA8888, converted first", SDL_PIXELFORMAT_RGBA8888, true},
  };
  const int w = 5, h = 3;
  const Uint8 colours[][4] = {{255, 0, 0, 255}, {0, 255, 0, 128}, {0, 0, 255, 0}, {248, 252, 8, 64}};
  for (const Case& c : cases) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 0, c.format);
    ASSERT_NE(s, nullptr) << c.what;
    const int bpp = s->format->BytesPerPixel;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const Uint8* k = colours[(x + y) % 4];
        const Uint32 v = SDL_MapRGBA(s->format, k[0], k[1], k[2], k[3]);
        SDL_memcpy(static_cast<Uint8*>(s->pixels) + y * s->pitch + x * bpp, &v, bpp);
      }
    std::string png;
    ASSERT_TRUE(sdl::encode_png(s, c.alpha, &png)) << c.what;
    SDL_Surface* back = IMG_Load_RW(SDL_RWFromConstMem(png.data(), int(png.size())), 1);
    ASSERT_TRUE(back && back->w == w && back->h == h) << c.what;
    EXPECT_EQ(back->format->Amask != 0, c.alpha && s->format->Amask != 0) << c.what;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        Uint8 r, g, b, a, r2, g2, b2, a2;
        Uint32 v = 0, v2 = 0;
        SDL_memcpy(&v, static_cast<Uint8*>(s->pixels) + y * s->pitch + x * bpp, bpp);
        SDL_memcpy(&v2, static_cast<Uint8*>(back->pixels) + y * back->pitch + x * back->format->BytesPerPixel,
                   back->format->BytesPerPixel);
        SDL_GetRGBA(v, s->format, &r, &g, &b, &a);
        SDL_GetRGBA(v2, back->format, &r2, &g2, &b2, &a2);
        if (!back->format->Amask) a = 255;
        EXPECT_EQ((std::array<int, 4>{r2, g2, b2, a2}), (std::array<int, 4>{r, g, b, a}))
            << c.what << " at " << x << "," << y;
      }
    SDL_FreeSurface(back);
    SDL_FreeSurface(s);
  }
}

// The raster caches: bounded by bytes once a frame is drawn (never during one: its draw operations
// point into them), and what has not been used for a while can be let go.
TEST(SdlCaches, AnLruKeepsWithinItsBytesAndLetsTheIdleGo) {
  sdl::Lru<int, int, std::hash<int>> lru(100, 10);
  lru.put(1, 1, 40);
  lru.put(2, 2, 40);
  ASSERT_NE(lru.find(1), nullptr);  // 1 is now the most recent
  int* three = &lru.put(3, 3, 40);
  EXPECT_NE(lru.find(2), nullptr) << "nothing goes before the frame is drawn";
  EXPECT_EQ(*three, 3);
  lru.find(1), lru.find(3);  // 2 is now the least recent
  lru.trim();                // 2 makes room
  EXPECT_EQ(lru.find(2), nullptr);
  EXPECT_NE(lru.find(1), nullptr);
  EXPECT_NE(lru.find(3), nullptr);
  EXPECT_EQ(lru.cost(), 80u);
  lru.charge_front(30);  // 3 grew: 1 goes at the next trim
  lru.trim();
  EXPECT_EQ(lru.find(1), nullptr);
  EXPECT_EQ(lru.cost(), 70u);
  lru.put(4, 4, 10);
  lru.drop_stale([](int v) { return v != 3; });  // the least recent that fail go, up to one that stays
  EXPECT_EQ(lru.find(3), nullptr);
  EXPECT_NE(lru.find(4), nullptr);
  EXPECT_EQ(lru.size(), 1u);
}

}  // namespace
}  // namespace rb
