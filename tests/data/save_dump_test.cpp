/*
 * Runs runGameSavedump in-process and checks what it leaves behind: the return code, standard
 * output, error text and the files on disk. Input is either a stored .wps stream with its expected
 * printout in a .txt beside it, or a small stream built with RecordBuilder. In the cases here 0
 * means done, 1 means a save file whose content is damaged, and 2 means wrong arguments or a file
 * or folder that cannot be used. The data directory and the preference store are process-wide, so
 * the fixture points them at one temporary folder per test.
 */
#include "data/save_dump.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "data/save_files.h"
#include "engine/base/files.h"
#include "engine/base/folder_lock.h"
#include "engine/base/prefs.h"
#include "engine/nrbf/builder.h"
#include "engine/nrbf/writer.h"
#include "temp_data_dir.h"
#include "tests/special_files.h"

namespace {

namespace fs = std::filesystem;

// Built from the source directory given at compile time, so the tests do not depend on the working
// directory. These files are only read; what a test writes goes under dir_.
const fs::path kFixtures = fs::path(VELLICOR_SOURCE_DIR) / "tests/engine/nrbf/data";

// Output and errors are kept apart so that a test can show that a failed run printed nothing to
// standard output.
struct DumpRun {
  int rc;
  std::string out;
  std::string err;
};

class SaveDumpTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // The process id and the test name keep test processes running side by side out of each
    // other's folders.
    dir_ = fs::temp_directory_path() / ("vellicor-savedump-" + std::to_string(::getpid()) + "-" + info->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    vel::setDataDir(dir_);
    // The store outlives a single test, so keys left by an earlier one would otherwise be seen
    // here.
    vel::prefs().deleteAll();
  }
  void TearDown() override {
    vel::prefs().close();  // --defaults binds the store to its folder's file
    fs::remove_all(dir_);
  }

  // The views point into args, which is taken by value and so lives until the call has returned.
  DumpRun run(std::vector<std::string> args) {
    std::vector<std::string_view> views(args.begin(), args.end());
    std::ostringstream out, err;
    int rc = runGameSavedump(views, out, err);
    return {rc, out.str(), err.str()};
  }

  fs::path dir_;
};

// What the platform's own deserialiser reads from each fixture, printed the same way.
const char* const kFixtureNames[] = {"player", "item", "item_spare", "item_emptied", "item_same_element",
                                     "pet", "skill", "stage", "quest", "questEvent", "reward", "code",
                                     "consume"};

TEST_F(SaveDumpTest, PrintsRecordsAsThePlatformReadsThem) {
  for (const char* name : kFixtureNames) {
    SCOPED_TRACE(name);
    DumpRun r = run({(kFixtures / (std::string(name) + ".wps")).string()});
    EXPECT_EQ(r.rc, 0) << r.err;
    EXPECT_EQ(r.out, readBytes(kFixtures / (std::string(name) + ".txt")));
  }
}

// The copy is judged by what it prints, which must equal the expected text of the source, and not
// by a byte comparison with the source.
TEST_F(SaveDumpTest, RewriteWritesWhatTheGameWouldWrite) {
  for (const char* name : kFixtureNames) {
    SCOPED_TRACE(name);
    fs::path in = kFixtures / (std::string(name) + ".wps");
    fs::path out = dir_ / (std::string(name) + ".out");
    std::string before = readBytes(in);
    DumpRun r = run({"--rewrite", in.string(), out.string()});
    // Stops the test on failure, since the next steps read the output file.
    ASSERT_EQ(r.rc, 0) << r.err;
    EXPECT_EQ(readBytes(in), before);
    EXPECT_EQ(run({out.string()}).out, readBytes(kFixtures / (std::string(name) + ".txt")));
  }
  // The rewritten files are the game's own: they load through the save system.
  fs::copy_file(dir_ / "item.out", dir_ / "item.wps");
  // Works because SetUp made dir_ the data directory: the copied item.wps is the file LoadItemOwn
  // opens.
  EXPECT_EQ(SaveSystem::LoadItemOwn().itemOwn.size(), 3u);
}

