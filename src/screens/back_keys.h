// back_keys.h: the phone's back key (code 8) as a screen's layout places it.
#pragma once

#include "runtime/entity.h"

namespace rebusan {

constexpr int kBackKey = 8;

// While the back key is held: the previous screen. A real press lasts several frames, so it acts
// once, on the first frame of a hold pressed on this screen; a hold carried in from the screen
// before does nothing here.
class oback : public rb::Entity {
  RB_ENTITY(oback, rb::Entity)
  void on_key_hold(int key) override;
  void on_key_release(int key) override;
  RB_FIELDS(bheld)

  double bheld = 0;  // this hold has acted

 protected:
  virtual void go();
};

// The same, to the list screen.
class oback2 : public oback {
  RB_ENTITY(oback2, oback)

 protected:
  void go() override;
};

// On release of the back key: the how-to-play screen lvlMain, if the key went down on this screen.
class oBack0 : public rb::Entity {
  RB_ENTITY(oBack0, rb::Entity)
  void on_key_release(int key) override;
};

// On release of the back key: the title screen, if the key went down on this screen. The list
// and the privacy screen carry it, so back from them is where a player expects it.
class oback_title : public rb::Entity {
  RB_ENTITY(oback_title, rb::Entity)
  void on_key_release(int key) override;
};

// On release of the back key, if it went down on this screen: the first shows a note for two seconds,
// a second within them ends the game, as a phone app asks before it closes.
class oexit : public rb::Entity {
  RB_ENTITY(oexit, rb::Entity)
  void on_step() override;
  void on_key_release(int key) override;
  void on_draw() override;
  RB_FIELDS(note)

  double note = 0;  // frames the note still shows; while it does, the next back leaves
};

void register_back_key_types(rb::World& w);

}  // namespace rebusan
