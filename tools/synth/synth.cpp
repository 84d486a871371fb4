// synth.cpp: renders every sound of Rebusan into OUTDIR/NAME.wav (16-bit PCM mono 44100 Hz).
// Our own small synthesiser: a few voices (marimba, bell, brass, soft square, bass, pad, noise)
// and short scores. Deterministic: the same binary writes the same bytes on every run.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "sound_table.h"

namespace {

constexpr int kRate = 44100;
constexpr double kPi = 3.14159265358979323846;
using Buf = std::vector<double>;

double midi_hz(double m) { return 440.0 * std::pow(2.0, (m - 69.0) / 12.0); }
int samples(double seconds) { return int(std::lround(seconds * kRate)); }

// Fixed-seed noise so every build gives the same sound.
struct Noise {
  uint32_t state;
  double next() {
    state = state * 1664525u + 1013904223u;
    return double(state >> 8) / 8388608.0 - 1.0;
  }
};

// Attack and release ramps around an exponential decay (decay <= 0: hold).
double envelope(double t, double dur, double attack, double decay, double release) {
  double e = t < attack ? t / attack : 1.0;
  if (decay > 0) e *= std::exp(-(t - std::min(t, attack)) / decay);
  if (t > dur - release) e *= std::max(0.0, (dur - t) / release);
  return e;
}

void mix(Buf& into, double at, const Buf& src, double gain) {
  const size_t start = size_t(samples(at));
  if (into.size() < start + src.size()) into.resize(start + src.size(), 0.0);
  for (size_t i = 0; i < src.size(); ++i) into[start + i] += src[i] * gain;
}

enum class Voice { Marimba, Bell, Brass, Square, Bass, Pad };

// One note. Frequencies may glide from hz to hz_end over the note (for slides and sighs).
Buf note(Voice v, double hz, double dur, double hz_end = 0) {
  if (hz_end <= 0) hz_end = hz;
  Buf out(size_t(samples(dur)));
  double phase = 0, mod_phase = 0;
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = double(i) / kRate;
    const double f = hz + (hz_end - hz) * (t / dur);
    phase += 2 * kPi * f / kRate;
    double s = 0;
    switch (v) {
      case Voice::Marimba:
        s = std::sin(phase) * envelope(t, dur, 0.003, 0.35, 0.02) +
            0.35 * std::sin(3.93 * phase) * envelope(t, dur, 0.002, 0.05, 0.02) +
            0.12 * std::sin(9.2 * phase) * envelope(t, dur, 0.001, 0.015, 0.02);
        break;
      case Voice::Bell: {
        mod_phase += 2 * kPi * f * 3.5 / kRate;
        const double index = 2.2 * std::exp(-t / 0.25);
        s = std::sin(phase + index * std::sin(mod_phase)) * envelope(t, dur, 0.002, 0.6, 0.05);
        break;
      }
      case Voice::Brass: {
        const double bright = std::min(1.0, t / 0.06);
        const double vib = 1.0 + 0.004 * std::sin(2 * kPi * 5.5 * t) * std::min(1.0, t / 0.3);
        for (int h = 1; h <= 8; ++h) s += std::sin(h * phase * vib) * std::pow(0.62 + 0.2 * bright, h - 1) / h;
        s *= 0.7 * envelope(t, dur, 0.025, 0, 0.06);
        break;
      }
      case Voice::Square:
        for (int h = 1; h <= 9; h += 2) s += std::sin(h * phase) / h;
        s *= envelope(t, dur, 0.004, 0, 0.03);
        break;
      case Voice::Bass:
        s = (std::sin(phase) + 0.3 * std::sin(2 * phase)) * envelope(t, dur, 0.005, 0.5, 0.04);
        break;
      case Voice::Pad:
        s = (std::sin(phase) + 0.5 * std::sin(phase * 1.003 + 1.0) + 0.25 * std::sin(2 * phase)) *
            envelope(t, dur, std::min(0.25, dur / 3), 0, std::min(0.3, dur / 3));
        break;
    }
    out[i] = s;
  }
  return out;
}

// A note of a score: start and length in beats, MIDI pitch, loudness.
struct Note {
  double beat, len, pitch, gain;
};

