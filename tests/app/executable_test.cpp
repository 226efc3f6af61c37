// The game executable as a player starts it: exit statuses, what it says, and files it
// must leave alone.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "app/scenes.h"
#include "engine/base/folder_lock.h"
#include "tests/special_files.h"

namespace {

namespace fs = std::filesystem;

// Starts the built game as a separate process and checks its exit status, its two output streams
// and the files in its data directory. run() goes through the shell and waits for the game to end;
// RunningGame keeps a child alive, so that a test can signal it or start a second game beside it.
// Tests of refused starts spoil a file first, then take a picture of the directory, run the game
// and compare, so that order matters. Several let the game write its own files and cut those,
// which keeps the save format out of the tests.
std::string readAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Replaces the whole file. The parent folder must exist, since a stream creates none, and the
// stream is closed on return, so a game started next sees all the bytes.
void writeAll(const fs::path& p, const std::string& bytes) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out << bytes;
}

// Moves on by one character after a match, so overlapping matches count: "aa" is found twice in
// "aaa".
std::size_t count(const std::string& text, const std::string& part) {
  std::size_t n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

// A folder of this test's own, removed afterwards.
class ExecutableTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // The process id keeps test processes running at the same time apart, the test name keeps
    // tests of one process apart.
    root_ = fs::temp_directory_path() / ("vel_app_" + std::to_string(::getpid()) + "_" + info->name());
    // An earlier process that was killed may have left a folder of the same name.
    fs::remove_all(root_);
    // The shell opens its redirections in out/, so the folder has to be there before the first
    // run(). The data directory is left unmade on purpose of the checks that look whether the game
    // made it.
    fs::create_directories(root_ / "out");
  }
  void TearDown() override { fs::remove_all(root_); }

  struct Run {
    // The exit code, or -1 when the command did not end by exiting, a value no exit code can have.
    int status;
    std::string out, err;
  };

  // Runs the game with these arguments (and environment settings before them).
  Run run(const std::string& args, const std::string& env = "") const {
    // Each run of a test reuses these two files. The shell empties them first and the texts are
    // copied into the result, so an earlier Run keeps its own output.
    const fs::path out = root_ / "out" / "stdout", err = root_ / "out" / "stderr";
    // `env` stands in front of the binary as shell words, so it can hold assignments (NAME=value)
    // or a whole wrapper command such as timeout or env. Input from /dev/null keeps the game from
    // waiting on a terminal.
    const std::string command =
        env + " " + VELLICOR_BINARY + " " + args + " >" + out.string() + " 2>" + err.string() + " </dev/null";
    // Blocks until the game has ended, so a run without --frames belongs in RunningGame instead.
    const int rc = std::system(command.c_str());
    return {WIFEXITED(rc) ? WEXITSTATUS(rc) : -1, readAll(out), readAll(err)};
  }

  // Not created by SetUp: a test that puts a file here before the first run has to make the folder
  // itself.
  fs::path data() const { return root_ / "data"; }

  fs::path root_;
};

TEST_F(ExecutableTest, ExitStatusForUsageErrorsHelpAndAHeadlessRun) {
  // Status 2 stands for a command line that is refused; a start that fails on its files gives 1 in
  // the tests below.
  EXPECT_EQ(run("--nope").status, 2);
  EXPECT_EQ(run("--frames zero").status, 2);
  EXPECT_EQ(run("--help").status, 0);
  const Run ok = run("--headless --frames 5 --seed 1 --data-dir " + data().string());
  EXPECT_EQ(ok.status, 0);
  EXPECT_EQ(ok.err, "") << "a headless run of N frames has nothing to say";
}

TEST_F(ExecutableTest, AnUnknownSceneListsTheScenesThereAre) {
  const Run r = run("--headless --frames 5 --scene NoSuchScene --data-dir " + data().string());
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("no scene named \"NoSuchScene\"; the scenes are: "), std::string::npos) << r.err;
  for (std::string_view name : app::sceneNames()) EXPECT_NE(r.err.find(name), std::string::npos) << name;
  // The scene name has to be refused before the data directory is created.
  EXPECT_FALSE(fs::exists(data())) << "nothing was made";
}

