// Drag-scrolled views: the grabbed point stays under the finger, the views stay inside their bounds,
// the followers keep their place on the display.
#include "screens/views.h"

#include <gtest/gtest.h>

#include <string>

#include "support/sim.h"

namespace rebusan {
namespace {

using test::Sim;

// A screen of w x h with ovieww and a 1080 x 1920 view 0 onto the whole display.
void scroll_room(Sim& sim, double w, double h) {
  register_view_types(sim.world);
  rb::RoomDef room{"scroll", w, h};
  room.views[0] = rb::View{true, 0, 0, 1080, 1920, 0, 0, 1080, 1920};
  room.place<ovieww>(0, 0);
  sim.world.add_room(std::move(room));
  sim.world.add_room(rb::RoomDef{"other"});
  sim.world.start("scroll");
}

// Finger down at a, to b in `steps` moves of one frame each, then up.
void drag(Sim& sim, double ax, double ay, double bx, double by, int steps = 4) {
  sim.press(ax, ay);
  sim.frames(1);
  for (int i = 1; i <= steps; ++i) {
    sim.move(ax + (bx - ax) * i / steps, ay + (by - ay) * i / steps);
    sim.frames(1);
  }
  sim.release();
  sim.frames(1);
}

struct DragCase {
  const char* what;
  double room_w, room_h;
  double start_x, start_y;  // view 0 before the drag
  double ax, ay, bx, by;    // the drag, display points
  double x, y;              // view 0 after it
};

class ViewZero : public ::testing::TestWithParam<DragCase> {};

TEST_P(ViewZero, FollowsTheFingerInsideTheRoom) {
  const DragCase& c = GetParam();
  Sim sim;
  scroll_room(sim, c.room_w, c.room_h);
  sim.world.view(0).x = c.start_x;
  sim.world.view(0).y = c.start_y;
  drag(sim, c.ax, c.ay, c.bx, c.by);
  EXPECT_EQ(sim.world.view(0).x, c.x);
  EXPECT_EQ(sim.world.view(0).y, c.y);
}

INSTANTIATE_TEST_SUITE_P(
    Drags, ViewZero,
    ::testing::Values(DragCase{"inside", 2000, 4000, 0, 0, 900, 1500, 100, 300, 800, 1200},
                      DragCase{"past_top_left", 2000, 4000, 300, 300, 100, 100, 1000, 1800, 0, 0},
                      DragCase{"past_bottom_right", 2000, 4000, 700, 1900, 1000, 1800, 0, 0, 920, 2080},
                      DragCase{"room_smaller_than_view", 800, 1000, 0, 0, 1000, 1800, 0, 0, 0, 0},
                      DragCase{"still", 2000, 4000, 300, 700, 500, 500, 500, 500, 300, 700},
                      DragCase{"still_but_outside", 2000, 4000, 5000, -40, 500, 500, 500, 500, 920, 0}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(ViewZero, PointerShowsMoveWhileHeld) {
  Sim sim;
  scroll_room(sim, 1080, 6100);
  sim.press(500, 500);
  sim.frames(1);
  EXPECT_EQ(sim.rec.cursor, rb::Cursor::Move);
  sim.release();
  sim.frames(1);
  EXPECT_EQ(sim.rec.cursor, rb::Cursor::Default);
}

TEST(ViewZero, AHoldFromTheScreenBeforeGrabsNothing) {
  Sim sim;
  scroll_room(sim, 1080, 6100);
  sim.world.goto_room("other");
  sim.press(500, 1500);
  sim.frames(1);
  sim.world.goto_room("scroll");
  sim.frames(1);
  for (int y : {1200, 800, 300}) {
    sim.move(500, y);
    sim.frames(1);
    EXPECT_EQ(sim.world.view(0).y, 0);
  }
  sim.release();
  sim.frames(1);
  drag(sim, 500, 1500, 500, 500);  // a press on this screen scrolls at once
  EXPECT_EQ(sim.world.view(0).y, 1000);
}

// View 0 on the left half of the display; view 1 on the right half looks past the room's width.
void side_room(Sim& sim, double h) {
  register_view_types(sim.world);
  rb::RoomDef room{"side", 1080, h};
  room.views[0] = rb::View{true, 0, 0, 540, 1920, 0, 0, 540, 1920};
  room.views[1] = rb::View{true, 1100, 909, 540, 1920, 540, 0, 540, 1920};
  room.place<obpew>(0, 0);
  sim.world.add_room(std::move(room));
  sim.world.add_room(rb::RoomDef{"other"});
  sim.world.start("side");
}

struct SideCase {
  const char* what;
  double room_h, start_y;
  double ax, ay, bx, by;
  double y;  // view 1 after the drag
};

class ViewOne : public ::testing::TestWithParam<SideCase> {};

TEST_P(ViewOne, ScrollsBetweenItsBounds) {
  const SideCase& c = GetParam();
  Sim sim;
  side_room(sim, c.room_h);
  sim.world.view(1).y = c.start_y;
  drag(sim, c.ax, c.ay, c.bx, c.by);
  EXPECT_EQ(sim.world.view(1).y, c.y);
  EXPECT_EQ(sim.world.view(1).x, 1100);
  EXPECT_EQ(sim.world.view(0).y, 0);
}

INSTANTIATE_TEST_SUITE_P(Drags, ViewOne,
                         ::testing::Values(SideCase{"up", 4000, 909, 800, 1500, 800, 1000, 1409},
                                           SideCase{"far_up", 4000, 909, 800, 1900, 800, 0, 1985},  // 4000 - 1920 - 95
                                           SideCase{"far_down", 4000, 1500, 800, 0, 800, 1900, 909},
                                           SideCase{"short_room", 2500, 909, 800, 1900, 800, 0, 909},
                                           SideCase{"left_of_the_room", 4000, 909, 200, 1500, 200, 100, 909},
                                           SideCase{"still_but_outside", 4000, 100, 800, 500, 800, 500, 909}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST(ViewOne, ADragThatCrossesLeftPausesAndResumesWithTheSameGrab) {
  Sim sim;
  side_room(sim, 4000);
  sim.press(800, 1500);
  sim.frames(1);
  sim.move(800, 1400);
  sim.frames(1);
  EXPECT_EQ(sim.world.view(1).y, 1009);
  sim.move(200, 900);  // over view 0: view 1 stays
  sim.frames(1);
  EXPECT_EQ(sim.world.view(1).y, 1009);
  sim.move(800, 1300);
  sim.frames(1);
  EXPECT_EQ(sim.world.view(1).y, 1109);
  EXPECT_EQ(sim.world.first<obpew>()->ym, 909 + 1500);  // the room y grabbed at the press
}

TEST(ViewOne, AHoldFromTheScreenBeforeUsesTheStartingGrab) {
  Sim sim;
  side_room(sim, 4000);
  sim.world.goto_room("other");
  sim.press(800, 1500);
  sim.frames(1);
  sim.world.goto_room("side");
  sim.frames(1);
  // ym 100: view 1 jumps so that room y 100 lies under the finger, then the clamp holds it at 909
  sim.move(800, 1400);
  sim.frames(1);
  EXPECT_EQ(sim.world.first<obpew>()->ym, 100);
  EXPECT_EQ(sim.world.view(1).y, 909);
}

TEST(Followers, KeepTheirPlaceOnTheDisplayAtEveryScrollPosition) {
  Sim sim;
  sim.start();
  sim.frames(1);
  sim.world.goto_room("lvlMap");
  sim.frames(1);
  const rb::View& v = sim.world.view(0);
  auto* backdrop = sim.world.first<object146>();
  auto* header = sim.world.first<omenu>();
  ASSERT_TRUE(backdrop && header);
  auto check = [&](const std::string& when) {
    EXPECT_EQ(backdrop->x, v.x) << when;
    EXPECT_EQ(backdrop->y, v.y) << when;
    EXPECT_EQ(header->x, v.x + 540) << when;
    EXPECT_EQ(header->y, v.y + 270) << when;
  };
  double last = -1;
  for (int pass = 0; pass < 2; ++pass) {   // down to the bottom, then back up to the top
    sim.press(1040,
              pass == 0 ? 1850 : 50);  // right of the rows (the back button stands left), so no release opens anything
    sim.frames(1);
    for (int i = 1; i <= 12; ++i) {
      sim.move(1040, pass == 0 ? 1850 - 150 * i : 50 + 150 * i);
      sim.frames(1);
      check("pass " + std::to_string(pass) + " step " + std::to_string(i));
    }
    sim.release();
    sim.frames(1);
    for (int i = 0; i < 3 && v.y != last; ++i) {
      last = v.y;
      drag(sim, 1040, pass == 0 ? 1850 : 50, 1040, pass == 0 ? 50 : 1850);
      check("repeat");
    }
    EXPECT_EQ(v.y, pass == 0 ? 6100 - 1920 : 0);
  }
  EXPECT_EQ(v.x, 0);  // the list is as wide as the view
  EXPECT_EQ(sim.room(), "lvlMap");
}

}  // namespace
}  // namespace rebusan
