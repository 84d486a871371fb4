// emoji_svg.h: what the picture cards share for composing Twemoji files into one SVG document.
#pragma once

#include <string>

namespace rebusan {

std::string svg_num(double v);  // a coordinate with two decimals
bool read_text_file(const std::string& path, std::string* out);
// The drawing inside an SVG file's root element (Twemoji uses viewBox 0 0 36 36).
bool svg_body(const std::string& doc, std::string* body);

}  // namespace rebusan
