// The skill trees of the build popup: choosing a tree and a skill, what the popup says
// of it, learning and upgrading for gold (free again up to a level paid for before a
// reset), and the reset for 1000 gems. Paying buttons pay once, however they are tapped.
#include <vector>

#include "data/pref_keys.h"
#include "engine/base/log.h"
#include "engine/core/analytics.h"
#include "tests/status/status_fixture.h"

namespace {

using statustest::StatusTest;

// Plays the build popup's skill trees from choosing a tree to paying, then compares the screen
// with the saves. Stats, gold, gems and levels are written to the save before the screen opens. A
// tree button selects a tree and its first skill, and a skill button draws the details and decides
// how the unlock button looks. Unlocking and resetting check again at the press, change the saves
// and open a success popup that has to be closed before going on.
class SkillTree : public StatusTest {
 public:
  // The screen with the build popup open on the tree of `type`.
  void openOn(const char* treeButton) {
    open();
    tap("buttonBuild");
    tap(treeButton);
  }
  // The picture tells whether the button is offered. It still receives taps when drawn disabled,
  // so presses need their own check.
  bool unlockEnabled() { return spriteOf("buttonUnlock") == status().ButtonEnabled; }
  // Learns the chosen skill and closes the success popup.
  void learn() {
    // The success popup lies over the tree, so without the OK the next tap would not reach the
    // button.
    tap("buttonUnlock");
    tap("buttonOKLearnSkill");
  }
  // Two taps on a button: two fingers lifted in one frame, or one after the other.
  void tapTwice(std::string_view button, bool sameFrame) {
    // Measured once, before the first tap can hide or cover the button, so both taps land on the
    // same spot.
    const vel::Vec2 at = centreOf(button);
    if (!sameFrame) {
      tapAt(at);
      tapAt(at);
      return;
    }
    // Two finger ids, both pressed in one frame and both lifted in the next, so two clicks arrive
    // before the screen has stepped on.
    input().touchDown(0, at);
    input().touchDown(1, at);
    step();
    input().touchUp(0, at);
    input().touchUp(1, at);
    step();
  }
};

TEST_F(SkillTree, ATreeButtonActsOnlyWhenTheTreeChanges) {
  setPlayer([](PlayerData& p) { p.atk = 8; });
  open();
  tap("buttonBuild");
  EXPECT_EQ(spriteOf("buttonSkillHP"), status().SkillHPClicked) << "the popup opens on HP";
  // Skill 3 is chosen first because choosing a tree anew goes back to skill 1. A needless rebuild
  // would show up as "1".
  tap("buttonSkill3");
  clearSounds();
  tap("buttonSkillHP");
  EXPECT_EQ(plays("clickButton"), 1);
  EXPECT_EQ(status().skillNumber, "3") << "the same tree: nothing more";

  tap("buttonSkillATK");
  EXPECT_EQ(controller().currentSkillType, "atk");
  EXPECT_EQ(status().skillType, "atk");
  EXPECT_EQ(status().skillNumber, "1");
  EXPECT_EQ(spriteOf("buttonSkillATK"), status().SkillATKClicked);
  EXPECT_EQ(spriteOf("buttonSkillHP"), status().SkillHP);
  const vel::SpriteRef icons[] = {status().skillATK1, status().skillATK2, status().skillATK3, status().skillATK4};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(spriteOf("buttonSkill" + std::to_string(i + 1)), icons[i]);
  EXPECT_EQ(textOf("allocatedPointText"), "Allocated ATK point:");
  // ATK 8 less the base of 1.
  EXPECT_EQ(textOf("allocatedPointValue"), "7");
  EXPECT_EQ(textOf("skillName"), "More Attack Lv.1");
  EXPECT_FLOAT_EQ(scaleOf("buttonSkill1"), 1.15f);
}

TEST_F(SkillTree, ASkillButtonChoosesItsSkillWithoutAClick) {
  openOn("buttonSkillDEF");
  clearSounds();
  tap("buttonSkill4");
  EXPECT_EQ(plays("clickButton"), 0);
  EXPECT_EQ(status().skillNumber, "4");
  // The chosen button alone is enlarged, so the one chosen before has to shrink back.
  for (int i = 1; i <= 4; ++i) EXPECT_FLOAT_EQ(scaleOf("buttonSkill" + std::to_string(i)), i == 4 ? 1.15f : 1.0f);
  EXPECT_EQ(textOf("skillName"), "Invincible Lv.1");
  EXPECT_EQ(textOf("skillReq"),
            "Unlock Requirement:\n- Min allocated DEF point: 50.\n- Learned \"Wide Shield\" skill.");
  EXPECT_EQ(textOf("skillEffect"), "Skill Effect:\nReceive no damage in 2s, every 10s.");
  EXPECT_EQ(textOf("skillEffectUpgrade"), "");
  EXPECT_EQ(textOf("skillCost"), "Cost: 100.000 Gold.");
  EXPECT_EQ(spriteOf("skillLearnedImage"), status().skillDEF4);
}

TEST_F(SkillTree, ANewPlayerCanLearnNothing) {
  open();
  tap("buttonBuild");
  for (const char* t : {"buttonSkillHP", "buttonSkillATK", "buttonSkillDEF", "buttonSkillSPD"}) {
    tap(t);
    EXPECT_EQ(textOf("allocatedPointValue"), "0") << t;
    for (int i = 1; i <= 4; ++i) {
      tap("buttonSkill" + std::to_string(i));
      // The 100 starting gold would pay for a first level, so it is the missing points that refuse
      // skill 1 here.
      EXPECT_FALSE(unlockEnabled()) << t << " " << i;
      EXPECT_TRUE(onScreen("buttonUnlock"));
      EXPECT_EQ(textOf("textButtonUnlock"), "Unlock");
    }
  }
}

// The maxima differ by skill, 5, 3 and 4 in these cases, and a saved level of 7 where 4 is the top
// must read as the maximum, not as a level without texts.
TEST_F(SkillTree, AtItsMaxASkillHidesTheButton) {
  struct Case {
    const char* tree;
    const char* skill;
    SkillData skills;
    const char* name;
  };
  const Case cases[] = {
      {"buttonSkillATK", "buttonSkill1", {.skillATK1 = 5}, "More Attack Lv.Max"},
      {"buttonSkillHP", "buttonSkill4", {.skillHP4 = 3}, "Revive Lv.Max"},
      {"buttonSkillSPD", "buttonSkill3", {.skillSPD3 = 7}, "Break Ball Lv.Max"},  // a damaged level
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    reset();
    setSkills(c.skills);
    openOn(c.tree);
    tap(c.skill);
    EXPECT_FALSE(onScreen("buttonUnlock"));
    EXPECT_EQ(textOf("skillName"), c.name);
    EXPECT_EQ(textOf("skillCost"), "Cost: -");
    EXPECT_EQ(textOf("skillEffectUpgrade"), "");
    // The label is set although the button is hidden, and any learned level makes it "Upgrade".
    EXPECT_EQ(textOf("textButtonUnlock"), "Upgrade");
  }
}

TEST_F(SkillTree, LearningChargesTheCostAndTheTotalGrowsOnceTheSuccessPopupCloses) {
  setPlayer([](PlayerData& p) { p.atk = 6; });  // 5 ATK points, 100 gold
  openOn("buttonSkillATK");
  ASSERT_TRUE(unlockEnabled());
  // Created before the tap, so that the event sent by learning is recorded.
  vel::AnalyticsRecorder events;
  clearSounds();
  tap("buttonUnlock");
  EXPECT_EQ(player().gold, 0);
  EXPECT_EQ(SaveSystem::LoadSkill().skillATK1, 1);
  EXPECT_TRUE(onScreen("popupUpSkillSuccess"));
  EXPECT_TRUE(reaches("buttonOKLearnSkill")) << "the success popup lies above the popup";
  EXPECT_EQ(textOf("skillLearnedTitle"), "You Learn New Skill!");
  EXPECT_EQ(textOf("skillLearnedText"), "More Attack Lv.1");
  EXPECT_EQ(textOf("textButtonUnlock"), "Upgrade");
  // The popup behind is redrawn at once and already offers level 2 at its own price.
  EXPECT_EQ(textOf("skillCost"), "Cost: 2.500 Gold.");
  EXPECT_EQ(textOf("TextGold"), "0") << "the header";
  EXPECT_EQ(plays("enhanceSuccess"), 1);
  const auto sent = events.named("skill");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].values,
            (vel::AnalyticsValues{{"skillType", std::string("atk")}, {"skillNumber", std::string("1")}}));
  // ATK is still 6 + 1 from the worn ball. The skill's 3 more arrive when the popup closes, giving
  // 10.
  EXPECT_EQ(textOf("newTextHPATK"), "HP\t: 22\nATK\t: 7") << "the summary waits for OK";

  tap("buttonOKLearnSkill");
  EXPECT_FALSE(onScreen("popupUpSkillSuccess"));
  EXPECT_EQ(textOf("newTextHPATK"), "HP\t: 22\nATK\t: 10");
}