TEST_F(ExecutableTest, TheGameOpensOnTheTitleWhichReadsNoSaveFile) {
  const Run r = run("--headless --frames 150 --data-dir " + data().string());
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "");
  std::vector<std::string> files;
  for (const auto& e : fs::directory_iterator(data())) files.push_back(e.path().filename().string());
  // Comparing the whole listing also rules out save files and leftover temporary files, not just
  // the absence of one known name.
  EXPECT_EQ(files, std::vector<std::string>{"preferences.txt"});
}

TEST_F(ExecutableTest, AReturningPlayerIsLedFromTheTitleToTheWorldMapWithoutAnError) {
  fs::create_directories(data());
  // The tutorial progress is what sets this player apart from a new one, whose title run above
  // ends with nothing but preferences.
  writeAll(data() / "preferences.txt", "# vellicor preferences 1\nint tutorialSeq=2\n");
  const Run r = run("--headless --frames 300 --data-dir " + data().string());
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "");
  // Read after the game has ended, when the preferences show which screen was left.
  EXPECT_NE(readAll(data() / "preferences.txt").find("previousScreen=cover"), std::string::npos);
  EXPECT_TRUE(fs::exists(data() / "stage.wps")) << "the map painted its stages from the star record";
}

TEST_F(ExecutableTest, ADamagedOrCutPreferenceFileStopsTheGameNamingItsLineAndIsKept) {
  // A file the game wrote itself, to cut.
  ASSERT_EQ(run("--headless --frames 5 --scene Placeholder --data-dir " + data().string()).status, 0);
  const std::string written = readAll(data() / "preferences.txt");
  // The cuts below need several lines: with too few, half of the file could fall inside the header
  // and give another message.
  ASSERT_GT(count(written, "\n"), 4u) << written;
  // Drops the last line whole and keeps the newline before it. The search starts in front of the
  // final newline: for "a\nb\n" (4 bytes) it starts at index 2, finds the newline at 1 and keeps 2
  // bytes, "a\n".
  const std::string cutAtALineEnd = written.substr(0, written.rfind('\n', written.size() - 2) + 1);
  // The number of the line after the last one, where the closing line was expected: a text of 3
  // complete lines gives "4".
  const auto lines = [](const std::string& text) { return std::to_string(count(text, "\n") + 1); };
  struct Case {
    const char* what;
    std::string bytes;
    std::string says;
  };
  const Case cases[] = {
      {"not a preference file", "garbage\n", "line 1: missing header"},
      {"cut at a line end", cutAtALineEnd, "line " + lines(cutAtALineEnd) + ": no closing line"},
      {"cut mid-line", written.substr(0, written.size() / 2), "last line not terminated"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    writeAll(data() / "preferences.txt", c.bytes);
    const Run r = run("--headless --frames 5 --scene Placeholder --data-dir " + data().string());
    EXPECT_EQ(r.status, 1);
    // rfind with position 0 can match only at the very start, so a result of 0 means that the
    // message begins with this text.
    EXPECT_EQ(r.err.rfind("vellicor: the preference file cannot be read: " + (data() / "preferences.txt").string() +
                              ": damaged preference file (",
                          0),
              0u)
        << r.err;
    EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
    // The game must not replace the damaged file with a fresh one; the player may still want to
    // repair it.
    EXPECT_EQ(readAll(data() / "preferences.txt"), c.bytes);
  }
}

// Every entry of a data directory, with the bytes of the game's own files.
std::map<std::string, std::string> snapshot(const fs::path& dir) {
  std::map<std::string, std::string> out;
  for (const auto& e : fs::directory_iterator(dir)) {
    const std::string name = e.path().filename().string();
    // The type is tested before anything is opened: reading a named pipe under one of these names
    // would block the test.
    const bool ours = e.is_regular_file() && (e.path().extension() == ".wps" || name == "preferences.txt");
    out[name] = e.is_directory() ? "<folder>" : ours ? readAll(e.path()) : "";
  }
  return out;
}

// The title reads no save file; the menu header of this scene reads the player at once.
const std::string kSceneReadingSaves = "--scene Placeholder ";

TEST_F(ExecutableTest, ASaveFileThatCannotBeReadOrWrittenStopsTheGameWithOneMessageNamingIt) {
  // Permission bits do not hold root back, so the unwritable case needs another directory then.
  const bool root = ::geteuid() == 0;
  // A finished first run in `dir`, for the cases that spoil one of its files.
  auto firstRun = [this](const fs::path& dir) {
    // Leaves a complete set of files, player.wps and reward.wps among them, which a case then
    // spoils.
    EXPECT_EQ(run("--headless --frames 5 " + kSceneReadingSaves + "--data-dir " + dir.string()).status, 0);
  };
  struct Case {
    const char* what;
    // The result may be another directory than the one passed in, so the test goes on with the
    // returned path only.
    std::function<fs::path(const fs::path&)> prepare;  // from a fresh folder, the data directory
    const char* title;
    const char* kind;  // how the message starts, before the path
  };
  const Case cases[] = {
      {"damaged file",
       [&](const fs::path& dir) {
         firstRun(dir);
         // Keeps the first 40 bytes of a file the game wrote, so it begins properly and then
         // breaks off.
         writeAll(dir / "player.wps", readAll(dir / "player.wps").substr(0, 40));
         return dir;
       },
       "a save file cannot be read", "damaged save file"},
      {"file of another record class",
       [&](const fs::path& dir) {
         firstRun(dir);
         // An intact file of another record under the player's name: it gets past the damage check
         // and fails on the kind of record it holds.
         const std::string calendar = readAll(dir / "reward.wps");
         // An empty text would turn this into a second damaged-file case.
         EXPECT_FALSE(calendar.empty());
         writeAll(dir / "player.wps", calendar);
         return dir;
       },
       "a save file cannot be read", "save file holds another record"},
      {"unwritable directory",
       [root](const fs::path& dir) {
         if (root) return fs::path("/proc/sys");  // root writes everywhere else
         fs::create_directories(dir);
         // Listing and entering the folder stay allowed, so the game can look for its files and
         // fails only when it creates one.
         fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
         return dir;
       },
       "a save file cannot be written", "cannot write save file"},
      {"a directory where a file should be",
       [](const fs::path& dir) {
         // One call makes the data directory and, inside it, a folder with the name of the save
         // file.
         fs::create_directories(dir / "player.wps");
         return dir;
       },
       "a save file cannot be read", "cannot read save file"},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The counter goes up before use (case1, case2, ...), so no case finds files of the one
    // before.
    const fs::path dir = c.prepare(root_ / ("case" + std::to_string(++n)));
    // Taken after the spoiling and before the run, so that a difference can come only from the
    // game.
    const auto before = snapshot(dir);
    const Run r = run("--headless --frames 5 " + kSceneReadingSaves + "--data-dir " + dir.string());
    EXPECT_EQ(r.status, 1);
    const std::string message = std::string(c.kind) + " " + (dir / "player.wps").string() + ": ";
    EXPECT_NE(r.err.find(std::string(c.title) + ": " + message), std::string::npos) << r.err;
    EXPECT_EQ(count(r.err, message), 1u) << "said once: " << r.err;
    EXPECT_EQ(snapshot(dir), before) << "nothing was written";
    // Gives the write permission back before the cleanup. The prefix test leaves a directory
    // outside the test's root, such as /proc/sys, alone.
    if (dir.string().starts_with(root_.string())) fs::permissions(dir, fs::perms::owner_all);
  }
}

TEST_F(ExecutableTest, TheBattleRunsHeadlessAndADamagedSkillFileStopsItWithNothingWritten) {
  const Run battle = run("--headless --scene BattleScene --frames 300 --seed 3 --data-dir " + data().string());
  EXPECT_EQ(battle.status, 0);
  // Nothing but the analytics line of the first battle's dialogue opening.
  EXPECT_EQ(battle.err, "vellicor info: analytics: tutorial step=\"1\"\n");
  // The battle run has just written this file; its first 25 bytes are put back as a damaged one.
  writeAll(data() / "skill.wps", readAll(data() / "skill.wps").substr(0, 25));
  const auto before = snapshot(data());
  const Run damaged = run("--headless --scene BattleScene --frames 5 --data-dir " + data().string());
  EXPECT_EQ(damaged.status, 1);
  EXPECT_NE(damaged.err.find((data() / "skill.wps").string()), std::string::npos) << damaged.err;
  // Covers the other files too: the start must not save the player or preferences before it trips
  // over the skills.
  EXPECT_EQ(snapshot(data()), before) << "nothing was written";
}

TEST_F(ExecutableTest, ASpecialFileInPlaceOfAFileTheStartReadsStopsTheGameAtOnceNamingIt) {
  // Played once and copied for each case, which saves a full game start per combination.
  const fs::path played = root_ / "played";
  ASSERT_EQ(run("--headless --frames 5 " + kSceneReadingSaves + "--data-dir " + played.string()).status, 0);
  struct Target {
    const char* file;
    bool withoutPreferences;  // a start of a new day: the calendar's file is read too
  };
  const Target targets[] = {{"preferences.txt", false}, {"player.wps", false}, {"reward.wps", true}};
  int n = 0;
  for (const Target& t : targets) {
    for (const auto& k : test_files::specialKinds()) {
      SCOPED_TRACE(std::string(t.file) + " is a " + k.name);
      // Counted across both loops, so each pair of file and kind has a folder of its own.
      const fs::path dir = root_ / ("case" + std::to_string(++n));
      fs::copy(played, dir, fs::copy_options::recursive);
      if (t.withoutPreferences) fs::remove(dir / "preferences.txt");
      // The name must be free before a pipe, folder or other special file can be made under it.
      fs::remove(dir / t.file);
      test_files::makeSpecial(k.kind, dir / t.file);
      const auto before = snapshot(dir);
      // A watchdog, not a measure: a start that waits on the file is killed and fails here.
      const Run r = run("--headless --frames 5 " + kSceneReadingSaves + "--data-dir " + dir.string(),
                        "timeout -s KILL 30");
      // A start killed by the watchdog does not end with 1, so a hang fails here as well.
      EXPECT_EQ(r.status, 1) << r.err;
      EXPECT_NE(r.err.find((dir / t.file).string() + ": " + k.says + ", not a regular file"), std::string::npos)
          << r.err;
      EXPECT_EQ(snapshot(dir), before) << "nothing was written";
    }
  }
}

TEST_F(ExecutableTest, TheStatusScreenRunsHeadlessAndADamagedItemFileStopsItWithNothingWritten) {
  // Kept outside the data directory, so the picture never turns up in the snapshots.
  const fs::path picture = root_ / "out" / "status.png";
  const Run status = run("--headless --scene StatusScene --frames 150 --screenshot " + picture.string() +
                         " --data-dir " + data().string());
  EXPECT_EQ(status.status, 0);
  EXPECT_EQ(status.err.find("error"), std::string::npos) << status.err;
  EXPECT_EQ(status.err.find("warn"), std::string::npos) << status.err;
  EXPECT_NE(status.err.find("analytics: status charLevel=1 charTotalHP=22"), std::string::npos) << status.err;
  // file_size throws when there is no such file, so a screenshot that was not written fails the
  // test too.
  EXPECT_GT(fs::file_size(picture), 0u);
  writeAll(data() / "item.wps", readAll(data() / "item.wps").substr(0, 40));
  const auto before = snapshot(data());
  const Run damaged = run("--headless --scene StatusScene --frames 5 --data-dir " + data().string());
  EXPECT_EQ(damaged.status, 1);
  EXPECT_NE(damaged.err.find((data() / "item.wps").string()), std::string::npos) << damaged.err;
  EXPECT_EQ(snapshot(data()), before) << "nothing was written";
}

// Reads what a child writes to `fd` until `until` shows up or the pipe closes.
std::string readUntil(int fd, const std::string& until) {
  std::string text;
  char buf[512];
  // Searches all the text gathered, not just the last piece, so a match split over two reads is
  // found.
  while (until.empty() || text.find(until) == std::string::npos) {
    pollfd p{fd, POLLIN, 0};
    // The minute applies to each wait, not to the whole call: a child that keeps writing is not
    // cut off.
    if (::poll(&p, 1, 60'000) <= 0) break;  // a watchdog, not a measure
    const ssize_t n = ::read(fd, buf, sizeof buf);
    // 0 means that every write end is closed, which happens when the child has ended.
    if (n <= 0) break;
    text.append(buf, static_cast<std::size_t>(n));
  }
  return text;
}

// A headless game without --frames, started in the background on a data directory;
// what it says on stderr comes through a pipe. Killed at the end if still running.
class RunningGame {
 public:
  // Returns once the game is in its scene, or after the watchdogs give up. When the pipe or the
  // fork fails pid_ stays below 1 and started() tells the test.
  explicit RunningGame(const fs::path& dataDir) {
    int fds[2];
    if (::pipe(fds) != 0) return;
    // Made before the fork, so that the child only has system calls left to do before it becomes
    // the game.
    const std::string dir = dataDir.string();
    pid_ = ::fork();
    if (pid_ == 0) {
      ::dup2(fds[1], STDERR_FILENO);
      ::close(fds[0]);
      ::close(fds[1]);
      // The game's stdout is thrown away here; only stderr goes to the test.
      const int null = ::open("/dev/null", O_RDWR);
      ::dup2(null, STDIN_FILENO);
      ::dup2(null, STDOUT_FILENO);
      ::execl(VELLICOR_BINARY, VELLICOR_BINARY, "--headless", "--scene", "Placeholder", "--data-dir", dir.c_str(),
              static_cast<char*>(nullptr));
      ::_exit(127);
    }
    ::close(fds[1]);
    // The parent has just closed its own write end. Were it still open, reading to the end of the
    // pipe would not finish when the game does.
    err_ = fds[0];
    // Once the player is written the scene has started: the game runs.
    said_ = readUntil(err_, "Ctrl-C");
    // Checks every 10 ms, 6000 times at most, which makes 60 seconds. Without this wait a signal
    // could arrive before the game has saved anything.
    for (int i = 0; i < 6000 && !fs::exists(dataDir / "player.wps"); ++i) ::usleep(10'000);  // a watchdog
  }
  // Does nothing to the process after stopsCleanlyOn(), which has set pid_ to -1. Otherwise it
  // kills and then waits, so the game is gone before the fixture removes its folder.
  ~RunningGame() {
    if (pid_ > 0) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
    if (err_ >= 0) ::close(err_);
  }
  // A copy would kill the same process and close the same descriptor a second time.
  RunningGame(const RunningGame&) = delete;
  RunningGame& operator=(const RunningGame&) = delete;

  // Says that the fork worked, not that the game runs: a binary that cannot be started ends with
  // 127 later.
  bool started() const { return pid_ > 0; }
  // Sends the signal and waits for the end; false unless the game exited with status 0.
  bool stopsCleanlyOn(int sig) {
    ::kill(pid_, sig);
    // Empties the pipe before waiting. A game stuck writing into a full pipe would never end, and
    // its last words belong to said().
    said_ += readUntil(err_, "");
    int status = 0;
    const bool waited = ::waitpid(pid_, &status, 0) == pid_;
    // The process has been collected and its id may be given to another one, so the destructor
    // must not signal it.
    pid_ = -1;
    return waited && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  }
  const std::string& said() const { return said_; }

 private:
  pid_t pid_ = -1;
  int err_ = -1;
  std::string said_;
};

TEST_F(ExecutableTest, AHeadlessRunWithoutFramesSaysOnceHowToStopAndCtrlCOrSigtermStopsIt) {
  for (const int sig : {SIGINT, SIGTERM}) {
    SCOPED_TRACE(sig == SIGINT ? "SIGINT" : "SIGTERM");
    // A folder for each signal: in a shared one the player.wps of the first game would end the
    // constructor's wait too early.
    const fs::path dir = root_ / ("data" + std::to_string(sig));
    RunningGame game(dir);
    ASSERT_TRUE(game.started());
    EXPECT_TRUE(game.stopsCleanlyOn(sig)) << game.said();
    // Equality with the whole output proves that the notice came once and that nothing was said on
    // stopping.
    EXPECT_EQ(game.said(), "vellicor: running headless until stopped: press Ctrl-C to quit\n");
    EXPECT_NE(readAll(dir / "preferences.txt").find("sys_nextEnergyTime"), std::string::npos) << "saved";
  }
}

// Follows the directory's path in the refusal. Two tests expect it: one with a real first game,
// one with the lock held by the test itself.
const std::string kInUse = ": in use by another game (or savedump); only one at a time can use a data directory";

TEST_F(ExecutableTest, ASecondGameOnARunningGamesFolderSaysSoAndExits) {
  // The constructor has waited for player.wps, so the first game is past its start when the second
  // one comes.
  RunningGame first(data());
  ASSERT_TRUE(first.started());
  const Run second = run("--headless --frames 5 " + kSceneReadingSaves + "--data-dir " + data().string());
  EXPECT_EQ(second.status, 1);
  EXPECT_EQ(second.err, "vellicor: the data directory cannot be used: " + data().string() + kInUse + "\n");
  // The first game must still be running and able to end normally after the second was refused.
  EXPECT_TRUE(first.stopsCleanlyOn(SIGINT)) << first.said();
  EXPECT_EQ(run("--headless --frames 5 " + kSceneReadingSaves + "--data-dir " + data().string()).status, 0)
      << "free again once the first has ended";
}

TEST_F(ExecutableTest, ASecondGameOnALockedFolderTouchesNothingThere) {
  ASSERT_EQ(run("--headless --frames 5 " + kSceneReadingSaves + "--data-dir " + data().string()).status, 0);
  // Named like the leftovers that a start clears away, so its survival shows that the second game
  // stops before it cleans up.
  writeAll(data() / ".player.wps.tmp-Ab12Cd", "the first game's write under way");
  // Holding the lock in the test process, not in a game, means that nobody else can change the
  // files between the two listings. It is held until the end of the test.
  auto firstGame = vel::FolderLock::take(data());
  ASSERT_TRUE(firstGame.ok()) << firstGame.error().message;
  // Unlike snapshot() it reads the bytes of each entry, so a changed temporary file shows too.
  auto files = [this] {
    std::map<std::string, std::string> out;
    for (const auto& e : fs::directory_iterator(data())) out[e.path().filename().string()] = readAll(e.path());
    return out;
  };
  const auto before = files();
  const Run second = run("--headless --frames 5 " + kSceneReadingSaves + "--data-dir " + data().string());
  EXPECT_EQ(second.status, 1);
  EXPECT_NE(second.err.find(data().string() + kInUse), std::string::npos) << second.err;
  EXPECT_EQ(files(), before);
}

TEST_F(ExecutableTest, AStartRemovesTheTemporaryFilesOfUnfinishedWritesAndNothingElse) {
  ASSERT_EQ(run("--headless --frames 5 " + kSceneReadingSaves + "--data-dir " + data().string()).status, 0);
  // The shape that is removed: a dot, a file name of the game, ".tmp-" and six characters.
  const char* leftovers[] = {".player.wps.tmp-Ab12Cd", ".preferences.txt.tmp-x9Y8z7", ".item.wps.tmp-000000"};
  // Each one differs from that shape in its own way: an ordinary name, an ending of five
  // characters instead of six, and no dot in front.
  const char* others[] = {"notes.txt", ".player.wps.tmp-short", "player.wps.tmp-Ab12Cd"};
  for (const char* name : leftovers) writeAll(data() / name, "half a file");
  for (const char* name : others) writeAll(data() / name, "someone else's");
  const std::string player = readAll(data() / "player.wps");
  const Run r = run("--headless --frames 5 " + kSceneReadingSaves + "--data-dir " + data().string());
  EXPECT_EQ(r.status, 0) << r.err;
  for (const char* name : leftovers) {
    EXPECT_FALSE(fs::exists(data() / name)) << name;
    EXPECT_NE(r.err.find(std::string("vellicor info: removed ") + name), std::string::npos) << r.err;
  }
  for (const char* name : others) EXPECT_EQ(readAll(data() / name), "someone else's") << name;
  // The half-written .player.wps.tmp file must not take the place of the finished player.wps.
  EXPECT_EQ(readAll(data() / "player.wps"), player);
}

// An X server of this test's own (Xvfb), on a display number it picks itself, so that
// tests running at the same time never meet.
class VirtualDisplay {
 public:
  // Waits until the server says its number. If Xvfb cannot be run, the child's exit closes the
  // pipe, the read ends with nothing and display_ stays empty.
  VirtualDisplay() {
    int fds[2];
    if (::pipe(fds) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
      ::close(fds[0]);
      const int null = ::open("/dev/null", O_RDWR);
      ::dup2(null, STDIN_FILENO);
      ::dup2(null, STDOUT_FILENO);
      ::dup2(null, STDERR_FILENO);
      // The write end stays open in the child across the exec; Xvfb is told its number and writes
      // the display there.
      const std::string fd = std::to_string(fds[1]);
      ::execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "640x1080x24", "-nolisten", "tcp",
               static_cast<char*>(nullptr));
      ::_exit(127);
    }
    ::close(fds[1]);
    const std::string number = readUntil(fds[0], "\n");  // Xvfb writes it once it listens
    ::close(fds[0]);
    // "99\n" becomes ":99". A number without its newline may be cut short and is not used.
    if (!number.empty() && number.back() == '\n') display_ = ":" + number.substr(0, number.size() - 1);
  }
  // SIGTERM lets the server shut itself down, and the wait makes sure it has gone before the test
  // goes on.
  ~VirtualDisplay() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGTERM);
    ::waitpid(pid_, nullptr, 0);
  }
  VirtualDisplay(const VirtualDisplay&) = delete;
  VirtualDisplay& operator=(const VirtualDisplay&) = delete;

  const std::string& display() const { return display_; }  // "" when Xvfb did not start

 private:
  pid_t pid_ = -1;
  std::string display_;
};

TEST_F(ExecutableTest, InARealWindowWithoutSoundTheGameSaysSoOnceAndExitsCleanly) {
  if (std::system("command -v Xvfb >/dev/null 2>&1") != 0) GTEST_SKIP() << "Xvfb is not installed";
  // Has to outlive the run below, which opens its window there. That run drops WAYLAND_DISPLAY, so
  // a desktop session of the machine is not used instead.
  VirtualDisplay x;
  ASSERT_FALSE(x.display().empty()) << "Xvfb did not start";
  // A sound device that is never there, so that every machine runs the silent start;
  // the leak checks of a sanitizer build run with the suppressions built into the game.
  const Run r = run("--frames 10 --data-dir " + data().string(),
                    "env -u LSAN_OPTIONS -u WAYLAND_DISPLAY DISPLAY=" + x.display() +
                        " SDL_AUDIODRIVER=alsa AUDIODEV=vellicor-no-such-device");
  EXPECT_EQ(r.status, 0) << r.err;
  // One newline and the warning at the very start together mean that the warning is all the game
  // says.
  EXPECT_EQ(count(r.err, "\n"), 1u) << r.err;
  EXPECT_EQ(r.err.rfind("vellicor warn: the game runs without audio (", 0), 0u) << r.err;
}

TEST_F(ExecutableTest, StandInAdModesRunAndADamagedSettingsFileStopsTheGameNamingItsLine) {
  // Starts with a space so that it can be put straight after other arguments.
  const std::string dir = " --data-dir " + data().string();
  EXPECT_EQ(run("--headless --frames 120 --ads none,skip,ask --sign-in fail" + dir).status, 0);
  EXPECT_EQ(run("--headless --frames 5 --ads maybe" + dir).status, 2);
  fs::create_directories(root_ / "assets");
  writeAll(root_ / "assets" / "settings.txt", "# settings\nAdMobEngine.Video_AD_ID ca-app-pub-1\n");
  const Run r = run("--headless --frames 5" + dir, "VELLICOR_ASSETS=" + (root_ / "assets").string());
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("settings.txt line 2"), std::string::npos) << r.err;
  // The message gives the place of the bad line without repeating the value in it.
  EXPECT_EQ(r.err.find("ca-app-pub-1"), std::string::npos) << r.err;
}

