// The script driver: every command, its errors, and the same output for the same seed.
#include "app/script.h"

#include <gtest/gtest.h>

#include <sstream>

#include "support/sim.h"

namespace rebusan {
namespace {

std::string run(const std::string& script, uint64_t seed = 1, test::Sim* keep = nullptr) {
  test::Sim local(nullptr, seed);
  test::Sim& sim = keep ? *keep : local;
  sim.start();
  ScriptHost host{sim.world, sim.rec, [&] { sim.world.frame(); }, {}};
  std::istringstream in(script);
  std::ostringstream out;
  run_script(in, out, host);
  return out.str();
}

std::vector<std::string> lines(const std::string& s) {
  std::vector<std::string> out;
  std::istringstream in(s);
  for (std::string l; std::getline(in, l);) out.push_back(l);
  return out;
}

TEST(Script, StateShowsTheScreenAndEveryGlobal) {
  auto out = lines(run("state\nframes 2\nstate\n"));
  ASSERT_EQ(out.size(), 2u);
  EXPECT_EQ(out[0].rfind("{\"frame\":0,\"room\":\"lvlLogo\",\"globals\":{\"Glog\":0,\"Gcanplay\":1,", 0), 0u);
  EXPECT_NE(out[1].find("\"frame\":2,\"room\":\"lvlLogo\""), std::string::npos);
  EXPECT_NE(out[1].find("\"Gscore\":50"), std::string::npos);
  EXPECT_NE(out[1].find("\"Gmat\":[null,null"), std::string::npos);
  EXPECT_NE(out[1].find("\"Ghat\":[[0,0,"), std::string::npos);
}

TEST(Script, ErrorsNameTheLineAndTheRunGoesOn) {
  auto out = lines(run("frames x\n\n# a comment\nfly 1\ngoto nowhere\ntap 1\nscreenshot a.png\nfile ../etc\nstate\n"));
  ASSERT_EQ(out.size(), 7u);
  EXPECT_EQ(out[0], "{\"error\":\"line 1: not a number: x\"}");
  EXPECT_EQ(out[1], "{\"error\":\"line 4: unknown command fly\"}");
  EXPECT_EQ(out[2], "{\"error\":\"line 5: no screen named nowhere\"}");
  EXPECT_EQ(out[3], "{\"error\":\"line 6: tap takes 2 arguments\"}");
  EXPECT_NE(out[4].find("line 7: screenshot needs the desktop platform"), std::string::npos);
  EXPECT_NE(out[5].find("line 8: not a plain file name"), std::string::npos);
  EXPECT_EQ(out[6].rfind("{\"frame\":0,", 0), 0u);
}

TEST(Script, FilesMessagesCallsAndSoundsAreReported) {
  test::Sim sim;
  sim.write("data.ini", "[dat]\nskor=70\n");
  auto out = lines(run("frames 1\nfile data.ini\nfile xyz.ini\nmessages\ncalls\nsounds\n", 1, &sim));
  ASSERT_EQ(out.size(), 5u);
  EXPECT_EQ(out[0], "{\"file\":\"data.ini\",\"text\":\"[dat]\\nskor=70\\n\"}");
  EXPECT_EQ(out[1], "{\"file\":\"xyz.ini\",\"text\":null}");
  EXPECT_EQ(out[2], "{\"messages\":[],\"open\":0}");
  EXPECT_EQ(out[3], "{\"calls\":[]}");
  EXPECT_EQ(out[4], "{\"sounds\":[]}");
}

TEST(Script, InputAndAdEventsReachTheGameInTheNextFrame) {
  test::Sim sim;
  run("frames 1\npress 100 200\nframes 1\nmove 300 400\nframes 1\n", 1, &sim);
  EXPECT_TRUE(sim.world.pointer().down);
  EXPECT_EQ(sim.world.pointer().x, 300);
  run("release\nframes 1\nkeydown 8\nframes 1\n", 1, &sim);
  EXPECT_FALSE(sim.world.pointer().down);
  EXPECT_TRUE(sim.world.key_down(8));
  run("keyup 8\nframes 1\nkey 65\n", 1, &sim);
  EXPECT_FALSE(sim.world.key_down(8));
  EXPECT_FALSE(sim.world.key_down(65));
}

TEST(Script, EntitiesListTheirEngineFieldsAndGotoChangesScreen) {
  auto out = lines(run("frames 1\nentities obawall2\ngoto lvlMaster\nframes 1\nentities controller_op_setscreen\n"));
  ASSERT_EQ(out.size(), 2u);
  EXPECT_NE(out[0].find("\"type\":\"obawall2\",\"x\":0,\"y\":0,\"depth\":100,\"scale\":1,\"alpha\":1,\"frame\":0"),
            std::string::npos);
  EXPECT_NE(out[1].find("\"type\":\"controller_op_setscreen\""), std::string::npos);
}

TEST(Script, TheSameScriptAndSeedPrintTheSame) {
  const std::string script = "frames 3\ntap 540 960\nstate\nentities\n";
  EXPECT_EQ(run(script, 42), run(script, 42));
}

}  // namespace
}  // namespace rebusan
