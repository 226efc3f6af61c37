// The battle's start: what the player sees after the first frame for each way a battle
// is entered, what is scheduled, and what start-up leaves in the preferences.
#include <climits>

#include "data/localization_data.h"
#include "data/save_files.h"
#include "playfield/level_tables.h"
#include "tests/battle/battle_scene_fixture.h"

namespace {

namespace Tables = playfield::LevelTables;

// The environment decoration a location key dresses the battlefield with ("" for none).
std::string environmentOf(std::string_view key) {
  // A key without a terrain row gives the empty name instead of following a null pointer.
  // Otherwise the row's environment is an index into kEnvironmentObjects, the same table the test
  // below walks to check every decoration.
  const Tables::TerrainRow* row = Tables::terrainRow(key);
  return row ? std::string(Tables::kEnvironmentObjects[row->environment]) : "";
}

class BattleStart : public BattleSceneTest {};

// Each case gives the tutorial step and the place the map left, loads the battle, and compares
// everything the start sets. Wanted values are written out by hand except the layout path and the
// localized texts, which come from the same tables the game uses.
TEST_F(BattleStart, EachWayIntoABattleStartsItsModeWithItsLabelLayoutAndScheduledSteps) {
  struct Case {
    int32_t step;
    const char* selLocation;
    // Steps 0 and 1 do not use this for the battle: stage 7 of "cave" still starts "grassland"
    // stage 1. It does reach the label, so that case shows "127-1".
    int32_t selStage;
    // What the battle runs.
    const char* location;
    int32_t stage;
    // 5 for the event and the dungeons listed here (christmas, blaze, leviathan), 2 for every
    // other case, the tutorial included.
    int32_t stageDamage;
    // Kept apart from location because the two can differ: "christmas" is dressed as "snow".
    const char* terrain;  // the key the terrain is dressed by
    // The last argument of layoutPath counts from zero, so level 1 is index 0.
    std::string layout;   // the layout built for level 1
    // World labels add an offset per location to the stage the map left: river 4 gives 44, cave 7
    // gives 127. Stage 0 of "forest" gives 20, so the offset applies below the first stage too.
    // INT_MAX in "cave" gives 2147483647 + 120 = 2147483767, which needs a sum wider than 32 bits.
    // The dungeon starts show the bare stage with no level after it.
    const char* label;
    bool houses, bubble;
    // Only the listed steps are looked for. A further step scheduled by mistake would not fail the
    // case.
    std::vector<std::string> scheduled;
    bool stats;  // the hero's stats computed and shown
    // Not the same as stats: "christmas" has its stats computed but is dealt no cards.
    bool cards;  // level 1's cards dealt
  };
  // A world start has both steps waiting at once. BattleTimeline shows the result: the card popup
  // opens at 1.5 s and again at 3 s.
  const std::vector<std::string> worldStart = {"hideStartLoadLevelPanel", "hideStartLoadTransitionLevelPanel"};
  const std::vector<std::string> dungeonStart = {"hideStartLoadTransitionLevelPanelShowChooseWeapon"};
  const Case cases[] = {
      // The tutorial is "grassland" stage 1 whatever the map left; the label was written first.
      {0,
       "cave",
       7,
       "grassland",
       1,
       2,
       "grassland",
       Tables::layoutPath("grassland", 1, 0),
       "127-1",
       true,
       false,
       {"hideStartTutorial"},
       false,
       false},
      // Decorations follow the key the map left, also in the tutorial.
      {1,
       "leviathan",
       9,
       "grassland",
       1,
       2,
       "grassland",
       Tables::layoutPath("grassland", 1, 0),
       "9",
       false,
       true,
       {"hideStartTutorial"},
       false,
       false},
      {5,
       "christmas",
       2,
       "christmas",
       1,
       5,
       "snow",
       Tables::layoutPath("christmas", 1, 0),
       "2-1",
       true,
       false,
       {"hideStartLoadTransitionLevelPanelDirect"},
       true,
       false},
      {5,
       "metal",
       1,
       "metal",
       1,
       2,
       "metal",
       Tables::layoutPath("metal", 1, 0),
       "1",
       false,
       false,
       {"hideStartLoadTransitionLevelPanel"},
       true,
       true},
      {5, "blaze", 1, "blaze", 1, 5, "blaze", Tables::layoutPath("blaze", 1, 0), "1", false, false, dungeonStart, false,
       false},
      {5, "river", 4, "river", 4, 2, "river", Tables::layoutPath("river", 4, 0), "44-1", false, false, worldStart,
       true, true},
      {5,
       "leviathan",
       1,
       "leviathan",
       1,
       5,
       "leviathan",
       Tables::layoutPath("leviathan", 1, 0),
       "1",
       false,
       true,
       dungeonStart,
       false,
       false},
      {5, "grassland", 20, "grassland", 20, 2, "grassland", Tables::layoutPath("grassland", 20, 0), "20-1", true, false,
       worldStart, true, true},
      // Keys and stages outside the tables run the world path on the fallback layout.
      {5, "volcano", 3, "volcano", 3, 2, "volcano", std::string(Tables::kFallbackLayout), "3-1", true, false,
       worldStart, true, true},
      {5, "forest", 0, "forest", 0, 2, "forest", std::string(Tables::kFallbackLayout), "20-1", true, false, worldStart,
       true, true},
      {5, "cave", INT_MAX, "cave", INT_MAX, 2, "cave", std::string(Tables::kFallbackLayout), "2147483767-1", true,
       false, worldStart, true, true},
  };
  // Every case loads its own battle, so the manager is fetched anew each time round.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.step) + " " + c.selLocation + " " + std::to_string(c.selStage));
    GameManager& gm = load({.tutorialSeq = c.step, .location = c.selLocation, .stage = c.selStage});
    EXPECT_EQ(gm.gameLocation, c.location);
    EXPECT_EQ(gm.gameStage, c.stage);
    EXPECT_EQ(gm.gameLevel, 1);
    EXPECT_EQ(gm.stageDamage, c.stageDamage);
    // The first level is a brick level even at stage 20. The change to monsters comes with level
    // 3, as BattleTimeline checks.
    EXPECT_EQ(gm.gameMission, "brick");
    EXPECT_EQ(gm.popup, "no");
    EXPECT_TRUE(gm.isEnterbattle);
    // Walks the whole table, so a decoration left on by mistake fails as surely as a missing one.
    for (std::string_view env : Tables::kEnvironmentObjects)
      EXPECT_EQ(object(env).activeSelf(), env == environmentOf(c.terrain)) << env;
    // Stops the test here, since the next lines read through this pointer.
    ASSERT_NE(layoutRoot(), nullptr);
    EXPECT_EQ(layoutRoot()->name(), layoutName(c.layout));
    EXPECT_EQ(layoutRoot()->transform().position(), (vel::Vec3{0, -1, 0}));
    // Compared with the tags in the scene and not with fixed numbers, so editing a layout does not
    // break the case, while a wrong count still does.
    EXPECT_EQ(gm.numberOfBricks, scene().countWithTag("brick"));
    EXPECT_EQ(gm.numberOfMonsters, scene().countWithTag("monster"));
    EXPECT_EQ(text("stageLevelText"), c.label);
    EXPECT_EQ(text("goldText"), "0");
    EXPECT_EQ(shown("houses"), c.houses);
    EXPECT_EQ(shown("bubble"), c.bubble);
    EXPECT_TRUE(shown("transitionLevelPanel"));
    for (const std::string& method : c.scheduled) EXPECT_TRUE(pending(method)) << method;
    // A new player's 20 hit points with the Wooden Shield's 2, and level 1; or nothing yet.
    EXPECT_EQ(text("hpText"), c.stats ? "22" : "");
    EXPECT_EQ(text("levelText"), c.stats ? "Level 1" : "");
    EXPECT_EQ(cardsDealt(), c.cards);
    EXPECT_TRUE(gm.loadingWindowAnimator->getBool("isOpen"));
    EXPECT_EQ(prefText(PrefKey::previousScreen), "battle");
    // Only the two dungeons have a name key here. For the rest the wanted text is looked up with
    // an empty key, so both sides go through the same lookup.
    const std::string dungeonName = gm.gameLocation == "blaze"       ? "dNameBlaze"
                                    : gm.gameLocation == "leviathan" ? "dNameLevi"
                                                                     : "";
    EXPECT_EQ(text("textPopUpProgressDungeonName"), LocalizationData::getText(dungeonName));
  }
}

