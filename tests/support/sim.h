// sim.h: the test harness: a game world on the headless platform with its own data folder.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/globals.h"
#include "platform/headless/headless_platform.h"
#include "runtime/recorder.h"
#include "runtime/world.h"

namespace rebusan::test {

// The game's real catalogue, loaded once from the build's asset folder.
const rb::Assets& game_assets();

// A fresh temporary folder, removed again with the object.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  const std::string& path() const { return path_; }
  std::string file(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

// The lines of a text file of the repository (path below its root); empty when unreadable.
std::vector<std::string> source_lines(const std::string& path);
// A stand-in for a Twemoji file in dir: one shape inside a 36 x 36 root.
void write_fake_emoji(const TempDir& dir, const std::string& stem);

class Sim {
 public:
  // A world on the game's assets (or the given ones), seed 1, empty data folder; not started.
  explicit Sim(const rb::Assets* assets = nullptr, uint64_t seed = 1);
  ~Sim();

  void start(bool debug = false);  // the game from its launch: lvlMaster first
  void stay();                     // go to an empty 1080 x 1920 screen that never moves on
  void frames(int n = 1);
  void press(double x, double y);
  void move(double x, double y);
  void release();
  void tap(double x, double y);  // press, one frame, release, one frame
  // press, one frame, move, one frame, release, one frame
  void drag(double x0, double y0, double x1, double y1);
  void key(int code);  // press in one frame, release in the next
  void ad_event(const rb::AdEvent& event) { rec.inject_ad_event(event); }

  // The picture round: enter lvl0 at level index n of category 0 (one frame runs).
  void level(double n);
  bool tap_letter(char letter);  // taps the first tile that carries it; false when none does
  void solve();                  // taps the current answer's letters in order

  Globals& g() const { return G(world); }
  const std::string& room() const { return world.room_name(); }
  std::string read(const std::string& name) const;  // "" when missing
  void write(const std::string& name, const std::string& text) const;
  bool played(const std::string& sound) const;  // since the last clear_records
  bool stopped(const std::string& sound) const;
  std::vector<std::string> texts() const;  // the texts drawn in the last frame
  void clear_records();

  TempDir dir;
  rb::HeadlessPlatform platform;
  rb::Recorder rec;
  rb::World world;
};

}  // namespace rebusan::test
