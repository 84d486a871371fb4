// level_screen.h: the level screen lvl0: its controller, picture, level number, question and aids.
#pragma once

#include <string>

#include "content/level_table.h"
#include "picture/dancer.h"

namespace rebusan {

// The level indexes of category 0 that are played as bonus rounds.
bool bonus_level(double cat, double level);

class controller_Level : public rb::Entity {
  RB_ENTITY(controller_Level, rb::Entity)
  void on_create() override;
  void on_key_press(int key) override;
};

// Restarts the screen on numeric-pad '*'.
class controller_Win : public rb::Entity {
  RB_ENTITY(controller_Win, rb::Entity)
  void on_key_press(int key) override;
};

// Spells out the answer while the debug switch is on.
class controller_log : public rb::Entity {
  RB_ENTITY(controller_log, rb::Entity)
  void on_room_start() override;
  void on_draw() override;
  void fields(rb::FieldSink& s) const override;

  std::string msg;
  LevelRecord rec;
};

class img_lvl : public btn_dancer_PAPA {
  RB_ENTITY(img_lvl, btn_dancer_PAPA)
  void on_create() override;
  void on_step() override;
  RB_FIELDS(tx, ty, spd)

  double tx = 0, ty = 0, spd = 80;
};

class hud_lvlno : public rb::Entity {
  RB_ENTITY(hud_lvlno, rb::Entity)
  void on_create() override;
  void on_draw() override;
  RB_FIELDS(msg)

  std::string msg;
};

class ob_soal : public rb::Entity {
  RB_ENTITY(ob_soal, rb::Entity)
  void on_create() override;
  void on_draw() override;
  void fields(rb::FieldSink& s) const override;

  LevelRecord rec;
};

// A backdrop with no behaviour of its own.
class odecor : public rb::Entity {
  RB_ENTITY(odecor, rb::Entity)
};

}  // namespace rebusan
