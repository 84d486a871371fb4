// a11y.h: what a screen reader is told and where the keyboard stands. Each screen is told as its name, the
// texts it shows in reading order (the level's picture in words, its answer row's state), and its buttons
// (the pressables); a live line says what changed. Tab and Shift+Tab move a focus among the buttons, drawn
// as a ring on the screen. The web page mirrors all of it in real elements beside its canvas.
#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "runtime/world.h"
#include "ui/pressables.h"

namespace rebusan {

// Kept in the global game state: it outlives a screen.
struct A11yState {
  std::deque<std::string> pending;  // said, not yet handed to the page
  std::vector<std::string> said;    // everything said this run, the last kKeep
  static constexpr size_t kKeep = 256;
  std::string screen;                        // the screen's name as last said
  std::map<std::string, std::string> emoji;  // Twemoji stem -> its Indonesian name
  bool emoji_read = false;
};

// Says a line in the live region (the web page's; elsewhere it is only kept).
void a11y_say(rb::World& w, const std::string& text);

// The screen's name as a player calls it: "Judul", "Level 3", "Babak bonus", "Pengaturan".
std::string screen_name(rb::World& w);
// What the screen shows, in reading order, as lines of text (not its buttons).
std::vector<std::string> screen_lines(rb::World& w);
// The screen as the page mirrors it: {"screen":..., "lines":[...], "buttons":[{id, name, main, x, y, w, h}],
// "focus": id}. Display coordinates.
std::string a11y_tree_json(rb::World& w);

// In words: numbers ("dua belas"), an emoji's name, a level's picture, the answer row ("M A T, lima kosong").
std::string number_words(int n);
const std::string& emoji_name(rb::World& w, const std::string& stem);
std::string picture_words(rb::World& w, const std::vector<std::string>& parts);
std::string answer_row_words(rb::World& w);

inline constexpr int kTabKey = 9, kShiftKey = 16;  // the keys' virtual codes

// Stands on every screen: Tab and Shift+Tab move the focus, a touch or a click takes it away; the ring
// around the focused button is drawn over everything.
class oa11y_focus : public rb::Entity {
  RB_ENTITY(oa11y_focus, rb::Entity)
  bool over_layers() const override { return true; }
  void on_key_press(int key) override;
  void on_press_any() override;
  void on_step() override;
  void on_draw() override;
  RB_FIELDS(place, at_x, at_y)

  void move(int by);  // to the next (1) or previous (-1) button, round the ends
  // Where the focus stood: a button that goes (a letter placed) hands it on to the next one of its kind,
  // else to the one now in its place in the list.
  double place = -1, at_x = 0, at_y = 0;
  const rb::TypeInfo* kind = nullptr;

 private:
  void take(const Pressable& p, int index);
};

// Stands on every screen: says the screen's name when it opens and what changes on it.
class oa11y_watch : public rb::Entity {
  RB_ENTITY(oa11y_watch, rb::Entity)
  bool over_layers() const override { return true; }
  void on_room_start() override;
  void on_step() override;
  RB_FIELDS(wrong, won, page, looked, hinted_by, last_filled, asked, told, clock, timed_out, marker, step)

  // As last seen; -1 before the first look.
  double wrong = 0, won = 0, page = -1, looked = -1, last_filled = -1;
  double hinted_by = 0;  // the id of the last letter balloon said
  // The bonus round: the question said, the rows' scores said, the clock's last ten said, the time-out.
  double asked = 0, told = 0, clock = -1, timed_out = 0;
  // The quiz: the last verdict marker said (its id), the step whose question was said.
  double marker = 0, step = 0;

 private:
  void watch_level();
  void watch_bonus();
  void watch_quiz();
};

void register_a11y_types(rb::World& w);

}  // namespace rebusan