// The title depends on the level held before: 0 is a new skill, 1 or more an upgrade.
TEST_F(SkillTree, AnUpgradeSaysLeveledUp) {
  setPlayer([](PlayerData& p) {
    p.atk = 6;
    p.gold = 2500;
  });
  setSkills({.skillATK1 = 1});
  openOn("buttonSkillATK");
  tap("buttonUnlock");
  EXPECT_EQ(textOf("skillLearnedTitle"), "Your Skill Leveled UP!");
  EXPECT_EQ(textOf("skillLearnedText"), "More Attack Lv.2");
  EXPECT_EQ(player().gold, 0) << "gold equal to the cost is enough";
}

TEST_F(SkillTree, AfterAResetLevelsPaidForAreFreeButNeedTheGoldOnHand) {
  setPlayer([](PlayerData& p) {
    p.exp = expForLevel(20);
    p.atk = 6;
    p.remainingPoint = 14;
    p.gold = 12600;  // 100 + 2500 + 10000
    p.gem = 1000;
  });
  openOn("buttonSkillATK");
  // Buys levels 1 to 3 at full price, which uses up the gold and makes level 3 the one to
  // remember.
  for (int i = 0; i < 3; ++i) learn();
  EXPECT_EQ(player().gold, 0);
  tap("buttonResetStat");
  tap("buttonResetProcced");
  tap("buttonResetSuccessOK");
  // The reset clears the level in the save but keeps the memory in the preferences, and the free
  // levels below depend on it.
  EXPECT_EQ(prefInt(PrefKey::learned("ATK", 1)), 3);
  EXPECT_EQ(SaveSystem::LoadSkill().skillATK1, 0);

  setPlayer([](PlayerData& p) { p.gold = 10000; });
  // The reset took ATK back to 1. Five points bring it to 6 again, the minimum for skill 1, and
  // they count once saved.
  for (int i = 0; i < 5; ++i) tap("LvUpATKPlus");
  tap("buttonSaveBuild");
  // The reset reopened the popup on HP, so the ATK tree has to be chosen again.
  tap("buttonSkillATK");
  for (const int32_t cost : {100, 2500, 10000}) {
    SCOPED_TRACE(cost);
    EXPECT_EQ(textOf("skillCost"), "Cost: Purchased");
    // One gold short of the normal price, although nothing would be charged: the price works as a
    // condition here, not as a payment.
    setPlayer([cost](PlayerData& p) { p.gold = cost - 1; });
    tap("buttonSkill1");  // drawn again with the gold now held
    EXPECT_FALSE(unlockEnabled()) << "a free level still needs its cost on hand";
    setPlayer([cost](PlayerData& p) { p.gold = cost; });
    tap("buttonSkill1");
    learn();
    EXPECT_EQ(player().gold, cost) << "charged nothing";
  }
  EXPECT_EQ(SaveSystem::LoadSkill().skillATK1, 3);
  // Level 4 lies beyond the remembered 3, so the price is back and the next purchase is charged in
  // full.
  EXPECT_EQ(textOf("skillCost"), "Cost: 50.000 Gold.");
  setPlayer([](PlayerData& p) { p.gold = 50000; });
  tap("buttonSkill1");
  learn();
  EXPECT_EQ(player().gold, 0);
  EXPECT_EQ(SaveSystem::LoadSkill().skillATK1, 4);
}

