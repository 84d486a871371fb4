// layouts.h: each area builds its own screens and gives its entity types their sprite and depth.
#pragma once

#include "runtime/world.h"

namespace rebusan {

// Picture round (picture/): the level screen lvl0.
void register_picture_types(rb::World& w);
rb::RoomDef room_lvl0();

// Bonus round and keyboard (bonus/): the bonus screen rm1.
void register_bonus_types(rb::World& w);
rb::RoomDef room_rm1();

// Level list, back keys and scrolling views (screens/): the list screen lvlMap.
void register_list_types(rb::World& w);
rb::RoomDef room_lvlMap();

}  // namespace rebusan
