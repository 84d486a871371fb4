// text_fit.h: how wide a typed answer is drawn, so a long one is squeezed into its box.
#pragma once

#include <string_view>

#include "runtime/world.h"

namespace rebusan {

// Advance of each upper-case letter, space, digit and comma in thousandths of the font's size, read
// from the face every keyboard text uses (M+ 1 Black). Other characters count as the widest.
inline double caps_advance(char c) {
  static constexpr short kLetters[26] = {732, 680, 706, 710, 641, 645, 761, 730, 342, 600, 732, 634, 880,
                                         740, 820, 664, 818, 714, 666, 668, 728, 712, 968, 712, 708, 636};
  if (c >= 'A' && c <= 'Z') return kLetters[c - 'A'] / 1000.0;
  if (c >= '0' && c <= '9') return 0.66;
  if (c == ' ') return 0.26;
  if (c == ',') return 0.336;  // the survey's answers are listed with commas
  return 0.968;
}

// Width of text drawn at scale 1 in a font of `px` pixels.
inline double caps_width(std::string_view text, double px) {
  double w = 0;
  for (char c : text) w += caps_advance(c);
  return w * px;
}

// The horizontal scale that fits text of the named font into max_w pixels: 1 when it fits.
inline double fit_xscale(const rb::World& w, const char* font, std::string_view text, double max_w) {
  const int id = w.assets().font(font);
  const double px = id >= 0 ? w.assets().font_def(id).size : 32;
  const double width = caps_width(text, px);
  return width > max_w ? max_w / width : 1.0;
}

}  // namespace rebusan
