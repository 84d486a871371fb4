// views.h: dragging a finger scrolls the camera views; the followers stay put on the display.
#pragma once

#include "runtime/entity.h"

namespace rebusan {

// Drags view 0 on both axes, kept inside the room; a mouse wheel or touchpad scrolls it up and down.
class ovieww : public rb::Entity {
  RB_ENTITY(ovieww, rb::Entity)
  void on_step() override;
  RB_FIELDS(drag_x, drag_y, bgrab)

  double drag_x = 0, drag_y = 0;  // the room point grabbed at the last press
  double bgrab = 0;               // 1 once a press on this screen has grabbed a point
};

// Drags view 1 vertically, for touches right of the room width, between rh and the bottom less 95.
class obpew : public rb::Entity {
  RB_ENTITY(obpew, rb::Entity)
  void on_step() override;
  RB_FIELDS(ym, rh)

  double ym = 100, rh = 909;
};

// Backdrop pinned to view 0's top-left corner.
class object146 : public rb::Entity {
  RB_ENTITY(object146, rb::Entity)
  void on_step() override;
};

// Header pinned 540 right of and 270 below view 0's corner; names the screen, shows the coins. Its art
// is an opaque band from the display's top down past the plate, and it takes the touches on it.
class omenu : public rb::Entity {
  RB_ENTITY(omenu, rb::Entity)
  void on_step() override;
  void on_draw() override;

  // The header, or the band it draws at the display's foot, lies over this room point.
  bool covers(double px, double py) const;
};

void register_view_types(rb::World& w);

}  // namespace rebusan
