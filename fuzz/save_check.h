// save_check.h: what must hold for any data.ini, however damaged: the reader gives finite numbers,
// start-up holds them to what the game can play (whole coins from 0, a whole level from 0 to the
// level count) and changes them no further, a write reads back exactly, every screen runs on them, and
// the next start reads what a save over the file wrote.
// Shared by the fuzz target and the corpus test, so both check the same things.
#pragma once

#include <cmath>
#include <filesystem>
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

// The text of the file kept aside in dir ("" when none), and how many there are.
inline std::string kept_aside(const std::string& dir, int* count) {
  std::string text;
  *count = 0;
  for (const auto& e : std::filesystem::directory_iterator(dir)) {
    if (e.path().filename().string().rfind("data.ini.unreadable-", 0) != 0) continue;
    ++*count;
    std::ifstream in(e.path(), std::ios::binary);
    text.assign(std::istreambuf_iterator<char>(in), {});
  }
  return text;
}

// Empty when everything holds, else what broke. dir is an existing folder for data.ini; whatever
// it holds is cleared first.
inline std::string check_damaged_save(const std::string& text, const rb::Assets& assets, const std::string& dir) {
  for (const auto& e : std::filesystem::directory_iterator(dir)) std::filesystem::remove_all(e.path());
  // A file no save comes near in size is not read at all: a new game, the file kept aside and told.
  const bool too_large = text.size() > rb::kMaxFileBytes;
  // The reader alone.
  rb::IniText ini(too_large ? std::string() : text);
  const double skor = ini.read_real(kProgressSection, "skor", 50), lv0 = ini.read_real(kProgressSection, "lv0", 0);
  if (!std::isfinite(skor) || !std::isfinite(lv0)) return "the reader gave a value that is not finite";
  rb::IniText written = ini;
  written.write_real(kProgressSection, "lv0", 12);
  written.write_real(kProgressSection, "skor", skor);
  rb::IniText again(written.text());
  if (again.read_real(kProgressSection, "lv0", -1) != 12 || again.read_real(kProgressSection, "skor", -1) != skor)
    return "a write into the file does not read back exactly";
  if (again.text() != written.text()) return "the written text reads back as another text";

  // Start-up on the file, then a few frames of every screen that reads the progress.
  {
    std::ofstream out(dir + "/data.ini", std::ios::binary | std::ios::trunc);
    out << text;
  }
  double level = 0, coins = 0;
  {
    rb::HeadlessPlatform platform(dir, 1);
    rb::Recorder rec(platform);
    rb::World world(rec, assets);
    setup_game(world, {});
    Globals& g = G(world);
    if (std::string why = held("skor", g.Gscore, skor, 0, std::numeric_limits<double>::max()); !why.empty()) return why;
    if (std::string why = held("lv0", g.Gcatlvl.at(0), lv0, 0, g.Gimgno.at(0)); !why.empty()) return why;
    for (const char* room : {"lvlMap", "lvl0", "rm1", "lvlTitle"}) {
      world.goto_room(room);
      for (int i = 0; i < 3; ++i) world.frame();
      if (world.ended()) return std::string("the game ended on ") + room;
    }
    if (rec.messages.size() != (too_large ? 1u : 0u))
      return rec.messages.empty() ? "the player was not told of a file too large to read"
                                  : "the player was shown: " + rec.messages.back().text;
    // A win saved over the file. Values a hand left unreadable, and a file that is no text, are kept
    // aside first, and told.
    const bool hand_edit = !too_large && (ini.foreign() || ini.holds_other_than_a_number(kProgressSection, "skor") ||
                                          ini.holds_other_than_a_number(kProgressSection, "lv0"));
    level = g.Gcatlvl.at(0);
    if (level >= g.Gimgno.at(0)) return {};  // the game is over: nothing more is won
    coins = g.Gscore += 5;
    progress_write_won(world);
    if (rec.messages.size() != (too_large || hand_edit ? 1u : 0u))
      return "a save over the file told " + std::to_string(rec.messages.size()) + " messages";
    int aside = 0;
    const std::string kept = kept_aside(dir, &aside);
    if (aside != (too_large || hand_edit ? 1 : 0) || (aside && kept != text))
      return "the file kept aside is not the file as it was (" + std::to_string(aside) + " kept)";
  }
  // The next start reads what the last one wrote.
  rb::HeadlessPlatform platform(dir, 1);
  rb::Recorder rec(platform);
  rb::World world(rec, assets);
  setup_game(world, {});
  const Globals& g = G(world);
  if (g.Gcatlvl.at(0) != level + 1 || g.Gscore != coins)
    return "the next start read lv0 " + real_str(g.Gcatlvl.at(0)) + ", skor " + real_str(g.Gscore) +
           " after a save of " + real_str(level + 1) + ", " + real_str(coins);
  if (!rec.messages.empty()) return "the next start showed: " + rec.messages.front().text;
  return {};
}

}  // namespace rebusan::robust
