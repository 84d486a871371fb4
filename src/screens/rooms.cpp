// rooms.cpp: the screen order. Every screen carries the device controller.
#include "screens/rooms.h"

#include "core/startup.h"
#include "screens/home.h"
#include "screens/layouts.h"

namespace rebusan {

namespace {

// The device controller stands first in every screen.
rb::RoomDef with_controller(rb::RoomDef room) {
  room.items.insert(room.items.begin(),
                    {[](rb::World& w, double x, double y) -> rb::Entity& {
                       return w.create<controller_op_setscreen>(x, y);
                     },
                     0, 0});
  return room;
}

}  // namespace

void add_rooms(rb::World& w) {
  rb::RoomDef master{"lvlMaster"};
  master.place<controller_Master>(0, 0);
  w.add_room(with_controller(std::move(master)));

  rb::RoomDef home{"lvlMain"};
  home.background = 0x6b3a1f;
  home.place<ohome_status>(0, 0);
  w.add_room(with_controller(std::move(home)));

  w.add_room(with_controller(room_lvlMap()));
  w.add_room(with_controller(room_lvl0()));
  w.add_room(with_controller(room_rm1()));
}

void register_types(rb::World& w) {
  register_picture_types(w);
  register_bonus_types(w);
  register_list_types(w);
}

}  // namespace rebusan
