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

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>

#include "app/autoplay.h"
#include "app/game.h"
#include "runtime/dir_store.h"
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

std::string file_text(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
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
// The game as a child process, its input, output and errors through pipes. in_child runs between
// fork and exec (false: the child ends with 126).
struct Child {
  explicit Child(const std::vector<std::string>& args, const std::function<bool()>& in_child = {}) {
    int i[2], o[2], e[2];
    if (pipe(i) != 0 || pipe(o) != 0 || pipe(e) != 0) return;
    pid = fork();
    if (pid == 0) {
      dup2(i[0], 0);
      dup2(o[1], 1);
      dup2(e[1], 2);
      for (int fd : {i[0], i[1], o[0], o[1], e[0], e[1]}) close(fd);
      if (in_child && !in_child()) _exit(126);
      std::vector<char*> argv{const_cast<char*>(REBUSAN_EXE)};
      for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
      argv.push_back(nullptr);
      execv(REBUSAN_EXE, argv.data());
      _exit(127);
    }
    close(i[0]);
    close(o[1]);
    close(e[1]);
    in = i[1], out = o[0], err = e[0];
  }
  ~Child() {
    if (pid > 0) finish();
  }
  void send(const std::string& text) {
    if (write(in, text.data(), text.size()) != ssize_t(text.size())) ADD_FAILURE() << "the game took no input";
  }
  // The next line it printed, without its end; "" once it printed no more.
  std::string line() {
    std::string text;
    for (char c; read(out, &c, 1) == 1 && c != '\n';) text += c;
    return text;
  }
  // Closes its input and waits for it to end: its exit status, what else it printed and its errors.
  int finish(std::string* output = nullptr, std::string* errors = nullptr) {
    if (in >= 0) close(in);
    in = -1;
    char buf[4096];
    for (ssize_t n; (n = read(out, buf, sizeof buf)) > 0;)
      if (output) output->append(buf, size_t(n));
    for (ssize_t n; (n = read(err, buf, sizeof buf)) > 0;)
      if (errors) errors->append(buf, size_t(n));
    close(out);
    close(err);
    int status = 0;
    waitpid(pid, &status, 0);
    pid = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  pid_t pid = -1;
  int in = -1, out = -1, err = -1;
};

// Runs the game as uid/gid (or as we are, when uid is -1) with these arguments; returns its exit
// status and what it printed.
int run_game_as(uid_t uid, gid_t gid, const std::vector<std::string>& args, const std::string& input,
                std::string* output) {
  Child game(args,
             [&] { return uid == uid_t(-1) || (setgroups(0, nullptr) == 0 && setgid(gid) == 0 && setuid(uid) == 0); });
  game.send(input);
  return game.finish(output);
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

#ifdef REBUSAN_EXE
// The files of a folder by name, what a test finds there besides the save.
std::vector<std::string> names_in(const std::string& dir) {
  std::vector<std::string> out;
  for (const auto& e : fs::directory_iterator(dir)) out.push_back(e.path().filename());
  std::sort(out.begin(), out.end());
  return out;
}
#endif

// Two games on one data folder: the second says so and writes nothing, however much it plays; the
// first keeps the folder until it ends, however it ends.
TEST(TwoGames, TheSecondOnOneFolderSaysSoAndWritesNothing) {
#ifndef REBUSAN_EXE
  GTEST_SKIP() << "needs the rebusan program (a desktop build)";
#else
  test::TempDir dir;
  const std::string saved = "[dat]\nlv0=10\nskor=90\n";
  std::ofstream(dir.file("data.ini")) << saved;
  Child first({"--headless", "--data-dir", dir.path(), "--script", "-"});
  first.send("frames 3\nmessages\n");
  ASSERT_EQ(first.line(), "{\"messages\":[],\"open\":0}");

  std::string out;
  EXPECT_EQ(
      run_game_as(-1, -1, {"--headless", "--data-dir", dir.path(), "--script", "-"}, "frames 3\nmessages\n", &out), 0);
  EXPECT_NE(out.find("Rebusan sudah terbuka di jendela lain. Progres di jendela ini tidak disimpan."),
            std::string::npos)
      << out;
  out.clear();
  EXPECT_EQ(run_game_as(-1, -1, {"--headless", "--autoplay", "--data-dir", dir.path()}, "", &out), 0);
  EXPECT_NE(out.find("{\"levels\":120,\"coins\":580"), std::string::npos) << "the second game plays all the same";
  EXPECT_EQ(file_text(dir.file("data.ini")), saved);
  EXPECT_EQ(names_in(dir.path()), std::vector<std::string>{"data.ini"});

  kill(first.pid, SIGKILL);
  first.finish();
  EXPECT_EQ(run_game_as(-1, -1, {"--headless", "--autoplay", "--data-dir", dir.path()}, "", &out), 0);
  EXPECT_EQ(file_text(dir.file("data.ini")), "[dat]\nlv0=130\nskor=580\n");
#endif
}

// A data.ini of 2 GB (a sparse file) under a 512 MB address-space limit: never read into memory,
// nor written back; it is kept aside whole, the player is told, and a new game starts.
TEST(TooLargeSave, IsKeptAsideUnreadUnderATightAddressSpace) {
#ifndef REBUSAN_EXE
  GTEST_SKIP() << "needs the rebusan program (a desktop build)";
#else
  test::TempDir dir;
  const off_t size = off_t(2) << 30;
  {
    const int fd = open(dir.file("data.ini").c_str(), O_CREAT | O_WRONLY, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(write(fd, "[dat]\nlv0=10\n", 13), 13);
    ASSERT_EQ(ftruncate(fd, size), 0);
    close(fd);
  }
  Child game({"--headless", "--data-dir", dir.path(), "--script", "-"}, [] {
    const rlimit tight{512 << 20, 512 << 20};
    return setrlimit(RLIMIT_AS, &tight) == 0;
  });
  game.send("frames 3\nmessages\nstate\n");
  std::string out;
  ASSERT_EQ(game.finish(&out), 0) << out;
  EXPECT_NE(out.find("disisihkan sebagai data.ini.unreadable"), std::string::npos) << out;
  EXPECT_NE(out.find("\"Gcatlvl\":[0]"), std::string::npos) << out;
  const std::vector<std::string> names = names_in(dir.path());
  ASSERT_EQ(names.size(), 1u);
  EXPECT_EQ(names[0].rfind("data.ini.unreadable-", 0), 0u) << names[0];
  EXPECT_EQ(fs::file_size(dir.file(names[0])), uintmax_t(size));
#endif
}

// A data folder that cannot hold saves stops the game before it starts, with a line that says why.
TEST(DataFolder, OneThatCannotHoldSavesIsRefusedAtStart) {
#ifndef REBUSAN_EXE
  GTEST_SKIP() << "needs the rebusan program (a desktop build)";
#else
  test::TempDir dir;
  std::ofstream(dir.file("plain")) << "x";
  const struct {
    std::string folder;
    int status;
    std::string said;  // part of the line on stderr ("" for none)
  } cases[] = {
      {dir.file("plain"), 2, "the data folder " + dir.file("plain") + " is a file, not a folder"},
      {"/dev/null", 2, "is a device or another special file, not a folder"},
      {"/proc/self", 2, "lies in the kernel's /proc"},
      {dir.file("plain/saves"), 2, "is not a folder and cannot be made one"},
      {dir.file("new/saves"), 0, ""},  // made
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.folder);
    std::string errors;
    Child game({"--headless", "--data-dir", c.folder, "--frames", "3"});
    EXPECT_EQ(game.finish(nullptr, &errors), c.status);
    EXPECT_EQ(errors.rfind(c.said.empty() ? "" : "rebusan: the data folder ", 0), 0u) << errors;
    EXPECT_NE(errors.find(c.said), std::string::npos) << errors;
    EXPECT_EQ(errors.empty(), c.said.empty()) << errors;
  }
  EXPECT_TRUE(fs::is_directory(dir.file("new/saves")));
  EXPECT_EQ(file_text(dir.file("plain")), "x");
#endif
}

// Without HOME the saves stay in the player's home all the same, and so they do with a HOME that is
// relative or names no folder; a relative XDG folder is no folder.
TEST(DataFolder, TheDefaultComesFromTheHomeAndAnAbsoluteXdgFolder) {
  const passwd* me = getpwuid(getuid());
  if (!me) GTEST_SKIP() << "this user has no entry in the user database";
  const std::string home = me->pw_dir;
  const test::TempDir other;
  const std::string h = other.path();
  struct Saved {
    const char* name;
    std::optional<std::string> value;
  };
  std::vector<Saved> saved;
  for (const char* v : {"HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"}) {
    const char* now = std::getenv(v);
    saved.push_back({v, now ? std::optional<std::string>(now) : std::nullopt});
  }
  const struct {
    const char *home, *xdg;  // nullptr: unset
    std::string data, cache;
  } cases[] = {
      {nullptr, nullptr, home + "/.local/share/rebusan", home + "/.cache/rebusan"},
      {h.c_str(), "rel/x", h + "/.local/share/rebusan", h + "/.cache/rebusan"},
      {"", "/x", "/x/rebusan", "/x/rebusan"},
      {nullptr, "", home + "/.local/share/rebusan", home + "/.cache/rebusan"},
      {"rel/home", nullptr, home + "/.local/share/rebusan", home + "/.cache/rebusan"},
      {"/no/such/home", nullptr, home + "/.local/share/rebusan", home + "/.cache/rebusan"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.home ? c.home : "(unset)") + " " + (c.xdg ? c.xdg : "(unset)"));
    c.home ? setenv("HOME", c.home, 1) : unsetenv("HOME");
    for (const char* v : {"XDG_DATA_HOME", "XDG_CACHE_HOME"}) c.xdg ? setenv(v, c.xdg, 1) : unsetenv(v);
    EXPECT_EQ(rb::DirStore::default_dir(), c.data);
    EXPECT_EQ(rb::DirStore::default_cache_dir(), c.cache);
  }
  for (const Saved& v : saved) v.value ? setenv(v.name, v.value->c_str(), 1) : unsetenv(v.name);
}

// Another user's id for the files a test makes theirs (root may give files away), or none.
std::optional<std::pair<uid_t, gid_t>> other_user() {
  const passwd* nobody = geteuid() == 0 ? getpwnam("nobody") : nullptr;
  if (!nobody) return std::nullopt;
  return std::make_pair(nobody->pw_uid, nobody->pw_gid);
}

// A save behind a link (to a synced folder, say) is written where the link leads, the link stays,
// and every save keeps the mode its file had. A link that another user made, or that stands in
// another user's folder (a shared XDG_DATA_HOME), is not followed: it is set aside, whole, and told,
// and what it leads to stays as it was.
TEST(LinkedSaves, AreWrittenWhereTheyLeadAndKeepTheirMode) {
  struct Case {
    const char* name;
    // Readies the data folder and the synced one; returns the file that holds the save.
    std::function<std::string(const test::TempDir& data, const test::TempDir& synced)> make;
    fs::perms mode;
    double lv0;            // after one more level
    bool foreign = false;  // made by someone else: not followed
  };
  const auto save = [](const std::string& path, fs::perms mode) {
    std::ofstream(path) << "[dat]\nlv0=2\nskor=60\n";
    fs::permissions(path, mode);
    return path;
  };
  const auto theirs = [](const std::string& path) {
    const auto other = other_user();
    EXPECT_EQ(lchown(path.c_str(), other->first, other->second), 0) << path;
  };
  const fs::perms rw = fs::perms::owner_read | fs::perms::owner_write;
  const Case cases[] = {
      {"a plain file, 0600", [&](auto& d, auto&) { return save(d.file("data.ini"), rw); }, rw, 3},
      {"a link to a synced folder",
       [&](auto& d, auto& s) {
         fs::create_symlink(s.file("data.ini"), d.file("data.ini"));
         return save(s.file("data.ini"), rw | fs::perms::group_read);
       },
       rw | fs::perms::group_read, 3},
      {"a relative link to a link",
       [&](auto& d, auto& s) {
         fs::create_symlink(fs::relative(s.file("real.ini"), d.path()), d.file("mid"));
         fs::create_symlink("mid", d.file("data.ini"));
         return save(s.file("real.ini"), rw);
       },
       rw, 3},
      {"a link to a file not made yet",
       [](auto& d, auto& s) {
         fs::create_symlink(s.file("new.ini"), d.file("data.ini"));
         return s.file("new.ini");
       },
       fs::perms::none, 1},
      {"a link another user made",
       [&](auto& d, auto& s) {
         fs::create_symlink(s.file("mine.ini"), d.file("data.ini"));
         theirs(d.file("data.ini"));
         return save(s.file("mine.ini"), rw);
       },
       rw, 1, true},
      {"a link of mine in another user's folder",
       [&](auto& d, auto& s) {
         fs::create_symlink(s.file("mine.ini"), d.file("data.ini"));
         theirs(d.path());
         return save(s.file("mine.ini"), rw);
       },
       rw, 1, true},
      {"a link of mine to a link another user made",
       [&](auto& d, auto& s) {
         fs::create_symlink(s.file("mid"), d.file("data.ini"));
         fs::create_symlink(s.file("mine.ini"), s.file("mid"));
         theirs(s.file("mid"));
         return save(s.file("mine.ini"), rw);
       },
       rw, 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.foreign && !other_user()) {
      std::printf("skipped: %s (needs root to give a file to 'nobody')\n", c.name);
      continue;
    }
    test::TempDir data, synced;
    const std::string real = c.make(data, synced);
    const std::string before = fs::exists(real) ? file_text(real) : "";
    const bool linked = fs::is_symlink(data.file("data.ini"));
    {
      Start run(data.path());
      run.play(1);
      if (c.foreign) {
        ASSERT_EQ(run.rec.messages.size(), 1u);
        EXPECT_NE(run.rec.messages[0].text.find("data.ini adalah tautan yang bukan milik Anda, jadi disisihkan"),
                  std::string::npos)
            << run.rec.messages[0].text;
      } else {
        EXPECT_TRUE(run.rec.messages.empty());
      }
    }
    EXPECT_EQ(fs::is_symlink(data.file("data.ini")), linked && !c.foreign);
    EXPECT_EQ(G(Start(data.path()).world).Gcatlvl[0], c.lv0);
    if (c.mode != fs::perms::none) {
      EXPECT_EQ(fs::status(real).permissions(), c.mode);
    }
    if (c.foreign) {
      EXPECT_EQ(file_text(real), before);  // never written through
      int aside = 0;
      for (const auto& e : fs::directory_iterator(data.path()))
        aside += e.path().filename().string().rfind("data.ini.unreadable-", 0) == 0 && fs::is_symlink(e.path());
      EXPECT_EQ(aside, 1);  // the link itself, set aside
    }
    EXPECT_EQ(temp_files(data.path()), std::vector<std::string>{});
    EXPECT_EQ(temp_files(synced.path()), std::vector<std::string>{});
  }
}

// Two data folders whose data.ini lead to one file: the game that came second says so and writes
// nothing, as on one folder, and the lock stays on the file through every save of the first.
TEST(LinkedSaves, TwoFoldersLinkedToOneFileAreLockedAgainstEachOther) {
  test::TempDir one, two, synced;
  std::ofstream(synced.file("data.ini")) << "[dat]\nlv0=2\nskor=110\n";
  fs::create_symlink(synced.file("data.ini"), one.file("data.ini"));
  fs::create_symlink(synced.file("data.ini"), two.file("data.ini"));
  Start first(one.path());
  first.play(1);  // saved: a new file took the name, and the lock went with it
  {
    Start second(two.path());
    ASSERT_EQ(second.rec.messages.size(), 1u);
    EXPECT_EQ(second.rec.messages[0].text,
              "Rebusan sudah terbuka di jendela lain. Progres di jendela ini tidak disimpan.");
    G(second.world).Gscore = 5;
    second.play(1);
  }
  EXPECT_EQ(file_text(synced.file("data.ini")), "[dat]\nlv0=3\nskor=115\n");
  first.play(1);
  EXPECT_EQ(file_text(synced.file("data.ini")), "[dat]\nlv0=4\nskor=120\n");
}

}  // namespace
}  // namespace rebusan
