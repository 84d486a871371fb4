// dancer.cpp: the motions that make the screens feel alive; every rate is per frame.
#include "picture/dancer.h"

#include <algorithm>
#include <cmath>

#include "core/globals.h"
#include "runtime/real.h"
#include "runtime/world.h"
#include "settings/settings.h"

namespace rebusan {

double thumb_size(const rb::World& w) {
  const rb::View& v = w.view(0);
  return kThumbDisplay * v.w / v.port_w;
}

// ---------------------------------------------------------------- animated base

void btn_dancer_PAPA::on_create() {}

void btn_dancer_PAPA::on_step() {
  // Less motion: no pulse; a pop still answers the finger, and the entity rests at its own size.
  const bool still = reduced_motion(world());
  if (still && rb::truthy(bdance) && !rb::truthy(binflate) && !rb::truthy(bflate)) scale = sc;
  if (rb::truthy(bdance) && !still) {
    if (scale > scmax)
      dsc = 1 - epsi;
    else if (scale < scmin)
      dsc = 1 + epsi;
    scale *= dsc;
  }
  if (rb::truthy(binflate)) {
    if (scale > scmax * 1.1) {
      dsc = 1 - 2 * epsi;
      binflate = 0;
      bflate = 1;
    } else if (scale < scmin) {
      dsc = 1 + 3 * epsi;
    }
    scale *= dsc;
  } else if (rb::truthy(bflate)) {
    if (scale < scmin) {
      bflate = 0;
      scale = dsc = sc;
    } else {
      scale *= dsc;
    }
  }
  if (rb::truthy(bshake) || shakeval > 0) {
    if (world().random_real(0, 100) > 50) rotation = world().random_real(-1, 1);
    shakeval -= 1;
    if (shakeval <= 0) rotation = 0;
  }
}

void btn_dancer_cross::on_create() {
  Base::on_create();
  bdance = 0;
  scmax = 1.02;
  scmin = 1;
  epsi = 0.03;
  frame_speed = 0;
}

// ---------------------------------------------------------------- tap-and-release button

void btn_play_PAPA::on_create() {
  touch_size = thumb_size(world());
  enable = 0;
  timer[1] = world().frame_rate() * 0.4;
}

void btn_play_PAPA::on_timer(int n) {
  if (n == 1) enable = 1;
  if (n == 11) act();
}

void btn_play_PAPA::on_touch_hold() {
  if (rb::truthy(G(*this).Gcanplay) && rb::truthy(enable) && rb::req(scale, 1)) press_look(0.95);
}

void btn_play_PAPA::press_look(double pressed_scale) {
  world().each<btn_play_PAPA>([](btn_play_PAPA& b) { b.scale = 1; });
  scale = pressed_scale;
}

void btn_play_PAPA::on_touch_release() {
  if (scale < 1) timer[11] = 1;
}

void btn_play_PAPA::on_release_any() { scale = 1; }

void btn_play_PAPA::act() { world().goto_next(); }

// ---------------------------------------------------------------- breathing and slide-in

void breathe(rb::Entity& e, double& a) {
  if (reduced_motion(e.world())) {
    e.scale = 1;
    return;
  }
  a += 0.001;
  if (rb::req(a, 1.1)) a = 1;
  if (a >= 1 - rb::kEpsilon && a <= 1.05 + rb::kEpsilon)
    e.scale += 0.001;
  else
    e.scale -= 0.001;
  if (rb::req(e.scale, 1.04)) e.scale = 1;
}

void SlideIn::begin(rb::Entity& e, double speed, bool from_left) {
  tx = e.x;
  ty = e.y;
  spd = speed;
  if (from_left)
    e.x = -e.sprite_width();
  else
    e.y = -e.sprite_height();
  if (!reduced_motion(e.world())) return;
  // Less motion: no slide, a short fade in where the slide would have come to rest.
  const double d0 = std::hypot(tx - e.x, ty - e.y);
  if (d0 <= spd + 1) return;
  const double moves = std::ceil((d0 - (spd + 1)) / spd), left = d0 - moves * spd;
  e.x = tx + (e.x - tx) * left / d0;
  e.y = ty + (e.y - ty) * left / d0;
  e.alpha = 0;
}

void SlideIn::step(rb::Entity& e) const {
  if (e.alpha < 1) e.alpha = std::min(1.0, e.alpha + 1 / kFadeFrames);
  if (std::hypot(tx - e.x, ty - e.y) > spd + 1)
    e.move_towards(tx, ty, spd);
  else
    e.hspeed = e.vspeed = 0;
}

}  // namespace rebusan