// Stores one element for progress and none for other; the printout has them filled up with zeros
// to 60 and 20.
TEST_F(SaveDumpTest, ShortArraysPrintPadded) {
  vel::nrbf::RecordBuilder b("QuestData");
  b.int32Array("progress", {1}).int32Array("other", {});
  fs::path f = dir_ / "short.wps";
  writeBytes(f, vel::nrbf::writeNrbf(b.build()));
  DumpRun r = run({f.string()});
  ASSERT_EQ(r.rc, 0) << r.err;
  // The searched text spans three lines, so it also proves that the stored 1 stays at index 0 and
  // the padding starts at index 1.
  EXPECT_NE(r.out.find("progress.count=60\nprogress[0]=1\nprogress[1]=0\n"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("other.count=20\n"), std::string::npos);
}

TEST_F(SaveDumpTest, OtherStreamsPrintThroughTheGraph) {
  vel::nrbf::RecordBuilder b("Unrelated");
  b.int32("x", 7).string("s", std::nullopt);
  fs::path f = dir_ / "other.bin";
  writeBytes(f, vel::nrbf::writeNrbf(b.build()));
  DumpRun r = run({f.string()});
  EXPECT_EQ(r.rc, 0);
  // Members print in stream order, and a null string prints as nothing after the equals sign.
  EXPECT_EQ(r.out, "class=Unrelated\nx=7\ns=\n");
}

// The first member, exp, is valid and the second holds text where the record has a number. Empty
// output therefore shows that nothing is printed before the whole record has been read.
TEST_F(SaveDumpTest, ARecordThatCannotBeReadIsDamagedAndNothingIsWritten) {
  vel::nrbf::RecordBuilder b("PlayerData");
  b.int32("exp", 0).string("gold", "lots");
  fs::path f = dir_ / "bad.wps";
  fs::path out = dir_ / "bad.out";
  writeBytes(f, vel::nrbf::writeNrbf(b.build()));
  DumpRun r = run({f.string()});
  EXPECT_EQ(r.rc, 1);
  EXPECT_EQ(r.out, "");
  // rfind with position 0 matches only at the start, so this is a prefix test; the reason after
  // the prefix is left open.
  EXPECT_EQ(r.err.rfind("savedump: " + f.string() + ": damaged save file: ", 0), 0u) << r.err;
  EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1);
  r = run({"--rewrite", f.string(), out.string()});
  EXPECT_EQ(r.rc, 1);
  EXPECT_FALSE(fs::exists(out));
}

TEST_F(SaveDumpTest, DefaultsCreatesTheTenFiles) {
  fs::path d = dir_ / "fresh";
  DumpRun r = run({"--defaults", d.string()});
  ASSERT_EQ(r.rc, 0) << r.err;
  const std::string ten =
      "/player.wps\n/item.wps\n/pet.wps\n/skill.wps\n/stage.wps\n/quest.wps\n/questEvent.wps\n"
      "/reward.wps\n/code.wps\n/consume.wps\n";
  EXPECT_EQ(r.out, ten);
  // The first run ran, and its keys are in the folder's preference file.
  vel::prefs().close();
  // Opened again from disk, so the keys checked below come from the file and not from memory.
  ASSERT_TRUE(vel::prefs().open(d / "preferences.txt").ok());
  for (const char* key : {"music_enable", "sound_enable", "playstoreSigned"}) {
    EXPECT_EQ(vel::prefs().getInt(key), 1) << key;
  }
  // This fixture sets no clock, so the date varies and only its presence can be checked.
  EXPECT_FALSE(vel::prefs().getString("nextR").empty());
  vel::prefs().close();
  std::string player = readBytes(d / "player.wps");
  std::string prefs = readBytes(d / "preferences.txt");
  EXPECT_EQ(run({"--defaults", d.string()}).out, ten);
  EXPECT_EQ(readBytes(d / "player.wps"), player);
  EXPECT_EQ(readBytes(d / "preferences.txt"), prefs);  // no second first run
  // Thirty characters are exactly the first two lines, 15 each with their newlines.
  EXPECT_EQ(run({(d / "code.wps").string()}).out.substr(0, 30), "class=CodeData\ncode1.count=20\n");
}

TEST_F(SaveDumpTest, DefaultsWithADamagedPreferenceFileWritesNothing) {
  fs::path d = dir_ / "badprefs";
  fs::create_directories(d);
  writeBytes(d / "preferences.txt", "\x01\x02 not preferences");
  std::string before = readBytes(d / "preferences.txt");
  DumpRun r = run({"--defaults", d.string()});
  // Code 2 and no player.wps: the preference file is read before the first save file is created.
  EXPECT_EQ(r.rc, 2);
  EXPECT_EQ(r.out, "");
  EXPECT_NE(r.err.find("preferences.txt"), std::string::npos) << r.err;
  EXPECT_EQ(readBytes(d / "preferences.txt"), before);
  EXPECT_FALSE(fs::exists(d / "player.wps"));
}

TEST_F(SaveDumpTest, DefaultsStopsAtADamagedFileAndLeavesIt) {
  fs::path d = dir_ / "damaged";
  fs::create_directories(d);
  // The pet file comes third in the order, after player and item, so the run has already written
  // something when it meets the damage.
  writeBytes(d / "pet.wps", "junk");
  DumpRun r = run({"--defaults", d.string()});
  EXPECT_EQ(r.rc, 1);
  EXPECT_NE(r.err.find("/pet.wps"), std::string::npos) << r.err;
  EXPECT_EQ(readBytes(d / "pet.wps"), "junk");
  // The player was written before the damage showed: its first-run keys are kept with it.
  EXPECT_TRUE(fs::exists(d / "player.wps"));
  EXPECT_NE(readBytes(d / "preferences.txt").find("music_enable"), std::string::npos);
  // Without a folder argument the command is a usage error.
  EXPECT_EQ(run({"--defaults"}).rc, 2);
}

