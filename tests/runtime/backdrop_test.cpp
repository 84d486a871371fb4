// The backdrop chooser: which calls cover the display, which of them the bars carry on, and how far.
#include "runtime/backdrop.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

rb::SpriteDef art(double w, double h, double ox = 0, double oy = 0) { return {"art", 1, w, h, ox, oy, {}, nullptr}; }

rb::SpriteCall at(double x, double y, double scale = 1, double rotation = 0) {
  rb::SpriteCall c;
  c.x = x;
  c.y = y;
  c.xscale = c.yscale = scale;
  c.rotation = rotation;
  return c;
}

TEST(Backdrop, ACallCoversTheDisplayOnlyWhenItsDrawnBoxDoes) {
  const rb::ViewXform full;
  rb::ViewXform list;  // a tall room scrolled down, shown on the whole display
  list.room_y = 2210;
  rb::ViewXform bonus;  // a half-size room scaled up to the display
  bonus.room_w = 540, bonus.room_h = 960;
  rb::ViewXform half;  // a view that shows on the top half of the display only
  half.port_h = 960;
  rb::SpriteCall mirrored = at(1080, 0);
  mirrored.xscale = -1;
  struct Case {
    const char* what;
    rb::SpriteDef def;
    rb::SpriteCall call;
    rb::ViewXform view;
    bool covers;
  } cases[] = {
      {"a screen's background", art(1080, 1920), at(0, 0), full, true},
      {"the same a pixel off", art(1080, 1920), at(1, 0), full, false},
      {"a board smaller than the display", art(1080, 170), at(0, 1100), full, false},
      {"a background that follows a scrolled view", art(1080, 1920), at(0, 2210), list, true},
      {"a background left behind by the scroll", art(1080, 1920), at(0, 0), list, false},
      {"a half-size room's background", art(540, 960), at(0, 0), bonus, true},
      {"centred art scaled up to cover", art(540, 960, 270, 480), at(540, 960, 2), full, true},
      {"a background turned a little", art(1080, 1920), at(0, 0, 1, 10), full, false},
      {"a large sunburst turned about the centre", art(3000, 3000, 1500, 1500), at(540, 960, 1, 33), full, true},
      {"a mirrored background", art(1080, 1920), mirrored, full, true},
      {"a background in a view on half the display", art(1080, 1920), at(0, 0), half, false},
  };
  for (const Case& c : cases) EXPECT_EQ(rb::covers_display(c.def, c.call, c.view), c.covers) << c.what;
}

TEST(Backdrop, TheBarsCarryTheCoveringCallsFromTheLastOpaqueOne) {
  using C = rb::BackdropCandidate;
  const C bg{true, true}, dim{true, false}, small{false, true}, text{false, false};
  struct Case {
    const char* what;
    std::vector<C> calls;
    std::vector<size_t> backdrop;
  } cases[] = {
      {"a screen's background under its board and texts", {bg, small, text, small}, {0}},
      {"the win overlay: the level dimmed, the overlay on top", {bg, small, text, dim, small, text}, {0, 3}},
      {"a dim with no background under it", {small, dim, text}, {}},
      {"a second background hides the first", {bg, dim, small, bg, dim}, {3, 4}},
      {"nothing covers the display (a scrolling backdrop)", {small, small, text}, {}},
      {"no calls at all", {}, {}},
  };
  std::vector<size_t> got;
  for (const Case& c : cases) {
    rb::choose_backdrop(c.calls, &got);
    EXPECT_EQ(got, c.backdrop) << c.what;
  }
}

TEST(Backdrop, EachBackdropCallIsScaledJustEnoughToCoverTheWindow) {
  EXPECT_DOUBLE_EQ(rb::backdrop_scale(540, 960, 540, 960), 1);
  EXPECT_DOUBLE_EQ(rb::backdrop_scale(540, 960, 640, 960), 640.0 / 540);    // bars at the sides
  EXPECT_DOUBLE_EQ(rb::backdrop_scale(540, 960, 540, 1060), 1060.0 / 960);  // bars above and below
  EXPECT_DOUBLE_EQ(rb::backdrop_scale(432, 768, 1366, 768), 1366.0 / 432);  // a wide tablet
}

}  // namespace
