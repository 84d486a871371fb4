// Storage that fails: the game plays on, tells the player nothing, and the next start reads the
// last state that was written whole.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "app/autoplay.h"
#include "app/game.h"
#include "support/sim.h"

namespace rebusan {
namespace {

// One start of the game on a data folder, played for a few levels by the bot.
struct Start {
  explicit Start(const std::string& dir) : platform(dir, 3), rec(platform), world(rec, test::game_assets()) {
    setup_game(world, {});
  }
  void play(int levels) {
    std::ostringstream out;
    const AutoplayResult r = autoplay(world, rec, out, {3000, levels});
    ASSERT_TRUE(r.ok) << r.reason;
  }
  rb::HeadlessPlatform platform;
  rb::Recorder rec;
  rb::World world;
};

struct Case {
  const char* name;
  // Readies the folder after a first run that saved level 3 (or, with no first run, before any);
  // returns the folder the second run uses.
  std::function<std::string(const test::TempDir&)> break_storage;
  bool first_run;         // three levels saved normally before the storage fails
  bool fail_writes;       // the Recorder's full disk
  int levels;             // played on the failing storage
  double next_lv, next_skor;  // what a third start reads
};

TEST(FailingStorage, PlaysOnSilentlyAndKeepsTheLastWholeSave) {
  const Case cases[] = {
      // A folder that is a regular file: nothing can be read or written (root ignores permissions).
      {"folder is a file",
       [](const test::TempDir& d) {
         std::ofstream(d.file("plain")) << "x";
         return d.file("plain/rebusan");
       },
       false, false, 5, 0, 50},
      {"full disk after a save", [](const test::TempDir& d) { return d.path(); }, true, true, 5, 3, 65},
      // A real ENOSPC from the kernel: the temporary file is a link to /dev/full.
      {"write hits /dev/full",
       [](const test::TempDir& d) {
         std::filesystem::create_symlink("/dev/full", d.file("data.ini.tmp"));
         return d.path();
       },
       true, false, 1, 3, 65},  // the link goes with the failed write
      // A missing folder is made by the first save.
      {"missing folder", [](const test::TempDir& d) { return d.file("a/b/c"); }, false, false, 5, 5, 70},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::TempDir dir;
    if (c.first_run) Start(dir.path()).play(3);
    const std::string data = c.break_storage(dir);
    {
      Start run(data);
      run.rec.fail_writes = c.fail_writes;
      run.play(c.levels);
      EXPECT_TRUE(run.rec.messages.empty()) << run.rec.messages.front().text;
      EXPECT_TRUE(run.rec.open_messages.empty());
      EXPECT_GE(G(run.world).Gcatlvl[0], (c.first_run ? 3 : 0) + 1);  // play went on regardless
    }
    EXPECT_FALSE(std::filesystem::is_symlink(data + "/data.ini.tmp") || std::filesystem::exists(data + "/data.ini.tmp"));
    Start next(data);
    EXPECT_EQ(G(next.world).Gcatlvl[0], c.next_lv);
    EXPECT_EQ(G(next.world).Gscore, c.next_skor);
  }
}

}  // namespace
}  // namespace rebusan
