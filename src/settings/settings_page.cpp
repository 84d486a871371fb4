// settings_page.cpp: the page's cards and choices. A choice is stored the moment it is tapped.
#include "settings/settings_page.h"

#include <iterator>

#include "a11y/a11y.h"
#include "core/globals.h"
#include "runtime/real.h"
#include "savecode/code_screen.h"
#include "screens/back_keys.h"
#include "screens/framing.h"
#include "settings/settings.h"
#include "ui/pressables.h"

namespace rebusan {

namespace {

constexpr double kDepth = -50000000;  // over everything a screen draws, the win overlay included
constexpr uint32_t kHeadingInk = 0x1d3b7a, kNoteInk = 0x6e4d4a, kChoiceInk = 0x5e2d2b, kWhite = 0xffffff;
constexpr double kBarY = 100, kBackX = 80;
constexpr double kCardX = 60, kCardTop = 232, kCardPitch = 346, kCardW = 960;
constexpr double kNameDy = 58, kNoteDy = 114, kChoiceDy = 232, kChoicePad = 24;
constexpr double kNameScale = 0.8, kNoteScale = 1, kChoiceScale = 0.7, kChoiceLine = 54;
constexpr double kLinkY = 1690, kLinkNoteY = 1800;  // the save code's way, under the cards

struct Row {
  SettingRow row;
  const char* name;
  const char* note;
  std::vector<const char*> choices;  // in the order of the setting's values (sound: on, then off)
};

const std::vector<Row>& rows() {
  static const std::vector<Row> all = {
      {SettingRow::Sound, "Suara", "Bunyi dan getar permainan", {"Nyala", "Mati"}},
      {SettingRow::TextSize, "Ukuran teks", "Teks layar bacaan dan pesan", {"Normal", "Besar"}},
      {SettingRow::Motion, "Gerakan", "Animasi di layar", {"Ikuti#perangkat", "Dikurangi", "Penuh"}},
      {SettingRow::Relaxed, "Waktu santai", "Jam babak bonus dan kuis", {"Biasa", "2x lebih#lama", "Tanpa#batas"}},
  };
  return all;
}

double card_top(size_t k) { return kCardTop + kCardPitch * double(k); }

// The value a row holds now, as the index of its choice.
int current(const rb::World& w, SettingRow row) {
  const PlayerSettings& s = player_settings(w);
  switch (row) {
    case SettingRow::Sound:
      return w.sound_on() ? 0 : 1;
    case SettingRow::TextSize:
      return int(s.text_size);
    case SettingRow::Motion:
      return int(s.motion);
    case SettingRow::Relaxed:
      return int(s.relaxed);
  }
  return 0;
}

void text_state(rb::World& w, const char* font, rb::HAlign h) {
  w.set_font(font);
  w.draw_state().halign = h;
  w.draw_state().valign = rb::VAlign::Middle;
}

}  // namespace

// ---------------------------------------------------------------- the gear

void btn_settings::act() {
  if (rb::truthy(G(*this).Gcanplay)) open_settings(world());
}

void open_settings(rb::World& w) {
  if (!settings_open(w)) w.create<osettings>(w.view(0).x, w.view(0).y);
}

bool settings_open(rb::World& w) { return w.exists<osettings>(); }

// ---------------------------------------------------------------- the page

void osettings::on_create() {
  rb::World& w = world();
  // The keys (Enter, Space) and the pointer's shape serve the page as they serve every screen.
  for (rb::Entity* e : w.live_entities())
    if (e != this && !e->frozen && !e->over_layers()) {
      e->frozen = true;
      held.push_back(e->handle());
    }
  depth = kDepth;
  w.create<osettings_back>(x + kBackX, y + kBarY).depth = kDepth - 1;
  const double left = x + kCardX + kChoicePad, inner = kCardW - 2 * kChoicePad;
  for (size_t k = 0; k < rows().size(); ++k) {
    const Row& r = rows()[k];
    const size_t n = r.choices.size();
    const int sprite = w.assets().sprite(n == 2 ? "spsetting_choice2" : "spsetting_choice3");
    const double cw = w.assets().sprite_def(sprite).width - 16;  // the art's badge reaches past the pill
    const double gap = n > 1 ? (inner - double(n) * cw) / double(n - 1) : 0;
    for (size_t i = 0; i < n; ++i) {
      osetting_choice& c =
          w.create<osetting_choice>(left + cw / 2 + (cw + gap) * double(i), y + card_top(k) + kChoiceDy);
      c.sprite = sprite;
      c.frame_speed = 0;
      c.depth = kDepth - 1;
      c.row = double(r.row);
      c.value = double(i);
      c.label = r.choices[i];
    }
  }
  if (w.room_name() == kTitleRoom) w.create<osetting_link>(x + w.room_width() / 2, y + kLinkY).depth = kDepth - 1;
}

void osettings::on_step() {
  if (!rb::truthy(bclose)) return;
  rb::World& w = world();
  w.remove_all<osetting_choice>();
  w.remove_all<osetting_link>();
  w.remove_all<osettings_back>();
  for (rb::Handle h : held)
    if (rb::Entity* e = w.get(h)) e->frozen = false;
  w.remove(*this);
}

// Back closes the page, on the release of a press made while it was open.
void osettings::on_key_press(int key) {
  if (key == kBackKey) back_down = true;
}

void osettings::on_key_release(int key) {
  if (key == kBackKey && back_down) close();
}

void osettings::on_draw() {
  rb::World& w = world();
  w.draw_sprite("spbg_info", 0, x, y);
  w.draw_sprite("spbar_info", 0, x, y);
  text_state(w, "fen_01", rb::HAlign::Center);
  w.draw_text_colour(x + w.room_width() / 2, y + kBarY, "Pengaturan", kHeadingInk, 1, 0.8, 0.8);
  for (size_t k = 0; k < rows().size(); ++k) {
    const Row& r = rows()[k];
    const double top = y + card_top(k), left = x + kCardX + kChoicePad + 8;
    w.draw_sprite("spsetting_card", 0, x + kCardX, top);
    text_state(w, "fen_01", rb::HAlign::Left);
    w.draw_text_colour(left, top + kNameDy, r.name, kHeadingInk, 1, kNameScale, kNameScale);
    text_state(w, "font2", rb::HAlign::Left);
    w.draw_text_colour(left, top + kNoteDy, r.note, kNoteInk, 1, kNoteScale, kNoteScale);
  }
  if (w.exists<osetting_link>()) {
    text_state(w, "font2", rb::HAlign::Center);
    w.draw_text_colour(x + w.room_width() / 2, y + kLinkNoteY, "Pindahkan progres ke perangkat lain", kNoteInk, 1,
                       kNoteScale, kNoteScale);
  }
}

// ---------------------------------------------------------------- choices

std::string osetting_choice::press_name() const {
  std::string name = label;
  for (char& c : name)
    if (c == '#') c = ' ';
  for (const Row& r : rows())
    if (int(r.row) == int(row)) name = std::string(r.name) + ": " + name;
  return chosen() ? name + ", dipilih" : name;
}

bool osetting_choice::chosen() const { return current(world(), SettingRow(int(row))) == int(value); }

void osetting_choice::choose() {
  rb::World& w = world();
  PlayerSettings s = player_settings(w);
  s.sound = w.sound_on();
  const int v = int(value);
  switch (SettingRow(int(row))) {
    case SettingRow::Sound:
      s.sound = v == 0;
      break;
    case SettingRow::TextSize:
      s.text_size = TextSize(v);
      break;
    case SettingRow::Motion:
      s.motion = Motion(v);
      break;
    case SettingRow::Relaxed:
      s.relaxed = Relaxed(v);
      break;
  }
  settings_write(w, s);               // a failed write is told like any save; the choice holds for the run
  w.play_sound("snklik", 10, false);  // heard once the sound is on: the switch answers
}

void osetting_choice::on_touch_press() {
  bdown = 1;
  scale = 0.95;
}

void osetting_choice::on_touch_release() {
  if (rb::truthy(bdown)) choose();
}

void osetting_choice::on_release_any() {
  bdown = 0;
  scale = 1;
}

void osetting_choice::on_draw() {
  rb::World& w = world();
  const bool on = chosen();
  w.draw_sprite(sprite, on ? 1 : 0, x, y, scale, scale);
  text_state(w, "fen_01", rb::HAlign::Center);
  const double s = kChoiceScale * scale;
  w.draw_text_colour(x, y, label, on ? kWhite : kChoiceInk, 1, s, s, kChoiceLine * scale);
}

// ---------------------------------------------------------------- the save code

void osetting_link::on_touch_press() {
  bdown = 1;
  scale = 0.95;
}

void osetting_link::on_touch_release() {
  if (rb::truthy(bdown)) world().goto_room(kCodeRoom);
}

void osetting_link::on_release_any() {
  bdown = 0;
  scale = 1;
}

void osetting_link::on_draw() {
  rb::World& w = world();
  w.draw_sprite(sprite, 0, x, y, scale, scale);
  text_state(w, "fen_01", rb::HAlign::Center);
  w.draw_text_colour(x, y, "Kode Simpan", kChoiceInk, 1, kChoiceScale * scale, kChoiceScale * scale);
}

// ---------------------------------------------------------------- back

void osettings_back::on_create() {
  touch_size = thumb_size(world());
  frame_speed = 0;
}

void osettings_back::on_touch_press() {
  bdown = 1;
  scale = 0.95;
}

void osettings_back::on_touch_release() {
  if (!rb::truthy(bdown)) return;
  if (osettings* page = world().first<osettings>()) page->close();
}

void osettings_back::on_release_any() {
  bdown = 0;
  scale = 1;
}

void register_settings_types(rb::World& w) {
  w.set_type_defaults(btn_settings::static_type(), "spbtn_settings", -10);
  w.set_type_defaults(osettings::static_type(), "", kDepth);
  w.set_type_defaults(osetting_choice::static_type(), "spsetting_choice2", kDepth - 1);
  w.set_type_defaults(osettings_back::static_type(), "spbtn_back", kDepth - 1);
  w.set_type_defaults(osetting_link::static_type(), "spsetting_link", kDepth - 1);
}

}  // namespace rebusan
