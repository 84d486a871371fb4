// high_score.cpp: xyz.ini keeps the bests between runs. Each access opens, reads or writes, and
// closes the file within one step; a new best is never held back for a later write.
#include <array>
#include <cmath>
#include <string>

#include "core/globals.h"
#include "core/saves.h"
#include "quiz/quiz.h"
#include "runtime/ini.h"
#include "runtime/real.h"
#include "settings/settings.h"

namespace rebusan {

namespace {

struct Counter {
  double Globals::*count;
  double Globals::*best;
  const char* key;
  double Globals::*less = nullptr;  // steps the count does not take (the quiz's skipped questions)
};

constexpr std::array<Counter, 5> kCounters{{{&Globals::skor, &Globals::high, "highscore", &Globals::lewati},
                                            {&Globals::skor2, &Globals::high2, "highscore2"},
                                            {&Globals::skor3, &Globals::high3, "highscore3"},
                                            {&Globals::skor4, &Globals::high4, "highscore4"},
                                            {&Globals::skor5, &Globals::high5, "highscore5"}}};

double counted(const Globals& g, const Counter& c) { return g.*c.count - (c.less ? g.*c.less : 0); }

// Where a counter's best is kept: the quiz's own (the first) apart for each relaxed clock.
struct BestAt {
  const char* file;
  const char* key;
};
BestAt best_at(const rb::World& w, const Counter& c) {
  if (&c == &kCounters[0]) {
    if (relaxed_time(w) == Relaxed::Double) return {kRelaxedScoreFile, "highscore_x2"};
    if (relaxed_time(w) == Relaxed::Untimed) return {kRelaxedScoreFile, "highscore_untimed"};
  }
  return {kScoreFile, c.key};
}

}  // namespace

// Bests and the total are whole and never negative, whatever a hand edit left.
void oskor::on_create() {
  Globals& g = G(*this);
  for (const Counter& c : kCounters) {
    g.*c.count = 1;
    g.*c.best = 0;
  }
  g.lewati = 0;
  SaveFile ini(world(), kScoreFile);
  ini.create_if_missing();  // an empty file, so the next entry finds one
  for (const Counter& c : kCounters) {
    const BestAt at = best_at(world(), c);
    if (at.file == kScoreFile) g.*c.best = ini.read_whole(kScoreSection, at.key, 0, 0, kNoLimit);
  }
  g.nilai = ini.read_whole(kScoreSection, "nilai", 0, 0, kNoLimit);
  if (const BestAt at = best_at(world(), kCounters[0]); at.file != kScoreFile) {
    SaveFile relaxed(world(), at.file);
    g.*kCounters[0].best = relaxed.read_whole(kScoreSection, at.key, 0, 0, kNoLimit);
  }
}

void oskor::on_step() {
  Globals& g = G(*this);
  for (const Counter& c : kCounters) {
    // A question passed over is no question answered: the best counts the right answers' steps.
    if (counted(g, c) <= g.*c.best + rb::kEpsilon) continue;
    g.*c.best = counted(g, c);
    const BestAt at = best_at(world(), c);
    SaveFile ini(world(), at.file);
    // A better best in the file (another game's) stays.
    if (ini.read_real(kScoreSection, at.key, -HUGE_VAL) >= g.*c.best) continue;
    ini.write_real(kScoreSection, at.key, g.*c.best);
    ini.close();  // a failure is told; the best in memory holds, and the next write carries it
  }
}

// Only looks: a file that cannot be read counts as no best, and is left for the keeper to handle.
std::string quiz_record_label(const rb::World& w) {
  switch (relaxed_time(w)) {
    case Relaxed::Double:
      return "Rekor 2x";
    case Relaxed::Untimed:
      return "Rekor bebas";
    case Relaxed::Off:
      break;
  }
  return "Rekor";
}

double quiz_stored_best(rb::World& w) {
  const BestAt at = best_at(w, kCounters[0]);
  const rb::FileRead file = w.platform().read_file(at.file);
  if (file.status != rb::FileRead::Read) return 0;
  return whole_within(rb::IniText(file.text).read_real(kScoreSection, at.key, 0), 0, kNoLimit);
}

}  // namespace rebusan
