// The script driver: every command, its errors, and the same output for the same seed.
#include "app/script.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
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
  std::filesystem::create_directory(sim.dir.file("folder"));
  sim.write("xyz.ini", "[score]\n");
  sim.rec.unreadable.insert("xyz.ini");
  auto out = lines(
      run("frames 1\nfile data.ini\nfile settings.ini\nfile folder\nfile xyz.ini\nmessages\ncalls\nsounds\n", 1, &sim));
  ASSERT_EQ(out.size(), 7u);
  EXPECT_EQ(out[0], "{\"file\":\"data.ini\",\"text\":\"[dat]\\nskor=70\\n\"}");
  EXPECT_EQ(out[1], "{\"file\":\"settings.ini\",\"text\":null}");
  EXPECT_EQ(out[2], "{\"file\":\"folder\",\"text\":null}");  // a folder is no file
  EXPECT_EQ(out[3], "{\"file\":\"xyz.ini\",\"text\":null,\"unreadable\":true}");
  EXPECT_EQ(out[4], "{\"messages\":[],\"open\":0}");
  EXPECT_EQ(out[5], "{\"calls\":[]}");
  EXPECT_EQ(out[6], "{\"sounds\":[]}");
}

TEST(Script, FrameCountsAndKeyCodesMustFitAnInt) {
  const std::string whole = " needs a whole number from -2147483648 to 2147483647\"}";
  auto out =
      lines(run("frames 3000000000\nframes -1\nframes 1.5\nkey 1e10\nkeydown -2147483649\nkeyup 2.5\n"
                "key 65\nframes 2147483647x\n"));
  ASSERT_EQ(out.size(), 7u);
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(out[size_t(i)],
              "{\"error\":\"line " + std::to_string(i + 1) + ": frames needs a whole number from 0 to 2147483647\"}");
  EXPECT_EQ(out[3], "{\"error\":\"line 4: key" + whole);
  EXPECT_EQ(out[4], "{\"error\":\"line 5: keydown" + whole);
  EXPECT_EQ(out[5], "{\"error\":\"line 6: keyup" + whole);
  EXPECT_EQ(out[6], "{\"error\":\"line 8: not a number: 2147483647x\"}");  // key 65 ran quietly
}

// Bytes that are not UTF-8 print as \u00XX (their value), so every line stays valid UTF-8 JSON.
TEST(Script, OutputIsValidUtf8WhateverComesIn) {
  struct Case {
    const char* bytes;
    const char* printed;
  };
  const Case cases[] = {
      {"caf\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80", "caf\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80"},  // kept as it is
      {"\xFF\xFE", "\\u00ff\\u00fe"},
      {"\xC0\xAF", "\\u00c0\\u00af"},                        // an overlong slash
      {"\xED\xA0\x80", "\\u00ed\\u00a0\\u0080"},             // a surrogate
      {"\xF4\x90\x80\x80", "\\u00f4\\u0090\\u0080\\u0080"},  // past U+10FFFF
      {"\xE2\x82", "\\u00e2\\u0082"},                        // cut short
      {"\x80x", "\\u0080x"},                                 // a continuation on its own
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.printed);
    EXPECT_EQ(run(std::string("fly") + c.bytes + "\n"),
              std::string("{\"error\":\"line 1: unknown command fly") + c.printed + "\"}\n");
  }
  test::Sim sim;
  sim.write("data.ini", std::string("[dat]\n\xFF\0\n", 9));
  EXPECT_EQ(run("file data.ini\n", 1, &sim), "{\"file\":\"data.ini\",\"text\":\"[dat]\\n\\u00ff\\u0000\\n\"}\n");
}

#ifdef REBUSAN_EXE
int exit_status(const std::string& args, std::string* said) {
  test::TempDir dir;
  const int rc = std::system((REBUSAN_EXE " " + args + " >/dev/null 2>" + dir.file("err")).c_str());
  std::ifstream in(dir.file("err"));
  *said = std::string(std::istreambuf_iterator<char>(in), {});
  return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
}
#endif

// Mistakes a tool makes stop the run before anything touches a save.
TEST(CommandLine, RefusesAnEmptyDataFolderAndAScriptThatIsAFolder) {
#ifndef REBUSAN_EXE
  GTEST_SKIP() << "needs the rebusan program (a desktop build)";
#else
  test::TempDir dir;
  std::string said;
  EXPECT_EQ(exit_status("--headless --data-dir '' --frames 1", &said), 2);
  EXPECT_NE(said.find("--data-dir needs a folder"), std::string::npos) << said;
  EXPECT_EQ(exit_status("--headless --data-dir " + dir.path() + " --script " + dir.path(), &said), 2);
  EXPECT_NE(said.find("is a folder"), std::string::npos) << said;
  EXPECT_EQ(exit_status("--headless --data-dir " + dir.path() + " --script /dev/null", &said), 0);
  // A read that fails (the process's own memory file answers every read with an I/O error), from a
  // file or from standard input: not the end of a script.
  for (const char* script : {"/proc/self/mem", "- </proc/self/mem"}) {
    SCOPED_TRACE(script);
    EXPECT_EQ(exit_status("--headless --data-dir " + dir.path() + " --script " + script, &said), 2);
    EXPECT_NE(said.find("failed"), std::string::npos) << said;
  }
#endif
}

