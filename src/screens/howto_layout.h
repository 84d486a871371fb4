// howto_layout.h: the how-to-play text laid out in its tiles at the player's text size: each piece broken
// into lines that fit its tile, each tile as tall as its lines, and pages of as many tiles as the screen
// holds between the heading and the line that says to go on (one page at normal size, two with large text).
#pragma once

#include <string>
#include <vector>

#include "runtime/world.h"

namespace rebusan {

struct HowtoTile {
  int piece = 0;            // 0..6: menu tile piece + 1 carries it
  size_t from = 0, to = 0;  // the piece's characters in the paragraph
  std::string text;         // the piece with '#' where its lines break (as long as the piece)
  double top = 0, height = 0;
};

struct HowtoLayout {
  std::vector<std::vector<HowtoTile>> pages;
  double scale = 1, line = 0;  // of the text face; room pixels from one line's top to the next
  double left = 0, pad = 0;    // the lines' left edge; the tile's room above its first line
};

inline constexpr double kHowtoTop = 400, kHowtoBottom = 1720;  // under the heading, over the line to go on

HowtoLayout howto_layout(const rb::World& w, const std::string& paragraph);

}  // namespace rebusan
