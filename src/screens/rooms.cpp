// rooms.cpp: the screen order. Every screen carries the device controller.
#include "screens/rooms.h"

#include "core/startup.h"
#include "screens/home.h"

namespace rebusan {

void add_rooms(rb::World& w) {
  rb::RoomDef master{"lvlMaster"};
  master.place<controller_op_setscreen>(0, 0).place<controller_Master>(0, 0);
  w.add_room(std::move(master));

  rb::RoomDef home{"lvlHome"};
  home.background = 0x6b3a1f;
  home.place<controller_op_setscreen>(0, 0).place<ohome_status>(0, 0);
  w.add_room(std::move(home));
}

void register_types(rb::World&) {}

}  // namespace rebusan
