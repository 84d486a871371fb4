// back_keys.cpp: one press of the back key moves exactly one screen.
#include "screens/back_keys.h"

#include <algorithm>

#include "core/globals.h"
#include "picture/win.h"
#include "runtime/real.h"
#include "runtime/world.h"

namespace rebusan {

namespace {
constexpr const char* kExitNote = "Tekan sekali lagi untuk keluar";
constexpr double kNoteSeconds = 2;
// On the title (1080 x 1920): low, where a phone shows its notes, between the privacy and share buttons
// (110 wide at x 110 and 970, y 1810), clear of every button and caption.
constexpr double kNoteX = 540, kNoteY = 1810;
constexpr double kNoteScale = 0.75;  // the 960-wide note: 720 wide, clear of either button's touch
constexpr double kNoteText = 0.66;   // 14 CSS px on a 360 px phone: the text 638 wide, 41 in from the ends
}  // namespace

void oback::on_key_hold(int key) {
  if (key != kBackKey || rb::truthy(bheld) || !world().key_pressed_this_visit(key)) return;
  bheld = 1;
  go();
}

void oback::on_key_release(int key) {
  if (key == kBackKey) bheld = 0;
}

void oback::go() { world().goto_previous(); }

void oback2::go() {
  // Back from a win: the progress file already holds the next level, so the game does too; otherwise
  // the list would reopen the won level as a finished board with no way on.
  if (rb::truthy(G(*this).Gwin)) GAME_next_settle(world());
  world().goto_room("lvlMap");
}

void oBack0::on_key_release(int key) {
  if (key == kBackKey && world().key_pressed_this_visit(key)) world().goto_room("lvlMain");
}

void oback_title::on_key_release(int key) {
  if (key == kBackKey && world().key_pressed_this_visit(key)) world().goto_room("lvlTitle");
}

void oexit::on_step() {
  if (note > 0) note -= 1;
}

void oexit::on_key_release(int key) {
  if (key != kBackKey || !world().key_pressed_this_visit(key)) return;
  if (note > 0)
    world().end_game();
  else
    note = kNoteSeconds * world().frame_rate();
}

void oexit::on_draw() {
  if (note <= 0) return;
  constexpr double kFade = 6;  // frames of fading out at the end
  const double alpha = std::min(1.0, note / kFade);
  rb::World& w = world();
  w.draw_sprite(w.assets().sprite("spnote"), 0, kNoteX, kNoteY, kNoteScale, kNoteScale, 0, alpha);
  w.set_font("fen_01");
  w.draw_state().halign = rb::HAlign::Center;
  w.draw_state().valign = rb::VAlign::Middle;
  w.draw_text_colour(kNoteX, kNoteY, kExitNote, 0xffffff, alpha, kNoteText, kNoteText);
}

void register_back_key_types(rb::World& w) {
  w.set_type_defaults(oback::static_type(), "", 0);
  w.set_type_defaults(oBack0::static_type(), "", 0);
  w.set_type_defaults(oexit::static_type(), "", -100000);  // its note lies over the whole screen
  w.set_type_defaults(oback_title::static_type(), "", 0);
}

}  // namespace rebusan
