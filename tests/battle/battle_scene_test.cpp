// The battle scene as built: what its manifest promises, that every reference of the
// controller is the object of its name, and how an actor reaches the controller.
#include <utility>
#include <vector>

#include "data/battle_sprite_paths.h"
#include "data/save_files.h"
#include "engine/base/log.h"
#include "engine/core/scene_manifest.h"
#include "tests/battle/battle_scene_fixture.h"

namespace {

// Adds nothing to the fixture; it only gives these tests a suite name of their own.
class BattleSceneBuild : public BattleSceneTest {};

TEST_F(BattleSceneBuild, TheSceneHoldsEverythingItsManifestNames) {
  load({});
  // Compared with an empty list rather than tested for emptiness, so a failure prints each problem
  // found.
  EXPECT_EQ(BattleScene::manifest().problems(scene()), std::vector<std::string>{});
  // An empty manifest would have no problems either, so the check above counts only if names are
  // listed.
  EXPECT_FALSE(BattleScene::manifest().objectNames().empty());
}

// Uses an engine of its own and never calls load(), so the fixture's engine stays empty. The real
// manifest is registered with a builder that breaks it in two ways, and the load has to throw with
// both named.
TEST_F(BattleSceneBuild, ABuilderThatLosesOneNameAndDoublesAnotherFailsNamingBoth) {
  vel::Engine engine;
  engine.registerScene(
      "Broken",
      [](vel::Scene& s) {
        // The complete scene is built first, so the two changes after it are the only differences
        // from the manifest.
        BattleScene::build(s);
        // Renaming leaves no object under the expected name, which is the "no object" problem.
        for (const auto& o : s.objects())
          if (o->name() == "popupWaitAds") o->setName("popupAdsWait");
        // The build has already made one goldText, so this makes two.
        s.createObject("goldText");
      },
      BattleScene::manifest());
  // Must exist before the load, as the message is logged while the load fails.
  vel::LogCapture log;
  // Caught by hand instead of with EXPECT_THROW, because the text of the exception is checked as
  // well.
  try {
    engine.loadSceneNow("Broken");
    ADD_FAILURE() << "the scene loaded";
  } catch (const vel::SceneManifestError& e) {
    const std::string what = e.what();
    // Both problems are looked for in the same text: the check has to go through the whole
    // manifest and not stop at the first mismatch.
    EXPECT_NE(what.find("no object named \"popupWaitAds\""), std::string::npos) << what;
    EXPECT_NE(what.find("2 objects named \"goldText\""), std::string::npos) << what;
  }
  EXPECT_TRUE(log.contains("scene \"Broken\": no object named \"popupWaitAds\""));
}

// Collects pairs of expected name and actual object from the controller's fields, then puts them
// all through one loop of checks. A new reference is covered by adding its pair to one of the
// tables.
TEST_F(BattleSceneBuild, EveryReferenceOfTheControllerIsTheObjectOfItsName) {
  GameManager& gm = load({});
  std::vector<std::pair<std::string, const vel::GameObject*>> bound;
  // Turns a component into its object and passes null on, so an unset reference fails by name in
  // the loop below instead of crashing here.
  auto of = [](const vel::Component* c) { return c ? &c->gameObject() : nullptr; };
  // The controller's own tables give both the name and the pointer to the member, so an entry
  // added there is checked without a change to this test.
  for (const GameManager::TextField& label : GameManager::wakeUpLabels())
    bound.emplace_back(label.name, of(gm.*label.field));
  for (const GameManager::SourceField& track : GameManager::battleTracks())
    bound.emplace_back(track.name, of(gm.*track.field));
  for (const GameManager::SourceField& effect : GameManager::effectSources())
    bound.emplace_back(effect.name, of(gm.*effect.field));
  // A name may appear more than once, because several fields can refer to one object or to
  // different components on it: mainChar stands for the object, its animator and its armour
  // picture.
  const std::pair<const char*, const vel::GameObject*> named[] = {
      {"transitionLevelPanel", gm.transitionLevelPanel},
      {"animatorTransitionLevel", of(gm.animatorTransitionLevel)},
      {"animatorPaddleChar", of(gm.animatorPaddleChar)},
      {"loadingWindowAnimator", of(gm.loadingWindowAnimator)},
      {"popupSelectAbility", gm.popupSelectAbility},
      {"popupBacktoMenu", gm.popupBacktoMenu},
      {"popupLvUp", gm.popupLvUp},
      {"popupWaitAds", gm.popupWaitAds},
      {"popupTutorial", gm.popupTutorial},
      {"popupRareMonster", gm.popupRareMonster},
      {"popupDungeonProgress", gm.popupDungeonProgress},
      {"dungeonProgressMoveAnimator", of(gm.dungeonProgressMoveAnimator)},
      {"gameOverPanel", gm.gameOverPanel},
      {"popupEnergyNotEnough", gm.popupEnergyNotEnough},
      {"PopupChoosenCard", gm.PopupChoosenCard},
      {"loadLevelRandomEquip", gm.loadLevelRandomEquip},
      {"popupSelectRandomSoul", gm.popupSelectRandomSoul},
      {"houses", gm.houses},
      {"bubble", gm.bubble},
      {"stageLevelText", of(gm.stageLevelText)},
      {"goldText", of(gm.goldText)},
      {"textPopUpProgressDungeonName", of(gm.textPopUpProgressDungeonName)},
      {"selectedAbility1", of(gm.selectedAbility1)},
      {"selectedAbility2", of(gm.selectedAbility2)},
      {"selectedAbility3", of(gm.selectedAbility3)},
      {"buttonRevive", of(gm.buttonRevive)},
      {"buttonDoubleReward", of(gm.buttonDoubleReward)},
      {"buttonFreeRetryNext", of(gm.buttonFreeRetryNext)},
      {"hpText", of(gm.hpText)},
      {"levelText", of(gm.levelText)},
      {"winPanel", gm.winPanel},
      {"losePanel", gm.losePanel},
      {"showEquipedShield", of(gm.showEquipedShield)},
      {"showEquipedBall", of(gm.showEquipedBall)},
      {"panelEquipedArmorLvup", of(gm.panelEquipedArmorLvup)},
      // The hero's body carries his set's picture and the animation of the set.
      {"mainChar", gm.mainChar},
      {"mainChar", of(gm.animatorChar)},
      {"mainChar", of(gm.equipedArmor)},
      {"skillPos", gm.skillPos},
      // The equipment's pictures are the playfield's own shield and balls.
      {"shield", of(gm.equipedShield)},
      {"ball", of(gm.equipedBall)},
      {"ballShadow", of(gm.equipedBallShadow)},
      {"Main Camera", of(gm.cameraShake.get())},
      // Found by type at start-up.
      {"GameLevelEngine", of(gm.gl.get())},
      {"DamageSprite", of(gm.ds.get())},
      {"ItemMasterData", of(gm.itemMasterData.get())},
      {"AdUnityEngine", of(gm.ads.adUnity.get())},
      {"ball", of(gm.ballScript.get())},
      {"ballShadow", of(gm.ballShadowScript.get())},
      {"paddle", of(gm.paddlescript.get())},
      {"charShadow", gm.gl->charShadow.get()},
      {"imageRareMonster", gm.imageRareMonster},
  };
  for (const auto& [name, o] : named) bound.emplace_back(name, o);
  // The cards, the chosen card and the results.
  for (std::size_t i = 0; i < 5; ++i) {
    // The arrays count from 0 and the object names from 1, so index 0 is randomCard1 and index 4
    // is randomCard5.
    const std::string n = std::to_string(i + 1);
    bound.emplace_back("randomCard" + n, of(gm.randomCard[i]));
    bound.emplace_back("cardFrontAnimator" + n, of(gm.cardFrontAnimator[i]));
    bound.emplace_back("cardBackAnimator" + n, of(gm.cardBackAnimator[i]));
  }
  for (std::size_t i = 0; i < 4; ++i) {
    const std::string n = std::to_string(i + 1);
    bound.emplace_back("itemGetBox" + n, of(gm.itemGetBox[i]));
    bound.emplace_back("itemGetEquip" + n, of(gm.itemGetEquip[i]));
    bound.emplace_back("itemGetType" + n, of(gm.itemGetType[i]));
  }
  for (std::size_t i = 0; i < 3; ++i)
    bound.emplace_back("starCompletion" + std::to_string(i + 1), of(gm.starCompletion[i]));
  const std::pair<const char*, const vel::GameObject*> results[] = {
      {"tutorial5Card", gm.tutorial5Card},
      {"popupCardChoosenAnimator", of(gm.popupCardChoosenAnimator)},
      {"ChoosenCardView", of(gm.ChoosenCardView)},
      {"selectedCardAbility", of(gm.selectedCardAbility)},
      {"buttonRedraw", of(gm.buttonRedraw)},
      {"EarnedBattleResultExpText", of(gm.EarnedBattleResultExpText)},
      {"EarnedBattleResultGoldText", of(gm.EarnedBattleResultGoldText)},
      {"EarnedBattleResultGemText", of(gm.EarnedBattleResultGemText)},
      {"levelUpCurrentText", of(gm.levelUpCurrentText)},
      {"levelUpNewText", of(gm.levelUpNewText)},
      {"buttonNextStage", of(gm.buttonNextStage)},
      {"imageBGShard", gm.imageBGShard},
      {"imageShard", of(gm.imageShard)},
      {"totalGetShard", of(gm.totalGetShard)},
  };
  for (const auto& [name, o] : results) bound.emplace_back(name, o);
  // The dungeon's offer, the soul choice and the tutorial's dialogue.
  for (std::size_t i = 0; i < 4; ++i) {
    const std::string n = std::to_string(i + 1);
    bound.emplace_back("equipedItemImage" + n, of(gm.equipedItemImage[i]));
    bound.emplace_back("equipedItemGrade" + n, of(gm.equipedItemGrade[i]));
    bound.emplace_back("equipedStat" + n, of(gm.equipedStat[i]));
    bound.emplace_back("randomItemImage" + n, of(gm.randomItemImage[i]));
    bound.emplace_back("randomItemGrade" + n, of(gm.randomItemGrade[i]));
    bound.emplace_back("randomStat" + n, of(gm.randomStat[i]));
    bound.emplace_back("randomSet" + n, of(gm.randomSet[i]));
    // This array is read for indexes 0 to 2 only, names 1 to 3, while its neighbours here go up to
    // 4.
    if (i < 3) bound.emplace_back("randomItemType" + n, of(gm.randomItemType[i]));
  }
  for (std::size_t i = 0; i < 2; ++i) {
    const std::string n = std::to_string(i + 1);
    bound.emplace_back("randomEqSoulImage" + n, of(gm.randomEqSoulImage[i]));
    bound.emplace_back("randomEqSoulGrade" + n, of(gm.randomEqSoulGrade[i]));
    bound.emplace_back("randomEqSoulStat" + n, of(gm.randomEqSoulStat[i]));
  }
  const std::pair<const char*, const vel::GameObject*> dialogue[] = {
      {"buttonRerandomItem", of(gm.buttonRerandomItem)},
      {"dialogName", of(gm.dialogName)},
      {"dialogDesc", of(gm.dialogDesc)},
      {"tutorial1Object", gm.tutorial1Object},
      {"tutorial2Ball", gm.tutorial2Ball},
      {"tutorial3Monster", gm.tutorial3Monster},
      {"tutorial4Drop", gm.tutorial4Drop},
      {"tutorialSlideHand", gm.tutorialSlideHand},
  };
  for (const auto& [name, o] : dialogue) bound.emplace_back(name, o);
  const std::vector<std::string> listed = BattleScene::manifest().objectNames();
  for (const auto& [name, o] : bound) {
    // Adds the name to each failure; without it a null would not tell which reference it was.
    SCOPED_TRACE(name);
    // Asserted because the next line dereferences the object, so the first null ends the test. The
    // checks after it let the loop go on.
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->name(), name);
    // Comparing names alone would accept a second object of the same name. The lookup returns the
    // first one in the scene, so the reference must be that very object.
    EXPECT_EQ(&object(name), o) << "the one object of that name";
    // Ties the controller to the manifest: a name not listed there could vanish from the scene
    // without the load failing.
    EXPECT_NE(std::find(listed.begin(), listed.end(), name), listed.end()) << "the manifest lists it";
  }
  // As children of gameOverPanel, both disappear with it when it is hidden, whatever their own
  // state.
  EXPECT_EQ(gm.winPanel->parent(), gm.gameOverPanel);
  EXPECT_EQ(gm.losePanel->parent(), gm.gameOverPanel);
  // Checked through its parent, since this label is not among the names collected above.
  EXPECT_EQ(gm.textTutorialSwipe->gameObject().parent(), gm.tutorialSlideHand);
  // If it hung under one of the two panels, it would be hidden whenever the other one is shown.
  EXPECT_EQ(object("buttonRetry").parent(), gm.gameOverPanel) << "under the win and the lose panel alike";
  // Sprites are not objects of the scene and have no name to compare, so here it is enough that
  // each was found.
  for (vel::SpriteRef s : {gm.abilityCardBase, gm.buttonDisabled, gm.hitSpriteDamageKill, gm.hitSpriteDamageMiss,
                           gm.hpBar100, gm.hpBar10})
    EXPECT_NE(s, nullptr);
  for (vel::SpriteRef s : gm.skillIconSprites) EXPECT_NE(s, nullptr);
  // These pictures are looked up by the text of their field name, so every entry of the table has
  // to lead to a sprite.
  for (const BattleSpritePaths::NamedPicture& p : BattleSpritePaths::namedPictures())
    EXPECT_NE(gm.picture(p.field), nullptr) << p.field;
  // Shows that the lookup can fail; if it answered every name with some default picture, the loop
  // above would prove nothing.
  EXPECT_EQ(gm.picture("noSuchPicture"), nullptr);
  for (vel::SpriteRef s : gm.monsterAttackSprites) EXPECT_NE(s, nullptr);
  for (const vel::TemplateRef& t :
       {gm.halloweenObj, gm.chineseObj, gm.halloweenMonster, gm.chineseMonster, gm.damageBox, gm.skillIcon})
    EXPECT_NE(t, nullptr);
  // Goes through every pair of terrain set and slot; the message names the field, as the two
  // indexes alone would be hard to trace.
  for (int set = 0; set < playfield::LevelTables::kTerrainSetCount; ++set)
    for (int slot = 0; slot < playfield::LevelTables::kTerrainSlotCount; ++slot)
      EXPECT_NE(gm.gl->terrainSprite(set, slot), nullptr) << playfield::GameLevelEngine::fieldName(set, slot);
}

