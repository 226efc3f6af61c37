#include "engine/base/files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

class FilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("vel_files_" + std::to_string(::getpid()) + "_" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override {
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
  const std::string bytes("a\0b\nc", 5);
  ASSERT_TRUE(vel::writeFileAtomic(dir_ / "f.bin", bytes).ok());
  auto r = vel::readWholeFile(dir_ / "f.bin");
  ASSERT_TRUE(r.ok());
  EXPECT_EQ(r->bytes, bytes);
  int n = 0;
  for ([[maybe_unused]] auto& e : fs::directory_iterator(dir_)) ++n;
  EXPECT_EQ(n, 1);
}

TEST_F(FilesTest, FailedWriteAtAnyStepKeepsOldContent) {
  const fs::path p = dir_ / "f.bin";
  ASSERT_TRUE(vel::writeFileAtomic(p, "old").ok());
  for (auto step : {vel::WriteStep::Open, vel::WriteStep::Write, vel::WriteStep::Fsync, vel::WriteStep::Rename}) {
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
  EXPECT_FALSE(vel::readWholeFile(dir_ / "big", 99).ok());
  EXPECT_TRUE(vel::readWholeFile(dir_ / "big", 100).ok());
}

TEST_F(FilesTest, DataDirIsCreatedOnFirstUse) {
  vel::setDataDir(dir_ / "data" / "sub");
  auto d = vel::dataDir();
  ASSERT_TRUE(d.ok());
  EXPECT_TRUE(fs::is_directory(*d));
}

}  // namespace
