// save_code.cpp: 60 bits in twelve symbols of five: 44 of the game's, then a CRC-16 over them. A CRC of
// 16 bits finds every change within 16 bits in a row, so every wrong symbol (5 bits) and every swap of
// two neighbours (10) is refused, and the fixed length refuses a symbol left out or one too many.
#include "savecode/save_code.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace rebusan {

namespace {

constexpr int kVersion = 0;  // two bits: a later game may lay the bits out anew
constexpr int kDataBits = 44, kCheckBits = 16;
static_assert(kDataBits + kCheckBits == 5 * int(kCodeLength));

// The fields in the order they are written, most significant bit first.
constexpr int kVersionBits = 2, kLevelBits = 9, kCoinBits = 14, kQuizBits = 9, kOtherBestBits = 1;
constexpr int kSoundBits = 1, kTextBits = 1, kMotionBits = 2, kRelaxedBits = 2;
static_assert(kVersionBits + kLevelBits + kCoinBits + kQuizBits + 4 * kOtherBestBits + kSoundBits + kTextBits +
                  kMotionBits + kRelaxedBits ==
              kDataBits);

// CRC-16/CCITT over the data bits, one bit at a time (there are 44).
uint16_t crc16(uint64_t data, int bits) {
  uint16_t crc = 0xFFFF;
  for (int i = bits - 1; i >= 0; --i) {
    const bool bit = ((data >> i) & 1) != ((crc >> 15) & 1);
    crc = uint16_t(crc << 1);
    if (bit) crc ^= 0x1021;
  }
  return crc;
}

uint64_t count(double v, double most) { return uint64_t(std::clamp(std::trunc(std::isfinite(v) ? v : 0), 0.0, most)); }

class Bits {
 public:
  void put(uint64_t v, int bits) { word_ = word_ << bits | (v & ((uint64_t(1) << bits) - 1)); }
  uint64_t word() const { return word_; }

 private:
  uint64_t word_ = 0;
};

class Reader {
 public:
  explicit Reader(uint64_t word, int bits) : word_(word), left_(bits) {}
  uint64_t take(int bits) {
    left_ -= bits;
    return (word_ >> left_) & ((uint64_t(1) << bits) - 1);
  }

 private:
  uint64_t word_;
  int left_;
};

// The symbol's value, or -1. O, I, L and U read as what they look or sound like.
int symbol_value(char c) {
  if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
  if (c == 'O') c = '0';
  if (c == 'I' || c == 'L') c = '1';
  if (c == 'U') c = 'V';
  const char* at = c ? std::strchr(kCodeSymbols, c) : nullptr;
  return at ? int(at - kCodeSymbols) : -1;
}

bool separator(char c) { return c == ' ' || c == '-' || c == '\t' || c == '\n' || c == '\r'; }

}  // namespace

std::string encode_save_code(const SaveState& s) {
  Bits b;
  b.put(kVersion, kVersionBits);
  b.put(count(s.level, kCodeMaxLevel), kLevelBits);
  b.put(count(s.coins, kCodeMaxCoins), kCoinBits);
  b.put(count(s.bests[0], kCodeMaxQuiz), kQuizBits);
  for (size_t k = 1; k < s.bests.size(); ++k) b.put(count(s.bests[k], 1), kOtherBestBits);
  b.put(s.settings.sound ? 1 : 0, kSoundBits);
  b.put(uint64_t(s.settings.text_size), kTextBits);
  b.put(uint64_t(s.settings.motion), kMotionBits);
  b.put(uint64_t(s.settings.relaxed), kRelaxedBits);
  const uint64_t word = b.word() << kCheckBits | crc16(b.word(), kDataBits);
  std::string out;
  for (size_t k = 0; k < kCodeLength; ++k) {
    if (k && k % 4 == 0) out += '-';
    out += kCodeSymbols[(word >> (5 * (kCodeLength - 1 - k))) & 31];
  }
  return out;
}

CodeRead decode_save_code(const std::string& typed, SaveState* out) {
  uint64_t word = 0;
  size_t symbols = 0;
  bool slip = false;
  for (char c : typed) {
    if (separator(c)) continue;
    const int v = symbol_value(c);
    slip |= v < 0;
    if (++symbols <= kCodeLength) word = word << 5 | uint64_t(std::max(v, 0));
  }
  if (symbols < kCodeLength) return CodeRead::Short;
  if (symbols > kCodeLength) return CodeRead::Long;
  const uint64_t data = word >> kCheckBits;
  if (slip || crc16(data, kDataBits) != (word & 0xFFFF)) return CodeRead::Mistyped;
  Reader r(data, kDataBits);
  if (r.take(kVersionBits) != kVersion) return CodeRead::Newer;
  SaveState s;
  s.level = double(r.take(kLevelBits));
  s.coins = double(r.take(kCoinBits));
  s.bests[0] = double(r.take(kQuizBits));
  for (size_t k = 1; k < s.bests.size(); ++k) s.bests[k] = double(r.take(kOtherBestBits));
  s.settings.sound = r.take(kSoundBits) != 0;
  s.settings.text_size = TextSize(r.take(kTextBits));
  s.settings.motion = Motion(std::min<uint64_t>(r.take(kMotionBits), 2));
  s.settings.relaxed = Relaxed(std::min<uint64_t>(r.take(kRelaxedBits), 2));
  *out = s;
  return CodeRead::Ok;
}

std::string code_as_typed(const std::string& typed) {
  std::string out;
  size_t symbols = 0;
  for (char c : typed) {
    const int v = symbol_value(c);
    if (v < 0 || symbols == kCodeLength) continue;
    if (symbols && symbols % 4 == 0) out += '-';
    out += kCodeSymbols[v];
    ++symbols;
  }
  return out;
}

std::string code_in_text(const std::string& text) {
  // A run of four symbols, a dash, four, a dash, four, standing apart from the words around it.
  for (size_t at = 0; at + 14 <= text.size(); ++at) {
    bool run = at == 0 || !std::isalnum(static_cast<unsigned char>(text[at - 1]));
    for (size_t k = 0; run && k < 14; ++k)
      run = k == 4 || k == 9 ? text[at + k] == '-' : symbol_value(text[at + k]) >= 0;
    if (run && (at + 14 == text.size() || !std::isalnum(static_cast<unsigned char>(text[at + 14]))))
      return code_as_typed(text.substr(at, 14));
  }
  return code_as_typed(text);
}

SaveState merge_save(const SaveState& here, const SaveState& code) {
  SaveState out = here;
  out.level = std::max(here.level, code.level);
  out.coins = std::max(here.coins, code.coins);
  for (size_t k = 0; k < out.bests.size(); ++k) out.bests[k] = std::max(here.bests[k], code.bests[k]);
  out.settings = code.settings;
  return out;
}

}  // namespace rebusan
