// win.h: the win test, the win sequence and its overlay, the advance, and the coin counter.
#pragma once

#include <string>

#include "content/level_table.h"
#include "picture/dancer.h"

namespace rebusan {

void GAME_win_check(rb::World& w);  // every slot right: the win sequence, the win sound
void GAME_win_do(rb::World& w);     // prize, overlay, next button
void GAME_next_do(rb::World& w);    // the next level, or the list once the category is done
// The advance without its screen change: the won level is behind the player, the next one is current.
// True once the category is done. Also used when the player leaves a win by the back key.
bool GAME_next_settle(rb::World& w);

// The level indexes whose next button asks for an interstitial advertisement.
bool interstitial_level(double lvlid);

class hud_bck_win : public rb::Entity {
  RB_ENTITY(hud_bck_win, rb::Entity)
  void on_create() override;
  void on_step() override;
};

// The speech balloon of the win; also the base of the hint balloons. bend fades it out.
class hud_baloon_smith_win : public btn_dancer_PAPA {
  RB_ENTITY(hud_baloon_smith_win, btn_dancer_PAPA)
  void on_create() override;
  void on_step() override;
  void fields(rb::FieldSink& s) const override;

  double bend = 0;
  LevelRecord rec;
};

class smith_win : public btn_dancer_PAPA {
  RB_ENTITY(smith_win, btn_dancer_PAPA)
  void on_create() override;
  void on_timer(int n) override;
  void on_step() override;
  RB_FIELDS(a, tx, ty, spd)

  double a = 1, tx = 0, ty = 0, spd = 90;
};

// The prize counting up.
class hud_coin_blue : public rb::Entity {
  RB_ENTITY(hud_coin_blue, rb::Entity)
  void on_draw() override;
  RB_FIELDS(cp, c)

  double cp = 0, c = 0;
};

// How the coin counter lays out a count, from the counter's position: the badge's left end (the right
// end stays at +100), the number's centre and scale. A long count takes the long badge.
struct CoinBadge {
  bool long_badge = false;
  double left = -100, badge_dx = 0, text_dx = 0, scale = 1;  // badge_dx: the badge's centre
};
CoinBadge coin_badge(const rb::World& w, const std::string& text);

// The player's coins, top of the level screen.
class hud_coin_red : public rb::Entity {
  RB_ENTITY(hud_coin_red, rb::Entity)
  void on_draw() override;
};

class btn_next : public btn_play_PAPA {
  RB_ENTITY(btn_next, btn_play_PAPA)
  void on_create() override;
  void on_touch_hold() override;
  void on_touch_press() override;
  void fields(rb::FieldSink& s) const override;
  std::string press_name() const override { return "Lanjut"; }
  bool press_main() const override { return true; }

  LevelRecord rec;

 protected:
  void act() override { GAME_next_do(world()); }
};

}  // namespace rebusan
