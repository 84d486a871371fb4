// sound_table.h: every sound of the game with its asset number; synth renders them, sounds.txt lists them.
#pragma once

namespace rebusan_synth {

struct SoundName {
  const char* name;
  int number;  // the logic stops some sounds by number: 1 menu tune, 8 hooray, 13 level jingle
};

inline constexpr SoundName kSounds[] = {
    {"soumenu", 1}, {"snklik", 2}, {"snclear", 3}, {"snDel", 4},    {"sound0", 5},   {"habis", 6},   {"benar", 7},
    {"snHore", 8},  {"nyerah", 9}, {"snTrue", 10}, {"snFalse", 11}, {"sousoal", 12}, {"sousol", 13},
};

inline constexpr int kSoundCount = int(sizeof(kSounds) / sizeof(kSounds[0]));

}  // namespace rebusan_synth
