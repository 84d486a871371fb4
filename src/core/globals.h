// globals.h: the global game state that outlives a screen, read and written by every area.
#pragma once

#include <string>
#include <vector>

#include "a11y/a11y.h"
#include "core/saves.h"
#include "runtime/world.h"
#include "settings/settings.h"

namespace rebusan {

struct Globals : rb::GlobalsBase {
  // Game core.
  double Glog = 0, Gcanplay = 1, Gwin = 0, Gcatno = 1, Gscore = 50, Gprize = 0;
  std::vector<double> Gcatlvl{0}, Gimgno{130};  // per category
  double Gtgcat = 0;
  std::vector<double> Gcatimg{26, 27, 28, 29, 30, 31, 32};  // asset numbers of the picture strips
  double Glmax = 40;
  std::vector<rb::Handle> Gmat = std::vector<rb::Handle>(40);
  std::vector<std::vector<double>> Ghat{std::vector<double>(40, 0.0)};
  double Ghint_c = 0, Ghint_rest = 0;
  double Gobw = 0, Gobh = 0;  // remembered browser size of the window fitting

  // Bonus round and on-screen keyboard.
  std::string text;  // the typed text
  double soal = 0;   // the round's open question
  std::string text1, text2, text3, text4;
  double n1 = 0, n2 = 0, n3 = 0, n4 = 0, nilai = 0, nomor = 0, zzz = 0, xxx = 0, time = 0, waktu = 0;

  // Timed quiz and its high-score file.
  double skor = 0, a = 0, menit = 0, detik = 0;
  double lewati = 0;       // the quiz's questions passed over this run: they moved the step on, not the count
  double bquiz_again = 0;  // the quiz restarts from "Main lagi": its rules were read a moment ago
  std::string tes;
  double y1 = 0, y2 = 0, y3 = 0, y4 = 0;
  double skor2 = 0, skor3 = 0, skor4 = 0, skor5 = 0;
  double high = 0, high2 = 0, high3 = 0, high4 = 0, high5 = 0;

  // Where the level list was scrolled to when it was last left (-1: not yet shown), and in which room
  // visit; not saved.
  double map_view_y = -1, map_left_visit = -1;
  // The way through the game, not saved: the how-to has been shown in this run (the title's play then
  // goes straight to the level), and the level whose help text has been shown (-1: none), which keeps it.
  double howto_seen = 0, help_level = -1;

  // What the screen reader has been told, and the emoji's names.
  A11yState a11y;

  // The player's settings in force (settings.ini); the sound switch is also the world's.
  PlayerSettings prefs;

  // A developer build starts with the debug switch on (--debug); the game never sets it.
  bool debug_build = false;

  // Writes that have not reached their file yet, and what the player has been told about storage.
  SaveRun saves;

  void fields(rb::FieldSink& s) const override {
    rb::emit_fields(s,
                    "Glog, Gcanplay, Gwin, Gcatno, Gscore, Gprize, Gcatlvl, Gimgno, Gtgcat, Gcatimg, Glmax, Gmat, "
                    "Ghat, Ghint_c, Ghint_rest, Gobw, Gobh",
                    Glog, Gcanplay, Gwin, Gcatno, Gscore, Gprize, Gcatlvl, Gimgno, Gtgcat, Gcatimg, Glmax, Gmat, Ghat,
                    Ghint_c, Ghint_rest, Gobw, Gobh);
    rb::emit_fields(s, "text, soal, text1, text2, text3, text4, n1, n2, n3, n4, nilai, nomor, zzz, xxx, time, waktu",
                    text, soal, text1, text2, text3, text4, n1, n2, n3, n4, nilai, nomor, zzz, xxx, time, waktu);
    rb::emit_fields(s,
                    "skor, a, menit, detik, tes, y1, y2, y3, y4, skor2, skor3, skor4, skor5, high, high2, high3, "
                    "high4, high5, lewati, bquiz_again",
                    skor, a, menit, detik, tes, y1, y2, y3, y4, skor2, skor3, skor4, skor5, high, high2, high3, high4,
                    high5, lewati, bquiz_again);
  }
};

inline Globals& G(const rb::World& w) { return w.globals<Globals>(); }
inline Globals& G(const rb::Entity& e) { return e.world().globals<Globals>(); }

// Index helpers: categories and letter positions arrive as reals.
inline int cat_index(const Globals& g) { return int(g.Gtgcat); }
inline double& cur_level(Globals& g) { return g.Gcatlvl.at(size_t(g.Gtgcat)); }

}  // namespace rebusan
