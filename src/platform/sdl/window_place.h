// window_place.h: where the desktop window opens: fitted to the screen's usable area, or where the
// player last left it (window.ini beside the saves).
#pragma once

#include <optional>
#include <string>

namespace rb::sdl {

inline constexpr const char* kWindowFile = "window.ini";

struct Rect {
  int x = 0, y = 0, w = 0, h = 0;
  bool operator==(const Rect&) const = default;
};

// The window manager's frame around the window's own area.
struct Borders {
  int top = 0, left = 0, bottom = 0, right = 0;
  bool operator==(const Borders&) const = default;
};

// The window's own area (x, y, w, h), as window.ini holds it; none when the text does not hold a
// whole, sensible place (a damaged or hand-broken file reads as no place at all).
std::optional<Rect> parse_window_place(const std::string& ini_text);
// The frame the window had when the file was written (none: all 0).
Borders parse_window_frame(const std::string& ini_text);
std::string window_place_text(const std::string& old_text, const Rect& place, const Borders& frame);

// A window of the wanted size, made smaller where it and its frame do not fit the usable area
// (the display's 9:16 kept), centred in it.
Rect fit_window(int want_w, int want_h, const Rect& usable, const Borders& frame);
// A remembered place kept as it was where it lies whole inside the usable area; else moved, and
// made smaller where need be, to lie inside it.
Rect keep_inside(const Rect& place, const Rect& usable, const Borders& frame);

}  // namespace rb::sdl