TEST_F(SaveDumpTest, DefaultsNamesAFileItCannotWriteByItsFullPath) {
  // Nobody, not even root, creates files in /proc/sys.
  DumpRun r = run({"--defaults", "/proc/sys"});
  EXPECT_EQ(r.rc, 2);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err.rfind("savedump: cannot write save file /proc/sys/player.wps: ", 0), 0u) << r.err;
  // Searches again from one character past the first hit; finding nothing means the path occurs
  // once.
  EXPECT_EQ(r.err.find("/proc/sys/player.wps", r.err.find("/proc/sys/player.wps") + 1), std::string::npos)
      << "the path once: " << r.err;
}

TEST_F(SaveDumpTest, ASpecialFileIsRefusedAtOnceAndNamed) {
  for (const auto& k : test_files::specialKinds()) {
    SCOPED_TRACE(k.name);
    const fs::path d = dir_ / k.name;
    fs::create_directories(d);
    test_files::makeSpecial(k.kind, d / "player.wps");
    const std::string refused = (d / "player.wps").string() + ": " + k.says + ", not a regular file";
    DumpRun r = run({(d / "player.wps").string()});
    EXPECT_EQ(r.rc, 2);
    EXPECT_EQ(r.err, "savedump: " + refused + "\n");
    r = run({"--rewrite", (d / "player.wps").string(), (d / "copy.wps").string()});
    EXPECT_EQ(r.rc, 2);
    EXPECT_FALSE(fs::exists(d / "copy.wps"));
    // The store is unbound before --defaults binds it to this round's folder.
    vel::prefs().close();
    r = run({"--defaults", d.string()});
    // The part of refused before its first colon and space is the path, so the expected text is
    // the path followed directly by the kind of file found.
    EXPECT_EQ(r.rc, 2);
    EXPECT_NE(r.err.find("cannot read save file " + refused.substr(0, refused.find(": ")) + ": " + k.says),
              std::string::npos)
        << r.err;
  }
}

TEST_F(SaveDumpTest, AFolderAGameRunsOnIsReadButNotWritten) {
  const fs::path d = dir_ / "in use";
  ASSERT_EQ(run({"--defaults", d.string()}).rc, 0);
  vel::prefs().close();
  // Stands for another process's unfinished temporary file, which a refused run must leave alone.
  std::ofstream(d / ".item.wps.tmp-Ab12Cd") << "a write under way";
  auto game = vel::FolderLock::take(d);
  ASSERT_TRUE(game.ok()) << game.error().message;
  std::vector<std::pair<fs::path, std::string>> before;
  // Taken after the lock, so anything the lock itself puts in the folder belongs to the snapshot.
  for (const auto& e : fs::directory_iterator(d)) before.emplace_back(e.path(), readBytes(e.path()));

  DumpRun r = run({(d / "player.wps").string()});
  EXPECT_EQ(r.rc, 0) << "reading needs no lock: " << r.err;
  r = run({"--defaults", d.string()});
  EXPECT_EQ(r.rc, 2);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "savedump: " + d.string() +
                       ": in use by another game (or savedump); only one at a time can use a data directory\n");
  // The source is a valid save, so only the lock on the target's folder can cause the refusal.
  r = run({"--rewrite", (kFixtures / "player.wps").string(), (d / "player.wps").string()});
  EXPECT_EQ(r.rc, 2);
  EXPECT_NE(r.err.find("savedump: " + (d / "player.wps").string() + ": not written: " + d.string() + ": in use"),
            std::string::npos)
      << r.err;
  for (const auto& [path, bytes] : before) EXPECT_EQ(readBytes(path), bytes) << path;
  // The byte comparison covers the files that were there; the equal count shows that none was
  // added.
  EXPECT_EQ(static_cast<std::size_t>(std::distance(fs::directory_iterator(d), fs::directory_iterator())),
            before.size());
}

TEST_F(SaveDumpTest, HelpGoesToStandardOutputAndWrongArgumentsToErrors) {
  DumpRun help = run({"--help"});
  EXPECT_EQ(help.rc, 0);
  EXPECT_EQ(help.out.rfind("usage: savedump FILE\n", 0), 0u) << help.out;
  EXPECT_EQ(help.err, "");
  DumpRun wrong = run({"--bogus", "x"});
  EXPECT_EQ(wrong.rc, 2);
  EXPECT_EQ(wrong.out, "");
  // Both cases give the same usage text; only the stream and the return code differ.
  EXPECT_EQ(wrong.err, help.out);
}

}  // namespace
