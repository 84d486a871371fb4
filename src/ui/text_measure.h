// text_measure.h: how wide the game's faces draw a text, so a screen can lay out its lines itself (and lay
// them out again for large text) the same on every platform, rather than leave the breaking to each.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "runtime/world.h"

namespace rebusan {

// Width of one line in the named font at scale (room pixels). The faces' advance widths; kerning is left
// out, so a line measures a little wide rather than narrow.
double text_width(const rb::World& w, const char* font, std::string_view line, double scale);

// The text broken into lines no wider than width: at each '#' and between words; a word longer than the
// width (a link) after a '/', '?' or '.', or else on a line of its own.
std::vector<std::string> wrap_lines(const rb::World& w, const char* font, std::string_view text, double scale,
                                    double width);

}  // namespace rebusan
