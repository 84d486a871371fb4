// quiz_screen.cpp: what the player sees and touches on rmQuiz. The verdict markers sit at the
// room's centre, so the texts above keep clear of it and the typed line is drawn over it.
#include <cmath>

#include "bonus/keyboard.h"
#include "content/bonus_words.h"
#include "core/globals.h"
#include "quiz/quiz.h"
#include "quiz/table.h"
#include "runtime/real.h"
#include "screens/back_keys.h"
#include "settings/settings.h"
#include "ui/pressables.h"

namespace rebusan {

namespace {

constexpr uint32_t kWhite = 16777215, kPale = 0xF0D8D0, kFound = 0x90F0A0, kGold = 0x40D8FF, kDim = 0xC8A8B0;
constexpr double kStepY = 92, kQuestionY = 150, kGroupsY = 212, kRowTop = 252, kRowPitch = 33;
constexpr double kNoteY = 396;  // just above the markers
// The run's count and the record, in the top band either side of the clock.
constexpr double kCountX = 140, kRecordX = 460, kBadgeY = 34;
// After the time is up: a card in the question's place, and the button to play again under it,
// clear of the typed line.
constexpr double kOverY = 290, kAgainY = 468, kLargeCard = 1.25;
constexpr double kWrap = 480;
constexpr double kBannerFrames = 75, kNoteFrames = 45, kFlashFrames = 12;
constexpr double kCheckX = 456, kCheckY = 555, kKeyboardTop = 640;
constexpr int kEnter = 13;
// The smallest scales at which the two faces read at 14 CSS px on a phone 360 px wide (21 room pixels).
constexpr double kReadSoall = 0.82, kReadKb = 0.88;

std::string whole(double v) { return std::to_string(std::llround(v)); }

void font(rb::World& w, const char* name, rb::HAlign h, uint32_t colour) {
  w.set_font(name);
  auto& ds = w.draw_state();
  ds.halign = h;
  ds.valign = rb::VAlign::Middle;
  ds.colour = colour;
}

double step_of(const Globals& g) { return std::round(g.skor); }

// A found group's row: what the player typed, and what it was taken as when that is another word
// (LOR = UTARA).
std::string found_line(const std::vector<std::string>& group, const std::string& typed) {
  const std::string* name = quiz_named(group, typed);
  if (!name || run_together(*name) == run_together(typed)) return typed;
  return typed + " = " + *name;
}

}  // namespace

std::string quiz_count(const Globals& g) { return "Benar " + whole(quiz_answered(quiz_right_step(g))); }

std::string quiz_summary(const Globals& g) { return quiz_count(g) + " soal"; }

// ---------------------------------------------------------------- question and found groups

void oquiz::on_create() {
  Globals& g = G(*this);
  g.y1 = g.y2 = g.y3 = g.y4 = 0;
  shown = g.skor;
}

void oquiz::note_check(int group, const std::string& text) {
  // A newer verdict ends the older notes.
  banner = note = flash = repeat = 0;
  if (group == kQuizAlreadyFound) repeat = kNoteFrames;
  if (group < 1 || group > 4) return;
  std::string* all[4] = {&found1, &found2, &found3, &found4};
  *all[group - 1] = text;
  note = kNoteFrames;
  flash = kFlashFrames;
  flash_group = group;
}

void oquiz::on_step() {
  rb::World& w = world();
  Globals& g = G(w);
  // Found groups belong to their step: a new step starts with none.
  if (!rb::req(g.skor, shown)) {
    g.y1 = g.y2 = g.y3 = g.y4 = 0;
    found1.clear();
    found2.clear();
    found3.clear();
    found4.clear();
    shown = g.skor;
  }
  // The keeper steps first, so the first look already has the stored (or first-run) best. A record
  // is there to beat once a run has answered one question; the run that first passes it is told so.
  if (best_seen < 0) best_seen = g.high;
  if (!rb::truthy(bnew) && quiz_answered(best_seen) >= 1 && quiz_right_step(g) > best_seen + rb::kEpsilon) {
    bnew = 1;
    banner = kBannerFrames;
    w.play_sound("benar", 10, false);
  }
  for (double* left : {&banner, &note, &flash, &repeat})
    if (*left > 0) *left -= 1;
  // A question passed over shows its answer for a moment, then the next one opens; it counts nothing.
  if (skip > 0 && (skip -= 1) <= 0 && quiz_running(w)) {
    g.skor = std::round(g.skor) + 1;
    g.lewati += 1;
  }
  if (!quiz_running(w)) skip = 0;
  // The keys rest before the run and while something stands over the question; after time-over they
  // type as ever, into a line that time-over empties.
  set_keys_open(w, taking_answers() || w.exists<ohabis>());
  // Time is up: the player is told how it went and may play again at once. A verdict still showing
  // would lie over the button.
  if (w.exists<ohabis>() && !w.exists<oquiz_again>()) {
    w.remove_all<quiz_marker>();
    w.create<oquiz_again>(w.room_width() / 2, kAgainY);
  }
}

namespace {

// Time is up: a card in the question's place says how the run went.
// With large text its lines are a third larger on a card a quarter larger, over the keys (which take
// nothing by then), where it fits whole.
void draw_time_over(rb::World& w, const Globals& g, bool record) {
  const double cx = w.room_width() / 2, t = reading_scale(w), k = t > 1 ? kLargeCard : 1;
  const int card = w.assets().sprite("spquiz_over");
  const double half = card >= 0 ? w.assets().sprite_def(card).height * k / 2 : 0;
  const double cy = t > 1 ? kKeyboardTop - 6 + half : kOverY;  // its top at the keys' top
  w.draw_sprite(card, 0, cx, cy, k, k);
  font(w, "soall", rb::HAlign::Center, kGold);
  w.draw_text(cx, cy - 72 * k, "Waktu habis!", 1.2 * t, 1.2 * t);
  font(w, "soall", rb::HAlign::Center, kWhite);
  w.draw_text(cx, cy - 12 * k, quiz_summary(g), 1.5 * t, 1.5 * t);
  if (record) {
    font(w, "soall", rb::HAlign::Center, kGold);
    w.draw_text(cx, cy + 48 * k, "Rekor baru!", t, t);
  } else {
    font(w, "fnKb", rb::HAlign::Center, kPale);
    w.draw_text(cx, cy + 48 * k, quiz_record_label(w) + " " + whole(quiz_answered(g.high)) + " soal", t, t);
  }
  if (const std::string note = relaxed_note(w); !note.empty()) {  // a relaxed run says so
    font(w, "fnKb", rb::HAlign::Center, kGold);
    w.draw_text(cx, cy + 90 * k, note, 0.9 * t, 0.9 * t);
  }
}

}  // namespace

void oquiz::on_draw() {
  rb::World& w = world();
  const Globals& g = G(w);
  const double cx = w.room_width() / 2;
  const double n = step_of(g);
  const bool over = w.exists<ohabis>();
  const bool shown_now = !over && !w.exists<oquiz_rules>();  // the rules card stands before the first
  const QuizStep* single = shown_now ? quiz_single(n) : nullptr;
  const auto* groups = shown_now ? quiz_groups(n) : nullptr;
  bool finished = false;

  w.draw_sprite("spquiz_badge", 0, kCountX, kBadgeY);
  w.draw_sprite("spquiz_badge", 0, kRecordX, kBadgeY);
  font(w, "soall", rb::HAlign::Center, kWhite);
  w.draw_text(kCountX, kBadgeY, quiz_count(g), kReadSoall, kReadSoall);
  w.draw_state().colour = kGold;
  w.draw_text(kRecordX, kBadgeY, "Rekor " + whole(quiz_answered(g.high)), kReadSoall, kReadSoall);

  font(w, "soall", rb::HAlign::Center, kPale);
  if (single || groups) w.draw_text(cx, kStepY, single ? "SOAL " + whole(n) : "SOAL TERAKHIR", kReadSoall, kReadSoall);

  font(w, "fnKb", rb::HAlign::Center, kWhite);
  if (single) w.draw_text(cx, kQuestionY, single->question, 1, 1, 30, kWrap);

  if (groups) {
    const double* flags[4] = {&g.y1, &g.y2, &g.y3, &g.y4};
    const std::string* words[4] = {&found1, &found2, &found3, &found4};
    const std::string head = quiz_group_question(n);
    font(w, "fnKb", rb::HAlign::Center, single ? kGold : kWhite);
    if (single)
      w.draw_text(cx, kGroupsY, "Bonus: " + head, kReadKb, kReadKb, 26, kWrap / kReadKb);
    else
      w.draw_text(cx, kQuestionY, head, 1, 1, 30, kWrap);
    int found = 0;
    for (int k = 0; k < 4; ++k) {
      const double y = kRowTop + kRowPitch * k;
      const bool hit = rb::truthy(*flags[k]);
      const double sc = kReadKb * (rb::req(flash_group, k + 1) ? 1 + 0.3 * flash / kFlashFrames : 1);
      found += hit ? 1 : 0;
      font(w, "fnKb", rb::HAlign::Right, hit ? kFound : kDim);
      w.draw_text(150, y, std::to_string(k + 1) + ".", kReadKb, kReadKb);
      w.draw_state().halign = rb::HAlign::Left;
      const std::string& word = words[k]->empty() ? (*groups)[size_t(k)].front() : *words[k];
      w.draw_text(162, y, hit ? found_line((*groups)[size_t(k)], word) : "? ? ?", sc, sc);
    }
    finished = found == 4 && !single;  // the last step: nothing comes after it
  }

  if (over) {
    draw_time_over(w, g, rb::truthy(bnew));
  } else if (skip > 0) {
    font(w, "soall", rb::HAlign::Center, kGold);
    w.draw_text(cx, kNoteY, "Jawaban: " + skip_answer, 0.9, 0.9);
  } else if (finished) {
    font(w, "soall", rb::HAlign::Center, kFound);
    w.draw_text(cx, kNoteY, "Hebat, semua terjawab!", kReadSoall, kReadSoall);
  } else if (banner > 0) {
    font(w, "soall", rb::HAlign::Center, kGold);
    w.draw_text(cx, kNoteY, "Rekor baru!", 1.1, 1.1);
  } else if (note > 0) {
    font(w, "soall", rb::HAlign::Center, kFound);
    w.draw_text(cx, kNoteY, "Ketemu!", 1, 1);
  } else if (repeat > 0) {
    font(w, "soall", rb::HAlign::Center, kPale);
    w.draw_text(cx, kNoteY, "Sudah dijawab", 0.9, 0.9);
  }
  font(w, "soall", rb::HAlign::Left, kWhite);  // the clock takes its vertical alignment from here
}

// ---------------------------------------------------------------- check button

void ocekquiz::on_create() {
  frame = 0;
  frame_speed = 0;
}

void ocekquiz::submit() {
  rb::World& w = world();
  // Only while the keys type (the clock runs, nothing stands over the question); an empty line is no
  // answer yet.
  const oquiz* screen = w.first<oquiz>();
  if (!(screen ? screen->taking_answers() : quiz_running(w)) || G(w).text.empty()) return;
  w.play_sound("snklik", 10, false);
  quiz_check(w);
  // The lookups leave a single answer on the line; a player who pressed check wants it taken,
  // as the bonus round's check button takes it, so the next answer starts on an empty line.
  G(w).text.clear();
}

void ocekquiz::on_touch_press() {
  frame = 1;
  submit();
}

void ocekquiz::on_release_any() { frame = 0; }

void ocekquiz::on_key_press(int key) {
  if (key == kEnter && !focus_takes_keys(world())) submit();  // else the focused button's
}

void ocekquiz::on_step() {
  const oquiz* screen = world().first<oquiz>();
  alpha = (screen ? screen->taking_answers() : quiz_running(world())) ? 1 : 0.45;
}

// ---------------------------------------------------------------- again

void oquiz_again::on_create() { scale = 1; }
void oquiz_again::on_touch_press() { scale = 0.95; }
void oquiz_again::on_touch_release() {
  G(*this).bquiz_again = 1;
  world().restart_room();
}
void oquiz_again::on_release_any() { scale = 1; }

void oquiz_again::on_draw() {
  draw_self();
  font(world(), "soall", rb::HAlign::Center, kWhite);
  world().draw_text(x + 26 * scale, y - 4 * scale, "Main lagi", scale, scale);  // right of the art's icon
}

// ---------------------------------------------------------------- screen

void register_quiz_types(rb::World& w) {
  register_keyboard_types(w);
  w.set_type_defaults(obg_quiz::static_type(), "spbg_bonus", 1000);
  // Behind every text, so the typed line and the notes read over them.
  w.set_type_defaults(oTrue::static_type(), "spoTrue", 30);
  w.set_type_defaults(oFalse::static_type(), "spoFalse", 30);
  w.set_type_defaults(ocekquiz::static_type(), "spocek2", 0);
  w.set_type_defaults(oquiz::static_type(), "", -10);
  w.set_type_defaults(oquiz_back::static_type(), "spbtn_back", -10);
  w.set_type_defaults(oTimer::static_type(), "", -20);
  w.set_type_defaults(ohabis::static_type(), "", 0);
  w.set_type_defaults(omembuktikan::static_type(), "", 0);
  w.set_type_defaults(oskor::static_type(), "", 0);
  w.set_type_defaults(oquiz_back_key::static_type(), "", 0);
  w.set_type_defaults(oquiz_again::static_type(), "spquiz_again", -30);
  w.set_type_defaults(oquiz_rules::static_type(), "spquiz_over", 20);
  w.set_type_defaults(oquiz_start::static_type(), "spquiz_start", -30);
  w.set_type_defaults(oquiz_skip::static_type(), "spquiz_skip", -30);
}

rb::RoomDef room_quiz() {
  rb::RoomDef room{kQuizRoom, 540, 960};
  room.place<obg_quiz>(0, 0);
  room.place<oskor>(0, 0);  // first: the quiz starts at step 1
  room.place<oquiz>(0, 0);
  place_keyboard(room, kKeyboardTop);
  room.place<ocekquiz>(kCheckX, kCheckY);
  room.place<oquiz_rules>(270, 290);  // it starts the clock
  room.place<oquiz_skip>(455, 88);
  room.place<oquiz_back>(34, 34);
  room.place<oquiz_back_key>(0, 0);
  return room;
}

}  // namespace rebusan