void play(Buf& into, Voice v, double bpm, const std::vector<Note>& notes, double at = 0) {
  const double beat_s = 60.0 / bpm;
  for (const Note& n : notes) mix(into, at + n.beat * beat_s, note(v, midi_hz(n.pitch), n.len * beat_s), n.gain);
}

// Chords held under a tune: each chord's pitches share start and length.
void chords(Buf& into, Voice v, double bpm, const std::vector<std::vector<double>>& list, double each, double gain) {
  for (size_t c = 0; c < list.size(); ++c)
    for (double p : list[c]) play(into, v, bpm, {{c * each, each, p, gain}});
}

// Band-passed noise (state-variable filter) with a moving centre, for swooshes and cheers.
Buf noise_sweep(double dur, double f0, double f1, double f2, double q, uint32_t seed) {
  Buf out(size_t(samples(dur)));
  Noise n{seed};
  double low = 0, band = 0;
  for (size_t i = 0; i < out.size(); ++i) {
    const double u = double(i) / out.size();
    const double fc = u < 0.5 ? f0 + (f1 - f0) * (u * 2) : f1 + (f2 - f1) * ((u - 0.5) * 2);
    const double f = 2 * std::sin(kPi * fc / kRate);
    const double high = n.next() - low - q * band;
    band += f * high;
    low += f * band;
    out[i] = band * std::sin(kPi * u);  // swells in and out
  }
  return out;
}

// Peak to `level`, then short fades at both ends so no playback starts or stops with a click.
Buf finish(Buf b, double level) {
  double peak = 1e-9;
  for (double s : b) peak = std::max(peak, std::abs(s));
  for (double& s : b) s *= level / peak;
  const size_t fin = std::min(b.size() / 4, size_t(samples(0.003)));
  const size_t fout = std::min(b.size() / 4, size_t(samples(0.012)));
  for (size_t i = 0; i < fin; ++i) b[i] *= 0.5 - 0.5 * std::cos(kPi * double(i) / fin);
  for (size_t i = 0; i < fout; ++i) b[b.size() - 1 - i] *= 0.5 - 0.5 * std::cos(kPi * double(i) / fout);
  return b;
}

Buf silence(double seconds) { return Buf(size_t(samples(seconds)), 0.0); }

// ---------------------------------------------------------------- the sounds

// Level start: a bright marimba tune in C over bass and a soft pad, about five seconds.
Buf sousol() {
  Buf b = silence(5.6);
  const double bpm = 120;
  play(b, Voice::Marimba, bpm,
       {{0, .5, 72, 1},
        {.5, .5, 76, .9},
        {1, .5, 79, 1},
        {1.5, .5, 76, .9},
        {2, .5, 77, 1},
        {2.5, .5, 81, .9},
        {3, 1, 79, 1},
        {4, .5, 76, 1},
        {4.5, .5, 79, .9},
        {5, .5, 84, 1},
        {5.5, .5, 83, .9},
        {6, .5, 81, 1},
        {6.5, .5, 79, .9},
        {7, .5, 76, 1},
        {7.5, .5, 74, .9},
        {8, 2.6, 72, 1},
        {8, 2.6, 76, .6},
        {8, 2.6, 79, .6}});
  play(b, Voice::Bass, bpm,
       {{0, 1, 48, .8},
        {1, 1, 55, .6},
        {2, 1, 53, .8},
        {3, 1, 55, .6},
        {4, 1, 52, .8},
        {5, 1, 55, .6},
        {6, 1, 53, .8},
        {7, 1, 55, .6},
        {8, 2.6, 48, .8}});
  chords(b, Voice::Pad, bpm, {{60, 64, 67}, {60, 65, 69}, {59, 64, 67}, {59, 62, 67}, {60, 64, 67}}, 2, 0.08);
  return finish(b, 0.8);
}

