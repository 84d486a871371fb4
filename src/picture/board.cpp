// board.cpp: building the board, moving letters between tiles and slots.
#include "picture/board.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/globals.h"
#include "core/startup.h"
#include "picture/hint.h"
#include "picture/win.h"
#include "runtime/real.h"
#include "runtime/world.h"
#include "settings/settings.h"

namespace rebusan {

namespace {
constexpr double kBoardInset = 30;        // the answer board's rim and corner studs, each side
constexpr double kWordGap = 40;           // between two words of the answer, at the row's full size
constexpr uint32_t kWrongInk = 0xB0B0FF;  // light red (BGR), 5 : 1 on the slot
constexpr double kWobbleSeconds = 0.4, kWobbleCycles = 3, kWobblePixels = 14;
constexpr double kPi = 3.14159265358979323846;
}  // namespace

void record_fields(rb::FieldSink& s, const LevelRecord& r) {
  rb::emit_fields(s, "catid, lvlid, rval, soal, bantuan, ket", r.catid, r.lvlid, r.rval, r.soal, r.bantuan, r.ket);
}

std::string upper(std::string s) {
  for (char& ch : s)
    if (ch >= 'a' && ch <= 'z') ch = char(ch - 'a' + 'A');
  return s;
}

// ---------------------------------------------------------------- answer slot

void btn_input_done::on_create() {
  Base::on_create();
  touch_size = thumb_size(world());
  c.assign(1, '*');  // not c = "*": g++ 12 warns falsely (-Wrestrict) on that assignment
  csel.clear();
  bdone = 0;
  cd = 65280;
  cn = 16777215;  // white: the slots are dark, and black letters on them were hard to read
  sc = 1;
  btntx = btnty = 100;
}

// A popping slot grows over its neighbours; a touch belongs to the slot whose resting box holds it,
// so one tap never empties two slots. The slots share the row's width between them, edge to edge;
// each takes a thumb's height.
rb::Box btn_input_done::touch_area() const {
  if (sprite < 0) return {x, y, x, y};
  const rb::SpriteDef& def = world().assets().sprite_def(sprite);
  const double l = x - def.origin_x * sc, t = y - def.origin_y * sc, h = def.height * sc;
  const double grow = std::max(0.0, touch_size - h) / 2;
  return {l, t - grow, l + def.width * sc, t + h + grow};
}

void btn_input_done::on_step() {
  Base::on_step();
  if (wobble > 0) wobble -= 1;
}

void btn_input_done::on_touch_press() {
  if (!rb::truthy(G(*this).Gcanplay) || rb::truthy(bdone) || csel.empty()) return;
  btn_input& tile = world().create<btn_input>(btntx, btnty);
  tile.c = csel;
  csel.clear();
  world().play_sound("snDel", 10, false);
  mark_wrong_row(world(), 0, 0, 1);  // no longer full
}

void btn_input_done::on_draw() {
  // The wobble moves only the picture; touches keep to the resting place.
  const double rest = x;
  if (wobble > 0) {
    const double total = kWobbleSeconds * world().frame_rate();
    const double t = 1 - wobble / total;
    x += kWobblePixels * (wobble / total) * std::sin(t * kWobbleCycles * 2 * kPi);
  }
  draw_self();
  rb::World& w = world();
  if (rb::truthy(bdone))
    w.draw_text_colour(x, y, c, uint32_t(wrong ? kWrongInk : cd), 1, scale, scale);
  else if (!csel.empty())
    w.draw_text_colour(x, y, csel, uint32_t(wrong ? kWrongInk : cn), 1, sc, sc);
  // Not by colour alone: a wrong row's cross stays until the row changes, a hinted letter wears a bulb
  // (the win's finished answer has none).
  if (sprite >= 0 && (wrong || (rb::truthy(bdone) && !rb::truthy(G(w).Gwin)))) {
    const rb::SpriteDef& art = w.assets().sprite_def(sprite);
    const double dx = (art.width / 2 - 8) * scale, dy = (art.height / 2 - 8) * scale;
    if (wrong) w.draw_sprite(w.assets().sprite("spslot_mark"), 0, x + dx, y - dy, scale, scale);
    if (rb::truthy(bdone)) w.draw_sprite(w.assets().sprite("spslot_mark"), 1, x - dx, y - dy, scale, scale);
  }
  x = rest;
}

void mark_wrong_row(rb::World& w, int filled, int right, int length) {
  const Globals& g = G(w);
  const bool wrong = length > 0 && filled >= length && right < length;
  bool fresh = false;
  for (int p = 0; p < int(g.Glmax); ++p) {
    auto* slot = w.get<btn_input_done>(g.Gmat[size_t(p)]);
    if (!slot) continue;
    if (wrong && !slot->wrong) {
      fresh = true;
      slot->wobble = reduced_motion(w) ? 0 : kWobbleSeconds * w.frame_rate();
    }
    slot->wrong = wrong;
  }
  if (fresh) w.play_sound("snFalse", 10, false);
}

// ---------------------------------------------------------------- letter tile

void btn_input::on_create() { touch_size = thumb_size(world()); }

void btn_input::on_touch_press() {
  Globals& g = G(*this);
  if (!rb::truthy(g.Gcanplay)) return;
  bool placed = false;
  for (int p = 0; p < int(g.Glmax) && !placed; ++p) {
    auto* slot = world().get<btn_input_done>(g.Gmat[p]);
    if (!slot || !slot->csel.empty()) continue;
    slot->csel = c;
    slot->btntx = x;
    slot->btnty = y;
    if (auto* board = world().first<hud_input_bck_MAMA>()) slot->placed = board->placed += 1;
    pop(*slot);
    placed = true;
  }
  if (placed) world().play_sound("snklik", 10, false);  // every letter answers the finger, as the keys do
  GAME_win_check(world());
  if (placed) world().remove(*this);
}

void btn_input::on_draw() {
  draw_self();
  world().draw_text_colour(x, y, c, uint32_t(rb::truthy(bdone) ? cd : cn), 1, sc, sc);
}

// ---------------------------------------------------------------- keys

void okeys_board::on_key_press(int key) {
  rb::World& w = world();
  if (key >= 'A' && key <= 'Z') {
    const std::string letter(1, char(key));
    btn_input* tile = nullptr;
    w.each<btn_input>([&](btn_input& t) {
      if (!tile && t.c == letter) tile = &t;
    });
    if (tile) tile->on_touch_press();
  } else if (key == kBackspaceKey) {
    btn_input_done* last = nullptr;
    for (rb::Handle h : G(w).Gmat) {
      auto* slot = w.get<btn_input_done>(h);
      if (slot && !slot->csel.empty() && !rb::truthy(slot->bdone) && (!last || slot->placed > last->placed))
        last = slot;
    }
    if (last) last->on_touch_press();
  }
}

// ---------------------------------------------------------------- board

void hud_input_bck_MAMA::on_create() {
  const Globals& g = G(*this);
  if (!rb::truthy(g.Gwin) && cur_level(G(*this)) >= g.Gimgno.at(size_t(g.Gtgcat))) return;  // on its way to the list
  txt = upper(DB_query(rec, G(*this).Gtgcat, cur_level(G(*this))));
  l = double(txt.size());
  build_slots();
  if (rb::truthy(G(*this).Gwin)) {
    pos = 0;
    timer[8] = world().frame_rate() / 5;
    return;
  }
  build_tiles();
}

void hud_input_bck_MAMA::build_slots() {
  rb::World& w = world();
  Globals& g = G(w);
  const double slot_w = w.assets().sprite_def(w.assets().sprite("spbtn_input_done")).width;
  const double room_w = w.room_width();
  const int n = int(l);
  // A small gap where two words of the answer meet, on the play board and the win board alike.
  const std::vector<int> breaks = answer_breaks(g.Gtgcat, cur_level(g));
  const double gaps = double(breaks.size());
  // The row fits inside the board's rim, not the bare room width: a long answer stays on its board.
  sc = n > 0 ? std::min(1.0, (room_w - 2 * kBoardInset) / (n * slot_w + gaps * kWordGap)) : 1;
  const double p = slot_w * sc, gap = kWordGap * sc, row_w = n * p + gaps * gap;
  double x0 = x + p / 2;
  if (room_w > row_w) x0 += (room_w - row_w) / 2;
  const bool win = rb::truthy(g.Gwin);
  double shift = 0;
  for (int i = 0; i < n && i < int(g.Glmax); ++i) {
    if (std::find(breaks.begin(), breaks.end(), i) != breaks.end()) shift += gap;
    btn_input_done& slot = w.create<btn_input_done>(x0 + p * i + shift, y);
    slot.depth = win ? -10000000 : depth - 1;
    slot.c = txt.substr(size_t(i), 1);
    slot.bdone = win ? 1 : g.Ghat.at(size_t(g.Gtgcat)).at(size_t(i));
    if (rb::truthy(slot.bdone)) slot.csel = slot.c;
    slot.sc = slot.scale = sc;
    // The pop's factors apply to the slot's own size: a small slot pops as much, relatively, as a big one.
    slot.scmax *= sc;
    slot.scmin *= sc;
    g.Gmat[size_t(i)] = slot.handle();
  }
  for (size_t i = size_t(std::max(n, 0)); i < g.Gmat.size(); ++i) g.Gmat[i] = {};
}

void hud_input_bck_MAMA::build_tiles() {
  rb::World& w = world();
  Globals& g = G(w);
  const rb::SpriteDef& tile_def = w.assets().sprite_def(w.assets().sprite("spbtn_input"));
  const double px = tile_def.width + 2, py = tile_def.height + 4;
  const double x0 = px / 2 + (w.room_width() - 7 * px) / 2, y0 = 1290;
  std::vector<rb::Handle> tiles;
  for (int row = 0; row < 2; ++row) {
    for (int col = 0; col < 7; ++col) {
      btn_input& t = w.create<btn_input>(x0 + px * col, y0 + py * row);
      const size_t k = tiles.size();
      t.c = k < txt.size() ? txt.substr(k, 1) : std::string(1, char('A' + w.irandom(0, 25)));
      tiles.push_back(t.handle());
    }
  }
  const int n = int(tiles.size());
  for (int turn = 0; turn < 2 * n; ++turn) {
    auto* a = w.get<btn_input>(tiles[size_t(w.irandom(0, n - 1))]);
    auto* b = w.get<btn_input>(tiles[size_t(w.irandom(0, n - 1))]);
    if (!a || !b) {
      log_msg(w, "wrong");
      continue;
    }
    if (a != b) std::swap(a->c, b->c);
  }
  // Letters revealed by earlier hints are already in their slots: their tiles go.
  for (int p = 0; p < int(l); ++p) {
    auto* slot = w.get<btn_input_done>(g.Gmat[size_t(p)]);
    if (!slot || !rb::truthy(slot->bdone)) continue;
    for (rb::Handle h : tiles) {
      auto* t = w.get<btn_input>(h);
      if (t && t->c == slot->c) {
        w.remove(*t);
        break;
      }
    }
  }
  g.Gcanplay = 1;
}

void hud_input_bck_MAMA::on_timer(int n) {
  if (n != 8) return;
  Globals& g = G(*this);
  if (pos >= g.Glmax) return;
  auto* slot = world().get<btn_input_done>(g.Gmat[size_t(pos)]);
  if (!slot) return;
  pop(*slot);
  pos += 1;
  timer[8] = world().frame_rate() / 8;
}

void hud_input_bck_MAMA::on_right_press_any() {
  if (rb::truthy(G(*this).Glog)) GAME_hint(world());
}

void hud_input_bck_MAMA::fields(rb::FieldSink& s) const {
  Base::fields(s);
  rb::emit_fields(s, "txt, l, sc, pos", txt, l, sc, pos);
  record_fields(s, rec);
}

}  // namespace rebusan
