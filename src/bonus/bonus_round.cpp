// bonus_round.cpp: the round's state lives in the globals, so every entity reads the same round.
#include "bonus/bonus_round.h"

#include <cmath>

#include "bonus/keyboard.h"
#include "bonus/text_fit.h"
#include "content/bonus_pictures.h"
#include "content/bonus_table.h"
#include "content/bonus_words.h"
#include "core/globals.h"
#include "core/progress.h"
#include "picture/dancer.h"
#include "runtime/real.h"
#include "screens/back_keys.h"
#include "screens/layouts.h"
#include "settings/settings.h"
#include "ui/ask.h"
#include "ui/pressables.h"

namespace rebusan {

namespace {

constexpr uint32_t kWhite = 16777215, kRed = 255;
// Verdict colours on the result card's dark face (red in the low byte); each reads at 5:1 or more.
constexpr uint32_t kPassInk = 0x7EE08E, kRetryInk = 0x6BB4FF, kPale = 0xF0D8D0, kGold = 0x3FD2FF;
// A closed question left empty, on its dimmed row.
constexpr uint32_t kEmptyInk = 0xD8A8B0;
constexpr double kTick = 30;  // frames in one clock second
constexpr int kStripFrames = 120;
constexpr int kEnter = 13;
constexpr double kShutAlpha = 0.45;  // the check button while there is nothing to check
// Letters of 21 room pixels and more read at 14 CSS px on a phone 360 px wide (the room is 540 wide).
constexpr double kTotalScale = 0.9, kFaceLabel = 0.85, kCoverScale = 0.9, kSmallScale = 0.88;
constexpr uint32_t kFaceInk = 0x5E2D2B;  // dark ink on the gold score face
constexpr int kPassBuzz = 80;  // ms
// An answer stands between its row's number badge and its score.
constexpr double kRowTextW = 240, kBadgeDigitScale = 0.85;
// A question that closes slides its card a screen wide out as the next slides in from the other
// side, so the two texts never overlap.
constexpr double kSlide = 540;
// The survey's page: a block per question under the title, and the close button at the foot.
constexpr double kPageTitleY = 50, kBlockTop = 100, kBlockPitch = 186, kBlockH = 176, kCloseY = 900;
constexpr double kPageScale = 0.9;  // the page's texts, of the keyboard's font
// The top answers' lines within a block, close enough that a second line stands well clear of its foot.
constexpr double kTopsY = 127, kTopsPitch = 24;
constexpr double kPageLeft = 36, kPageAnswerX = 178, kPageRight = 482, kPageAnswerW = 240, kPageTopW = 304;

std::string whole(double v) { return std::to_string(std::llround(v)); }

void font(rb::World& w, const char* name, rb::HAlign h, rb::VAlign v, uint32_t colour) {
  w.set_font(name);
  auto& ds = w.draw_state();
  ds.halign = h;
  ds.valign = v;
  ds.colour = colour;
}

double level_of(const Globals& g) { return g.Gcatlvl.at(size_t(g.Gtgcat)); }

std::string& answer(Globals& g, int k) {
  std::string* all[4] = {&g.text1, &g.text2, &g.text3, &g.text4};
  return *all[k - 1];
}

double& score(Globals& g, int k) {
  double* all[4] = {&g.n1, &g.n2, &g.n3, &g.n4};
  return *all[k - 1];
}

// Buttons of this screen shrink while held.
void press_look(rb::Entity& e) { e.scale = 0.95; }

// 0 .. 1 with a soft landing.
double ease_out(double u) { return 1 - (1 - u) * (1 - u); }

// The survey's top answers laid out in at most two lines of `max_w` (letters of `px` pixels): whole answers
// to a line, the second line taking what the first cannot.
std::vector<std::string> answer_lines(const std::vector<std::string>& answers, double px, double max_w) {
  std::vector<std::string> lines;
  for (const std::string& a : answers) {
    if (!lines.empty() && (lines.size() == 2 || caps_width(lines.back() + ", " + a, px) <= max_w)) {
      lines.back() += ", " + a;
      continue;
    }
    if (!lines.empty()) lines.back() += ",";
    lines.push_back(a);
  }
  return lines;
}

// The player's answer as the survey page shows it: what it was taken as, when that is another word
// (GEDANG = PISANG); a spelling that only drops spaces needs no saying.
std::string taken_line(double cat, double level, int q, const std::string& typed) {
  const std::string seen = bonus_seen(typed);
  const auto m = bonus_take(cat, level, q, seen);
  if (!m || run_together(m->answer) == run_together(seen)) return typed;
  return seen + " = " + m->answer;
}

}  // namespace

bool survey_open(rb::World& w) { return w.exists<osurvei>(); }

void add_bonus_sprites(rb::Assets& assets) {
  const std::string emoji = assets.path("emoji");
  rb::SpriteDef strip{"spbonus_strip", kStripFrames, 540, 300, 270, 150, {}, nullptr};
  strip.make_svg = [emoji](int frame) { return bonus_picture_svg(frame, emoji); };
  assets.add_sprite(std::move(strip));
}

int bonus_frame(double level, double q) {
  if (q < 1 - rb::kEpsilon || q > 4 + rb::kEpsilon || !rb::req(q, std::round(q))) return -1;
  for (int k = 0; k < kStripFrames / 4; ++k)
    if (rb::req(level, 4 + 5 * k)) return 4 * k + int(std::round(q)) - 1;
  return -1;
}

// ---------------------------------------------------------------- controller and check button

void ocek2::on_create() {
  rb::World& w = world();
  Globals& g = G(w);
  w.create<ook>(w.room_width() / 2, kButtonY);
  g.zzz = g.xxx = g.nomor = 0;
  frame_speed = 0;
  a = 1;
  g.soal = 1;
  t = 0;
  g.n1 = g.n2 = g.n3 = g.n4 = g.nilai = 0;
  g.text1.clear();
  g.text2.clear();
  g.text3.clear();
  g.text4.clear();
  for (double y : {100, 150, 200, 250}) w.create<ojawaban>(w.room_width() / 2, y);
}

void ocek2::on_room_start() { world().play_sound("snklik", 10, false); }

void ocek2::on_step() {
  rb::World& w = world();
  Globals& g = G(w);
  if (!rb::truthy(bdone)) lv = level_of(g);
  const double level = lv;
  if (rb::req(g.Gtgcat, 0) && level >= 1 - rb::kEpsilon && level <= 129 + rb::kEpsilon) g.nomor = 5;
  if (rb::req(g.soal, 5) && !rb::truthy(bdone)) {
    // Held here every frame: the reveal starts only once soal moves past 5.
    frame = 2;
    const double starts[5] = {3, 60, 120, 180, 240};
    for (int n = 0; n < 5; ++n) timer[size_t(n)] = starts[n];
    g.xxx = 1;
    w.freeze_all<oTimer2>();
    // Out of time, the player was told to look at the score: once the message is closed the scores show.
    if (rb::truthy(btimed_out) && !w.platform().message_open()) g.soal = 6;
  }
  g.nilai = g.n1 + g.n2 + g.n3 + g.n4;
  for (int k = 1; k <= 4; ++k)
    if (rb::req(g.soal, k)) answer(g, k) = g.text;
  // A question scores what it holds now: an answer typed and taken back scores nothing.
  for (int k = 1; k <= 4; ++k) {
    const auto m = bonus_take(g.Gtgcat, level, k, bonus_seen(answer(g, k)));
    score(g, k) = m ? m->score : 0;
  }
  set_keys_open(w, rb::truthy(g.zzz));
  // Nothing to check before the first question, nor once the scores show.
  const bool revealing = g.soal > 5 + rb::kEpsilon;
  if (revealing && rb::req(frame, 2)) frame = 0;
  alpha = rb::truthy(g.zzz) && !revealing ? 1 : kShutAlpha;
  breathe(*this, a);
  if (pop > 0) pop -= 1;
}

void ocek2::on_timer(int n) {
  if (n < 0 || n > 4 || rb::truthy(bdone)) return;
  rb::World& w = world();
  t = n + 1;
  if (n < 4) {
    w.play_sound("benar", 10, false);
    return;
  }
  bdone = 1;
  Globals& g = G(w);
  const double level = lv;  // the round's own: a pass moves the level on below
  // The start button has gone by now, so the verdict button takes the band's middle alone.
  const double x = w.room_width() / 2;
  const bool pass = g.nilai >= kPassMark - rb::kEpsilon;
  if (pass) {
    w.create<oyes>(x, kButtonY);
    cur_level(g) += 1;
    progress_write_bonus(w);
    w.vibrate(kPassBuzz);
  } else {
    w.create<otdk>(x, kButtonY);
  }
  w.create<ohasil>(kPictureX, kPictureY).show(g.nilai, level);
}

void ocek2::press() {
  rb::World& w = world();
  Globals& g = G(w);
  if (!rb::truthy(g.zzz)) return;  // no question has shown yet: there is nothing to close
  frame = 1;
  // Enter arrives before the step that copies the typed text: take it here, so a letter typed in
  // the same frame still counts.
  for (int k = 1; k <= 4; ++k)
    if (rb::req(g.soal, k)) {
      answer(g, k) = g.text;
      pop_row = k;
      pop = kPopFrames;
    }
  g.soal += 1;
  g.text.clear();
}

void ocek2::on_key_press(int key) {
  if (key == kEnter && !survey_open(world()) && !focus_takes_keys(world())) press();
}

void ocek2::on_key_release(int key) {
  if (key == kEnter) frame = 0;
}

void ocek2::on_release_any() { frame = 0; }

std::string ocek2::press_name() const { return rb::req(frame, 2) ? "Lihat skor" : "Jawab"; }

const rb::TypeInfo* ocek2::contact_type() const { return &ob_point::static_type(); }

// The button breathes; a press counts within its resting size, so a near miss never becomes a press
// as the button grows.
rb::Box ocek2::touch_area() const {
  const double w = sprite_width() / 2, h = sprite_height() / 2;
  return {x - w, y - h, x + w, y + h};
}

void ocek2::on_contact(rb::Entity& marker) {
  if (!touch_area().meets(marker.sprite_box())) return;
  park(marker);
  press();
}

void ocek2::on_draw() {
  draw_self();
  rb::World& w = world();
  Globals& g = G(w);
  const bool waiting = rb::req(g.soal, 5) && !rb::truthy(bdone);
  if (waiting && rb::req(frame, 2)) {  // the score face says what it does
    font(w, "soall", rb::HAlign::Center, rb::VAlign::Middle, kFaceInk);
    w.draw_text(x, y - 3 * scale, "Lihat skor", kFaceLabel * scale, kFaceLabel * scale);
  }
  font(w, "soall", rb::HAlign::Center, rb::VAlign::Middle, kWhite);
  for (int k = 1; k <= 4; ++k) w.draw_text(72, kRowY[k - 1], std::to_string(k), kBadgeDigitScale, kBadgeDigitScale);
  if (waiting) {
    // All questions closed: the scores wait for one more press of the check button.
    w.draw_state().colour = kGold;
    w.draw_text(w.room_width() / 2, kButtonY, "Cek skor Anda!");
    w.draw_state().colour = kWhite;
  }
  w.draw_state().halign = rb::HAlign::Right;
  for (int k = 1; k <= 4; ++k)
    if (t >= k - rb::kEpsilon) w.draw_text(450, kRowY[k - 1], whole(score(g, k)));
  // A closed row's mark: sent (no verdict yet), then, with its score, on the survey's board or not.
  for (int k = 1; k <= 4; ++k) {
    if (g.soal <= k + rb::kEpsilon) continue;
    const int mark = t < k - rb::kEpsilon ? 0 : score(g, k) > 0 ? 1 : 2;
    w.draw_sprite("sprow_mark", mark, 472, kRowY[k - 1]);
  }
  // The total heads the board, where the clock stood, large enough to read on a phone.
  if (t >= 1 - rb::kEpsilon) {
    const std::string head = t >= 5 - rb::kEpsilon ? "Jumlah Skor " + whole(g.nilai) : "Jumlah Skor";
    font(w, "soall", rb::HAlign::Center, rb::VAlign::Middle, kWhite);
    w.draw_text(w.room_width() / 2, 35, head, kTotalScale, kTotalScale);
  }
  font(w, "fnKb", rb::HAlign::Center, rb::VAlign::Middle, kWhite);
  for (int k = 1; k <= 4; ++k) {
    if (g.soal <= k + rb::kEpsilon) continue;
    const std::string& a = answer(g, k);
    const double grow = rb::req(pop_row, k) ? 1 + 0.35 * pop / kPopFrames : 1;
    if (a.empty()) {  // closed with nothing typed: the row says so, or it would read as still open
      w.draw_text_colour(w.room_width() / 2, kRowY[k - 1], "(kosong)", kEmptyInk, 1, 0.9 * grow, 0.9 * grow);
      continue;
    }
    w.draw_text(w.room_width() / 2, kRowY[k - 1], a, fit_xscale(w, "fnKb", a, kRowTextW) * grow, grow);
  }
}

// ---------------------------------------------------------------- start button and rows

void ook::on_touch_press() { press_look(*this); }

void ook::on_touch_release() {
  world().create<oTimer2>(0, 0);
  world().remove(*this);
}

void ook::on_release_any() { scale = 1; }

// ---------------------------------------------------------------- result card

// With large text the card and its lines are a third larger, over the keys (which have nothing to take
// by then), where it fits whole.
void ohasil::on_create() {
  frame_speed = 0;
  if (reading_scale(world()) <= 1) return;
  scale = kLargeText;
  y = kKeyboardTop - 6 + sprite_height() * scale / 2;  // its top at the keys' top
  depth = kLargeCardDepth;
}

void ohasil::show(double round_total, double round_level) {
  total = round_total;
  level = round_level;
  bpass = total >= kPassMark - rb::kEpsilon ? 1 : 0;
  frame = rb::truthy(bpass) ? 0 : 1;
  title = rb::truthy(bpass) ? "Lulus!" : "Belum lulus";
  line = "Skor " + whole(total);  // the pass mark has its own line: "350 / 100" read as a fraction
  note = rb::truthy(bpass) ? "Batas lulus " + whole(kPassMark) + " poin"
                           : "Kurang " + whole(kPassMark - total) + " poin untuk lulus";
  relaxed = relaxed_note(world());
}

void ohasil::on_touch_press() {
  if (!survey_open(world())) bdown = 1;
}

void ohasil::on_touch_release() {
  if (!rb::truthy(bdown) || survey_open(world())) return;
  bdown = 0;
  world().create<osurvei>(0, 0).fill(level);
}

void ohasil::on_release_any() { bdown = 0; }

void ohasil::on_draw() {
  draw_self();
  rb::World& w = world();
  const double k = scale;  // 1, or larger with large text: lines and places alike
  // A relaxed run's card gives its last line to saying so, the others a little closer.
  const double up = relaxed.empty() ? 0 : 8;
  font(w, "soall", rb::HAlign::Center, rb::VAlign::Middle, rb::truthy(bpass) ? kPassInk : kRetryInk);
  w.draw_text(x, y + (-60 - up) * k, title, 1.15 * k, 1.15 * k);
  font(w, "soall", rb::HAlign::Center, rb::VAlign::Middle, kWhite);
  w.draw_text(x, y + (-22 - up) * k, line, 1.3 * k, 1.3 * k);
  font(w, "fnKb", rb::HAlign::Center, rb::VAlign::Middle, kPale);
  w.draw_text(x, y + (12 - up) * k, note, kSmallScale * k, kSmallScale * k);
  if (!relaxed.empty()) w.draw_text_colour(x, y + 30 * k, relaxed, kGold, 1, kSmallScale * k, kSmallScale * k);
  // The way to the survey's answers: the whole card takes the tap, the pill says so.
  const double held = (rb::truthy(bdown) ? 0.95 : 1) * k, pill = relaxed.empty() ? 52 : 70;
  w.draw_sprite("spbtn_survei", 0, x, y + pill * k, held);
  font(w, "fnKb", rb::HAlign::Center, rb::VAlign::Middle, kWhite);
  w.draw_text(x, y + (pill - 2) * k, "Lihat jawaban survei", kSmallScale * held, kSmallScale * held);
}

// ---------------------------------------------------------------- survey page

void osurvei::on_create() {
  rb::World& w = world();
  w.create<osurvei_close>(w.room_width() / 2, kCloseY);
  if (reading_scale(w) <= 1) return;
  for (double by : {-1.0, 1.0}) w.create<osurvei_turn>(w.room_width() / 2 + by * kTurnDx, kTurnY).by = by;
}

// The keys and the check button under the page react to the marker: keep it out of their reach.
void osurvei::on_step() {
  world().each<ob_point>([](ob_point& p) { park(p); });
}

void osurvei::fill(double round_level) {
  rb::World& w = world();
  level = round_level;
  const double px = w.assets().font_def(w.assets().font("fnKb")).size;
  for (int k = 1; k <= 4; ++k) {
    heads[size_t(k - 1)] = std::to_string(k) + ". " + bonus_question(level, k);
    tops[size_t(k - 1)] = answer_lines(bonus_top_answers(level, k), px * kPageScale, kPageTopW);
    taken[size_t(k - 1)] = taken_line(G(w).Gtgcat, level, k, answer(G(w), k));
  }
}

void osurvei::close() {
  world().remove_all<osurvei_close>();
  world().remove_all<osurvei_turn>();
  world().remove(*this);
}

void osurvei::on_draw() {
  rb::World& w = world();
  if (reading_scale(w) > 1) return draw_large();
  Globals& g = G(w);
  const double cx = w.room_width() / 2;
  w.draw_sprite("spbg_bonus", 0, 0, 0);
  font(w, "soall", rb::HAlign::Center, rb::VAlign::Middle, kGold);
  w.draw_text(cx, kPageTitleY, "Jawaban Survei", 1.2, 1.2);
  for (int k = 1; k <= 4; ++k) {
    const double top = kBlockTop + kBlockPitch * (k - 1);
    w.draw_sprite("spsurvei_card", 0, cx, top + kBlockH / 2);
    font(w, "fnKb", rb::HAlign::Center, rb::VAlign::Middle, kWhite);
    w.draw_text(cx, top + 32, heads[size_t(k - 1)], kPageScale, kPageScale, 26, 460 / kPageScale);

    font(w, "fnKb", rb::HAlign::Left, rb::VAlign::Middle, kPale);
    w.draw_text(kPageLeft, top + 84, "Jawabanmu", kPageScale, kPageScale);
    const std::string a = taken_line(g.Gtgcat, level, k, answer(g, k));
    if (a.empty()) {
      w.draw_text_colour(kPageAnswerX, top + 84, "(kosong)", kPale, 1, kPageScale, kPageScale);
    } else {
      w.draw_state().colour = kWhite;
      w.draw_text(kPageAnswerX, top + 84, a, fit_xscale(w, "fnKb", a, kPageAnswerW), 1);
    }
    font(w, "soall", rb::HAlign::Right, rb::VAlign::Middle, score(g, k) > 0 ? kPassInk : kPale);
    w.draw_text(kPageRight, top + 84, whole(score(g, k)), 1, 1);

    font(w, "fnKb", rb::HAlign::Left, rb::VAlign::Middle, kPale);
    w.draw_text(kPageLeft, top + kTopsY, "Teratas", kPageScale, kPageScale);
    w.draw_state().colour = kGold;
    const std::vector<std::string>& lines = tops[size_t(k - 1)];
    if (lines.empty()) w.draw_text(kPageAnswerX, top + kTopsY, "-", kPageScale, kPageScale);
    for (size_t i = 0; i < lines.size(); ++i) {
      const double sc = kPageScale * fit_xscale(w, "fnKb", lines[i], kPageTopW / kPageScale);
      w.draw_text(kPageAnswerX, top + kTopsY + kTopsPitch * double(i), lines[i], sc, kPageScale);
    }
  }
}

void osurvei_close::on_touch_press() { press_look(*this); }

void osurvei_close::on_touch_release() {
  if (osurvei* page = world().first<osurvei>()) page->close();
}

void osurvei_close::on_release_any() { scale = 1; }

void osurvei_close::on_draw() {
  draw_self();
  rb::World& w = world();
  font(w, "soall", rb::HAlign::Center, rb::VAlign::Middle, kWhite);
  w.draw_text(x, y - 4, "Tutup", 1.1 * scale, 1.1 * scale);
}

void bonus_back(rb::World& w) {
  if (osurvei* page = w.first<osurvei>()) return page->close();
  if (w.exists<ui_ask>()) return;
  const ocek2* round = w.first<ocek2>();
  if (!round || rb::truthy(round->bdone) || w.exists<ook>()) return w.goto_room("lvlMap");
  ui_ask& ask = w.create<ui_ask>(0, 0);
  ask.question = "Keluar dari babak bonus?";
  ask.detail = "Waktu berhenti selama kamu memilih.#Jika keluar, skor babak ini hilang.";
  ask.leave = [](rb::World& world) { world.goto_room("lvlMap"); };
}

void btn_back_bonus::on_touch_hold() {
  if (rb::truthy(enable) && rb::req(scale, 1)) press_look(0.95);
}

// The room is half the display's scale: the art at half its size is the level's button on the display.
void btn_back_bonus::on_draw() {
  if (sprite >= 0) world().draw_sprite(sprite, frame, x, y, scale * 0.5, scale * 0.5, 0, alpha);
}

rb::Box btn_back_bonus::touch_area() const {
  const double half = std::max(touch_size, sprite_width() * 0.5) / 2;
  return {x - half, y - half, x + half, y + half};
}

void ojawaban::on_draw() {
  // Created at y 100..250 in steps of 50; the art belongs on the score board's rows.
  const int k = int(std::lround((y - 100) / 50));
  if (k < 0 || k >= 4) return;
  const double soal = G(*this).soal;
  const int look = rb::req(soal, k + 1) ? 1 : soal > k + 1 + rb::kEpsilon ? 2 : 0;  // open, closed, waiting
  world().draw_sprite("spojawaban", look, x, kRowY[k]);
}

// ---------------------------------------------------------------- clock

void oTimer2::on_create() {
  Globals& g = G(*this);
  full = clock_ticks(world(), 30);
  untimed = full <= 0 ? 1 : 0;
  if (rb::truthy(untimed)) full = 30;
  g.time = 3;
  g.waktu = full;
  g.zzz = 0;
  g.xxx = 0;
  timer[0] = kTick;
  timer[1] = kTick;
}

void oTimer2::on_timer(int n) {
  Globals& g = G(*this);
  if (n == 0) {
    g.time -= 1;
    timer[0] = kTick;
  } else if (n == 1) {
    if (rb::truthy(untimed)) return;  // no clock: no ticks, no beeps
    if (g.time <= rb::kEpsilon) g.waktu -= 1;
    if (g.waktu < full - rb::kEpsilon) world().play_sound("sound0", 10, false);
    timer[1] = kTick;
  }
}

void oTimer2::on_step() {
  rb::World& w = world();
  Globals& g = G(w);
  if (rb::req(g.time, 0)) g.zzz = 1;
  if (rb::req(g.waktu, -1)) {
    g.soal = 5;
    g.xxx = 1;
    w.remove(*this);
    w.play_sound("habis", 10, false);
    w.platform().show_message("Waktu Habis!#Cek skor Anda!");
    if (ocek2* check = w.first<ocek2>()) check->btimed_out = 1;
  }
}

void oTimer2::on_draw() {
  rb::World& w = world();
  const Globals& g = G(w);
  if (!rb::truthy(g.zzz)) {
    font(w, "font10", rb::HAlign::Center, rb::VAlign::Middle, kRed);
    w.draw_text(w.room_width() / 2, 132, whole(g.time));
  }
  if (!rb::truthy(g.xxx) && g.time <= rb::kEpsilon) {
    const double tx = w.room_width() / 2.1;
    w.draw_sprite("spoTimer2", 0, tx + 18, 35);  // the panel's clock face sits left of the seconds
    font(w, "soall", rb::HAlign::Left, rb::VAlign::Middle, kWhite);
    w.draw_text(tx, 35, rb::truthy(untimed) ? "Bebas" : whole(g.waktu));
  }
}

void oTimer2b::on_create() {
  timer[0] = 5;
  timer[1] = 25;
}

// ---------------------------------------------------------------- verdict buttons

void oyes::on_create() { world().play_sound("snHore", 10, false); }
void oyes::on_touch_press() {
  if (!survey_open(world())) press_look(*this);
}
void oyes::on_touch_release() {
  if (!survey_open(world())) world().goto_room("lvl0");
}
void oyes::on_release_any() { scale = 1; }
void oyes::on_room_end() { world().stop_sound_number(8); }

void otdk::on_touch_press() {
  if (!survey_open(world())) press_look(*this);
}
void otdk::on_touch_release() {
  if (!survey_open(world())) world().restart_room();
}
void otdk::on_release_any() { scale = 1; }

// ---------------------------------------------------------------- question picture

void oimage41::on_create() {
  frame = 0;
  frame_speed = 0;
  scale = kPictureScale;
  G(*this).zzz = 0;
}

void oimage41::on_step() {
  Globals& g = G(*this);
  const double level = level_of(g);
  const bool cat0 = rb::req(g.Gtgcat, 0);
  if (cat0 && level >= 1 - rb::kEpsilon && level <= 149 + rb::kEpsilon) g.nomor = 5;
  if (rb::truthy(g.zzz) && cat0)
    if (int f = bonus_frame(level, g.soal); f >= 0) {
      frame = f;
      bshown = 1;
    }
  // Frame 0 is another round's picture: until this round's first question has its own, the cover.
  const double now = rb::truthy(bshown) ? frame : -1;
  if (!rb::req(now, shown)) {
    old = shown;
    old_q = shown_q;
    shown = now;
    swap = kSwapFrames;
  }
  const bool open = g.soal >= 1 - rb::kEpsilon && g.soal <= 4 + rb::kEpsilon;
  shown_q = rb::truthy(bshown) && open ? std::round(g.soal) : 0;
  if (swap > 0) swap -= 1;
}

void oimage41::draw_face(double face, double q, double dx, double alpha) {
  rb::World& w = world();
  const Globals& g = G(w);
  const double cx = x + dx;
  if (face < 0) {
    w.draw_sprite(w.assets().sprite("spbonus_cover"), 0, cx, y, 1, 1, 0, alpha);
    font(w, "soall", rb::HAlign::Center, rb::VAlign::Middle, kWhite);
    w.draw_text_colour(cx, y - 66, "BABAK BONUS", kGold, alpha, 1.2, 1.2);
    font(w, "fnKb", rb::HAlign::Center, rb::VAlign::Middle, kWhite);
    const double ticks = clock_ticks(w, 30);
    const std::string clock = ticks > 0 ? "4 soal, waktu " + whole(ticks) + " detik" : "4 soal, tanpa batas waktu";
    w.draw_text_colour(cx, y - 31, clock, kWhite, alpha, kCoverScale, kCoverScale);
    // How points come, said once: a survey's answers score by how many people gave them.
    w.draw_text_colour(cx, y + 1, "Makin umum jawabanmu,", kPale, alpha, kCoverScale, kCoverScale);
    w.draw_text_colour(cx, y + 27, "makin besar poinnya", kPale, alpha, kCoverScale, kCoverScale);
    static const std::string goal = "Perlu " + whole(kPassMark) + " poin untuk lulus";
    w.draw_text_colour(cx, y + 60, goal, kGold, alpha, kCoverScale, kCoverScale);
    return;
  }
  w.draw_sprite(sprite, face, cx, y, scale, scale, 0, alpha);
  if (q < 1) return;
  const std::string& text = bonus_question(level_of(g), int(q));
  if (text.empty()) return;
  w.draw_sprite(w.assets().sprite("spsoal_badge"), 0, cx, kSoalY, 1, 1, 0, alpha);
  font(w, "fnKb", rb::HAlign::Center, rb::VAlign::Middle, kWhite);
  w.draw_text_colour(cx, kSoalY, "Soal " + whole(q) + " dari 4", kGold, alpha, kSmallScale, kSmallScale);
  w.draw_text_colour(cx, kQuestionY, text, kWhite, alpha, 1, 1, 30, 500);
}

void oimage41::on_draw() {
  if (world().exists<ohasil>()) return;  // the result card stands in the picture's place
  if (swap <= 0) return draw_face(shown, shown_q, 0, 1);
  const double e = ease_out(1 - swap / kSwapFrames);
  const double slide = reduced_motion(world()) ? 0 : kSlide;  // less motion: a cross-fade in place
  draw_face(old, old_q, -e * slide, 1 - e);
  draw_face(shown, shown_q, (1 - e) * slide, e);
}

// ---------------------------------------------------------------- screen

void register_bonus_types(rb::World& w) {
  register_keyboard_types(w);
  w.set_type_defaults(obg_bonus::static_type(), "spbg_bonus", 1000);
  w.set_type_defaults(ojawaban::static_type(), "", 50);
  w.set_type_defaults(oimage41::static_type(), "spbonus_strip", 40);
  w.set_type_defaults(ocek2::static_type(), "spocek2", 0);
  w.set_type_defaults(ook::static_type(), "spook", -10);
  w.set_type_defaults(oTimer2::static_type(), "", -20);
  w.set_type_defaults(oTimer2b::static_type(), "", 0);
  w.set_type_defaults(oyes::static_type(), "spoyes", -30);
  w.set_type_defaults(otdk::static_type(), "spotdk", -30);
  w.set_type_defaults(ohasil::static_type(), "spohasil", 20);
  // The page lies over everything of the round, the marker included.
  w.set_type_defaults(osurvei::static_type(), "", -1000);
  w.set_type_defaults(osurvei_close::static_type(), "spbtn_tutup", -1001);
  w.set_type_defaults(osurvei_turn::static_type(), "spbtn_tutup", -1001);
  w.set_type_defaults(oback_bonus::static_type(), "", 0);
  w.set_type_defaults(btn_back_bonus::static_type(), "spbtn_back", -1002);  // over the survey's page too
}

rb::RoomDef room_rm1() {
  rb::RoomDef room{"rm1", 540, 960};
  room.place<obg_bonus>(0, 0);
  room.place<oimage41>(kPictureX, kPictureY);
  place_keyboard(room, kKeyboardTop);
  room.place<ocek2>(kCheckX, kCheckY);
  room.place<oback_bonus>(0, 0);  // a way out before the verdict: the list screen
  room.place<btn_back_bonus>(40, 40);
  return room;
}

}  // namespace rebusan
