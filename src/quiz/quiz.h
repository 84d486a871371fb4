// quiz.h: the timed quiz screen rmQuiz: a 599-second clock, typed answers checked against the
// open step, and the best step reached kept in xyz.ini.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "runtime/world.h"
#include "screens/framing.h"

namespace rebusan {

struct Globals;

inline constexpr const char* kQuizRoom = "rmQuiz";
inline constexpr const char* kScoreFile = "xyz.ini";
// A relaxed run's best is its own, apart from the timed bests of xyz.ini: one for each relaxed clock.
inline constexpr const char* kRelaxedScoreFile = "relaxed.ini";
inline constexpr const char* kScoreSection = "score";

// ---------------------------------------------------------------- clock and time-over

// Counts `time` down from 599 once every 30 frames and shows it as m:ss.
class oTimer : public rb::Entity {
  RB_ENTITY(oTimer, rb::Entity)
  void on_create() override;
  void on_timer(int n) override;
  void on_step() override;
  void on_draw() override;
  RB_FIELDS(untimed)

  double untimed = 0;  // relaxed time without a clock: the run lasts until the player leaves
};

// Time is up: the typed text stays empty from now on, and the answer check comes 85 frames on.
class ohabis : public rb::Entity {
  RB_ENTITY(ohabis, rb::Entity)
  void on_create() override;
  void on_step() override;
  void on_timer(int n) override;
};

// The check made at time-over: only the first time-over of a run checks; later ones give up.
class omembuktikan : public rb::Entity {
  RB_ENTITY(omembuktikan, rb::Entity)
  void on_create() override;
  void on_timer(int n) override;
};

// A verdict marker shows for about a second, then fades and leaves, so the next answer typed
// over it always reads. A newer verdict replaces it at once.
class quiz_marker : public rb::Entity {
  RB_ENTITY(quiz_marker, rb::Entity)
  void on_step() override;
  RB_FIELDS(age)

  double age = 0;  // frames shown
  static constexpr double kHold = 30, kFade = 10;
};
class oTrue : public quiz_marker {
  RB_ENTITY(oTrue, quiz_marker)
};
class oFalse : public quiz_marker {
  RB_ENTITY(oFalse, quiz_marker)
};

// ---------------------------------------------------------------- lookups

using QuizGroups = std::array<std::vector<std::string>, 4>;

// A single-answer step: a right text moves `skor` on. The typed text is left as it is.
void quiz_single_lookup(rb::World& w, const std::vector<std::string>& answers);
// A four-group step: the first group holding the text is found (y1..y4). Returns the group
// (1..4), or 0 when none holds it. The typed text is emptied either way.
//
// With the texts already found per row (found[k] for group k + 1) and the step, a group holds
// several things: a second thing of a found group takes the first free row, and a second name of
// a thing already found (quiz_same_thing) fills nothing and returns kQuizAlreadyFound.
constexpr int kQuizAlreadyFound = -1;
int quiz_group_lookup(rb::World& w, const QuizGroups& groups, double step = 0,
                      const std::array<std::string, 4>* found = nullptr);
// The check at the open step `skor` with the typed text. A right single answer moves on; else
// the step's four groups, when it has them, decide; else the single answer's wrong verdict.
// Outside the steps with entries nothing changes.
void quiz_check(rb::World& w);

// ---------------------------------------------------------------- high-score file

// Five counters and their bests; a new best reaches xyz.ini in the frame it arises.
class oskor : public rb::Entity {
  RB_ENTITY(oskor, rb::Entity)
  void on_create() override;
  void on_step() override;
};

// "Rekor", or the relaxed clock's own: "Rekor 2x", "Rekor bebas".
std::string quiz_record_label(const rb::World& w);
// The stored best step for the clock the player chose (highscore of xyz.ini; a relaxed clock's of
// relaxed.ini), 0 without one; the file is not created.
double quiz_stored_best(rb::World& w);

// What a best step means to the player: the questions answered to reach it (the quiz opens at step 1).
inline double quiz_answered(double best_step) { return best_step > 1 ? best_step - 1 : 0; }
// The step this run's right answers alone reach: a question passed over moves the quiz on, and counts
// nothing.
double quiz_right_step(const Globals& g);
// This run's right answers, "Benar 7": one for each question passed, as the record counts them.
std::string quiz_count(const Globals& g);
// The time-over card's big line: this run's right answers.
std::string quiz_summary(const Globals& g);

// ---------------------------------------------------------------- the screen

// The open question, its four groups with the ones found, the best, and the screen's notes.
class oquiz : public rb::Entity {
  RB_ENTITY(oquiz, rb::Entity)
  void on_create() override;
  void on_step() override;
  void on_draw() override;
  RB_FIELDS(shown, best_seen, banner, note, repeat, flash, flash_group, bnew, skip, skip_answer, found1, found2, found3,
            found4)

