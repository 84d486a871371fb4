// Storage that fails or is tampered with: the game plays on, tells the player once, and the next
// start reads the last state that was written whole.
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "app/autoplay.h"
#include "app/game.h"
#include "support/sim.h"

namespace rebusan {
namespace {

namespace fs = std::filesystem;

constexpr const char* kSaveFailed = "Progres tidak dapat disimpan. Periksa ruang penyimpanan perangkat.";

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

// A real write error from the kernel (EFBIG) while it lasts: no file may grow past a few bytes.
struct FileSizeLimit {
  FileSizeLimit() {
    getrlimit(RLIMIT_FSIZE, &old);
    rlimit tiny = old;
    tiny.rlim_cur = 8;
    signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tiny);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &old);
    signal(SIGXFSZ, SIG_DFL);
  }
  rlimit old;
};

std::vector<std::string> temp_files(const std::string& dir) {
  std::vector<std::string> out;
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(dir, ec))
    if (e.path().filename().string().find(".tmp") != std::string::npos) out.push_back(e.path().filename());
  return out;
}

struct Case {
  const char* name;
  // Readies the folder after a first run that saved level 3 (or, with no first run, before any);
  // returns the folder the second run uses.
  std::function<std::string(const test::TempDir&)> break_storage;
  bool first_run;             // three levels saved normally before the storage fails
  bool fail_writes;           // the Recorder's full disk
  bool size_limit;            // the kernel refuses to grow a file
  int levels;                 // played on the failing storage
  double next_lv, next_skor;  // what a third start reads
  bool told;                  // the player heard that progress is not saved
};

TEST(FailingStorage, PlaysOnTellsOnceAndKeepsTheLastWholeSave) {
  const Case cases[] = {
      // A folder that is a regular file: nothing can be read or written (root ignores permissions).
      {"folder is a file",
       [](const test::TempDir& d) {
         std::ofstream(d.file("plain")) << "x";
         return d.file("plain/rebusan");
       },
       false, false, false, 5, 0, 50, true},
      {"full disk after a save", [](const test::TempDir& d) { return d.path(); }, true, true, false, 5, 3, 65, true},
      {"the kernel refuses the write", [](const test::TempDir& d) { return d.path(); }, true, false, true, 2, 3, 65,
       true},
      {"data.ini is a folder",
       [](const test::TempDir& d) {
         fs::create_directories(d.file("data.ini/mine"));
         return d.path();
       },
       false, false, false, 5, 0, 50, true},
      {"--data-dir /dev/null", [](const test::TempDir&) { return std::string("/dev/null"); }, false, false, false, 5, 0,
       50, true},
      // A missing folder is made by the first save.
      {"missing folder", [](const test::TempDir& d) { return d.file("a/b/c"); }, false, false, false, 5, 5, 70, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::TempDir dir;
    if (c.first_run) Start(dir.path()).play(3);
    const std::string data = c.break_storage(dir);
    {
      Start run(data);
      run.rec.fail_writes = c.fail_writes;
      {
        std::optional<FileSizeLimit> limit;
        if (c.size_limit) limit.emplace();
        run.play(c.levels);
      }
      EXPECT_GE(G(run.world).Gcatlvl[0], (c.first_run ? 3 : 0) + 1);  // play went on regardless
      ASSERT_EQ(run.rec.messages.size(), c.told ? 1u : 0u);           // once, however many saves failed
      if (c.told) {
        EXPECT_EQ(run.rec.messages[0].text, kSaveFailed);
        EXPECT_FALSE(run.rec.messages[0].modal);
      }
    }
    EXPECT_EQ(temp_files(data), std::vector<std::string>{});
    Start next(data);
    EXPECT_EQ(G(next.world).Gcatlvl[0], c.next_lv);
    EXPECT_EQ(G(next.world).Gscore, c.next_skor);
  }
  EXPECT_FALSE(fs::exists("/dev/null/data.ini"));
}

TEST(FailingStorage, ThePlayerIsToldAgainOnTheNextRun) {
  test::TempDir dir;
  for (int run = 0; run < 2; ++run) {
    Start s(dir.path());
    s.rec.fail_writes = true;
    s.play(2);
    EXPECT_EQ(s.rec.messages.size(), 1u);
  }
}

// A link planted under the temporary file's old name, pointing out of the data folder: the save
// lands in data.ini and the link's target stays as it was.
TEST(TamperedStorage, ALinkAtTheTemporaryNameIsNeverFollowed) {
  test::TempDir dir, outside;
  std::ofstream(outside.file("target")) << "not yours";
  Start(dir.path()).play(3);
  fs::create_symlink(outside.file("target"), dir.file("data.ini.tmp"));
  {
    Start run(dir.path());
    run.play(1);
    EXPECT_TRUE(run.rec.messages.empty());
  }
  std::ifstream target(outside.file("target"));
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(target), {}), "not yours");
  EXPECT_FALSE(fs::is_symlink(dir.file("data.ini.tmp")));  // cleared as a leftover
  Start next(dir.path());
  EXPECT_EQ(G(next.world).Gcatlvl[0], 4);
}

