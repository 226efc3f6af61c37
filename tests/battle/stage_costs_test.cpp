// Retry and next-stage costs and targets, the daily caps and the interstitial turn.
#include "battle/stage_costs.h"

#include <gtest/gtest.h>

#include <climits>

#include "battle/ad_limits.h"

namespace {

using StageCosts::Next;

// Gaia, blaze and metal cost 4 at whatever stage is tried here. The other locations, an unknown
// one included, cost 3 at stage 20 and 2 below it. The free energy flag brings even a cost of 4
// down to 0.
TEST(RetryCost, ByLocationAndStageAndFreeWithTheFreeEnergyFlag) {
  struct Case {
    const char* location;
    int stage;
    bool freeEnergy;
    int32_t cost;
  };
  const Case cases[] = {
      {"snow", 20, false, 3},     {"snow", 19, false, 2},     {"grassland", 1, false, 2},
      {"gaia", 1, false, 4},      {"gaia", 20, false, 4},     {"blaze", 7, false, 4},
      {"metal", 1, false, 4},     {"christmas", 1, false, 2}, {"easter", 20, false, 3},
      {"snow", 20, true, 0},      {"gaia", 5, true, 0},       {"unknown", 20, false, 3},
  };
  for (const auto& c : cases)
    EXPECT_EQ(StageCosts::retryCost(c.location, c.stage, c.freeEnergy), c.cost)
        << c.location << " " << c.stage << (c.freeEnergy ? " free" : "");
}

TEST(NextStage, TheTargetAndItsCostOrNothing) {
  struct Case {
    const char* location;
    int stage;
    bool freeEnergy;
    std::optional<Next> next;
  };
  // The cost is that of the target, not of the stage just played: forest 19 leads to stage 20 and
  // costs 3, while graveyard 20 leads to cave 1 and costs 2. Cave 20 ends the chain of worlds, and
  // blaze, leviathan and metal offer no next stage. An unknown location counts on past 20, and its
  // stage 21 costs 2 again, so the 3 belongs to stage 20 alone.
  const Case cases[] = {
      {"forest", 19, false, Next{"forest", 20, 3}},
      {"forest", 3, false, Next{"forest", 4, 2}},
      {"graveyard", 20, false, Next{"cave", 1, 2}},
      {"grassland", 20, false, Next{"forest", 1, 2}},
      {"snow", 20, false, Next{"graveyard", 1, 2}},
      {"cave", 19, false, Next{"cave", 20, 3}},
      {"cave", 20, false, std::nullopt},
      {"blaze", 3, false, std::nullopt},
      {"leviathan", 19, false, std::nullopt},
      {"metal", 1, false, std::nullopt},
      {"easter", 1, false, Next{"easter", 2, 2}},  // the event stores the raised stage
      {"christmas", 1, true, Next{"christmas", 2, 0}},
      {"unknown", 20, false, Next{"unknown", 21, 2}},
      {"forest", 19, true, Next{"forest", 20, 0}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(StageCosts::nextStage(c.location, c.stage, c.freeEnergy), c.next)
        << c.location << " " << c.stage << (c.freeEnergy ? " free" : "");
}

TEST(NextStage, TheFreeNextStageTakesTheSameTargetWithoutExclusionsOrCost) {
  EXPECT_EQ(StageCosts::freeNextStage("forest", 19), (Next{"forest", 20, 0}));
  EXPECT_EQ(StageCosts::freeNextStage("graveyard", 20), (Next{"cave", 1, 0}));
  // Where nextStage gives nothing, the free variant still raises the stage number, here to 21 and
  // for gaia from 3 to 4.
  EXPECT_EQ(StageCosts::freeNextStage("cave", 20), (Next{"cave", 21, 0}));
  EXPECT_EQ(StageCosts::freeNextStage("gaia", 3), (Next{"gaia", 4, 0}));
  // A stage already at INT_MAX stays there, as adding one would overflow.
  EXPECT_EQ(StageCosts::freeNextStage("river", INT_MAX), (Next{"river", INT_MAX, 0}));
}

// The counts 0 to 4 let an action through, so five are possible before the counter reads 5 and the
// cap holds. A negative count is treated as below the cap.
TEST(DailyCaps, AnActionIsRefusedOnceItsCounterIsAbove4) {
  for (int32_t count : {INT32_MIN, -1, 0, 1, 4}) EXPECT_FALSE(AdLimits::dailyCapReached(count)) << count;
  for (int32_t count : {5, 6, INT32_MAX}) EXPECT_TRUE(AdLimits::dailyCapReached(count)) << count;
}

TEST(Interstitial, EveryThirdExitWithoutTheNoAdsFlag) {
  // The turn comes when the exit count divides by three, as with 3 and 6, and the no-ads flag
  // suppresses it on those same counts. INT32_MAX leaves a remainder of 1, so it is no turn.
  const std::tuple<int32_t, bool, bool> cases[] = {
      {1, false, false}, {2, false, false}, {3, false, true}, {4, false, false},
      {6, false, true},  {3, true, false},  {6, true, false}, {INT32_MAX, false, false},
  };
  for (const auto& [exits, freeAds, shows] : cases)
    EXPECT_EQ(AdLimits::interstitialTurn(exits, freeAds), shows) << exits << (freeAds ? " no-ads" : "");
}

}  // namespace
