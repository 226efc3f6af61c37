// The level-clear test a second after a kill, the boss's end and what a lost run was
// asked, in the real battle: what each case changes on the playfield, and a whole
// world stage played from its first card to its win.
#include "data/player_changes.h"
#include "data/save_files.h"
#include "playfield/level_tables.h"
#include "tests/battle/battle_scene_fixture.h"

namespace {

// Plays the real battle up to the moment a level is emptied and checks what the level-clear test
// makes of it. A case puts the playfield, the stage and the run in a chosen state, asks for the
// test through the link and lets the one-second wait run out. It then reads the battle's flags,
// the calls still pending, the win counters and the recorded events. Boss ends come in by a second
// road, gameOverBossDefeat, which can meet the clear test of the same death; several cases hold
// that the two together move the battle on, or win it, a single time.
class LevelClearScene : public BattleSceneTest {
 protected:
  // After what start-up shows.
  GameManager& playingAt(const BattleSetup& setup, int32_t index = 0) {
    // The index counts from 0 while gameLevel counts from 1, so index 2 is level 3.
    return BattleSceneTest::playingAt(setup, index, 2);
  }
  // The test as an actor asks for it after a kill, and the second it waits.
  void askForTheTest() {
    link().UpdateNumberOfBricks();
    seconds(1);
  }
  // The cases compare this with 1 or 0 and not with an earlier reading, so they rely on the
  // counter standing at zero when a battle is set up.
  int32_t wins() { return prefInt(PrefKey::dailyTotalWin); }
};

// Each row gets a battle of its own, and the same expectations run for all rows, so a row also
// proves what must not happen in its case, such as a dungeon call pending in a world stage.
TEST_F(LevelClearScene, WhatFollowsAClearedLevelInEachCase) {
  // What still stands on the playfield when the test runs, by tag: nothing, one brick, or one rare
  // monster.
  enum class Field { Empty, BrickLeft, RareMonsterOnly };
  // WinNow means won when the test's own second is over; WinASecondLater means the win is then
  // still queued and needs one more second.
  enum class Then { Nothing, NextLevel, WinNow, WinASecondLater, NextDungeonStage };
  struct Case {
    const char* what;
    BattleSetup setup;
    int32_t levelIndex;
    Field field;
    Then then;
    // The mission expected after the test. It differs in the row for stage 20 level 2, where the
    // level to come is the boss level and the mission has to be "monster" before that level is
    // built.
    const char* missionAfter = "brick";
    // Sets the change-under-way flag before the test is asked for, so the request has to be
    // dropped although the field is empty.
    bool loading = false;
    bool lost = false;
  };
  const Case cases[] = {
      {"world level 1", {.location = "forest", .stage = 3}, 0, Field::Empty, Then::NextLevel},
      {"stage 20 level 2: the boss level comes", {.location = "forest", .stage = 20}, 1, Field::Empty, Then::NextLevel,
       "monster"},
      {"stage 20 level 1", {.location = "forest", .stage = 20}, 0, Field::Empty, Then::NextLevel},
      {"a rare monster alone counts as none", {.location = "forest", .stage = 3}, 1, Field::RareMonsterOnly,
       Then::NextLevel},
      {"world level 3", {.location = "forest", .stage = 3}, 2, Field::Empty, Then::WinNow},
      {"metal level 3", {.location = "metal"}, 2, Field::Empty, Then::WinNow},
      {"an event", {.location = "christmas"}, 0, Field::Empty, Then::WinASecondLater},
      {"a dungeon stage", {.location = "blaze", .stage = 1}, 0, Field::RareMonsterOnly, Then::NextDungeonStage},
      {"bricks left", {.location = "forest", .stage = 3}, 0, Field::BrickLeft, Then::Nothing},
      {"a level change under way", {.location = "forest", .stage = 3}, 0, Field::Empty, Then::Nothing, "brick", true},
      {"the run is lost", {.location = "forest", .stage = 3}, 2, Field::Empty, Then::Nothing, "brick", false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameManager& gm = playingAt(c.setup, c.levelIndex);
    // Emptying comes first and the row's single object second, so that this object alone decides
    // the outcome.
    clearLevel();
    // The tag is set by hand because it, and not the object's name, is what the cases tell bricks
    // and rare monsters by.
    if (c.field == Field::BrickLeft) scene().createObject("stone").setTag("brick");
    if (c.field == Field::RareMonsterOnly) scene().createObject("slimeBig").setTag("monsterRare");
    gm.processLoadLevel = c.loading;
    // Gives the slot a picture that can be lost: a new dungeon stage must put the empty card back,
    // while a world stage must keep it from level to level.
    gm.selectedAbility1->sprite = gm.picture("abilityCardFire");  // a card taken earlier
    if (c.lost) lose();
    // Read before the request, since a dungeon change raises the stage and a world change the
    // level; the checks below compare against these values.
    const int32_t stage = gm.gameStage, level = gm.gameLevel;
    askForTheTest();
    const bool stopped = c.then != Then::Nothing;
    // Play goes on in two rows, the one with a brick left and the one with a change under way. In
    // the lost row the test does nothing, yet play is already off because of the loss.
    EXPECT_EQ(gm.gameEnable, !stopped && !c.lost);
    if (stopped) {
      EXPECT_FALSE(gm.paddlescript->isControlable);
    }
    EXPECT_EQ(gm.gameMission, c.missionAfter);
    // A world level queues GenerateLevelNew and LoadLevelNew, a dungeon stage queues
    // LoadLevelDungeonNextStage and LoadLevelNew. They are still pending at this point, so the new
    // level is not built yet though gameLevel already names it.
    EXPECT_EQ(pending("GenerateLevelNew"), c.then == Then::NextLevel);
    EXPECT_EQ(pending("LoadLevelDungeonNextStage"), c.then == Then::NextDungeonStage);
    EXPECT_EQ(pending("LoadLevelNew"), c.then == Then::NextLevel || c.then == Then::NextDungeonStage);
    EXPECT_EQ(gm.won(), c.then == Then::WinNow);
    const bool changing = c.then == Then::NextLevel || c.then == Then::NextDungeonStage;
    if (changing) {
      EXPECT_TRUE(gm.processLoadLevel);
      EXPECT_TRUE(shown("transitionLevelPanel"));
      EXPECT_TRUE(gm.animatorTransitionLevel->getBool("isActive"));
      EXPECT_TRUE(gm.animatorPaddleChar->getBool("isExit"));
      EXPECT_FALSE(gm.animatorPaddleChar->getBool("isEnter"));
    }
    // A world change counts the level up, for example index 1, which is level 2, to level 3. A
    // dungeon change starts the next stage at level 1, and in the other rows the level stays.
    EXPECT_EQ(gm.gameLevel, c.then == Then::NextLevel ? level + 1 : c.then == Then::NextDungeonStage ? 1 : level);
    if (c.then == Then::NextDungeonStage) {
      EXPECT_EQ(gm.gameStage, stage + 1);
      EXPECT_EQ(gm.gameLevel, 1);
      EXPECT_EQ(scene().countWithTag("monsterRare"), 0) << "the stage's rare monster goes with it";
      EXPECT_EQ(gm.selectedAbility1->sprite, gm.abilityCardBase) << "a new stage, empty slots";
    } else {
      EXPECT_EQ(gm.gameStage, stage);
      EXPECT_EQ(gm.selectedAbility1->sprite, gm.picture("abilityCardFire"));
    }
    if (c.then == Then::WinASecondLater) {
      // The event's win is only queued here, which is why won() was still expected to be false
      // above.
      EXPECT_TRUE(pending("proceedBattleEnded"));
      seconds(1);
      EXPECT_TRUE(gm.won());
    }
    EXPECT_EQ(wins(), c.then == Then::WinNow || c.then == Then::WinASecondLater ? 1 : 0);
  }
}

// On stage 20 the emptied field stops play but neither wins nor moves on; the win has to come from
// the boss's end.
TEST_F(LevelClearScene, ADungeonsLastStageEndsWithItsBossNotItsBricks) {
  GameManager& gm = playingAt({.location = "bolt"});
  // Set once the battle is in play, so the stage number alone makes this the last stage; no stage
  // 20 field is built for it.
  gm.gameStage = 20;
  clearLevel();
  askForTheTest();
  EXPECT_FALSE(gm.gameEnable);
  EXPECT_FALSE(gm.won());
  EXPECT_FALSE(pending("LoadLevelDungeonNextStage"));
  // Its boss's end asks twice (the part and the core): the battle is won once.
  vel::AnalyticsRecorder events(engine());
  link().gameOverBossDefeat();
  // The second request falls inside the first one's one-second wait. The 1.5 s after it leave time
  // for both waits to run out, so a win counted twice would show in the counter and in the events.
  seconds(0.5);
  link().gameOverBossDefeat();
  seconds(1.5);
  EXPECT_TRUE(gm.won());
  EXPECT_EQ(wins(), 1);
  EXPECT_EQ(sent(events, "battle").size(), 1u);
}

// Both requests are made in the same instant and both wait a second, so they fall due together.
// The battle must be won by one of them and the other must find it over.
TEST_F(LevelClearScene, AWorldBossDyingWithTheLastBrickWinsOnce) {
  GameManager& gm = playingAt({.location = "desert", .stage = 20}, 2);
  vel::AnalyticsRecorder events(engine());
  clearLevel();
  link().gameOverBossDefeat();
  EXPECT_FALSE(gm.paddlescript->isControlable) << "frozen at once";
  link().UpdateNumberOfBricks();  // the boss's death asks for the test too
  seconds(1);
  EXPECT_TRUE(gm.won());
  // Another second, so that a late second win would be seen before the counters are read.
  seconds(1);
  EXPECT_EQ(wins(), 1);
  EXPECT_EQ(prefInt(PrefKey::weeklyTotalWin), 1);
  EXPECT_EQ(sent(events, "battle").size(), 1u);
  EXPECT_TRUE(shown("winPanel"));
}

// Unlike on stage 20, the boss's end here raises the stage inside the call itself: no time passes
// between the request and the checks that follow it.
TEST_F(LevelClearScene, ADungeonBossBelowStage20MovesToTheNextStageOnTheDungeonTrack) {
  GameManager& gm = playingAt({.location = "gaia"});
  gm.gameStage = 10;
  // Started by hand, so that the switch back to the dungeon track can be seen as one track
  // stopping and the other starting.
  gm.musicQuestBoss->play();
  link().gameOverBossDefeat();
  EXPECT_EQ(gm.gameStage, 11);
  EXPECT_EQ(gm.currentLevelIndex, 0);
  EXPECT_FALSE(gm.gameEnable);
  EXPECT_TRUE(gm.processLoadLevel);
  EXPECT_TRUE(pending("LoadLevelDungeonNextStage"));
  EXPECT_FALSE(gm.musicQuestBoss->isPlaying());
  EXPECT_TRUE(gm.musicQuestDungeon->isPlaying());
  EXPECT_EQ(gm.gameMission, "brick");
  // The level-clear test of the same death comes second: the change is under way.
  askForTheTest();
  // Still 11: had the test been let through as well, the run would stand on 12 and a stage would
  // have been skipped.
  EXPECT_EQ(gm.gameStage, 11);
  seconds(1);
  EXPECT_EQ(gm.numberOfBricks, scene().countWithTag("brick")) << "stage 11 is built";

  // A boss's end while a change is under way (the test moved on first) changes nothing.
  gm.processLoadLevel = true;
  link().gameOverBossDefeat();
  EXPECT_EQ(gm.gameStage, 11);
}

// A loss does not cancel what the field does afterwards. The clear test falls due while gameOver
// is set, must change nothing then, and has to be made up for by the revive, or the player would
// stand in an empty level with nothing left to end it.
TEST_F(LevelClearScene, WhatEndsALevelBehindTheLosePanelWaitsForTheRevive) {
  GameManager& gm = playingAt({.location = "forest", .stage = 3});
  lose();
  ASSERT_TRUE(gm.gameOver);
  clearLevel();  // a burning brick dies after the loss
  askForTheTest();
  EXPECT_EQ(gm.gameLevel, 1);
  EXPECT_FALSE(gm.processLoadLevel);
  EXPECT_FALSE(pending("GenerateLevelNew"));
  EXPECT_FALSE(gm.won());
  EXPECT_EQ(wins(), 0);
  revive();
  EXPECT_EQ(gm.gameLevel, 2) << "the emptied level ends after the revive";
  EXPECT_TRUE(pending("GenerateLevelNew"));
}

TEST_F(LevelClearScene, ABossEndAskedBehindTheLosePanelWinsOnceAfterTheRevive) {
  GameManager& gm = playingAt({.location = "snow", .stage = 10}, 2);
  vel::AnalyticsRecorder events(engine());
  lose();
  // Kept apart from gm.level because the win's payout may raise the level later, and the two
  // events must carry the level of their own moment.
  const int32_t levelAtTheLoss = gm.level;
  link().gameOverBossDefeat();
  // Twice the wait of a boss's end, which shows that the win is held back by the loss and not
  // merely late.
  seconds(2);
  EXPECT_FALSE(gm.won());
  revive();  // bricks are left: only the boss's end is picked up
  EXPECT_FALSE(gm.won());
  // The one-second wait starts again with the revive, so the win is not there at once.
  seconds(1);
  EXPECT_TRUE(gm.won());
  EXPECT_EQ(wins(), 1);
  // The whole list is compared, order included, so an extra event fails the case as surely as a
  // missing one. Level 3 is index 2, and the loss is sent with no stars.
  EXPECT_EQ(sent(events, "battle"),
            (std::vector<std::string>{"battle condition=\"lose\" location=\"snow\" stage=10 level=3 star=0 charLv=" +
                                          std::to_string(levelAtTheLoss),
                                      "battle condition=\"win\" location=\"snow\" stage=10 level=3 star=3 charLv=" +
                                          std::to_string(gm.level)}));
}

TEST_F(LevelClearScene, AWholeWorldStageFromItsFirstCardToItsWin) {
  // Read before the battle is loaded, so the differences at the end cover the whole run.
  const PlayerData before = SaveSystem::LoadPlayer();
  GameManager& gm = load({.location = "grassland", .stage = 2});
  vel::AnalyticsRecorder events(engine());
  ASSERT_TRUE(cardsDealt());
  int frames = 0;
  // The limit of 300 frames turns a choice that never opens into a failed check instead of an
  // endless loop.
  while (!gm.canSelectCard() && frames < 300) {
    // The local counter hides the fixture's method of the same name, hence the explicit this.
    this->frames(1);
    ++frames;
  }
  // A frame is 0.02 s, so 222 frames make 4.44 s; the same wait is used for the later levels
  // below.
  EXPECT_EQ(frames, 222) << "the cards may be flipped 4.44 s after the start";
  const char* cardTaken[] = {"randomCard2", "randomCard5", "randomCard1"};
  for (int level = 1; level <= 3; ++level) {
    SCOPED_TRACE(level);
    ASSERT_TRUE(shown("popupSelectAbility"));
    tap(cardTaken[level - 1]);
    seconds(1);
    ASSERT_EQ(gm.PopupChoosenCard->transform().localScale().x, 1) << "the chosen card";
    tap("buttonChoosenCardOK");
    ASSERT_EQ(gm.phase(), BattlePhase::Playing);
    // The player's ball breaks everything; each kill reports as an actor does.
    link().UpdateGold(10);
    clearLevel();
    link().UpdateNumberOfBricks();
    // Level 3 has no next level to wait for; its win is due after the single second that follows
    // the loop.
    if (level == 3) break;
    seconds(2);  // the test, then the next level is built and dealt
    EXPECT_EQ(gm.gameLevel, level + 1);
    seconds(4.44);
    EXPECT_TRUE(gm.canSelectCard());
  }
  seconds(1);
  ASSERT_TRUE(gm.won());
  EXPECT_TRUE(shown("gameOverPanel"));
  EXPECT_TRUE(shown("winPanel"));
  EXPECT_FALSE(shown("losePanel"));
  EXPECT_TRUE(gm.audioBattleWIN->isPlaying());
  seconds(3);
  EXPECT_TRUE(gm.audioBattleWINLoop->isPlaying());

  const PlayerData after = SaveSystem::LoadPlayer();
  // The level index counts from 0 here too, so this is the experience of level 3 of stage 2.
  const int32_t levelExp = playfield::LevelTables::expLevel("grassland", 2, 2);
  // The expected sum goes through the payout's own bonus rule because the cards taken on the way
  // may have raised abilityGold or abilityExp.
  EXPECT_EQ(after.gold - before.gold, Payout::withBonus(30, gm.abilityGold, false));
  EXPECT_EQ(after.exp - before.exp, Payout::withBonus(levelExp, gm.abilityExp, false))
      << "only the level where the run ends pays its experience";
  // Stage 2 sits at index 1 of its location's array, and 3 is the number of stars.
  EXPECT_EQ(SaveSystem::LoadStage().stage1[1], 3);
  EXPECT_EQ(prefInt(PrefKey::dailyTotalWin), 1);
  EXPECT_EQ(prefInt(PrefKey::weeklyTotalWin), 1);
  EXPECT_EQ(sent(events, "battle"),
            (std::vector<std::string>{"battle condition=\"win\" location=\"grassland\" stage=2 level=3 star=3 charLv=" +
                                      std::to_string(gm.level)}));
  EXPECT_EQ(sent(events, "stageClear"),
            (std::vector<std::string>{"stageClear location=\"grassland\" stage=2 star=3"}));
}

}  // namespace
