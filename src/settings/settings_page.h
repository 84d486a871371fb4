// settings_page.h: the settings page "Pengaturan", opened from the title and from a level's top bar.
// It lies over the screen it was opened on, which stands still under it (frozen: no steps, timers, touches
// or drawing) and goes on exactly where it was when the page closes, with its board and its clocks.
#pragma once

#include <string>
#include <vector>

#include "picture/dancer.h"
#include "runtime/world.h"

namespace rebusan {

// The gear: opens the page while the screen is in play.
class btn_settings : public btn_play_PAPA {
  RB_ENTITY(btn_settings, btn_play_PAPA)
  std::string press_name() const override { return "Pengaturan"; }

 protected:
  void act() override;
};

// Which setting a choice belongs to.
enum class SettingRow { Sound = 0, TextSize = 1, Motion = 2, Relaxed = 3 };

// The page: its backdrop, top bar, and a card for each setting. The back button and the back key close it.
class osettings : public rb::Entity {
  RB_ENTITY(osettings, rb::Entity)
  void on_create() override;
  void on_step() override;
  void on_key_press(int key) override;
  void on_key_release(int key) override;
  void on_draw() override;
  RB_FIELDS(bclose)

  void close() { bclose = 1; }  // at the next step, so the touch or key that closed it acts on nothing below

  double bclose = 0;
  bool back_down = false;        // the back key went down while the page was open
  std::vector<rb::Handle> held;  // the screen's entities, frozen while the page is open
};

// One choice of one setting; a tap puts it in force.
class osetting_choice : public rb::Entity {
  RB_ENTITY(osetting_choice, rb::Entity)
  void on_touch_press() override;
  void on_touch_release() override;
  void on_release_any() override;
  void on_draw() override;
  std::string press_name() const override;  // "Ukuran teks: Besar", and whether it is the one chosen
  RB_FIELDS(row, value, label, bdown)

  bool chosen() const;
  void choose();

  double row = 0, value = 0;
  std::string label;  // '#' breaks a line
  double bdown = 0;
};

// The way from the page to the save code's screen (over the title only: from a level it would leave the level).
class osetting_link : public rb::Entity {
  RB_ENTITY(osetting_link, rb::Entity)
  void on_touch_press() override;
  void on_touch_release() override;
  void on_release_any() override;
  void on_draw() override;
  std::string press_name() const override { return "Kode Simpan"; }
  RB_FIELDS(bdown)

  double bdown = 0;
};

// The page's back button, in its top bar.
class osettings_back : public rb::Entity {
  RB_ENTITY(osettings_back, rb::Entity)
  void on_create() override;
  void on_touch_press() override;
  void on_touch_release() override;
  void on_release_any() override;
  std::string press_name() const override { return "Kembali"; }
  RB_FIELDS(bdown)

  double bdown = 0;
};

void open_settings(rb::World& w);
bool settings_open(rb::World& w);

void register_settings_types(rb::World& w);

}  // namespace rebusan
