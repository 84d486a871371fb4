// watch.cpp: the live line: a screen's name as it opens, a letter placed or a row gone wrong, a hinted
// letter, a win and its coins; in the bonus round each question, the clock at each ten seconds, the time
// running out, each row's score and the verdict; in the quiz each verdict.
#include <cmath>

#include "a11y/a11y.h"
#include "bonus/bonus_round.h"
#include "content/bonus_table.h"
#include "core/globals.h"
#include "picture/board.h"
#include "picture/hint.h"
#include "quiz/quiz.h"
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
  if (w.room_name() == "lvl0") {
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
}

void register_a11y_types(rb::World& w) {
  w.set_type_defaults(oa11y_watch::static_type(), "", 0);
  w.set_type_defaults(oa11y_focus::static_type(), "", -60000000);
}

}  // namespace rebusan
