// progress.cpp: every access opens, reads or writes, and closes the file in one go.
#include "core/progress.h"

#include <cmath>

#include "core/globals.h"
#include "core/saves.h"
#include "runtime/real.h"

namespace rebusan {

namespace {

std::string level_key(double cat) { return "lv" + rb::real_text(cat); }

// Level first, coins second, in one atomic replacement of the file. A failure is told to the player
// (once a run) and the next write that works carries this one too. No write takes a level back: a
// file that holds a higher one (another game's, a hand edit's) keeps it.
bool write_progress(rb::World& w, double level) {
  Globals& g = G(w);
  SaveFile ini(w, kProgressFile);
  const std::string key = level_key(g.Gtgcat);
  if (!(ini.read_real(kProgressSection, key, -HUGE_VAL) > level)) ini.write_real(kProgressSection, key, level);
  ini.write_real(kProgressSection, "skor", g.Gscore);
  return ini.close();
}

}  // namespace

// Coins are whole and never negative, however large; a level lies within 0 and the level count.
void progress_read(rb::World& w) {
  Globals& g = G(w);
  {
    SaveFile ini(w, kProgressFile);
    g.Gscore = ini.read_whole(kProgressSection, "skor", 50, 0, kNoLimit);
  }
  for (int c = 0; c < int(g.Gcatno); ++c) {
    SaveFile ini(w, kProgressFile);
    g.Gcatlvl.at(c) = ini.read_whole(kProgressSection, level_key(c), 0, 0, g.Gimgno.at(c));
  }
}

void progress_write_won(rb::World& w) { write_progress(w, cur_level(G(w)) + 1); }

void progress_write_bonus(rb::World& w) { write_progress(w, cur_level(G(w))); }

bool progress_write_current(rb::World& w) { return write_progress(w, cur_level(G(w))); }

std::string coin_text(double coins) {
  if (coins < 100000) return rb::real_text(coins);
  struct Unit {
    double size;
    const char* name;
  };
  for (Unit u : {Unit{1e3, "rb"}, Unit{1e6, "jt"}, Unit{1e9, "M"}, Unit{1e12, "T"}})
    if (coins < u.size * 1000) return rb::real_text(std::floor(coins / u.size)) + u.name;
  return "999T+";
}

}  // namespace rebusan
