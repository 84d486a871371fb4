// hint.cpp: a hint costs 10 coins; the button paces its offers so it never nags.
#include "picture/hint.h"

#include <algorithm>
#include <vector>

#include "core/globals.h"
#include "core/progress.h"
#include "core/startup.h"
#include "picture/board.h"
#include "picture/help.h"
#include "runtime/real.h"
#include "runtime/world.h"

namespace rebusan {

std::string GAME_hint(rb::World& w) {
  Globals& g = G(w);
  if (!rb::truthy(g.Gcanplay)) return {};
  std::vector<int> candidates;
  for (int i = 0; i < int(g.Glmax); ++i) {
    auto* s = w.get<btn_input_done>(g.Gmat[size_t(i)]);
    if (s && s->csel != s->c && !rb::truthy(s->bdone)) candidates.push_back(i);
  }
  if (candidates.empty()) return {};
  const int pos = candidates[size_t(w.irandom(0, int(candidates.size()) - 1))];
  auto* target = w.get<btn_input_done>(g.Gmat[size_t(pos)]);
  const std::string letter = target->c;

  btn_input* tile = nullptr;
  w.each<btn_input>([&](btn_input& t) {
    if (!tile && t.c == letter) tile = &t;
  });
  bool found = tile != nullptr;
  if (tile) {
    w.remove(*tile);
  } else {
    // The letter sits in wrong slots: all of them give it up. One copy is the hinted letter; the
    // others go back to tiles where theirs stood, so the player can still finish by hand.
    for (int i = 0; i < int(g.Glmax); ++i) {
      auto* s = w.get<btn_input_done>(g.Gmat[size_t(i)]);
      if (!s || s->csel != letter || s->c == letter) continue;
      s->csel.clear();
      if (found) w.create<btn_input>(s->btntx, s->btnty).c = letter;
      found = true;
    }
  }
  if (!found) log_msg(w, "char btn not found!");
  if (!target->csel.empty() && target->csel != target->c) {
    btn_input& back = w.create<btn_input>(target->btntx, target->btnty);
    back.c = target->csel;
    target->csel.clear();
  }
  target->csel = target->c;
  target->bdone = 1;
  pop(*target);
  g.Ghat.at(size_t(g.Gtgcat)).at(size_t(pos)) = 1;
  GAME_win_check(w);
  return letter;
}

// ---------------------------------------------------------------- hint button

void btn_call::on_create() {
  Base::on_create();
  touch_size = thumb_size(world());
  frame_speed = 0;
  frame = 1;
  helpt = 5 * world().frame_rate();
  timer[8] = helpt;
  calling = 0;
  timer[7] = 30 * world().frame_rate();
}

void btn_call::balloon(int kind, const std::string& text) {
  hud_baloon_call& b = world().create<hud_baloon_call>(x + 40, y + 40);
  b.depth = depth - 1;
  b.frame = kind;
  b.msg = text;
  if (kind == 2) b.timer[10] = 2.5 * world().frame_rate();
}

void btn_call::on_touch_press() {
  rb::World& w = world();
  Globals& g = G(w);
  w.platform().ad_show();
  if (g.Gscore - kHintPrice < 0) {
    w.platform().show_message(kNotEnoughCoins);
    return;
  }
  if (rb::req(frame, 1) && rb::req(calling, 0)) {
    frame = 0;
    timer[8] = helpt;
    calling = 1;
    w.remove_all<hud_baloon_call>();
    const std::string letter = GAME_hint(w);
    if (!letter.empty()) {
      balloon(2, "'" + letter + "'!");
      g.Gscore -= kHintPrice;
      // This hint won the level and the next button has stored the coins before the charge.
      if (rb::truthy(g.Gwin)) progress_write_won(w);
    }
    timer[7] = 20 * w.frame_rate();
  } else if (!w.exists<hud_baloon_call>()) {
    balloon(1);
  }
}

int btn_call::look() const {
  rb::World& w = world();
  const Globals& g = G(w);
  bool open_slot = false;
  for (rb::Handle h : g.Gmat)
    if (auto* s = w.get<btn_input_done>(h); s && s->csel != s->c && !rb::truthy(s->bdone)) open_slot = true;
  if (g.Gscore - kHintPrice < 0 || !rb::truthy(g.Gcanplay) || !open_slot) return kLookOff;
  return rb::req(frame, 1) && rb::req(calling, 0) ? kLookSell : kLookWait;
}

std::string btn_call::press_name() const { return "Petunjuk, " + std::to_string(kHintPrice) + " koin"; }

// Its frame keeps the button's state (1 ready, 0 cooling down); the picture shows what a press does.
// The price stands on its corner from the start, on a coin, so nothing is bought without it in sight.
void btn_call::on_draw() {
  rb::World& w = world();
  w.draw_sprite(sprite, look(), x, y, scale, scale, rotation, alpha);
  // Its number reads at 14 CSS px on a 360 px phone (42 of the display's pixels), so the coin is large.
  constexpr double kCoinDx = 58, kCoinDy = -56;  // the coin's centre from the button's, at its size
  constexpr double kCoinOrigin = 30;             // the coin's art has its origin 30 right of its centre
  constexpr double kCoinScale = 1.65, kPriceScale = 0.7;  // 0.66 and more while the button breathes
  constexpr uint32_t kInk = 0x5E2D2B;  // the art's outline colour
  const double cx = x + kCoinDx * scale, cy = y + kCoinDy * scale, k = kCoinScale * scale;
  w.draw_sprite(w.assets().sprite("spHUD_coin"), 0, cx + kCoinOrigin * k, cy, k, k, 0, alpha);
  w.set_font("fen_01");
  w.draw_state().halign = rb::HAlign::Center;
  w.draw_state().valign = rb::VAlign::Middle;
  w.draw_text_colour(cx, cy - 2 * scale, std::to_string(kHintPrice), kInk, alpha, kPriceScale * scale,
                     kPriceScale * scale);
}

// The button breathes; its touch keeps to its resting size, so it never reaches its balloon's.
rb::Box btn_call::touch_area() const {
  const double w = std::max(touch_size, sprite_width()) / 2, h = std::max(touch_size, sprite_height()) / 2;
  return {x - w, y - h, x + w, y + h};
}

// The cooling down, whose end also clears the balloons, waits while an advert covers the screen.
void btn_call::on_ad_event(const rb::AdEvent& event) { hold_under_card(event, timer[8], offer_held); }

void btn_call::on_press_any() {
  if (timer[7] < helpt) timer[7] = helpt;  // a stopped timer holds -1
}

void btn_call::on_timer(int n) {
  Globals& g = G(*this);
  if (n == 8) {
    frame = 1;
    calling = 0;
    world().remove_all<hud_baloon_call>();
    if (rb::truthy(g.Gcanplay) && rb::req(g.Ghint_rest, 0) && g.Ghint_c < 1) {
      g.Ghint_c += 1;
      g.Ghint_rest = 1;
      balloon(0);
    }
  } else if (n == 7) {
    g.Ghint_rest = 0;
    g.Ghint_c = 0;
  }
}

// ---------------------------------------------------------------- balloons

void hud_baloon_call::on_create() {
  Base::on_create();
  touch_size = thumb_size(world());
  frame_speed = 0;
  timer[10] = 9 * world().frame_rate();
}

void hud_baloon_call::on_timer(int n) {
  if (n != 10) return;
  bend = 1;
  binflate = 1;
}

// The balloon hangs just below the hint button and its box reaches over the button's foot: the
// release of the tap that bought the letter must not close the balloon that names it.
void hud_baloon_call::on_touch_release() {
  if (!rb::truthy(bpress)) return;
  bend = 1;
  binflate = 1;
}

// An advert opened by the press that bought the letter must not hide it: the balloon's life stands
// still while the card covers it.
void hud_baloon_call::on_ad_event(const rb::AdEvent& event) { hold_under_card(event, timer[10], held); }

void hud_baloon_call::on_draw() {
  draw_self();
  if (int(frame) == 2) world().draw_text_colour(x - 8, y + 65, msg, 0, 1);
  if (int(frame) == 0) {
    // The offer's coin carries the price, so the player knows what a letter costs before buying.
    constexpr double kCoinDx = -64, kCoinDy = 69;  // the coin's centre from the balloon's origin
    constexpr uint32_t kInk = 0x5E2D2B;            // the balloon's outline colour
    rb::World& w = world();
    w.set_font("fen_01");
    w.draw_state().halign = rb::HAlign::Center;
    w.draw_state().valign = rb::VAlign::Middle;
    w.draw_text_colour(x + kCoinDx * scale, y + kCoinDy * scale, std::to_string(kHintPrice), kInk, alpha, 0.7 * scale,
                       0.7 * scale);
  }
}

// The body only, not its tail, and not its top edge, which lies over the hint button's foot: no touch
// belongs to both. A thumb's height down from there, at the balloon's resting size.
rb::Box hud_baloon_call::touch_area() const {
  constexpr double kBodyL = -114, kBodyR = 98, kTop = 27, kBottom = 117;  // from the origin, in the art
  return {x + kBodyL, y + kTop, x + kBodyR, y + std::max(kBottom, kTop + touch_size)};
}

void hud_baloon_call::fields(rb::FieldSink& s) const {
  Base::fields(s);
  rb::emit_fields(s, "msg, held, bpress", msg, held, bpress);
}

}  // namespace rebusan