TEST_F(SkillTree, TheResetTakes1000GemsAndReopensTheBuildPopupOnHP) {
  setPlayer([](PlayerData& p) {
    p.exp = expForLevel(20);
    p.hp = 45;
    p.atk = 9;
    p.def = 3;
    p.spd = 2;
    p.totalPoint = 19;
    p.remainingPoint = 4;
    p.gem = 1000;
  });
  // Written straight to the save, so the memory checked further down cannot come from learning on
  // this screen.
  setSkills({.skillHP1 = 2, .skillATK1 = 1});
  openOn("buttonSkillATK");
  status().checkAndViewArmorSet(false);
  tap("buttonResetStat");
  EXPECT_EQ(textOf("textPopupTotalskillPoint"), "19");
  EXPECT_EQ(spriteOf("buttonResetProcced"), status().ButtonEnabledGreen);
  clearSounds();
  tap("buttonResetProcced");
  const PlayerData p = player();
  EXPECT_EQ(p.gem, 0);
  EXPECT_EQ(std::vector<int32_t>({p.hp, p.atk, p.def, p.spd}), std::vector<int32_t>({20, 1, 1, 1}));
  // The points to spend are the whole 19, not the 4 that were left before.
  EXPECT_EQ(p.remainingPoint, 19);
  EXPECT_EQ(SaveSystem::LoadSkill(), SkillData{});
  EXPECT_EQ(prefInt(PrefKey::learned("HP", 1)), 2);
  EXPECT_EQ(plays("enhanceSuccess"), 1);
  // Reopening goes through the same path as the build button, which brings its click along.
  EXPECT_EQ(plays("clickButton"), 1) << "the build popup's reopening";
  EXPECT_TRUE(onScreen("popupUpLevelup"));
  EXPECT_EQ(controller().popup, "popupUpLevelup");
  // The popup was on ATK before, so the reset has to change the tree as well as the stats.
  EXPECT_EQ(controller().currentSkillType, "hp");
  EXPECT_EQ(spriteOf("buttonSkillHP"), status().SkillHPClicked);
  EXPECT_EQ(textOf("LvUpPointRemaining"), "19");
  EXPECT_TRUE(onScreen("popupUpResetStatSuccess"));
  EXPECT_TRUE(reaches("buttonResetSuccessOK"));
  EXPECT_EQ(textOf("textResetSuccessTitle"), "Reset Status Sucess");
  // Base stats plus the worn wooden pieces: 20 + 2 and 1 + 1.
  EXPECT_EQ(textOf("newTextHPATK"), "HP\t: 22\nATK\t: 2");
  EXPECT_EQ(textOf("TextGem"), "0");

  // One OK closes both the success message and the reset popup under it, leaving the build popup.
  tap("buttonResetSuccessOK");
  EXPECT_FALSE(onScreen("popupUpResetStatSuccess"));
  EXPECT_FALSE(onScreen("popupUpResetStatPoint"));
  EXPECT_TRUE(onScreen("popupUpLevelup"));
}

