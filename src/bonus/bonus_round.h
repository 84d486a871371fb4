// bonus_round.h: the bonus screen rm1: four survey questions against a 30-second clock.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "picture/dancer.h"
#include "runtime/assets.h"
#include "runtime/world.h"
#include "screens/back_keys.h"

namespace rebusan {

// The question picture strip spbonus_strip (120 cards, composed from emoji when first drawn).
// Call after the manifests are loaded, before a World is made on the assets.
void add_bonus_sprites(rb::Assets& assets);

// Frame of the picture strip for bonus level index `level` and question q (1..4); -1 for an
// index that has no pictures.
int bonus_frame(double level, double q);

// Controller, check button and score board. Enter on a desktop keyboard presses it too. Until the
// first question shows it closes nothing, and the keys type nothing.
class ocek2 : public rb::Entity {
  RB_ENTITY(ocek2, rb::Entity)
  rb::Box touch_area() const override;
  std::string press_name() const override;
  void on_create() override;
  void on_room_start() override;
  void on_step() override;
  void on_timer(int n) override;
  void on_key_press(int key) override;
  void on_key_release(int key) override;
  void on_release_any() override;
  const rb::TypeInfo* contact_type() const override;
  void on_contact(rb::Entity& marker) override;
  void on_draw() override;
  RB_FIELDS(t, a, lv, bdone, btimed_out, pop, pop_row)

  // One press: the open question takes the typed text as it stands, and the next one opens.
  void press();

  double t = 0, a = 1;
  double lv = 0;                // the round's level: a pass moves the game's on, not the round's questions
  double bdone = 0;             // the verdict is given: a visit gives one
  double btimed_out = 0;        // the clock ran out: the reveal starts once its message is closed
  double pop = 0, pop_row = 0;  // frames left of the pop of the answer that just went into its row
  static constexpr double kPopFrames = 9;
};

// Start button: its release starts the clock. It is the cover's main button: Enter starts the round.
class ook : public rb::Entity {
  RB_ENTITY(ook, rb::Entity)
  std::string press_name() const override { return "Mulai"; }
  bool press_main() const override { return true; }
  void on_touch_press() override;
  void on_touch_release() override;
  void on_release_any() override;
};

// One answer row's art; created at the round's own points, drawn on the score board's rows: the
// open question's row is marked, a closed one is dimmed and ticked.
class ojawaban : public rb::Entity {
  RB_ENTITY(ojawaban, rb::Entity)
  void on_draw() override;
};

// Countdown 3-2-1, then the answer clock from 29 to 0.
class oTimer2 : public rb::Entity {
  RB_ENTITY(oTimer2, rb::Entity)
  void on_create() override;
  void on_timer(int n) override;
  void on_step() override;
  void on_draw() override;
  RB_FIELDS(full, untimed)

  double full = 30;    // the answer clock's ticks: twice as many with relaxed time
  double untimed = 0;  // relaxed time without a clock: it never runs out
};

// Arms two timers and nothing else.
class oTimer2b : public rb::Entity {
  RB_ENTITY(oTimer2b, rb::Entity)
  void on_create() override;
};

// Pass button: back to the level screen, where the next level opens.
class oyes : public rb::Entity {
  RB_ENTITY(oyes, rb::Entity)
  std::string press_name() const override { return "Lanjut"; }
  void on_create() override;
  void on_touch_press() override;
  void on_touch_release() override;
  void on_release_any() override;
  void on_room_end() override;
};

// Retry button: the round again from the start.
class otdk : public rb::Entity {
  RB_ENTITY(otdk, rb::Entity)
  std::string press_name() const override { return "Ulangi"; }
  void on_touch_press() override;
  void on_touch_release() override;
  void on_release_any() override;
};

// The result card over the question picture: passed or not, the total and the pass mark. A tap
// on it opens the survey's answers.
class ohasil : public rb::Entity {
  RB_ENTITY(ohasil, rb::Entity)
  std::string press_name() const override { return "Lihat jawaban survei"; }
  void on_create() override;
  void on_touch_press() override;
  void on_touch_release() override;
  void on_release_any() override;
  void on_draw() override;
  RB_FIELDS(total, level, bpass, bdown, title, line, note)

  void show(double round_total, double round_level);  // the verdict and its lines, made once

