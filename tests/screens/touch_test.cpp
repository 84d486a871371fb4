// touch_test.cpp: every live touch target of the screens is thumb-sized on a 360 x 640 phone, and no
// two of them overlap, so one touch reaches one thing.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "picture/board.h"
#include "picture/dancer.h"
#include "picture/hint.h"
#include "picture/win.h"
#include "runtime/real.h"
#include "screens/framing.h"
#include "screens/level_list.h"
#include "screens/views.h"
#include "support/sim.h"

namespace rebusan {
namespace {

using test::Sim;

// A 360 x 640 phone shows the 1080 x 1920 display at 360 CSS px wide: three display pixels a CSS px.
constexpr double kDisplayPerCss = 1080.0 / 360, kLeastCss = 44 - 1e-9;  // to rounding

struct Target {
  std::string name;
  rb::Box box;   // on the display
  bool slot;     // an answer slot: the row's width is shared out between its slots
  bool partial;  // a row only partly out from under the list's header or foot band
};

// The live targets of the current screen, their hit areas mapped through view 0 onto the display. On
// the list, the header and the foot band take the touches that land on them: what lies under them
// counts only where it shows.
std::vector<Target> targets(Sim& sim) {
  const rb::View& v = sim.world.view(0);
  auto to_display = [&](rb::Box b) {
    const double k = v.port_w / v.w;
    return rb::Box{(b.l - v.x) * k + v.port_x, (b.t - v.y) * k + v.port_y, (b.r - v.x) * k + v.port_x,
                   (b.b - v.y) * k + v.port_y};
  };
  const omenu* header = sim.world.first<omenu>();
  const bool play_closed = !rb::truthy(sim.g().Gcanplay);
  std::vector<Target> out;
  for (rb::Entity* e : sim.world.live_entities()) {
    if (e->touch_size <= 0 || !e->visible || e->frozen) continue;
    // Fixed letters ignore touches, and so do the board and the tap buttons while a win shows
    // (all but its next button).
    if (auto* slot = dynamic_cast<btn_input_done*>(e); slot && rb::truthy(slot->bdone)) continue;
    if (play_closed &&
        (e->is<btn_input>() || e->is<btn_input_done>() || (e->is<btn_play_PAPA>() && !e->is<btn_next>())))
      continue;
    rb::Box b = to_display(e->touch_area());
    bool partial = false;
    if (header && e->is<olv_PAPA>()) {
      const double top = to_display(header->sprite_box()).b, foot = 1920 - 72;
      partial = b.t < top || b.b > foot;
      b.t = std::max(b.t, top);
      b.b = std::min(b.b, foot);
      if (b.b <= b.t) continue;
    }
    out.push_back({e->type().name, b, e->is<btn_input_done>(), partial});
  }
  return out;
}

void expect_thumb_sized_and_apart(Sim& sim, const std::string& where) {
  const std::vector<Target> all = targets(sim);
  ASSERT_FALSE(all.empty()) << where;
  for (const Target& t : all) {
    const double w = (t.box.r - t.box.l) / kDisplayPerCss, h = (t.box.b - t.box.t) / kDisplayPerCss;
    if (t.partial) continue;
    if (!t.slot) {
      EXPECT_GE(w, kLeastCss) << where << ": " << t.name << " is " << w << " CSS px wide";
    }
    EXPECT_GE(h, kLeastCss) << where << ": " << t.name << " is " << h << " CSS px tall";
  }
  // Side by side is not overlapping: the answer slots share their row edge to edge, to rounding.
  auto inset = [](rb::Box b) { return rb::Box{b.l + 1e-6, b.t + 1e-6, b.r - 1e-6, b.b - 1e-6}; };
  for (size_t i = 0; i < all.size(); ++i)
    for (size_t j = i + 1; j < all.size(); ++j)
      EXPECT_FALSE(inset(all[i].box).meets(inset(all[j].box)))
          << where << ": " << all[i].name << " overlaps " << all[j].name;
}

bool has(Sim& sim, const std::string& name) {
  const auto all = targets(sim);
  return std::any_of(all.begin(), all.end(), [&](const Target& t) { return t.name == name; });
}

struct ScreenCase {
  const char* what;
  std::function<void(Sim&)> open;
  std::vector<std::string> named;  // targets the screen must have among the checked ones
};

class TouchTargets : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(TouchTargets, AreThumbSizedAndNeverOverlap) {
  const ScreenCase& c = GetParam();
  Sim sim;
  sim.start();
  sim.frames(1);
  c.open(sim);
  sim.frames(15);  // past the buttons' guards and the first pops
  expect_thumb_sized_and_apart(sim, c.what);
  for (const std::string& name : c.named) EXPECT_TRUE(has(sim, name)) << c.what << ": " << name;
}

void go(Sim& sim, const char* room, double level = 0) {
  sim.g().Gcatlvl.at(0) = level;
  sim.world.goto_room(room);
  sim.frames(1);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, TouchTargets,
    ::testing::Values(ScreenCase{"title",
                                 [](Sim& s) { go(s, kTitleRoom); },
                                 {"osound", "oprivas", "oshare", "btn_play_title", "btn_quiz", "ogame", "ogame2",
                                  "oiklan", "otitle_howto"}},
                      ScreenCase{"privacy", [](Sim& s) { go(s, "room7"); }, {"btn_back_fixed"}},
                      ScreenCase{"how_to", [](Sim& s) { go(s, "lvlMain"); }, {"btn_back_title"}},
                      ScreenCase{"list_at_the_top", [](Sim& s) { go(s, "lvlMap"); }, {"olv1", "olvl8"}},
                      ScreenCase{"list_scrolled", [](Sim& s) { go(s, "lvlMap", 60); }, {"olv13"}},
                      ScreenCase{"list_finished", [](Sim& s) { go(s, "lvlMap", 130); }, {"btn_back", "olv1"}},
                      ScreenCase{"level",
                                 [](Sim& s) { go(s, "lvl0"); },
                                 {"btn_back", "btn_call", "obantuan2", "btn_input", "btn_input_done"}},
                      ScreenCase{"level_fourteen_letters", [](Sim& s) { go(s, "lvl0", 11); }, {"btn_input_done"}},
                      ScreenCase{"level_hint_balloon",
                                 [](Sim& s) {
                                   go(s, "lvl0");
                                   auto* b = s.world.first<btn_call>();
                                   s.tap(b->x, b->y);
                                 },
                                 {"hud_baloon_call", "btn_call"}},
                      ScreenCase{"level_offer_balloon",
                                 [](Sim& s) {
                                   go(s, "lvl0");
                                   s.frames(int(5 * s.world.frame_rate()));
                                 },
                                 {"hud_baloon_call"}},
                      ScreenCase{"win",
                                 [](Sim& s) {
                                   go(s, "lvl0");
                                   s.solve();
                                 },
                                 {"btn_next"}}),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace rebusan
