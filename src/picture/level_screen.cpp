// level_screen.cpp: the level screen lvl0 (being built).
#include "screens/layouts.h"

namespace rebusan {

void register_picture_types(rb::World&) {}

rb::RoomDef room_lvl0() {
  rb::RoomDef room{"lvl0"};
  return room;
}

}  // namespace rebusan
