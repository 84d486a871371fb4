// framing.h: splash, loading, title, how-to-play, privacy, credits and the menu tiles.
#pragma once

#include <string>
#include <vector>

#include "picture/dancer.h"
#include "picture/help.h"
#include "runtime/world.h"
#include "screens/howto_layout.h"

namespace rebusan {

// A splash that a tap ends, once the game has what it needs: it goes straight on to the title.
class splash_PAPA : public rb::Entity {
  RB_ENTITY(splash_PAPA, rb::Entity)
  void on_press_any() override;
  std::string press_name() const override { return loaded() ? "Lewati" : ""; }
  bool press_main() const override { return true; }
  rb::Box press_box() const override { return {0, 0, world().room_width(), world().room_height()}; }

 protected:
  bool loaded() const;
};

class obawalll : public splash_PAPA {  // studio splash: 110 frames, then as long as the download runs
  RB_ENTITY(obawalll, splash_PAPA)
  void on_create() override { timer[0] = 110; }
  void on_timer(int n) override;
};

class obawall2 : public splash_PAPA {  // game splash: 40 frames
  RB_ENTITY(obawall2, splash_PAPA)
  void on_create() override { timer[0] = 40; }
  void on_timer(int n) override;
};

// The loading dots, and under them a bar that shows how much of the download is in.
class obloading : public rb::Entity {
  RB_ENTITY(obloading, rb::Entity)
  void on_create() override;
  void on_timer(int n) override { frame = n % 4; }
  void on_draw() override;
};

class hud_title : public rb::Entity {
  RB_ENTITY(hud_title, rb::Entity)
  void on_create() override;
  void on_step() override;
  void on_ad_event(const rb::AdEvent& event) override { ad_event_record(event, ad); }
  void on_draw() override;
  void fields(rb::FieldSink& s) const override;

  double a = 1;
  AdRecord ad;
};

class objudulnya : public rb::Entity {
  RB_ENTITY(objudulnya, rb::Entity)
  void on_step() override;
  void on_draw() override;
  RB_FIELDS(a)

  double a = 1;
};

class okw : public rb::Entity {
  RB_ENTITY(okw, rb::Entity)
  void on_create() override;
  void on_step() override;
  RB_FIELDS(a)

  double a = 1;
};

// Types the description out, one character a frame; a touch shows the whole of it at once.
class oketerangan : public rb::Entity {
  RB_ENTITY(oketerangan, rb::Entity)
  void on_create() override;
  void on_step() override;
  void on_draw() override;
  RB_FIELDS(teks, tek, at)

  void finish();       // the whole paragraph, now
  bool whole() const;  // all of the page shown shows
  bool last_page() const { return page + 1 >= double(layout.pages.size()); }
  const HowtoTile* tile(int piece) const;  // where a piece stands on the page shown, or nullptr

  std::string teks, tek;
  double at = 1;
  const char* paragraph = nullptr;  // for a finger, or for a mouse and keys
  HowtoLayout layout;               // at the player's text size: one page, or more with large text
  double page = 0;
};

class oprivas : public btn_play_PAPA {
  RB_ENTITY(oprivas, btn_play_PAPA)
  std::string press_name() const override { return "Kebijakan Privasi"; }

 protected:
  void act() override;
};

// The privacy statement, from just under the top bar, part by part.
class opriv : public rb::Entity {
  RB_ENTITY(opriv, rb::Entity)
  void on_create() override;
  void on_draw() override;

  struct Part {
    std::string text;  // its lines broken by '#'
    double y;          // the top of its first line
  };
  std::vector<Part> parts;
  double scale = 1;  // the player's text size
};

// Shares the store link on a release over it, wherever the touch began.
class oshare : public rb::Entity {
  RB_ENTITY(oshare, rb::Entity)
  void on_create() override;
  void on_timer(int n) override;
  void on_touch_hold() override;
  void on_touch_release() override;
  void on_release_any() override { scale = 1; }
  std::string press_name() const override { return "Bagikan"; }
  RB_FIELDS(enable)