TEST_F(SkillTree, WithoutTheGemsTheResetDoesNothing) {
  setPlayer([](PlayerData& p) {
    p.atk = 9;
    // One gem short of the price.
    p.gem = 999;
  });
  openOn("buttonSkillATK");
  tap("buttonResetStat");
  EXPECT_EQ(spriteOf("buttonResetProcced"), status().ButtonDisabled);
  // Comparing the file's bytes catches a change in any field, not just in the gems.
  const std::string before = readBytes(file("player.wps"));
  clearSounds();
  // The button is drawn disabled but can still be tapped, so the refusal has to come from the
  // handler.
  tap("buttonResetProcced");
  EXPECT_EQ(readBytes(file("player.wps")), before);
  EXPECT_EQ(plays("clickButton") + plays("enhanceSuccess"), 0) << "not even a click";
  EXPECT_TRUE(onScreen("popupUpResetStatPoint"));
  EXPECT_FALSE(onScreen("popupUpResetStatSuccess"));
  tap("buttonResetBack");
  EXPECT_FALSE(onScreen("popupUpResetStatPoint"));
}

TEST_F(SkillTree, GoldLoweredAfterTheButtonWasDrawnIsRefusedAtThePress) {
  setPlayer([](PlayerData& p) { p.atk = 6; });
  openOn("buttonSkillATK");
  ASSERT_TRUE(unlockEnabled());
  // The save changes behind the open screen, which still shows the button enabled. The press must
  // look at the gold held now, 40 against a cost of 100.
  setPlayer([](PlayerData& p) { p.gold = 40; });  // spent elsewhere since
  // This local name hides the fixture's player() for the rest of the test.
  const std::string player = readBytes(file("player.wps"));
  const std::string skills = readBytes(file("skill.wps"));
  vel::LogCapture log;
  tap("buttonUnlock");
  EXPECT_TRUE(log.contains("Not eligible to unlock."));
  EXPECT_EQ(readBytes(file("player.wps")), player);
  // The skills are compared too, as a level granted without payment would leave the player's file
  // unchanged.
  EXPECT_EQ(readBytes(file("skill.wps")), skills);
  EXPECT_FALSE(onScreen("popupUpSkillSuccess"));
}

