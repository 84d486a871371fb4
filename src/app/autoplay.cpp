// autoplay.cpp: the bot only reads the world; everything it changes goes in as a touch.
#include "app/autoplay.h"

#include <algorithm>
#include <cmath>
#include <ostream>

#include "bonus/bonus_round.h"
#include "bonus/keyboard.h"
#include "content/bonus_table.h"
#include "core/globals.h"
#include "picture/board.h"
#include "picture/level_screen.h"
#include "picture/win.h"
#include "runtime/json.h"
#include "runtime/real.h"
#include "screens/framing.h"
#include "screens/level_list.h"

namespace rebusan {

namespace {

struct Stuck {
  std::string reason;
};

class Bot {
 public:
  Bot(rb::World& w, rb::Recorder& rec, std::ostream& out, const AutoplayOptions& o, std::function<void()> before,
      AutoplayOverlays overlays)
      : w_(w),
        rec_(rec),
        out_(out),
        o_(o),
        before_frame_(std::move(before)),
        overlays_(std::move(overlays)),
        last_level_(level()) {}

  AutoplayResult run();

 private:
  Globals& g() const { return G(w_); }
  double level() const { return cur_level(g()); }
  double level_count() const { return g().Gimgno.at(size_t(g().Gtgcat)); }
  bool finished() const { return level() >= level_count() - rb::kEpsilon; }

  void frame();  // one frame, then as many as it takes to close what covers the game
  void step();
  void send(const rb::InputEvent& e) { overlays_.touch ? overlays_.touch(e) : rec_.inject_input(e); }
  template <class Pred>
  void wait(Pred done, const std::string& what) {
    while (!done()) {
      if (frames_in_level_ >= o_.level_budget) throw Stuck{"frame budget spent waiting for " + what};
      frame();
    }
  }
  void wait_frames(int n) {
    for (int i = 0; i < n; ++i) frame();
  }
  // A finger at a room point of the current screen, through view 0.
  void tap_room(double x, double y);
  void tap(const rb::Entity& e);  // the middle of its sprite's box
  void leave(const std::string& room, const std::string& what) {
    wait([&] { return w_.room_name() != room; }, what);
  }

  void title();
  void how_to();
  void list();
  void picture();
  void bonus();

  template <class T>
  T* exact() {  // the first live T itself, not a type built on it
    T* found = nullptr;
    w_.each<T>([&](T& e) {
      if (!found && &e.type() == &T::static_type()) found = &e;
    });
    return found;
  }

