// focus.cpp: Tab and Shift+Tab among the screen's buttons, and the ring that shows where the focus is.
#include <algorithm>
#include <cmath>

#include "a11y/a11y.h"
#include "ui/pressables.h"

namespace rebusan {

namespace {

// On the display: the ring stands clear of the button, dark outside and light inside, so it reads on any art.
constexpr double kGap = -2, kInner = 8, kOuter = 6;

int index_of(const std::vector<Pressable>& list, rb::Handle h) {
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].entity == h) return int(i);
  return -1;
}

// A display box in the room, through view 0.
rb::Box room_box(const rb::World& w, const rb::Box& d) {
  const rb::View& v = w.view(0);
  const double kx = v.w / v.port_w, ky = v.h / v.port_h;
  return {v.x + (d.l - v.port_x) * kx, v.y + (d.t - v.port_y) * ky, v.x + (d.r - v.port_x) * kx,
          v.y + (d.b - v.port_y) * ky};
}

}  // namespace

void oa11y_focus::move(int by) {
  rb::World& w = world();
  const std::vector<Pressable> list = pressables(w);
  if (list.empty()) {
    w.set_focus({});
    place = -1;
    return;
  }
  const int n = int(list.size());
  int at = index_of(list, w.focus());
  if (at < 0) at = by > 0 ? -1 : n;  // from nothing: Tab finds the first, Shift+Tab the last
  at = ((at + by) % n + n) % n;
  take(list[size_t(at)], at);
}

void oa11y_focus::take(const Pressable& p, int index) {
  world().set_focus(p.entity);
  place = index;
  at_x = p.cx();
  at_y = p.cy();
  const rb::Entity* e = world().get(p.entity);
  kind = e ? &e->type() : nullptr;
}

void oa11y_focus::on_key_press(int key) {
  if (key == kTabKey) move(world().key_down(kShiftKey) ? -1 : 1);
}

// A touch or a click elsewhere ends the keyboard's focus; one on the focused button (Enter's own press) keeps it.
void oa11y_focus::on_press_any() {
  rb::World& w = world();
  if (!w.focus()) return;
  const std::vector<Pressable> list = pressables(w);
  const int at = index_of(list, w.focus());
  const rb::Pointer& p = w.pointer();
  if (at >= 0 && list[size_t(at)].box.holds(p.display_x, p.display_y)) return;
  if (at < 0 && !w.get(w.focus()) && std::abs(p.display_x - at_x) < 1 && std::abs(p.display_y - at_y) < 1)
    return;  // the press took the focused button away (a letter placed): the focus moves on at the step
  w.set_focus({});
  place = -1;
}

// A focused button that goes (a letter placed, a message closed) hands the focus to the one in its place.
void oa11y_focus::on_step() {
  rb::World& w = world();
  if (!w.focus()) return;
  const std::vector<Pressable> list = pressables(w);
  const int at = index_of(list, w.focus());
  if (at >= 0) {
    take(list[size_t(at)], at);
    return;
  }
  if (list.empty() || place < 0) {
    w.set_focus({});
    return;
  }
  // The next of its kind in reading order (the letter after the one placed), else the last of its kind.
  int next = -1, last = -1;
  for (size_t i = 0; i < list.size(); ++i) {
    const rb::Entity* e = w.get(list[i].entity);
    if (!e || &e->type() != kind) continue;
    last = int(i);
    const double half = (list[i].box.b - list[i].box.t) / 2;
    const bool after = list[i].cy() > at_y + half || (std::abs(list[i].cy() - at_y) <= half && list[i].cx() > at_x);
    if (after && next < 0) next = int(i);
  }
  // None of its kind is left (the win covers the letters): no focus, so Enter presses the screen's main button.
  if (next < 0 && last < 0) {
    w.set_focus({});
    place = -1;
    return;
  }
  const int to = next >= 0 ? next : last;
  take(list[size_t(to)], to);
}

void oa11y_focus::on_draw() {
  rb::World& w = world();
  if (!w.focus()) return;
  const std::vector<Pressable> list = pressables(w);
  const int at = index_of(list, w.focus());
  if (at < 0) return;
  const rb::Box& b = list[size_t(at)].box;
  const int bar = w.assets().sprite("spfocus");
  if (bar < 0) return;
  const double unit = w.assets().sprite_def(bar).width;
  auto frame_of = [&](double grow, double thick, int look) {
    const rb::Box o = room_box(w, {b.l - grow - thick, b.t - grow - thick, b.r + grow + thick, b.b + grow + thick});
    const rb::Box i = room_box(w, {b.l - grow, b.t - grow, b.r + grow, b.b + grow});
    const double tx = (i.l - o.l) / unit, ty = (i.t - o.t) / unit;
    w.draw_sprite(bar, look, o.l, o.t, (o.r - o.l) / unit, ty);
    w.draw_sprite(bar, look, o.l, i.b, (o.r - o.l) / unit, ty);
    w.draw_sprite(bar, look, o.l, i.t, tx, (i.b - i.t) / unit);
    w.draw_sprite(bar, look, i.r, i.t, tx, (i.b - i.t) / unit);
  };
  frame_of(kGap, kInner, 1);
  frame_of(kGap + kInner, kOuter, 0);
}

}  // namespace rebusan
