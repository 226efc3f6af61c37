/*
 * Exercises whole-file reads, atomic writes, leftover clean-up and folder locks against a real
 * scratch folder, made fresh before a test and removed after it. Failures are staged through the
 * global write fault hook: a test installs a callback that returns true at the step that is to
 * fail, and TearDown clears it so that it can't reach the next test. Results are judged twice, by
 * the returned status and by what then lies in the folder, so a write that fails cleanly but
 * leaves a stray file still fails its test.
 */
#include "engine/base/files.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/folder_lock.h"
#include "tests/special_files.h"

namespace fs = std::filesystem;

namespace {

class FilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test name together give parallel runs separate folders. A folder left
    // by a crashed run that had the same id is wiped before use.
    dir_ = fs::temp_directory_path() / ("vel_files_" + std::to_string(::getpid()) + "_" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override {
    // TearDown also runs after an ASSERT has ended a test early. A hook left in place then would
    // hold references to locals that are gone.
    vel::setWriteFaultHook(nullptr);
    fs::remove_all(dir_);
  }
  fs::path dir_;
};

TEST_F(FilesTest, MissingFileReadsAsAbsentNotError) {
  auto r = vel::readWholeFile(dir_ / "nope");
  ASSERT_TRUE(r.ok());
  EXPECT_FALSE(r->exists);
}

TEST_F(FilesTest, AtomicWriteRoundTripsAndLeavesNoTemporaries) {
  // The explicit length keeps the NUL inside the string; built from the literal alone it would end
  // after "a".
  const std::string bytes("a\0b\nc", 5);
  ASSERT_TRUE(vel::writeFileAtomic(dir_ / "f.bin", bytes).ok());
  auto r = vel::readWholeFile(dir_ / "f.bin");
  ASSERT_TRUE(r.ok());
  EXPECT_EQ(r->bytes, bytes);
  int n = 0;
  // Only f.bin may be there; a second entry would be the temporary file.
  for ([[maybe_unused]] auto& e : fs::directory_iterator(dir_)) ++n;
  EXPECT_EQ(n, 1);
}

TEST_F(FilesTest, FailedWriteAtAnyStepKeepsOldContent) {
  const fs::path p = dir_ / "f.bin";
  ASSERT_TRUE(vel::writeFileAtomic(p, "old").ok());
  for (auto step : {vel::WriteStep::Open, vel::WriteStep::Write, vel::WriteStep::Fsync, vel::WriteStep::Rename}) {
    // True fails just this step and lets the earlier ones run. By Rename the temporary file is
    // already in the folder, so that pass also shows that a late failure removes it.
    vel::setWriteFaultHook([step](const fs::path&, vel::WriteStep s) { return s == step; });
    auto st = vel::writeFileAtomic(p, "new");
    EXPECT_FALSE(st.ok());
    EXPECT_NE(st.error().message.find("f.bin"), std::string::npos);
    auto r = vel::readWholeFile(p);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r->bytes, "old");
    int n = 0;
    for ([[maybe_unused]] auto& e : fs::directory_iterator(dir_)) ++n;
    EXPECT_EQ(n, 1) << "temporary file left behind";
  }
}

TEST_F(FilesTest, WriteIntoMissingFolderIsAnError) {
  EXPECT_FALSE(vel::writeFileAtomic(dir_ / "no" / "such" / "f", "x").ok());
}

TEST_F(FilesTest, ReadCapIsEnforced) {
  ASSERT_TRUE(vel::writeFileAtomic(dir_ / "big", std::string(100, 'x')).ok());
  // The cap is inclusive: 100 bytes are refused at a cap of 99 and read at a cap of 100.
  EXPECT_FALSE(vel::readWholeFile(dir_ / "big", 99).ok());
  EXPECT_TRUE(vel::readWholeFile(dir_ / "big", 100).ok());
}

