// monkey.cpp: random input, plus now and then the touch a player would make, so the soak gets
// past the first screens and into wins, bonus rounds and the list.
#include "app/monkey.h"

#include <cmath>
#include <map>
#include <ostream>
#include <random>
#include <sstream>

#include "app/game.h"
#include "bonus/bonus_round.h"
#include "bonus/keyboard.h"
#include "content/bonus_table.h"
#include "core/globals.h"
#include "picture/board.h"
#include "picture/win.h"
#include "runtime/json.h"
#include "runtime/real.h"
#include "runtime/recorder.h"
#include "runtime/world.h"
#include "screens/framing.h"
#include "screens/level_list.h"

namespace rebusan {

namespace {

constexpr int kKeys[] = {65, 66, 67, 68, 69, 70, 71, 72, 73, 74, 75,  76, 77, 78,  79,  80, 81, 82,
                         83, 84, 85, 86, 87, 88, 89, 90, 32, 32, 264, 46, 8,  104, 106, 96, 100};
constexpr size_t kMaxText = 40, kOvershoot = 2;  // the text line drops one character a frame past its cap

struct Point {
  double x, y;
};

class Monkey {
 public:
  Monkey(const rb::Assets& assets, rb::Platform& platform, const MonkeyOptions& o)
      : assets_(assets), platform_(platform), o_(o), rng_(o.seed * 0x9E3779B97F4A7C15ull + 1) {}
  MonkeyResult run();

 private:
  // One gesture at a time: the pointer or one key, never both starting in one frame, so at most
  // one character is typed per frame, as with a finger.
  struct Gesture {
    enum Kind { None, Pointer, Key } kind = None;
    int left = 0;  // frames until the lift
    Point from{}, to{};
    int length = 1;  // frames of the drag, for the moves
    int key = 0;
  };

  int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
  double real(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng_); }
  bool chance(double p) { return real(0, 1) < p; }

  Point display_of(const rb::Entity& e) const;
  Point any_point();
  bool guided(Point* p);
  void next_input();
  std::string broken();

