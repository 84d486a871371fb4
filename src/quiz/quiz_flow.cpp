// quiz_flow.cpp: the way into a quiz run, past one of its questions and out of it. A run is the
// clock's life: it starts from the rules card and ends at time-over, or when the player leaves.
#include <cmath>

#include "bonus/keyboard.h"
#include "core/globals.h"
#include "quiz/quiz.h"
#include "quiz/table.h"
#include "runtime/real.h"
#include "screens/back_keys.h"
#include "settings/settings.h"
#include "ui/ask.h"

namespace rebusan {

namespace {

constexpr uint32_t kWhite = 16777215, kPale = 0xF0D8D0, kGold = 0x40D8FF;
// The rules card stands in the question's place, its button where "Main lagi" comes at time-over.
constexpr double kStartY = 468;
constexpr double kThumb = 66;  // 44 CSS px on a 360 px wide phone

void font(rb::World& w, const char* name, uint32_t colour) {
  w.set_font(name);
  auto& ds = w.draw_state();
  ds.halign = rb::HAlign::Center;
  ds.valign = rb::VAlign::Middle;
  ds.colour = colour;
}

// A plate whose label the game writes: the label and the art shrink together while held.
void label(rb::Entity& e, const char* text, double size) {
  e.draw_self();
  font(e.world(), "soall", kWhite);
  e.world().draw_text(e.x, e.y - 4 * e.scale, text, size * e.scale, size * e.scale);
}

}  // namespace

bool quiz_running(rb::World& w) { return w.exists<oTimer>(); }

double quiz_right_step(const Globals& g) { return g.skor - g.lewati; }

// ---------------------------------------------------------------- rules card

void oquiz_rules::on_create() {
  world().create<oquiz_start>(x, kStartY);
  set_keys_open(world(), false);
}

// "Main lagi" starts the next run at once: the player has just read the rules.
void oquiz_rules::on_room_start() {
  Globals& g = G(*this);
  if (!rb::truthy(g.bquiz_again)) return;
  g.bquiz_again = 0;
  start();
}

void oquiz_rules::start() {
  rb::World& w = world();
  w.create<oTimer>(0, 0);
  w.remove_all<oquiz_start>();
  w.remove(*this);
}

void oquiz_rules::on_draw() {
  draw_self();
  rb::World& w = world();
  font(w, "soall", kGold);
  w.draw_text(x, y - 78, "Kuis Lawan Waktu", 1.2, 1.2);
  font(w, "fnKb", kWhite);
  const double ticks = clock_ticks(w, 600);  // the clock's 9:59, as a player counts it
  const std::string rule =
      ticks > 0 ? "Jawab benar sebanyak mungkin dalam " + rb::real_text(std::round(ticks / 60)) + " menit."
                : "Jawab benar sebanyak mungkin, tanpa batas waktu.";
  w.draw_text(x, y - 14, rule, 0.95, 0.95, 30, 370 / 0.95);
  font(w, "fnKb", kPale);
  w.draw_text(x, y + 62, "Soal yang sulit boleh dilewati.", 0.9, 0.9);
}

void oquiz_start::on_touch_press() { scale = 0.95; }
void oquiz_start::on_touch_release() {
  if (oquiz_rules* rules = world().first<oquiz_rules>()) rules->start();
}
void oquiz_start::on_release_any() { scale = 1; }
void oquiz_start::on_draw() {
  draw_self();
  font(world(), "soall", kWhite);
  world().draw_text(x + 26 * scale, y - 4 * scale, "Mulai", scale, scale);  // right of the art's icon
}

// ---------------------------------------------------------------- passing over a question

bool oquiz::taking_answers() const {
  rb::World& w = world();
  return quiz_running(w) && skip <= 0 && !w.exists<ui_ask>();
}

bool oquiz::can_pass_over() const { return taking_answers() && quiz_single(std::round(G(*this).skor)); }

void oquiz::pass_over() {
  if (!can_pass_over()) return;
  rb::World& w = world();
  Globals& g = G(w);
  skip = kSkipFrames;
  skip_answer = quiz_single(std::round(g.skor))->answers.front();
  banner = note = flash = repeat = 0;
  g.text.clear();
  w.remove_all<quiz_marker>();
  w.play_sound("nyerah", 10, false);
}

void oquiz_skip::on_create() { touch_size = kThumb; }

void oquiz_skip::on_step() {
  const oquiz* screen = world().first<oquiz>();
  visible = screen && screen->can_pass_over();
}

void oquiz_skip::on_touch_press() {
  if (visible) scale = 0.95;
}

void oquiz_skip::on_touch_release() {
  if (oquiz* screen = world().first<oquiz>(); screen && visible) screen->pass_over();
}

void oquiz_skip::on_release_any() { scale = 1; }

void oquiz_skip::on_draw() { label(*this, "Lewati", 0.85); }

// ---------------------------------------------------------------- leaving a run

void quiz_back(rb::World& w) {
  if (w.exists<ui_ask>()) return;  // the question takes the back key itself: staying
  if (!quiz_running(w)) return w.goto_room(kTitleRoom);
  ui_ask& ask = w.create<ui_ask>(0, 0);
  ask.question = "Keluar dari kuis?";
  ask.detail = "Putaran ini berakhir di sini.";
  ask.leave = [](rb::World& world) { world.goto_room(kTitleRoom); };
}

void oquiz_back_key::on_key_press(int key) {
  if (key == kBackKey && world().key_pressed_this_visit(key)) quiz_back(world());
}

void oquiz_back::act() {
  if (rb::truthy(G(*this).Gcanplay)) quiz_back(world());
}

void oquiz_back::on_draw() {
  if (sprite >= 0) world().draw_sprite(sprite, frame, x, y, scale * 0.5, scale * 0.5, 0, alpha);
}

}  // namespace rebusan
