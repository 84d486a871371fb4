// rooms.cpp: the screen order. Every screen carries the device controller.
#include "screens/rooms.h"

#include "a11y/a11y.h"
#include "core/startup.h"
#include "quiz/quiz.h"
#include "savecode/code_screen.h"
#include "screens/framing.h"
#include "screens/layouts.h"
#include "settings/settings_page.h"
#include "ui/pressables.h"

namespace rebusan {

namespace {

// The device controller stands first in every screen; the keys and the pointer's shape last, so they
// see the screen after everything else has stepped.
rb::RoomDef with_controller(rb::RoomDef room) {
  room.items.insert(
      room.items.begin(),
      {[](rb::World& w, double x, double y) -> rb::Entity& { return w.create<controller_op_setscreen>(x, y); }, 0, 0});
  room.place<oui_keys>(0, 0).place<oa11y_focus>(0, 0).place<oa11y_watch>(0, 0);
  return room;
}

}  // namespace

void add_rooms(rb::World& w) {
  rb::RoomDef master{"lvlMaster"};
  master.place<controller_Master>(0, 0);
  w.add_room(with_controller(std::move(master)));

  w.add_room(with_controller(room_logo()));
  w.add_room(with_controller(room_loading()));
  rb::RoomDef title = room_title();
  w.add_room(with_controller(std::move(title)));
  w.add_room(with_controller(room_howto()));
  rb::RoomDef map = room_lvlMap();
  map.place<obzembra>(0, 0).place<obzembra2>(0, 0);  // the credits at the foot of the list
  w.add_room(with_controller(std::move(map)));
  w.add_room(with_controller(room_lvl0()));
  w.add_room(with_controller(room_rm1()));
  w.add_room(with_controller(room_privacy()));
  w.add_room(with_controller(room_quiz()));
  w.add_room(with_controller(room_kode()));
}

void register_types(rb::World& w) {
  register_picture_types(w);
  register_bonus_types(w);
  register_list_types(w);
  register_framing_types(w);
  register_quiz_types(w);
  register_settings_types(w);
  register_savecode_types(w);
  register_ui_types(w);
  register_a11y_types(w);
}

}  // namespace rebusan
