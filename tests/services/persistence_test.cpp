// The services' objects across scene loads: one live copy of each, which keeps what it
// holds, and grants that reach the screen loaded at the moment of the reward.
#include <gtest/gtest.h>

#include "engine/render/audio.h"
#include "services/analytics_startup.h"
#include "services/gpgs_script.h"
#include "services/music_script.h"
#include "tests/services/ads_fixture.h"

namespace {

using adstest::AdsTest;
using sdk::AdMode;

class AcrossLoads : public AdsTest {
 protected:
  void SetUp() override { defineScene("B", {.worldMap = true}); }
  void begin(std::array<AdMode, 3> modes = {AdMode::Watch, AdMode::Watch, AdMode::Watch}) {
    sim.setModes(modes);
    startScene("A", {.worldMap = true});
  }
  void load(const char* name) {
    engine.loadScene(name);
    frames(2);
  }
};

TEST_F(AcrossLoads, LaterCopiesDestroyThemselvesAndAreNeverFound) {
  begin();
  AdMobEngine* mob = AdMobEngine::instance();
  AdIronSourceEngine* mediation = AdIronSourceEngine::instance();
  MusicScript* music = MusicScript::instance();
  GPGSScript* signIn = GPGSScript::instance();
  vel::GameObject* bgm = scene.findWithTag("BGM");
  ASSERT_TRUE(mob && mediation && music && signIn && bgm);

  engine.loadScene("B");
  engine.step();  // B is built now; its copies destroyed themselves as they woke
  for (int i = 0; i < 2; ++i, engine.step()) {
    EXPECT_EQ(scene.findObjectsOfType<AdMobEngine>(), std::vector<AdMobEngine*>{mob});
    EXPECT_EQ(scene.findObjectsOfType<AdIronSourceEngine>(), std::vector<AdIronSourceEngine*>{mediation});
    EXPECT_EQ(scene.findObjectsOfType<MusicScript>(), std::vector<MusicScript*>{music});
    EXPECT_EQ(scene.findObjectsOfType<GPGSScript>(), std::vector<GPGSScript*>{signIn});
    EXPECT_EQ(scene.findGameObjectsWithTag("BGM"), std::vector<vel::GameObject*>{bgm});
    EXPECT_EQ(scene.findObjectsOfType<AdUnityEngine>().size(), 1u);  // B's own
  }
  EXPECT_EQ(AdMobEngine::instance(), mob);
  EXPECT_EQ(MusicScript::instance(), music);
  // Each started once: one load of each ad, one analytics start.
  EXPECT_EQ(sim.counts(1).videoLoads, 1);
  EXPECT_EQ(sim.counts(1).interstitialLoads, 1);
  engine.service<sdk::AnalyticsStartup>().waitForChecks();
  EXPECT_EQ(engine.service<sdk::AnalyticsStartup>().checks(), 1);
}

TEST_F(AcrossLoads, TheFirstCopiesKeepTheirCategoryAndLoadedAds) {
  begin();
  ASSERT_EQ(offerRewardedVideo(ads(), "BattleBolt", true, nullptr, nullptr), VideoOffer::GrantedAtOnce);
  const auto video = AdMobEngine::instance()->rewardedAd;
  load("B");
  EXPECT_EQ(AdMobEngine::instance()->whereCategory, "BattleBolt");
  EXPECT_EQ(AdIronSourceEngine::instance()->whereCategory, "BattleBolt");
  EXPECT_EQ(AdMobEngine::instance()->rewardedAd, video);
  EXPECT_TRUE(video->isLoaded());
  EXPECT_TRUE(AdMobEngine::instance()->interstitial->isLoaded());
  // B's own AdUnityEngine starts with no category.
  EXPECT_EQ(ads().adUnity->whereCategory, "");
}

TEST_F(AcrossLoads, AVideoRewardAfterALoadReachesTheNewScenesWorldMapThroughAPersistentWrapper) {
  for (int network : {1, 3}) {
    SCOPED_TRACE(network);
    vel::Engine run;  // a fresh app run for each network
    std::array<AdMode, 3> modes{AdMode::None, AdMode::None, AdMode::None};
    modes[static_cast<std::size_t>(network - 1)] = AdMode::Watch;
    run.service<sdk::AdSimulation>().setModes(modes);
    adstest::Journal j;
    auto build = [&](vel::Scene& s) {
      placePersistentServices(s);
      vel::Scene::Batch batch(s);
      s.createObject("TouchControllerMenuStage").addComponent<adstest::FakeWorldMap>().j = &j;
    };
    run.registerScene("A", build);
    run.registerScene("B", build);
    run.loadSceneNow("A");
    for (int i = 0; i < 55; ++i) run.step();
    const std::uint64_t before = run.scene().find("TouchControllerMenuStage")->id();
    ASSERT_EQ(offerRewardedVideo(AdWrappers::find(run.scene()), "DailyReward", false, nullptr, nullptr),
              VideoOffer::Showing);
    run.loadScene("B");  // the video runs on while the next scene loads
    for (int i = 0; i < 75; ++i) run.step();
    EXPECT_NE(run.scene().find("TouchControllerMenuStage")->id(), before);
    EXPECT_EQ(j.calls, std::vector<std::string>{"map.RewardLoginDoubleReward"});
  }
}

TEST_F(AcrossLoads, TheMenuMusicPlaysOnThroughALoadWithoutARestart) {
  begin();
  auto& audio = engine.service<vel::Audio>();
  MusicScript::instance()->PlayMusic();
  audio.recording()->clear();
  load("B");
  MusicScript::instance()->PlayMusic();  // what the world map does when it starts
  EXPECT_TRUE(MusicScript::instance()->_audioSource->isPlaying());
  EXPECT_TRUE(audio.recording()->records().empty());
}

}  // namespace