  // The check's verdict, so the screen's notes follow the latest answer: group 1..4 found with
  // the typed text, or 0 for a right or wrong single answer.
  void note_check(int group, const std::string& text);
  // The open question is passed over: its answer shows for a moment, then the next one opens.
  void pass_over();
  bool can_pass_over() const;
  // Whether an answer is taken now: the clock runs and nothing stands over the question.
  bool taking_answers() const;
  std::array<std::string, 4> found() const { return {found1, found2, found3, found4}; }

  double shown = 0;                            // the step the found groups belong to
  double best_seen = -1;                       // the best when this visit began; -1 before the first step
  double banner = 0;                           // frames left of "Rekor baru!"
  double note = 0;                             // frames left of "Ketemu!"
  double repeat = 0;                           // frames left of "Sudah dijawab": a thing found before
  double flash = 0, flash_group = 0;           // the row just found grows for a moment
  double bnew = 0;                             // this run has passed the record: told once
  double skip = 0;                             // frames left of the passed-over question's answer
  std::string skip_answer;                     // that answer
  static constexpr double kSkipFrames = 45;
  std::string found1, found2, found3, found4;  // what the player typed for each found group
};

// Check button: applies the lookups at once while the clock runs. Enter does the same.
class ocekquiz : public rb::Entity {
  RB_ENTITY(ocekquiz, rb::Entity)
  std::string press_name() const override { return "Jawab"; }
  void on_create() override;
  void on_touch_press() override;
  void on_release_any() override;
  void on_key_press(int key) override;
  void on_step() override;

  void submit();
};

// Once the time is up: the quiz again from its first question. Its label is drawn on it.
class oquiz_again : public rb::Entity {
  RB_ENTITY(oquiz_again, rb::Entity)
  std::string press_name() const override { return "Main lagi"; }
  void on_create() override;
  void on_touch_press() override;
  void on_touch_release() override;
  void on_release_any() override;
  void on_draw() override;
};

// ---------------------------------------------------------------- before, past and out of a run

// Whether a run is on: the clock runs (its rules card has been left, its time is not up).
bool quiz_running(rb::World& w);

// The rules, once, before the first question: what counts and the clock. Its button (the screen's
// main one: Enter) starts the clock; until then the keys type nothing.
class oquiz_rules : public rb::Entity {
  RB_ENTITY(oquiz_rules, rb::Entity)
  void on_create() override;
  void on_room_start() override;
  void on_draw() override;

  void start();
};
class oquiz_start : public rb::Entity {
  RB_ENTITY(oquiz_start, rb::Entity)
  std::string press_name() const override { return "Mulai"; }
  bool press_main() const override { return true; }
  void on_touch_press() override;
  void on_touch_release() override;
  void on_release_any() override;
  void on_draw() override;
};

// Past the open question ("Lewati"): shown while a run can pass over it.
class oquiz_skip : public rb::Entity {
  RB_ENTITY(oquiz_skip, rb::Entity)
  std::string press_name() const override { return "Lewati"; }
  void on_create() override;
  void on_step() override;
  void on_touch_press() override;
  void on_touch_release() override;
  void on_release_any() override;
  void on_draw() override;
};

// The way back to the title: during a run it asks first (the screen stands still while it asks), and a
// second back while it asks stays.
void quiz_back(rb::World& w);

// The back key: as quiz_back, on the first frame of a press made on this screen.
class oquiz_back_key : public rb::Entity {
  RB_ENTITY(oquiz_back_key, rb::Entity)
  void on_key_press(int key) override;
};

// The title's back button, drawn at the size the other screens show it (this room is half
// scale); its touch area stays the full art, which suits a corner button.
class oquiz_back : public btn_back_title {
  RB_ENTITY(oquiz_back, btn_back_title)
  void on_draw() override;

 protected:
  void act() override;
};

class obg_quiz : public rb::Entity {
  RB_ENTITY(obg_quiz, rb::Entity)
};

void register_quiz_types(rb::World& w);
rb::RoomDef room_quiz();

}  // namespace rebusan
