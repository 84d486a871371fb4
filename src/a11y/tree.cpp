// tree.cpp: the screen told in words, read off what the last frame drew, so it says what the player sees
// on every screen and keeps in step with it without a second copy of the screens.
#include <algorithm>
#include <cctype>
#include <cmath>

#include "a11y/a11y.h"
#include "bonus/bonus_round.h"
#include "content/bonus_pictures.h"
#include "content/level_pictures.h"
#include "content/settings.h"
#include "core/globals.h"
#include "picture/board.h"
#include "picture/level_screen.h"
#include "quiz/quiz.h"
#include "runtime/assets.h"
#include "runtime/backdrop.h"
#include "runtime/json.h"
#include "runtime/real.h"
#include "screens/framing.h"
#include "settings/settings_page.h"
#include "ui/pressables.h"

namespace rebusan {

namespace {

constexpr double kCovering = 0.75;  // a full-display picture this opaque hides what lies under it

struct Line {
  double y, x;
  std::string text;
};

// What a number on its own means, by what draws it.
std::string prefixed(const rb::Entity* by, const std::string& text) {
  if (!by) return text;
  const std::string type = by->type().name;
  if (type == "hud_lvlno") return "Level " + text;
  const bool count = !text.empty() && text.find_first_not_of("0123456789rbjtT+ ") == std::string::npos;
  if (type == "hud_coin_red" || (type == "omenu" && count)) return "Koin: " + text;
  if (type == "hud_coin_blue") return "Hadiah: " + text + " koin";
  return text;
}

std::string lower(std::string s) {
  for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// Texts that are told otherwise: a button's own label (its name says it: "M" on "Huruf M"), the answer
// row (in words), the clocks (at each ten seconds), the developer's overlay.
bool told_otherwise(const rb::Entity* by, const std::string& text) {
  if (!by) return false;
  if (const std::string name = by->press_name(); !name.empty() && lower(name).find(lower(text)) != std::string::npos)
    return true;
  return by->is<btn_input_done>() || by->is<oTimer2>() || by->is<oTimer>() || by->is<oketerangan>() ||
         by->type().name == std::string("controller_log");
}

std::string one_line(std::string text) {
  for (char& c : text)
    if (c == '\n') c = ' ';
  return text;
}

// The bonus round's four rows, told each as one line (add_told), not as their number, answer and score.
bool on_score_board(const rb::Entity* by, const rb::TextCall& t) {
  if (!by || !by->is<ocek2>()) return false;
  return std::any_of(std::begin(kRowY), std::end(kRowY), [&](double y) { return std::abs(t.y - y) < 2; });
}

rb::ViewXform view_of(const rb::View& v) { return {v.x, v.y, v.w, v.h, v.port_x, v.port_y, v.port_w, v.port_h}; }

// The last frame's texts that are not hidden under a later full-display picture, top to bottom.
std::vector<Line> drawn_lines(rb::World& w) {
  std::vector<Line> lines;
  const rb::ViewXform view = view_of(w.view(0));
  w.each_drawn([&](rb::Handle by, const rb::SpriteCall* s, const rb::TextCall* t) {
    if (s) {
      if (s->sprite >= 0 && s->sprite < w.assets().sprite_count() && s->alpha >= kCovering &&
          rb::covers_display(w.assets().sprite_def(s->sprite), *s, view))
        lines.clear();
      return;
    }
    const rb::Entity* e = w.get(by);
    if (t->text.empty() || t->alpha <= 0.5 || on_score_board(e, *t)) return;
    const std::string text = prefixed(e, one_line(t->text));
    if (told_otherwise(e, one_line(t->text))) return;
    // A text drawn twice in one place (a shadow under it) is read once.
    for (const Line& l : lines)
      if (l.text == text && std::abs(l.y - t->y) < 12 && std::abs(l.x - t->x) < 12) return;
    lines.push_back({t->y, t->x, text});
  });
  return lines;
}

// Top to bottom, and left to right along a line (texts whose middles lie within kLine of its first one).
void reading_order(std::vector<Line>& lines) {
  constexpr double kLine = 24;
  std::stable_sort(lines.begin(), lines.end(), [](const Line& a, const Line& b) { return a.y < b.y; });
  for (size_t i = 0; i < lines.size();) {
    size_t j = i + 1;
    while (j < lines.size() && lines[j].y < lines[i].y + kLine) ++j;
    std::stable_sort(lines.begin() + long(i), lines.begin() + long(j),
                     [](const Line& a, const Line& b) { return a.x < b.x; });
    i = j;
  }
}

std::string seconds_words(double seconds) {
  const int s = int(std::ceil(seconds - rb::kEpsilon));
  return s > 0 && s % 10 == 0 ? std::to_string(s) + " detik"
                              : "kurang dari " + std::to_string((s / 10 + 1) * 10) + " detik";
}

// What the screen shows that is no text, where it stands: the level's picture and its row, the bonus
// question's picture, the clocks (at each ten seconds).
void add_told(rb::World& w, std::vector<Line>& out) {
  Globals& g = G(w);
  const std::string& room = w.room_name();
  if (settings_open(w)) return;
  if (room == "lvlMain") {  // the description whole, not as far as it has typed itself out
    const std::string all = settings::kDescription;
    double y = 0;
    for (size_t from = 0; from <= all.size(); y += 1) {
      size_t end = all.find('|', from);
      if (end == std::string::npos) end = all.size();
      std::string piece = all.substr(from, end - from);
      for (char& c : piece)
        if (c == '#') c = ' ';
      if (!piece.empty()) out.push_back({400 + y, 0, piece});  // under the heading, in its order
      from = end + 1;
    }
  }
  if (room == "lvl0" && g.Gtgcat >= 0 && size_t(g.Gtgcat) < g.Gcatlvl.size()) {
    if (auto* pic = w.first<img_lvl>(); pic && !rb::truthy(g.Gwin))
      out.push_back({pic->y, pic->x, "Gambar: " + picture_words(w, level_picture_parts(int(cur_level(g))))});
    if (auto* first = w.get<btn_input_done>(g.Gmat[0]))
      out.push_back({first->y, 0, (rb::truthy(g.Gwin) ? "Jawaban benar: " : "Jawaban: ") + answer_row_words(w)});
  }
  if (auto* board = w.first<ocek2>()) {
    const std::string* answers[4] = {&g.text1, &g.text2, &g.text3, &g.text4};
    const double* scores[4] = {&g.n1, &g.n2, &g.n3, &g.n4};
    for (int k = 1; k <= 4; ++k) {
      if (g.soal <= k + rb::kEpsilon) continue;  // its row fills once the question closes
      std::string line = "Jawaban " + std::to_string(k) + ": " + (answers[k - 1]->empty() ? "kosong" : *answers[k - 1]);
      if (board->t >= k - rb::kEpsilon) line += ", " + rb::real_text(std::round(*scores[k - 1])) + " poin";
      out.push_back({kRowY[k - 1], 0, line});
    }
  }
  if (room == "rm1") {
    if (auto* pic = w.first<oimage41>(); pic && rb::truthy(pic->bshown) && !w.exists<ohasil>())
      out.push_back({pic->y, pic->x, "Gambar: " + picture_words(w, bonus_picture_emoji(int(pic->frame)))});
    if (auto* clock = w.first<oTimer2>(); clock && rb::truthy(g.zzz) && !rb::truthy(g.xxx))
      out.push_back({35, w.room_width() / 2,
                     rb::truthy(clock->untimed) ? "Tanpa batas waktu" : "Sisa waktu: " + seconds_words(g.waktu)});
  }
  if (auto* clock = w.first<oTimer>(); clock && rb::truthy(clock->untimed)) {
    out.push_back({34, w.room_width() / 2, "Tanpa batas waktu"});
  } else if (room == kQuizRoom && clock) {
    const int left = int(std::floor(g.time / 10 + rb::kEpsilon)) * 10;
    out.push_back({34, w.room_width() / 2,
                   "Sisa waktu: " + std::to_string(left / 60) + " menit " + std::to_string(left % 60) + " detik"});
  }
}

}  // namespace

std::string screen_name(rb::World& w) {
  if (settings_open(w)) return "Pengaturan";
  const std::string& room = w.room_name();
  const Globals& g = G(w);
  const bool level_known = g.Gtgcat >= 0 && size_t(g.Gtgcat) < g.Gcatlvl.size();
  const std::string level = level_known ? rb::real_text(g.Gcatlvl[size_t(g.Gtgcat)] + 1) : "";
  if (room == "lvlMaster" || room == "lvlLogo" || room == "lvlLoading") return "Rebusan, memuat";
  if (room == kTitleRoom) return "Rebusan";
  if (room == "lvlMain") return "Cara bermain";
  if (room == "lvlMap") return "Pilih level";
  if (room == "lvl0") return "Level " + level;
  if (room == "rm1") return "Babak bonus, level " + level;
  if (room == "room7") return "Kebijakan privasi";
  if (room == kQuizRoom) return "Kuis lawan waktu";
  return room;
}

std::vector<std::string> screen_lines(rb::World& w) {
  std::vector<Line> lines = drawn_lines(w);
  add_told(w, lines);
  reading_order(lines);
  std::vector<std::string> out;
  for (Line& l : lines) out.push_back(std::move(l.text));
  return out;
}

std::string a11y_tree_json(rb::World& w) {
  std::string out = "{\"screen\":" + rb::json_string(screen_name(w)) + ",\"lines\":[";
  const std::vector<std::string> lines = screen_lines(w);
  for (size_t i = 0; i < lines.size(); ++i) out += (i ? "," : "") + rb::json_string(lines[i]);
  out += "],\"buttons\":" + pressables_json(w);
  const rb::Entity* focus = w.get(w.focus());
  out += ",\"focus\":" + (focus ? rb::json_number(double(focus->id())) : std::string("null")) + "}";
  return out;
}

}  // namespace rebusan
