// bonus_round.cpp: the bonus screen rm1 (to be built: a plain screen until then).
#include "screens/layouts.h"

namespace rebusan {

void register_bonus_types(rb::World&) {}

rb::RoomDef room_rm1() {
  rb::RoomDef room{"rm1", 540, 960};
  return room;
}

}  // namespace rebusan
