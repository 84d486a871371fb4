// The engine's contract: frame order, event order, timers, handles, screens, depth, input, views.
#include "runtime/world.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/headless/headless_platform.h"
#include "runtime/real.h"
#include "runtime/recorder.h"
#include "support/sim.h"

namespace {

using rb::Entity;
using rb::World;

std::vector<std::string>* g_log = nullptr;  // per-test journal, set by the fixture
void note(const std::string& s) { g_log->push_back(s); }

rb::Assets make_assets() {
  rb::Assets a;
  rb::SpriteDef box{"box", 2, 100, 100, 50, 50, {}, [](int) { return std::string(); }};
  a.add_sprite(box);
  rb::SpriteDef dot{"dot", 1, 4, 4, 2, 2, {}, [](int) { return std::string(); }};
  a.add_sprite(dot);
  return a;
}

struct Probe : Entity {
  RB_ENTITY(Probe, Entity)
  std::string tag = "p";
  void on_create() override { note(tag + ":create"); }
  void on_room_start() override { note(tag + ":start"); }
  void on_room_end() override { note(tag + ":end"); }
  void on_timer(int n) override { note(tag + ":timer" + std::to_string(n)); }
  void on_touch_press() override { note(tag + ":touch_press"); }
  void on_press_any() override { note(tag + ":press_any"); }
  void on_touch_release() override { note(tag + ":touch_release"); }
  void on_release_any() override { note(tag + ":release_any"); }
  void on_step() override { note(tag + ":step"); }
  void on_draw() override { note(tag + ":draw x=" + rb::real_text(x)); }
};

struct Child : Probe {
  RB_ENTITY(Child, Probe)
};

struct Marker : Entity {
  RB_ENTITY(Marker, Entity)
};

struct Catcher : Entity {
  RB_ENTITY(Catcher, Entity)
  const rb::TypeInfo* contact_type() const override { return &Marker::static_type(); }
  void on_contact(Entity&) override { note("contact"); }
  void on_step() override { note("catcher:step"); }
};

class WorldTest : public ::testing::Test {
 protected:
  void SetUp() override { g_log = &log; }
  void TearDown() override { g_log = nullptr; }

  // Room "a" holds one Probe at (10, 20); room "b" is empty.
  void two_rooms() {
    rb::RoomDef a{"a"};
    a.place<Probe>(10, 20);
    world.add_room(std::move(a));
    world.add_room(rb::RoomDef{"b"});
    world.start("a");
  }
  Probe& probe_at(double x, double y, const std::string& tag) {
    Probe& p = world.create<Probe>(x, y);
    p.tag = tag;
    p.sprite = assets.sprite("box");
    return p;
  }

