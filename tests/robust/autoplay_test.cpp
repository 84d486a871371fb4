// The bot finishes a new player's whole game through touches alone.
#include <gtest/gtest.h>

#include <sstream>

#include "app/autoplay.h"
#include "support/sim.h"

namespace rebusan {
namespace {

int count(const std::string& text, const std::string& what) {
  int n = 0;
  for (size_t at = 0; (at = text.find(what, at)) != std::string::npos; at += what.size()) ++n;
  return n;
}

TEST(Autoplay, FinishesTheCategoryAndSavesIt) {
  test::Sim sim;
  sim.start();
  std::ostringstream out;
  const AutoplayResult r = autoplay(sim.world, sim.rec, out);
  ASSERT_TRUE(r.ok) << r.reason;
  // 130 levels: 24 bonus rounds (every fifth but 89 and 94), 106 pictures at 5 coins each.
  EXPECT_EQ(r.levels, 130);
  EXPECT_EQ(r.coins, 50 + 106 * 5);
  EXPECT_EQ(count(out.str(), "\"kind\":\"bonus\""), 24);
  EXPECT_EQ(count(out.str(), "\"kind\":\"picture\""), 106);
  EXPECT_NE(out.str().find("{\"levels\":130,\"coins\":580,\"frames\":" + std::to_string(r.frames) + "}\n"),
            std::string::npos);
  EXPECT_EQ(sim.room(), "lvlMap");
  EXPECT_EQ(sim.read("data.ini"), "[dat]\nlv0=130\nskor=580\n");
  EXPECT_TRUE(sim.rec.messages.empty());
}

TEST(Autoplay, ResumesASavedGameFromItsListRow) {
  test::Sim sim;
  sim.write("data.ini", "[dat]\nlv0=77\nskor=300\n");  // a row far down the list
  sim.start();
  std::ostringstream out;
  const AutoplayResult r = autoplay(sim.world, sim.rec, out, {3000, 2});
  ASSERT_TRUE(r.ok) << r.reason;
  EXPECT_EQ(out.str().substr(0, 32), "{\"level\":77,\"kind\":\"picture\",\"co");
  EXPECT_EQ(sim.g().Gcatlvl[0], 79);  // 79 is a bonus level: the round opens
  EXPECT_EQ(sim.room(), "rm1");
}

TEST(Autoplay, FailsLoudlyWhenALevelOverrunsItsBudget) {
  test::Sim sim;
  sim.start();
  std::ostringstream out;
  const AutoplayResult r = autoplay(sim.world, sim.rec, out, {20, -1});  // start-up alone takes longer
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.level, 0);
  EXPECT_EQ(out.str().rfind("{\"error\":\"level not finished\",\"level\":0,\"reason\":\"frame budget spent", 0), 0u)
      << out.str();
}

}  // namespace
}  // namespace rebusan