// An actor as the playfield's actors meet the controller: found by the interface when it
// starts, state read from it and services called on it.
struct ProbeActor : vel::Behaviour {
  // A copy made in start(), so the test can look at what the actor saw then, even after the battle
  // has moved on.
  playfield::BattleState seen;
  // Differs from the 2 that the test saves and from an unset 0, so a start() that never got this
  // far can be told apart.
  int32_t breakBall = -1;
  void start() override {
    auto* link = gameObject().scene().findObjectOfType<playfield::BattleLink>();
    // A failed assert leaves only start(); the test goes on and then fails on the values that were
    // never filled.
    ASSERT_NE(link, nullptr);
    seen = link->battle();
    breakBall = link->skillSnapshot().skillSPD3;
    // From here on the probe acts instead of reading; the test looks for the traces in the gold
    // label and the two sounds.
    link->UpdateGold(7);
    link->respawnSkillIcon("spd2");
    link->playBurn();
  }
};

TEST_F(BattleSceneBuild, AnActorFindsTheControllerAsItsLinkAndReadsTheStartedBattle) {
  // Saved before the load, because the probe reads the skills in the first frame. The only
  // non-zero level is the one expected back as skillSPD3, so a shifted argument would show up as
  // 0.
  SaveSystem::SaveSkill(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0);
  // The probe is added within the scene's own build, so it starts in the one frame that load()
  // runs, just as the playfield's actors do.
  load({.location = "forest", .stage = 9, .alsoBuild = [](vel::Scene& s) {
          s.createObject("probe").addComponent<ProbeActor>();
        }});
  const ProbeActor& probe = *scene().findObjectOfType<ProbeActor>();
  // These values have to be in place by the time an actor's start() runs, since the copy was taken
  // there.
  EXPECT_EQ(probe.seen.gameLocation, "forest");
  EXPECT_EQ(probe.seen.gameStage, 9);
  EXPECT_EQ(probe.seen.gameLevel, 1);
  EXPECT_EQ(probe.seen.stageDamage, 2);
  EXPECT_EQ(probe.seen.speed, 100.0f);
  EXPECT_NE(probe.seen.hpBar50, nullptr);
  EXPECT_EQ(probe.breakBall, 2);
  // The label shows exactly what the probe added, so the battle must have begun with no gold
  // earned.
  EXPECT_EQ(text("goldText"), "7");
  EXPECT_EQ(gm().earnedGold, 7);
  EXPECT_TRUE(gm().audioSkillActive->isPlaying()) << "the icon of \"Critical\" came up";
  EXPECT_TRUE(gm().audioBurn->isPlaying());
}

}  // namespace
