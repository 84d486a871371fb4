// views.cpp: the view moves so that the grabbed room point lies under the finger again.
#include "screens/views.h"

#include <algorithm>

#include "core/globals.h"
#include "core/progress.h"
#include "runtime/real.h"
#include "runtime/world.h"

namespace rebusan {

void ovieww::on_step() {
  rb::World& w = world();
  const rb::Pointer& p = w.pointer();
  rb::View& v = w.view(0);
  if (p.pressed) {
    drag_x = p.x;
    drag_y = p.y;
    bgrab = 1;
  }
  if (!p.down) {
    w.platform().set_cursor(rb::Cursor::Default);
    // A mouse wheel or a touchpad scrolls as a drag would; its steps come in display pixels.
    if (p.wheel != 0) v.y = std::max(0.0, std::min(v.y + p.wheel * v.h / v.port_h, w.room_height() - v.h));
    return;
  }
  w.platform().set_cursor(rb::Cursor::Move);
  // A hold carried in from the screen before has nothing grabbed yet.
  if (!rb::truthy(bgrab)) return;
  v.x = drag_x - (p.x - v.x);
  v.y = drag_y - (p.y - v.y);
  // min before max: a view larger than the room rests at 0.
  v.x = std::max(0.0, std::min(v.x, w.room_width() - v.w));
  v.y = std::max(0.0, std::min(v.y, w.room_height() - v.h));
}

void obpew::on_step() {
  rb::World& w = world();
  const rb::Pointer& p = w.pointer();
  if (p.x <= w.room_width()) return;
  rb::View& v = w.view(1);
  if (p.pressed) ym = p.y;
  if (!p.down) return;
  v.y = ym - (p.y - v.y);
  v.y = std::max(rh, std::min(v.y, w.room_height() - v.h - 95));
}

void object146::on_step() {
  x = world().view(0).x;
  y = world().view(0).y;
}

void omenu::on_step() {
  x = world().view(0).x + 540;
  y = world().view(0).y + 270;
}

namespace {
constexpr double kFootH = 72;  // the band at the display's foot, over the rows
}

bool omenu::covers(double px, double py) const {
  const rb::View& v = world().view(0);
  return hit(px, py) || py >= v.y + v.h - kFootH;
}

void omenu::on_draw() {
  rb::World& w = world();
  draw_self();
  const rb::View& v = w.view(0);
  w.draw_sprite("spomenu_foot", 0, v.x, v.y + v.h - kFootH);
  const rb::DrawState keep = w.draw_state();
  w.set_font("fen_01");
  w.draw_state().halign = rb::HAlign::Center;
  w.draw_state().valign = rb::VAlign::Middle;
  constexpr uint32_t ink = 0x5E2D2B;  // the art's outline blue
  // A finished category says so: every row is done and none opens a level.
  const Globals& g = G(w);
  const bool done = g.Gcatlvl.at(size_t(g.Gtgcat)) >= g.Gimgno.at(size_t(g.Gtgcat));
  w.draw_text_colour(x, y - 40, done ? "Semua Level Selesai!" : "Pilih Level", ink, 1, done ? 0.8 : 1, done ? 0.8 : 1);
  w.draw_sprite("spHUD_coin", 0, x - 40, y + 45);  // the icon's origin sits right of its art
  w.draw_state().halign = rb::HAlign::Left;
  w.draw_text_colour(x - 30, y + 45, coin_text(G(w).Gscore), ink, 1, 0.75, 0.75);
  w.draw_state() = keep;
}

void register_view_types(rb::World& w) {
  w.set_type_defaults(ovieww::static_type(), "", 0);
  w.set_type_defaults(obpew::static_type(), "", 0);
  w.set_type_defaults(object146::static_type(), "spobject146", 1000);  // behind the rows
  w.set_type_defaults(omenu::static_type(), "spomenu", -100);          // over the rows as they pass
}

}  // namespace rebusan
