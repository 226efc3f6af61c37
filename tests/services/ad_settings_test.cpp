// The ad networks' configuration values in the settings file: every value of its form,
// a damaged value named by its key and line, and no value ever in the log.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <regex>

#include "engine/base/log.h"
#include "services/ad_settings.h"
#include "tests/services/ads_fixture.h"

namespace {

// The order of these lines matters: the cases below expect each key at its own line number, from 1
// for the first to 6 for the last.
const char* kGood =
    "AdMobEngine.Interstititial_AD_ID = ca-app-pub-1111111111111111/2222222222\n"
    "AdMobEngine.Video_AD_ID = ca-app-pub-1111111111111111/3333333333\n"
    "AdUnityEngine.playStoreID = 1234567\n"
    "AdUnityEngine.appStoreID = 7654321\n"
    "AdUnityEngine.rewardedVideoAd = Rewarded_Android\n"
    "AdIronSourceEngine.appKey = 0a1b2c3d4\n";

// Errors of the parser and errors of the value checks come back through the same Result. The name
// passed to parse is the one that the messages begin with.
vel::Result<AdSettings> fromText(const std::string& text) {
  auto s = vel::Settings::parse(text, "settings.txt");
  if (!s) return s.error();
  return adSettingsFrom(*s);
}

TEST(AdSettingsFile, TheCommittedFileReadsAndEveryValueHasItsForm) {
  auto file = vel::Settings::read(gameSettingsFile());
  ASSERT_TRUE(file) << file.error().message;
  auto ads = adSettingsFrom(*file);
  ASSERT_TRUE(ads) << ads.error().message;
  // regex_match must cover the whole string, so a stray space or an extra digit in the file fails.
  const std::regex unit("ca-app-pub-[0-9]{16}/[0-9]{10}"), game("[0-9]{7}"), key("[0-9a-fA-F]{9}");
  EXPECT_TRUE(std::regex_match(ads->interstitialAdId, unit));
  EXPECT_TRUE(std::regex_match(ads->videoAdId, unit));
  EXPECT_EQ(ads->interstitialAdId.size(), 38u);
  EXPECT_TRUE(std::regex_match(ads->playStoreId, game));
  EXPECT_TRUE(std::regex_match(ads->appStoreId, game));
  EXPECT_EQ(ads->rewardedVideoAd, "Rewarded_Android");
  EXPECT_TRUE(std::regex_match(ads->mediationAppKey, key));
}

TEST(AdSettingsFile, AValueOfTheWrongFormOrAMissingKeyIsNamedWithItsLine) {
  const std::string good = kGood;
  const struct {
    std::string from, to, message;
  } cases[] = {
      {"ca-app-pub-1111111111111111/2222222222", "ca-app-pub-111111111111111/2222222222",
       "settings.txt line 1: \"AdMobEngine.Interstititial_AD_ID\" must be"},
      {"ca-app-pub-1111111111111111/3333333333", "xx-app-pub-1111111111111111/3333333333",
       "settings.txt line 2: \"AdMobEngine.Video_AD_ID\" must be"},
      {"= 1234567", "= 123456", "settings.txt line 3: \"AdUnityEngine.playStoreID\" must be 7 digits"},
      {"= 7654321", "= 765432a", "settings.txt line 4: \"AdUnityEngine.appStoreID\" must be 7 digits"},
      {"Rewarded_Android", "Rewarded Android", "settings.txt line 5: \"AdUnityEngine.rewardedVideoAd\" must be"},
      {"0a1b2c3d4", "0a1b2c3dg", "settings.txt line 6: \"AdIronSourceEngine.appKey\" must be 9 hexadecimal"},
      {"AdIronSourceEngine.appKey", "AdIronSourceEngine.appkey",
       "settings.txt: \"AdIronSourceEngine.appKey\" is missing"},
  };
  // The unchanged text must pass first, or a failure below could have a cause other than the one
  // edit.
  ASSERT_TRUE(fromText(good));
  for (const auto& c : cases) {
    std::string text = good;
    // Replaces the first occurrence only, so one line changes per case. The last case alters just
    // the case of one letter, which makes the key count as missing, and there is then no line to
    // name.
    text.replace(text.find(c.from), c.from.size(), c.to);
    auto ads = fromText(text);
    ASSERT_FALSE(ads) << c.to;
    // Searching backwards from position 0 can match only at the start, so the message has to begin
    // with this text.
    EXPECT_EQ(ads.error().message.rfind(c.message, 0), 0u) << ads.error().message;
    EXPECT_EQ(ads.error().message.find(c.to), std::string::npos) << "the value itself is never shown";
  }
}

TEST(AdSettingsFile, ADamagedFileIsRefusedAndKeepsTheValuesLoadedBefore) {
  // The process id in the name keeps test processes running at the same time out of each other's
  // directory.
  const auto dir = std::filesystem::temp_directory_path() / ("vel_settings_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  {
    // The seventh line repeats a key with the same value, so it is the repetition that is refused
    // and not a conflict. The temporary stream closes at the end of the statement, which puts the
    // text on disk before it is loaded.
    std::ofstream(dir / "settings.txt") << kGood << "AdUnityEngine.playStoreID = 1234567\n";
  }
  const vel::Status st = loadAdSettings(dir / "settings.txt");
  ASSERT_FALSE(st);
  EXPECT_NE(st.error().message.find("settings.txt line 7: \"AdUnityEngine.playStoreID\" is set again"),
            std::string::npos);
  EXPECT_EQ(adSettings().rewardedVideoAd, "Rewarded_Android");
  std::filesystem::remove_all(dir);
}

using adstest::AdsTest;

TEST_F(AdsTest, NoIdOrKeyEverReachesTheLog) {
  vel::LogCapture log;
  const vel::LogLevel was = vel::logLevel();
  // The most talkative level is set so that debug lines are searched too.
  vel::setLogLevel(vel::LogLevel::Debug);
  startScene("S", {.battle = true, .worldMap = true});
  for (int network = 1; network <= 3; ++network) {
    std::array<sdk::AdMode, 3> modes{sdk::AdMode::None, sdk::AdMode::None, sdk::AdMode::None};
    // One network per round is set to Watch and the others to None, so each of the three gets its
    // turn at the offer.
    modes[static_cast<std::size_t>(network - 1)] = sdk::AdMode::Watch;
    sim.setModes(modes);
    offer("BattleRevive");
    seconds(1.5);
    askInterstitial(ads());
    seconds(1.5);
  }
  // Restored before the assertion below, which leaves the test on failure and would otherwise keep
  // the debug level for later tests.
  vel::setLogLevel(was);
  const AdSettings& s = adSettings();
  // A search through an empty log would prove nothing, so a fair number of lines is required
  // first.
  ASSERT_GT(log.lines().size(), 20u);
  for (const std::string* id : {&s.interstitialAdId, &s.videoAdId, &s.playStoreId, &s.appStoreId,
                                &s.rewardedVideoAd, &s.mediationAppKey})
    EXPECT_FALSE(log.contains(*id)) << "a configuration value was logged";
}

}  // namespace
