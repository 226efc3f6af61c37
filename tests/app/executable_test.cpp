// The game executable as a player starts it: exit statuses, and files it must leave alone.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

std::string readAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

int runGame(const std::string& args) {
  const int rc = std::system((std::string(VELLICOR_BINARY) + " " + args + " >/dev/null 2>&1").c_str());
  return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
}

TEST(Executable, ExitStatusForUsageErrorsHelpAndAHeadlessRun) {
  const auto dir = fs::temp_directory_path() / ("vel_app_" + std::to_string(::getpid()));
  EXPECT_EQ(runGame("--nope"), 2);
  EXPECT_EQ(runGame("--frames zero"), 2);
  EXPECT_EQ(runGame("--help"), 0);
  EXPECT_EQ(runGame("--headless --frames 5 --scene NoSuchScene --data-dir " + dir.string()), 2);
  EXPECT_EQ(runGame("--headless --frames 5 --seed 1 --data-dir " + dir.string()), 0);
  fs::remove_all(dir);
}

TEST(Executable, ADamagedPreferenceFileStopsTheGameAndIsKept) {
  const auto dir = fs::temp_directory_path() / ("vel_app_bad_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  const auto file = dir / "preferences.txt";
  { std::FILE* f = std::fopen(file.c_str(), "w"); std::fputs("garbage\n", f); std::fclose(f); }
  EXPECT_EQ(runGame("--headless --frames 5 --data-dir " + dir.string()), 1);
  std::FILE* f = std::fopen(file.c_str(), "r");
  char buf[32] = {};
  ASSERT_NE(std::fgets(buf, sizeof buf, f), nullptr);
  std::fclose(f);
  EXPECT_STREQ(buf, "garbage\n");
  fs::remove_all(dir);
}


TEST(Executable, ADamagedSaveFileStopsTheGameAndNothingIsWritten) {
  const auto dir = fs::temp_directory_path() / ("vel_app_save_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  ASSERT_EQ(runGame("--headless --frames 5 --data-dir " + dir.string()), 0);  // first run writes the defaults
  const std::string whole = readAll(dir / "player.wps");
  ASSERT_GT(whole.size(), 40u);
  { std::ofstream out(dir / "player.wps", std::ios::binary | std::ios::trunc); out << whole.substr(0, 40); }
  const std::string prefsBefore = readAll(dir / "preferences.txt");
  EXPECT_EQ(runGame("--headless --frames 5 --data-dir " + dir.string()), 1);
  EXPECT_EQ(readAll(dir / "player.wps"), whole.substr(0, 40));
  EXPECT_EQ(readAll(dir / "preferences.txt"), prefsBefore);
  fs::remove_all(dir);
}

}  // namespace

namespace {

TEST(Executable, StandInAdModesRunAndADamagedSettingsFileStopsTheGameNamingItsLine) {
  const auto dir = fs::temp_directory_path() / ("vel_app_ads_" + std::to_string(::getpid()));
  fs::create_directories(dir / "assets");
  EXPECT_EQ(runGame("--headless --frames 120 --ads none,skip,ask --sign-in fail --data-dir " + dir.string()), 0);
  EXPECT_EQ(runGame("--headless --frames 5 --ads maybe --data-dir " + dir.string()), 2);
  {
    std::ofstream(dir / "assets" / "settings.txt") << "# settings\nAdMobEngine.Video_AD_ID ca-app-pub-1\n";
  }
  const std::string cmd = "VELLICOR_ASSETS=" + (dir / "assets").string() + " " + VELLICOR_BINARY +
                          " --headless --frames 5 --data-dir " + dir.string() + " 2>&1";
  FILE* p = popen(cmd.c_str(), "r");
  ASSERT_NE(p, nullptr);
  std::string out;
  char buf[256];
  while (fgets(buf, sizeof buf, p)) out += buf;
  const int rc = pclose(p);
  EXPECT_EQ(WIFEXITED(rc) ? WEXITSTATUS(rc) : -1, 1);
  EXPECT_NE(out.find("settings.txt line 2"), std::string::npos) << out;
  EXPECT_EQ(out.find("ca-app-pub-1"), std::string::npos) << out;
  fs::remove_all(dir);
}

}  // namespace
