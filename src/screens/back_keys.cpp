// back_keys.cpp: one press of the back key moves exactly one screen.
#include "screens/back_keys.h"

#include "runtime/real.h"
#include "runtime/world.h"

namespace rebusan {

void oback::on_key_hold(int key) {
  if (key != kBackKey || rb::truthy(bheld) || !world().key_pressed_this_visit(key)) return;
  bheld = 1;
  go();
}

void oback::on_key_release(int key) {
  if (key == kBackKey) bheld = 0;
}

void oback::go() { world().goto_previous(); }

void oback2::go() { world().goto_room("lvlMap"); }

void oBack0::on_key_release(int key) {
  if (key == kBackKey && world().key_pressed_this_visit(key)) world().goto_room("lvlMain");
}

void oback_title::on_key_release(int key) {
  if (key == kBackKey && world().key_pressed_this_visit(key)) world().goto_room("lvlTitle");
}

void oexit::on_key_release(int key) {
  if (key == kBackKey && world().key_pressed_this_visit(key)) world().end_game();
}

void register_back_key_types(rb::World& w) {
  w.set_type_defaults(oback::static_type(), "", 0);
  w.set_type_defaults(oBack0::static_type(), "", 0);
  w.set_type_defaults(oexit::static_type(), "", 0);
  w.set_type_defaults(oback_title::static_type(), "", 0);
}

}  // namespace rebusan
