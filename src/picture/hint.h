// hint.h: letter hints bought with coins, and the balloons of the hint button.
#pragma once

#include <string>

#include "picture/dancer.h"
#include "picture/win.h"

namespace rebusan {

inline constexpr int kHintPrice = 10;  // coins for one letter
// Too few coins for a letter: the words the game has always said, and how coins are earned (a price and
// its coins kept on one line).
inline constexpr const char* kNotEnoughCoins =
    "tidak cukup koin#Satu petunjuk 10\u00a0koin.#Setiap level yang selesai memberi 5\u00a0koin.";

// Places one right letter in a random unsolved slot and returns it; "" when play is blocked or
// every slot is solved.
std::string GAME_hint(rb::World& w);

class btn_call : public btn_dancer_PAPA {
  RB_ENTITY(btn_call, btn_dancer_PAPA)
  void on_create() override;
  void on_timer(int n) override;
  void on_touch_press() override;
  void on_press_any() override;
  void on_ad_event(const rb::AdEvent& event) override;
  void on_draw() override;
  rb::Box touch_area() const override;
  std::string press_name() const override;
  RB_FIELDS(helpt, calling, offer_held)

  // What a press does now, which is what the button looks like: kLookWait while it cools down after a
  // hint (the wait balloon), kLookSell when it sells a letter, kLookOff when it can give nothing.
  static constexpr int kLookWait = 0, kLookSell = 1, kLookOff = 2;
  int look() const;

  double helpt = 150, calling = 0;
  double offer_held = -1;  // what was left of the offer timer when an advert covered the screen

 private:
  void balloon(int kind, const std::string& msg = {});
};

// Offer (frame 0), wait (frame 1) or letter (frame 2) balloon; fades out through the win balloon.
class hud_baloon_call : public hud_baloon_smith_win {
  RB_ENTITY(hud_baloon_call, hud_baloon_smith_win)
  void on_create() override;
  void on_timer(int n) override;
  void on_touch_press() override { bpress = 1; }
  void on_touch_release() override;
  void on_release_any() override { bpress = 0; }
  void on_ad_event(const rb::AdEvent& event) override;
  void on_draw() override;
  rb::Box touch_area() const override;
  void fields(rb::FieldSink& s) const override;

  std::string msg;
  double bpress = 0;  // the finger went down on the balloon: only such a tap closes it
  double held = -1;   // frames of life left when an advert covered the balloon; -1: none covers it
};

}  // namespace rebusan
