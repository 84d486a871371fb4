// quiz.cpp: the clock, time-over and the answer lookups. The quiz's state lives in the globals,
// so the check button and the time-over check read the same step and text.
#include "quiz/quiz.h"

#include <algorithm>
#include <cmath>

#include "core/globals.h"
#include "quiz/table.h"
#include "runtime/real.h"
#include "settings/settings.h"

namespace rebusan {

namespace {

constexpr double kTick = 30;  // frames in one clock second
constexpr double kTimeOverWait = 85;
constexpr double kCheckWait = 100;
constexpr double kGiveUpWait = 5;
constexpr uint32_t kWhite = 16777215, kShadow = 4194304;

std::string whole(double v) { return std::to_string(std::llround(v)); }

// The answers take the text itself and its other forms (the answer dictionary's, run together).
bool holds(const std::vector<std::string>& answers, const std::string& text) {
  return quiz_named(answers, text) != nullptr;
}

template <class Marker>
void place_marker(rb::World& w) {
  w.remove_all<quiz_marker>();
  w.create<Marker>(w.room_width() / 2, w.room_height() / 2);
}

double* flag(Globals& g, int group) {
  double* all[4] = {&g.y1, &g.y2, &g.y3, &g.y4};
  return all[group - 1];
}

}  // namespace

// ---------------------------------------------------------------- clock

void oTimer::on_create() {
  Globals& g = G(*this);
  const double ticks = clock_ticks(world(), 599);
  untimed = ticks <= 0 ? 1 : 0;
  g.time = rb::truthy(untimed) ? 599 : ticks;
  g.tes.clear();
  timer[0] = kTick;
}

void oTimer::on_timer(int n) {
  if (n != 0 || rb::truthy(untimed)) return;
  G(*this).time -= 1;
  timer[0] = kTick;
}

void oTimer::on_step() {
  rb::World& w = world();
  Globals& g = G(w);
  if (rb::req(g.time, 0)) {
    w.remove(*this);
    w.create<ohabis>(1, 1);
  }
  const double t = std::round(g.time);
  g.detik = std::fmod(t, 60);
  g.menit = std::fmod(std::floor(t / 60), 60);
  g.tes = g.detik < 10 - rb::kEpsilon ? "0" : "";
}

void oTimer::on_draw() {
  rb::World& w = world();
  const Globals& g = G(w);
  // The vertical alignment is whatever the screen's drawing left in force.
  w.set_font("soall");
  w.draw_state().halign = rb::HAlign::Left;
  const std::string text = rb::truthy(untimed) ? "Bebas" : whole(g.menit) + ":" + g.tes + whole(g.detik);
  const double x = w.room_width() / 2;
  w.draw_state().colour = kShadow;
  w.draw_text(x, 35, text);
  w.draw_state().colour = kWhite;
  w.draw_text(x, 34, text);
}

// ---------------------------------------------------------------- time-over

void ohabis::on_create() {
  world().play_sound("habis", 10, false);
  timer[0] = kTimeOverWait;
}

void ohabis::on_step() { G(*this).text.clear(); }

void ohabis::on_timer(int n) {
  if (n != 0) return;
  world().create<omembuktikan>(1, 1);
  G(*this).a = 2;
}

void omembuktikan::on_create() {
  const Globals& g = G(*this);
  if (g.a < 2 - rb::kEpsilon) {
    if (!g.text.empty()) timer[1] = kCheckWait;
  } else {
    timer[2] = kGiveUpWait;
  }
}

void omembuktikan::on_timer(int n) {
  rb::World& w = world();
  switch (n) {
    case 1:
      quiz_check(w);
      break;
    case 2:
      w.play_sound("nyerah", 10, false);
      break;
    case 4:  // a cue nothing arms
      w.play_sound("benar", 10, false);
      break;
    default:
      break;
  }
}

// ---------------------------------------------------------------- markers

void quiz_marker::on_step() {
  age += 1;
  if (age >= kHold + kFade - rb::kEpsilon) {
    world().remove(*this);
    return;
  }
  alpha = age <= kHold ? 1 : 1 - (age - kHold) / kFade;
}

// ---------------------------------------------------------------- lookups

void quiz_single_lookup(rb::World& w, const std::vector<std::string>& answers) {
  Globals& g = G(w);
  if (holds(answers, g.text)) {
    g.skor = std::round(g.skor) + 1;
    w.play_sound("snTrue", 10, false);
    place_marker<oTrue>(w);
  } else {
    place_marker<oFalse>(w);
    w.play_sound("snFalse", 10, false);
  }
}

int quiz_group_lookup(rb::World& w, const QuizGroups& groups, double step, const std::array<std::string, 4>* found) {
  Globals& g = G(w);
  // A group that lists the text itself wins over one that takes it as another form (KERETA is a train
  // where trains are listed, though a Medan player's KERETA is a motorbike).
  int first = 0;
  for (int k = 1; k <= 4 && !first; ++k) {
    const auto& group = groups[size_t(k - 1)];
    if (std::find(group.begin(), group.end(), g.text) != group.end()) first = k;
  }
  for (int k = 1; k <= 4; ++k) {
    if (first ? k != first : !holds(groups[size_t(k - 1)], g.text)) continue;
    int row = k;
    if (found && rb::truthy(*flag(g, k))) {
      row = 0;
      bool again = false;
      for (int r = 1; r <= 4; ++r) {
        const std::string& had = (*found)[size_t(r - 1)];
        if (rb::truthy(*flag(g, r)) && !had.empty() && quiz_same_thing(step, had, g.text)) again = true;
        if (!row && !rb::truthy(*flag(g, r))) row = r;
      }
      if (again || !row) {
        g.text.clear();
        w.remove_all<quiz_marker>();
        return kQuizAlreadyFound;
      }
    }
    *flag(g, row) = 1;
    g.text.clear();
    w.remove_all<quiz_marker>();  // an older cross would read as this answer's verdict
    w.play_sound("snTrue", 10, false);
    return row;
  }
  place_marker<oFalse>(w);
  w.play_sound("snFalse", 10, false);
  g.text.clear();
  return 0;
}

void quiz_check(rb::World& w) {
  Globals& g = G(w);
  const double n = g.skor;
  const QuizStep* single = n >= 1 - rb::kEpsilon && n <= 81 + rb::kEpsilon ? quiz_single(std::round(n)) : nullptr;
  const QuizGroups* groups = n >= 1 - rb::kEpsilon && n <= 84 + rb::kEpsilon ? quiz_groups(std::round(n)) : nullptr;
  // The single answer moves the quiz on; a miss at a step with groups is tried as a group, so
  // one answer gets one verdict.
  const std::string typed = g.text;
  int found = 0;
  oquiz* screen = w.first<oquiz>();
  if (single && (holds(single->answers, g.text) || !groups)) {
    quiz_single_lookup(w, single->answers);
  } else if (groups) {
    const std::array<std::string, 4> rows = screen ? screen->found() : std::array<std::string, 4>{};
    found = quiz_group_lookup(w, *groups, std::round(n), screen ? &rows : nullptr);
  } else {
    return;
  }
  if (screen) screen->note_check(found, typed);
}

}  // namespace rebusan
