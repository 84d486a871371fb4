// code_screen.h: the screen "Kode Simpan": the player's save code, to copy or share, and a field, typed
// on the game's own keys (or the device's keyboard, or pasted), that takes a code from another device in.
#pragma once

#include <string>

#include "bonus/keyboard.h"
#include "picture/dancer.h"
#include "runtime/world.h"

namespace rebusan {

inline constexpr const char* kCodeRoom = "lvlKode";

// The title's way to the screen, until the settings page leads there.
class btn_kode : public btn_play_PAPA {
  RB_ENTITY(btn_kode, btn_play_PAPA)
  std::string press_name() const override { return "Kode Simpan"; }

 protected:
  void act() override;
};

// The screen itself: its backdrop, bar and cards, the code and what it holds, and the typed code: kept to
// the code's symbols, shown as a code is, taken in by the check button or Enter.
class okode : public rb::Entity {
  RB_ENTITY(okode, rb::Entity)
  void on_create() override;
  void on_room_start() override;
  void on_step() override;
  void on_key_press(int key) override;
  void on_key_release(int key) override;
  void on_draw() override;
  RB_FIELDS(code, note, result, copied)

  void take_in();     // the typed code: refused with a line that says why, or merged and stored
  void copy();        // the code to the clipboard
  void share();       // the code in a line for a chat
  std::string code;   // the game's code as it stands
  std::string note;   // what the last try to take a code in came to ('#' breaks a line); "" before one
  double result = 0;  // 0 none yet, 1 taken in, -1 refused
  double copied = 0;  // frames the copy button still says it copied
};

// A button of the screen: its label drawn on its plate; acts on a release over it.
class okode_button : public rb::Entity {
  RB_ENTITY(okode_button, rb::Entity)
  void on_create() override;
  void on_touch_press() override;
  void on_touch_release() override;
  void on_release_any() override;
  void on_draw() override;
  RB_FIELDS(bdown)

  double bdown = 0;

 protected:
  virtual void act() = 0;
  virtual std::string label() const { return {}; }
};

class okode_back : public okode_button {
  RB_ENTITY(okode_back, okode_button)
  void on_create() override;
  std::string press_name() const override { return "Kembali"; }

 protected:
  void act() override;
};

class okode_copy : public okode_button {
  RB_ENTITY(okode_copy, okode_button)
  std::string press_name() const override { return "Salin kode"; }

 protected:
  void act() override;
  std::string label() const override;
};

class okode_share : public okode_button {
  RB_ENTITY(okode_share, okode_button)
  std::string press_name() const override { return "Bagikan kode"; }

 protected:
  void act() override;
  std::string label() const override { return "Bagikan"; }
};

// The check button beside the field: takes the typed code in.
class okode_use : public okode_button {
  RB_ENTITY(okode_use, okode_button)
  void on_create() override;
  std::string press_name() const override { return "Pakai kode"; }

 protected:
  void act() override;
};

// A digit key in the keyboard's own art and ways: it reacts as the finger goes down on it.
class okode_digit : public key_base {
  RB_ENTITY(okode_digit, key_base)
  void on_draw() override;
  std::string press_name() const override { return std::string(1, char(digit)); }
  RB_FIELDS(digit)

  double digit = '0';  // the character, as a number

 protected:
  void edit(std::string& text) const override { text += char(digit); }
};

rb::RoomDef room_kode();
void register_savecode_types(rb::World& w);

}  // namespace rebusan
