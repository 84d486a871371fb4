// win.cpp: what happens from the last right letter to the next level.
#include "picture/win.h"

#include <algorithm>

#include "core/globals.h"
#include "core/progress.h"
#include "picture/board.h"
#include "runtime/real.h"
#include "runtime/world.h"
#include "settings/settings.h"

namespace rebusan {

namespace {
constexpr double kOverlayDepth = -9999000;
constexpr int kWinBuzzMs = 80;  // a short buzz on a phone that has one

// Advance of a character of the coin counter in M+ 1 Black, the face of fen_01, in thousandths of the
// font's size; anything else counts as wide as the widest.
double coin_advance(char c) {
  if (c >= '0' && c <= '9') return 0.660;
  switch (c) {
    case 'r':
      return 0.480;
    case 'b':
      return 0.641;
    case 'j':
      return 0.348;
    case 't':
      return 0.496;
    case 'M':
      return 0.880;
    case 'T':
      return 0.668;
    case '+':
      return 0.676;
    default:
      return 0.968;
  }
}
}  // namespace

CoinBadge coin_badge(const rb::World& w, const std::string& text) {
  constexpr double kRight = 100;               // the badge's right end from the counter's position
  constexpr double kIconEnd = 66, kPadR = 18;  // the number's room: past the icon, short of the end
  constexpr double kWidths[] = {200, 300};     // the badge's two lengths
  constexpr double kLeast = 0.9;               // below this the short badge gives way to the long one
  const int font = w.assets().font("fen_01");
  const double px = font >= 0 ? w.assets().font_def(font).size : 64;
  double width = 0;
  for (char c : text) width += coin_advance(c) * px;
  CoinBadge b;
  for (size_t k = 0; k < std::size(kWidths); ++k) {
    const double room = kWidths[k] - kIconEnd - kPadR;
    b.long_badge = k > 0;
    b.left = kRight - kWidths[k];
    b.badge_dx = (b.left + kRight) / 2;
    b.scale = width > room ? room / width : 1;
    b.text_dx = b.left + kIconEnd + room / 2;
    if (b.scale >= kLeast) break;
  }
  return b;
}

void GAME_win_check(rb::World& w) {
  Globals& g = G(w);
  int right = 0, filled = 0;
  for (int p = 0; p < int(g.Glmax); ++p) {
    auto* slot = w.get<btn_input_done>(g.Gmat[size_t(p)]);
    if (slot && slot->csel == slot->c) ++right;
    if (slot && !slot->csel.empty()) ++filled;
  }
  auto* board = w.first<hud_input_bck_MAMA>();
  if (!board) return;
  mark_wrong_row(w, filled, right, int(board->l));
  if (right < board->l) return;
  GAME_win_do(w);
  w.play_sound("sousoal", 10, false);
  w.stop_sound("sousol");
}

void GAME_win_do(rb::World& w) {
  Globals& g = G(w);
  g.Gcanplay = 0;
  g.Gwin = 1;
  g.Gprize = 5;
  g.Gscore += g.Gprize;
  w.vibrate(kWinBuzzMs);
  const double W = w.room_width(), d = kOverlayDepth;
  w.create<hud_bck_win>(0, 0).depth = d + 1000;
  w.create<hud_baloon_smith_win>(W / 2, 280).depth = d + 10;
  w.create<hud_input_bck_MAMA>(0, 100).depth = d - 10;
  w.create<hud_coin_blue>(W / 2, 950).depth = d;
  w.create<smith_win>(W / 2, 430).depth = d + 1;
  w.create<btn_next>(W / 1.9, 1140).depth = d;
}

bool GAME_next_settle(rb::World& w) {
  Globals& g = G(w);
  g.Gwin = 0;
  g.Ghint_rest = 0;
  auto& hat = g.Ghat.at(size_t(g.Gtgcat));
  std::fill(hat.begin(), hat.end(), 0.0);
  double& level = cur_level(g);
  level += 1;
  const double count = g.Gimgno.at(size_t(g.Gtgcat));
  if (level < count) return false;
  level = count;
  return true;
}

void GAME_next_do(rb::World& w) { w.goto_room(GAME_next_settle(w) ? "lvlMap" : "lvl0"); }

bool interstitial_level(double lvlid) {
  static constexpr double kLevels[] = {7, 15, 25, 35, 41, 45, 55, 61, 65, 75, 81, 95, 101, 105, 121, 125, 141, 161};
  return std::any_of(std::begin(kLevels), std::end(kLevels), [&](double v) { return rb::req(v, lvlid); });
}

// ---------------------------------------------------------------- overlay

void hud_bck_win::on_create() { alpha = 0.1; }

void hud_bck_win::on_step() {
  if (alpha < 0.8) alpha *= 1.3;
}

void hud_baloon_smith_win::on_create() {
  DB_query(rec, G(*this).Gtgcat, cur_level(G(*this)));
  Base::on_create();
  binflate = 1;
  alpha = 0.1;
  bend = 0;
}

void hud_baloon_smith_win::on_step() {
  Base::on_step();
  if (!rb::truthy(bend)) {
    if (alpha < 1) alpha *= 1.4;
    return;
  }
  alpha *= 0.6;
  scale *= 0.95;
  if (alpha < 0.1) world().remove(*this);
}

void hud_baloon_smith_win::fields(rb::FieldSink& s) const {
  Base::fields(s);
  rb::emit_fields(s, "bend", bend);
  record_fields(s, rec);
}

void smith_win::on_create() {
  a = 1;
  frame_speed = 20;
  static constexpr double kTimes[] = {2, 8, 14, 20, 26, 32, 42, 48, 54};
  for (int k = 0; k < 9; ++k) timer[size_t(k + 1)] = kTimes[k];
  Base::on_create();
  binflate = 1;
  spd = 90;
  SlideIn slide;
  slide.begin(*this, spd, false);
  tx = slide.tx;
  ty = slide.ty;
}

void smith_win::on_timer(int n) {
  if (n >= 1 && n <= 9) frame = reduced_motion(world()) ? 0 : (n - 1) % 3;  // it dances only with full motion
}

void smith_win::on_step() {
  breathe(*this, a);
  SlideIn{tx, ty, spd}.step(*this);
}

void hud_coin_blue::on_draw() {
  rb::World& w = world();
  draw_self();
  w.draw_sprite("spHUD_coin", 0, x - 40, y);
  w.draw_text(x + 10, y, "+" + rb::real_text(cp));
  const double prize = G(w).Gprize;
  if (cp < prize) {
    c += 1;
    if (int(c) % 2 == 0) cp = std::min(cp + 1, prize);
  }
}

// The badge keeps its right end and grows to the left for a long count, the icon at its left end and
// the number in the room after it, shrunk only as far as it must be.
void hud_coin_red::on_draw() {
  rb::World& w = world();
  const std::string coins = coin_text(G(w).Gscore);
  const CoinBadge b = coin_badge(w, coins);
  if (b.long_badge)
    w.draw_sprite(w.assets().sprite("sphud_coin_red_wide"), 0, x + b.badge_dx, y, scale, scale, 0, alpha);
  else
    draw_self();
  w.draw_sprite("spHUD_coin", 0, x + b.left + 60, y);          // the icon's origin sits 58 right of its left edge
  w.draw_text(x + b.text_dx, y - 3, coins, b.scale, b.scale);  // on the face, above its lip
}

// ---------------------------------------------------------------- next button

void btn_next::on_create() {
  touch_size = thumb_size(world());
  progress_write_won(world());
  DB_query(rec, G(*this).Gtgcat, cur_level(G(*this)));
}

void btn_next::on_touch_hold() {
  if (rb::req(scale, 1)) press_look(0.9);
}

void btn_next::on_touch_press() {
  if (interstitial_level(rec.lvlid)) world().platform().ad_show();
}

void btn_next::fields(rb::FieldSink& s) const {
  Base::fields(s);
  record_fields(s, rec);
}

}  // namespace rebusan