// Asked what it is, the program says so and starts nothing; with no display it stops at once with
// a reason, and leaves no save behind (nor a lock on the folder while it would have run).
TEST(CommandLine, HelpVersionAndNoDisplay) {
#ifndef REBUSAN_EXE
  GTEST_SKIP() << "needs the rebusan program (a desktop build)";
#else
  test::TempDir dir;
  const std::string out = dir.file("out");
  auto said = [&] {
    std::ifstream in(out);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  EXPECT_EQ(std::system((REBUSAN_EXE " --help >" + out).c_str()), 0);
  for (const char* option : {"--data-dir DIR", "--window WxH", "--headless", "--script FILE", "--version"})
    EXPECT_NE(said().find(option), std::string::npos) << option;
  EXPECT_EQ(std::system((REBUSAN_EXE " --version >" + out).c_str()), 0);
  EXPECT_EQ(said().rfind("rebusan ", 0), 0u) << said();
  std::string err;
  EXPECT_EQ(exit_status("--version --no-such-option", &err), 2) << "a bad option is still one";
  const int rc = std::system(("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy "
                              "timeout 20 " REBUSAN_EXE " --data-dir " +
                              dir.file("saves") + " 2>" + out)
                                 .c_str());
  EXPECT_EQ(WIFEXITED(rc) ? WEXITSTATUS(rc) : -1, 1);
  EXPECT_NE(said().find("rebusan: no display"), std::string::npos) << said();
  EXPECT_TRUE(std::filesystem::is_empty(dir.file("saves")));
#endif
}

// A screenshot onto a full device says it failed; the next one, onto a disk with room, is written.
TEST(CommandLine, AScreenshotThatCannotBeWrittenIsAnError) {
#ifndef REBUSAN_EXE
  GTEST_SKIP() << "needs the rebusan program (a desktop build)";
#else
  test::TempDir dir;
  std::ofstream(dir.file("script")) << "frames 2\nscreenshot /dev/full\nscreenshot " << dir.file("shot.png") << "\n";
  const std::string out = dir.file("out");
  const int rc = std::system(("SDL_VIDEODRIVER=dummy " REBUSAN_EXE " --data-dir " + dir.file("saves") + " --script " +
                              dir.file("script") + " >" + out + " 2>/dev/null")
                                 .c_str());
  EXPECT_EQ(WIFEXITED(rc) ? WEXITSTATUS(rc) : -1, 0);
  std::ifstream in(out);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}),
            "{\"error\":\"line 2: could not write /dev/full\"}\n{\"screenshot\":\"" + dir.file("shot.png") + "\"}\n");
  EXPECT_GT(std::filesystem::file_size(dir.file("shot.png")), 1000u);
#endif
}

// A line past the bound is answered with an error and never held whole; the run goes on.
TEST(Script, ALineTooLongIsAnErrorAndTheRunGoesOn) {
  const std::string longest = std::string(kMaxScriptLine - 5, ' ') + "state";
  auto out = lines(run("frames 1\n" + std::string(kMaxScriptLine + 1, 'x') + "\n" + longest + "\nstate"));
  ASSERT_EQ(out.size(), 3u);
  EXPECT_EQ(out[0], "{\"error\":\"line 2: longer than 65536 bytes\"}");
  EXPECT_EQ(out[1].rfind("{\"frame\":1,", 0), 0u);
  EXPECT_EQ(out[2].rfind("{\"frame\":1,", 0), 0u);  // the last line needs no line end
}

TEST(Script, InputAndAdEventsReachTheGameInTheNextFrame) {
  test::Sim sim;
  // On the privacy screen, which a touch does not move on from (the splash would go to the title).
  run("frames 1\ngoto room7\nframes 1\npress 100 200\nframes 1\nmove 300 400\nframes 1\n", 1, &sim);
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

TEST(Script, PressablesListTheScreensButtonsOnTheDisplay) {
  auto out = lines(run("frames 1\ngoto lvlTitle\nframes 1\npressables\n"));
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0].rfind("{\"pressables\":[{\"name\":\"Pengaturan\",\"type\":\"btn_settings\"", 0), 0u) << out[0];
  EXPECT_NE(out[0].find("{\"name\":\"Main\",\"type\":\"btn_play_title\",\"id\":"), std::string::npos);
  EXPECT_NE(out[0].find("\"main\":true,\"x\":540,\"y\":1130,\"w\":360,\"h\":140}"), std::string::npos);
}

TEST(Script, TheSameScriptAndSeedPrintTheSame) {
  const std::string script = "frames 3\ntap 540 960\nstate\nentities\n";
  EXPECT_EQ(run(script, 42), run(script, 42));
}

}  // namespace
}  // namespace rebusan
