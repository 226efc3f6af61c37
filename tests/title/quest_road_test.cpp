// The quest screen on the player's road, headless: home on the map from a won battle,
// the map's quest button, the screen showing the win, the back key back to the map. The
// battle itself is played elsewhere: the way home writes what a won battle leaves.
#include <gtest/gtest.h>

#include "tests/title/quest_fixture.h"

namespace {

using questtest::QuestTest;

TEST_F(QuestTest, AWinShowsOnTheQuestsAndTheBackKeyReturnsToTheMapWithoutTheCurtain) {
  setPrefInt(PrefKey::tutorialSeq, 5);
  setPrefInt(PrefKey::nowDay, localNow().day());
  // Grassland stage 1 won with three stars, as the battle leaves it on its way home.
  setStars(1, 1, 3);
  setPrefInt(PrefKey::dailyTotalWin, 1);
  setPrefInt(PrefKey::weeklyTotalWin, 1);
  setPrefText(PrefKey::previousScreen, "battle");
  load("WorldScene");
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
