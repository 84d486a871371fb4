// code_screen.cpp: "Kode Simpan" on a 540 x 960 screen, the bonus round's keyboard below its two cards:
// the code that carries this game, and the field that takes another device's code in.
#include "savecode/code_screen.h"

#include <cmath>

#include "bonus/text_fit.h"
#include "core/globals.h"
#include "core/progress.h"
#include "quiz/quiz.h"
#include "runtime/real.h"
#include "savecode/carry.h"
#include "savecode/save_code.h"
#include "screens/back_keys.h"
#include "screens/framing.h"
#include "ui/pressables.h"

namespace rebusan {

namespace {

// Positions are in room units of the 540 x 960 screen, and the Dy values are offsets from a card's
// top edge: the code sits at 110 + 86 = 196 and the two buttons under it at 110 + 190 = 300.
// Moving a card moves its text with it, but the field's kFieldY is absolute.
constexpr double kBarY = 49, kBackX = 42, kBackScale = 0.6;
constexpr double kCardX = 20, kCard1 = 110, kCard2 = 360, kTextL = 44, kTextW = 452;
constexpr double kHeadDy = 32, kCodeDy = 86, kSummaryDy = 132, kButtonsDy = 190, kNoteDy = 58;
constexpr double kCopyX = 144, kShareX = 396;
constexpr double kFieldX = 200, kFieldY = 546, kFieldTextW = 292, kUseX = 444, kUseScale = 0.9;
constexpr double kDigitsTop = 632, kLettersTop = 690;
constexpr uint32_t kWhite = 0xffffff, kGold = 0x3fd2ff, kSoft = 0xf5e6dc, kRed = 0x8c8cff, kGreen = 0x9ef0a6;
constexpr uint32_t kBarInk = 0x1d3b7a;
// on_step counts this down once a step, so at 30 frames a second the "Disalin!" label stays for
// two seconds.
constexpr double kCopiedFrames = 60;

constexpr const char* kAskNote = "Ketik kodenya dengan tombol di bawah, lalu tekan tombol hijau.";

// The drawing state is shared and keeps its last value, so each piece of text sets its font and
// alignment first. This also resets valign to Middle; a caller that wants Top sets it afterwards.
void text_at(rb::World& w, const char* font, rb::HAlign h) {
  w.set_font(font);
  w.draw_state().halign = h;
  w.draw_state().valign = rb::VAlign::Middle;
}

// "Level 42" (the level to play, as the list counts), or the whole game done.
std::string level_text(const rb::World& w, double level, bool in_sentence = false) {
  const Globals& g = G(w);
  // The stored level counts from 0 and Gimgno's first entry is how many there are: a stored 41
  // reads "Level 42", and a level equal to the total means there is none left to play.
  if (level >= g.Gimgno.at(0)) return in_sentence ? "semua level selesai" : "Semua level selesai";
  return (in_sentence ? "level " : "Level ") + rb::real_text(level + 1);
}

// What the code holds, in one line under it.
std::string summary(const rb::World& w, const SaveState& s) {
  std::string out = level_text(w, s.level) + " \u00b7 " + coin_text(s.coins) + " koin";
  // Only the first of the bests is shown, and a player with no answered quiz question sees no
  // record at all.
  if (quiz_answered(s.bests[0]) > 0) out += " \u00b7 rekor kuis " + rb::real_text(quiz_answered(s.bests[0]));
  return out;
}

// Turns a refusal into the player's message. typed is the count without dashes and matters only
// for Short, where 0 repeats the opening instruction instead of complaining. Ok gives an empty
// string.
std::string refused(CodeRead why, size_t typed) {
  switch (why) {
    case CodeRead::Short:
      return typed == 0
                 ? std::string(kAskNote)
                 : "Kode simpan terdiri dari 12 huruf dan angka; baru " + std::to_string(typed) + " yang diketik.";
    case CodeRead::Long:
      return "Kode simpan terdiri dari 12 huruf dan angka saja.";
    case CodeRead::Mistyped:
      return "Kode ini tidak cocok. Periksa lagi setiap huruf dan angkanya.";
    case CodeRead::Newer:
      return "Kode ini dari versi Rebusan yang lebih baru. Perbarui permainan dulu.";
    case CodeRead::Ok:
      break;
  }
  return {};
}

// Reads the level and coins from the globals, so it must run after carry_in has merged them. One
// message is chosen, the most important change first: a code that raises both coins and a quiz
// best reports the level and coins only.
std::string taken_in(const rb::World& w, const Carried& c) {
  const Globals& g = G(w);
  std::string out;
  if (c.level || c.coins)
    out = "Berhasil! Sekarang " + level_text(w, g.Gcatlvl.at(0), true) + ", " + coin_text(g.Gscore) + " koin.";
  else if (c.bests)
    out = "Berhasil! Rekor kuis ikut dipindahkan.";
  else if (c.settings)
    out = "Berhasil! Pengaturan ikut dipakai.";
  else
    out = "Kode dipakai. Progres di sini sudah sejauh itu, jadi tidak ada yang diturunkan.";
  return out;
}

// Dashes only group the code for reading, so "ABCD-EF" counts as 6.
size_t symbols_in(const std::string& typed) {
  size_t n = 0;
  for (char c : typed) n += c != '-';
  return n;
}

}  // namespace

// ---------------------------------------------------------------- the title's way in

void btn_kode::act() {
  if (rb::truthy(G(*this).Gcanplay)) world().goto_room(kCodeRoom);
}

// ---------------------------------------------------------------- the screen

void okode::on_create() { code = encode_save_code(current_save(world())); }

// The keyboard's text line stays and keeps its work (the cap, no banner); the field is drawn here, in the
// form a code is shown. A code has no spaces: the space bar goes.
void okode::on_room_start() {
  // This cannot be done in on_create: room_kode places okode first, before the keyboard's entities
  // exist.
  rb::World& w = world();
  if (oControlTts* line = w.first<oControlTts>()) line->visible = false;
  w.remove_all<oSPASI>();
}

void okode::on_step() {
  rb::World& w = world();
  std::string& text = G(*this).text;
  const rb::View& v = w.view(0);
  // Display pixels per room unit. With a view 540 wide at the origin k is 2, so the field's box
  // runs from 80 to 720 across and from 1042 to 1142 down.
  const double k = rb::kDisplayW / v.w;
  const auto typed = w.platform().text_field((kFieldX - 160 - v.x) * k, (kFieldY - 25 - v.y) * k,
                                             (kFieldX + 160 - v.x) * k, (kFieldY + 25 - v.y) * k, text);
  // The platform's field and the on-screen keys share one string. Whichever supplied it, the
  // result is written back to the global, so drawing, take_in and the next step see the tidied
  // form.
  text = typed ? code_in_text(*typed) : code_as_typed(text);
  if (copied > 0) --copied;
}

void okode::take_in() {
  rb::World& w = world();
  const std::string& text = G(*this).text;
  SaveState got;
  const CodeRead read = decode_save_code(text, &got);
  // A refused code changes nothing in the game, and the typed text stays in the field so the
  // player can correct it.
  if (read != CodeRead::Ok) {
    note = refused(read, symbols_in(text));
    result = -1;
    w.play_sound("snDel", 10, false);
    return;
  }
  const Carried c = carry_in(w, got);
  note = taken_in(w, c);
  result = 1;
  // The merge may have raised the level, coins or bests, so the code shown on the first card is
  // made again from the new state.
  code = encode_save_code(current_save(w));
  G(*this).text.clear();
  w.play_sound("snklik", 10, false);
}

void okode::copy() {
  // The label changes only if the platform reports that the copy worked; the click sounds either
  // way.
  copied = world().platform().copy_text(code) ? kCopiedFrames : 0;
  world().play_sound("snklik", 10, false);
}

void okode::share() {
  rb::World& w = world();
  w.platform().share_text("Kode simpan Rebusan-ku: " + code + " (" + summary(w, current_save(w)) +
                          "). Ketik di Rebusan > Kode Simpan untuk melanjutkan.");
}

// Digits from a desktop's or a browser's keys act as the on-screen digit keys; Enter takes the code in
// where no button has the keyboard's focus (a focused one is pressed by Enter itself).
void okode::on_key_press(int key) {
  // Two ranges of key codes map to the same characters: 98 gives '0' + 2 = '2'. Zero can stand for
  // "no digit" because the character '0' is itself not zero.
  const int digit = key >= '0' && key <= '9' ? key : key >= 96 && key <= 105 ? '0' + (key - 96) : 0;
  if (digit) {
    world().each<okode_digit>([&](okode_digit& d) {
      if (int(d.digit) == digit) d.press();
    });
  } else if (key == kEnterKey && !world().get(world().focus())) {
    take_in();
  }
}

void okode::on_key_release(int key) {
  // Lets go of every digit key at once, whichever digit was released.
  if ((key >= '0' && key <= '9') || (key >= 96 && key <= 105))
    world().each<okode_digit>([](okode_digit& d) { d.frame = 0; });
}

void okode::on_draw() {
  rb::World& w = world();
  w.draw_sprite("spbg_bonus", 0, 0, 0);
  w.draw_sprite("spbar_info", 0, 0, 0, 0.5);
  text_at(w, "fen_01", rb::HAlign::Center);
  w.draw_text_colour(270, kBarY, "Kode Simpan", kBarInk, 1, 0.5, 0.5);

  // The code, and what it carries.
  w.draw_sprite("spkode_card", 0, kCardX, kCard1);
  text_at(w, "fen_01", rb::HAlign::Left);
  w.draw_text_colour(kTextL, kCard1 + kHeadDy, "Kode simpanmu", kGold, 1, 0.42, 0.42);
  text_at(w, "fen_01", rb::HAlign::Center);
  // The fit is asked for in unscaled width, 452 / 0.72 or about 628, because its result is then
  // multiplied by 0.72. A long code is thus narrowed to the card while its height stays at 0.72.
  const double cs = 0.72 * fit_xscale(w, "fen_01", code, kTextW / 0.72);
  w.draw_text_colour(270, kCard1 + kCodeDy, code, kWhite, 1, cs, 0.72);
  text_at(w, "font2", rb::HAlign::Center);
  // The wrap width is doubled because the text is drawn at half size: 904 x 0.5 = 452, the card's
  // text width.
  w.draw_text_colour(270, kCard1 + kSummaryDy, summary(w, current_save(w)), kSoft, 1, 0.5, 0.5, -1, kTextW * 2);

  // A code from another device.
  w.draw_sprite("spkode_card", 0, kCardX, kCard2);
  text_at(w, "fen_01", rb::HAlign::Left);
  w.draw_text_colour(kTextL, kCard2 + kHeadDy, "Punya kode dari perangkat lain?", kGold, 1, 0.4, 0.4);
  text_at(w, "font2", rb::HAlign::Left);
  w.draw_state().valign = rb::VAlign::Top;  // one line to three, from under the heading
  // result is 1 after a code was taken in and -1 after a refusal; otherwise the instruction keeps
  // the soft colour.
  const uint32_t ink = result > 0 ? kGreen : result < 0 ? kRed : kSoft;
  w.draw_text_colour(kTextL, kCard2 + kNoteDy, note.empty() ? kAskNote : note, ink, 1, 0.5, 0.5, 58, kTextW * 2);
  w.draw_sprite("spoisian", 0, kFieldX, kFieldY);
  const std::string& text = G(*this).text;
  text_at(w, "fontJawaban", rb::HAlign::Center);
  if (text.empty())  // where the code goes
    w.draw_text_colour(kFieldX, kFieldY, "Ketik kode di sini", kWhite, 0.7, 0.85, 0.85);
  else
    w.draw_text_colour(kFieldX, kFieldY, text, kWhite, 1, fit_xscale(w, "fontJawaban", text, kFieldTextW), 1);
}

// ---------------------------------------------------------------- buttons

void okode_button::on_create() {
  // The frame shows whether the button is pressed, so it must not advance by itself.
  frame_speed = 0;
  touch_size = thumb_size(world());
}

void okode_button::on_touch_press() {
  bdown = 1;
  // A sprite with a single frame has no pressed picture; there the smaller size in on_draw is the
  // only sign of the press.
  frame = frame_count() > 1 ? 1 : 0;
}

void okode_button::on_touch_release() {
  // Acts only if the press began on this button, so a finger that slides onto it does nothing.
  // This needs on_release_any, which clears bdown, to come after this handler.
  if (rb::truthy(bdown)) act();
}

void okode_button::on_release_any() {
  bdown = 0;
  frame = 0;
}

void okode_button::on_draw() {
  rb::World& w = world();
  const double pressed = rb::truthy(bdown) ? 0.95 : 1;
  w.draw_sprite(sprite, frame, x, y, scale * pressed, scale * pressed);
  const std::string text = label();
  if (text.empty()) return;
  text_at(w, "fen_01", rb::HAlign::Center);
  w.draw_text_colour(x + 18, y - 3, text, kWhite, 1, 0.4 * pressed, 0.4 * pressed);
}

void okode_back::on_create() {
  // The base's set-up has to be called here, or the button would lose its still frame and its
  // touch size.
  okode_button::on_create();
  scale = kBackScale;  // the 1080 screens' art, at the size it has there
}

void okode_back::act() { world().goto_room(kTitleRoom); }

void okode_use::on_create() {
  okode_button::on_create();
  scale = kUseScale;  // the bonus round's check button, a little smaller within its card
}

void okode_copy::act() {
  // The buttons hold no state of the screen: they look okode up at each press and do nothing if
  // there is none.
  if (okode* screen = world().first<okode>()) screen->copy();
}

std::string okode_copy::label() const {
  const okode* screen = world().first<okode>();
  return screen && screen->copied > 0 ? "Disalin!" : "Salin";
}

void okode_share::act() {
  if (okode* screen = world().first<okode>()) screen->share();
}

void okode_use::act() {
  if (okode* screen = world().first<okode>()) screen->take_in();
}

// ---------------------------------------------------------------- digit keys

void okode_digit::on_draw() {
  draw_self();
  rb::World& w = world();
  w.set_font("fnKb");
  auto& ds = w.draw_state();
  ds.halign = rb::HAlign::Center;
  ds.valign = rb::VAlign::Top;
  // draw_text takes its colour from the shared state, unlike the draw_text_colour calls elsewhere
  // here, so it has to be set before the caption.
  ds.colour = 0;
  w.draw_text(x + 23, y + letter_key::kCaptionDy, std::string(1, char(digit)));
}

// ---------------------------------------------------------------- the room

rb::RoomDef room_kode() {
  rb::RoomDef room{kCodeRoom, 540, 960};
  room.place<okode>(0, 0);
  // The digits above the letters, in the letters' columns, as on a phone's keyboard.
  const std::vector<KeyPlace> keys = keyboard_layout(kDigitsTop);
  for (int i = 0; i < 10; ++i) {
    // Zero comes last, as on a keyboard's number row: i = 9 gives '0'. The layout must offer at
    // least ten places, its first ten being the top row.
    const char digit = "1234567890"[i];
    // place<T> cannot pass a digit along, so the maker sets it. create runs on_create before
    // returning, so digit is not yet set there. It is captured by value because the maker runs
    // later, when the room is entered.
    room.items.push_back({[digit](rb::World& w, double x, double y) -> rb::Entity& {
                            okode_digit& k = w.create<okode_digit>(x, y);
                            k.digit = digit;
                            return k;
                          },
                          keys[size_t(i)].x, kDigitsTop});
  }
  place_keyboard(room, kLettersTop);
  room.place<okode_back>(kBackX, kBarY);
  room.place<okode_copy>(kCopyX, kCard1 + kButtonsDy);
  room.place<okode_share>(kShareX, kCard1 + kButtonsDy);
  room.place<okode_use>(kUseX, kFieldY);
  room.place<oback_title>(0, 0);
  return room;
}

void register_savecode_types(rb::World& w) {
  w.set_type_defaults(btn_kode::static_type(), "spbtn_kode", -10);
  // okode paints the full background, so its depth keeps it apart from the keys at 0 and the
  // buttons at -10, which have to appear over it.
  w.set_type_defaults(okode::static_type(), "", 100);
  w.set_type_defaults(okode_back::static_type(), "spbtn_back", -10);
  w.set_type_defaults(okode_copy::static_type(), "spkode_copy", -10);
  w.set_type_defaults(okode_share::static_type(), "spkode_share", -10);
  w.set_type_defaults(okode_use::static_type(), "spocek2", -10);
  w.set_type_defaults(okode_digit::static_type(), "spkey", 0);
}

}  // namespace rebusan
