// backdrop.cpp: the frame's full-display calls, and how far the bars scale them.
#include "runtime/backdrop.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace rb {

namespace {

constexpr double kDisplayW = 1080, kDisplayH = 1920;
constexpr double kSlack = 1e-3;  // display pixels: rounding in a layout never makes a box fall short

}  // namespace

DrawnQuad drawn_quad(const SpriteDef& def, const SpriteCall& c, const ViewXform& v) {
  const double sx = v.port_w / std::max(v.room_w, 1e-9), sy = v.port_h / std::max(v.room_h, 1e-9);
  const double ax = std::fabs(c.xscale) * sx, ay = std::fabs(c.yscale) * sy;
  const double w = def.width * ax, h = def.height * ay;
  const double px = v.port_x + (c.x - v.room_x) * sx, py = v.port_y + (c.y - v.room_y) * sy;
  // A flipped sprite keeps its origin at the mirrored point of its box, as every platform draws it.
  const double left = -(c.xscale < 0 ? w - def.origin_x * ax : def.origin_x * ax);
  const double top = -(c.yscale < 0 ? h - def.origin_y * ay : def.origin_y * ay);
  const double corner_x[4] = {left, left + w, left + w, left}, corner_y[4] = {top, top, top + h, top + h};
  // Turned about the origin; the game's rotation is counter-clockwise on a screen whose y goes down.
  const double a = -c.rotation * std::numbers::pi / 180, ca = std::cos(a), sa = std::sin(a);
  DrawnQuad q;
  for (int i = 0; i < 4; ++i) {
    q.x[i] = px + ca * corner_x[i] - sa * corner_y[i];
    q.y[i] = py + sa * corner_x[i] + ca * corner_y[i];
  }
  return q;
}

bool covers_display(const SpriteDef& def, const SpriteCall& c, const ViewXform& v) {
  if (v.port_x > kSlack || v.port_y > kSlack || v.port_x + v.port_w < kDisplayW - kSlack ||
      v.port_y + v.port_h < kDisplayH - kSlack)
    return false;  // the view shows only part of the display, and clips the call to it
  const DrawnQuad q = drawn_quad(def, c, v);
  const double corners[4][2] = {{0, 0}, {kDisplayW, 0}, {kDisplayW, kDisplayH}, {0, kDisplayH}};
  for (int i = 0; i < 4; ++i) {
    const int j = (i + 1) % 4;
    const double ex = q.x[j] - q.x[i], ey = q.y[j] - q.y[i], len = std::hypot(ex, ey);
    if (len < kSlack) return false;
    for (const auto& p : corners)
      if (ex * (p[1] - q.y[i]) - ey * (p[0] - q.x[i]) < -kSlack * len) return false;  // p lies outside edge i
  }
  return true;
}

void choose_backdrop(std::span<const BackdropCandidate> calls, std::vector<size_t>* out) {
  out->clear();
  size_t first = calls.size();
  for (size_t i = calls.size(); i-- > 0;)
    if (calls[i].covers && calls[i].opaque) {
      first = i;
      break;
    }
  for (size_t i = first; i < calls.size(); ++i)
    if (calls[i].covers) out->push_back(i);
}

double backdrop_scale(double display_w, double display_h, double window_w, double window_h) {
  if (display_w <= 0 || display_h <= 0) return 1;
  return std::max({1.0, window_w / display_w, window_h / display_h});
}

}  // namespace rb
