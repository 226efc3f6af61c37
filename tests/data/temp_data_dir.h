/*
 * Gives a test its own directory under the system's temporary one and points the vel data
 * directory at it, with helpers to read and write whole files.
 */
#pragma once
// A fresh, empty data directory for one test, removed afterwards.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/base/files.h"

class TempDataDirTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // The process id, suite and test name keep tests that run at the same time in separate
    // directories.
    dir_ = std::filesystem::temp_directory_path() /
           ("vel_data_" + std::to_string(::getpid()) + "_" + info->test_suite_name() + "_" +
            info->name());
    // Clears what an aborted run with the same process id may have left.
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    vel::setDataDir(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  std::filesystem::path file(const std::string& name) const { return dir_ / name; }

  std::filesystem::path dir_;
};

// Whole-file bytes, for checking that a file was (or was not) touched.
inline std::string readBytes(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

inline void writeBytes(const std::filesystem::path& p, const std::string& bytes) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out << bytes;
}
