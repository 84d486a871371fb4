// pressables.h: what the player can press on the screen now, found from the live entities, as the keyboard
// and a screen reader reach it; Enter and Space on the screen's main button; the pointer's shape over a button.
#pragma once

#include <string>
#include <vector>

#include "runtime/world.h"

namespace rebusan {

inline constexpr int kEnterKey = 13, kSpaceKey = 32;

// One button of the screen as it stands this frame.
struct Pressable {
  rb::Handle entity;
  std::string name;  // in Indonesian, for a screen reader
  bool main = false;
  rb::Box box;  // where a press lands, on the 1080 x 1920 display (clipped to it)
  double cx() const { return (box.l + box.r) / 2; }
  double cy() const { return (box.t + box.b) / 2; }
};

// The live buttons of the current screen that lie on the display, in reading order: top to bottom, and
// left to right along a line. Derived afresh each call from the entities, through the camera views.
std::vector<Pressable> pressables(rb::World& w);

// The screen's main button among them, or nullptr.
const Pressable* main_pressable(const std::vector<Pressable>& list);

// A tap at the button's centre: the finger goes down in the next frame and comes up in the one after, so
// the button runs the code a finger runs. Refused (false) while a finger or the mouse button is down.
bool press(rb::World& w, const Pressable& p);

// Enter or Space: the focused button (World::focus) if it is one now, else the screen's main button.
// False when there is neither.
bool press_default(rb::World& w);

// A button has the keyboard's focus: Enter and Space are its, and a screen's own use of them waits.
inline bool focus_takes_keys(const rb::World& w) { return w.get(w.focus()) != nullptr; }

// One JSON object a button, in reading order: name, type, id, main, and its centre and size on the display
// (for the script driver, the page's tests and its screen-reader layer).
std::string pressables_json(rb::World& w);

// Whether a button's press area holds the room point: the pointer shows a hand there.
bool over_pressable(rb::World& w, double x, double y);

// Stands last on every screen: Enter and Space press (press_default), and the mouse pointer is a hand
// over a button. A screen whose own entities take Enter or Space marks no main button.
class oui_keys : public rb::Entity {
  RB_ENTITY(oui_keys, rb::Entity)
  bool over_layers() const override { return true; }
  void on_key_press(int key) override;
  void on_step() override;
};

void register_ui_types(rb::World& w);

}  // namespace rebusan
