// dancer.h: the animated base (pulse, pop, shake), the tap-and-release button, breathing and slide-in.
#pragma once

#include "runtime/entity.h"

namespace rebusan {

// The least touch target: 44 CSS px on a 360 px wide phone, where the 1080-wide display is 360 px.
inline constexpr double kThumbDisplay = 132;
// The same in the current room's pixels, through view 0 (132 in the 1080-wide rooms, 66 in the 540-wide).
double thumb_size(const rb::World& w);

// Pulses between scmin and scmax, pops on request, can shake.
class btn_dancer_PAPA : public rb::Entity {
  RB_ENTITY(btn_dancer_PAPA, rb::Entity)
  void on_create() override;
  void on_step() override;
  RB_FIELDS(sc, dsc, bdance, binflate, bflate, enable, rval, scmax, scmin, epsi, brotate, bshake, shakeval)

  double sc = 1, dsc = 1.05, bdance = 1, binflate = 0, bflate = 0, enable = 1, rval = 0;
  double scmax = 1.05, scmin = 0.95, epsi = 0.003, brotate = 0, bshake = 0, shakeval = 0;
};

// The same base with the pulse off and a quick pop that ends back at the resting scale.
class btn_dancer_cross : public btn_dancer_PAPA {
  RB_ENTITY(btn_dancer_cross, btn_dancer_PAPA)
  void on_create() override;
};

// Starts a pop on an animated entity.
inline void pop(btn_dancer_PAPA& e) {
  e.dsc = 1.05;
  e.binflate = 1;
}

// A button that shrinks while held and acts one frame after a release over it.
class btn_play_PAPA : public rb::Entity {
  RB_ENTITY(btn_play_PAPA, rb::Entity)
  void on_create() override;
  void on_timer(int n) override;
  void on_touch_hold() override;
  void on_touch_release() override;
  void on_release_any() override;
  RB_FIELDS(enable)

  double enable = 0;

 protected:
  virtual void act();                     // timer 11: the button's action; here, the next screen
  void press_look(double pressed_scale);  // every tap button back to 1, this one smaller
};

// Breathing pulse with its own phase counter a (1 at creation).
void breathe(rb::Entity& e, double& a);

// Slide-in towards (tx, ty) at spd pixels a frame; stops once within spd + 1.
// With less motion it fades in at its resting place instead.
struct SlideIn {
  static constexpr double kFadeFrames = 6;
  double tx = 0, ty = 0, spd = 0;
  void begin(rb::Entity& e, double speed, bool from_left);  // target = placed position, then off screen
  void step(rb::Entity& e) const;
};

}  // namespace rebusan
