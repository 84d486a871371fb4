// main.cpp: the rebusan program: the desktop game, or the headless game for scripts and tools.
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>

#include "app/autoplay.h"
#include "app/game.h"
#include "app/monkey.h"
#include "app/options.h"
#include "app/script.h"
#include "app/sheets.h"
#include "bonus/bonus_round.h"
#include "content/house_ads.h"
#include "content/sprites.h"
#include "platform/headless/headless_platform.h"
#include "platform/sdl/sdl_platform.h"
#include "runtime/dir_store.h"
#include "runtime/recorder.h"

#ifndef REBUSAN_ASSET_DIR
#define REBUSAN_ASSET_DIR "assets"
#endif
#ifndef REBUSAN_INSTALLED_ASSETS
#define REBUSAN_INSTALLED_ASSETS "../share/rebusan"
#endif

namespace {

using rebusan::Options;

// Found from the program's own place, so an installed tree (bin/ beside share/rebusan/) or a build
// folder (assets/ beside the program) works wherever it was moved to. When neither is there, the
// error names the installed place.
std::string asset_dir(const Options& o) {
  if (!o.assets_dir.empty()) return o.assets_dir;
  if (const char* env = std::getenv("REBUSAN_ASSETS"); env && *env) return env;
  std::error_code ec;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return REBUSAN_ASSET_DIR;
  const std::filesystem::path installed = (exe.parent_path() / REBUSAN_INSTALLED_ASSETS).lexically_normal();
  const std::filesystem::path built = exe.parent_path() / "assets";
  if (!std::filesystem::is_regular_file(installed / "sprites.txt", ec) &&
      std::filesystem::is_regular_file(built / "sprites.txt", ec))
    return built.string();
  return installed.string();
}

int script_run(const Options& o, rb::World& world, rb::Recorder& rec, std::function<void()> frame,
               std::function<bool(const std::string&)> shot) {
  rebusan::ScriptHost host{world, rec, std::move(frame), std::move(shot)};
  if (o.script == "-") {
    rebusan::run_script(std::cin, std::cout, host);
    // Standard input ends at an error as at its end: only the stream's error flag tells them apart.
    if (std::cin.bad() || std::ferror(stdin)) {
      std::cerr << "rebusan: reading the script from standard input failed\n";
      return 2;
    }
    return 0;
  }
  std::error_code ec;
  if (std::filesystem::is_directory(o.script, ec)) {
    std::cerr << "rebusan: the script " << o.script << " is a folder, not a file\n";
    return 2;
  }
  std::ifstream in(o.script);
  if (!in) {
    std::cerr << "rebusan: cannot read script " << o.script << "\n";
    return 2;
  }
  rebusan::run_script(in, std::cout, host);
  if (in.bad()) {
    std::cerr << "rebusan: reading the script " << o.script << " failed\n";
    return 2;
  }
  return 0;
}

int run_headless(const Options& o, const rb::Assets& assets) {
  const uint64_t seed = o.seed ? *o.seed : uint64_t(std::time(nullptr));
  rb::HeadlessPlatform platform(o.data_dir.empty() ? rb::DirStore::default_dir() : o.data_dir, seed);
  if (o.monkey >= 0) {
    rebusan::MonkeyOptions mo;
    mo.frames = uint64_t(o.monkey);
    mo.seed = seed;
    return rebusan::monkey(assets, platform, mo, std::cout).ok ? 0 : 1;
  }
  rb::Recorder rec(platform);
  rb::World world(rec, assets);
  rebusan::setup_game(world, {o.debug});
  if (!o.script.empty()) return script_run(o, world, rec, [&] { world.frame(); }, {});
  if (o.autoplay) return rebusan::autoplay(world, rec, std::cout).ok ? 0 : 1;
  if (o.frames < 0) {
    std::cerr << "rebusan: --headless needs --script FILE, --frames N, --autoplay or --monkey FRAMES\n";
    return 2;
  }
  for (int i = 0; i < o.frames && !world.ended(); ++i) world.frame();
  return 0;
}

// Draws one review screen offscreen and writes it as a PNG.
int run_sheet(const Options& o, const rb::Assets& assets, rb::RoomDef room, const std::string& png) {
  rb::SdlOptions so;
  so.assets = &assets;
  so.data_dir = o.data_dir.empty() ? rb::DirStore::default_dir() : o.data_dir;
  so.window_w = int(rb::kDisplayW * room.width / room.views[0].w);
  so.window_h = int(so.window_w * rb::kDisplayH / rb::kDisplayW);
  so.offscreen = true;
  so.audio = false;
  rb::SdlPlatform platform(so);
  std::string error;
  if (!platform.init(&error)) {
    std::cerr << "rebusan: " << error << "\n";
    return 1;
  }
  rb::World world(platform, assets);
  rebusan::setup_game(world, {o.debug});
  const std::string name = room.name;
  world.add_room(std::move(room));
  world.goto_room(name);
  world.frame();
  world.frame();
  if (!platform.save_screenshot(png)) {
    std::cerr << "rebusan: could not write " << png << "\n";
    return 1;
  }
  return 0;
}

int run_desktop(const Options& o, const rb::Assets& assets) {
  rb::SdlOptions so;
  so.assets = &assets;
  so.data_dir = o.data_dir.empty() ? rb::DirStore::default_dir() : o.data_dir;
  so.window_w = o.window_w;
  so.window_h = o.window_h;
  so.place_window = !o.window_given && o.screenshot.empty() && o.script.empty() && !o.autoplay;
  so.offscreen = !o.screenshot.empty();
  so.audio = o.screenshot.empty() && o.script.empty();  // the bot plays with sound, as a player would
  so.seed = o.seed;
  so.house_ads = rebusan::house_ads();
  so.raster_cache_dir = rb::DirStore::own_cache_folder(rb::DirStore::default_cache_dir(), "raster");
  so.shipped_raster_dir = assets.path("raster");  // the first screen's, made by the build
  // A player's window starts on rasters of another size, stretched, while the exact ones are made;
  // screenshots and scripts wait for the exact ones.
  so.quick_start = o.screenshot.empty() && o.script.empty();
  rb::SdlPlatform platform(so);
  std::string error;
  if (!platform.init(&error)) {
    std::cerr << "rebusan: " << error << "\n";
    return 1;
  }
  if (o.autoplay) {  // the whole game on the desktop platform: what a long session costs in memory
    rb::Recorder rec(platform);
    rb::World world(rec, assets);
    rebusan::setup_game(world, {o.debug});
    rebusan::AutoplayOverlays overlays;  // a player's taps: the card and messages on top take them first
    overlays.touch = [&](const rb::InputEvent& e) { platform.touch(e); };
    overlays.cover = [&](double* x, double* y) { return platform.cover(x, y); };
    const auto pump = [&] { platform.pump(); };
    return rebusan::autoplay(world, rec, std::cout, {}, pump, overlays).ok ? 0 : 1;
  }
  if (!o.script.empty()) {
    rb::Recorder rec(platform);
    rb::World world(rec, assets);
    rebusan::setup_game(world, {o.debug});
    return script_run(
        o, world, rec,
        [&] {
          platform.pump();
          world.frame();
        },
        [&](const std::string& path) { return platform.save_screenshot(path); });
  }
  rb::World world(platform, assets);
  rebusan::setup_game(world, {o.debug});
  if (!o.room.empty() && !world.has_room(o.room)) {
    std::cerr << "rebusan: no screen named " << o.room << "\n";
    return 2;
  }
  for (int n = 0; (o.frames < 0 || n < o.frames) && !world.ended(); ++n) {
    if (!platform.pump()) break;
    if (platform.paused()) {
      platform.wait_next_frame();
      --n;
      continue;
    }
    world.frame();
    if (n == 0 && !o.room.empty()) world.goto_room(o.room);
    if (o.screenshot.empty()) platform.wait_next_frame();
  }
  if (!o.screenshot.empty() && !platform.save_screenshot(o.screenshot)) {
    std::cerr << "rebusan: could not write " << o.screenshot << "\n";
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  std::string error;
  if (!rebusan::parse_options(argc, argv, &o, &error)) {
    std::cerr << "rebusan: " << error << "\n" << rebusan::usage();
    return 2;
  }
  if (o.help || o.version) {
    std::cout << (o.help ? rebusan::help_text() : rebusan::version_text());
    return 0;
  }
  if (!o.screenshot.empty() && o.frames < 0) o.frames = 1;
  rb::Assets assets(asset_dir(o));
  if (!assets.load_manifests(&error)) {
    std::cerr << "rebusan: " << error << "\n";
    return 1;
  }
  rebusan::add_game_sprites(assets);
  if (o.list_sounds) {
    std::cout << rebusan::sound_list(assets);
    return 0;
  }
  // A data folder that cannot hold saves stops here, before a game is played for nothing.
  if (!o.data_dir.empty()) {
    if (const std::string why = rb::DirStore::make_data_dir(o.data_dir); !why.empty()) {
      std::cerr << "rebusan: " << why << "\n";
      return 2;
    }
  }
  if (!o.contact_sheet.empty()) return run_sheet(o, assets, rebusan::contact_sheet_room(), o.contact_sheet);
  if (!o.bonus_sheet.empty()) return run_sheet(o, assets, rebusan::bonus_sheet_room(), o.bonus_sheet);
  if (o.style_sheet) return run_sheet(o, assets, rebusan::style_sheet_room(assets), o.screenshot);
  return o.headless ? run_headless(o, assets) : run_desktop(o, assets);
}
