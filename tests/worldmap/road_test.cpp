// The road of a stage through the real scenes, headless: the title leads a returning
// player to the map, a stage is chosen and paid, the autopilot wins the battle and Home
// on the results leads back to the map, which shows the stars won and brings back where
// the battle began.
#include <gtest/gtest.h>

#include "engine/render/curtain_visual.h"
#include "tests/support/autopilot_battle.h"
#include "tests/worldmap/world_fixture.h"
#include "title/cover_scene.h"

namespace {

using worldtest::C;
using worldtest::WorldTest;

class Road : public WorldTest {
 public:
  void registerScenes(vel::Engine& e) override {
    app::registerGameScenes(e);
    battleLoads = 0;
    if (!e.hasScene(C::kBattleScene))
      e.registerScene(std::string(C::kBattleScene), [this](vel::Scene&) { ++battleLoads; });
  }
  bool inBattle() { return scene().name() == C::kBattleScene; }
  // Home from a won battle, as the battle leaves it: its stars stored, then the map.
  void homeFromBattle(int location, int stage, int32_t stars) {
    setStars(location, stage, stars);
    setPrefText(PrefKey::previousScreen, "battle");
    load(kWorldScene);
  }
};

TEST_F(Road, AReturningPlayerGoesFromTheTitleIntoTheFirstStageAndBackToItsStars) {
  setPrefInt(PrefKey::tutorialSeq, 5);
  setPrefInt(PrefKey::nowDay, localNow().day());
  SaveSystem::saveRecord(RewardData(2, 0, 0, 0, 0, 0, 0));  // today's login day already claimed
  load(kCoverScene);
  runTo(4.5);
  ASSERT_TRUE(onMap()) << "the title leads to the map";
  EXPECT_EQ(prefText(PrefKey::previousScreen), "cover");
  mark();
  runTo(2.4);  // the curtain opens
  tap("newStage1_1");
  ASSERT_TRUE(confirmationShown());
  tap("popupOKButton");
  runFor(1.02);
  ASSERT_TRUE(inBattle());
  EXPECT_EQ(prefText(PrefKey::selLocation), "grassland");
  EXPECT_EQ(prefInt(PrefKey::selStage), 1);
  EXPECT_EQ(energy(), 18);

  ASSERT_TRUE(scenetest::winWithAutopilot(*this)) << "the autopilot wins";
  const StageData record = SaveSystem::LoadStage();
  const int32_t stars = (record.*(LocationTable::row(1)->stars))[0];
  ASSERT_GE(stars, 1);
  ASSERT_TRUE(scenetest::homeFromResults(*this)) << "Home leads to the map";
  EXPECT_EQ(prefText(PrefKey::previousScreen), "battle");
  C& c = map();
  EXPECT_TRUE(c.gameLoadingWindow->activeSelf());
  runTo(1.3);
  EXPECT_TRUE(c.loadingWindowAnimator->getBool("isOpen")) << "the curtain rises";
  runTo(2.4);
  EXPECT_FLOAT_EQ(c.gameLoadingWindow->getComponent<vel::CurtainVisual>()->openness(), 1.0f);
  EngineStage& p = painter();
  const vel::SpriteRef starSprites[] = {p.stageStar0, p.stageStar1, p.stageStar2, p.stageStar3};
  EXPECT_EQ(spriteOf("starNewStage1_1"), starSprites[std::min(stars, 3)]);
  EXPECT_EQ(spriteOf("newStage1_2"), p.stageCircleEnable) << "stage 2 is open";
  EXPECT_EQ(textOf("currentStarLocation"), std::to_string(stars) + "/60");
}

TEST_F(Road, AfterAForestBattleTheMapScrollsBackToTheForest) {
  for (int s = 1; s <= 20; ++s) setStars(1, s, 1);
  setStars(2, 1, 2);
  arriveSettled("stage", 5);
  bringIntoView(22);
  openStage(22);
  tap("popupOKButton");
  runFor(1.02);
  ASSERT_TRUE(inBattle());
  const int32_t stored = prefInt(PrefKey::lastPosYWorld);
  EXPECT_LT(stored, 0);

  homeFromBattle(2, 2, 1);
  C& back = map();
  EXPECT_EQ(back.stageStar, 1) << "the map opens on the grassland";
  runTo(1);
  EXPECT_FALSE(back.isSetScroll);
  EXPECT_LE(back.scrollPosition(), static_cast<float>(stored));
  EXPECT_GT(back.scrollPosition(), static_cast<float>(stored) - C::kScrollRestoreStep);
  EXPECT_EQ(back.stageStar, 2);
  EXPECT_EQ(textOf("currentLocation"), "Bush Forest");
}

}  // namespace
