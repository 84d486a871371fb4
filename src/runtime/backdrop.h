// backdrop.h: which of a frame's calls make the screen's backdrop, the picture that goes on outside
// the 9:16 display (the bars of a window, or a page of another shape). Platform-neutral, so the
// desktop and the web pick the same calls.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "runtime/assets.h"
#include "runtime/platform.h"

namespace rb {

// The corners of a sprite call's drawn box on the 1080 x 1920 display, through its view, in order
// around the box (a turned call gives a turned box).
struct DrawnQuad {
  double x[4], y[4];
};
DrawnQuad drawn_quad(const SpriteDef& def, const SpriteCall& call, const ViewXform& view);

// The call's drawn box, within its view's port, covers the whole display.
bool covers_display(const SpriteDef& def, const SpriteCall& call, const ViewXform& view);

// One call of a frame as the chooser sees it, in draw order. Texts and calls smaller than the
// display are plain candidates that never make the backdrop.
struct BackdropCandidate {
  bool covers = false;  // a sprite (or a platform's own full-display dim) that covers the whole display
  bool opaque = false;  // opaque art at full alpha: nothing drawn before it shows
};

// The backdrop: every covering call from the last opaque one on, in draw order, as indices into
// calls. So the first is the screen's background art and the later ones lie over it (a dim, a
// full-screen sunburst). Empty when no opaque call covers the display: the bars then take the
// frame's clear colour.
void choose_backdrop(std::span<const BackdropCandidate> calls, std::vector<size_t>* out);

// The factor by which the bars scale each backdrop call about the display's centre: just enough
// for the display to cover the whole window (aspect kept; what passes the window's edges is cut).
double backdrop_scale(double display_w, double display_h, double window_w, double window_h);

}  // namespace rb