// Menu: a gentle bell tune in F, eight seconds.
Buf soumenu() {
  Buf b = silence(8.3);
  const double bpm = 120;
  play(b, Voice::Bell, bpm,
       {{0, 1, 77, 1},
        {1, 1, 81, .9},
        {2, 1, 84, 1},
        {3, 1, 81, .9},
        {4, 1, 82, 1},
        {5, 1, 86, .9},
        {6, 1, 84, 1},
        {7, 1, 81, .9},
        {8, 1, 79, 1},
        {9, 1, 82, .9},
        {10, 1, 81, 1},
        {11, 1, 77, .9},
        {12, 1, 79, 1},
        {13, 1, 76, .9},
        {14, 2.5, 77, 1}});
  play(b, Voice::Bass, bpm,
       {{0, 2, 41, .9},
        {2, 2, 48, .7},
        {4, 2, 46, .9},
        {6, 2, 53, .7},
        {8, 2, 43, .9},
        {10, 2, 48, .7},
        {12, 2, 48, .9},
        {14, 2.5, 41, .9}});
  chords(b, Voice::Pad, bpm, {{65, 69, 72}, {65, 70, 74}, {67, 70, 74}, {64, 67, 72}}, 4, 0.1);
  return finish(b, 0.75);
}

// Win: a rising brass arpeggio into a held C chord with bell sparkles.
Buf sousoal() {
  Buf b = silence(2.3);
  const double bpm = 240;  // a beat is a quarter of a second
  play(b, Voice::Brass, bpm, {{0, .45, 67, .8}, {.45, .45, 72, .85}, {.9, .45, 76, .9}, {1.35, .45, 79, .95}});
  for (double p : {72.0, 76.0, 79.0, 84.0}) play(b, Voice::Brass, bpm, {{1.8, 6.4, p, .55}});
  play(b, Voice::Bell, bpm, {{1.8, 2, 96, .25}, {2.2, 2, 100, .22}, {2.6, 2, 103, .2}, {3.0, 3, 108, .18}});
  return finish(b, 0.85);
}

// Bonus passed: "ta-ta-ta-taaa" in D with a cheering swell.
Buf snHore() {
  Buf b = silence(2.8);
  const double bpm = 300;
  play(b, Voice::Brass, bpm, {{0, .5, 74, .8}, {.6, .5, 74, .8}, {1.2, .5, 74, .8}, {1.8, 2, 81, .95}});
  for (double p : {74.0, 78.0, 81.0, 86.0}) play(b, Voice::Brass, bpm, {{4, 8.6, p, .5}});
  play(b, Voice::Marimba, bpm, {{4, 1, 86, .5}, {4.5, 1, 90, .5}, {5, 1, 93, .5}, {5.5, 3, 98, .5}});
  mix(b, 0.75, noise_sweep(1.9, 700, 1400, 900, 0.9, 77), 0.5);
  return finish(b, 0.85);
}

// Score reveal: one clear bell ding.
Buf benar() {
  Buf b = silence(0.8);
  mix(b, 0, note(Voice::Bell, midi_hz(88), 0.8), 1.0);
  mix(b, 0, note(Voice::Bell, midi_hz(100), 0.6), 0.25);
  return finish(b, 0.8);
}

// Right answer: two quick rising marimba notes.
Buf snTrue() {
  Buf b = silence(0.5);
  mix(b, 0, note(Voice::Marimba, midi_hz(84), 0.3), 0.9);
  mix(b, 0.09, note(Voice::Marimba, midi_hz(91), 0.41), 1.0);
  mix(b, 0.09, note(Voice::Bell, midi_hz(103), 0.41), 0.15);
  return finish(b, 0.8);
}

// Wrong answer: a soft low "bwomp bwomp", falling.
Buf snFalse() {
  Buf b = silence(0.5);
  mix(b, 0, note(Voice::Square, midi_hz(57), 0.17, midi_hz(56)), 1.0);
  mix(b, 0.2, note(Voice::Square, midi_hz(53), 0.3, midi_hz(50)), 1.0);
  return finish(b, 0.65);
}

// Give up: a sad four-step slide down.
Buf nyerah() {
  Buf b = silence(1.9);
  mix(b, 0.0, note(Voice::Brass, midi_hz(67), 0.3), 0.9);
  mix(b, 0.32, note(Voice::Brass, midi_hz(66), 0.3), 0.9);
  mix(b, 0.64, note(Voice::Brass, midi_hz(65), 0.3), 0.9);
  mix(b, 0.96, note(Voice::Brass, midi_hz(64), 0.9, midi_hz(62.5)), 1.0);
  return finish(b, 0.75);
}