TEST_F(BattleStart, TheTransitionPanelEntersWithTheHeroExceptInTheTutorialWhereTheHeroLeaves) {
  // The first battle is checked completely before the second one is loaded, so its reference is
  // not used afterwards.
  GameManager& tutorial = load({.tutorialSeq = 0});
  EXPECT_FALSE(tutorial.animatorTransitionLevel->getBool("isStart"));
  EXPECT_TRUE(tutorial.animatorPaddleChar->getBool("isExit"));
  EXPECT_FALSE(tutorial.animatorPaddleChar->getBool("isEnter"));
  GameManager& world = load({.tutorialSeq = 5});
  EXPECT_TRUE(world.animatorTransitionLevel->getBool("isStart"));
  EXPECT_TRUE(world.animatorPaddleChar->getBool("isEnter"));
}

TEST_F(BattleStart, DailyCountersAboveFourGreyTheirResultsButtons) {
  struct Case {
    std::map<std::string, int32_t> counters;
    // One button serves both retry and next, so either of their counters greys it.
    bool revive, doubleReward, freeRetryNext;  // greyed
  };
  const Case cases[] = {
      {{{"countRevive", 4}, {"countReward", 4}, {"countPlayNext", 4}, {"countPlayRetry", 4}}, false, false, false},
      {{{"countRevive", 5}}, true, false, false},
      {{{"countReward", 5}}, false, true, false},
      {{{"countPlayNext", 5}}, false, false, true},
      {{{"countPlayRetry", 5}}, false, false, true},
  };
  for (const Case& c : cases) {
    GameManager& gm = load({.counters = c.counters});
    // Without this, a missing grey sprite could equal a missing button sprite and pass as greyed.
    ASSERT_NE(gm.buttonDisabled, nullptr);
    EXPECT_EQ(gm.buttonRevive->sprite == gm.buttonDisabled, c.revive);
    EXPECT_EQ(gm.buttonDoubleReward->sprite == gm.buttonDisabled, c.doubleReward);
    EXPECT_EQ(gm.buttonFreeRetryNext->sprite == gm.buttonDisabled, c.freeRetryNext);
  }
}

