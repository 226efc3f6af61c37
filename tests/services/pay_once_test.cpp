// A shown video pays at most once, whatever its network reports, and the next show of
// the same category pays again.
#include <gtest/gtest.h>

#include "tests/services/ads_fixture.h"

namespace {

using adstest::AdsTest;
using sdk::AdEvent;
using sdk::AdMode;
using E = AdEvent;

// Replays scripted network events and counts the grants they cause in the journal. Each Case gives
// a network, its timed events and the expected number of grants; PayOnce plays it with that
// network alone ready, then shows a second video to prove that the guard against double payment
// was released. The tests after the table look closer: at the mediation's flags, at the hand-over
// of network 1's events to the main thread, and at events whose wrapper is gone.
struct Case {
  const char* name;
  int network;
  std::vector<sdk::AdStep> steps;
  int pays;
};
// GoogleTest finds this overload through the argument's type and prints the case name in messages
// instead of the struct's raw bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class PayOnce : public AdsTest, public testing::WithParamInterface<Case> {};

TEST_P(PayOnce, OneShowPaysAtMostOnceAndTheNextShowPaysAgain) {
  const Case& c = GetParam();
  std::array<AdMode, 3> modes{AdMode::None, AdMode::None, AdMode::None};
  // Networks count from 1 and the array from 0: network 3 sets modes[2].
  modes[static_cast<std::size_t>(c.network - 1)] = AdMode::Watch;
  sim.setModes(modes);
  startScene("S", {.battle = true});

  // The script serves one show only; the second offer below plays the ordinary Watch video.
  sim.scriptNextVideo(c.network, c.steps);
  ASSERT_EQ(offer("BattleRevive"), VideoOffer::Showing);
  seconds(2);
  EXPECT_EQ(journal.count("battle.ExecuteRevive"), c.pays);

  // The category is still held; a second show (this time a plain watched video) pays.
  ASSERT_EQ(offerRewardedVideo(ads(), "BattleRevive", false, nullptr, nullptr), VideoOffer::Showing);
  seconds(2);
  // A guard left set would stop the count at c.pays. "second_finished_twice" goes from 1 to 2,
  // "second_skipped" from 0 to 1.
  EXPECT_EQ(journal.count("battle.ExecuteRevive"), c.pays + 1);
}

// The networks differ on a close without a reward: network 1 pays nothing, while the mediation
// pays once, and a reward before or after that close adds nothing. The case names become part of
// the test names, so they must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Networks, PayOnce,
    testing::Values(
        Case{"first_earned_then_closed", 1, {{0, E::Opened}, {1, E::Rewarded}, {1, E::Closed}}, 1},
        Case{"first_earned_twice", 1, {{0, E::Opened}, {1, E::Rewarded}, {1, E::Rewarded}, {1, E::Closed}}, 1},
        Case{"first_closed_only", 1, {{0, E::Opened}, {0.5, E::Closed}}, 0},
        Case{"first_failed_to_show", 1, {{0, E::ShowFailed}}, 0},
        Case{"second_finished", 2, {{0, E::Started}, {1, E::Finished}}, 1},
        Case{"second_skipped", 2, {{0, E::Started}, {0.5, E::Skipped}}, 0},
        Case{"second_failed", 2, {{0, E::Failed}}, 0},
        Case{"second_unknown_result", 2, {{0, E::Started}, {1, E::OtherResult}}, 0},
        Case{"second_finished_twice", 2, {{0, E::Started}, {1, E::Finished}, {1, E::Finished}}, 1},
        Case{"mediation_rewarded_then_closed", 3,
             {{0, E::Opened}, {0, E::Started}, {1, E::Rewarded}, {1, E::Closed}}, 1},
        Case{"mediation_closed_then_rewarded", 3,
             {{0, E::Opened}, {0, E::Started}, {1, E::Closed}, {1, E::Rewarded}}, 1},
        Case{"mediation_closed_only", 3, {{0, E::Opened}, {0, E::Started}, {0.5, E::Closed}}, 1},
        Case{"mediation_rewarded_twice", 3,
             {{0, E::Opened}, {0, E::Started}, {1, E::Rewarded}, {1, E::Rewarded}, {1, E::Closed}}, 1},
        Case{"mediation_show_failed", 3, {{0, E::ShowFailed}}, 0}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

TEST_F(AdsTest, TheMediationOnceFlagsAreSetByAGrantAndClearedWhenTheNextVideoOpens) {
  sim.setModes({AdMode::None, AdMode::None, AdMode::Watch});
  startScene("S", {.worldMap = true});
  ASSERT_EQ(offer("BattleGaia"), VideoOffer::Showing);
  seconds(2);
  AdIronSourceEngine& w = *ads().adIronSource.get();
  // The dungeon categories share battleDungeon, so a BattleGaia grant sets it and leaves the
  // revive flag alone.
  EXPECT_TRUE(w.battleDungeon);
  EXPECT_FALSE(w.isRevive);
  // A reward event of another dungeon with no show in between pays nothing: one flag
  // serves all seven, and no show is waiting.
  w.whereCategory = "BattleBolt";
  w.onRewardedVideoAdRewarded({});
  EXPECT_EQ(journal.calls, std::vector<std::string>{"map.battleGaiaFreeAds"});
  ASSERT_EQ(offer("BattleBolt"), VideoOffer::Showing);
  frames(2);
  EXPECT_FALSE(w.battleDungeon);  // opened and started cleared them
  seconds(2);
  EXPECT_EQ(journal.calls, (std::vector<std::string>{"map.battleGaiaFreeAds", "map.battleBoltFreeAds"}));
}

TEST_F(AdsTest, NetworkOneEventsComeOnItsThreadAndReachTheGameInOrderInTheNextFrame) {
  sim.setModes({AdMode::Watch, AdMode::None, AdMode::None});
  startScene("S", {.battle = true});
  vel::LogCapture log;
  // All three events are due at time 0, so they fall into one frame and only their queue order can
  // keep them apart.
  sim.scriptNextVideo(1, {{0, E::Opened}, {0, E::Rewarded}, {0, E::Closed}});
  ASSERT_EQ(offer("BattleRevive"), VideoOffer::Showing);
  // Both baselines are taken after the offer, so whatever the start and the show counted stays out
  // of the differences below.
  const int raisedBefore = sim.counts(1).eventsRaised;
  const int loadsBefore = sim.counts(1).videoLoads;
  engine.step();  // the network raises all three at the end of this frame
  EXPECT_EQ(sim.counts(1).eventsRaised, raisedBefore + 3);
  EXPECT_NE(sim.lastEventThread(1), std::this_thread::get_id());
  EXPECT_TRUE(journal.calls.empty());
  EXPECT_FALSE(log.contains("HandleRewardedAd"));
  // The close has been raised but not yet handled, so no new ad has been requested.
  EXPECT_EQ(sim.counts(1).videoLoads, loadsBefore);
  engine.step();  // drained on the main thread, in order
  EXPECT_EQ(journal.calls, std::vector<std::string>{"battle.ExecuteRevive"});
  EXPECT_EQ(journal.threads.front(), std::this_thread::get_id());
  std::vector<std::string> handled;
  // Keeps the handler's name from each matching line by cutting at " event"; a line without that
  // text stays whole, since substr accepts npos as a length.
  for (const auto& l : log.lines())
    if (l.rfind("HandleRewardedAd", 0) == 0) handled.push_back(l.substr(0, l.find(" event")));
  EXPECT_EQ(handled, (std::vector<std::string>{"HandleRewardedAdOpening", "HandleRewardedAdRewarded",
                                               "HandleRewardedAdClosed"}));
  EXPECT_EQ(sim.counts(1).videoLoads, loadsBefore + 1);  // the close asked for one new ad
}

TEST_F(AdsTest, QueuedNetworkOneEventsOfAGoneWrapperAreDropped) {
  sim.setModes({AdMode::Watch, AdMode::None, AdMode::None});
  startScene("S", {.battle = true});
  sim.scriptNextVideo(1, {{0, E::Rewarded}, {0, E::Closed}});
  ASSERT_EQ(offer("BattleRevive"), VideoOffer::Showing);
  engine.step();  // raised and queued
  // The wrapper must go exactly between raising and draining: a frame later the reward would
  // already have been paid.
  scene.destroy(*scene.find("AdMobEngine"));
  engine.step();
  engine.step();
  EXPECT_TRUE(journal.calls.empty());
}

}  // namespace