TEST_F(ExecutableTest, ANewsletterPageThatIsNoWebAddressStopsTheGameAtStart) {
  fs::create_directories(root_ / "assets");
  // Begins with the project's own settings, so that this one address is the only thing the game
  // can object to.
  std::string settings = readAll(fs::path(VELLICOR_SOURCE_DIR) / "assets" / "settings.txt");
  const std::string key = "EngineCover.newsletterUrl = ";
  const auto at = settings.find(key);
  ASSERT_NE(at, std::string::npos);
  // Goes in front of the present value. In a URL the # makes all that follows a fragment, so the
  // address as a whole has the scheme file.
  settings.insert(at + key.size(), "file:///etc/passwd#");
  writeAll(root_ / "assets" / "settings.txt", settings);
  const Run r = run("--headless --frames 5 --data-dir " + data().string(),
                    "VELLICOR_ASSETS=" + (root_ / "assets").string());
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("\"EngineCover.newsletterUrl\" must be an http:// or https:// address"), std::string::npos)
      << r.err;
}

// Battle runs through the executable: the flags' exit statuses, one line per battle, the
// same line from two processes, and a recording that replays to its hash.
TEST_F(ExecutableTest, BattleRunFlagsExitTwoOnUsageErrorsAndOneOnABadScript) {
  EXPECT_EQ(run("--battle moon:1 --autopilot --headless").status, 2);
  EXPECT_EQ(run("--replay r.vin --battle forest:1 --headless").status, 2);
  EXPECT_EQ(run("--replay " + (root_ / "missing.vin").string() + " --headless").status, 2);
  EXPECT_EQ(run("--battle forest:1 --scene WorldScene --headless").status, 2);
  writeAll(root_ / "bad.vin", "vellicor-input 1\nseed x\n");
  const Run bad = run("--replay " + (root_ / "bad.vin").string() + " --headless");
  EXPECT_EQ(bad.status, 1);
  EXPECT_NE(bad.err.find("bad.vin:2: want \"seed N\""), std::string::npos) << bad.err;
  // A player's saves are never replaced by a preset.
  ASSERT_EQ(run("--headless --frames 5 --scene BattleScene --data-dir " + data().string()).status, 0);
  const std::string player = readAll(data() / "player.wps");
  // The same options are refused only because this directory already holds a player.
  EXPECT_EQ(run("--battle forest:1 --hero strong --headless --frames 5 --data-dir " + data().string()).status, 2);
  EXPECT_EQ(readAll(data() / "player.wps"), player);
}