#ifdef REBUSAN_EXE
// Runs the game as uid/gid (or as we are, when uid is -1) with these arguments; returns its exit
// status and what it printed.
int run_game_as(uid_t uid, gid_t gid, const std::vector<std::string>& args, const std::string& input,
                std::string* output) {
  int in[2], out[2];
  if (pipe(in) != 0 || pipe(out) != 0) return -1;
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(in[0], 0);
    dup2(out[1], 1);
    close(in[1]);
    close(out[0]);
    if (uid != uid_t(-1) && (setgroups(0, nullptr) != 0 || setgid(gid) != 0 || setuid(uid) != 0)) _exit(126);
    std::vector<char*> argv{const_cast<char*>(REBUSAN_EXE)};
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(REBUSAN_EXE, argv.data());
    _exit(127);
  }
  close(in[0]);
  close(out[1]);
  if (write(in[1], input.data(), input.size()) != ssize_t(input.size())) return -1;
  close(in[1]);
  char buf[4096];
  for (ssize_t n; (n = read(out[0], buf, sizeof buf)) > 0;) output->append(buf, size_t(n));
  close(out[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string file_text(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}
#endif

// A save the player cannot read (mode 000, as a real user sees it): it is kept aside whole and
// told, and saving goes on; where it cannot even be moved, the game plays on without saving it.
TEST(UnreadableSave, ARealPlayerNeverLosesIt) {
#ifndef REBUSAN_EXE
  GTEST_SKIP() << "needs the rebusan program (a desktop build)";
#else
  uid_t uid = uid_t(-1);
  gid_t gid = gid_t(-1);
  if (geteuid() == 0) {
    const passwd* nobody = getpwnam("nobody");
    if (!nobody) GTEST_SKIP() << "running as root, and there is no user 'nobody' to drop to";
    uid = nobody->pw_uid;
    gid = nobody->pw_gid;
  }
  const std::string saved = "[dat]\nlv0=10\nskor=100\n";
  for (bool folder_writable : {true, false}) {
    SCOPED_TRACE(folder_writable ? "a folder the player may write" : "a folder the player may only read");
    test::TempDir dir;
    const std::string file = dir.file("data.ini");
    std::ofstream(file) << saved;
    chmod(file.c_str(), 0);
    if (uid != uid_t(-1)) {
      chown(dir.path().c_str(), uid, gid);
      chown(file.c_str(), uid, gid);
    }
    chmod(dir.path().c_str(), folder_writable ? 0700 : 0500);
    if (uid == uid_t(-1) && access(file.c_str(), R_OK) == 0)
      GTEST_SKIP() << "this user reads a file of mode 000 (a capability); cannot drop privileges";

    std::string out;
    ASSERT_EQ(run_game_as(uid, gid, {"--headless", "--data-dir", dir.path(), "--script", "-"},
                          "frames 3\nmessages\nfile data.ini\n", &out),
              0);
    EXPECT_NE(out.find(folder_writable ? "disisihkan sebagai" : "progres tidak disimpan"), std::string::npos) << out;
    std::string more;
    ASSERT_EQ(run_game_as(uid, gid, {"--headless", "--autoplay", "--data-dir", dir.path()}, "", &more), 0);
    chmod(dir.path().c_str(), 0700);

    std::vector<std::string> aside;
    for (const auto& e : fs::directory_iterator(dir.path()))
      if (e.path().filename().string().rfind("data.ini.unreadable-", 0) == 0) aside.push_back(e.path());
    if (folder_writable) {
      ASSERT_EQ(aside.size(), 1u);
      EXPECT_EQ(file_text(aside[0]), saved);                     // read here with the privileges the player lacks
      EXPECT_EQ(file_text(file), "[dat]\nlv0=130\nskor=580\n");  // the new game saved as usual
    } else {
      EXPECT_TRUE(aside.empty());
      EXPECT_EQ(file_text(file), saved);
      EXPECT_EQ(fs::status(file).permissions(), fs::perms::none);
    }
  }
#endif
}

}  // namespace
}  // namespace rebusan