  std::vector<std::string> log;
  rb::Assets assets = make_assets();
  rebusan::test::TempDir dir;
  rb::HeadlessPlatform platform{dir.path(), 7};
  rb::Recorder rec{platform};
  World world{rec, assets};
};

TEST_F(WorldTest, EnteringARoomCreatesTheLayoutThenStartsIt) {
  two_rooms();
  EXPECT_EQ(log, (std::vector<std::string>{"p:create", "p:start"}));
  ASSERT_NE(world.first<Probe>(), nullptr);
  EXPECT_EQ(world.first<Probe>()->x, 10);
}

TEST_F(WorldTest, OneFrameRunsTimersInputStepMotionContactsDraw) {
  world.add_room(rb::RoomDef{"a"});
  world.start("a");
  Probe& p = probe_at(100, 100, "p");
  p.timer[3] = 1;
  p.hspeed = 5;
  Catcher& c = world.create<Catcher>(200, 100);
  c.sprite = assets.sprite("box");
  // The marker reaches the catcher only by the motion phase, so contact must come after it.
  Marker& m = world.create<Marker>(145, 100);
  m.sprite = assets.sprite("dot");
  m.hspeed = 10;
  log.clear();
  rec.inject_input({rb::InputEvent::PointerDown, 100, 100, 0});
  world.frame();
  EXPECT_EQ(log, (std::vector<std::string>{"p:timer3", "p:touch_press", "p:press_any", "p:step", "catcher:step",
                                           "contact", "p:draw x=105"}));
}

TEST_F(WorldTest, AReleaseOverAnEntityComesBeforeAReleaseAnywhere) {
  world.add_room(rb::RoomDef{"a"});
  world.start("a");
  probe_at(100, 100, "first");
  probe_at(500, 500, "second");
  rec.inject_input({rb::InputEvent::PointerDown, 500, 500, 0});
  world.frame();
  log.clear();
  rec.inject_input({rb::InputEvent::PointerUp, 500, 500, 0});
  world.frame();
  EXPECT_EQ(std::vector<std::string>(log.begin(), log.begin() + 3),
            (std::vector<std::string>{"second:touch_release", "first:release_any", "second:release_any"}));
}

TEST_F(WorldTest, PressAndReleaseInOneFrameAreSeenInTwoFrames) {
  world.add_room(rb::RoomDef{"a"});
  world.start("a");
  probe_at(100, 100, "p");
  rec.inject_input({rb::InputEvent::PointerDown, 100, 100, 0});
  rec.inject_input({rb::InputEvent::PointerUp, 100, 100, 0});
  world.frame();
  EXPECT_TRUE(world.pointer().pressed);
  EXPECT_FALSE(world.pointer().released);
  world.frame();
  EXPECT_TRUE(world.pointer().released);
  // A release with no press before it reaches nobody.
  log.clear();
  rec.inject_input({rb::InputEvent::PointerUp, 100, 100, 0});
  world.frame();
  EXPECT_FALSE(world.pointer().released);
}

// The how-to screen moves on at a press: the release of that touch must not act on the list.
TEST_F(WorldTest, ATouchActsOnlyOnTheScreenWhereItWentDown) {
  rb::RoomDef a{"a"}, b{"b"};
  b.place<Probe>(100, 100);
  world.add_room(std::move(a));
  world.add_room(std::move(b));
  world.start("a");
  rec.inject_input({rb::InputEvent::PointerDown, 100, 100, 0});
  world.frame();
  world.goto_room("b");
  world.frame();  // the change is applied after this frame's input
  world.first<Probe>()->sprite = assets.sprite("box");
  log.clear();
  world.frame();
  EXPECT_FALSE(world.pointer().down) << "a hold carried in is no touch here";
  rec.inject_input({rb::InputEvent::PointerUp, 100, 100, 0});
  world.frame();
  EXPECT_FALSE(world.pointer().released);
  for (const std::string& s : log) EXPECT_EQ(s.find("release"), std::string::npos) << s;
  log.clear();
  rec.inject_input({rb::InputEvent::PointerDown, 100, 100, 0});
  world.frame();
  rec.inject_input({rb::InputEvent::PointerUp, 100, 100, 0});
  world.frame();
  EXPECT_NE(std::find(log.begin(), log.end(), "p:touch_release"), log.end()) << "a touch begun here acts";
}

// A mouse let go on one button and moved on at once, within a frame, must not release over the next one.
TEST_F(WorldTest, AReleaseCountsWhereTheButtonWentUp) {
  world.add_room(rb::RoomDef{"a"});
  world.start("a");
  probe_at(100, 100, "here");
  probe_at(500, 500, "there");
  rec.inject_input({rb::InputEvent::PointerDown, 100, 100, 0});
  world.frame();
  log.clear();
  rec.inject_input({rb::InputEvent::PointerUp, 100, 100, 0});
  rec.inject_input({rb::InputEvent::PointerMove, 500, 500, 0});
  world.frame();
  EXPECT_NE(std::find(log.begin(), log.end(), "here:touch_release"), log.end());
  EXPECT_EQ(std::find(log.begin(), log.end(), "there:touch_release"), log.end());
  world.frame();
  EXPECT_DOUBLE_EQ(world.pointer().x, 500) << "the move follows in the next frame";
}

TEST_F(WorldTest, WheelStepsAddUpWithinAFrame) {
  world.add_room(rb::RoomDef{"a"});
  world.start("a");
  rb::InputEvent wheel{rb::InputEvent::Wheel, 300, 400, 0};
  wheel.wheel = 120;
  rec.inject_input(wheel);
  wheel.wheel = -20;
  rec.inject_input(wheel);
  world.frame();
  EXPECT_EQ(world.pointer().wheel, 100);
  EXPECT_EQ(world.pointer().display_y, 400);
  world.frame();
  EXPECT_EQ(world.pointer().wheel, 0);
}

struct Spawner : Entity {
  RB_ENTITY(Spawner, Entity)
  double seen = -1;
  void on_create() override { timer[0] = 3; }
  void on_timer(int) override {
    Probe& p = world().create<Probe>(1, 2);
    seen = p.x;  // the child's creation handler has already run
    note("spawned");
  }
};

TEST_F(WorldTest, ACreatedEntityIsCreatedAtOnceAndJoinsOnlyLaterPhases) {
  world.add_room(rb::RoomDef{"a"});
  world.start("a");
  Spawner& s = world.create<Spawner>(0, 0);
  world.frame();
  world.frame();
  log.clear();
  world.frame();  // the third frame: timer fires, the probe is created in the timer phase
  EXPECT_EQ(s.seen, 1);
  EXPECT_EQ(log, (std::vector<std::string>{"p:create", "spawned", "p:step", "p:draw x=1"}));
}

struct Rearmer : Entity {
  RB_ENTITY(Rearmer, Entity)
  int fired[12] = {};
  void on_create() override {
    timer[2] = 4;
    timer[1] = 4;
    timer[0] = 2;
  }
  void on_timer(int n) override {
    ++fired[n];
    note("timer" + std::to_string(n));
  }
  void on_step() override { timer[0] = 2; }
};

TEST_F(WorldTest, TimersFireAfterExactlyNFramesLowerNumberFirstAndRearmingEveryStepNeverFires) {
  world.add_room(rb::RoomDef{"a"});
  world.start("a");
  Rearmer& r = world.create<Rearmer>(0, 0);
  for (int i = 0; i < 3; ++i) world.frame();
  EXPECT_TRUE(log.empty());
  world.frame();
  EXPECT_EQ(log, (std::vector<std::string>{"timer1", "timer2"}));
  for (int i = 0; i < 20; ++i) world.frame();
  EXPECT_EQ(r.fired[0], 0);
  EXPECT_EQ(r.fired[1], 1);
}

TEST_F(WorldTest, ARemovedEntityResolvesToNoneAndGetsNoEvents) {
  world.add_room(rb::RoomDef{"a"});
  world.start("a");
  Probe& p = probe_at(0, 0, "gone");
  rb::Handle h = p.handle();
  EXPECT_EQ(world.get<Probe>(h), &p);
  world.remove(p);
  EXPECT_EQ(world.get(h), nullptr);
  EXPECT_FALSE(world.exists<Probe>());
  log.clear();
  for (int i = 0; i < 3; ++i) world.frame();
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(world.get(h), nullptr);
  EXPECT_EQ(world.get(rb::Handle{}), nullptr);
}

TEST_F(WorldTest, FindingATypeFindsTheTypesBuiltOnIt) {
  world.add_room(rb::RoomDef{"a"});
  world.start("a");
  world.create<Probe>(0, 0);
  world.create<Child>(0, 0);
  EXPECT_EQ(world.count<Probe>(), 2);
  EXPECT_EQ(world.count<Child>(), 1);
  world.freeze_all<Child>();
  EXPECT_EQ(world.count<Probe>(), 1);
}

TEST_F(WorldTest, TheLastScreenRequestWinsAndIsAppliedAfterDrawing) {
  two_rooms();
  log.clear();
  world.goto_room("b");
  world.restart_room();
  world.frame();
  EXPECT_EQ(world.room_name(), "a");
  EXPECT_EQ(log, (std::vector<std::string>{"p:step", "p:draw x=10", "p:end", "p:create", "p:start"}));
  world.goto_next();
  world.frame();
  EXPECT_EQ(world.room_name(), "b");
  EXPECT_FALSE(world.exists<Probe>());
  world.goto_previous();
  world.frame();
  EXPECT_EQ(world.room_name(), "a");
  world.end_game();
  world.frame();
  EXPECT_TRUE(world.ended());
}

TEST_F(WorldTest, DrawingGoesByDepthGreaterFirstTiesInCreationOrder) {
  world.add_room(rb::RoomDef{"a"});
  world.start("a");
  probe_at(1, 0, "a").depth = 0;
  probe_at(2, 0, "b").depth = 10;
  probe_at(3, 0, "c").depth = -5;
  probe_at(4, 0, "d").depth = 10;
  log.clear();
  world.frame();
  std::vector<std::string> draws;
  for (auto& s : log)
    if (s.find(":draw") != std::string::npos) draws.push_back(s.substr(0, 1));
  EXPECT_EQ(draws, (std::vector<std::string>{"b", "d", "a", "c"}));
}

TEST_F(WorldTest, TouchesMapThroughTheViewUnderThePoint) {
  rb::RoomDef tall{"tall"};
  tall.height = 6000;
  tall.views[0] = rb::View{true, 0, 1000, 1080, 1920, 0, 0, 1080, 1920};
  world.add_room(std::move(tall));
  rb::RoomDef small{"small", 540, 960};
  world.add_room(std::move(small));
  world.start("tall");
  rec.inject_input({rb::InputEvent::PointerDown, 540, 100, 0});
  world.frame();
  EXPECT_EQ(world.pointer().y, 1100);
  world.view(0).y = 2000;
  world.frame();
  EXPECT_EQ(world.pointer().y, 2100);
  world.goto_room("small");  // no view set: the 540 x 960 room fills the display
  world.frame();
  world.frame();
  EXPECT_EQ(world.pointer().x, 270);
  EXPECT_EQ(world.pointer().y, 50);
}

TEST(Reals, TolerantEqualityMeetsDecimalTargets) {
  double a = 1, b = 1;
  for (int i = 0; i < 100; ++i) a += 0.001;
  for (int i = 0; i < 40; ++i) b += 0.001;
  EXPECT_TRUE(rb::req(a, 1.1));
  EXPECT_TRUE(rb::req(b, 1.04));
  EXPECT_FALSE(rb::req(1.0, 1.001));
  EXPECT_FALSE(rb::truthy(0.5));
  EXPECT_TRUE(rb::truthy(0.51));
  EXPECT_EQ(rb::real_text(55), "55");
  EXPECT_EQ(rb::real_text(-0.0), "0");
  EXPECT_EQ(rb::real_text(1.25), "1.25");
}

}  // namespace
