// ask.h: a question over a screen before something that cannot be undone (leaving a round under way):
// the screen stands still beneath it until the player answers, to leave or to stay.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "picture/dancer.h"
#include "runtime/real.h"
#include "runtime/world.h"

namespace rebusan {

// Made over a screen laid out at any width (its art is drawn for 540, scaled to the room). On creation it
// holds every other entity (drawn, but still: no clocks, no input) and makes its two answers; staying lets
// them go again, leaving runs `leave`. The back key stays, as it closes a phone's question.
class ui_ask : public rb::Entity {
  RB_ENTITY(ui_ask, rb::Entity)
  void on_create() override;
  void on_key_press(int key) override;
  void on_key_release(int key) override;
  void on_draw() override;
  RB_FIELDS(question, detail, bback)

  void answer(bool leaving);
  double unit() const;  // room pixels of one pixel of the art

  std::string question, detail;
  std::string leave_label = "Keluar", stay_label = "Lanjut main";
  std::function<void(rb::World&)> leave;
  double bback = 0;  // the back key went down while it stood: its release is the answer

 private:
  std::vector<rb::Handle> held_;
};

// One answer of the question; staying is the main one, so Enter never leaves by mistake.
class ui_ask_answer : public btn_play_PAPA {
  RB_ENTITY(ui_ask_answer, btn_play_PAPA)
  void on_touch_hold() override;  // a question may come while play is closed: it answers all the same
  void on_draw() override;
  rb::Box touch_area() const override;
  std::string press_name() const override;
  bool press_main() const override { return !rb::truthy(bleave); }
  RB_FIELDS(bleave)

  double bleave = 0;

 protected:
  void act() override;
};

void register_ask_types(rb::World& w);

}  // namespace rebusan
