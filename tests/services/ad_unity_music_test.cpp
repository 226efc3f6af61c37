// The screen's music around a video of the rewarded-video network: stopped when the
// video starts, restarted before or after the grant, or not at all.
#include <gtest/gtest.h>

#include "tests/services/ads_fixture.h"

namespace {

using adstest::AdsTest;
using sdk::AdMode;
using E = sdk::AdEvent;

// The expected calls are the whole journal in order, so a missing, extra or misplaced call fails
// the case.
struct Case {
  const char* category;
  E result;
  std::vector<std::string> calls;
};
// GoogleTest finds this function by the argument's type and uses it to print the parameter of a
// failing case.
void PrintTo(const Case& c, std::ostream* os) { *os << c.category << " " << static_cast<int>(c.result); }

// AdsTest already derives from testing::Test, so only the parameter interface is added here.
class UnityMusic : public AdsTest, public testing::WithParamInterface<Case> {};

TEST_P(UnityMusic, StopAtStartThenRestartAsTheCategoryAndResultSay) {
  const Case& c = GetParam();
  // Only the second network may show a video, the same one that is scripted below.
  sim.setModes({AdMode::None, AdMode::Watch, AdMode::None});
  startScene("S", {.battle = true, .worldMap = true, .shop = true});
  sim.scriptNextVideo(2, {{0, E::Started}, {1, c.result}});
  ASSERT_EQ(offer(c.category), VideoOffer::Showing);
  // The result is scripted at 1, so running for 1.5 goes past it and leaves time for the grant and
  // the music.
  seconds(1.5);
  EXPECT_EQ(journal.calls, c.calls);
}

// BattleRevive grants before the music restarts, FreeNextStage after it. OtherResult leaves the
// music stopped, and an unknown category does not even stop it.
INSTANTIATE_TEST_SUITE_P(
    Table, UnityMusic,
    testing::Values(
        Case{"BattleRevive", E::Finished, {"battle.stopMusic", "battle.ExecuteRevive", "battle.startMusic"}},
        Case{"RerandomItem", E::Finished, {"battle.stopMusic", "battle.ExecuteRerandomItem", "battle.startMusic"}},
        Case{"BattleReward", E::Skipped, {"battle.stopMusic", "battle.startMusic"}},
        Case{"RedrawCard", E::Failed, {"battle.stopMusic", "battle.startMusic"}},
        Case{"FreeNextStage", E::Finished, {"battle.stopMusic", "battle.startMusic", "battle.ExecuteFreeNextStage"}},
        Case{"FreeRetryStage", E::Skipped, {"battle.stopMusic", "battle.startMusic"}},
        Case{"ChestNormal", E::Finished, {"shop.stopMusic", "shop.executeOpenGoldenChest", "shop.startMusic"}},
        Case{"ChestGem", E::Failed, {"shop.stopMusic", "shop.startMusic"}},
        // A finished dungeon video leaves for the battle: the map's music stays off.
        Case{"BattleBolt", E::Finished, {"map.stopMusic", "map.battleBoltFreeAds"}},
        Case{"BattleEaster", E::Skipped, {"map.stopMusic", "map.startMusic"}},
        Case{"DailyReward", E::Finished, {"map.stopMusic", "map.startMusic", "map.RewardLoginDoubleReward"}},
        Case{"DailyReward", E::Failed, {"map.stopMusic", "map.startMusic"}},
        Case{"BattleRevive", E::OtherResult, {"battle.stopMusic"}},
        Case{"BattleLeviathan", E::Finished, {}}));

TEST_F(AdsTest, AFinishedVideoWhoseScreenIsGoneChangesNothing) {
  sim.setModes({AdMode::None, AdMode::Watch, AdMode::None});
  startScene("S", {.battle = true});
  // The offer is accepted without looking for the shop. The empty journal then shows that neither
  // another screen nor the fallback was called instead.
  ASSERT_EQ(offer("ChestGem"), VideoOffer::Showing);  // no shop here
  seconds(1.5);
  EXPECT_TRUE(journal.calls.empty());
}

}  // namespace
