// sim.cpp: the harness drives the world the way the script driver does.
#include "support/sim.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "app/game.h"
#include "bonus/bonus_round.h"
#include "content/sprites.h"
#include "picture/board.h"

namespace rebusan::test {

const rb::Assets& game_assets() {
  static const rb::Assets assets = [] {
    const char* env = std::getenv("REBUSAN_ASSETS");
    rb::Assets a(env && *env ? env : REBUSAN_BUILD_DIR "/assets");
    std::string error;
    if (!a.load_manifests(&error)) throw std::runtime_error("test assets: " + error);
    add_game_sprites(a);
    return a;
  }();
  return assets;
}

TempDir::TempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "rebusan-test-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

TempDir::~TempDir() {
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

std::vector<std::string> source_lines(const std::string& path) {
  std::ifstream in(std::string(REBUSAN_SOURCE_DIR) + "/" + path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

void write_fake_emoji(const TempDir& dir, const std::string& stem) {
  std::ofstream(dir.file(stem + ".svg")) << "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 36 36\">"
                                         << "<circle fill=\"#FFCC4D\" cx=\"18\" cy=\"18\" r=\"18\"/></svg>";
}

Sim::Sim(const rb::Assets* assets, uint64_t seed)
    : platform(dir.path(), seed), rec(platform), world(rec, assets ? *assets : game_assets()) {}

Sim::~Sim() = default;

void Sim::start(bool debug) { setup_game(world, {debug}); }

void Sim::stay() {
  if (!world.has_room("stage")) world.add_room(rb::RoomDef{"stage"});
  world.goto_room("stage");
  frames(1);
}

void Sim::frames(int n) {
  for (int i = 0; i < n; ++i) world.frame();
}

void Sim::press(double x, double y) { rec.inject_input({rb::InputEvent::PointerDown, x, y, 0}); }
void Sim::move(double x, double y) { rec.inject_input({rb::InputEvent::PointerMove, x, y, 0}); }
void Sim::release() {
  rec.inject_input({rb::InputEvent::PointerUp, world.pointer().display_x, world.pointer().display_y, 0});
}

void Sim::tap(double x, double y) {
  press(x, y);
  frames(1);
  rec.inject_input({rb::InputEvent::PointerUp, x, y, 0});
  frames(1);
}

void Sim::drag(double x0, double y0, double x1, double y1) {
  press(x0, y0);
  frames(1);
  move(x1, y1);
  frames(1);
  release();
  frames(1);
}

void Sim::key(int code) {
  rec.inject_input({rb::InputEvent::KeyDown, 0, 0, code});
  frames(1);
  rec.inject_input({rb::InputEvent::KeyUp, 0, 0, code});
  frames(1);
}

void Sim::level(double n) {
  g().Gcatlvl.at(0) = n;
  world.goto_room("lvl0");
  frames(1);
}

bool Sim::tap_letter(char letter) {
  auto* tile = static_cast<btn_input*>(nullptr);
  world.each<btn_input>([&](btn_input& t) {
    if (!tile && t.c == std::string(1, letter)) tile = &t;
  });
  if (!tile) return false;
  tap(tile->x, tile->y);
  return true;
}

void Sim::solve() {
  std::string missing;  // tiles fill the first free slot, so tap the free slots' letters in order
  for (rb::Handle h : g().Gmat)
    if (auto* slot = world.get<btn_input_done>(h); slot && slot->csel.empty()) missing += slot->c;
  for (char c : missing) tap_letter(c);
}

std::string Sim::read(const std::string& name) const {
  auto text = platform.store().read(name);
  return text ? *text : std::string();
}

void Sim::write(const std::string& name, const std::string& text) const {
  std::ofstream(dir.file(name), std::ios::binary) << text;
}

bool Sim::played(const std::string& sound) const {
  int id = world.assets().sound(sound);
  for (const auto& s : rec.sounds)
    if (s.play && s.sound == id) return true;
  return false;
}

bool Sim::stopped(const std::string& sound) const {
  int id = world.assets().sound(sound);
  for (const auto& s : rec.sounds)
    if (!s.play && s.sound == id) return true;
  return false;
}

std::vector<std::string> Sim::texts() const {
  std::vector<std::string> out;
  for (const auto& d : rec.drawn())
    if (d.text) out.push_back(d.label.text);
  return out;
}

void Sim::clear_records() {
  rec.sounds.clear();
  rec.messages.clear();
  rec.calls.clear();
}

}  // namespace rebusan::test
