// board.h: the answer board: a row of answer slots and a 7 x 2 grid of letter tiles.
#pragma once

#include <string>

#include "content/level_table.h"
#include "picture/dancer.h"
#include "runtime/real.h"

namespace rebusan {

// The six level-record fields, listed by name for the driver and tests.
void record_fields(rb::FieldSink& sink, const LevelRecord& rec);

// One answer position: its letter c, the placed letter csel, fixed when bdone.
class btn_input_done : public btn_dancer_cross {
  RB_ENTITY(btn_input_done, btn_dancer_cross)
  void on_create() override;
  void on_step() override;
  void on_touch_press() override;
  void on_draw() override;
  rb::Box touch_area() const override;
  // A letter placed by the player can be taken back; an empty or revealed slot is no button.
  std::string press_name() const override {
    return csel.empty() || rb::truthy(bdone) ? "" : "Kembalikan huruf " + csel;
  }
  RB_FIELDS(c, csel, bdone, cd, cn, btntx, btnty, placed)

  std::string c = "*", csel;
  double bdone = 0, cd = 65280, cn = 16777215, btntx = 100, btnty = 100;
  double placed = 0;  // when its letter came, in the board's count: Backspace takes the latest back
  // A full row that is not the answer: its letters show in red, and the row wobbles once.
  bool wrong = false;
  double wobble = 0;  // frames of wobble left
};

// A letter tile; a tap moves its letter into the first free slot.
class btn_input : public rb::Entity {
  RB_ENTITY(btn_input, rb::Entity)
  void on_create() override;
  void on_touch_press() override;
  void on_draw() override;
  std::string press_name() const override { return "Huruf " + c; }
  RB_FIELDS(c, bdone, cd, cn, sc)

  std::string c;
  double bdone = 0, cd = 65280, cn = 0, sc = 1;
};

// Builds the slots (and, for play, the tiles) of the current level; while a win shows, the win board.
class hud_input_bck_MAMA : public rb::Entity {
  RB_ENTITY(hud_input_bck_MAMA, rb::Entity)
  void on_create() override;
  void on_timer(int n) override;
  void on_right_press_any() override;
  void fields(rb::FieldSink& s) const override;

  std::string txt;
  double l = 0, sc = 1, pos = 0;
  double placed = 0;  // letters placed so far, the slots' stamps
  LevelRecord rec;

 private:
  void build_slots();
  void build_tiles();
};

// Keys on the board: a typed letter goes into the slots as a tap on its first free tile would, and
// Backspace takes the last placed letter back as a tap on its slot would.
class okeys_board : public rb::Entity {
  RB_ENTITY(okeys_board, rb::Entity)
  void on_key_press(int key) override;
};
inline constexpr int kBackspaceKey = 264;  // not 8: that one is the back key

// Marks the row wrong when every slot is filled and the answer is not right (with a wobble and the
// wrong sound the moment it becomes so), and clears the mark otherwise.
void mark_wrong_row(rb::World& w, int filled, int right, int length);

// Upper case of the answer letters a..z; everything else stays as it is.
std::string upper(std::string s);

}  // namespace rebusan