TEST_F(FilesTest, AnythingButARegularFileIsRefusedWithoutWaitingOnIt) {
  std::vector<std::pair<fs::path, std::string>> cases;  // the path read, how it is refused
  for (const auto& k : test_files::specialKinds()) {
    const fs::path p = dir_ / k.name;
    test_files::makeSpecial(k.kind, p);
    cases.emplace_back(p, k.says);
  }
  cases.emplace_back("/dev/null", "is a character device");
  for (const auto& [p, says] : cases) {
    SCOPED_TRACE(p.string());
    // Opening a pipe for reading can block until a writer comes, so the read runs on a thread of
    // its own where a hang can be timed.
    auto reading = std::async(std::launch::async, [p] { return vel::readWholeFile(p); });
    // A timeout is recorded without leaving the test, since the thread still has to be freed:
    // get() below, and the future's destructor too, would otherwise wait for ever.
    if (reading.wait_for(std::chrono::seconds(60)) != std::future_status::ready) {  // a watchdog
      ADD_FAILURE() << "the read waits on the file";
      ::close(::open(p.c_str(), O_WRONLY | O_NONBLOCK));  // a writer lets a waiting open go on
    }
    auto r = reading.get();
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.error().message, p.string() + ": " + says + ", not a regular file");
  }
}

TEST_F(FilesTest, LeftoverTemporaryFilesAreRemovedAndNothingElse) {
  // The temporary file of a write that never finished, as writeFileAtomic names it.
  std::string leftover;
  // At Rename the temporary file is the only entry in the folder, so the loop ends up with its
  // generated name.
  vel::setWriteFaultHook([&](const fs::path&, vel::WriteStep s) {
    if (s != vel::WriteStep::Rename) return false;
    for (const auto& e : fs::directory_iterator(dir_)) leftover = e.path().filename().string();
    fs::copy_file(dir_ / leftover, dir_ / "kept-copy");  // the write removes its own on failure
    return true;
  });
  ASSERT_FALSE(vel::writeFileAtomic(dir_ / "player.wps", "x").ok());
  vel::setWriteFaultHook(nullptr);
  // With the copy back under the generated name, the folder looks as if the process had died just
  // before its rename.
  fs::rename(dir_ / "kept-copy", dir_ / leftover);
  ASSERT_TRUE(vel::isTemporaryFileName(leftover)) << leftover;

  struct Name {
    std::string name;
    bool removed;
  };
  // The table pins the pattern: a dot, a name of at least one character, ".tmp-", then exactly six
  // letters or digits and nothing more. In "..tmp-a1B2c3" nothing stands between the first dot and
  // ".tmp-", so it is kept.
  const Name names[] = {
      {leftover, true},
      {".preferences.txt.tmp-a1B2c3", true},
      {".x.tmp-ZZZZZZ", true},
      {"player.wps", false},
      {"preferences.txt", false},
      {"notes.txt", false},
      {".hidden", false},
      {"player.wps.tmp-a1B2c3", false},      // no leading dot
      {".player.wps.tmp-a1B2c", false},      // five characters
      {".player.wps.tmp-a1B2c3d", false},    // seven
      {".player.wps.tmp-a1B2c!", false},     // not a letter or digit
      {"..tmp-a1B2c3", false},               // no name
      {".player.wps.tmp-a1B2c3.bak", false}, // something after
  };
  for (const Name& n : names) {
    if (n.name != leftover) std::ofstream(dir_ / n.name) << "bytes";
  }
  // This name and the link's both fit the pattern, so only their file type spares them. The link
  // leads to a regular file, and a check that followed links would take it for one.
  fs::create_directory(dir_ / ".folder.tmp-a1B2c3");                      // not a file
  fs::create_symlink(dir_ / "notes.txt", dir_ / ".link.tmp-a1B2c3");      // not ours: we write no links

  const vel::LeftoverCleanup cleanup = vel::removeLeftoverTemporaryFiles(dir_);
  EXPECT_TRUE(cleanup.failures.empty());
  std::vector<std::string> expected;
  for (const Name& n : names) {
    SCOPED_TRACE(n.name);
    EXPECT_EQ(vel::isTemporaryFileName(n.name), n.removed);
    EXPECT_EQ(fs::exists(dir_ / n.name), !n.removed);
    if (n.removed) expected.push_back(n.name);
  }
  EXPECT_TRUE(fs::is_directory(dir_ / ".folder.tmp-a1B2c3"));
  EXPECT_TRUE(fs::is_symlink(dir_ / ".link.tmp-a1B2c3"));
  std::vector<std::string> removed = cleanup.removed;
  // Folder iteration has no fixed order, so both lists are sorted before they are compared.
  std::sort(removed.begin(), removed.end());
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(removed, expected);
}

