// rooms.h: the game's screens in their order, and the default sprite and depth of each entity type.
#pragma once

#include "runtime/world.h"

namespace rebusan {

void add_rooms(rb::World& w);
void register_types(rb::World& w);

}  // namespace rebusan