  double total = 0, level = 0;  // the round's total and level (a pass has moved the game's level on)
  double bpass = 0;
  double bdown = 0;  // the finger went down on the card
  std::string title, line, note;
  std::string relaxed;  // a run with relaxed time says so
};

// The survey's page: for each question what the player typed, its points and the survey's top
// answers. It lies over the whole screen; what is under it takes no touch while it is open.
class osurvei : public rb::Entity {
  RB_ENTITY(osurvei, rb::Entity)
  void on_create() override;
  void on_step() override;
  void on_draw() override;
  RB_FIELDS(level)

  void fill(double round_level);  // the round's questions and the survey's answers, laid out once
  void close();
  void draw_large();  // large text: one question a page, laid out again

  double level = 0;                              // the round's level, whose questions the page shows
  std::array<std::string, 4> heads;              // "1. Sebutkan ..."
  std::array<std::vector<std::string>, 4> tops;  // the survey's top answers, in lines
  std::array<std::string, 4> taken;              // each answer as the survey took it
  double page = 0;                               // with large text: the question shown (0..3)
};

// With large text: to the survey page's next (by 1) or last (by -1) question.
class osurvei_turn : public rb::Entity {
  RB_ENTITY(osurvei_turn, rb::Entity)
  std::string press_name() const override;
  void on_step() override;
  void on_touch_press() override;
  void on_touch_release() override;
  void on_release_any() override;
  void on_draw() override;
  RB_FIELDS(by)

  double by = 1;
};

// Closes the survey's page.
class osurvei_close : public rb::Entity {
  RB_ENTITY(osurvei_close, rb::Entity)
  std::string press_name() const override { return "Tutup"; }
  void on_touch_press() override;
  void on_touch_release() override;
  void on_release_any() override;
  void on_draw() override;
};

// Whether the survey's page lies over the round.
bool survey_open(rb::World& w);

// Back from the round, by the key or the button: the survey's page closes when it is open; a round under
// way (started, no verdict yet) asks first, and stands still while it asks; otherwise the list screen.
void bonus_back(rb::World& w);

// The back key.
class oback_bonus : public oback2 {
  RB_ENTITY(oback_bonus, oback2)

 protected:
  void go() override { bonus_back(world()); }
};

// The back button, placed and drawn as the level's: its corner of the display, at its size.
class btn_back_bonus : public btn_play_PAPA {
  RB_ENTITY(btn_back_bonus, btn_play_PAPA)
  void on_touch_hold() override;  // answers whether play is open or not, as the back key does
  void on_draw() override;
  rb::Box touch_area() const override;
  std::string press_name() const override { return "Kembali"; }

 protected:
  void act() override { bonus_back(world()); }
};

// The open question's picture, with its number and text above the card. Until the first question
// opens it shows the round's cover; a question that closes slides out as the next slides in.
class oimage41 : public rb::Entity {
  RB_ENTITY(oimage41, rb::Entity)
  void on_create() override;
  void on_step() override;
  void on_draw() override;
  RB_FIELDS(bshown, shown, shown_q, old, old_q, swap)

  double bshown = 0;               // a question's picture has been set: the cover is gone for good
  double shown = -1, shown_q = 0;  // what is drawn: a strip frame (-1 the cover) and its question (0 none)
  double old = -1, old_q = 0;      // what slides out
  double swap = 0;                 // frames left of the slide
  static constexpr double kSwapFrames = 9;  // 0.3 s of the thirty-second clock

 private:
  void draw_face(double face, double q, double dx, double alpha);
};

class obg_bonus : public rb::Entity {
  RB_ENTITY(obg_bonus, rb::Entity)
};

// Where the score board's rows and the picture stand.
inline constexpr double kRowY[4] = {414, 442, 472, 502};
inline constexpr double kCheckX = 456, kCheckY = 555;
inline constexpr double kPictureX = 270, kPictureY = 290, kPictureScale = 0.66;
// The question text stands in the band between the clock and the card, where the start,
// countdown and verdict show while no question is open.
inline constexpr double kQuestionY = 140, kSoalY = 84;
inline constexpr double kKeyboardTop = 640;
// The start, pass and retry buttons share the band above the picture; one of them at a time.
inline constexpr double kButtonY = 150;
inline constexpr double kPassMark = 100;
// With large text the survey's page turns by two buttons over its close button.
inline constexpr double kTurnDx = 125, kTurnY = 810;
inline constexpr double kLargeCardDepth = -50;  // a large result card lies over the resting keys

}  // namespace rebusan
