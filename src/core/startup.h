// startup.h: start-up, the drawing defaults, device set-up and the developer message routine.
#pragma once

#include <string>

#include "runtime/entity.h"
#include "runtime/real.h"

namespace rebusan {

// Fills the global game state from the constants and the progress file, then moves on.
class controller_Master : public rb::Entity {
  RB_ENTITY(controller_Master, rb::Entity)
  void on_create() override;
};

// Prepares the device at the start of every screen it stands in.
class controller_op_setscreen : public rb::Entity {
  RB_ENTITY(controller_op_setscreen, rb::Entity)
  void on_create() override;
  void on_room_start() override;
  void on_timer(int n) override;
};

void DRAW_init(rb::World& w);              // font fen_01, centred both ways, white
void OP_initDevice(rb::World& w);          // screen stays on; double taps stay two taps
double OP_setscreen_select(rb::World& w);  // the window keeps its size: returns 0

// A modal message while the debug switch is on; nothing otherwise.
void log_msg(rb::World& w, const std::string& value);
inline void log_msg(rb::World& w, double value) { log_msg(w, rb::real_text(value)); }

}  // namespace rebusan
