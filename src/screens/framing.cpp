// framing.cpp: the screens around play. They hold almost no state; they decide when to move on.
#include "screens/framing.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "content/settings.h"
#include "core/globals.h"
#include "picture/level_screen.h"
#include "quiz/quiz.h"
#include "runtime/real.h"
#include "runtime/world.h"
#include "screens/back_keys.h"
#include "screens/views.h"
#include "settings/settings.h"
#include "settings/settings_page.h"
#include "ui/text_measure.h"

namespace rebusan {

namespace st = settings;

namespace {
constexpr uint32_t kHeadingInk = 0x1d3b7a;  // the headings' brown, 0xBBGGRR
constexpr uint32_t kCaptionInk = 0x7a3b1d;  // the title's captions' dark blue, on the sky
// Clear colours, 0xBBGGRR: each the middle of its screen's backdrop art, so whatever shows of the
// clear (outside the display, where a frame has no backdrop to carry on) reads as that backdrop.
constexpr uint32_t kSkyClear = 0xF0A23F;               // the title's and the splash's sky, #3FA2F0
constexpr uint32_t kCreamClear = 0xDAF2FF;             // the how-to and privacy paper, #FFF2DA
constexpr uint32_t kSunsetClear = 0x4675F8;            // the studio splash, #F87546
constexpr double kBarButtonX = 80, kBarButtonY = 100;  // the back button in a top bar, from the view's corner
constexpr double kFootH = 72;                          // the band at the display's foot, over the text
constexpr double kContinueY = 1770;                    // the how-to's line that says to go on
// The statement starts just under the top bar (196 tall); its lines stand a fixed distance apart, the
// same on every platform, and its parts half a line apart, so the whole of it fits above the foot band.
constexpr double kPrivacyX = 60, kPrivacyTop = 236, kPrivacyLine = 56, kPrivacyGap = 24, kPrivacyMargin = 24;

// The menu tiles of the how-to-play screen; tile 3 alone sits right of the centre.
constexpr int kMenuTiles = 7;
constexpr double kMenuTileY[kMenuTiles] = {543, 713, 883, 1053, 1223, 1393, 1563};
double menu_tile_x(int k, double room_w) { return room_w / (k == 3 ? 1.9 : 2); }
}  // namespace

// A returning player need not sit through the splashes: once the game is in, a touch goes on.
bool splash_PAPA::loaded() const { return world().platform().load_progress() >= 1; }

void splash_PAPA::on_press_any() {
  if (loaded()) world().goto_room(kTitleRoom);
}

// The loading screen stays past its frames until what the title and the first level need is in.
void obawalll::on_timer(int n) {
  if (n != 0) return;
  if (world().platform().load_progress() >= 1)
    world().goto_next();
  else
    timer[0] = 1;
}

void obawall2::on_timer(int n) {
  if (n == 0) world().goto_next();
}

void obloading::on_create() {
  frame_speed = 12;  // whole turns of the four-frame strip: only the timers change what shows
  for (int k = 0; k <= 10; ++k) timer[size_t(k)] = (k + 1) * 10;
}

void obloading::on_draw() {
  draw_self();
  const double done = std::clamp(world().platform().load_progress(), 0.0, 1.0);
  constexpr double kBarW = 600, kBarY = 90;  // the bar's art is 600 wide, its origin at its left end
  rb::World& w = world();
  w.draw_sprite("spobloading_bar", 0, x - kBarW / 2, y + kBarY);
  if (done > 0) w.draw_sprite(w.assets().sprite("spobloading_bar"), 1, x - kBarW / 2, y + kBarY, done, 1);
}

// ---------------------------------------------------------------- title

void hud_title::on_create() {
  a = 1;
  world().platform().ad_init(st::kAdGameId, false);
}

void hud_title::on_step() { breathe(*this, a); }

void hud_title::on_draw() {
  draw_self();
  rb::World& w = world();
  w.set_font("font10");
  w.draw_state().halign = rb::HAlign::Center;
  w.draw_state().valign = rb::VAlign::Middle;
  w.draw_text_colour(x, y + 6, st::kTitle, 0x5e1b24, 1, scale * 1.25, scale * 1.25);
  w.draw_text_colour(x, y, st::kTitle, 0xffffff, 1, scale * 1.25, scale * 1.25);
}

void hud_title::fields(rb::FieldSink& s) const {
  Base::fields(s);
  rb::emit_fields(s, "a", a);
  ad.fields(s);
}

void objudulnya::on_step() { breathe(*this, a); }

void objudulnya::on_draw() {
  draw_self();
  rb::World& w = world();
  w.set_font("fen_01");
  w.draw_state().halign = rb::HAlign::Center;
  w.draw_state().valign = rb::VAlign::Middle;
  w.draw_text_colour(x, y - 4, st::kSubtitle, 0xffffff, 1, scale * 0.8, scale * 0.8);
}

void okw::on_create() {
  a = 1;
  frame = 0;
  frame_speed = 0;
}

void okw::on_step() { breathe(*this, a); }

void okakek::on_create() {
  frame = 0;
  frame_speed = 0.07;
}

namespace {
// A picture that moves by itself stands at its first frame while the player wants less motion.
void still_with_less_motion(rb::Entity& e, double speed) {
  const bool still = reduced_motion(e.world());
  if (still) e.frame = 0;
  e.frame_speed = still ? 0 : speed;
}
}  // namespace

void okakek::on_step() { still_with_less_motion(*this, 0.07); }

// ---------------------------------------------------------------- how to play

// The words follow the pointer the player uses: "Ketuk" for a finger, "Klik" for a mouse.
void oketerangan::on_create() {
  paragraph = world().pointer().mouse ? st::kDescriptionMouse : st::kDescription;
  layout = howto_layout(world(), paragraph);
}

const HowtoTile* oketerangan::tile(int piece) const {
  if (page < 0 || page >= double(layout.pages.size())) return nullptr;
  for (const HowtoTile& t : layout.pages[size_t(page)])
    if (t.piece == piece) return &t;
  return nullptr;
}

void oketerangan::on_step() {
  // Less motion: the whole text at once, not typed out.
  while (reduced_motion(world()) && at <= double(teks.size())) {
    tek += teks[size_t(at) - 1];
    at += 1;
  }
  if (at <= double(teks.size())) {
    tek += teks[size_t(at) - 1];
    at += 1;
  }
  teks = paragraph;
}

void oketerangan::finish() {
  teks = tek = paragraph;
  at = double(teks.size()) + 1;
}

bool oketerangan::whole() const {
  if (teks.empty()) return false;
  if (page < 0 || page >= double(layout.pages.size()) || layout.pages[size_t(page)].empty())
    return at > double(teks.size());
  return at > double(layout.pages[size_t(page)].back().to);
}

// Each tile holds its own piece of the text, inside the tile with padding. A piece is drawn with
// all its line breaks from the start, so its lines stay where they are while it types out. The
// pieces share one left edge, that of the centred tiles: the third tile stands a little right of
// them, and its text reads in line with the rest.
// Each piece is drawn with the line breaks of its layout from the start, so its lines stay where they are
// while it types out.
void oketerangan::on_draw() {
  rb::World& w = world();
  if (page < 0 || page >= double(layout.pages.size())) return;
  w.set_font("font2");
  w.draw_state().halign = rb::HAlign::Left;
  w.draw_state().valign = rb::VAlign::Top;
  w.draw_state().colour = 0;
  for (const HowtoTile& t : layout.pages[size_t(page)]) {
    if (tek.size() <= t.from) break;
    const size_t typed = std::min(tek.size(), t.to) - t.from;
    std::string shown = t.text.substr(0, typed);
    for (size_t at = typed; at < t.text.size(); ++at)
      if (t.text[at] == '#') shown += '#';
    // The line distance is the face's own, scaled with the text.
    w.draw_text(layout.left, t.top + layout.pad, shown, layout.scale, layout.scale, layout.line / layout.scale);
  }
}

void ocara::on_draw() {
  rb::World& w = world();
  w.set_font("fen_01");
  w.draw_state().halign = rb::HAlign::Center;
  w.draw_state().valign = rb::VAlign::Middle;
  w.draw_text_colour(w.room_width() / 2, 300, st::kHowToTitle, kHeadingInk, 1, 1.1, 1.1);
}

// A touch on the back button is the back button's; a touch that completes the text goes no further.
void olanjutan::on_press_any() {
  rb::World& w = world();
  const btn_back_title* back = w.first<btn_back_title>();
  if (back && back->hit(w.pointer().x, w.pointer().y)) {
    bused = 1;
    return;
  }
  oketerangan* text = w.first<oketerangan>();
  if (text && !text->whole()) {
    text->finish();
    bused = 1;
  } else if (text && !text->last_page()) {  // large text: the rest on the next page
    text->page += 1;
    bused = 1;
  }
}

void olanjutan::on_hold_any() {
  if (rb::truthy(bused)) return;
  G(*this).howto_seen = 1;
  world().goto_next();
}

rb::Box olanjutan::press_box() const {
  const double cx = world().room_width() / 2;
  return {cx - 400, kContinueY - 50, cx + 400, kContinueY + 50};
}

void olanjutan::on_draw() {
  // Once the whole text shows, with a gentle blink (steady with less motion), so a new player knows the
  // screen waits for a touch.
  rb::World& w = world();
  const oketerangan* text = w.first<oketerangan>();
  if ((text && !text->whole()) || ((w.frame_number() / 20) % 3 == 2 && !reduced_motion(w))) return;
  w.set_font("fen_01");
  w.draw_state().halign = rb::HAlign::Center;
  w.draw_state().valign = rb::VAlign::Middle;
  const char* hint = w.pointer().mouse ? st::kContinueHintMouse : st::kContinueHint;
  w.draw_text_colour(w.room_width() / 2, kContinueY, hint, 0x7a3b1d, 1, 0.7, 0.7);
}

template <int K>
void omenutile<K>::on_create() {
  x = menu_tile_x(K, world().room_width());
  y = kMenuTileY[K - 1];
  frame = 0;
}

namespace {
// The how-to's text, if the screen has it (a tile keeps its place without).
oketerangan* howto_text(rb::World& w) { return w.first<oketerangan>(); }
}  // namespace

template <int K>
void omenutile<K>::on_step() {
  const oketerangan* text = howto_text(world());
  const HowtoTile* t = text ? text->tile(K - 1) : nullptr;
  visible = !text || t;
  if (!t) return;
  y = t->top + t->height / 2;
  yscale = sprite_height() > 0 ? t->height / sprite_height() : 1;
}

template <int K>
void omenutile<K>::on_draw() {
  if (sprite >= 0) world().draw_sprite(sprite, frame, x, y, scale, scale * yscale, rotation, alpha);
}

// ---------------------------------------------------------------- privacy, share, promotion

void oprivas::act() { world().goto_room("room7"); }

namespace {

// A part laid out again for larger text: its heading (a line in capitals) on its own, the rest one
// paragraph broken to the screen's width; a line that ends in '/' goes on without a space (a link).
std::string rewrapped(const rb::World& w, const std::string& part, double scale) {
  std::vector<std::string> lines;
  for (size_t from = 0; from <= part.size();) {
    size_t end = part.find('#', from);
    if (end == std::string::npos) end = part.size();
    lines.push_back(part.substr(from, end - from));
    from = end + 1;
  }
  std::string out, body;
  size_t first = 0;
  if (!lines.empty() && std::none_of(lines[0].begin(), lines[0].end(), [](char c) { return c >= 'a' && c <= 'z'; })) {
    out = lines[0];
    first = 1;
  }
  for (size_t i = first; i < lines.size(); ++i) body += (body.empty() || body.back() == '/' ? "" : " ") + lines[i];
  for (const std::string& l : wrap_lines(w, "fontsoal", body, scale, w.room_width() - 2 * kPrivacyX))
    out += (out.empty() ? "" : "#") + l;
  return out;
}

// The statement's parts, split at the empty lines between them, each at its place down the screen: as
// broken by hand at the normal size, broken again for larger text.
std::vector<opriv::Part> privacy_parts(const rb::World* w = nullptr) {
  const double scale = w ? reading_scale(*w) : 1;
  std::string text = st::kPrivacy;
  for (size_t at; (at = text.find("\r\n")) != std::string::npos;) text.replace(at, 2, "#");
  std::vector<opriv::Part> parts;
  double y = kPrivacyTop;
  for (size_t from = 0; from <= text.size();) {
    size_t end = text.find("##", from);
    if (end == std::string::npos) end = text.size();
    std::string part = text.substr(from, end - from);
    if (!part.empty()) {
      if (w && scale > 1) part = rewrapped(*w, part, scale);
      parts.push_back({part, y});
      y += double(std::count(part.begin(), part.end(), '#') + 1) * kPrivacyLine * scale + kPrivacyGap;
    }
    from = end + 2;
  }
  return parts;
}

// Tall enough that the last line clears the foot band.
double privacy_room_height(const rb::World* w = nullptr) {
  const double scale = w ? reading_scale(*w) : 1;
  const auto parts = privacy_parts(w);
  double bottom = kPrivacyTop;
  if (!parts.empty()) {
    const std::string& last = parts.back().text;
    bottom = parts.back().y + double(std::count(last.begin(), last.end(), '#') + 1) * kPrivacyLine * scale;
  }
  return std::max(rb::kDisplayH, bottom + kFootH + kPrivacyMargin);
}

}  // namespace

void opriv::on_create() {
  parts = privacy_parts(&world());
  scale = reading_scale(world());
  world().set_room_height(privacy_room_height(&world()));
}

void opriv::on_draw() {
  rb::World& w = world();
  w.set_font("fontsoal");
  w.draw_state().halign = rb::HAlign::Left;
  w.draw_state().valign = rb::VAlign::Top;
  w.draw_state().colour = 0;
  for (const Part& p : parts) w.draw_text(kPrivacyX, p.y, p.text, scale, scale, kPrivacyLine);
  w.stop_sound_number(1);
}

void oshare::on_create() {
  touch_size = thumb_size(world());
  enable = 0;
  timer[1] = 0.4 * world().frame_rate();
}

void oshare::on_timer(int n) {
  if (n == 1) enable = 1;
}

void oshare::on_touch_hold() {
  if (!rb::truthy(G(*this).Gcanplay) || !rb::truthy(enable) || !rb::req(scale, 1)) return;
  world().each<btn_play_PAPA>([](btn_play_PAPA& b) { b.scale = 1; });
  scale = 0.95;
}

void oshare::on_touch_release() {
  world().platform().show_message(st::kShareMessage);
  world().platform().share_text(st::kStoreLink);
}

void oiklan::on_create() {
  touch_size = thumb_size(world());
  frame = 0;
  frame_speed = 0.007;
}

void oiklan::on_step() { still_with_less_motion(*this, 0.007); }

void oiklan::on_touch_release() {
  world().platform().show_message(st::kOtherGameTitle);
  world().platform().open_link(st::kOtherGameLink);
}

namespace {
// The promotion buttons carry pictures only; a caption under each says what it is.
void caption(rb::Entity& e, const char* text) {
  e.draw_self();
  rb::World& w = e.world();
  w.set_font("fen_01");
  w.draw_state().halign = rb::HAlign::Center;
  w.draw_state().valign = rb::VAlign::Middle;
  w.draw_text_colour(e.x, e.y + 92, text, kCaptionInk, 1, 0.66, 0.66);  // 14 CSS px on a 360 px phone
}
}  // namespace

void oiklan::on_draw() { caption(*this, st::kOtherGameCaption); }
void ogame::on_draw() { caption(*this, st::kOtherGamesCaption1); }
void ogame2::on_draw() { caption(*this, st::kOtherGamesCaption2); }
std::string oiklan::press_name() const { return st::kOtherGameCaption; }
std::string ogame::press_name() const { return st::kOtherGamesCaption1; }
std::string ogame2::press_name() const { return st::kOtherGamesCaption2; }

void ogame::on_touch_press() {
  frame = 0;
  world().platform().show_message(st::kOtherGames1);
}

void ogame2::on_touch_press() {
  frame = 0;
  world().platform().show_message(st::kOtherGames2);
}

// ---------------------------------------------------------------- credits

// Its full stop at y 1830 fell in the gap between two rows of the list, a black speck: it draws
// nothing now and only leaves the credits' text state in force, as before.
void obzembra::on_draw() {
  rb::World& w = world();
  w.set_font("fontsoal3");
  w.draw_state().colour = 0;
  w.draw_state().halign = rb::HAlign::Center;
  w.draw_state().valign = rb::VAlign::Middle;
}

void obzembra2::on_draw() {
  rb::World& w = world();
  w.set_font("fontsoal3");
  w.draw_state().colour = 0;
  w.draw_state().halign = rb::HAlign::Center;
  w.draw_state().valign = rb::VAlign::Middle;
  w.draw_text(w.room_width() / 2, 5920, st::kCredits, 1.17, 1.17);  // 14 CSS px on a 360 px phone
}

void btn_quiz::on_create() {
  Base::on_create();
  on_step();
}

void btn_quiz::on_step() {
  const double now = double(relaxed_time(world()));
  if (rb::req(now, best_for)) return;
  best_for = now;
  best = quiz_answered(quiz_stored_best(world()));
}

void btn_quiz::on_draw() {
  draw_self();
  rb::World& w = world();
  w.set_font("fen_01");
  w.draw_state().halign = rb::HAlign::Center;
  w.draw_state().valign = rb::VAlign::Middle;
  const double s = scale;
  w.draw_text_colour(x + 40 * s, y - (best > 0 ? 20 : 0) * s, st::kQuizButton, 0xffffff, 1, 0.66 * s, 0.66 * s);
  // The record reads at 14 CSS px on a phone 360 px wide: 42 of this room's pixels.
  if (best > 0)
    w.draw_text_colour(x + 36 * s, y + 24 * s, quiz_record_label(world()) + " " + rb::real_text(best), 0xfff2d8, 1,
                       0.66 * s, 0.66 * s);
}

std::string btn_quiz::press_name() const { return st::kQuizButton; }

void btn_quiz::act() {
  if (rb::truthy(G(*this).Gcanplay)) world().goto_room("rmQuiz");
}

void osound::on_create() {
  Base::on_create();
  frame_speed = 0;
}

void osound::on_step() { frame = world().sound_on() ? 0 : 1; }  // frame 0 on, 1 off

std::string osound::press_name() const { return world().sound_on() ? "Suara: nyala" : "Suara: mati"; }

void osound::act() {
  rb::World& w = world();
  if (!rb::truthy(G(w).Gcanplay)) return;
  const bool on = !w.sound_on();
  settings_write_sound(w, on);                // a failed write is told like any save; the switch holds for the run
  if (on) w.play_sound("snklik", 10, false);  // the switch answers with a click: sound is back
}

// ---------------------------------------------------------------- the title's ways in

namespace {
constexpr double kBadgeDx = 404, kBadgeDy = 98;  // the logo's "?" corner from the logo's centre
constexpr double kPlayCaptionDy = -106;          // the returning player's line, over the play button
}  // namespace

// A player who has won a level, or has read the how-to in this run, knows the game.
bool btn_play_title::returning() const {
  Globals& g = G(*this);
  return cur_level(g) > 0 || rb::truthy(g.howto_seen);
}

void btn_play_title::act() {
  if (!returning()) return world().goto_next();
  // The level screen hands a bonus level on to its round; a finished category has only the list.
  Globals& g = G(*this);
  world().goto_room(cur_level(g) < g.Gimgno.at(size_t(g.Gtgcat)) ? "lvl0" : "lvlMap");
}

std::string btn_play_title::press_name() const {
  if (!returning()) return "Main";
  Globals& g = G(*this);
  const double level = cur_level(g);
  if (level >= g.Gimgno.at(size_t(g.Gtgcat))) return "Main, daftar level";
  return bonus_level(g.Gtgcat, level) ? "Main, babak bonus level " + rb::real_text(level + 1)
                                      : "Main, lanjut level " + rb::real_text(level + 1);
}

void btn_play_title::on_draw() {
  draw_self();
  if (!returning()) return;
  Globals& g = G(*this);
  const double level = cur_level(g);
  std::string line = "Lanjut ke level " + rb::real_text(level + 1);
  if (bonus_level(g.Gtgcat, level)) line = "Lanjut ke babak bonus";
  if (level >= g.Gimgno.at(size_t(g.Gtgcat))) line = "Semua level selesai!";
  rb::World& w = world();
  w.set_font("fen_01");
  w.draw_state().halign = rb::HAlign::Center;
  w.draw_state().valign = rb::VAlign::Middle;
  w.draw_text_colour(x, y + kPlayCaptionDy, line, kCaptionInk, 1, 0.66, 0.66);  // 14 CSS px on a 360 px phone
}

void otitle_howto::on_step() {
  if (const hud_title* logo = world().first<hud_title>()) {
    x = logo->x + kBadgeDx * logo->scale;
    y = logo->y + kBadgeDy * logo->scale;
  }
}

// Over the logo's own corner, at the logo's size; darker while held.
void otitle_howto::on_draw() {
  const hud_title* logo = world().first<hud_title>();
  const double k = logo ? logo->scale : 1;
  world().draw_sprite(sprite, scale < 1 ? 1 : 0, x, y, k * scale, k * scale);
}

rb::Box otitle_howto::touch_area() const {
  const double half = std::max(touch_size, sprite_width()) / 2;
  return {x - half, y - half, x + half, y + half};
}

void otitle_howto::act() {
  if (rb::truthy(G(*this).Gcanplay)) world().goto_room("lvlMain");
}

void btn_back_title::act() {
  if (rb::truthy(G(*this).Gcanplay)) world().goto_room(kTitleRoom);
}

void btn_back_fixed::on_step() {
  x = world().view(0).x + kBarButtonX;
  y = world().view(0).y + kBarButtonY;
}

void obar_info::on_step() {
  x = world().view(0).x;
  y = world().view(0).y;
}

void obar_info::on_draw() {
  draw_self();
  rb::World& w = world();
  w.draw_sprite("spbar_info_foot", 0, x, y + rb::kDisplayH - kFootH);
  w.set_font("fen_01");
  w.draw_state().halign = rb::HAlign::Center;
  w.draw_state().valign = rb::VAlign::Middle;
  w.draw_text_colour(x + w.room_width() / 2, y + kBarButtonY, st::kPrivacyHeading, kHeadingInk, 1, 0.8, 0.8);
}

// ---------------------------------------------------------------- screens

namespace {

class obg : public rb::Entity {  // a backdrop
  RB_ENTITY(obg, rb::Entity)
};

class obg_info : public rb::Entity {
  RB_ENTITY(obg_info, rb::Entity)
};

// The same backdrop held still on the display while the privacy statement scrolls under it.
class obg_info_fixed : public obg_info {
  RB_ENTITY(obg_info_fixed, obg_info)
  void on_step() override {
    x = world().view(0).x;
    y = world().view(0).y;
  }
};

template <int K>
void menu_defaults(rb::World& w) {
  w.set_type_defaults(omenutile<K>::static_type(), "spmenu" + std::to_string(K), 10);
}

}  // namespace

void register_framing_types(rb::World& w) {
  w.set_type_defaults(obawalll::static_type(), "spobawalll", 100);
  w.set_type_defaults(obawall2::static_type(), "spobawall2", 100);
  w.set_type_defaults(obloading::static_type(), "spobloading", 0);
  w.set_type_defaults(hud_title::static_type(), "sphud_title", 0);
  w.set_type_defaults(objudulnya::static_type(), "spobjudulnya", 0);
  w.set_type_defaults(okw::static_type(), "spokw", 5);
  w.set_type_defaults(okakek::static_type(), "spokakek", 0);
  w.set_type_defaults(btn_play_PAPA::static_type(), "spbtn_play_PAPA", 0);
  w.set_type_defaults(oprivas::static_type(), "spoprivas", 0);
  w.set_type_defaults(oshare::static_type(), "sposhare", 0);
  w.set_type_defaults(osound::static_type(), "sposound", 0);
  w.set_type_defaults(oiklan::static_type(), "spoiklan", 0);
  w.set_type_defaults(ogame::static_type(), "spogame", 0);
  w.set_type_defaults(ogame2::static_type(), "spogame2", 0);
  w.set_type_defaults(btn_back_title::static_type(), "spbtn_back", -10);
  w.set_type_defaults(obar_info::static_type(), "spbar_info", -5);
  w.set_type_defaults(btn_quiz::static_type(), "spbtn_quiz", 0);
  w.set_type_defaults(otitle_howto::static_type(), "sphelp_badge", -1);
  w.set_type_defaults(obg::static_type(), "spbg_level", 1000);
  w.set_type_defaults(obg_info::static_type(), "spbg_info", 1000);
  menu_defaults<1>(w);
  menu_defaults<2>(w);
  menu_defaults<3>(w);
  menu_defaults<4>(w);
  menu_defaults<5>(w);
  menu_defaults<6>(w);
  menu_defaults<7>(w);
}

rb::RoomDef room_logo() {
  rb::RoomDef room{"lvlLogo"};
  room.background = kSkyClear;
  room.place<obawall2>(0, 0);
  return room;
}

rb::RoomDef room_loading() {
  rb::RoomDef room{"lvlLoading"};
  room.background = kSunsetClear;
  room.place<obawalll>(0, 0).place<obloading>(540, 1640);
  return room;
}

rb::RoomDef room_title() {
  rb::RoomDef room{kTitleRoom};
  room.background = kSkyClear;
  room.place<obg>(0, 0)
      .place<hud_title>(540, 330)
      .place<objudulnya>(540, 545)
      .place<okakek>(440, 860)
      .place<okw>(760, 760)
      .place<otitle_howto>(540 + kBadgeDx, 330 + kBadgeDy)
      .place<btn_play_title>(540, 1130)
      .place<btn_quiz>(540, 1300)
      .place<ogame>(300, 1440)  // the promotions' captions read at 14 CSS px: the rows stand apart
      .place<ogame2>(780, 1440)
      .place<oiklan>(540, 1630)
      .place<oprivas>(110, 1810)
      .place<oshare>(970, 1810)
      .place<osound>(970, 110)  // top right, where players look for a game's sound switch
      .place<btn_settings>(110, 110)
      .place<oexit>(0, 0);
  return room;
}

rb::RoomDef room_howto() {
  rb::RoomDef room{"lvlMain"};
  room.background = kCreamClear;
  room.place<obg_info>(0, 0)
      .place<omenutile<1>>(0, 0)
      .place<omenutile<2>>(0, 0)
      .place<omenutile<3>>(0, 0)
      .place<omenutile<4>>(0, 0)
      .place<omenutile<5>>(0, 0)
      .place<omenutile<6>>(0, 0)
      .place<omenutile<7>>(0, 0)
      .place<ocara>(0, 0)
      .place<oketerangan>(0, 0)
      .place<olanjutan>(0, 0)
      .place<btn_back_title>(80, 80)
      .place<oback>(0, 0);
  return room;
}

rb::RoomDef room_privacy() {
  rb::RoomDef room{"room7", 1080, privacy_room_height()};
  room.background = kCreamClear;
  room.views[0] = rb::View{true, 0, 0, 1080, 1920, 0, 0, rb::kDisplayW, rb::kDisplayH};
  // The statement is taller than the display: drag to read it. The drag steps before the backdrop
  // that follows the view, so the backdrop is never a frame behind.
  // The top bar and its back button follow the view too: they stay on screen while the text scrolls.
  room.place<ovieww>(0, 0).place<obg_info_fixed>(0, 0).place<opriv>(0, 0);
  room.place<obar_info>(0, 0).place<btn_back_fixed>(kBarButtonX, kBarButtonY).place<oback_title>(0, 0);
  return room;
}

}  // namespace rebusan
