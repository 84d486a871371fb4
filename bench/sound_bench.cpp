// sound_bench.cpp: how long a sound's first play takes on the desktop platform (SDL_mixer loads and
// decodes it then), with the sounds as the build ships them against the same sounds as WAV files.
//
//   sound_bench WAV_DIR [--runs N]
//
// Each run opens the platform afresh (audio on, SDL's dummy audio driver), lets audio open after the
// first frame, then plays every sound once, timing each call; the two folders take turns. Prints the
// median of the runs' first-play times per sound, their total, and the files' size on the disk.
#include <cstdio>

#ifndef REBUSAN_BENCH_SDL

int main() {
  std::fprintf(stderr, "sound_bench: built without the SDL platform (REBUSAN_BENCH_SDL)\n");
  return 0;
}

#else

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/game.h"
#include "platform/sdl/sdl_platform.h"
#include "support/sim.h"

namespace {

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

// Every sound's first play, in ms, with the sound files taken from dir (empty: the build's own).
std::vector<double> first_plays(const std::string& dir, int frames) {
  rb::Assets assets = rebusan::test::game_assets();
  if (!dir.empty())
    for (int i = 0; i < assets.sound_count(); ++i) {
      rb::SoundDef def = assets.sound_def(i);
      def.file = dir + "/" + def.name + ".wav";
      assets.add_sound(def);
    }
  rebusan::test::TempDir data;
  rb::SdlOptions so;
  so.assets = &assets;
  so.data_dir = data.path();
  so.offscreen = true;
  rb::SdlPlatform platform(so);
  std::string why;
  if (!platform.init(&why)) std::fprintf(stderr, "sound_bench: %s\n", why.c_str()), std::exit(1);
  for (int i = 0; i < frames; ++i) {  // audio opens after the first frame; the frames after it decode ahead
    platform.begin_frame(0);
    platform.end_frame();
  }
  std::vector<double> ms;
  for (int i = 0; i < assets.sound_count(); ++i) {
    const auto t0 = std::chrono::steady_clock::now();
    platform.play_sound(i, 1, false);
    ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
  }
  return ms;
}

uintmax_t folder_bytes(const std::string& dir) {
  uintmax_t n = 0;
  for (const auto& e : std::filesystem::directory_iterator(dir))
    if (e.is_regular_file()) n += e.file_size();
  return n;
}

}  // namespace

int main(int argc, char** argv) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  if (argc < 2) return std::fprintf(stderr, "usage: sound_bench WAV_DIR [--runs N]\n"), 2;
  const std::string wav_dir = argv[1];
  const int runs = argc > 3 ? std::max(1, std::atoi(argv[3])) : 10;
  const rb::Assets& assets = rebusan::test::game_assets();
  const std::string own = assets.path("sounds");
  std::printf("  first play of each sound, ms (median of %d runs): shipped (%s) against WAV; %.0f KB against %.0f KB\n",
              runs, assets.sound_def(0).file.substr(assets.sound_def(0).file.rfind('.') + 1).c_str(),
              double(folder_bytes(own)) / 1024, double(folder_bytes(wav_dir)) / 1024);
  for (int frames : {1, 1 + assets.sound_count()}) {
    std::vector<std::vector<double> > shipped(size_t(assets.sound_count())), wav(shipped.size());
    std::vector<double> shipped_total, wav_total;
    for (int r = 0; r < runs; ++r)
      for (int side = 0; side < 2; ++side) {
        const bool wav_side = (side + r) % 2 == 1;
        const std::vector<double> ms = first_plays(wav_side ? wav_dir : "", frames);
        double total = 0;
        for (size_t i = 0; i < ms.size(); ++i) (wav_side ? wav : shipped)[i].push_back(ms[i]), total += ms[i];
        (wav_side ? wav_total : shipped_total).push_back(total);
      }
    std::printf("  %s\n", frames == 1 ? "asked for in the first frame after audio opened (nothing decoded yet):"
                                      : "asked for once the frames after audio opened have decoded ahead:");
    double worst = 0, worst_wav = 0;
    for (size_t i = 0; i < shipped.size(); ++i) {
      worst = std::max(worst, median(shipped[i])), worst_wav = std::max(worst_wav, median(wav[i]));
      if (frames == 1)
        std::printf("    %-10s %6.2f  %6.2f\n", assets.sound_def(int(i)).name.c_str(), median(shipped[i]),
                    median(wav[i]));
    }
    std::printf("    all %zu: %.3f ms against %.3f ms; the slowest %.3f ms against %.3f ms\n", shipped.size(),
                median(shipped_total), median(wav_total), worst, worst_wav);
  }
  return 0;
}

#endif
