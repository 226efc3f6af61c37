// What the placement helpers put into a scene, and how those objects start.
#include <gtest/gtest.h>

#include "services/ad_settings.h"
#include "services/analytics_startup.h"
#include "services/firebase_init.h"
#include "services/gpgs_script.h"
#include "services/music_script.h"
#include "tests/services/ads_fixture.h"

namespace {

using adstest::AdsTest;

// Builds scenes through the placement helpers and checks what comes out: first that the scene's
// own ad wrapper starts network 2 with the store id and test mode, then that the persistent
// objects carry the right parts.
TEST_F(AdsTest, TheSceneAdWrapperStartsForThePrimaryStoreInTestMode) {
  startScene("S", {});
  AdUnityEngine* unity = ads().adUnity.get();
  ASSERT_NE(unity, nullptr);
  EXPECT_TRUE(unity->isTargetPlayStore);
  EXPECT_TRUE(unity->isTestAd);
  EXPECT_EQ(sim.start(2).times, 1);
  EXPECT_EQ(sim.start(2).id, adSettings().playStoreId);
  EXPECT_TRUE(sim.start(2).testMode);
  EXPECT_EQ(sim.start(3).id, adSettings().mediationAppKey);
  // No modes were set, so this relies on the simulation offering a video by default.
  EXPECT_TRUE(unity->ShowVideoRewardAd());
}

TEST_F(AdsTest, ThePersistentObjectsAreOneOfEachWithTheirParts) {
  startScene("S", {.adUnity = false});
  EXPECT_EQ(ads().adUnity.get(), nullptr);
  vel::GameObject* bgm = scene.findWithTag("BGM");
  ASSERT_NE(bgm, nullptr);
  EXPECT_EQ(bgm->name(), "BGM");
  ASSERT_NE(bgm->getComponent<MusicScript>(), nullptr);
  // The script must hold the source of its own object, or playing and stopping would act on
  // another one.
  EXPECT_EQ(bgm->getComponent<MusicScript>()->_audioSource, bgm->getComponent<vel::AudioSource>());
  EXPECT_EQ(bgm->getComponent<vel::AudioSource>()->clip, "menuMusic");
  EXPECT_TRUE(bgm->getComponent<vel::AudioSource>()->loop);
  vel::GameObject* signIn = scene.find("GPGSScript");
  ASSERT_NE(signIn, nullptr);
  // FirebaseInit shares the sign-in object, so whatever keeps or removes that object applies to
  // both.
  EXPECT_NE(signIn->getComponent<FirebaseInit>(), nullptr);
  for (const char* name : {"AdMobEngine", "AdIronSourceEngine", "BGM", "GPGSScript"})
    EXPECT_TRUE(scene.find(name)->persistent()) << name;
}

}  // namespace
