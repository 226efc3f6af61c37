/*
 * Checks that a folder has one lock holder at a time, and that claiming the data directory clears
 * leftover temporary files only once it has that lock. A lock is tied to its object: it moves with
 * it and ends when the object is replaced or goes out of scope, so the tests steer it with moves,
 * assignments and inner blocks.
 */
#include "engine/base/folder_lock.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>

#include "engine/base/files.h"

namespace fs = std::filesystem;

namespace {

class FolderLockTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("vel_lock_" + std::to_string(::getpid()) + "_" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Files left by an earlier run would break the is_empty() check on the folder.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  fs::path dir_;
};

TEST_F(FolderLockTest, OneHolderAtATimeUntilItLetsGo) {
  auto first = vel::FolderLock::take(dir_);
  ASSERT_TRUE(first.ok()) << first.error().message;
  ASSERT_TRUE(first->held()) << first->note();

  // This attempt comes from the same process, so a lock that only kept other processes out would
  // fail here.
  auto second = vel::FolderLock::take(dir_);
  ASSERT_FALSE(second.ok());
  EXPECT_EQ(second.error().message,
            dir_.string() + ": in use by another game (or savedump); only one at a time can use a data directory");

  vel::FolderLock moved = std::move(first.value());  // the lock goes with the object
  EXPECT_TRUE(moved.held());
  EXPECT_FALSE(vel::FolderLock::take(dir_).ok());

  // Replacing the held lock with an empty one must free the folder at once, without waiting for
  // the end of the scope.
  moved = vel::FolderLock();
  auto again = vel::FolderLock::take(dir_);
  ASSERT_TRUE(again.ok()) << again.error().message;
  EXPECT_TRUE(again->held());
  EXPECT_TRUE(fs::is_empty(dir_)) << "the lock leaves no file";
}

TEST_F(FolderLockTest, AFolderThatIsNotThereCannotBeLocked) {
  auto lock = vel::FolderLock::take(dir_ / "missing");
  ASSERT_FALSE(lock.ok());
  EXPECT_NE(lock.error().message.find((dir_ / "missing").string() + ": cannot open folder"), std::string::npos)
      << lock.error().message;
}

TEST_F(FolderLockTest, ClaimingTheDataDirectoryClearsLeftoversOnlyWhenItGetsTheLock) {
  const fs::path data = dir_ / "data";
  fs::create_directories(data);
  std::ofstream(data / ".player.wps.tmp-Ab12Cd") << "half a save";
  std::ofstream(data / "player.wps") << "a save";
  vel::setDataDir(data);
  {
    auto other = vel::FolderLock::take(data);  // another game
    ASSERT_TRUE(other.ok());
    // The refusal has to come before any clean-up, since the temporary file may belong to the
    // holder.
    auto refused = vel::claimDataDir();
    ASSERT_FALSE(refused.ok());
    EXPECT_NE(refused.error().message.find("in use by another game"), std::string::npos);
    EXPECT_TRUE(fs::exists(data / ".player.wps.tmp-Ab12Cd")) << "another game's write may be under way";
  }
  // The block's end released the other lock, so this claim succeeds and then holds the folder
  // itself.
  auto claimed = vel::claimDataDir();
  ASSERT_TRUE(claimed.ok()) << claimed.error().message;
  EXPECT_FALSE(fs::exists(data / ".player.wps.tmp-Ab12Cd"));
  EXPECT_TRUE(fs::exists(data / "player.wps"));
  EXPECT_FALSE(vel::FolderLock::take(data).ok()) << "held while the claim lives";
}

}  // namespace
