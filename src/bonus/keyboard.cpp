// keyboard.cpp: keys react in the contact phase, so every step of a frame sees the presses before it.
#include "bonus/keyboard.h"

#include <array>

#include "bonus/text_fit.h"
#include "core/globals.h"
#include "runtime/real.h"
#include "ui/pressables.h"

namespace rebusan {

namespace {

constexpr double kPitch = 52, kRowPitch = 58, kWideW = 69, kSpaceW = 230;
constexpr double kLeft = 13;  // (540 - (10 keys + 9 gaps)) / 2
// The typed line and its field (320 wide, centred on the line) end left of the check button.
constexpr double kLineY = 555, kFieldTextW = 292;
constexpr double kBlockedAlpha = 0.45;  // keys that type nothing yet, as a switched-off button

template <class T>
void put(rb::RoomDef& room, double x, double y) {
  room.place<T>(x, y);
}

using Placer = void (*)(rb::RoomDef&, double, double);
constexpr std::array<Placer, 26> kLetters{put<oAa>, put<oBb>, put<oC2>, put<oD2>, put<oEe>, put<oF2>, put<oG2>,
                                          put<oH2>, put<oI2>, put<oJ2>, put<oK2>, put<oL2>, put<oM2>, put<oN2>,
                                          put<oO2>, put<oP2>, put<oQ2>, put<oR2>, put<oS2>, put<oT2>, put<oU2>,
                                          put<oV2>, put<oW2>, put<oX2>, put<oY2>, put<oZ2>};

}  // namespace

// ---------------------------------------------------------------- marker

void ob_point::on_create() { visible = false; }

void ob_point::on_press_any() {
  x = world().pointer().x;
  y = world().pointer().y;
  bfresh = 1;
}

void ob_point::on_step() {
  if (rb::truthy(bfresh)) {
    bfresh = 0;
    return;
  }
  park(*this);
}

void park(rb::Entity& marker) {
  marker.x = 0;
  marker.y = 0;
}

// ---------------------------------------------------------------- keys

void key_base::on_create() {
  frame = 0;
  frame_speed = 0;
}

void key_base::on_contact(rb::Entity& marker) { press(&marker); }

void key_base::press(rb::Entity* marker) {
  if (marker) park(*marker);
  if (!keys_open(world())) return;
  world().play_sound(sound(), 10, false);
  frame = 1;
  edit(G(*this).text);
}

void key_base::on_release_any() { frame = 0; }

void letter_key::on_draw() {
  draw_self();
  rb::World& w = world();
  w.set_font("fnKb");
  auto& ds = w.draw_state();
  ds.halign = rb::HAlign::Center;
  ds.valign = rb::VAlign::Top;
  ds.colour = 0;
  w.draw_text_colour(x + caption_dx(), y + kCaptionDy, std::string(1, letter()), 0, alpha);
}

// ---------------------------------------------------------------- text line

void oControlTts::on_create() {
  G(*this).text.clear();
  limit = 0;
}

void oControlTts::on_room_start() {
  world().play_sound("snklik", 10, false);
  world().stop_sound_number(13);
}

void oControlTts::on_step() {
  std::string& text = G(*this).text;
  // One character a frame, so a letter past the cap is still seen for two frames.
  if (rb::truthy(limit) && !text.empty()) text.pop_back();
  limit = text.size() > kMaxLength ? 1 : 0;
  world().platform().ad_remove_banner();
  const double look = rb::truthy(blocked) ? kBlockedAlpha : 1;
  world().each<key_base>([&](key_base& k) { k.alpha = look; });
}

bool keys_open(rb::World& w) {
  const oControlTts* line = w.first<oControlTts>();
  return !line || !rb::truthy(line->blocked);
}

void set_keys_open(rb::World& w, bool open) {
  if (oControlTts* line = w.first<oControlTts>()) line->blocked = open ? 0 : 1;
}

// Leaving within two frames of a 41st letter would carry it past the cap: trim it here.
void oControlTts::on_room_end() {
  std::string& text = G(*this).text;
  if (text.size() > kMaxLength) text.resize(kMaxLength);
}

void oControlTts::on_draw() {
  rb::World& w = world();
  const std::string& text = G(*this).text;
  const double x = w.room_width() / 2.5;
  w.draw_sprite("spoisian", 0, x, kLineY);
  w.set_font("fontJawaban");
  auto& ds = w.draw_state();
  ds.halign = rb::HAlign::Center;
  ds.valign = rb::VAlign::Middle;
  ds.colour = 16777215;
  // A long text is squeezed into its field, so it never runs under the check button.
  w.draw_text(x, kLineY, text, fit_xscale(w, "fontJawaban", text, kFieldTextW), 1);
}

// ---------------------------------------------------------------- desktop keys

key_base* key_for_code(rb::World& w, int code) {
  if (code == 32) return w.first<oSPASI>();
  if (code == 264 || code == 46) return w.first<oDEL>();
  if (code < 'A' || code > 'Z') return nullptr;
  key_base* found = nullptr;
  w.each<letter_key>([&](letter_key& k) {
    if (!found && k.letter() == code) found = &k;
  });
  return found;
}

void okbd_physical::on_key_press(int key) {
  if (key == kSpaceKey && focus_takes_keys(world())) return;  // the focused button's
  if (key_base* k = key_for_code(world(), key)) k->press();
}

void okbd_physical::on_key_release(int key) {
  if (key_base* k = key_for_code(world(), key)) k->frame = 0;
}

// ---------------------------------------------------------------- layout

std::vector<KeyPlace> keyboard_layout(double top) {
  std::vector<KeyPlace> out;
  auto row = [&](const char* letters, double x, double y) {
    for (const char* c = letters; *c; ++c, x += kPitch) out.push_back({*c, x, y});
  };
  row("QWERTYUIOP", kLeft, top);
  row("ASDFGHJKL", kLeft + kPitch / 2, top + kRowPitch);
  const double y3 = top + 2 * kRowPitch;
  out.push_back({'!', kLeft, y3});
  row("ZXCVBNM", kLeft + kWideW + 9, y3);
  out.push_back({'<', 540 - kLeft - kWideW, y3});
  out.push_back({' ', (540 - kSpaceW) / 2, top + 3 * kRowPitch});
  return out;
}

void place_keyboard(rb::RoomDef& room, double top) {
  room.place<ob_point>(0, 0);
  room.place<oControlTts>(0, 0);
  room.place<okbd_physical>(0, 0);
  for (const KeyPlace& k : keyboard_layout(top)) {
    if (k.id >= 'A' && k.id <= 'Z')
      kLetters[size_t(k.id - 'A')](room, k.x, k.y);
    else if (k.id == '!')
      room.place<oHAPUS>(k.x, k.y);
    else if (k.id == '<')
      room.place<oDEL>(k.x, k.y);
    else
      room.place<oSPASI>(k.x, k.y);
  }
}

void register_keyboard_types(rb::World& w) {
  w.set_type_defaults(letter_key::static_type(), "spkey", 0);
  w.set_type_defaults(oHAPUS::static_type(), "spoHAPUS", 0);
  w.set_type_defaults(oDEL::static_type(), "spoDEL", 0);
  w.set_type_defaults(oSPASI::static_type(), "spoSPASI", 0);
  w.set_type_defaults(ob_point::static_type(), "spob_point", -100);
  w.set_type_defaults(oControlTts::static_type(), "", -5);
  w.set_type_defaults(okbd_physical::static_type(), "", 0);
}

}  // namespace rebusan
