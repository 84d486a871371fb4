// pressables.cpp: the buttons of a frame come from the live entities each time they are asked for, never
// from a list kept beside the screens, so a button that comes or goes is found as it stands.
#include "ui/pressables.h"

#include <algorithm>

#include "runtime/backdrop.h"
#include "runtime/json.h"
#include "ui/ask.h"

namespace rebusan {

namespace {

// The part of a room box that a view shows, on the display; false when it shows none of it.
bool on_display(const rb::View& v, const rb::Box& room, rb::Box* out) {
  if (!v.enabled || v.w <= 0 || v.h <= 0) return false;
  const rb::Box seen{std::max(room.l, v.x), std::max(room.t, v.y), std::min(room.r, v.x + v.w),
                     std::min(room.b, v.y + v.h)};
  if (seen.r <= seen.l || seen.b <= seen.t) return false;
  const double kx = v.port_w / v.w, ky = v.port_h / v.h;
  rb::Box d{v.port_x + (seen.l - v.x) * kx, v.port_y + (seen.t - v.y) * ky, v.port_x + (seen.r - v.x) * kx,
            v.port_y + (seen.b - v.y) * ky};
  d = {std::max(d.l, 0.0), std::max(d.t, 0.0), std::min(d.r, rb::kDisplayW), std::min(d.b, rb::kDisplayH)};
  if (d.r <= d.l || d.b <= d.t) return false;
  *out = d;
  return true;
}

// The entities that drew only under the last frame's last full-display picture that hides what lies
// under it (the win's dim): a player sees them dimmed and out of play, so no keyboard reaches them.
std::vector<uint64_t> hidden_last_frame(const rb::World& w) {
  constexpr double kHides = 0.75;
  std::vector<uint64_t> drew, hidden;
  const rb::View& v = w.view(0);
  const rb::ViewXform view{v.x, v.y, v.w, v.h, v.port_x, v.port_y, v.port_w, v.port_h};
  w.each_drawn([&](rb::Handle by, const rb::SpriteCall* s, const rb::TextCall*) {
    const bool covers = s && s->sprite >= 0 && s->sprite < w.assets().sprite_count() && s->alpha >= kHides &&
                        rb::covers_display(w.assets().sprite_def(s->sprite), *s, view);
    if (covers) hidden = drew;
    std::erase(hidden, by.id);  // what draws over the cover (the cover's own entity too) is seen
    if (std::find(drew.begin(), drew.end(), by.id) == drew.end()) drew.push_back(by.id);
  });
  return hidden;
}

}  // namespace

std::vector<Pressable> pressables(rb::World& w) {
  std::vector<Pressable> out;
  // A message or the house card over the game takes the keys itself (its OK, its close): nothing under it.
  if (w.platform().message_open() || w.platform().card_open()) return out;
  const std::vector<uint64_t> hidden = hidden_last_frame(w);
  w.each<rb::Entity>([&](rb::Entity& e) {
    if (!e.visible || e.held) return;  // under a question, nothing beneath it is pressed
    if (std::find(hidden.begin(), hidden.end(), e.id()) != hidden.end()) return;
    std::string name = e.press_name();
    if (name.empty()) return;
    const rb::Box room = e.press_box();
    rb::Box d;
    if (!on_display(w.view(0), room, &d) && !on_display(w.view(1), room, &d)) return;
    out.push_back({e.handle(), std::move(name), e.press_main(), d});
  });
  std::stable_sort(out.begin(), out.end(), [](const Pressable& a, const Pressable& b) { return a.cy() < b.cy(); });
  // A line: the buttons whose centres lie within half the height of its first one, read left to right.
  for (size_t i = 0; i < out.size();) {
    size_t j = i + 1;
    const double reach = out[i].cy() + (out[i].box.b - out[i].box.t) / 2;
    while (j < out.size() && out[j].cy() < reach) ++j;
    std::stable_sort(out.begin() + long(i), out.begin() + long(j),
                     [](const Pressable& a, const Pressable& b) { return a.cx() < b.cx(); });
    i = j;
  }
  return out;
}

const Pressable* main_pressable(const std::vector<Pressable>& list) {
  for (const Pressable& p : list)
    if (p.main) return &p;
  return nullptr;
}

bool press(rb::World& w, const Pressable& p) {
  if (w.pointer().down) return false;
  w.push_input({rb::InputEvent::PointerDown, p.cx(), p.cy(), 0});
  w.push_input({rb::InputEvent::PointerUp, p.cx(), p.cy(), 0});
  return true;
}

bool press_default(rb::World& w) {
  const std::vector<Pressable> list = pressables(w);
  const Pressable* target = nullptr;
  if (const rb::Handle f = w.focus())
    for (const Pressable& p : list)
      if (p.entity == f) target = &p;
  if (!target) target = main_pressable(list);
  return target && press(w, *target);
}

std::string pressables_json(rb::World& w) {
  std::string out = "[";
  for (const Pressable& p : pressables(w)) {
    const rb::Entity* e = w.get(p.entity);
    if (out.size() > 1) out += ',';
    out += "{\"name\":" + rb::json_string(p.name) + ",\"type\":" + rb::json_string(e ? e->type().name : "") +
           ",\"id\":" + rb::json_number(double(p.entity.id)) + ",\"main\":" + (p.main ? "true" : "false") +
           ",\"x\":" + rb::json_number(p.cx()) + ",\"y\":" + rb::json_number(p.cy()) +
           ",\"w\":" + rb::json_number(p.box.r - p.box.l) + ",\"h\":" + rb::json_number(p.box.b - p.box.t) + "}";
  }
  return out + "]";
}

bool over_pressable(rb::World& w, double x, double y) {
  bool over = false;
  w.each<rb::Entity>([&](rb::Entity& e) {
    if (!over && e.visible && !e.held && e.press_box().holds(x, y)) over = !e.press_name().empty();
  });
  return over;
}

// ---------------------------------------------------------------- keys and pointer

void oui_keys::on_key_press(int key) {
  if (key == kEnterKey || key == kSpaceKey) press_default(world());
}

// A drag or a press keeps the shape it has (the list shows the move shape while it scrolls).
void oui_keys::on_step() {
  rb::World& w = world();
  const rb::Pointer& p = w.pointer();
  if (p.down) return;
  const bool hand = p.mouse && over_pressable(w, p.x, p.y);
  w.platform().set_cursor(hand ? rb::Cursor::Hand : rb::Cursor::Default);
}

void register_ui_types(rb::World& w) {
  w.set_type_defaults(oui_keys::static_type(), "", 0);
  register_ask_types(w);
}

}  // namespace rebusan
