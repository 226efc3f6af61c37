// The screen played as a player does, from the world map: the saved hero, a build, and
// the way back; a level-20 hero's build, skill and reset.
#include "data/inventory_order.h"
#include "engine/core/analytics.h"
#include "tests/status/status_fixture.h"
#include "worldmap/touch_controller_menu_stage.h"
#include "worldmap/world_scene.h"

namespace {

using statustest::StatusTest;

// expForLevel(3) adds the costs of the first two levels, 6 + 13 = 19, so the hero stands exactly
// at the start of level 3 and the bar reads 0 of 32. setPlayer changes only the fields it names;
// base stats, gold and gems stay those of a new player.
TEST_F(StatusTest, FromTheMapToTheStatusScreenABuildAndBack) {
  setPlayer([](PlayerData& p) {
    p.exp = expForLevel(3);
    p.remainingPoint = 2;
    p.totalPoint = 2;
  });
  // Not in inventory order: an unworn soul first.
  setOwned({{17}, {0, true}, {4, true}, {8, true, 1}});
  setPrefText(PrefKey::previousScreen, "stage");
  setPrefInt(PrefKey::tutorialSeq, 5);
  load(kWorldScene);
  runTo(0.3);
  // The recorder has to exist before the tap, because the status event is sent while the screen
  // opens.
  vel::AnalyticsRecorder events;
  tap("buttonStatus");
  step();
  ASSERT_TRUE(onStatus());

  // Read back from the save, not from the grid: the list as seeded would fail the comparison, so
  // opening the screen must have stored the sorted one.
  const ItemData items = SaveSystem::LoadItemOwn();
  EXPECT_EQ(items.itemOwn, inventoryOrder(items.itemOwn)) << "put in inventory order and saved";
  EXPECT_EQ(textOf("newTextLevel"), "Level 3");
  EXPECT_EQ(textOf("newTextExp"), "Exp: 0/32");
  // HP 20 + 2 (shield) + 4 + 3 (the soul at +1); ATK 1 + 1 (ball).
  EXPECT_EQ(textOf("newTextHPATK"), "HP\t: 29\nATK\t: 2");
  EXPECT_EQ(textOf("newTextDEFSPD"), "DEF\t: 2\nSPD\t: 1");
  EXPECT_EQ(spriteOf("newEquipedSoul1"), icon(8));
  EXPECT_EQ(textOf("newTextEquipedSoul1Plus"), "+1");
  EXPECT_TRUE(onScreen("flagAllocateStatPoint"));
  const auto sent = events.named("status");
  ASSERT_EQ(sent.size(), 1u);
  // The event carries the same totals as the labels. totalItem is 4 because it counts the unworn
  // 17 as well, although that soul adds nothing to the HP of 29.
  EXPECT_EQ(sent[0].values, (vel::AnalyticsValues{{"charLevel", int64_t{3}},
                                                  {"charTotalHP", int64_t{29}},
                                                  {"charTotalATK", int64_t{2}},
                                                  {"charTotalDEF", int64_t{2}},
                                                  {"charTotalSPD", int64_t{1}},
                                                  {"gold", int64_t{100}},
                                                  {"gem", int64_t{0}},
                                                  {"totalItem", int64_t{4}}}));

  // Each plus tap spends one point. The save holds the player's own ATK, 1 + 2 = 3, while the
  // label adds the ball's 1 and shows 4. With both points gone the marker goes out.
  tap("buttonBuild");
  tap("LvUpATKPlus");
  tap("LvUpATKPlus");
  tap("buttonSaveBuild");
  EXPECT_EQ(textOf("newTextHPATK"), "HP\t: 29\nATK\t: 4");
  EXPECT_FALSE(onScreen("flagAllocateStatPoint"));
  EXPECT_EQ(player().atk, 3);

  // Back closes an open popup first, so it takes a second press to leave for the map.
  pressBack();  // the build popup
  EXPECT_TRUE(onStatus());
  pressBack();
  ASSERT_EQ(scene().name(), kWorldScene);
  EXPECT_EQ(prefText(PrefKey::previousScreen), "status");
  EXPECT_FALSE(scene().findObjectOfType<TouchControllerMenuStage>()->gameLoadingWindow->activeSelf())
      << "no curtain on the way back";
}

// ATK runs 1 + 1 (ball) + 5 points = 7, then + 3 from the skill = 10. The gems seeded equal the
// reset cost of 1000, so the balance ends at exactly 0, and the new player's 100 gold is used up
// by the first skill.
TEST_F(StatusTest, ALevelTwentyHeroBuildsLearnsResetsAndLearnsAgainForFree) {
  setPlayer([](PlayerData& p) {
    p.exp = expForLevel(20);
    p.totalPoint = p.remainingPoint = 19;
    p.gem = 1000;
  });
  open();
  tap("buttonBuild");
  for (int i = 0; i < 5; ++i) tap("LvUpATKPlus");
  tap("buttonSaveBuild");
  tap("buttonSkillATK");
  tap("buttonUnlock");
  EXPECT_EQ(textOf("newTextHPATK"), "HP\t: 22\nATK\t: 7");
  tap("buttonOKLearnSkill");
  EXPECT_EQ(textOf("newTextHPATK"), "HP\t: 22\nATK\t: 10") << "ATK +3 once OK is pressed";
  EXPECT_EQ(player().gold, 0);

  tap("buttonResetStat");
  tap("buttonResetProcced");
  tap("buttonResetSuccessOK");
  // The reset takes away the five points and the skill's bonus, so ATK is 1 + 1 = 2 again, and all
  // 19 points come back, not just the 14 left unspent.
  EXPECT_EQ(player().gem, 0);
  EXPECT_EQ(textOf("newTextHPATK"), "HP\t: 22\nATK\t: 2");
  EXPECT_EQ(textOf("LvUpPointRemaining"), "19");

  for (int i = 0; i < 5; ++i) tap("LvUpATKPlus");
  tap("buttonSaveBuild");
  tap("buttonSkillATK");
  // The purchase outlives the reset even though the skill's bonus does not.
  EXPECT_EQ(textOf("skillCost"), "Cost: Purchased");
  setPlayer([](PlayerData& p) { p.gold = 100; });  // the cost must be on hand, though not paid
  tap("buttonSkill1");
  tap("buttonUnlock");
  tap("buttonOKLearnSkill");
  EXPECT_EQ(player().gold, 100);
  EXPECT_EQ(SaveSystem::LoadSkill().skillATK1, 1);
  EXPECT_EQ(textOf("newTextHPATK"), "HP\t: 22\nATK\t: 10");
}

TEST_F(StatusTest, TheMapsStatusPointerOpensTheTutorialThatEndsAtStepFive) {
  setPlayer([](PlayerData& p) {
    p.exp = expForLevel(2);
    p.remainingPoint = p.totalPoint = 1;
  });
  setOwned({{0, true}, {4, true}});
  setPrefText(PrefKey::previousScreen, "stage");
  setPrefInt(PrefKey::tutorialSeq, 3);
  load(kWorldScene);
  runTo(1.0);
  ASSERT_TRUE(onScreen("buttonTutorStatus")) << "step 3 points at the status screen";
  tap("buttonTutorStatus");
  step();
  ASSERT_TRUE(onStatus());

  const auto finishTyping = [this] {
    // A line takes one frame per code point. The cap of 500 frames lets a line that never ends
    // fail in the checks that follow instead of hanging the run.
    for (int i = 0; i < 500 && controller().isType; ++i) step();
  };
  finishTyping();
  EXPECT_EQ(controller().chatSeq, 2);
  EXPECT_TRUE(onScreen("popupTutorialDialog"));
  tap("buttonDialog");
  finishTyping();
  EXPECT_TRUE(onScreen("popupTutorClickBuild"));
  tap("buttonBuild");
  // chatSeq is the number of the next step to play, so these four taps play steps 4 to 7 and leave
  // 8. Each line must finish first, since a tap during typing is ignored.
  for (int seq = 4; seq < 8; ++seq) {
    finishTyping();
    ASSERT_EQ(controller().chatSeq, seq);
    tap("buttonDialog");
  }
  EXPECT_EQ(controller().chatSeq, 8);
  EXPECT_FALSE(onScreen("popupTutorialDialog"));
  EXPECT_EQ(prefInt(PrefKey::tutorialSeq), 5) << "the tutorial is done with the status screen";

  pressBack();  // the build popup
  pressBack();
  ASSERT_EQ(scene().name(), kWorldScene);
  runTo(1.0);
  EXPECT_EQ(find("buttonTutorStatus"), nullptr) << "no pointer once the step is done";
}

}  // namespace
