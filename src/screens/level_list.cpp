// level_list.cpp: the list screen lvlMap (to be built: a plain screen until then).
#include "screens/layouts.h"

namespace rebusan {

void register_list_types(rb::World&) {}

rb::RoomDef room_lvlMap() {
  rb::RoomDef room{"lvlMap"};
  return room;
}

}  // namespace rebusan
