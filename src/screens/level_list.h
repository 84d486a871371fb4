// level_list.h: the list screen lvlMap: its controller, the category tile, the back button and the level rows.
#pragma once

#include <string>

#include "picture/dancer.h"
#include "runtime/entity.h"
#include "runtime/real.h"

namespace rebusan {

// Runs the list screen: counts the finished categories and opens play.
class controller_Map : public rb::Entity {
  RB_ENTITY(controller_Map, rb::Entity)
  void on_create() override;
  void on_key_press(int key) override;
  void on_room_end() override;
  RB_FIELDS(dc)

  double dc = 0;  // finished categories, counted when the screen starts

 private:
  static void scroll_to_where_the_player_was(rb::World& w);
};

// The category tile: a tap selects an unfinished category and opens its level.
class img_catagory : public btn_play_PAPA {
  RB_ENTITY(img_catagory, btn_play_PAPA)
  void on_create() override;
  void on_draw() override;
  std::string press_name() const override { return rb::truthy(bdone) ? "" : "Kategori"; }
  RB_FIELDS(catno, bdone)

  double catno = 0, bdone = 0;

 protected:
  void act() override;
};

// Back to the title from the list screen (where the back key goes too), to the list from anywhere else.
// It keeps its place on the display while the list scrolls, in front of the list's header.
class btn_back : public btn_play_PAPA {
  RB_ENTITY(btn_back, btn_play_PAPA)
  void on_create() override;
  void on_draw() override;
  std::string press_name() const override { return "Kembali"; }
  RB_FIELDS(home_x, home_y)

  double home_x = 0, home_y = 0;  // where it stands from view 0's corner

 protected:
  void act() override;
};

// Builds rows 1 to 26 down the screen.
class obLevelcontrol : public rb::Entity {
  RB_ENTITY(obLevelcontrol, rb::Entity)
  void on_create() override;
};

// One level row: row k shows frame k - 1 and reads the current level every frame. A tap on a locked
// row says why: its padlock shakes, a short sound, and a note names the level to finish first. A tap on
// a finished row says so too; the current row counts its finished levels ("3/5").
class olv_PAPA : public rb::Entity {
  RB_ENTITY(olv_PAPA, rb::Entity)
  void on_create() override;
  void on_step() override;
  void on_touch_press() override;
  void on_touch_release() override;
  void on_release_any() override { bpress = 0; }
  void on_draw() override;
  // Its levels and where the player stands in them; the row of the current level is the main button.
  std::string press_name() const override;
  bool press_main() const override;
  rb::Box press_box() const override;  // the part of the row that the header and the foot band leave
  RB_FIELDS(bpress, shake)

  virtual int row() const = 0;  // 1 to 30
  static constexpr int kRows = 30;

  double bpress = 0;                // the touch went down on this row
  double press_x = 0, press_y = 0;  // where, on the display
  double shake = 0;                 // frames of padlock shake left

 private:
  bool locked() const;
  void say(const std::string& msg);
};

// The note over the list that says why a row is locked; it keeps its place on the display.
class olocked_note : public rb::Entity {
  RB_ENTITY(olocked_note, rb::Entity)
  void on_step() override;
  void on_draw() override;
  RB_FIELDS(msg, life, home_y)

  std::string msg;
  double life = 0;    // frames it still shows
  double home_y = 0;  // where it stands from view 0's top
};

#define REBUSAN_LEVEL_ROW(NAME, K)         \
  class NAME : public olv_PAPA {           \
    RB_ENTITY(NAME, olv_PAPA)              \
    int row() const override { return K; } \
  };

REBUSAN_LEVEL_ROW(olv1, 1)
REBUSAN_LEVEL_ROW(olv2, 2)
REBUSAN_LEVEL_ROW(olv3, 3)
REBUSAN_LEVEL_ROW(olv4, 4)
REBUSAN_LEVEL_ROW(olv5, 5)
REBUSAN_LEVEL_ROW(olv6, 6)
REBUSAN_LEVEL_ROW(olv7, 7)
REBUSAN_LEVEL_ROW(olvl8, 8)
REBUSAN_LEVEL_ROW(olv9, 9)
REBUSAN_LEVEL_ROW(olv10, 10)
REBUSAN_LEVEL_ROW(olv11, 11)
REBUSAN_LEVEL_ROW(olv12, 12)
REBUSAN_LEVEL_ROW(olv13, 13)
REBUSAN_LEVEL_ROW(olv14, 14)
REBUSAN_LEVEL_ROW(olv15, 15)
REBUSAN_LEVEL_ROW(olv16, 16)
REBUSAN_LEVEL_ROW(olv17, 17)
REBUSAN_LEVEL_ROW(olv18, 18)
REBUSAN_LEVEL_ROW(olv19, 19)
REBUSAN_LEVEL_ROW(olv20, 20)
REBUSAN_LEVEL_ROW(olv21, 21)
REBUSAN_LEVEL_ROW(olv22, 22)
REBUSAN_LEVEL_ROW(olv23, 23)
REBUSAN_LEVEL_ROW(olv24, 24)
REBUSAN_LEVEL_ROW(olv25, 25)
REBUSAN_LEVEL_ROW(olv26, 26)
// Rows for levels 261 to 300; the list builder stops at row 26, so they stand nowhere yet.
REBUSAN_LEVEL_ROW(olv27, 27)
REBUSAN_LEVEL_ROW(olv28, 28)
REBUSAN_LEVEL_ROW(olv29, 29)
REBUSAN_LEVEL_ROW(olv30, 30)

#undef REBUSAN_LEVEL_ROW

// The thresholds on the current level index of row k (1 to 30).
struct LevelRowRule {
  double open;  // a release opens the level screen from this index on
  double done;  // from here on the row is finished: badge, and a release reloads the list
  double lock;  // padlock while the index is at most this (row 1 has none)
};
const LevelRowRule& level_row_rule(int row);

}  // namespace rebusan
