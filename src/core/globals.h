// globals.h: the global game state that outlives a screen, read and written by every area.
#pragma once

#include <string>
#include <vector>

#include "runtime/world.h"

namespace rebusan {

struct Globals : rb::GlobalsBase {
  // Game core.
  double Glog = 0, Gcanplay = 1, Gwin = 0, Gcatno = 1, Gscore = 50, Gprize = 0;
  std::vector<double> Gcatlvl{0}, Gimgno{300};  // per category
  double Gtgcat = 0;
  std::vector<double> Gcatimg{26, 27, 28, 29, 30, 31, 32};  // asset numbers of the picture strips
  double Glmax = 40;
  std::vector<rb::Handle> Gmat = std::vector<rb::Handle>(40);
  std::vector<std::vector<double>> Ghat{std::vector<double>(40, 0.0)};
  double Ghint_c = 0, Ghint_rest = 0;
  double Gobw = 0, Gobh = 0;  // remembered browser size of the window fitting

  // A developer build starts with the debug switch on (--debug); the game never sets it.
  bool debug_build = false;

  void fields(rb::FieldSink& s) const override {
    rb::emit_fields(s, "Glog, Gcanplay, Gwin, Gcatno, Gscore, Gprize, Gcatlvl, Gimgno, Gtgcat, Gcatimg, Glmax, Gmat, "
                       "Ghat, Ghint_c, Ghint_rest, Gobw, Gobh",
                    Glog, Gcanplay, Gwin, Gcatno, Gscore, Gprize, Gcatlvl, Gimgno, Gtgcat, Gcatimg, Glmax, Gmat, Ghat,
                    Ghint_c, Ghint_rest, Gobw, Gobh);
  }
};

inline Globals& G(const rb::World& w) { return w.globals<Globals>(); }
inline Globals& G(const rb::Entity& e) { return e.world().globals<Globals>(); }

// Index helpers: categories and letter positions arrive as reals.
inline int cat_index(const Globals& g) { return int(g.Gtgcat); }
inline double& cur_level(Globals& g) { return g.Gcatlvl.at(size_t(g.Gtgcat)); }

}  // namespace rebusan
