// window_place.cpp: the window's place on the screen: fitting, keeping inside, and its file.
#include "platform/sdl/window_place.h"

#include <algorithm>
#include <cmath>

#include "runtime/ini.h"

namespace rb::sdl {

namespace {

constexpr int kMinW = 135, kMinH = 240;  // the window's own minimum
constexpr int kMaxSide = 16384;

}  // namespace

// The text is taken whole or not at all: one missing, fractional or out-of-range value gives none,
// and open_window then falls back to fit_window.
std::optional<Rect> parse_window_place(const std::string& ini_text) {
  const IniText ini(ini_text);
  // The fallback for each key is NaN, so an absent one fails the isfinite test below instead of
  // passing as 0, a valid position.
  const double nan = std::nan("");
  const double v[4] = {ini.read_real("window", "x", nan), ini.read_real("window", "y", nan),
                       ini.read_real("window", "w", nan), ini.read_real("window", "h", nan)};
  // Checked before the casts to int, since converting a double that int cannot hold is undefined.
  // x and y may be negative, as on a display left of the first.
  for (double d : v)
    if (!std::isfinite(d) || std::fabs(d) > kMaxSide * 4 || d != std::floor(d)) return std::nullopt;
  const Rect r{int(v[0]), int(v[1]), int(v[2]), int(v[3])};
  if (r.w < kMinW || r.h < kMinH || r.w > kMaxSide || r.h > kMaxSide) return std::nullopt;
  return r;
}

Borders parse_window_frame(const std::string& ini_text) {
  const IniText ini(ini_text);
  int v[4];
  const char* keys[4] = {"frame_top", "frame_left", "frame_bottom", "frame_right"};
  for (int i = 0; i < 4; ++i) {
    const double d = ini.read_real("window", keys[i], 0);
    // One bad side drops all four. NaN passes both range tests but differs from its own floor, so
    // it ends here too.
    if (d < 0 || d > 200 || d != std::floor(d)) return {};
    v[i] = int(d);
  }
  // The order of keys must match the order of the fields in Borders.
  return {v[0], v[1], v[2], v[3]};
}

std::string window_place_text(const std::string& old_text, const Rect& place, const Borders& frame) {
  IniText ini(old_text);
  ini.write_real("window", "x", place.x);
  ini.write_real("window", "y", place.y);
  ini.write_real("window", "w", place.w);
  ini.write_real("window", "h", place.h);
  ini.write_real("window", "frame_top", frame.top);
  ini.write_real("window", "frame_left", frame.left);
  ini.write_real("window", "frame_bottom", frame.bottom);
  ini.write_real("window", "frame_right", frame.right);
  return ini.text();
}

Rect fit_window(int want_w, int want_h, const Rect& usable, const Borders& frame) {
  const int room_w = std::max(kMinW, usable.w - frame.left - frame.right);
  const int room_h = std::max(kMinH, usable.h - frame.top - frame.bottom);
  int w = want_w, h = want_h;
  if (w > room_w || h > room_h) {
    // The display is 9:16: the window shrinks to the largest such size that fits.
    h = std::min(room_h, room_w * 16 / 9);
    // Taken from the height already limited: 1080x1920 wanted in a room of 1920x1010 gives h =
    // 1010, w = 568.
    w = h * 9 / 16;
  }
  w = std::max(kMinW, w), h = std::max(kMinH, h);
  return {usable.x + frame.left + (room_w - w) / 2, usable.y + frame.top + (room_h - h) / 2, w, h};
}

Rect keep_inside(const Rect& place, const Rect& usable, const Borders& frame) {
  const int room_w = std::max(kMinW, usable.w - frame.left - frame.right);
  const int room_h = std::max(kMinH, usable.h - frame.top - frame.bottom);
  Rect r = place;
  if (r.w > room_w || r.h > room_h) {  // the player's own shape, made smaller as a whole
    // The tighter side decides: 800x1200 in a room of 1000x900 gives k = 0.75, so 600x900.
    const double k = std::min(double(room_w) / r.w, double(room_h) / r.h);
    r.w = std::max(kMinW, int(r.w * k)), r.h = std::max(kMinH, int(r.h * k));
  }
  const int x0 = usable.x + frame.left, y0 = usable.y + frame.top;
  // std::clamp needs an upper bound no lower than the lower one, hence the max. With x0 = 0, a
  // room of 1000 and a width of 600, x stays within 0 to 400.
  r.x = std::clamp(r.x, x0, std::max(x0, x0 + room_w - r.w));
  r.y = std::clamp(r.y, y0, std::max(y0, y0 + room_h - r.h));
  return r;
}

}  // namespace rb::sdl
