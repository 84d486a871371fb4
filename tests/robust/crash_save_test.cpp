// SIGKILL at random moments while the game saves: data.ini is always a whole old or new state.
// The writer is the real program playing through --autoplay, which saves after every level.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <random>
#include <thread>

#include "picture/level_screen.h"
#include "runtime/dir_store.h"
#include "support/sim.h"

extern char** environ;

namespace rebusan {
namespace {

#ifdef REBUSAN_EXE
// Coins of a new player who has passed `level` levels and bought no hints.
double coins_at(int level) {
  double coins = 50;
  for (int k = 0; k < level; ++k)
    if (!bonus_level(0, k)) coins += 5;
  return coins;
}

pid_t start_game(const std::string& dir, int seed) {
  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  posix_spawn_file_actions_addopen(&fa, 1, "/dev/null", O_WRONLY, 0);
  const std::string seed_text = std::to_string(seed);
  const char* argv[] = {REBUSAN_EXE, "--headless", "--autoplay",      "--data-dir",
                        dir.c_str(), "--seed",     seed_text.c_str(), nullptr};
  pid_t pid = -1;
  const int rc = posix_spawn(&pid, REBUSAN_EXE, &fa, nullptr, const_cast<char**>(argv), environ);
  posix_spawn_file_actions_destroy(&fa);
  return rc == 0 ? pid : -1;
}
#endif

TEST(CrashDuringSave, KilledAtRandomTheFileIsAlwaysWhole) {
#ifndef REBUSAN_EXE
  GTEST_SKIP() << "needs the rebusan program (a desktop build)";
#else
  constexpr int kLanes = 5, kRounds = 40;  // 200 kills, five games at a time
  std::mt19937 rng(1234);
  std::vector<test::TempDir> dirs(kLanes);
  std::vector<int> reached(kLanes, 0);
  int interrupted = 0, left_tmp = 0;
  for (int round = 0; round < kRounds; ++round) {
    using clock = std::chrono::steady_clock;
    std::vector<std::pair<clock::time_point, pid_t> > kills;
    for (int lane = 0; lane < kLanes; ++lane) {
      const pid_t pid = start_game(dirs[size_t(lane)].path(), round * kLanes + lane);
      ASSERT_GT(pid, 0);
      kills.push_back(
          {clock::now() + std::chrono::microseconds(std::uniform_int_distribution<int>(10000, 100000)(rng)), pid});
    }
    std::sort(kills.begin(), kills.end());
    for (auto [when, pid] : kills) {
      std::this_thread::sleep_until(when);
      kill(pid, SIGKILL);
      int status = 0;
      waitpid(pid, &status, 0);
    }
    for (int lane = 0; lane < kLanes; ++lane) {
      SCOPED_TRACE("round " + std::to_string(round) + " lane " + std::to_string(lane));
      const test::TempDir& dir = dirs[size_t(lane)];
      for (const auto& e : std::filesystem::directory_iterator(dir.path()))
        left_tmp += e.path().filename().string().rfind("data.ini.tmp", 0) == 0;  // cleared once stale
      const std::string text = rb::DirStore(dir.path()).read("data.ini").value_or("");
      if (text.empty()) {
        EXPECT_EQ(reached[size_t(lane)], 0) << "the save went missing";
        continue;
      }
      int level = -1;
      double coins = -1;
      char tail = 0;
      ASSERT_EQ(std::sscanf(text.c_str(), "[dat]\nlv0=%d\nskor=%lf%c", &level, &coins, &tail), 3) << text;
      EXPECT_EQ(tail, '\n');
      EXPECT_EQ(text, "[dat]\nlv0=" + std::to_string(level) + "\nskor=" + std::to_string(int(coins)) + "\n");
      EXPECT_EQ(coins, coins_at(level)) << text;
      EXPECT_GE(level, reached[size_t(lane)]) << "the save went back";
      if (level > reached[size_t(lane)]) ++interrupted;  // the game was saving when it died
      reached[size_t(lane)] = level;
      if (level >= 130) {  // finished: a new player again, so later kills still land in saves
        std::filesystem::remove(dir.file("data.ini"));
        reached[size_t(lane)] = 0;
      }
    }
  }
  // Most kills must land in a run that was saving, or the test proves nothing.
  EXPECT_GT(interrupted, kLanes * kRounds / 3);
  RecordProperty("interrupted_runs", interrupted);
  RecordProperty("left_tmp_files", left_tmp);
#endif
}

}  // namespace
}  // namespace rebusan
