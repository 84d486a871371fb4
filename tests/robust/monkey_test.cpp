// A soak of random input keeps the game's invariants. REBUSAN_MONKEY_FRAMES sets the length
// (e.g. 1000000 for the long soak); CI runs the short default.
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

#include "app/monkey.h"
#include "support/sim.h"

namespace rebusan {
namespace {

uint64_t soak_frames() {
  const char* env = std::getenv("REBUSAN_MONKEY_FRAMES");
  return env && *env ? std::strtoull(env, nullptr, 10) : 30000;
}

MonkeyResult soak(uint64_t frames, uint64_t seed, std::string* file = nullptr) {
  test::TempDir dir;
  rb::HeadlessPlatform platform(dir.path(), seed);
  MonkeyOptions o;
  o.frames = frames;
  o.seed = seed;
  std::ostringstream out;
  MonkeyResult r = monkey(test::game_assets(), platform, o, out);
  if (file) *file = platform.store().read("data.ini").value_or("");
  return r;
}

TEST(Monkey, SoakKeepsTheInvariants) {
  const MonkeyResult r = soak(soak_frames(), 20240611);
  EXPECT_TRUE(r.ok) << r.reason << " on " << r.room << " at frame " << r.frames;
  EXPECT_EQ(r.frames, soak_frames());
  EXPECT_GT(r.levels, 0);  // it got into play and won something
}

TEST(Monkey, SameSeedSameRun) {
  std::string a, b;
  const MonkeyResult x = soak(6000, 5, &a), y = soak(6000, 5, &b);
  ASSERT_TRUE(x.ok && y.ok);
  EXPECT_EQ(x.levels, y.levels);
  EXPECT_EQ(x.max_entities, y.max_entities);
  EXPECT_EQ(a, b);
}

}  // namespace
}  // namespace rebusan
