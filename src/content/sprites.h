// sprites.h: the sprites made from the content rather than read from files.
#pragma once

#include "runtime/assets.h"

namespace rebusan {

// The picture strips spstrip26 .. spstrip32: strip 26 holds one frame per level, composed from emoji
// when first drawn; the others exist and are empty. Call after the manifests are loaded.
void add_content_sprites(rb::Assets& assets);

}  // namespace rebusan
