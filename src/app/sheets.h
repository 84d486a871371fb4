// sheets.h: review screens that show all the content at once (level and question pictures, sprites,
// fonts), and the sound list.
#pragma once

#include <string>

#include "runtime/world.h"

namespace rebusan {

// A screen with every level's picture, its number and its answer.
rb::RoomDef contact_sheet_room();
// A screen with every bonus question's picture, its level and question number and what it shows.
rb::RoomDef bonus_sheet_room();
// A screen with every sprite in all its frames with its name, and every font with a sample line.
rb::RoomDef style_sheet_room(const rb::Assets& assets);
// One line per sound: name, asset number and length in seconds.
std::string sound_list(const rb::Assets& assets);

}  // namespace rebusan