TEST_F(SkillTree, TwoTapsOnUpgradeLearnOneLevel) {
  for (const bool sameFrame : {false, true}) {
    SCOPED_TRACE(sameFrame ? "two fingers lifted in one frame" : "taps in consecutive frames");
    reset();
    setPlayer([](PlayerData& p) {
      p.atk = 6;
      // Enough for levels 1 and 2 together, 2600 gold, so a second purchase would not fail for
      // lack of money.
      p.gold = 100000;
    });
    openOn("buttonSkillATK");
    tapTwice("buttonUnlock", sameFrame);
    EXPECT_EQ(SaveSystem::LoadSkill().skillATK1, 1);
    // One charge of 100. A second one would have taken another 2500.
    EXPECT_EQ(player().gold, 99900);
  }
}

TEST_F(SkillTree, TwoTapsOnResetTakeTheGemsOnce) {
  for (const bool sameFrame : {false, true}) {
    SCOPED_TRACE(sameFrame ? "two fingers lifted in one frame" : "taps in consecutive frames");
    reset();
    setPlayer([](PlayerData& p) {
      p.atk = 9;
      // Enough for two resets, so the gems left tell whether the second tap was refused: 1500
      // after one, 500 after two.
      p.gem = 2500;
    });
    openOn("buttonSkillATK");
    tap("buttonResetStat");
    tapTwice("buttonResetProcced", sameFrame);
    EXPECT_EQ(player().gem, 1500);
    // Directly too: once per opening of the reset popup.
    controller().resetStatProceed();
    // The direct call bypasses the popups that might have covered the button, so the refusal lies
    // in the handler itself.
    EXPECT_EQ(player().gem, 1500);
  }
}

TEST_F(SkillTree, ADamagedLevelBelowZeroReadsAndLearnsAsZero) {
  setPlayer([](PlayerData& p) { p.atk = 6; });
  setSkills({.skillATK1 = -3});
  openOn("buttonSkillATK");
  EXPECT_EQ(textOf("skillName"), "More Attack Lv.1");
  EXPECT_EQ(textOf("textButtonUnlock"), "Unlock");
  learn();
  // Learning continues from 0, not from the saved -3, which would have given -2.
  EXPECT_EQ(SaveSystem::LoadSkill().skillATK1, 1);
  // The charge is the 100 of a first level, exactly the starting gold.
  EXPECT_EQ(player().gold, 0);
}

}  // namespace
