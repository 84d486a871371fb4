// high_score.cpp: xyz.ini keeps the bests between runs. Each access opens, reads or writes, and
// closes the file within one step; a new best is never held back for a later write.
#include <array>
#include <string>

#include "core/globals.h"
#include "quiz/quiz.h"
#include "runtime/ini.h"
#include "runtime/real.h"

namespace rebusan {

namespace {

struct Counter {
  double Globals::*count;
  double Globals::*best;
  const char* key;
};

constexpr std::array<Counter, 5> kCounters{{{&Globals::skor, &Globals::high, "highscore"},
                                            {&Globals::skor2, &Globals::high2, "highscore2"},
                                            {&Globals::skor3, &Globals::high3, "highscore3"},
                                            {&Globals::skor4, &Globals::high4, "highscore4"},
                                            {&Globals::skor5, &Globals::high5, "highscore5"}}};

}  // namespace

void oskor::on_create() {
  Globals& g = G(*this);
  rb::Platform& p = world().platform();
  for (const Counter& c : kCounters) {
    g.*c.count = 1;
    g.*c.best = 0;
  }
  if (!p.file_exists(kScoreFile)) p.write_file_atomic(kScoreFile, "");
  if (p.file_exists(kScoreFile)) {
    rb::IniFile ini(p, kScoreFile);
    for (const Counter& c : kCounters) g.*c.best = ini.read_real(kScoreSection, c.key, 0);
    g.nilai = ini.read_real(kScoreSection, "nilai", 0);
  }
}

void oskor::on_step() {
  Globals& g = G(*this);
  for (const Counter& c : kCounters) {
    if (g.*c.count <= g.*c.best + rb::kEpsilon) continue;
    g.*c.best = g.*c.count;
    rb::IniFile ini(world().platform(), kScoreFile);
    ini.write_real(kScoreSection, c.key, g.*c.best);
    ini.close();  // a failed write is not reported; the best in memory holds all the same
  }
}

double quiz_stored_best(rb::Platform& platform) {
  if (!platform.file_exists(kScoreFile)) return 0;
  rb::IniFile ini(platform, kScoreFile);
  return ini.read_real(kScoreSection, "highscore", 0);
}

}  // namespace rebusan
