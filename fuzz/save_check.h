// save_check.h: what must hold for any data.ini, however damaged: the reader gives finite numbers,
// start-up holds them to what the game can play (whole coins from 0, a whole level from 0 to the
// level count) and changes them no further, a write reads back exactly, and every screen runs on them.
// Shared by the fuzz target and the corpus test, so both check the same things.
#pragma once

#include <cmath>
#include <fstream>
#include <limits>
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

// Empty when v is a whole number within lo..hi that differs from the stored value only as far as
// dropping its fraction and holding it within lo..hi demands; else what is wrong.
inline std::string held(const char* what, double v, double stored, double lo, double hi) {
  if (!std::isfinite(v) || v != std::floor(v) || v < lo || v > hi)
    return std::string(what) + " read as " + real_str(v) + ", not a whole number within range";
  if (stored >= lo && stored <= hi ? std::fabs(v - stored) >= 1 || std::fabs(v) > std::fabs(stored)
                                   : v != (stored < lo ? lo : hi))
    return std::string(what) + " read as " + real_str(v) + ", the file holds " + real_str(stored);
  return {};
}

// Empty when everything holds, else what broke. dir is an existing folder for data.ini.
inline std::string check_damaged_save(const std::string& text, const rb::Assets& assets, const std::string& dir) {
  // The reader alone.
  rb::IniText ini(text);
  const double skor = ini.read_real(kProgressSection, "skor", 50), lv0 = ini.read_real(kProgressSection, "lv0", 0);
  if (!std::isfinite(skor) || !std::isfinite(lv0)) return "the reader gave a value that is not finite";
  rb::IniText written = ini;
  written.write_real(kProgressSection, "lv0", 12);
  written.write_real(kProgressSection, "skor", skor);
  rb::IniText again(written.text());
  if (again.read_real(kProgressSection, "lv0", -1) != 12 || again.read_real(kProgressSection, "skor", -1) != skor)
    return "a write into the file does not read back exactly";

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
  if (std::string why = held("skor", g.Gscore, skor, 0, std::numeric_limits<double>::max()); !why.empty()) return why;
  if (std::string why = held("lv0", g.Gcatlvl.at(0), lv0, 0, g.Gimgno.at(0)); !why.empty()) return why;
  for (const char* room : {"lvlMap", "lvl0", "rm1", "lvlTitle"}) {
    world.goto_room(room);
    for (int i = 0; i < 3; ++i) world.frame();
    if (world.ended()) return std::string("the game ended on ") + room;
  }
  if (!rec.messages.empty()) return "the player was shown: " + rec.messages.front().text;
  return {};
}

}  // namespace rebusan::robust
