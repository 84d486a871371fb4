// The save code: what it carries comes back whole, every slip of one character is refused, taking a
// code in never takes anything back, and the screen carries a game from one device to another.
#include "savecode/save_code.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/progress.h"
#include "quiz/quiz.h"
#include "savecode/carry.h"
#include "savecode/code_screen.h"
#include "support/sim.h"

namespace rebusan {
namespace {

SaveState state(double level, double coins, std::array<double, 5> bests = {}, PlayerSettings settings = {}) {
  SaveState s;
  s.level = level;
  s.coins = coins;
  s.bests = bests;
  s.settings = settings;
  return s;
}

const PlayerSettings kAllSet{false, TextSize::Large, Motion::Full, Relaxed::Untimed};

TEST(SaveCode, CarriesWhatItHoldsAndReadsAsAPlayerTypesIt) {
  struct Case {
    const char* name;
    SaveState in, out;  // out: what the code gives back (a count past what it holds, as its most)
  } const cases[] = {
      {"a new game", state(0, 50), state(0, 50)},
      {"level 42 with its quiz", state(41, 215, {12, 1, 1, 1, 1}), state(41, 215, {12, 1, 1, 1, 1})},
      {"the whole game, every setting changed", state(130, 700, {85, 1, 1, 1, 1}, kAllSet),
       state(130, 700, {85, 1, 1, 1, 1}, kAllSet)},
      {"counts a hand edit made huge",
       state(1e9, 1e308, {1e6, 7, 0, 0, 1}, {true, TextSize::Normal, Motion::Reduced, Relaxed::Double}),
       state(kCodeMaxLevel, kCodeMaxCoins, {kCodeMaxQuiz, 1, 0, 0, 1},
             {true, TextSize::Normal, Motion::Reduced, Relaxed::Double})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string code = encode_save_code(c.in);
    ASSERT_EQ(code.size(), 14u) << code;  // three groups of four
    SaveState got;
    ASSERT_EQ(decode_save_code(code, &got), CodeRead::Ok) << code;
    EXPECT_EQ(got, c.out);
    // As a player types it: small letters, spaces, no dashes; O for 0, I or L for 1, U for V.
    std::string typed;
    for (char ch : code) {
      if (ch == '-') {
        typed += ' ';
        continue;
      }
      const char loose = ch == '0' ? 'o' : ch == '1' ? 'l' : ch == 'V' ? 'u' : char(std::tolower(ch));
      typed += loose;
    }
    EXPECT_EQ(decode_save_code(typed, &got), CodeRead::Ok) << typed;
    EXPECT_EQ(got, c.out);
    EXPECT_EQ(code_as_typed(typed), code);
    EXPECT_EQ(code_in_text("Kode simpan Rebusan-ku: " + code + " (level 42). Ketik di Rebusan."), code);
  }
  for (char ch : std::string(kCodeSymbols)) EXPECT_EQ(std::string(1, ch), code_as_typed(std::string(1, ch)));
  EXPECT_EQ(code_as_typed("k7qm4x"), "K7QM-4X");
}

TEST(SaveCode, EverySlipOfOneCharacterIsRefused) {
  const std::string symbols = kCodeSymbols;
  for (const SaveState& s : {state(0, 50), state(41, 215, {12, 1, 1, 1, 1}), state(130, 700, {85, 1}, kAllSet)}) {
    std::string code = encode_save_code(s);
    code.erase(std::remove(code.begin(), code.end(), '-'), code.end());
    SCOPED_TRACE(code);
    SaveState got;
    int slips = 0;
    const auto refused = [&](const std::string& typed, CodeRead why) {
      ++slips;
      EXPECT_EQ(decode_save_code(typed, &got), why) << typed;
    };
    for (size_t at = 0; at < code.size(); ++at) {
      for (char other : symbols)
        if (other != code[at]) refused(code.substr(0, at) + other + code.substr(at + 1), CodeRead::Mistyped);
      refused(code.substr(0, at) + '!' + code.substr(at + 1), CodeRead::Mistyped);
      refused(code.substr(0, at) + code.substr(at + 1), CodeRead::Short);  // one left out
      if (at + 1 < code.size() && code[at] != code[at + 1])                // two swapped
        refused(code.substr(0, at) + code[at + 1] + code[at] + code.substr(at + 2), CodeRead::Mistyped);
    }
    for (size_t at = 0; at <= code.size(); ++at)
      for (char extra : symbols) refused(code.substr(0, at) + extra + code.substr(at), CodeRead::Long);
    EXPECT_GT(slips, 800);
  }
}

TEST(SaveCode, TakingACodeInNeverTakesAnythingBack) {
  struct Case {
    const char* name;
    SaveState here, code, merged;
  } const cases[] = {
      {"the code is further", state(3, 60, {2, 1, 1, 1, 1}), state(41, 215, {12, 1, 1, 1, 1}, kAllSet),
       state(41, 215, {12, 1, 1, 1, 1}, kAllSet)},
      {"here is further", state(60, 300, {20, 1, 1, 1, 1}), state(41, 215, {12, 0, 0, 0, 0}, kAllSet),
       state(60, 300, {20, 1, 1, 1, 1}, kAllSet)},
      {"each keeps the higher", state(60, 100, {2, 1, 0, 0, 0}), state(41, 215, {12, 0, 1, 0, 0}),
       state(60, 215, {12, 1, 1, 0, 0})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(merge_save(c.here, c.code), c.merged);
  }
}

// ---------------------------------------------------------------- the screen

// The centre of the key that types ch, on the display.
std::pair<double, double> key_centre(test::Sim& sim, char ch) {
  const rb::Entity* found = nullptr;
  sim.world.each<letter_key>([&](letter_key& k) {
    if (!found && k.letter() == ch) found = &k;
  });
  sim.world.each<okode_digit>([&](okode_digit& k) {
    if (!found && char(k.digit) == ch) found = &k;
  });
  EXPECT_NE(found, nullptr) << ch;
  return found ? std::make_pair((found->x + 23) * 2, (found->y + 25) * 2) : std::make_pair(0.0, 0.0);
}

void type_on_keys(test::Sim& sim, const std::string& text) {
  for (char ch : text) {
    if (ch == '-') continue;
    const auto [x, y] = key_centre(sim, ch);
    sim.tap(x, y);
  }
}

void tap_entity(test::Sim& sim, const rb::Entity* e) {
  ASSERT_NE(e, nullptr);
  sim.tap(e->x * 2, e->y * 2);
}

void enter_screen(test::Sim& sim) {
  sim.start();
  sim.world.goto_room(kCodeRoom);
  sim.frames(2);
}

std::string note(test::Sim& sim) { return sim.world.first<okode>()->note; }

// A game at level 42 on one device, a new one on another: the code typed on the game's own keys there
// brings the level, the coins, the quiz's best and the settings, and stores them.
TEST(SaveCodeScreen, TypedOnTheKeysItCarriesAGameToAnotherDevice) {
  test::Sim there;
  there.write("data.ini", "[dat]\nlv0=41\nskor=215\n");
  there.write(kScoreFile, "[score]\nhighscore=12\nhighscore2=1\nhighscore3=1\nhighscore4=1\nhighscore5=1\n");
  there.write("settings.ini", "[settings]\nsound=0\ntext_size=1\n");
  enter_screen(there);
  const std::string code = there.world.first<okode>()->code;
  bool summary = false;
  for (const std::string& t : there.texts())
    summary |= t.find("Level 42") == 0 && t.find("215 koin") != std::string::npos;
  EXPECT_TRUE(summary) << "the code's line says what it holds";

  test::Sim here;
  enter_screen(here);
  type_on_keys(here, code);
  EXPECT_EQ(here.g().text, code);  // shown as it was given
  tap_entity(here, here.world.first<okode_use>());
  EXPECT_EQ(note(here), "Berhasil! Sekarang level 42, 215 koin.");
  EXPECT_EQ(here.g().Gcatlvl[0], 41);
  EXPECT_EQ(here.g().Gscore, 215);
  EXPECT_EQ(here.read("data.ini"), "[dat]\nlv0=41\nskor=215\n");
  EXPECT_EQ(here.read(kScoreFile), "[score]\nhighscore=12\nhighscore2=1\nhighscore3=1\nhighscore4=1\nhighscore5=1\n");
  EXPECT_EQ(here.read("settings.ini"), "[settings]\nsound=0\ntext_size=1\n");
  EXPECT_FALSE(here.world.sound_on());
  EXPECT_EQ(here.world.first<okode>()->code, code);  // the two devices now hold one game
  EXPECT_TRUE(here.rec.messages.empty());
}

// A slip is refused with a line that says what to do, and nothing is written; a code that would lower
// the game here lowers nothing.
TEST(SaveCodeScreen, ASlipIsRefusedAndNothingIsTakenBack) {
  const std::string code = encode_save_code(state(41, 215, {12, 1, 1, 1, 1}));
  test::Sim sim;
  sim.write("data.ini", "[dat]\nlv0=60\nskor=100\n");
  enter_screen(sim);
  std::string slip = code;
  slip[5] = slip[5] == 'A' ? 'B' : 'A';
  type_on_keys(sim, slip);
  sim.key(13);  // Enter
  EXPECT_EQ(note(sim), "Kode ini tidak cocok. Periksa lagi setiap huruf dan angkanya.");
  type_on_keys(sim, "7");  // full: the field takes no thirteenth symbol
  EXPECT_EQ(sim.g().text, slip);
  for (int i = 0; i < 5; ++i) sim.key(264);  // the delete key, from a desktop's Backspace
  EXPECT_EQ(sim.g().text, slip.substr(0, 8));
  sim.key(13);
  EXPECT_EQ(note(sim), "Kode simpan terdiri dari 12 huruf dan angka; baru 7 yang diketik.");
  EXPECT_EQ(sim.read("data.ini"), "[dat]\nlv0=60\nskor=100\n");

  tap_entity(sim, sim.world.first<oHAPUS>());
  type_on_keys(sim, code);
  sim.key(13);
  EXPECT_EQ(note(sim), "Berhasil! Sekarang level 61, 215 koin.");
  EXPECT_EQ(sim.g().Gcatlvl[0], 60);
  EXPECT_EQ(sim.read("data.ini"), "[dat]\nlv0=60\nskor=215\n");
  type_on_keys(sim, code);
  sim.key(13);
  EXPECT_EQ(note(sim), "Kode dipakai. Progres di sini sudah sejauh itu, jadi tidak ada yang diturunkan.");
}

// Copy and share hand the code on; a paste (or the device's own keyboard) fills the field, and a code
// pasted within the message it was shared in is found there.
TEST(SaveCodeScreen, CopySharePasteAndTheDigitKeys) {
  test::Sim sim;
  enter_screen(sim);
  const std::string code = sim.world.first<okode>()->code;
  tap_entity(sim, sim.world.first<okode_copy>());
  tap_entity(sim, sim.world.first<okode_share>());
  std::vector<rb::Recorder::ServiceCall> handed;
  for (const auto& c : sim.rec.calls)
    if (c.what == "copy" || c.what == "share") handed.push_back(c);
  ASSERT_EQ(handed.size(), 2u);
  EXPECT_EQ(handed[0].what, "copy");
  EXPECT_EQ(handed[0].arg, code);
  EXPECT_EQ(handed[1].what, "share");
  EXPECT_NE(handed[1].arg.find(code), std::string::npos);
  bool copied = false;
  for (const std::string& t : sim.texts()) copied |= t == "Disalin!";
  EXPECT_TRUE(copied);

  EXPECT_GT(sim.rec.field.frame, 0u);  // the platform is offered a field of its own over the drawn one
  EXPECT_LT(sim.rec.field.l, sim.rec.field.r);
  sim.rec.field_input = handed[1].arg;
  sim.frames(1);
  EXPECT_EQ(sim.g().text, code);
  sim.rec.field_input = "";
  sim.frames(1);
  EXPECT_EQ(sim.g().text, "");
  sim.key('4');
  sim.key(96 + 2);  // the keypad's 2
  EXPECT_EQ(sim.g().text, "42");
}

}  // namespace
}  // namespace rebusan