  double enable = 0;
};

class oiklan : public rb::Entity {
  RB_ENTITY(oiklan, rb::Entity)
  void on_create() override;
  void on_step() override;
  void on_touch_release() override;
  void on_draw() override;
  std::string press_name() const override;
};

class ogame : public rb::Entity {
  RB_ENTITY(ogame, rb::Entity)
  void on_create() override {
    frame_speed = 0;
    touch_size = thumb_size(world());
  }
  void on_touch_press() override;
  void on_draw() override;
  std::string press_name() const override;
};

class ogame2 : public rb::Entity {
  RB_ENTITY(ogame2, rb::Entity)
  void on_create() override {
    frame_speed = 0;
    touch_size = thumb_size(world());
  }
  void on_touch_press() override;
  void on_draw() override;
  std::string press_name() const override;
};

class okakek : public rb::Entity {
  RB_ENTITY(okakek, rb::Entity)
  void on_create() override;
  void on_step() override;
};

// Moves on as soon as the screen is touched.
// The heading of the how-to-play screen.
class ocara : public rb::Entity {
  RB_ENTITY(ocara, rb::Entity)
  void on_draw() override;
};

// The first touch shows the whole description; one after it moves on. Not a touch on the back button.
class olanjutan : public rb::Entity {
  RB_ENTITY(olanjutan, rb::Entity)
  void on_press_any() override;
  void on_hold_any() override;
  void on_release_any() override { bused = 0; }
  void on_draw() override;
  RB_FIELDS(bused)

  double bused = 0;  // this press is taken: it showed the whole text, or it is the back button's
  std::string press_name() const override { return "Lanjut"; }
  bool press_main() const override { return true; }
  rb::Box press_box() const override;  // the line that says to go on: any press there does
};

// Sets the credits' text state; the full stop it once drew was a speck between two rows of the list.
class obzembra : public rb::Entity {
  RB_ENTITY(obzembra, rb::Entity)
  void on_draw() override;
};

class obzembra2 : public rb::Entity {
  RB_ENTITY(obzembra2, rb::Entity)
  void on_draw() override;
};

// Menu tile k (1 to 7) puts itself in its row.
template <int K>
class omenutile : public rb::Entity {
 public:
  using Base = rb::Entity;
  static const rb::TypeInfo& static_type() {
    static const std::string name = "omenutile" + std::to_string(K);
    static const rb::TypeInfo t{name.c_str(), &rb::Entity::static_type()};
    return t;
  }
  const rb::TypeInfo& type() const override { return static_type(); }
  void on_create() override;
  void on_step() override;  // on the page shown, as tall as its lines
  void on_draw() override;
  double yscale = 1;
};

// The title's play button: a new player's first leads to the how-to-play screen, a returning
// player's straight to the level where they stand (or its bonus round), named over the button.
class btn_play_title : public btn_play_PAPA {
  RB_ENTITY(btn_play_title, btn_play_PAPA)
  void on_draw() override;
  std::string press_name() const override;
  bool press_main() const override { return true; }

 protected:
  void act() override;

 private:
  bool returning() const;
};

// The "?" on the logo: the how-to-play screen, at any time. It follows the logo's breathing.
class otitle_howto : public btn_play_PAPA {
  RB_ENTITY(otitle_howto, btn_play_PAPA)
  void on_step() override;
  void on_draw() override;
  rb::Box touch_area() const override;
  std::string press_name() const override { return "Cara Bermain"; }

 protected:
  void act() override;
};

// The way into the timed quiz, with the best step reached so far.
class btn_quiz : public btn_play_PAPA {
  RB_ENTITY(btn_quiz, btn_play_PAPA)
  void on_create() override;
  void on_step() override;
  void on_draw() override;
  std::string press_name() const override;
  RB_FIELDS(best, best_for)

  double best = 0;
  double best_for = -1;  // the relaxed clock the best belongs to: the settings page may change it

 protected:
  void act() override;
};

// The title's sound switch: a tap turns every sound off, or on again; the choice outlives the run.
class osound : public btn_play_PAPA {
  RB_ENTITY(osound, btn_play_PAPA)
  void on_create() override;
  void on_step() override;
  std::string press_name() const override;

 protected:
  void act() override;
};

// A back button for the screens reached from the title.
class btn_back_title : public btn_play_PAPA {
  RB_ENTITY(btn_back_title, btn_play_PAPA)
  std::string press_name() const override { return "Kembali"; }

 protected:
  void act() override;
};

// The same, held in the top bar of a scrolling screen: it stays put on the display.
class btn_back_fixed : public btn_back_title {
  RB_ENTITY(btn_back_fixed, btn_back_title)
  void on_step() override;
};

// The privacy screen's top bar with its heading; follows view 0, so the statement scrolls under it.
class obar_info : public rb::Entity {
  RB_ENTITY(obar_info, rb::Entity)
  void on_step() override;
  void on_draw() override;
};

void register_framing_types(rb::World& w);
rb::RoomDef room_logo();
rb::RoomDef room_loading();
rb::RoomDef room_title();
rb::RoomDef room_howto();
rb::RoomDef room_privacy();

inline constexpr const char* kTitleRoom = "lvlTitle";

}  // namespace rebusan
