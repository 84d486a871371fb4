// survey_large.cpp: the survey's page with large text: one question a page, its lines a third larger and
// broken again to the card's width, the card as tall as they need, and a way to the next and last question.
#include <algorithm>
#include <cmath>

#include "bonus/bonus_round.h"
#include "bonus/text_fit.h"
#include "content/bonus_table.h"
#include "core/globals.h"
#include "runtime/real.h"
#include "settings/settings.h"
#include "ui/text_measure.h"

namespace rebusan {

namespace {

constexpr uint32_t kWhite = 16777215, kPale = 0xF0D8D0, kGold = 0x3FD2FF, kPassInk = 0x7EE08E;
constexpr double kTitleY = 50, kTop = 100, kWidth = 460, kLeft = 40, kRight = 500, kPad = 22;
constexpr double kText = 0.9;          // of the keyboard's face, as the page at its normal size
constexpr double kRule = 107.0 / 176;  // where the card's art draws its rule, down its height

void font(rb::World& w, const char* name, rb::HAlign h, uint32_t colour) {
  w.set_font(name);
  w.draw_state().halign = h;
  w.draw_state().valign = rb::VAlign::Middle;
  w.draw_state().colour = colour;
}

double score_of(const Globals& g, int k) {
  const double all[4] = {g.n1, g.n2, g.n3, g.n4};
  return all[k - 1];
}

std::string joined(const std::vector<std::string>& answers) {
  std::string out;
  for (const std::string& a : answers) out += (out.empty() ? "" : ", ") + a;
  return out.empty() ? "-" : out;
}

}  // namespace

void osurvei::draw_large() {
  rb::World& w = world();
  const Globals& g = G(w);
  const double k = reading_scale(w), s = kText * k, cx = w.room_width() / 2;
  const int q = std::clamp(int(std::lround(page)), 0, 3);
  const double px = w.assets().font_def(w.assets().font("fnKb")).size, line = px * s * 1.25;
  const auto head = wrap_lines(w, "fnKb", heads[size_t(q)], s, kWidth);
  const auto top_lines = wrap_lines(w, "fnKb", joined(bonus_top_answers(level, q + 1)), s, kWidth);
  const std::string& mine = taken[size_t(q)];
  // Down the card: the question, what the player answered and its points; under the card's rule, the
  // survey's top answers. The card is as tall as both need, its rule where its art has it.
  const double upper = kPad + double(head.size()) * line + line / 2 + 2 * line;
  const double lower = line / 2 + line + double(top_lines.size()) * line + kPad;
  const double height = std::max(upper / kRule, lower / (1 - kRule)), rule = kTop + kRule * height;
  const double head_y = kTop + kPad + line / 2, mine_y = head_y + double(head.size()) * line + line / 2;
  const double tops_y = rule + line / 2 + line + line / 2;
  const double bottom = kTop + height;
  const int card = w.assets().sprite("spsurvei_card");
  w.draw_sprite("spbg_bonus", 0, 0, 0);
  if (card >= 0) {
    const rb::SpriteDef& def = w.assets().sprite_def(card);
    w.draw_sprite(card, 0, cx, (kTop + bottom) / 2, 1, (bottom - kTop) / def.height);
  }
  font(w, "soall", rb::HAlign::Center, kGold);
  w.draw_text(cx, kTitleY, "Jawaban Survei " + std::to_string(q + 1) + "/4", 1.2, 1.2);
  font(w, "fnKb", rb::HAlign::Center, kWhite);
  for (size_t i = 0; i < head.size(); ++i) w.draw_text(cx, head_y + double(i) * line, head[i], s, s);
  font(w, "fnKb", rb::HAlign::Left, kPale);
  w.draw_text(kLeft, mine_y, "Jawabanmu", s, s);
  font(w, "soall", rb::HAlign::Right, score_of(g, q + 1) > 0 ? kPassInk : kPale);
  w.draw_text(kRight, mine_y, rb::real_text(std::round(score_of(g, q + 1))), k, k);
  font(w, "fnKb", rb::HAlign::Left, mine.empty() ? kPale : kWhite);
  const std::string shown = mine.empty() ? "(kosong)" : mine;
  w.draw_text(kLeft, mine_y + line, shown, s * fit_xscale(w, "fnKb", shown, kWidth / s), s);
  font(w, "fnKb", rb::HAlign::Left, kPale);
  w.draw_text(kLeft, tops_y - line, "Teratas", s, s);
  w.draw_state().colour = kGold;
  for (size_t i = 0; i < top_lines.size(); ++i) w.draw_text(kLeft, tops_y + double(i) * line, top_lines[i], s, s);
}

// ---------------------------------------------------------------- turning the page

std::string osurvei_turn::press_name() const { return by > 0 ? "Soal berikutnya" : "Soal sebelumnya"; }

void osurvei_turn::on_step() {
  const osurvei* page = world().first<osurvei>();
  visible = page && (by > 0 ? page->page < 3 - rb::kEpsilon : page->page > rb::kEpsilon);
}

void osurvei_turn::on_touch_press() {
  if (visible) scale = 0.95;
}

void osurvei_turn::on_touch_release() {
  osurvei* page = world().first<osurvei>();
  if (page && visible) page->page = std::clamp(page->page + by, 0.0, 3.0);
}

void osurvei_turn::on_release_any() { scale = 1; }

void osurvei_turn::on_draw() {
  draw_self();
  rb::World& w = world();
  font(w, "soall", rb::HAlign::Center, kWhite);
  w.draw_text(x, y - 4, by > 0 ? "Berikutnya" : "Sebelumnya", 1.1 * scale, 1.1 * scale);
}

}  // namespace rebusan
