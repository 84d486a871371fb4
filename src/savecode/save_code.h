// save_code.h: the save code: a game's progress, coins, quiz bests and settings in twelve letters and
// digits that a player can read to someone over the phone or type on another device, with a check
// that refuses every slip of one character.
#pragma once

#include <array>
#include <string>

#include "settings/settings.h"

namespace rebusan {

// What a code carries. Each count is held within what the code can hold (a hand edit may store more).
struct SaveState {
  double level = 0;               // Gcatlvl[0]: the levels passed
  double coins = 50;              // Gscore
  std::array<double, 5> bests{};  // high .. high5, the quiz's bests
  PlayerSettings settings;        // the four of settings.ini
  bool operator==(const SaveState&) const = default;
};

// The most each count can carry: far past what the game gives (130 levels, 700 coins, 84 quiz steps).
inline constexpr double kCodeMaxLevel = 511, kCodeMaxCoins = 16383, kCodeMaxQuiz = 511;
inline constexpr size_t kCodeLength = 12;  // symbols, shown in three groups of four

// The 32 symbols: digits and capitals without I, L, O and U, which read as 1, 1, 0 and V.
inline constexpr const char* kCodeSymbols = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";

// "K7QM-4XRT-9HAB". Counts past what the code holds are carried as its most; the second to fifth
// quiz bests, which the game only ever sets to 1, as 0 or 1.
std::string encode_save_code(const SaveState& state);

enum class CodeRead {
  Ok,
  Short,     // fewer than twelve symbols
  Long,      // more
  Mistyped,  // the check does not hold: some symbol is wrong
  Newer,     // a code of a later version of the game
};
// Reads what a player typed: any case, spaces and dashes anywhere, O for 0, I or L for 1, U for V.
// A character that is none of these counts as a slip (Mistyped).
CodeRead decode_save_code(const std::string& typed, SaveState* out);

// What an entry field shows of what was typed: the symbols only (capitals, O as 0 ...), at most twelve,
// a dash after every four ("K7QM-4X").
std::string code_as_typed(const std::string& typed);

// The code a pasted text holds: a code standing in it as shown (the message it was shared in), else the
// text's symbols as typed.
std::string code_in_text(const std::string& text);

// Entering a code never takes anything back: the level, the coins and every best keep the higher of
// the two. The settings come with the code: the player set them where the code was made.
SaveState merge_save(const SaveState& here, const SaveState& code);

}  // namespace rebusan