TEST_F(FilesTest, DataDirIsCreatedOnFirstUse) {
  // Neither level exists yet, so the parent has to be made as well.
  vel::setDataDir(dir_ / "data" / "sub");
  auto d = vel::dataDir();
  ASSERT_TRUE(d.ok());
  EXPECT_TRUE(fs::is_directory(*d));
}

TEST_F(FilesTest, AFolderLockHasOneHolderAtATimeUntilItLetsGo) {
  auto first = vel::FolderLock::take(dir_);
  ASSERT_TRUE(first.ok()) << first.error().message;
  ASSERT_TRUE(first->held()) << first->note();

  auto second = vel::FolderLock::take(dir_);
  ASSERT_FALSE(second.ok());
  EXPECT_EQ(second.error().message,
            dir_.string() + ": in use by another game (or savedump); only one at a time can use a data directory");

  vel::FolderLock moved = std::move(first.value());  // the lock goes with the object
  EXPECT_TRUE(moved.held());
  // Still refused: the object that was moved from must not have let go of the lock.
  EXPECT_FALSE(vel::FolderLock::take(dir_).ok());

  // Assigning an empty lock releases the one held before, which the next take() proves.
  moved = vel::FolderLock();
  auto again = vel::FolderLock::take(dir_);
  ASSERT_TRUE(again.ok()) << again.error().message;
  EXPECT_TRUE(again->held());
  EXPECT_TRUE(fs::is_empty(dir_)) << "the lock leaves no file";
}

TEST_F(FilesTest, AFolderThatIsNotThereCannotBeLocked) {
  auto lock = vel::FolderLock::take(dir_ / "missing");
  ASSERT_FALSE(lock.ok());
  EXPECT_NE(lock.error().message.find((dir_ / "missing").string() + ": cannot open folder"), std::string::npos)
      << lock.error().message;
}

TEST_F(FilesTest, ClaimingTheDataDirectoryClearsLeftoversOnlyWhenItGetsTheLock) {
  const fs::path data = dir_ / "data";
  fs::create_directories(data);
  // Six letters and digits after ".tmp-" make this a name that the clean-up removes.
  std::ofstream(data / ".player.wps.tmp-Ab12Cd") << "half a save";
  std::ofstream(data / "player.wps") << "a save";
  vel::setDataDir(data);
  {
    auto other = vel::FolderLock::take(data);  // another game
    ASSERT_TRUE(other.ok());
    auto refused = vel::claimDataDir();
    ASSERT_FALSE(refused.ok());
    EXPECT_NE(refused.error().message.find("in use by another game"), std::string::npos);
    EXPECT_TRUE(fs::exists(data / ".player.wps.tmp-Ab12Cd")) << "another game's write may be under way";
  }
  // The other lock ended with the block above. The result is kept in a variable because the folder
  // stays locked only as long as it lives.
  auto claimed = vel::claimDataDir();
  ASSERT_TRUE(claimed.ok()) << claimed.error().message;
  EXPECT_FALSE(fs::exists(data / ".player.wps.tmp-Ab12Cd"));
  EXPECT_TRUE(fs::exists(data / "player.wps"));
  EXPECT_FALSE(vel::FolderLock::take(data).ok()) << "held while the claim lives";
}

}  // namespace
