// level_screen.cpp: every entry to lvl0 builds the level afresh from the global state.
#include "picture/level_screen.h"

#include "core/globals.h"
#include "core/startup.h"
#include "picture/board.h"
#include "picture/help.h"
#include "picture/hint.h"
#include "picture/win.h"
#include "runtime/real.h"
#include "runtime/world.h"
#include "screens/back_keys.h"
#include "screens/layouts.h"
#include "screens/level_list.h"
#include "settings/settings_page.h"

namespace rebusan {

bool bonus_level(double cat, double level) {
  if (!rb::req(cat, 0)) return false;
  for (int k = 4; k <= 129; k += 5)
    if (k != 89 && k != 94 && rb::req(level, k)) return true;
  return false;
}

// ---------------------------------------------------------------- controllers

void controller_Level::on_create() {
  rb::World& w = world();
  DRAW_init(w);
  w.play_sound("sousol", 10, false);
  w.stop_sound("soumenu");
  const Globals& g = G(w);
  if (rb::req(g.Gtgcat, 0) && bonus_level(0, g.Gcatlvl.at(0))) w.goto_room("rm1");
  // A finished category (or stored progress past the last level) has nothing left to play here.
  if (cur_level(G(w)) >= g.Gimgno.at(size_t(g.Gtgcat))) w.goto_room("lvlMap");
}

void controller_Level::on_key_press(int key) {
  rb::World& w = world();
  if (key == 'W' && rb::truthy(G(w).Glog)) GAME_win_do(w);
  if (key == 'I') log_msg(w, "65#90");
}

void controller_Win::on_key_press(int key) {
  if (key == 106) world().restart_room();
}

void controller_log::on_room_start() {
  msg.clear();
  if (!rb::truthy(G(*this).Glog)) return;
  visible = true;
  const std::string answer = upper(DB_query(rec, G(*this).Gtgcat, cur_level(G(*this))));
  msg = answer + "#lenght= " + std::to_string(answer.size()) + "#";
  for (char ch : answer) msg += std::string(1, ch) + ", ";
}

void controller_log::on_draw() {
  if (!msg.empty()) world().draw_text_colour(x, y, msg, 0, 1, 0.7, 0.7, 30, 300);
}

void controller_log::fields(rb::FieldSink& s) const {
  Base::fields(s);
  rb::emit_fields(s, "msg", msg);
  record_fields(s, rec);
}

// ---------------------------------------------------------------- picture, number, question

void img_lvl::on_create() {
  Base::on_create();
  const Globals& g = G(*this);
  sprite = world().assets().sprite("spstrip" + rb::real_text(g.Gcatimg.at(size_t(g.Gtgcat))));
  frame = cur_level(G(*this));
  frame_speed = 0;
  SlideIn slide;
  slide.begin(*this, spd, true);
  tx = slide.tx;
  ty = slide.ty;
}

void img_lvl::on_step() { SlideIn{tx, ty, spd}.step(*this); }

void hud_lvlno::on_create() { msg = rb::real_text(cur_level(G(*this)) + 1); }

void hud_lvlno::on_draw() {
  draw_self();
  world().draw_text(x, y, msg);
}

void ob_soal::on_create() { DB_query(rec, G(*this).Gtgcat, cur_level(G(*this))); }

void ob_soal::on_draw() {
  world().set_font("fen_01");
  world().draw_state().halign = rb::HAlign::Center;
  world().draw_text(world().room_width() / 2, 150, rec.soal);
}

void ob_soal::fields(rb::FieldSink& s) const {
  Base::fields(s);
  record_fields(s, rec);
}

// ---------------------------------------------------------------- the screen

void register_picture_types(rb::World& w) {
  w.set_type_defaults(btn_input_done::static_type(), "spbtn_input_done", -20);
  w.set_type_defaults(btn_input::static_type(), "spbtn_input", -20);
  w.set_type_defaults(hud_input_bck_MAMA::static_type(), "sphud_input_bck_MAMA", -10);
  w.set_type_defaults(hud_bck_win::static_type(), "sphud_bck_win", 0);
  w.set_type_defaults(hud_baloon_smith_win::static_type(), "sphud_baloon_smith_win", 0);
  w.set_type_defaults(hud_baloon_call::static_type(), "sphud_baloon_call", -40);
  w.set_type_defaults(smith_win::static_type(), "spsmith_win", 0);
  w.set_type_defaults(hud_coin_blue::static_type(), "sphud_coin_blue", 0);
  w.set_type_defaults(hud_coin_red::static_type(), "sphud_coin_red", -30);
  w.set_type_defaults(btn_next::static_type(), "spbtn_next", 0);
  w.set_type_defaults(btn_call::static_type(), "spbtn_call", -30);
  w.set_type_defaults(obantuan2::static_type(), "spobantuan2", -30);
  w.set_type_defaults(img_lvl::static_type(), "", 0);
  w.set_type_defaults(hud_lvlno::static_type(), "sphud_lvlno", -30);
  w.set_type_defaults(controller_log::static_type(), "", -100);
  w.set_type_defaults(odecor::static_type(), "spbg_level", 1000);
  w.set_type_defaults(okeys_board::static_type(), "", 0);
}

rb::RoomDef room_lvl0() {
  rb::RoomDef room{"lvl0"};
  room.background = 0xF0A23F;  // the middle of the sky behind the level, #3FA2F0
  room.place<controller_Level>(0, 0)
      .place<controller_Win>(0, 0)
      .place<odecor>(0, 0)
      .place<img_lvl>(620, 610)  // the slide-in rests 80 px short of this: centred
      .place<hud_lvlno>(240, 80)
      .place<hud_coin_red>(790, 80)  // its badge ends at 890, clear of the gear
      .place<ob_soal>(0, 0)
      .place<hud_input_bck_MAMA>(0, 1100)
      .place<obantuan2>(300, 1680)
      .place<btn_call>(780, 1680)
      .place<controller_log>(540, 1840)
      .place<btn_back>(80, 80)
      .place<btn_settings>(995, 80)
      .place<oback2>(0, 0)
      .place<okeys_board>(0, 0);
  return room;
}

}  // namespace rebusan