  rb::World& w_;
  rb::Recorder& rec_;
  std::ostream& out_;
  AutoplayOptions o_;
  std::function<void()> before_frame_;
  AutoplayOverlays overlays_;
  double last_level_;
  int levels_ = 0, frames_in_level_ = 0;
  uint64_t start_frame_ = w_.frame_number();
  const char* kind_ = "picture";
};

void Bot::frame() {
  step();
  double x, y;
  while (overlays_.cover && overlays_.cover(&x, &y)) {
    if (frames_in_level_ >= o_.level_budget) throw Stuck{"frame budget spent under the platform's overlay"};
    if (std::isnan(x)) {  // its close button is still to come
      step();
      continue;
    }
    send({rb::InputEvent::PointerDown, x, y, 0});
    step();
    send({rb::InputEvent::PointerUp, x, y, 0});
    step();
  }
}

void Bot::step() {
  if (before_frame_) before_frame_();
  w_.frame();
  ++frames_in_level_;
  if (rb::req(level(), last_level_)) return;
  out_ << "{\"level\":" << rb::json_number(last_level_) << ",\"kind\":" << rb::json_string(kind_)
       << ",\"coins\":" << rb::json_number(g().Gscore) << ",\"frames\":" << frames_in_level_ << "}\n";
  out_.flush();
  last_level_ = level();
  ++levels_;
  frames_in_level_ = 0;
}

void Bot::tap_room(double x, double y) {
  const rb::View& v = w_.view(0);
  const double dx = v.port_x + (x - v.x) * v.port_w / v.w, dy = v.port_y + (y - v.y) * v.port_h / v.h;
  send({rb::InputEvent::PointerDown, dx, dy, 0});
  frame();
  send({rb::InputEvent::PointerUp, dx, dy, 0});
  frame();
}

void Bot::tap(const rb::Entity& e) {
  const rb::SpriteDef& d = w_.assets().sprite_def(e.sprite);
  const double s = std::fabs(e.scale);
  tap_room(e.x + (d.width / 2 - d.origin_x) * s, e.y + (d.height / 2 - d.origin_y) * s);
}

AutoplayResult Bot::run() {
  AutoplayResult r;
  try {
    while (!(finished() && w_.room_name() == "lvlMap") && !(o_.stop_after >= 0 && levels_ >= o_.stop_after)) {
      if (w_.ended()) throw Stuck{"the game ended"};
      const std::string room = w_.room_name();
      if (room == kTitleRoom)
        title();
      else if (room == "lvlMain")
        how_to();
      else if (room == "lvlMap")
        list();
      else if (room == "lvl0")
        picture();
      else if (room == "rm1")
        bonus();
      else if (room == "lvlMaster" || room == "lvlLogo" || room == "lvlLoading")
        wait([&] { return w_.room_name() != room; }, "screen " + room + " to move on");
      else
        throw Stuck{"an unexpected screen: " + room};
    }
    if (finished()) {
      wait_frames(1);  // the list's back button stands from its first frame
      if (!w_.exists<btn_back>()) throw Stuck{"the finished list shows no back button"};
    }
    r.ok = true;
  } catch (const Stuck& s) {
    r.reason = s.reason + " (screen " + w_.room_name() + ")";
    r.level = level();
  }
  r.levels = levels_;
  r.coins = g().Gscore;
  r.frames = w_.frame_number() - start_frame_;
  if (r.ok)
    out_ << "{\"levels\":" << r.levels << ",\"coins\":" << rb::json_number(r.coins) << ",\"frames\":" << r.frames
         << "}\n";
  else
    out_ << "{\"error\":\"level not finished\",\"level\":" << rb::json_number(r.level)
         << ",\"reason\":" << rb::json_string(r.reason) << "}\n";
  out_.flush();
  return r;
}

// ---------------------------------------------------------------- screens around play

void Bot::title() {
  btn_play_title* play = nullptr;
  wait(
      [&] {
        play = exact<btn_play_title>();
        return play && rb::truthy(play->enable);
      },
      "the play button");
  tap(*play);
  leave(kTitleRoom, "the play button to open the next screen");
}

void Bot::how_to() {
  // The first touch shows the whole text, the next moves on; the lift lands on the list, so touch where
  // no row stands (and clear of the back button).
  for (int taps = 0; taps < 2 && w_.room_name() == "lvlMain"; ++taps) tap_room(540, 100);
  leave("lvlMain", "two touches to leave the how-to-play screen");
}

void Bot::list() {
  olv_PAPA* row = nullptr;
  w_.each<olv_PAPA>([&](olv_PAPA& r) {
    const LevelRowRule& rule = level_row_rule(r.row());
    if (!row && level() >= rule.open - rb::kEpsilon && level() < rule.done - rb::kEpsilon) row = &r;
  });
  if (!row) throw Stuck{"no list row holds level index " + rb::real_text(level())};
  // Drag the list (beside the rows, so the lift opens nothing) until the row is well in view.
  for (int drags = 0; drags < 8; ++drags) {
    const rb::View& v = w_.view(0);
    const double shown = row->y - v.y;
    if (shown > 400 && shown < 1700) break;
    const double by = std::clamp(shown - 960, -1400.0, 1400.0);
    const double x = 1060, y0 = by > 0 ? 1700 : 260;
    send({rb::InputEvent::PointerDown, x, y0, 0});
    frame();
    for (int k = 1; k <= 10; ++k) {
      send({rb::InputEvent::PointerMove, x, y0 - by * k / 10, 0});
      frame();
    }
    send({rb::InputEvent::PointerUp, x, y0 - by, 0});
    frame();
  }
  tap(*row);
  leave("lvlMap", "the list row of level index " + rb::real_text(level()) + " to open it");
}

// ---------------------------------------------------------------- a picture level

void Bot::picture() {
  kind_ = "picture";
  const double at = level();
  auto* board = w_.first<hud_input_bck_MAMA>();
  if (!board || board->txt.empty()) {
    wait_frames(1);  // the screen may be handing over to another one
    if (w_.room_name() == "lvl0") throw Stuck{"the level screen shows no answer board"};
    return;
  }
  wait([&] { return rb::truthy(g().Gcanplay); }, "the tiles to take touches");
  // Tiles fill the first free slot: tap, slot by slot, a tile that carries the slot's letter.
  for (rb::Handle h : g().Gmat) {
    auto* slot = w_.get<btn_input_done>(h);
    if (!slot || !slot->csel.empty()) continue;
    const std::string want = slot->c;
    btn_input* tile = nullptr;
    w_.each<btn_input>([&](btn_input& t) {
      if (!tile && t.c == want) tile = &t;
    });
    if (!tile) throw Stuck{"no tile carries the letter " + want + " of " + board->txt};
    tap(*tile);
  }
  btn_next* next = nullptr;
  wait([&] { return (next = w_.first<btn_next>()) != nullptr; }, "the next button after spelling " + board->txt);
  wait_frames(12);  // a player's look at the win overlay; the button takes touches at once
  next = w_.first<btn_next>();
  if (!next) throw Stuck{"the next button went away"};
  tap(*next);
  wait([&] { return !rb::req(level(), at); }, "the next button to open the next level");
}

// ---------------------------------------------------------------- a bonus round

void Bot::bonus() {
  kind_ = "bonus";
  const double at = level();
  ook* start = nullptr;
  wait([&] { return (start = w_.first<ook>()) != nullptr; }, "the start button");
  tap(*start);
  wait([&] { return rb::truthy(g().zzz); }, "the countdown");
  auto* check = w_.first<ocek2>();
  if (!check) throw Stuck{"the round has no check button"};
  for (int q = 1; q <= 4; ++q) {
    const std::string answer = bonus_top_answer(at, q);
    if (answer.empty()) throw Stuck{"question " + std::to_string(q) + " has no top answer"};
    for (char ch : answer) {
      key_base* key = nullptr;
      if (ch == ' ') {
        key = w_.first<oSPASI>();
      } else {
        w_.each<letter_key>([&](letter_key& k) {
          if (!key && k.letter() == ch) key = &k;
        });
      }
      if (!key) throw Stuck{std::string("no key types '") + ch + "'"};
      tap(*key);
    }
    if (g().text != answer) throw Stuck{"typed \"" + g().text + "\" for \"" + answer + "\""};
    tap(*check);
  }
  tap(*check);  // once more: the reveal
  wait([&] { return w_.exists<oyes>() || w_.exists<otdk>(); }, "the verdict");
  if (auto* retry = w_.first<otdk>(); retry && !w_.exists<oyes>())
    throw Stuck{"the round was not passed: " + rb::real_text(g().nilai) + " points"};
  tap(*w_.first<oyes>());
  leave("rm1", "the pass button");
}

}  // namespace

AutoplayResult autoplay(rb::World& world, rb::Recorder& rec, std::ostream& out, const AutoplayOptions& options,
                        std::function<void()> before_frame, AutoplayOverlays overlays) {
  return Bot(world, rec, out, options, std::move(before_frame), std::move(overlays)).run();
}

}  // namespace rebusan
