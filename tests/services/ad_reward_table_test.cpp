// Which screen and which grant each ad category pays, found in the scene at the moment
// of the grant.
#include <gtest/gtest.h>

#include "services/ad_reward_table.h"
#include "tests/services/ads_fixture.h"

namespace {

using adstest::AdsTest;
using adstest::FakeBattle;
using adstest::FakeShop;
using adstest::FakeWorldMap;

class Dispatch : public AdsTest {
 protected:
  void SetUp() override {
    fake<FakeBattle>(scene, "GameManager");
    fake<FakeWorldMap>(scene, "TouchControllerMenuStage");
    fake<FakeShop>(scene, "TouchControllerMenuShop");
  }
  AdGrantTargets targets;
};

TEST_F(Dispatch, EachCategoryPaysItsGrantOnItsScreenAndNothingElse) {
  const std::pair<const char*, const char*> table[] = {
      {"BattleReward", "battle.ExecuteDoubleReward"},
      {"BattleRevive", "battle.ExecuteRevive"},
      {"RedrawCard", "battle.ExecuteRedrawCard"},
      {"RerandomItem", "battle.ExecuteRerandomItem"},
      {"FreeNextStage", "battle.ExecuteFreeNextStage"},
      {"FreeRetryStage", "battle.ExecuteFreeRetryStage"},
      {"ChestNormal", "shop.executeOpenGoldenChest"},
      {"ChestGem", "shop.executeOpenGemChest"},
      {"BattleBlaze", "map.battleBlazeFreeAds"},
      {"BattleBolt", "map.battleBoltFreeAds"},
      {"BattleGaia", "map.battleGaiaFreeAds"},
      {"BattleLevi", "map.battleLeviFreeAds"},
      {"BattleMetal", "map.battleMetalFreeAds"},
      {"BattleChristmas", "map.battleChristmasFreeAds"},
      {"BattleEaster", "map.battleEasterFreeAds"},
      {"DailyReward", "map.RewardLoginDoubleReward"},
  };
  ASSERT_EQ(adRewardTable().size(), std::size(table));
  for (const auto& [category, grant] : table) {
    journal.calls.clear();
    EXPECT_TRUE(dispatchAdReward(targets, scene, category)) << category;
    EXPECT_EQ(journal.calls, std::vector<std::string>{grant}) << category;
  }
}

TEST_F(Dispatch, AnUnknownCategoryGrantsNothing) {
  for (const char* category : {"BattleLeviathan", "", "battlerevive", "BattleRevive ", "Leviathan"}) {
    EXPECT_FALSE(dispatchAdReward(targets, scene, category)) << category;
    EXPECT_EQ(findAdReward(category), nullptr) << category;
  }
  EXPECT_TRUE(journal.calls.empty());
}

TEST_F(Dispatch, TheTargetIsFoundAnewAndAGrantWithoutOneIsDropped) {
  ASSERT_TRUE(dispatchAdReward(targets, scene, "BattleRevive"));
  ASSERT_TRUE(targets.gm);
  // The battle goes (the player left it while the video ran): the kept field is empty
  // at once, and the next grant finds nobody.
  scene.destroy(*scene.find("GameManager"));
  EXPECT_FALSE(targets.gm);
  EXPECT_FALSE(dispatchAdReward(targets, scene, "BattleRevive"));
  // A new battle is found by the next grant.
  FakeBattle& next = fake<FakeBattle>(scene, "GameManager");
  EXPECT_TRUE(dispatchAdReward(targets, scene, "BattleRevive"));
  EXPECT_EQ(targets.gm.get(), &next);
  EXPECT_EQ(journal.count("battle.ExecuteRevive"), 2);
}

}  // namespace
