// The command line: every flag, and the errors that must print the usage and exit 2.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "app/options.h"

namespace {

std::optional<app::Options> parse(std::vector<std::string> args, std::string* err = nullptr) {
  std::string e;
  auto o = app::parseOptions(args, e);
  if (err) *err = e;
  return o;
}

TEST(Options, EveryFlagIsRead) {
  auto o = parse({"--headless", "--frames", "120", "--scene", "WorldScene", "--seed", "42", "--data-dir", "/tmp/x",
                  "--screenshot", "a.png"});
  ASSERT_TRUE(o);
  EXPECT_TRUE(o->headless);
  EXPECT_EQ(o->frames, 120u);
  EXPECT_EQ(o->scene, "WorldScene");
  EXPECT_TRUE(o->seedGiven);
  EXPECT_EQ(o->seed, 42u);
  EXPECT_EQ(o->dataDir, "/tmp/x");
  EXPECT_EQ(o->screenshot, "a.png");
  EXPECT_FALSE(o->help);
  EXPECT_TRUE(parse({"--help"})->help);
  auto d = parse({});
  ASSERT_TRUE(d);
  EXPECT_FALSE(d->frames);
  EXPECT_FALSE(d->seedGiven);
}

TEST(Options, WrongFlagsAndValuesAreRejectedWithAReason) {
  const std::vector<std::vector<std::string>> bad = {
      {"--bogus"},          {"--frames"},           {"--frames", "0"},   {"--frames", "-3"},
      {"--frames", "12x"},  {"--frames", "+5"},     {"--seed", "abc"},   {"--seed"},
      {"--scene"},          {"--data-dir"},         {"--data-dir", ""},  {"--screenshot", "a.png"},
      {"headless"},         {"--frames", "99999999999999999999999"},
  };
  for (const auto& args : bad) {
    std::string err;
    EXPECT_FALSE(parse(args, &err)) << args[0];
    EXPECT_FALSE(err.empty()) << args[0];
  }
}

int runGame(const std::string& args) {
  const int rc = std::system((std::string(VELLICOR_BINARY) + " " + args + " >/dev/null 2>&1").c_str());
  return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
}

TEST(Executable, ExitStatusForUsageErrorsHelpAndAHeadlessRun) {
  const auto dir = std::filesystem::temp_directory_path() / ("vel_app_" + std::to_string(::getpid()));
  EXPECT_EQ(runGame("--nope"), 2);
  EXPECT_EQ(runGame("--frames zero"), 2);
  EXPECT_EQ(runGame("--help"), 0);
  EXPECT_EQ(runGame("--headless --frames 5 --scene NoSuchScene --data-dir " + dir.string()), 2);
  EXPECT_EQ(runGame("--headless --frames 5 --seed 1 --data-dir " + dir.string()), 0);
  std::filesystem::remove_all(dir);
}

TEST(Executable, ADamagedPreferenceFileStopsTheGameAndIsKept) {
  const auto dir = std::filesystem::temp_directory_path() / ("vel_app_bad_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const auto file = dir / "preferences.txt";
  { std::FILE* f = std::fopen(file.c_str(), "w"); std::fputs("garbage\n", f); std::fclose(f); }
  EXPECT_EQ(runGame("--headless --frames 5 --data-dir " + dir.string()), 1);
  std::FILE* f = std::fopen(file.c_str(), "r");
  char buf[32] = {};
  ASSERT_NE(std::fgets(buf, sizeof buf, f), nullptr);
  std::fclose(f);
  EXPECT_STREQ(buf, "garbage\n");
  std::filesystem::remove_all(dir);
}

}  // namespace