// Time up: three buzzer pulses, two detuned tones each.
Buf habis() {
  Buf b = silence(1.15);
  for (int k = 0; k < 3; ++k) {
    const double len = k == 2 ? 0.45 : 0.2;
    mix(b, k * 0.3, note(Voice::Square, 196, len), 0.6);
    mix(b, k * 0.3, note(Voice::Square, 208, len), 0.6);
  }
  return finish(b, 0.7);
}

// Clock beep: a short high sine pip.
Buf sound0() {
  Buf b(size_t(samples(0.12)));
  for (size_t i = 0; i < b.size(); ++i) {
    const double t = double(i) / kRate;
    b[i] = (std::sin(2 * kPi * 1320 * t) + 0.2 * std::sin(2 * kPi * 2640 * t)) * envelope(t, 0.12, 0.004, 0.05, 0.02);
  }
  return finish(b, 0.6);
}

// Key click: a tiny woody tick.
Buf snklik() {
  Buf b(size_t(samples(0.045)));
  Noise n{12345};
  for (size_t i = 0; i < b.size(); ++i) {
    const double t = double(i) / kRate;
    b[i] = std::sin(2 * kPi * 1900 * t) * std::exp(-t / 0.008) + 0.4 * n.next() * std::exp(-t / 0.002);
  }
  return finish(b, 0.6);
}

// Delete: a short blip that drops an octave.
Buf snDel() {
  Buf b = note(Voice::Square, 880, 0.1, 440);
  for (size_t i = 0; i < b.size(); ++i) b[i] *= std::exp(-double(i) / kRate / 0.06);
  return finish(b, 0.55);
}

// Clear: an airy swoosh up and away.
Buf snclear() { return finish(noise_sweep(0.42, 500, 4200, 1500, 0.6, 999), 0.6); }

using Maker = Buf (*)();
struct Render {
  const char* name;
  Maker make;
};
constexpr Render kRenders[] = {
    {"soumenu", soumenu}, {"snklik", snklik},   {"snclear", snclear}, {"snDel", snDel},   {"sound0", sound0},
    {"habis", habis},     {"benar", benar},     {"snHore", snHore},   {"nyerah", nyerah}, {"snTrue", snTrue},
    {"snFalse", snFalse}, {"sousoal", sousoal}, {"sousol", sousol},
};
static_assert(sizeof(kRenders) / sizeof(kRenders[0]) == rebusan_synth::kSoundCount, "one renderer per sound");

void put16(std::ofstream& o, uint16_t v) { o.put(char(v & 0xff)).put(char(v >> 8)); }
void put32(std::ofstream& o, uint32_t v) {
  put16(o, uint16_t(v & 0xffff));
  put16(o, uint16_t(v >> 16));
}

bool write_wav(const std::string& file, const Buf& b) {
  std::ofstream o(file, std::ios::binary);
  if (!o) return false;
  const uint32_t bytes = uint32_t(b.size() * 2);
  o.write("RIFF", 4);
  put32(o, 36 + bytes);
  o.write("WAVEfmt ", 8);
  put32(o, 16);
  put16(o, 1);
  put16(o, 1);
  put32(o, kRate);
  put32(o, kRate * 2);
  put16(o, 2);
  put16(o, 16);
  o.write("data", 4);
  put32(o, bytes);
  for (double s : b) put16(o, uint16_t(int16_t(std::lround(std::clamp(s, -1.0, 1.0) * 32767))));
  return bool(o);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: synth OUTDIR\n");
    return 2;
  }
  std::error_code ec;
  std::filesystem::create_directories(argv[1], ec);  // a fresh build folder may not exist yet
  for (int i = 0; i < rebusan_synth::kSoundCount; ++i) {
    const std::string name = rebusan_synth::kSounds[i].name;
    if (name != kRenders[i].name) {
      std::fprintf(stderr, "synth: table out of order at %s\n", name.c_str());
      return 1;
    }
    if (!write_wav(std::string(argv[1]) + "/" + name + ".wav", kRenders[i].make())) {
      std::fprintf(stderr, "synth: cannot write %s.wav in %s\n", name.c_str(), argv[1]);
      return 1;
    }
  }
  return 0;
}
