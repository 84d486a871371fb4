// carry.cpp: a save code's values go into the game state and the files as the game's own saves go,
// through SaveFile: a write that fails is told once a run, and no write takes a level or a best back.
#include "savecode/carry.h"

#include <algorithm>

#include "core/globals.h"
#include "core/progress.h"
#include "core/saves.h"
#include "quiz/quiz.h"

namespace rebusan {

namespace {

// xyz.ini's keys of the bests, in the order of the code's (the quiz's keeper writes the same).
constexpr const char* kBestKeys[] = {"highscore", "highscore2", "highscore3", "highscore4", "highscore5"};
constexpr double Globals::*kBests[] = {&Globals::high, &Globals::high2, &Globals::high3, &Globals::high4,
                                       &Globals::high5};

}  // namespace

SaveState current_save(rb::World& w) {
  const Globals& g = G(w);
  SaveState s;
  s.level = g.Gcatlvl.at(0);
  s.coins = g.Gscore;
  SaveFile ini(w, kScoreFile);
  for (size_t k = 0; k < s.bests.size(); ++k) s.bests[k] = ini.read_whole(kScoreSection, kBestKeys[k], 0, 0, kNoLimit);
  s.settings = player_settings(w);
  s.settings.sound = w.sound_on();
  return s;
}

Carried carry_in(rb::World& w, const SaveState& code) {
  const SaveState here = current_save(w), merged = merge_save(here, code);
  Globals& g = G(w);
  Carried c;
  c.level = merged.level > here.level && here.level < g.Gimgno.at(0);
  c.coins = merged.coins > here.coins;
  if (c.level || c.coins) {
    g.Gcatlvl.at(0) = std::min(merged.level, g.Gimgno.at(0));
    g.Gscore = merged.coins;
    const double was = g.Gtgcat;
    g.Gtgcat = 0;
    c.stored &= progress_write_current(w);
    g.Gtgcat = was;
  }
  SaveFile ini(w, kScoreFile);
  for (size_t k = 0; k < merged.bests.size(); ++k) {
    if (!(merged.bests[k] > here.bests[k])) continue;
    ini.write_real(kScoreSection, kBestKeys[k], merged.bests[k]);
    g.*kBests[k] = std::max(g.*kBests[k], merged.bests[k]);
    c.bests = true;
  }
  c.stored &= ini.close();
  if (merged.settings != here.settings) {
    c.settings = true;
    c.stored &= settings_write(w, merged.settings);
  }
  return c;
}

}  // namespace rebusan
