// keyboard.h: the on-screen keyboard: 29 keys, the touch marker and the typed-text line.
#pragma once

#include "runtime/world.h"

namespace rebusan {

// The finger's stand-in: jumps to every press point; keys react to touching it.
// A press reaches what lies under it in its own frame; one that reached nothing is cleared in the
// next, so nothing that moves or grows later (the breathing check button) takes it by itself.
class ob_point : public rb::Entity {
  RB_ENTITY(ob_point, rb::Entity)
  void on_create() override;
  void on_press_any() override;
  void on_step() override;
  RB_FIELDS(bfresh)

  double bfresh = 0;  // moved by a press of this frame
};

// Moves the marker out of reach of every key and of the check button.
void park(rb::Entity& marker);

// A key reacts on the finger going down, not on lift, and shows its pressed frame until
// any release.
class key_base : public rb::Entity {
  RB_ENTITY(key_base, rb::Entity)
  void on_create() override;
  const rb::TypeInfo* contact_type() const override { return &ob_point::static_type(); }
  void on_contact(rb::Entity& marker) override;
  void on_release_any() override;

  // Sound, pressed frame and edit; shared by the marker and the physical keyboard.
  void press(rb::Entity* marker = nullptr);

 protected:
  virtual const char* sound() const { return "snklik"; }
  virtual void edit(std::string& text) const = 0;
};

class letter_key : public key_base {
  RB_ENTITY(letter_key, key_base)
  void on_draw() override;
  std::string press_name() const override { return std::string(1, letter()); }
  virtual char letter() const = 0;
  virtual double caption_dx() const { return 23; }
  static constexpr double kCaptionDy = 8;

 protected:
  void edit(std::string& text) const override { text += letter(); }
};

class oHAPUS : public key_base {
  RB_ENTITY(oHAPUS, key_base)
  std::string press_name() const override { return "Hapus semua"; }

 protected:
  const char* sound() const override { return "snclear"; }
  void edit(std::string& text) const override { text.clear(); }
};

class oDEL : public key_base {
  RB_ENTITY(oDEL, key_base)
  std::string press_name() const override { return "Hapus"; }

 protected:
  const char* sound() const override { return "snDel"; }
  void edit(std::string& text) const override {
    if (!text.empty()) text.pop_back();
  }
};

class oSPASI : public key_base {
  RB_ENTITY(oSPASI, key_base)
  std::string press_name() const override { return "Spasi"; }

 protected:
  void edit(std::string& text) const override {
    if (!text.empty()) text += ' ';
  }
};

#define REBUSAN_LETTER_KEY(NAME, CH, DX)              \
  class NAME : public letter_key {                    \
    RB_ENTITY(NAME, letter_key)                       \
    char letter() const override { return CH; }       \
    double caption_dx() const override { return DX; } \
  };
REBUSAN_LETTER_KEY(oAa, 'A', 23)
REBUSAN_LETTER_KEY(oBb, 'B', 23)
REBUSAN_LETTER_KEY(oC2, 'C', 23)
REBUSAN_LETTER_KEY(oD2, 'D', 23)
REBUSAN_LETTER_KEY(oEe, 'E', 19)
REBUSAN_LETTER_KEY(oF2, 'F', 23)
REBUSAN_LETTER_KEY(oG2, 'G', 23)
REBUSAN_LETTER_KEY(oH2, 'H', 23)
REBUSAN_LETTER_KEY(oI2, 'I', 23)
REBUSAN_LETTER_KEY(oJ2, 'J', 23)
REBUSAN_LETTER_KEY(oK2, 'K', 23)
REBUSAN_LETTER_KEY(oL2, 'L', 23)
REBUSAN_LETTER_KEY(oM2, 'M', 23)
REBUSAN_LETTER_KEY(oN2, 'N', 23)
REBUSAN_LETTER_KEY(oO2, 'O', 23)
REBUSAN_LETTER_KEY(oP2, 'P', 23)
REBUSAN_LETTER_KEY(oQ2, 'Q', 23)
REBUSAN_LETTER_KEY(oR2, 'R', 19)
REBUSAN_LETTER_KEY(oS2, 'S', 23)
REBUSAN_LETTER_KEY(oT2, 'T', 23)
REBUSAN_LETTER_KEY(oU2, 'U', 23)
REBUSAN_LETTER_KEY(oV2, 'V', 23)
REBUSAN_LETTER_KEY(oW2, 'W', 19)
REBUSAN_LETTER_KEY(oX2, 'X', 23)
REBUSAN_LETTER_KEY(oY2, 'Y', 23)
REBUSAN_LETTER_KEY(oZ2, 'Z', 23)
#undef REBUSAN_LETTER_KEY

// The typed-text line: owns `text`, caps it at 40 characters and keeps banners away. While its screen
// says there is nothing to answer yet (`blocked`), the keys type nothing and look so.
class oControlTts : public rb::Entity {
  RB_ENTITY(oControlTts, rb::Entity)
  void on_create() override;
  void on_room_start() override;
  void on_step() override;
  void on_draw() override;
  void on_room_end() override;
  RB_FIELDS(limit, blocked)

  double limit = 0;
  double blocked = 0;
  static constexpr size_t kMaxLength = 40;
};

// Desktop keys act as the matching on-screen key: letters, Space, Backspace and Delete.
// The back key (8, Escape) is left alone.
class okbd_physical : public rb::Entity {
  RB_ENTITY(okbd_physical, rb::Entity)
  void on_key_press(int key) override;
  void on_key_release(int key) override;
};

// Whether the keys of this screen take letters now.
bool keys_open(rb::World& w);
// Let the keys type, or not (the screen's text line holds it).
void set_keys_open(rb::World& w, bool open);

// The on-screen key a desktop key code stands for, or nullptr.
key_base* key_for_code(rb::World& w, int code);

// Key art sizes and where the keys stand on a 540-wide screen (origins top-left).
struct KeyPlace {
  char id;  // 'A'..'Z', or '<' delete, '!' clear, ' ' space
  double x, y;
};
std::vector<KeyPlace> keyboard_layout(double top);

// Places the keys, the marker, the text line and the desktop-key bridge; the keys' top row at y = top.
void place_keyboard(rb::RoomDef& room, double top);
// Sprites and depths of the keyboard's types.
void register_keyboard_types(rb::World& w);

}  // namespace rebusan
