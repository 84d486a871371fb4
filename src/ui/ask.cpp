// ask.cpp: the question stands in front of everything; what it holds waits exactly as it was.
#include "ui/ask.h"

#include <algorithm>

#include "runtime/real.h"

namespace rebusan {

namespace {
constexpr double kDepth = -20000000;                    // in front of every overlay of the game
constexpr double kArtW = 540, kArtH = 960;              // the room the art is drawn for
constexpr double kAnswerDx = 112, kAnswerDy = 66;       // the answers from the card's centre
constexpr double kQuestionDy = -76, kDetailDy = -18;    // the lines from the card's centre
constexpr uint32_t kGold = 0x3FD2FF, kPale = 0xF0D8D0;  // on the card's dark face, 0xBBGGRR
constexpr int kBack = 8;

ui_ask* the_ask(rb::World& w) { return w.first<ui_ask>(); }
}  // namespace

double ui_ask::unit() const { return world().room_width() / kArtW; }

void ui_ask::on_create() {
  rb::World& w = world();
  depth = kDepth;
  x = w.room_width() / 2;
  y = w.room_height() / 2;
  scale = unit();
  w.each<rb::Entity>([&](rb::Entity& e) {
    if (&e == this || e.held || e.over_layers()) return;
    e.held = true;
    held_.push_back(e.handle());
  });
  for (bool leaving : {true, false}) {
    const double dx = (leaving ? -kAnswerDx : kAnswerDx) * unit();
    ui_ask_answer& a = w.create<ui_ask_answer>(x + dx, y + kAnswerDy * unit());
    a.bleave = leaving ? 1 : 0;
    a.sprite = w.assets().sprite(leaving ? "spask_leave" : "spask_stay");
    a.depth = kDepth - 1;
  }
}

void ui_ask::answer(bool leaving) {
  rb::World& w = world();
  if (leaving && leave) return leave(w);
  for (rb::Handle h : held_)
    if (rb::Entity* e = w.get(h)) e->held = false;
  held_.clear();
  w.remove_all<ui_ask_answer>();
  w.remove(*this);
}

void ui_ask::on_key_press(int key) {
  if (key == kBack) bback = 1;
}

void ui_ask::on_key_release(int key) {
  if (key == kBack && rb::truthy(bback)) answer(false);
}

void ui_ask::on_draw() {
  rb::World& w = world();
  const double k = unit();
  // The screen beneath goes dark, so the question is what the player reads.
  w.draw_sprite(w.assets().sprite("spask_dim"), 0, 0, 0, w.room_width() / kArtW, w.room_height() / kArtH, 0, 0.72);
  draw_self();
  w.set_font("fen_01");
  w.draw_state().halign = rb::HAlign::Center;
  w.draw_state().valign = rb::VAlign::Middle;
  w.draw_text_colour(x, y + kQuestionDy * k, question, kGold, 1, 0.44 * k, 0.44 * k);
  w.draw_text_colour(x, y + kDetailDy * k, detail, kPale, 1, 0.34 * k, 0.34 * k);  // 14 CSS px on a small phone
}

// ---------------------------------------------------------------- answers

void ui_ask_answer::act() {
  if (ui_ask* ask = the_ask(world())) ask->answer(rb::truthy(bleave));
}

std::string ui_ask_answer::press_name() const {
  const ui_ask* ask = world().first<ui_ask>();
  return !ask ? "" : rb::truthy(bleave) ? ask->leave_label : ask->stay_label;
}

void ui_ask_answer::on_touch_hold() {
  if (rb::truthy(enable) && rb::req(scale, 1)) press_look(0.95);
}

// Drawn at the question's scale, a little smaller while held.
void ui_ask_answer::on_draw() {
  rb::World& w = world();
  const ui_ask* ask = w.first<ui_ask>();
  const double k = ask ? ask->unit() : 1, s = k * scale;
  w.draw_sprite(sprite, 0, x, y, s, s, 0, alpha);
  w.set_font("fen_01");
  w.draw_state().halign = rb::HAlign::Center;
  w.draw_state().valign = rb::VAlign::Middle;
  w.draw_text_colour(x, y - 3 * s, press_name(), 0xFFFFFF, 1, 0.36 * s, 0.36 * s);
}

rb::Box ui_ask_answer::touch_area() const {
  const ui_ask* ask = world().first<ui_ask>();
  const double k = ask ? ask->unit() : 1;
  const double hw = std::max(touch_size, sprite_width() * k) / 2, hh = std::max(touch_size, sprite_height() * k) / 2;
  return {x - hw, y - hh, x + hw, y + hh};
}

void register_ask_types(rb::World& w) {
  w.set_type_defaults(ui_ask::static_type(), "spask_panel", kDepth);
  w.set_type_defaults(ui_ask_answer::static_type(), "spask_stay", kDepth - 1);
}

}  // namespace rebusan
