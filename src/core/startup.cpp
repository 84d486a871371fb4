// startup.cpp: every entry to the start-up screen rebuilds the game state from the file.
#include "core/startup.h"

#include "content/level_table.h"
#include "core/globals.h"
#include "core/progress.h"
#include "runtime/world.h"
#include "settings/settings.h"

namespace rebusan {

void controller_Master::on_create() {
  Globals& g = G(*this);
  g.Glog = g.debug_build ? 1 : 0;
  g.Gcanplay = 1;
  g.Gwin = 0;
  g.Gcatno = 1;
  g.Gprize = 0;
  g.Gcatlvl.assign(size_t(g.Gcatno), 0);
  // A category counts as many levels as the table holds, so it ends after the last real picture
  // instead of offering "wrong id" as a puzzle.
  g.Gimgno.assign(size_t(g.Gcatno), kLevelCount);
  progress_read(world());
  settings_read(world());
  g.Gtgcat = 0;
  g.Gcatimg = {26, 27, 28, 29, 30, 31, 32};
  g.Glmax = 40;
  g.Gmat.assign(size_t(g.Glmax), rb::Handle{});
  g.Ghat.assign(size_t(g.Gcatno), std::vector<double>(size_t(g.Glmax), 0.0));
  // The random generator was seeded from a changing source (or --seed) when the world was made.
  g.Ghint_c = 0;
  g.Ghint_rest = 0;
  world().goto_next();
}

void controller_op_setscreen::on_create() {
  G(*this).Gobw = 0;
  G(*this).Gobh = 0;
}

void controller_op_setscreen::on_room_start() {
  G(*this).Gobw = 0;
  G(*this).Gobh = 0;
  timer[5] = world().frame_rate() / 2;
  OP_initDevice(world());
  OP_setscreen_select(world());
}

void controller_op_setscreen::on_timer(int n) {
  if (n != 5) return;
  timer[5] = world().frame_rate() / 2;
  OP_setscreen_select(world());
}

void DRAW_init(rb::World& w) {
  w.set_font("fen_01");
  w.draw_state().halign = rb::HAlign::Center;
  w.draw_state().valign = rb::VAlign::Middle;
  w.draw_state().colour = 16777215;
}

void OP_initDevice(rb::World& w) { w.platform().keep_screen_on(); }

double OP_setscreen_select(rb::World&) { return 0; }

void log_msg(rb::World& w, const std::string& value) {
  if (rb::truthy(G(w).Glog)) w.platform().show_modal(value);
}

}  // namespace rebusan
