// save_check.h: what must hold for any data.ini, however damaged: the reader gives finite numbers,
// start-up takes them unchanged, a write reads back exactly, and every screen runs on them.
// Shared by the fuzz target and the corpus test, so both check the same things.
#pragma once

#include <cmath>
#include <fstream>
#include <string>

#include "app/game.h"
#include "core/globals.h"
#include "core/progress.h"
#include "platform/headless/headless_platform.h"
#include "runtime/ini.h"
#include "runtime/recorder.h"
#include "runtime/world.h"

namespace rebusan::robust {

inline std::string real_str(double v) { return std::to_string(v); }

// Empty when everything holds, else what broke. dir is an existing folder for data.ini.
inline std::string check_damaged_save(const std::string& text, const rb::Assets& assets, const std::string& dir) {
  // The reader alone.
  rb::IniText ini(text);
  const double skor = ini.read_real(kProgressSection, "skor", 50), lv0 = ini.read_real(kProgressSection, "lv0", 0);
  if (!std::isfinite(skor) || !std::isfinite(lv0)) return "the reader gave a value that is not finite";
  rb::IniText written = ini;
  written.write_real(kProgressSection, "lv0", 12);
  written.write_real(kProgressSection, "skor", 55);
  rb::IniText again(written.text());
  if (again.read_real(kProgressSection, "lv0", -1) != 12 || again.read_real(kProgressSection, "skor", -1) != 55)
    return "a write into the file does not read back";

  // Start-up on the file, then a few frames of every screen that reads the progress.
  {
    std::ofstream out(dir + "/data.ini", std::ios::binary | std::ios::trunc);
    out << text;
  }
  rb::HeadlessPlatform platform(dir, 1);
  rb::Recorder rec(platform);
  rb::World world(rec, assets);
  setup_game(world, {});
  const Globals& g = G(world);
  if (g.Gscore != skor) return "start-up read skor as " + real_str(g.Gscore) + ", the reader as " + real_str(skor);
  if (g.Gcatlvl.at(0) != lv0) return "start-up read lv0 as " + real_str(g.Gcatlvl.at(0));
  for (const char* room : {"lvlMap", "lvl0", "rm1", "lvlTitle"}) {
    world.goto_room(room);
    for (int i = 0; i < 3; ++i) world.frame();
    if (world.ended()) return std::string("the game ended on ") + room;
  }
  if (!rec.messages.empty()) return "the player was shown: " + rec.messages.front().text;
  return {};
}

}  // namespace rebusan::robust