  const rb::Assets& assets_;
  rb::Platform& platform_;
  MonkeyOptions o_;
  std::mt19937_64 rng_;
  rb::Recorder* rec_ = nullptr;
  rb::World* w_ = nullptr;
  Gesture now_;
  int idle_ = 0;
  bool calm_ = false;       // a stretch of a player's touches only, so the soak gets deep into the game
  int stretch_ = 0;         // frames left in this stretch
  int typed_recently_ = 0;  // frames since a touch or key that might type went in
  std::string text_before_;
  uint64_t visit_ = 0;
  std::map<std::string, int> first_entry_;
  MonkeyResult r_;
};

Point Monkey::display_of(const rb::Entity& e) const {
  const rb::SpriteDef& d = assets_.sprite_def(e.sprite);
  const double s = std::fabs(e.scale);
  const double rx = e.x + (d.width / 2 - d.origin_x) * s, ry = e.y + (d.height / 2 - d.origin_y) * s;
  const rb::View& v = w_->view(0);
  return {v.port_x + (rx - v.x) * v.port_w / v.w, v.port_y + (ry - v.y) * v.port_h / v.h};
}

// Anywhere on the display, or on (or near) something that is drawn.
Point Monkey::any_point() {
  if (chance(0.5)) return {real(0, rb::kDisplayW), real(0, rb::kDisplayH)};
  std::vector<const rb::Entity*> shown;
  for (const rb::Entity* e : w_->live_entities())
    if (e->sprite >= 0 && e->visible) shown.push_back(e);
  if (shown.empty()) return {real(0, rb::kDisplayW), real(0, rb::kDisplayH)};
  Point p = display_of(*shown[size_t(pick(0, int(shown.size()) - 1))]);
  return {p.x + real(-20, 20), p.y + real(-20, 20)};
}

// The touch a player who knows the answer would make next on this screen, if there is one.
bool Monkey::guided(Point* p) {
  rb::World& w = *w_;
  Globals& g = G(w);
  const rb::Entity* target = nullptr;
  if (w.room_name() == "lvl0") {
    if (auto* next = w.first<btn_next>()) {
      target = next;
    } else {
      for (rb::Handle h : g.Gmat) {
        auto* slot = w.get<btn_input_done>(h);
        if (!slot || !slot->csel.empty()) continue;
        w.each<btn_input>([&](btn_input& t) {
          if (!target && t.c == slot->c) target = &t;
        });
        break;
      }
    }
  } else if (w.room_name() == "lvlTitle") {
    w.each<btn_play_PAPA>([&](btn_play_PAPA& b) {
      if (&b.type() == &btn_play_title::static_type()) target = &b;
    });
  } else if (w.room_name() == "lvlMap") {
    w.each<olv_PAPA>([&](olv_PAPA& r) {
      const LevelRowRule& rule = level_row_rule(r.row());
      const double lvl = cur_level(g), shown = r.y - w.view(0).y;
      if (lvl >= rule.open && lvl < rule.done && shown > 100 && shown < 1820) target = &r;
    });
  } else if (w.room_name() == "rm1") {
    if (!(target = w.first<ook>()) && !(target = w.first<oyes>()) && !(target = w.first<otdk>())) {
      const double q = std::round(g.soal);
      const std::string answer = q >= 1 && q <= 4 ? bonus_top_answer(cur_level(g), int(q)) : "";
      if (q >= 5 || (!answer.empty() && g.text == answer)) {
        target = w.first<ocek2>();
      } else if (answer.empty() || answer.compare(0, g.text.size(), g.text) != 0) {
        target = w.first<oDEL>();
      } else {
        const char ch = answer[g.text.size()];
        if (ch == ' ') target = w.first<oSPASI>();
        w.each<letter_key>([&](letter_key& k) {
          if (!target && k.letter() == ch) target = &k;
        });
      }
    }
  }
  if (!target || target->sprite < 0) return false;
  *p = display_of(*target);
  return true;
}

void Monkey::next_input() {
  using K = rb::InputEvent;
  ++typed_recently_;
  if (now_.kind == Gesture::Pointer) {
    if (--now_.left <= 0) {
      rec_->inject_input({K::PointerUp, now_.to.x, now_.to.y, 0});
      now_.kind = Gesture::None;
    } else if (now_.length > 1) {
      const double t = 1 - double(now_.left) / now_.length;
      rec_->inject_input({K::PointerMove, now_.from.x + (now_.to.x - now_.from.x) * t,
                          now_.from.y + (now_.to.y - now_.from.y) * t, 0});
    }
    return;
  }
  if (now_.kind == Gesture::Key) {
    if (--now_.left <= 0) {
      rec_->inject_input({K::KeyUp, 0, 0, now_.key});
      now_.kind = Gesture::None;
    }
    return;
  }
  if (--stretch_ <= 0) {
    calm_ = !calm_;
    stretch_ = calm_ ? pick(100, 1500) : pick(200, 3000);
  }
  if (idle_ > 0) {
    --idle_;
    return;
  }
  if (calm_) {
    Point p{};
    if (!guided(&p)) p = any_point();
    now_ = {Gesture::Pointer, pick(1, 2), p, p, 1, 0};
    idle_ = pick(0, 4);
    rec_->inject_input({K::PointerDown, p.x, p.y, 0});
    typed_recently_ = 0;
    return;
  }
  const double roll = real(0, 1);
  if (roll < 0.30) {
    idle_ = pick(1, 12);
    return;
  }
  if (roll < 0.82) {  // a touch: tap, hold or drag
    Point p{};
    if (!(chance(0.35) && guided(&p))) p = any_point();
    now_ = {Gesture::Pointer, pick(1, 3), p, p, 1, 0};
    const double kind = real(0, 1);
    if (kind < 0.12) {
      now_.left = pick(10, 90);  // a hold
    } else if (kind < 0.24) {
      now_.length = now_.left = pick(4, 30);  // a drag
      now_.to = {real(0, rb::kDisplayW), real(0, rb::kDisplayH)};
    }
    rec_->inject_input({K::PointerDown, p.x, p.y, 0});
    typed_recently_ = 0;
    return;
  }
  const int key = roll < 0.95 ? kKeys[size_t(pick(0, int(std::size(kKeys)) - 1))] : 8;  // the back key now and then
  now_ = {Gesture::Key, pick(1, 6), {}, {}, 1, key};
  rec_->inject_input({K::KeyDown, 0, 0, key});
  typed_recently_ = 0;
}

// Empty while every invariant holds.
std::string Monkey::broken() {
  rb::World& w = *w_;
  const Globals& g = G(w);
  std::ostringstream why;
  if (!std::isfinite(g.Gscore) || g.Gscore < 0 || std::floor(g.Gscore) != g.Gscore)
    return "coins are not a whole number >= 0: " + rb::json_number(g.Gscore);
  for (size_t c = 0; c < g.Gcatlvl.size(); ++c) {
    const double lvl = g.Gcatlvl[c], count = c < g.Gimgno.size() ? g.Gimgno[c] : 0;
    if (!(lvl >= 0 && lvl <= count))
      return "level index " + rb::json_number(lvl) + " outside 0.." + rb::json_number(count);
    if (int(lvl) > r_.levels) r_.levels = int(lvl);
  }
  // A letter past the cap shows for two frames; once nothing types and the text stands still,
  // the cap holds. The text line enforces it, so only where the line stands: a screen left within
  // those two frames keeps the 41st letter until the next keyboard screen clears the text.
  const size_t len = g.text.size();
  if (len > kMaxText + kOvershoot) return "typed text of " + std::to_string(len) + " characters";
  if (len > kMaxText && typed_recently_ >= 3 && g.text == text_before_ && w.exists<oControlTts>())
    return "typed text stays at " + std::to_string(len) + " characters";
  text_before_ = g.text;
  const int live = w.live_count();
  if (live > r_.max_entities) r_.max_entities = live;
  if (live >= o_.max_entities) return std::to_string(live) + " live entities";
  if (w.room_visit() != visit_) {
    visit_ = w.room_visit();
    auto [it, first] = first_entry_.emplace(w.room_name(), live);
    if (!first && live > it->second + o_.entry_growth)
      return "screen starts with " + std::to_string(live) + " entities, " + std::to_string(it->second) +
             " at its first entry";
  }
  return {};
}

MonkeyResult Monkey::run() {
  while (r_.frames < o_.frames) {
    rb::Recorder rec(platform_);
    rb::World world(rec, assets_);
    rec_ = &rec;
    w_ = &world;
    now_ = {};
    visit_ = 0;
    setup_game(world, {});
    ++r_.games;
    while (!world.ended() && r_.frames < o_.frames) {
      next_input();
      world.frame();
      ++r_.frames;
      // What the platform was asked is not under test here; drop it so a long soak stays small.
      rec.sounds.clear();
      rec.messages.clear();
      rec.open_messages.clear();
      rec.calls.clear();
      if (world.ended()) break;
      if (std::string why = broken(); !why.empty()) {
        r_.room = world.room_name();
        r_.reason = why;
        return r_;
      }
    }
  }
  r_.ok = true;
  return r_;
}

}  // namespace

MonkeyResult monkey(const rb::Assets& assets, rb::Platform& platform, const MonkeyOptions& options, std::ostream& out) {
  MonkeyResult r = Monkey(assets, platform, options).run();
  if (r.ok)
    out << "{\"frames\":" << r.frames << ",\"games\":" << r.games << ",\"max_entities\":" << r.max_entities
        << ",\"max_level\":" << r.levels << "}\n";
  else
    out << "{\"error\":\"invariant broken\",\"frame\":" << r.frames << ",\"room\":" << rb::json_string(r.room)
        << ",\"reason\":" << rb::json_string(r.reason) << "}\n";
  out.flush();
  return r;
}

}  // namespace rebusan
