// sprites.cpp: level pictures are SVG text composed on demand, so nothing is rasterised at start-up.
#include "content/sprites.h"

#include "content/level_pictures.h"
#include "content/level_table.h"

namespace rebusan {

void add_content_sprites(rb::Assets& assets) {
  const std::string emoji = assets.path("emoji");
  rb::SpriteDef strip{"spstrip26", kLevelCount, 900, 700, 450, 350, {}, nullptr};
  strip.make_svg = [emoji](int frame) { return level_picture_svg(frame, emoji); };
  assets.add_sprite(std::move(strip));
  for (int n = 27; n <= 32; ++n) {
    rb::SpriteDef empty{"spstrip" + std::to_string(n), 1, 900, 700, 450, 350, {}, nullptr};
    empty.make_svg = [](int) {
      return std::string(R"(<svg xmlns="http://www.w3.org/2000/svg" width="900" height="700"></svg>)");
    };
    assets.add_sprite(std::move(empty));
  }
}

}  // namespace rebusan
