// The interstitial before leaving a battle: which network shows it, that its end leads
// back once, and which loads follow.
#include <gtest/gtest.h>

#include "tests/services/ads_fixture.h"

namespace {

using adstest::AdsTest;
using sdk::AdMode;
using E = sdk::AdEvent;

const std::string kQuit = "battle.QuitBattleAfterInterstitial";

TEST_F(AdsTest, NetworkOneClosedOrLeftAppLeadsBackOnceAndLoadsOneNewInterstitial) {
  const std::vector<std::vector<sdk::AdStep>> endings = {
      {{0, E::Opened}, {1, E::Closed}},
      {{0, E::Opened}, {1, E::LeftApplication}},
      {{0, E::Opened}, {1, E::LeftApplication}, {1, E::Closed}},  // both: still one end
  };
  startScene("S", {.battle = true});
  for (const auto& steps : endings) {
    journal.calls.clear();
    const int loads = sim.counts(1).interstitialLoads;
    sim.scriptNextInterstitial(1, steps);
    ASSERT_TRUE(askInterstitial(ads()));
    seconds(1.5);
    EXPECT_EQ(journal.calls, std::vector<std::string>{kQuit});
    EXPECT_EQ(sim.counts(1).interstitialLoads, loads + 1);
    EXPECT_EQ(sim.counts(3).interstitialShows, 0);
  }
}

TEST_F(AdsTest, WithoutANetworkOneInterstitialTheMediationShowsOrFailsAndStillLeadsBack) {
  sim.setModes({AdMode::None, AdMode::None, AdMode::Watch});
  startScene("S", {.battle = true});
  EXPECT_EQ(sim.counts(3).interstitialLoads, 1);  // the one load, a second after start
  ASSERT_TRUE(askInterstitial(ads()));
  seconds(1.5);
  EXPECT_EQ(sim.counts(3).interstitialShows, 1);
  EXPECT_EQ(journal.calls, std::vector<std::string>{kQuit});
  // No second load in this app run: the next one fails to show and leads back all the same.
  ASSERT_TRUE(askInterstitial(ads()));
  seconds(0.5);
  EXPECT_EQ(sim.counts(3).interstitialShows, 1);
  EXPECT_EQ(sim.counts(3).interstitialLoads, 1);
  EXPECT_EQ(journal.calls, (std::vector<std::string>{kQuit, kQuit}));
}

TEST_F(AdsTest, NoInterstitialLoadedAnywhereStillLeadsBackThroughTheMediationFailure) {
  sim.setModes({AdMode::None, AdMode::None, AdMode::None});
  startScene("S", {.battle = true});
  ASSERT_TRUE(askInterstitial(ads()));
  seconds(0.5);
  EXPECT_EQ(journal.calls, std::vector<std::string>{kQuit});
}

TEST_F(AdsTest, AnInterstitialThatNeverEndsLeavesTheBattleWhereItIs) {
  sim.setModes({AdMode::None, AdMode::None, AdMode::Watch});
  startScene("S", {.battle = true});
  sim.scriptNextInterstitial(3, {});
  ASSERT_TRUE(askInterstitial(ads()));
  seconds(3);
  EXPECT_TRUE(journal.calls.empty());
  EXPECT_FALSE(askInterstitial({}));  // a scene started without the wrappers: nobody to ask
}

TEST_F(AdsTest, AShowFailureAfterTheBattleIsGoneReachesNobody) {
  sim.setModes({AdMode::None, AdMode::None, AdMode::None});
  startScene("S", {.battle = true});
  ASSERT_TRUE(askInterstitial(ads()));
  scene.destroy(*scene.find("GameManager"));
  seconds(0.5);
  EXPECT_TRUE(journal.calls.empty());
}

TEST_F(AdsTest, ARewardedCloseOfNetworkOneRequestsExactlyOneNewAd) {
  sim.setModes({AdMode::Watch, AdMode::None, AdMode::None});
  startScene("S", {.battle = true});
  EXPECT_EQ(sim.counts(1).videoLoads, 1);
  ASSERT_EQ(offer("BattleRevive"), VideoOffer::Showing);
  seconds(1.5);
  EXPECT_EQ(sim.counts(1).videoLoads, 2);
  EXPECT_TRUE(ads().adMob->rewardedAd->isLoaded());
}

TEST_F(AdsTest, AFailedLoadOfNetworkOneIsNotRetried) {
  sim.setModes({AdMode::None, AdMode::None, AdMode::None});
  startScene("S", {.battle = true});
  sim.setMode(1, AdMode::Watch);  // a video would be there now, but nobody asks again
  seconds(3);
  EXPECT_EQ(sim.counts(1).videoLoads, 1);
  EXPECT_EQ(sim.counts(1).interstitialLoads, 1);
  EXPECT_EQ(offer("BattleRevive"), VideoOffer::NotReady);
}

}  // namespace
