// emoji_svg.h: what the picture cards share for composing Twemoji files into one SVG document.
#pragma once

#include <string>

namespace rebusan {

// The cards' look, shared by the level pictures and the bonus question cards.
inline constexpr const char* kCardInk = "#3b2f6e";
struct CardPalette {
  const char* top;
  const char* bottom;
};
// Soft backgrounds, cycled so that neighbouring cards look different.
inline constexpr CardPalette kCardPalettes[] = {
    {"#fff6d8", "#ffd98a"}, {"#e4f6ff", "#a9dcff"}, {"#eafbe4", "#b8eba2"},
    {"#fff0f4", "#ffc2d3"}, {"#f1ecff", "#cdbcff"}, {"#fff1e3", "#ffc999"},
};

std::string svg_num(double v);  // a coordinate with two decimals
bool read_text_file(const std::string& path, std::string* out);
// The drawing inside an SVG file's root element (Twemoji uses viewBox 0 0 36 36).
bool svg_body(const std::string& doc, std::string* body);

}  // namespace rebusan