TEST_F(ExecutableTest, AnAutopilotRunIsOneLineTheSameInTwoProcessesAndItsRecordingReplays) {
  // Both runs share battle, seed and length. They differ in --record and --event-log, so equal
  // lines also show that neither option changes the battle.
  const std::string args = "--battle grassland:2 --autopilot --headless --seed 6 --frames 1500 ";
  const Run a = run(args + "--record " + (root_ / "a.vin").string());
  const Run b = run(args + "--event-log " + (root_ / "b.log").string());
  ASSERT_EQ(a.status, 0) << a.err;
  ASSERT_EQ(b.status, 0) << b.err;
  EXPECT_EQ(a.out, b.out);
  // The expected text stops before the hash, so a change of the battle rules does not need a new
  // number here.
  EXPECT_EQ(a.out.rfind("grassland 2 unfinished 0 stars 1500 frames hash ", 0), 0u) << a.out;
  EXPECT_EQ(count(a.out, "\n"), 1u);
  EXPECT_NE(readAll(root_ / "b.log").find("0 scene BattleScene"), std::string::npos);
  // Gets no battle, seed or frame count: the recording has to supply them for the line to match.
  const Run replay = run("--replay " + (root_ / "a.vin").string() + " --headless");
  EXPECT_EQ(replay.status, 0) << replay.err;
  EXPECT_EQ(replay.out, a.out);
}

}  // namespace

TEST_F(ExecutableTest, AMonkeyRunPrintsALinePerPlayRunAndASummary) {
  const Run r = run("--monkey 2 --seed 7 --frames 1500 --headless");
  EXPECT_EQ(r.status, 0) << r.err;
  // The first line has no newline before it, so it is counted apart: one "\nseed " plus one at the
  // start makes 2. That start also fixes the first seed at 7.
  EXPECT_EQ(count(r.out, "\nseed ") + (r.out.rfind("seed 7 ", 0) == 0 ? 1 : 0), 2u) << r.out;
  EXPECT_NE(r.out.find(" ok\n"), std::string::npos) << r.out;
  // 2 play runs of 1500 frames each make 3000.
  EXPECT_NE(r.out.find("monkey: 2 play runs, 3000 frames"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("scenes reached: "), std::string::npos) << r.out;
  EXPECT_EQ(run("--monkey 1 --battle forest:1").status, 2);
}