TEST_F(BattleStart, WakeUpFillsEveryLabelOfThePanelsAndSetsTheEffectVolumes) {
  // No frame runs, so what is checked here is the work of wake-up alone, before the battle starts.
  loadWithoutStarting({.soundEnable = 0});
  // The this-> is needed: inside its own initializer the plain name gm already means the new
  // reference, not the fixture's method.
  GameManager& gm = this->gm();
  for (const GameManager::TextField& label : GameManager::wakeUpLabels()) {
    ASSERT_NE(gm.*label.field, nullptr) << label.name;
    EXPECT_EQ((gm.*label.field)->text, LocalizationData::getText(label.key)) << label.name;
    // The comparison above also holds when both texts are empty, so an unknown key would slip
    // through without this check.
    EXPECT_FALSE((gm.*label.field)->text.empty()) << label.name << ": \"" << label.key << "\" has a text";
  }
  // With sound switched off the effects are silent, while the music tracks below keep their
  // volume.
  for (const GameManager::SourceField& effect : GameManager::effectSources())
    EXPECT_EQ((gm.*effect.field)->volume(), 0.0f) << effect.name;
  for (const GameManager::SourceField& track : GameManager::battleTracks())
    EXPECT_EQ((gm.*track.field)->volume(), 0.8f) << "the scene's own volume: " << track.name;
}

TEST_F(BattleStart, ADamagedPlayerItemOrSkillFileStopsTheBattleNamingItWithNothingWritten) {
  const std::vector<std::string> files = {"player.wps", "item.wps", "skill.wps"};
  for (const std::string& damaged : files) {
    SCOPED_TRACE(damaged);
    vel::prefs().close();
    SaveSystem::LoadPlayer();  // the files as a finished first run leaves them
    SaveSystem::LoadItemOwn();
    SaveSystem::LoadSkill();
    std::map<std::string, std::string> saved;
    // Whole copies of the three files, used both to compare afterwards and to mend the damaged
    // one.
    for (const std::string& f : files) saved[f] = readBytes(file(f));
    // Cuts one file to its first 30 bytes and leaves the other two whole, so the error can only
    // name this one.
    writeBytes(file(damaged), saved[damaged].substr(0, 30));
    const std::string before = readBytes(file(damaged));
    loadWithoutStarting({});
    try {
      // The error is expected from the first frame, not from loading the scene. ADD_FAILURE
      // records a missing error but does not leave the test, so the file is still put back below.
      frames(1);
      ADD_FAILURE() << "the battle started";
    } catch (const SaveFileError& e) {
      EXPECT_EQ(e.file(), "/" + damaged);
    }
    // The damaged file must keep its cut bytes: a start that replaced it with a fresh save would
    // fail here.
    for (const std::string& f : files) EXPECT_EQ(readBytes(file(f)), f == damaged ? before : saved[f]) << f;
    // A normal start writes "battle" to this preference, so an empty one shows the start stopped
    // before that.
    EXPECT_EQ(prefText(PrefKey::previousScreen), "") << "nothing was written";
    // The next round cuts a different file and needs the other two whole.
    writeBytes(file(damaged), saved[damaged]);
  }
}

}  // namespace
