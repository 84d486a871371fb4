// level_pictures.h: the emoji rebus picture of every picture level, composed as SVG text.
#pragma once

#include <string>
#include <vector>

namespace rebusan {

// The Twemoji file stems (code points in lower-case hex joined by '-', no ".svg") that the
// picture of `level` uses, in reading order; empty for a level without a picture.
std::vector<std::string> level_picture_emoji(int level);

// Every part of the picture of `level` in reading order: a Twemoji stem, "+", an arrow (">right", ">up",
// ">down") or a colour swatch ("#hitam"); empty for a level without a picture.
std::vector<std::string> level_picture_parts(int level);

// The picture of level index 0..129 as a complete SVG document, 900 x 700: a rounded card with
// the parts laid out left to right. Emoji are read from emoji_dir/<stem>.svg. Returns "" for a
// level without a picture or when one of its emoji files cannot be read.
std::string level_picture_svg(int level, const std::string& emoji_dir);

}  // namespace rebusan
