// watch.cpp: the live line: a screen's name as it opens, a letter placed or a row gone wrong, a hinted
// letter, a win and its coins; in the bonus round each question, the clock at each ten seconds, the time
// running out, each row's score and the verdict; in the quiz each verdict.
#include <algorithm>
#include <cmath>

#include "a11y/a11y.h"
#include "bonus/bonus_round.h"
#include "content/bonus_table.h"
#include "core/globals.h"
#include "picture/board.h"
#include "picture/hint.h"
#include "quiz/quiz.h"
#include "quiz/table.h"
#include "runtime/real.h"
#include "settings/settings_page.h"

namespace rebusan {

void a11y_say(rb::World& w, const std::string& text) {
  if (text.empty()) return;
  A11yState& a = G(w).a11y;
  a.pending.push_back(text);
  if (a.pending.size() > A11yState::kKeep) a.pending.pop_front();  // nobody reads them (no page)
  a.said.push_back(text);
  if (a.said.size() > A11yState::kKeep) a.said.erase(a.said.begin());
}

namespace {

std::string whole(double v) { return rb::real_text(std::round(v)); }

// Lines said one after another: a full stop between them, unless the first ends with its own.
std::string then(const std::string& a, const std::string& b) {
  if (a.empty() || b.empty()) return a + b;
  const char end = a.back();
  return a + (end == '.' || end == '!' || end == '?' ? " " : ". ") + b;
}

struct Row {
  int filled = 0;
  bool wrong = false;
};

Row row_of(rb::World& w) {
  Row r;
  for (rb::Handle h : G(w).Gmat)
    if (const auto* s = w.get<btn_input_done>(h)) {
      r.filled += s->csel.empty() ? 0 : 1;
      r.wrong = r.wrong || s->wrong;
    }
  return r;
}

}  // namespace

// The name is said at the first step: a screen passed through on the way (a bonus level) is not named.
void oa11y_watch::on_room_start() { page = looked = last_filled = -1; }

void oa11y_watch::on_step() {
  rb::World& w = world();
  Globals& g = G(w);
  const bool open = settings_open(w);
  if (page < 0 || rb::truthy(page) != open) {
    // Named once: the splash and the loading screen are one wait to a player.
    if (const std::string name = screen_name(w); name != g.a11y.screen) a11y_say(w, name);
    g.a11y.screen = screen_name(w);
    page = open ? 1 : 0;
    return;
  }
  if (w.room_name() == "lvl0") watch_level();
  if (w.room_name() == "rm1") watch_bonus();
  if (w.room_name() == kQuizRoom) watch_quiz();
}

void oa11y_watch::watch_level() {
  rb::World& w = world();
  Globals& g = G(w);
  const Row r = row_of(w);
  // A bought letter: its balloon names it ("'A'!").
  w.each<hud_baloon_call>([&](hud_baloon_call& b) {
    if (int(b.frame) != 2 || double(b.id()) <= hinted_by) return;
    hinted_by = double(b.id());
    std::string letter;
    for (char c : b.msg)
      if (c != '\'' && c != '!') letter += c;
    a11y_say(w, "Petunjuk: huruf " + letter + ", " + whole(kHintPrice) + " koin");
  });
  if (rb::truthy(g.Gwin) && !rb::truthy(won)) {
    a11y_say(w, "Benar! Jawabannya " + answer_row_words(w) + ". Dapat " + whole(g.Gprize) + " koin, sekarang " +
                    whole(g.Gscore) + " koin.");
  } else if (!rb::truthy(g.Gwin)) {
    if (r.wrong && !rb::truthy(wrong))
      a11y_say(w, "Belum tepat: " + answer_row_words(w));
    else if (!r.wrong && r.filled != int(std::lround(last_filled)) && looked >= 0)
      a11y_say(w, answer_row_words(w));
  }
  wrong = r.wrong ? 1 : 0;
  won = g.Gwin;
  looked = 0;
  last_filled = r.filled;
}

// Each question as it shows, the clock at 20 and 10 seconds, the time running out, each row's score as
// the reveal gives it, and the verdict.
void oa11y_watch::watch_bonus() {
  rb::World& w = world();
  Globals& g = G(w);
  const ocek2* board = w.first<ocek2>();
  if (!board) return;
  const int q = int(std::lround(g.soal));
  if (rb::truthy(g.zzz) && q >= 1 && q <= 4 && q != int(asked)) {
    asked = q;
    a11y_say(w, then("Soal " + std::to_string(q) + " dari 4", bonus_question(board->lv, q)));
  }
  if (const oTimer2* c = w.first<oTimer2>(); c && rb::truthy(g.zzz) && !rb::truthy(c->untimed)) {
    const int left = int(std::lround(g.waktu));
    if ((left == 20 || left == 10) && left != int(clock)) a11y_say(w, std::to_string(left) + " detik lagi");
    clock = left;
  }
  if (rb::truthy(board->btimed_out) && !rb::truthy(timed_out)) a11y_say(w, "Waktu habis");
  timed_out = board->btimed_out;
  const std::string* answers[4] = {&g.text1, &g.text2, &g.text3, &g.text4};
  const double scores[4] = {g.n1, g.n2, g.n3, g.n4};
  for (int k = int(told) + 1; k <= std::min(4, int(std::lround(board->t))); ++k)
    a11y_say(w, "Jawaban " + std::to_string(k) + ": " + (answers[k - 1]->empty() ? "kosong" : *answers[k - 1]) + ", " +
                    whole(scores[k - 1]) + " poin");
  told = std::max(told, std::min(4.0, std::round(board->t)));
  if (const ohasil* card = w.first<ohasil>(); card && told < 5) {
    told = 5;
    a11y_say(w, then(then(then(card->title, card->line), card->note), card->relaxed));
  }
}

// Each question as it opens, each verdict, the time running out.
void oa11y_watch::watch_quiz() {
  rb::World& w = world();
  const Globals& g = G(w);
  if (w.exists<oTimer>() && !rb::req(g.skor, step)) {
    step = g.skor;
    if (const QuizStep* single = quiz_single(std::round(g.skor)))
      a11y_say(w, then("Soal " + whole(g.skor), single->question));
  }
  w.each<quiz_marker>([&](quiz_marker& m) {
    if (double(m.id()) <= marker) return;
    marker = double(m.id());
    a11y_say(w, m.is<oTrue>() ? "Benar" : "Salah");
  });
  if (w.exists<ohabis>() && !rb::truthy(timed_out)) {
    timed_out = 1;
    a11y_say(w, then("Waktu habis", quiz_summary(g)));
  }
}

void register_a11y_types(rb::World& w) {
  w.set_type_defaults(oa11y_watch::static_type(), "", 0);
  w.set_type_defaults(oa11y_focus::static_type(), "", -60000000);
}

}  // namespace rebusan
