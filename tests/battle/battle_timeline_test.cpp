// The battle's transitions frame by frame: what each mode shows before play, and how a
// level is built and presented.
#include "data/localization_data.h"
#include "playfield/level_tables.h"
#include "tests/battle/battle_scene_fixture.h"

namespace {

class BattleTimeline : public BattleSceneTest {};

TEST_F(BattleTimeline, AWorldStartOpensTheCardsAtOneAndAHalfSecondsAndAgainAtThree) {
  GameManager& gm = load({.location = "forest", .stage = 3});
  // A frame lasts 0.02 s, so 1.48 s stops one frame short of the step and the 0.02 s below runs
  // exactly the frame that makes it.
  seconds(1.48);
  EXPECT_TRUE(shown("transitionLevelPanel"));
  EXPECT_FALSE(shown("popupSelectAbility"));
  EXPECT_EQ(gm.phase(), BattlePhase::Entering);
  seconds(0.02);
  EXPECT_FALSE(shown("transitionLevelPanel"));
  EXPECT_FALSE(gm.animatorTransitionLevel->getBool("isStart"));
  EXPECT_FALSE(gm.animatorTransitionLevel->getBool("isActive"));
  EXPECT_FALSE(gm.animatorPaddleChar->getBool("isEnter"));
  EXPECT_TRUE(shown("popupSelectAbility"));
  EXPECT_EQ(gm.phase(), BattlePhase::Choosing);
  gm.popupSelectAbility->setActive(false);  // as a card taken quickly would close it
  seconds(1.48);
  EXPECT_FALSE(shown("popupSelectAbility"));
  seconds(0.02);
  EXPECT_TRUE(shown("popupSelectAbility")) << "the world card popup opens a second time at 3 s";
  // Play stays off as long as no card has been chosen.
  EXPECT_FALSE(gm.gameEnable);
}

TEST_F(BattleTimeline, AnEventPlaysAtOneAndAHalfSecondsWithThePaddleReadyThreeTenthsLater) {
  GameManager& gm = load({.location = "easter", .stage = 4});
  seconds(1.48);
  EXPECT_FALSE(gm.gameEnable);
  // The entering flag stays set through the transition and drops in the same frame that enables
  // play.
  EXPECT_TRUE(gm.isEnterbattle);
  seconds(0.02);
  EXPECT_TRUE(gm.gameEnable);
  EXPECT_FALSE(gm.isEnterbattle);
  EXPECT_FALSE(shown("transitionLevelPanel"));
  EXPECT_FALSE(shown("popupSelectAbility")) << "no cards in the events";
  EXPECT_EQ(gm.phase(), BattlePhase::Playing);
  // Counted from the start of play: 0.28 s is one frame short of the 0.3 s the paddle waits.
  seconds(0.28);
  EXPECT_FALSE(gm.paddlescript->isControlable);
  seconds(0.02);
  EXPECT_TRUE(gm.paddlescript->isControlable);
  EXPECT_TRUE(shown("indicator"));
}

TEST_F(BattleTimeline, ANewLevelReplacesTheOldLayoutAtOnceAndCountsItsBricks) {
  GameManager& gm = load({.location = "desert", .stage = 6});
  EXPECT_TRUE(cardsDealt()) << "level 1's cards";
  LowestDraws draws;
  // Set after the load, so level 1's dealing is not counted and the one dealing found at the end
  // belongs to level 2.
  gm.draws = &draws;
  vel::GameObject* old = layoutRoot();
  // Noted now because the object itself is gone after the next frame and the old pointer must not
  // be read then. The id can still be looked up.
  const std::uint64_t oldId = old->id();
  gm.gameLevel = 2;
  gm.GenerateLevelNew();
  // Destroying marks the object at once but removes it at the end of the frame, so the pointer is
  // still readable here.
  EXPECT_TRUE(old->isDestroyed()) << "out of every search at once";
  vel::GameObject* next = layoutRoot();
  ASSERT_NE(next, nullptr);
  EXPECT_NE(next->id(), oldId);
  EXPECT_EQ(next->name(), layoutName(playfield::LevelTables::layoutPath("desert", 6, 1)));
  // The index counts from zero: level 2 is layout 1.
  EXPECT_EQ(gm.currentLevelIndex, 1);
  EXPECT_EQ(gm.numberOfBricks, scene().countWithTag("brick"));
  EXPECT_EQ(scene().findGameObjectsWithTag("stageLevel").size(), 1u);
  frames(1);
  EXPECT_EQ(scene().byId(oldId), nullptr) << "gone at the end of the frame";
  EXPECT_EQ(draws.dealings(), 1) << "level 2's cards";
}

TEST_F(BattleTimeline, APresentedLevelOpensItsCardsASecondLaterAndTheAimASecondAfterThat) {
  GameManager& gm = load({.location = "snow", .stage = 8});
  // Runs past both card openings of a world start, at 1.5 s and 3 s, so a popup seen later can
  // only come from the new level.
  seconds(3.1);
  startPlay();
  beginLevelChange();
  EXPECT_EQ(gm.phase(), BattlePhase::LevelLoading);
  seconds(1.5);
  EXPECT_FALSE(gm.processLoadLevel);
  // The label adds 80 to stage 8 of "snow" and then names level 2.
  EXPECT_EQ(text("stageLevelText"), "88-2");
  EXPECT_EQ(gm.phase(), BattlePhase::LevelLoading) << "presented, its choice still to come";
  // Hidden by hand, so that seeing it again below proves the later step showed it.
  gm.paddlescript->setInactiveIndicator();
  seconds(0.98);
  EXPECT_FALSE(shown("popupSelectAbility"));
  seconds(0.02);
  EXPECT_TRUE(shown("popupSelectAbility"));
  EXPECT_EQ(gm.numberFire, 0);
  EXPECT_EQ(gm.phase(), BattlePhase::Choosing);
  EXPECT_FALSE(shown("indicator"));
  seconds(1);
  EXPECT_TRUE(shown("indicator"));
}

TEST_F(BattleTimeline, TheBossLevelOfStageTwentyTurnsToMonstersAndTheBossTrack) {
  GameManager& gm = load({.location = "graveyard", .stage = 20});
  EXPECT_TRUE(gm.musicQuestNormal->isPlaying());
  // The level and its zero-based index are set together, as a normal climb to level 3 would leave
  // them, and only the presenting step is run.
  gm.gameLevel = 3;
  gm.currentLevelIndex = 2;
  gm.LoadLevelNew();
  EXPECT_EQ(gm.gameMission, "monster");
  EXPECT_TRUE(gm.musicQuestBoss->isPlaying());
  EXPECT_FALSE(gm.musicQuestNormal->isPlaying());
  EXPECT_EQ(text("stageLevelText"), "120-3");
}

TEST_F(BattleTimeline, ADungeonStageShowsItsProgressAndAsksForItsPlanTwoSecondsLater) {
  GameManager& gm = load({.location = "gaia", .stage = 1});
  gm.gameStage = 2;  // as the dungeon's stage change leaves it
  // Set first so that finding it false afterwards shows the call cleared it.
  gm.processLoadLevel = true;
  gm.destroyStageLevel();
  gm.LoadLevelDungeonNextStage();
  EXPECT_FALSE(gm.processLoadLevel);
  // A dungeon stage advances by stage and not by level, so the layout is index 0 of stage 2.
  EXPECT_EQ(layoutRoot()->name(), layoutName(playfield::LevelTables::layoutPath("gaia", 2, 0)));
  gm.LoadLevelNew();
  EXPECT_TRUE(shown("popupDungeonProgress"));
  EXPECT_EQ(gm.dungeonProgressMoveAnimator->getInteger("tolevel"), 2);
  EXPECT_EQ(text("stageLevelText"), "2");
  // 98 frames are 1.96 s and three more make 2.02 s, which leaves a frame of room on either side
  // of the two seconds.
  frames(98);
  EXPECT_TRUE(shown("popupDungeonProgress"));
  EXPECT_FALSE(shown("popupSelectAbility"));
  frames(3);
  EXPECT_FALSE(shown("popupDungeonProgress"));
  EXPECT_TRUE(shown("popupSelectAbility")) << "stage 2 deals cards";
}

TEST_F(BattleTimeline, MetalLabelsItsLaterLevelsWithTheLevelAndNeverTurnsToABoss) {
  GameManager& gm = load({.location = "metal"});
  EXPECT_EQ(text("stageLevelText"), "1");
  // Level 1 shows the bare stage, and the level joins the label from level 2 on. The mission is
  // checked on both, since level 3 is where stage 20 of "graveyard" turns to monsters.
  for (const char* label : {"1-2", "1-3"}) {
    beginLevelChange();
    seconds(1.5);
    EXPECT_EQ(text("stageLevelText"), label);
    EXPECT_EQ(gm.gameMission, "brick");
  }
  EXPECT_EQ(gm.currentLevelIndex, 2);
}

TEST_F(BattleTimeline, TheTutorialsLevelsAdvanceTheDialogueAndStepTwoDealsEachNewLevel) {
  GameManager& tutorial = load({.tutorialSeq = 0});
  beginLevelChange();
  seconds(1.5);
  EXPECT_TRUE(shown("popupTutorial"));
  EXPECT_EQ(tutorial.chatSeq, 1) << "the dialogue went one step on (the one before it opened does nothing)";
  EXPECT_FALSE(cardsDealt()) << "no cards below step 2";
  EXPECT_EQ(text("stageLevelText"), "1-2");

  // A retry right after the first won battle: level 1 was dealt by the stats call, and
  // level 2 needs its own dealing, since its card popup opens.
  GameManager& retry = load({.tutorialSeq = 2});
  EXPECT_TRUE(cardsDealt());
  LowestDraws draws;
  retry.draws = &draws;
  // Dealing happens within the first second of the change. The popup needs 2.5 s in all: 1.5 s
  // until the level is presented and one more for the cards.
  beginLevelChange();
  seconds(1);
  EXPECT_EQ(draws.dealings(), 1);
  seconds(1.5);
  EXPECT_TRUE(shown("popupSelectAbility"));
}

TEST_F(BattleTimeline, ARareMonsterShowsItsPopupBeforeTheCards) {
  GameManager& gm = load({.location = "grassland", .stage = 2});
  seconds(3.1);
  startPlay();
  beginLevelChange();
  seconds(1);
  // Marked one second in, before the level is presented at 1.5 s, which is when the flag is acted
  // on.
  gm.isRareMonster = true;  // as the rare-monster placement marks it
  seconds(0.5);
  EXPECT_TRUE(shown("popupRareMonster"));
  // The rare popup takes up to two seconds and the cards follow one second later, so they open 4.5
  // s after the change began instead of 2.5 s.
  seconds(2);
  EXPECT_FALSE(shown("popupRareMonster"));
  EXPECT_FALSE(shown("popupSelectAbility"));
  seconds(1);
  EXPECT_TRUE(shown("popupSelectAbility"));
}

}  // namespace
