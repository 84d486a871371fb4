// home.h: the screen after start-up until the title and list screens take its place.
#pragma once

#include "runtime/entity.h"

namespace rebusan {

// Shows what start-up read from the progress file: the coins and the level, counted from 1.
class ohome_status : public rb::Entity {
  RB_ENTITY(ohome_status, rb::Entity)
  void on_draw() override;
};

}  // namespace rebusan
