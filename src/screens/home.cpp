// home.cpp: a plain status screen.
#include "screens/home.h"

#include "core/globals.h"
#include "core/startup.h"
#include "runtime/world.h"

namespace rebusan {

void ohome_status::on_draw() {
  rb::World& w = world();
  const Globals& g = G(w);
  DRAW_init(w);
  w.draw_text(540, 860, "Koin: " + rb::real_text(g.Gscore));
  w.draw_text(540, 1060, "Level " + rb::real_text(g.Gcatlvl.at(0) + 1));
}

}  // namespace rebusan
