// progress.cpp: every access opens, reads or writes, and closes the file in one go.
#include "core/progress.h"

#include "core/globals.h"
#include "runtime/ini.h"
#include "runtime/real.h"

namespace rebusan {

namespace {

std::string level_key(double cat) { return "lv" + rb::real_text(cat); }

// Level first, coins second, in one atomic replacement of the file.
void write_progress(rb::World& w, double level) {
  Globals& g = G(w);
  rb::IniFile ini(w.platform(), kProgressFile);
  ini.write_real(kProgressSection, level_key(g.Gtgcat), level);
  ini.write_real(kProgressSection, "skor", g.Gscore);
  ini.close();  // a failed write is not reported; the old file stays whole
}

}  // namespace

void progress_read(rb::World& w) {
  Globals& g = G(w);
  {
    rb::IniFile ini(w.platform(), kProgressFile);
    g.Gscore = ini.read_real(kProgressSection, "skor", 50);
  }
  for (int c = 0; c < int(g.Gcatno); ++c) {
    rb::IniFile ini(w.platform(), kProgressFile);
    g.Gcatlvl.at(c) = ini.read_real(kProgressSection, level_key(c), 0);
  }
}

void progress_write_won(rb::World& w) { write_progress(w, cur_level(G(w)) + 1); }

void progress_write_bonus(rb::World& w) { write_progress(w, cur_level(G(w))); }

}  // namespace rebusan
