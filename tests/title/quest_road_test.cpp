// The quest screen on the player's road, headless: the autopilot wins grassland stage 1
// and goes home to the map, the map's quest button, the screen showing the win, the back
// key back to the map.
#include <gtest/gtest.h>

#include "app/battle_run.h"
#include "tests/support/autopilot_battle.h"
#include "tests/title/quest_fixture.h"

namespace {

using questtest::QuestTest;

TEST_F(QuestTest, AWinShowsOnTheQuestsAndTheBackKeyReturnsToTheMapWithoutTheCurtain) {
  setPrefInt(PrefKey::tutorialSeq, 5);
  setPrefInt(PrefKey::nowDay, localNow().day());
  app::chooseBattle("grassland", 1);
  load("BattleScene");
  ASSERT_TRUE(scenetest::winWithAutopilot(*this)) << "the autopilot wins";
  ASSERT_TRUE(scenetest::homeFromResults(*this)) << "Home leads to the map";
  EXPECT_EQ(prefText(PrefKey::previousScreen), "battle");
  runTo(2.4);  // the curtain is up
  tap("buttonQuest");
  step();
  ASSERT_TRUE(onQuests());
  EXPECT_EQ(textOf("textDailyQuestProgress1"), "1 / 5");
  EXPECT_EQ(textOf("textWeeklyQuestProgress1"), "1 / 20");
  EXPECT_FALSE(enabledLook("buttonDailyGet1"));
  pressBack();
  ASSERT_EQ(scene().name(), "WorldScene");
  EXPECT_EQ(prefText(PrefKey::previousScreen), "task");
  EXPECT_FALSE(object("gameLoadingWindow").activeSelf()) << "no curtain";
  EXPECT_TRUE(reaches("newStage1_2")) << "the map takes taps at once";
}

}  // namespace
