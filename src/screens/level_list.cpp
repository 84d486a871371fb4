// level_list.cpp: the list screen. It keeps no state: every entry rebuilds it from the progress.
#include "screens/level_list.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/globals.h"
#include "core/startup.h"
#include "picture/dancer.h"
#include "runtime/real.h"
#include "runtime/world.h"
#include "screens/back_keys.h"
#include "screens/framing.h"
#include "screens/layouts.h"
#include "screens/views.h"
#include "settings/settings.h"

namespace rebusan {

namespace {

constexpr double kTileY = 122550;  // the category tile stands far below the list, out of sight
constexpr double kFirstRowY = 550, kRowPitch = 170, kBuiltRows = 26;
constexpr double kPadlockX = 810;
constexpr double kRoomH = 6100;      // the rows and the credits line at y 5920 fit
constexpr uint32_t kInk = 0x5E2D2B;  // the art's outline blue, 0xBBGGRR
constexpr double kTapSlop = 40;      // display pixels a finger may move and still tap rather than scroll
constexpr double kShakeSeconds = 0.5, kShakeDegrees = 14, kShakePixels = 8;
constexpr double kNoteSeconds = 2, kNoteScale = 0.9, kNoteText = 0.7;
constexpr double kPi = 3.14159265358979323846;

// Rows 1 to 26 hold five levels each, rows 27 to 30 ten.
constexpr std::array<LevelRowRule, olv_PAPA::kRows> kRowRules{{
    {0, 5, -1},      {5, 10, 4},      {10, 15, 9},     {15, 20, 14},    {20, 25, 19},    {25, 30, 24},
    {30, 35, 29},    {35, 40, 34},    {40, 45, 39},    {45, 50, 44},    {50, 55, 49},    {55, 60, 54},
    {60, 65, 59},    {65, 70, 64},    {70, 75, 69},    {75, 80, 74},    {80, 85, 79},    {85, 90, 84},
    {90, 95, 89},    {95, 100, 94},   {100, 105, 99},  {105, 110, 104}, {110, 115, 109}, {115, 120, 114},
    {120, 125, 119}, {125, 130, 124}, {260, 270, 259}, {270, 280, 269}, {280, 290, 279}, {290, 300, 289},
}};

using RowMaker = rb::Entity& (*)(rb::World&, double, double);
template <class T>
rb::Entity& make_row(rb::World& w, double x, double y) {
  return w.create<T>(x, y);
}
constexpr std::array<RowMaker, 26> kBuilt{
    make_row<olv1>,  make_row<olv2>,  make_row<olv3>,  make_row<olv4>,  make_row<olv5>,  make_row<olv6>,
    make_row<olv7>,  make_row<olvl8>, make_row<olv9>,  make_row<olv10>, make_row<olv11>, make_row<olv12>,
    make_row<olv13>, make_row<olv14>, make_row<olv15>, make_row<olv16>, make_row<olv17>, make_row<olv18>,
    make_row<olv19>, make_row<olv20>, make_row<olv21>, make_row<olv22>, make_row<olv23>, make_row<olv24>,
    make_row<olv25>, make_row<olv26>,
};
static_assert(kBuilt.size() == size_t(kBuiltRows));

// Every row test also needs category 0 selected.
bool first_category(const Globals& g) { return rb::req(g.Gtgcat, 0); }

}  // namespace

const LevelRowRule& level_row_rule(int row) { return kRowRules.at(size_t(row - 1)); }

// ---------------------------------------------------------------- controller

void controller_Map::on_create() {
  rb::World& w = world();
  Globals& g = G(w);
  w.stop_sound("sousol");
  DRAW_init(w);
  w.create<img_catagory>(w.room_width() / 2, kTileY).catno = 0;
  w.each<img_catagory>([&](img_catagory& t) {
    const size_t c = size_t(t.catno);
    const double lvl = g.Gcatlvl.at(c), count = g.Gimgno.at(c);
    if (rb::req(lvl, 0) || lvl >= count) {
      t.frame = t.catno;
      if (lvl >= count) t.bdone = 1;
    } else {
      t.frame = lvl;
    }
  });
  dc = 0;
  w.each<img_catagory>([&](img_catagory& t) {
    if (rb::truthy(t.bdone)) dc += 1;
  });
  // Every visit has its way back on the screen: an installed phone app may have no back key.
  w.create<btn_back>(80, 80);
  g.Gcanplay = 1;
  scroll_to_where_the_player_was(w);
}

// Every release over a finished row reloads the list, and a drag that scrolls the list ends in
// such a release: a list that reloads itself stays where it was scrolled. Every other way in (from
// the title, back from a level) shows the row of the current level (of a finished category: the top).
void controller_Map::scroll_to_where_the_player_was(rb::World& w) {
  Globals& g = G(w);
  rb::View& v = w.view(0);
  const double level = cur_level(g);
  const bool reload = g.map_view_y >= 0 && g.map_left_visit + 1 == double(w.room_visit());
  double y = reload ? g.map_view_y : kFirstRowY + kRowPitch * std::floor(level / 5) - v.h / 2;
  if (!reload && level >= g.Gimgno.at(size_t(g.Gtgcat))) y = 0;  // finished: from the top
  v.y = std::max(0.0, std::min(y, w.room_height() - v.h));
}

void controller_Map::on_room_end() {
  G(*this).map_view_y = world().view(0).y;
  G(*this).map_left_visit = double(world().room_visit());
}

void controller_Map::on_key_press(int key) {
  Globals& g = G(*this);
  if (key == 104 && rb::truthy(g.Glog)) g.Gcatlvl.at(0) = 8;  // memory only: the file keeps its level
  if (key == 76) log_msg(world(), dc);
}

// ---------------------------------------------------------------- category tile and back button

void img_catagory::on_create() {
  Base::on_create();
  frame_speed = 0;
  catno = 0;
  bdone = 0;
}

void img_catagory::act() {
  if (rb::truthy(bdone)) return;
  G(*this).Gtgcat = catno;
  world().goto_room("lvl0");
}

void img_catagory::on_draw() {
  draw_self();
  if (rb::truthy(bdone)) world().draw_sprite("spHUD_done", 0, x, y);
}

void btn_back::on_create() {
  Base::on_create();
  home_x = x;
  home_y = y;
}

// Placed as it is drawn, after the drag of this frame: touches land where the player sees it.
void btn_back::on_draw() {
  const rb::View& v = world().view(0);
  x = v.x + home_x;
  y = v.y + home_y;
  draw_self();
}

void btn_back::act() {
  if (!rb::req(G(*this).Gcanplay, 1)) return;
  world().goto_room(world().room_name() == "lvlMap" ? kTitleRoom : "lvlMap");
}

// ---------------------------------------------------------------- rows

void obLevelcontrol::on_create() {
  rb::World& w = world();
  for (size_t k = 0; k < kBuilt.size(); ++k) kBuilt[k](w, w.room_width() / 2, kFirstRowY + kRowPitch * double(k));
}

void olv_PAPA::on_create() {
  frame = row() - 1;
  frame_speed = 0;
  touch_size = thumb_size(world());
}

void olv_PAPA::on_step() {
  if (shake > 0) shake -= 1;
}

void olv_PAPA::on_touch_press() {
  bpress = 1;
  press_x = world().pointer().display_x;
  press_y = world().pointer().display_y;
}

bool olv_PAPA::locked() const {
  const Globals& g = G(*this);
  return row() != 1 && first_category(g) && g.Gcatlvl.at(0) <= level_row_rule(row()).lock;
}

void olv_PAPA::say(const std::string& msg) {
  rb::World& w = world();
  olocked_note* note = w.first<olocked_note>();
  if (!note) note = &w.create<olocked_note>(w.room_width() / 2, 0);
  note->msg = msg;
  note->life = kNoteSeconds * w.frame_rate();
  // Where the note hides no part of the row: low on the display, or high when the row is low.
  const rb::View& v = w.view(0);
  note->home_y = y - v.y > v.h / 2 ? 560 : v.h - 200;
  note->y = v.y + note->home_y;
}

void olv_PAPA::on_draw() {
  rb::World& w = world();
  const Globals& g = G(w);
  const LevelRowRule& rule = level_row_rule(row());
  draw_self();

  // The row art carries no numbers: name the levels it holds, counted from 1.
  const rb::DrawState keep = w.draw_state();
  w.set_font("fen_01");
  w.draw_state().halign = rb::HAlign::Center;
  w.draw_state().valign = rb::VAlign::Middle;
  const std::string label = "Level " + rb::real_text(rule.open + 1) + " - " + rb::real_text(rule.done);
  w.draw_text_colour(x - 80, y - 2, label, kInk, 1, 0.85, 0.85);
  w.draw_text_colour(x - 80, y - 8, label, 16777215, 1, 0.85, 0.85);
  w.draw_state() = keep;

  const bool cat0 = first_category(g);
  const double lvl = cat0 ? g.Gcatlvl.at(0) : 0;
  if (cat0 && lvl >= rule.done) w.draw_sprite("spHUD_done", 0, x, y);
  if (cat0 && lvl >= rule.open && lvl < rule.done) {  // where the player stands in the current row
    const std::string count = rb::real_text(std::floor(lvl - rule.open)) + "/" + rb::real_text(rule.done - rule.open);
    w.set_font("fen_01");
    w.draw_state().halign = rb::HAlign::Center;
    w.draw_state().valign = rb::VAlign::Middle;
    w.draw_text_colour(kPadlockX, y - 2, count, kInk, 1, 0.75, 0.75);
    w.draw_text_colour(kPadlockX, y - 8, count, 16777215, 1, 0.75, 0.75);
    w.draw_state() = keep;
  }
  if (!locked()) return;
  // A shake that dies away: a few quick turns of the padlock on its shackle.
  const double total = kShakeSeconds * w.frame_rate(), left = shake / total;
  const double swing = left > 0 ? std::sin((1 - left) * 3 * 2 * kPi) * left : 0;
  w.draw_sprite(w.assets().sprite("spgembok"), 0, kPadlockX + kShakePixels * swing, y, 1, 1, kShakeDegrees * swing);
}

std::string olv_PAPA::press_name() const {
  const Globals& g = G(*this);
  const LevelRowRule& rule = level_row_rule(row());
  const double lvl = first_category(g) ? g.Gcatlvl.at(0) : 0;
  std::string name = "Level " + rb::real_text(rule.open + 1) + " - " + rb::real_text(rule.done);
  if (locked()) return name + ", terkunci";
  if (first_category(g) && lvl >= rule.done) return name + ", selesai";
  return name;
}

bool olv_PAPA::press_main() const {
  const Globals& g = G(*this);
  const LevelRowRule& rule = level_row_rule(row());
  const double lvl = first_category(g) ? g.Gcatlvl.at(0) : 0;
  return !locked() && lvl >= rule.open && lvl < rule.done;
}

// A press from the keyboard must land on the row, not on the header or the foot band over it.
rb::Box olv_PAPA::press_box() const {
  rb::Box b = touch_area();
  if (const omenu* header = world().first<omenu>()) {
    while (b.t < b.b && header->covers((b.l + b.r) / 2, b.t)) b.t += 10;
    while (b.b > b.t && header->covers((b.l + b.r) / 2, b.b - 1)) b.b -= 10;
  }
  return b;
}

void olv_PAPA::on_touch_release() {
  rb::World& w = world();
  // The header and the foot band take the touches that land on them: a row scrolled under does not open.
  if (const omenu* header = w.first<omenu>(); header && header->covers(w.pointer().x, w.pointer().y)) return;
  const Globals& g = G(w);
  const LevelRowRule& rule = level_row_rule(row());
  const bool cat0 = first_category(g);
  const double lvl = cat0 ? g.Gcatlvl.at(0) : 0;
  // A tap, not the end of a scroll, on a finished or locked row says why it opens nothing.
  const double moved = std::hypot(w.pointer().display_x - press_x, w.pointer().display_y - press_y);
  const bool tap = rb::truthy(bpress) && moved <= kTapSlop, done = cat0 && lvl >= rule.done;
  const std::string levels = "Level " + rb::real_text(rule.open + 1) + " - " + rb::real_text(rule.done);
  if (done && tap) {
    w.play_sound("snklik", 10, false);
    return say(levels + " sudah selesai");
  }
  // Row 1 opens without a test. When both requests are made the later one wins: the list restarts.
  if (row() == 1 || (cat0 && lvl >= rule.open)) w.goto_room("lvl0");
  if (done) w.goto_room("lvlMap");
  if (locked() && tap) {
    // The level to finish first is the last one before this row opens, counted from 1 as the rows are.
    shake = reduced_motion(w) ? 0 : kShakeSeconds * w.frame_rate();  // the note says it, with less motion
    w.play_sound("snFalse", 10, false);
    say("Selesaikan level " + rb::real_text(rule.open) + " dulu");
  }
}

// ---------------------------------------------------------------- locked note

void olocked_note::on_step() {
  if (life > 0) life -= 1;
  y = world().view(0).y + home_y;  // after the drag, which steps earlier: the note stays put on the display
  if (life <= 0) world().remove(*this);
}

void olocked_note::on_draw() {
  constexpr double kFade = 6;  // frames of fading out at the end
  const double alpha = std::min(1.0, life / kFade);
  rb::World& w = world();
  const rb::DrawState keep = w.draw_state();
  w.draw_sprite(w.assets().sprite("spnote"), 0, x, y, kNoteScale, kNoteScale, 0, alpha);
  w.set_font("fen_01");
  w.draw_state().halign = rb::HAlign::Center;
  w.draw_state().valign = rb::VAlign::Middle;
  w.draw_text_colour(x, y, msg, 0xffffff, alpha, kNoteText, kNoteText);
  w.draw_state() = keep;
}

// ---------------------------------------------------------------- screen

void register_list_types(rb::World& w) {
  w.set_type_defaults(controller_Map::static_type(), "", 0);
  w.set_type_defaults(obLevelcontrol::static_type(), "", 0);
  w.set_type_defaults(olv_PAPA::static_type(), "spolv", 0);
  w.set_type_defaults(img_catagory::static_type(), "sp_img_catagory", 0);
  w.set_type_defaults(btn_back::static_type(), "spbtn_back", -200);
  w.set_type_defaults(olocked_note::static_type(), "", -300);
  register_back_key_types(w);
  register_view_types(w);
}

rb::RoomDef room_lvlMap() {
  rb::RoomDef room{"lvlMap", rb::kDisplayW, kRoomH};
  room.background = 0xEF8B4A;  // the middle of the backdrop's gradient, #4A8BEF
  room.views[0] = rb::View{true, 0, 0, rb::kDisplayW, rb::kDisplayH, 0, 0, rb::kDisplayW, rb::kDisplayH};
  // The drag steps before the followers, so the header never lags the list by a frame.
  room.place<controller_Map>(0, 0)
      .place<obLevelcontrol>(0, 0)
      .place<ovieww>(0, 0)
      .place<object146>(0, 0)
      .place<omenu>(540, 270)
      .place<oback_title>(0, 0);  // back from the list: the title
  return room;
}

}  // namespace rebusan
