// Start-up and the progress file: first launch, stored values, damaged files, the two writes.
#include "core/startup.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/progress.h"
#include "support/sim.h"

namespace rebusan {
namespace {

using test::Sim;

TEST(Startup, FirstLaunchHasFiftyCoinsAndTheFirstLevel) {
  Sim sim;
  sim.start();
  EXPECT_EQ(sim.g().Gscore, 50);
  EXPECT_EQ(sim.g().Gcatlvl.at(0), 0);
  EXPECT_EQ(sim.g().Gimgno.at(0), 130);  // the table's size
  EXPECT_EQ(sim.g().Glog, 0);
  EXPECT_EQ(sim.g().Gcanplay, 1);
  EXPECT_EQ(sim.g().Gcatimg.front(), 26);
  EXPECT_EQ(sim.room(), "lvlLogo");                                 // start-up moves on before its screen is ever drawn
  EXPECT_FALSE(std::filesystem::exists(sim.dir.file("data.ini")));  // reading creates nothing
}

struct Stored {
  const char* file;
  double coins, level;
};

class StoredProgress : public ::testing::TestWithParam<Stored> {};

TEST_P(StoredProgress, ReadsWhatAHandEditOrADamagedFileHolds) {
  Sim sim;
  sim.write("data.ini", GetParam().file);
  sim.start();
  EXPECT_EQ(sim.g().Gscore, GetParam().coins);
  EXPECT_EQ(sim.g().Gcatlvl.at(0), GetParam().level);
}

INSTANTIATE_TEST_SUITE_P(Files, StoredProgress,
                         ::testing::Values(Stored{"[dat]\nlv0=7\nskor=85\n", 85, 7},  // as the game writes it
                                           Stored{"[dat]\nlv0=12.000000\n", 50, 12},  // no coins key
                                           Stored{"; saved\r\n[ dat ]\r\n skor = \"85\" \r\nlv0 = '3'\r\n", 85,
                                                  3},                                       // hand edit
                                           Stored{"[dat]\nskor=abc\nlv0=nan\n", 50, 0},     // not numbers
                                           Stored{"[dat]\nskor=inf\nlv0=1e999\n", 50, 0},   // not finite
                                           Stored{"[other]\nskor=99\n", 50, 0},             // wrong section
                                           Stored{"\x01\xff garbage [dat\nskor", 50, 0},    // damaged
                                           Stored{"[dat]\nskor=-20\nlv0=400\n", 0, 130}));  // held in range

TEST(Startup, ReenteringStartUpRestoresStoredCoinsAndForgetsHints) {
  Sim sim;
  sim.write("data.ini", "[dat]\nlv0=2\nskor=40\n");
  sim.start();
  sim.frames(1);
  sim.g().Gscore = 30;  // a hint bought, not stored
  sim.g().Ghat[0][3] = 1;
  sim.g().Ghint_rest = 1;
  sim.world.goto_room("lvlMaster");
  sim.frames(1);
  EXPECT_EQ(sim.g().Gscore, 40);
  EXPECT_EQ(sim.g().Ghat[0][3], 0);
  EXPECT_EQ(sim.g().Ghint_rest, 0);
  EXPECT_EQ(sim.g().Gcatlvl[0], 2);
}

TEST(Startup, DebugSwitchOnlyForADeveloperBuild) {
  for (bool debug : {false, true}) {
    Sim sim;
    sim.start(debug);
    log_msg(sim.world, "search null");
    EXPECT_EQ(sim.g().Glog, debug ? 1 : 0);
    EXPECT_EQ(sim.rec.messages.size(), debug ? 1u : 0u);
    if (debug) {
      EXPECT_TRUE(sim.rec.messages[0].modal);
    }
  }
}

TEST(Startup, EveryScreenStartPreparesTheDeviceAndTheSelectorKeepsTheWindow) {
  Sim sim;
  sim.start();
  sim.world.goto_room("lvlMain");  // waits for a touch
  sim.frames(1);
  int calls = sim.rec.screen_on_calls;
  EXPECT_EQ(calls, 3);  // start-up, the splash and the screen after it
  sim.frames(60);
  EXPECT_EQ(sim.rec.screen_on_calls, calls);  // the half-second timer only calls the selector
  EXPECT_EQ(OP_setscreen_select(sim.world), 0);
  EXPECT_EQ(sim.g().Gobw, 0);
}

TEST(Progress, AWonLevelStoresTheNextLevelThenTheCoins) {
  Sim sim;
  sim.start();
  sim.g().Gscore = 55;
  progress_write_won(sim.world);
  EXPECT_EQ(sim.read("data.ini"), "[dat]\nlv0=1\nskor=55\n");
  EXPECT_EQ(sim.g().Gcatlvl[0], 0);  // the game state moves on only when next is tapped
  sim.g().Gcatlvl[0] = 10;           // a passed bonus round has raised it already
  progress_write_bonus(sim.world);
  EXPECT_EQ(sim.read("data.ini"), "[dat]\nlv0=10\nskor=55\n");
}

TEST(Progress, AWriteKeepsWhatItDoesNotOwn) {
  Sim sim;
  sim.write("data.ini", "; my notes\n[dat]\nskor=5\nfoo = bar\n\n[extra]\nx=1\n");
  sim.start();
  progress_write_won(sim.world);
  EXPECT_EQ(sim.read("data.ini"), "; my notes\n[dat]\nskor=5\nfoo = bar\nlv0=1\n\n[extra]\nx=1\n");
}

TEST(Progress, AFailedWriteLeavesTheOldFileWhole) {
  Sim sim;
  const std::string old = "[dat]\nlv0=7\nskor=85\n";
  sim.write("data.ini", old);
  sim.start();
  sim.rec.fail_writes = true;  // the disk is full
  sim.g().Gscore = 90;
  progress_write_won(sim.world);
  EXPECT_EQ(sim.read("data.ini"), old);
  // A write cut off before its rename leaves only a stray temporary file behind.
  sim.rec.fail_writes = false;
  sim.write("data.ini.tmp", "[dat]\nlv0=");
  Sim again;
  std::filesystem::copy_file(sim.dir.file("data.ini"), again.dir.file("data.ini"));
  std::filesystem::copy_file(sim.dir.file("data.ini.tmp"), again.dir.file("data.ini.tmp"));
  again.start();
  EXPECT_EQ(again.g().Gcatlvl[0], 7);
  EXPECT_EQ(again.g().Gscore, 85);
}

}  // namespace
}  // namespace rebusan
