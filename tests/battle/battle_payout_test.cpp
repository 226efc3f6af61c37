// The end of a battle run in the real battle, read back from the save files after each
// step: what every payout pays, the pet's share, the stars and their record, the win's
// counters and events, the results panel, and save files found damaged at the end.
#include <climits>

#include "battle/item_box.h"
#include "battle/results_panel.h"
#include "data/item_catalog.h"
#include "data/item_sprite_paths.h"
#include "data/level_curve.h"
#include "data/save_defaults.h"
#include "data/save_files.h"
#include "playfield/level_tables.h"
#include "tests/battle/battle_scene_fixture.h"

namespace {

using playfield::LevelTables::expLevel;

// What the player record gained over a step.
struct Gain {
  int32_t exp, gold, gem;
  // Lets a check compare experience, gold and gems in one go, so a gain in the wrong currency
  // fails too.
  bool operator==(const Gain&) const = default;
};
// GoogleTest finds this by the argument's type and prints the three amounts in a failure instead
// of raw bytes.
void PrintTo(const Gain& g, std::ostream* os) { *os << "exp " << g.exp << " gold " << g.gold << " gem " << g.gem; }

// Ends runs in the real battle by a loss, a direct call of the end or a cleared level, and
// compares the save files before and after. A payout works on the battle's totals but must add
// just the part not paid yet, which the cases with a revive show by reading a new starting record
// before each step. Pets, stars, items and the tutorial hang on the same end. Loops over cases put
// the records they depend on back first, since a saved star or a damaged file would change the
// next round.
class BattlePayout : public BattleSceneTest {
 protected:
  // What the player record gained since `before`.
  static Gain gainSince(const PlayerData& before) {
    // Read from the file again and not from the battle, so the gain is what was really saved.
    const PlayerData now = SaveSystem::LoadPlayer();
    return {now.exp - before.exp, now.gold - before.gold, now.gem - before.gem};
  }
  // Equips pet 0 with this much experience.
  static void equipPet(int32_t currentExp) {
    // The whole list is loaded, changed at one place and written back, which leaves the other pets
    // as they were.
    PetData pets = SaveSystem::LoadPetOwn();
    pets.petOwn[0].isOwn = true;
    pets.petOwn[0].isEquip = true;
    pets.petOwn[0].currentExp = currentExp;
    SaveSystem::SavePet(pets.petOwn);
  }
  // The experience at which a curve's level starts.
  static int32_t startOf(int level, int32_t (*stepCost)(int)) {
    // Adds the costs of the steps below the level: level 1 starts at 0, level 4 at the costs of
    // steps 1, 2 and 3. The sum is kept in 64 bits and narrowed at the end.
    int64_t exp = 0;
    for (int i = 1; i < level; ++i) exp += stepCost(i);
    return static_cast<int32_t>(exp);
  }
};

TEST_F(BattlePayout, ALossARevivedSecondLossAndTheWinEachPayOnlyWhatIsNew) {
  PlayerData before = SaveSystem::LoadPlayer();
  GameManager& gm = playingAt({.location = "grassland", .stage = 4}, 1);
  link().UpdateGold(30);
  link().UpdateExp(12);
  link().UpdateGem(2);
  lose();
  // The 12 collected plus the experience of index 1, the level the run ended on.
  EXPECT_EQ(gainSince(before), (Gain{12 + expLevel("grassland", 4, 1), 30, 2}))
      << "the level where the run ended pays its experience";
  EXPECT_EQ(text("EarnedBattleResultGoldText"), "30");

  // A new starting point, so the next comparison holds the second payout by itself.
  before = SaveSystem::LoadPlayer();
  revive();
  link().UpdateGold(10);
  lose();
  EXPECT_EQ(gainSince(before), (Gain{0, 10, 0})) << "the same level pays its experience once";
  EXPECT_EQ(text("EarnedBattleResultGoldText"), "40") << "the results show the battle's totals";

  before = SaveSystem::LoadPlayer();
  revive();
  // Moves the run to level 3 by hand. It has not been paid for, so its experience is due although
  // that of level 2 was paid at the first loss.
  gm.currentLevelIndex = 2;
  gm.gameLevel = 3;
  link().UpdateExp(5);
  clearLevel();
  link().UpdateNumberOfBricks();
  seconds(1);
  ASSERT_TRUE(gm.won());
  EXPECT_EQ(gainSince(before), (Gain{5 + expLevel("grassland", 4, 2), 0, 0}));
}

TEST_F(BattlePayout, GoldUpCardsAddATenthOfTheGoldOrAFiftiethInADungeon) {
  struct Case {
    const char* location;
    const char* shown;
  };
  // The bonus is rounded per card before it is added: a tenth of 95 counts as 10, and two cards
  // give 95 + 20 = 115. In the dungeon a fiftieth, 1.9, counts as 2 and gives 95 + 4 = 99.
  // Rounding after doubling would show 114 in the first case.
  for (const Case& c : {Case{"grassland", "115"}, Case{"blaze", "99"}}) {
    SCOPED_TRACE(c.location);
    const PlayerData before = SaveSystem::LoadPlayer();
    GameManager& gm = playingAt({.location = c.location});
    gm.abilityGold = 2;
    link().UpdateGold(95);
    gm.GameOver();
    EXPECT_EQ(text("EarnedBattleResultGoldText"), c.shown);
    EXPECT_EQ(std::to_string(gainSince(before).gold), c.shown);
    EXPECT_EQ(gm.earnedGold, 95) << "the bonus never enters the base";
  }
}

// Two payouts rounded on their own could add up to a different sum than one. The second must
// therefore pay the bonus on the whole base less what was paid before.
TEST_F(BattlePayout, ARevivedBattleWithExpUpPaysInAllWhatOnePayoutOfItsFinalBaseWould) {
  const PlayerData before = SaveSystem::LoadPlayer();
  GameManager& gm = playingAt({.location = "river", .stage = 6});
  gm.abilityExp = 1;
  link().UpdateExp(40);
  lose();
  revive();
  link().UpdateExp(33);
  gm.currentLevelIndex = 2;
  gm.gameLevel = 3;
  gm.proceedBattleEnded();
  // 40 and 33 collected make 73; the run ended on two different levels, so the experience of index
  // 0 and of index 2 both count.
  const int32_t base = 73 + expLevel("river", 6, 0) + expLevel("river", 6, 2);
  EXPECT_EQ(gm.earnedExp, base);
  EXPECT_EQ(gainSince(before).exp, Payout::withBonus(base, 1, false));
  EXPECT_EQ(text("EarnedBattleResultExpText"), std::to_string(Payout::withBonus(base, 1, false)));
}

TEST_F(BattlePayout, AtCharacterLevel99NoExperienceIsPaidButGoldGemsAndThePetsShareAre) {
  const int32_t level99 = startOf(99, characterStepCost);
  SaveSystem::SavePlayer(level99, 20, 1, 1, 1, 98, 0, 100, 0, 20, 60, false, false);
  // The pet starts from nothing, so its final experience is exactly its share.
  equipPet(0);
  const PlayerData before = SaveSystem::LoadPlayer();
  GameManager& gm = playingAt({.location = "snow", .stage = 2});
  // Stops here if the saved experience did not give level 99; the rest would prove nothing.
  ASSERT_EQ(gm.level, 99);
  link().UpdateExp(20);
  link().UpdateGold(7);
  link().UpdateGem(1);
  lose();
  EXPECT_EQ(gainSince(before), (Gain{0, 7, 1}));
  EXPECT_FALSE(shown("popupLvUp"));
  EXPECT_EQ(gm.popup, "gameover");
  // The pet gets the 20 collected and the level's experience in full, although the character gets
  // none of it.
  EXPECT_EQ(SaveSystem::LoadPetOwn().petOwn[0].currentExp, 20 + expLevel("snow", 2, 0));
}

TEST_F(BattlePayout, ALevelUpOpensItsPopupWithTheOldAndTheNewLevel) {
  GameManager& gm = playingAt({.location = "cave", .stage = 15});
  link().UpdateExp(startOf(4, characterStepCost));
  lose();
  EXPECT_TRUE(shown("popupLvUp"));
  EXPECT_EQ(gm.popup, "levelup");
  EXPECT_EQ(text("levelUpCurrentText"), "1");
  EXPECT_EQ(text("levelUpNewText"), std::to_string(gm.level));
  // At least 4 and not exactly 4, because the experience of the level itself comes on top of what
  // was added.
  EXPECT_GE(gm.level, 4);
  EXPECT_EQ(SaveSystem::getLevel(SaveSystem::LoadPlayer().exp), gm.level);
}

TEST_F(BattlePayout, APetThatWouldPassLevel25GainsNothingAndItsFileIsNotWritten) {
  // One point below the start of level 26, so the single point collected would already carry the
  // pet past 25.
  equipPet(startOf(26, petStepCost) - 1);
  const std::string pets = readBytes(file("pet.wps"));
  playingAt({.location = "desert", .stage = 7});
  link().UpdateExp(1);
  lose();
  // Compares bytes, so even a rewrite with another encoding of the same pet would be noticed.
  EXPECT_EQ(readBytes(file("pet.wps")), pets);
}

TEST_F(BattlePayout, EarningsNearTheTopOfTheRangeSaturateInsteadOfWrapping) {
  GameManager& gm = playingAt({.location = "forest", .stage = 9});
  link().UpdateGold(INT32_MAX);
  // The second sum would pass the largest 32-bit value, 2147483647, and has to stop there. The
  // gems do the same from one below it.
  link().UpdateGold(INT32_MAX);
  link().UpdateGem(INT32_MAX - 1);
  link().UpdateGem(5);
  EXPECT_EQ(gm.earnedGold, INT32_MAX);
  EXPECT_EQ(text("goldText"), std::to_string(INT32_MAX));
  // The card bonus is taken on a base already at the limit, so the payout must hold the limit too,
  // and so must the saved balance.
  gm.abilityGold = 3;
  lose();
  EXPECT_EQ(text("EarnedBattleResultGoldText"), std::to_string(INT32_MAX));
  const PlayerData after = SaveSystem::LoadPlayer();
  EXPECT_EQ(after.gold, INT32_MAX);
  EXPECT_EQ(after.gem, INT32_MAX);
}

TEST_F(BattlePayout, StarsFromTheHitPointsLeftShownStoredAndSent) {
  struct Case {
    int32_t maxhp, hp, stars;
  };
  // Three stars need more than 80 percent and two more than 50, the limit itself not counting. Of
  // 77, 80 percent is 61.6 and counts as 62, so 63 is the first with three stars; half is 38.5 and
  // counts as 39, so 40 is the first with two.
  const Case cases[] = {{100, 81, 3}, {100, 80, 2}, {100, 51, 2}, {100, 50, 1},
                        {77, 63, 3},  {77, 62, 2},  {77, 40, 2},  {77, 39, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.hp) + " of " + std::to_string(c.maxhp));
    // Empties the star record, because stageClear is sent for a first clear and the round before
    // has stored stars for this stage.
    SaveSystem::saveRecord(SaveDefaults::stages());
    setPrefInt(PrefKey::showRate, 0);
    GameManager& gm = playingAt({.location = "cave", .stage = 12}, 2);
    vel::AnalyticsRecorder events(engine());
    gm.maxhp = c.maxhp;
    gm.hp = c.hp;
    gm.proceedBattleEnded();
    frames(1);
    for (int s = 0; s < 3; ++s) {
      EXPECT_EQ(gm.starCompletion[static_cast<std::size_t>(s)]->getBool("isShow"), s < c.stars) << s;
      EXPECT_EQ(gm.starCompletion[static_cast<std::size_t>(s)]->gameObject().getComponent<vel::Image>()->enabled(),
                s < c.stars)
          << "star " << s + 1 << " drawn";
    }
    // Stage 12 is index 11 in the array that holds this location.
    EXPECT_EQ(SaveSystem::LoadStage().stage7[11], c.stars);
    EXPECT_EQ(sent(events, "stageClear"),
              (std::vector<std::string>{"stageClear location=\"cave\" stage=12 star=" + std::to_string(c.stars)}));
    EXPECT_EQ(prefInt(PrefKey::showRate), c.stars == 3 ? 1 : 0) << "three stars above stage 10";
  }
}

TEST_F(BattlePayout, TheStarRecordKeepsTheBestAndOnlyAWorldStageStoresOne) {
  struct Case {
    const char* location;
    int32_t stage;
    int32_t storedBefore;  // in the location's array, where it has one
    int32_t storedAfter;
    bool firstClear;
  };
  const Case cases[] = {
      {"forest", 4, 3, 3, false},  // a 2-star clear of a 3-star stage
      {"forest", 4, 1, 2, false},
      {"forest", 4, 0, 2, true},
      {"forest", 25, 0, 0, false},  // outside the array: nothing stored
      {"forest", 0, 0, 0, false},
      {"gaia", 20, 0, 0, false},  // dungeons keep no stars
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.location) + " " + std::to_string(c.stage) + " " + std::to_string(c.storedBefore));
    StageData record = SaveDefaults::stages();
    record.stage2[3] = c.storedBefore;
    record.stage9[0] = 2;  // another array, which stays as it is
    SaveSystem::saveRecord(record);
    GameManager& gm = playingAt({.location = c.location, .stage = c.stage}, 2);
    vel::AnalyticsRecorder events(engine());
    // Set again after start-up, so that the end sees exactly the row's number, also for stages the
    // location does not have.
    gm.gameStage = c.stage;
    gm.maxhp = 100;
    gm.hp = 60;  // 2 stars
    gm.proceedBattleEnded();
    EXPECT_TRUE(gm.won()) << "the win completes";
    const StageData after = SaveSystem::LoadStage();
    StageData expected = record;
    expected.stage2[3] = c.storedAfter;
    // Compares the whole record, which would also catch stars written to a neighbouring stage or
    // to another location.
    EXPECT_TRUE(after == expected);
    EXPECT_EQ(sent(events, "stageClear").size(), c.firstClear ? 1u : 0u);
  }
}

TEST_F(BattlePayout, TheFoundItemsStandInTheirBoxesLaidOutByTheirNumber) {
  const int32_t finds[] = {8, 20, 41, 120};  // a soul, a ball, a shield, a shield
  for (int filled = 0; filled <= 4; ++filled) {
    SCOPED_TRACE(filled);
    GameManager& gm = playingAt({.location = "grassland", .stage = 6});
    // The boxes' places as the scene has them, read before a payout moves them.
    std::vector<vel::Vec2> homes;
    for (vel::Image* box : gm.itemGetBox)
      homes.push_back(box->gameObject().getComponent<vel::RectTransform>()->anchoredPosition);
    for (int i = 0; i < filled; ++i) link().updateGetItemID(finds[i]);
    // One optional offset a box: none hides the box, a number shifts it sideways so that the
    // filled ones stand well together.
    const auto offsets = ResultsPanel::boxOffsets(filled);
    for (int payout = 1; payout <= 2; ++payout) {
      SCOPED_TRACE(payout);
      lose();
      for (std::size_t b = 0; b < 4; ++b) {
        vel::Image& box = *gm.itemGetBox[b];
        EXPECT_EQ(box.transform().localScale().x, offsets[b] ? 1 : 0) << b;
        if (!offsets[b]) continue;
        // Counted from the original place. If the second payout added the offset to where the
        // first had left the box, the row would drift.
        const vel::Vec2 place = homes[b] + vel::Vec2{static_cast<float>(*offsets[b]), 0};
        EXPECT_EQ(box.gameObject().getComponent<vel::RectTransform>()->anchoredPosition, place);
        const Item& item = *ItemCatalog::find(finds[b]);
        EXPECT_EQ(box.sprite, gm.picture(*ItemBox::gradeFrame(item.grade)));
        EXPECT_EQ(gm.itemGetEquip[b]->sprite, vel::sprites().find(*ItemSpritePaths::itemSpritePath(finds[b], "icon")));
        EXPECT_EQ(gm.itemGetType[b]->sprite, gm.picture(*ItemBox::typeIcon(item.type)));
      }
      revive();  // a second payout lays the same boxes out the same way
    }
  }
}

TEST_F(BattlePayout, TheNextStageButtonIsGreyWhereNoStageFollows) {
  struct Case {
    const char* location;
    int32_t stage;
    const char* sprite;
  };
  // Stage 20 is the last of a world location, so cave 19 still has a follower and cave 20 has
  // none. Easter keeps its button though it is played as stage 1 alone here.
  const Case cases[] = {{"blaze", 1, "buttonDisabled"},     {"metal", 1, "buttonDisabled"},
                        {"cave", 20, "buttonDisabled"},     {"cave", 19, "buttonEnabledYellow"},
                        {"easter", 1, "buttonEnabledYellow"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.location);
    GameManager& gm = playingAt({.location = c.location, .stage = c.stage});
    gm.GameOver();
    EXPECT_EQ(gm.buttonNextStage->sprite, gm.picture(c.sprite));
  }
}

TEST_F(BattlePayout, TheShardsOfTheMonthsEventShowWithTheirCount) {
  struct Case {
    int month;
    const char* picture;  // nullptr: the display is hidden
  };
  // The picture goes by the month: October and November share one, and in March the display is
  // hidden even though shards were counted.
  for (const Case& c : {Case{10, "halloweenShard"}, Case{11, "halloweenShard"}, Case{2, "chineseAngpao"},
                        Case{3, nullptr}}) {
    SCOPED_TRACE(c.month);
    GameManager& gm = playingAt({.location = "graveyard", .stage = 3, .month = c.month});
    gm.totalShard = 5;
    lose();
    EXPECT_EQ(shown("imageBGShard"), c.picture != nullptr);
    if (c.picture) {
      EXPECT_EQ(gm.imageShard->sprite, gm.picture(c.picture));
      EXPECT_EQ(text("totalGetShard"), "x5");
    }
  }
}

TEST_F(BattlePayout, TheFirstBattleWonEndsTheTutorialButABossWinNeverTouchesIt) {
  {
    GameManager& gm = playingAt({.tutorialSeq = 0}, 2);
    vel::AnalyticsRecorder events(engine());
    gm.proceedBattleEnded();
    // The end is called twice on purpose: the tutorial must still go straight from 0 to 2 and send
    // one event.
    gm.proceedBattleEnded();
    EXPECT_EQ(prefInt(PrefKey::tutorialSeq), 2);
    EXPECT_FALSE(shown("buttonNextStage"));
    EXPECT_EQ(sent(events, "tutorial"), std::vector<std::string>{"tutorial step=\"6\""});
  }

  // A boss stage with the tutorial at 1. The end is reached through the boss's own call, which
  // must win the battle and leave that 1 as it is.
  GameManager& boss = playingAt({.tutorialSeq = 1, .location = "grassland", .stage = 5}, 2);
  boss.waitgameOverBossDefeat();
  EXPECT_TRUE(boss.won());
  EXPECT_EQ(prefInt(PrefKey::tutorialSeq), 1);
  EXPECT_TRUE(shown("buttonNextStage"));
}

// The end reads and writes the player first, then the pet, then the stars. A damaged player file
// thus stops it before anything is paid, and the other two after the 50 gold are saved.
TEST_F(BattlePayout, ASaveFileFoundDamagedAtTheEndStopsTheGameNamingItAndKeepsWhatWasSavedBefore) {
  struct Case {
    const char* file;
    bool playerPaid;  // whether the player record was paid before the damaged file was met
  };
  for (const Case& c : {Case{"player.wps", false}, Case{"pet.wps", true}, Case{"stage.wps", true}}) {
    SCOPED_TRACE(c.file);
    // Sound records to begin with, so the file cut short below is the sole cause of the error.
    SaveSystem::saveRecord(SaveDefaults::stages());
    equipPet(0);
    GameManager& gm = playingAt({.location = "forest", .stage = 5}, 2);
    link().UpdateGold(50);
    const std::string player = readBytes(file("player.wps"));
    // Cut to its first 40 bytes after the battle has started, so that start-up read a whole file
    // and the end is the first to meet the damage.
    writeBytes(file(c.file), readBytes(file(c.file)).substr(0, 40));
    const std::string damaged = readBytes(file(c.file));
    try {
      gm.proceedBattleEnded();
      ADD_FAILURE() << "the win went on";
    } catch (const SaveFileError& e) {
      EXPECT_EQ(e.file(), "/" + std::string(c.file));
    }
    EXPECT_EQ(readBytes(file(c.file)), damaged) << "the damaged file is left as it was";
    // Left out for the player's own file, whose bytes already differ because it was cut.
    if (std::string(c.file) != "player.wps") {
      EXPECT_EQ(readBytes(file("player.wps")) != player, c.playerPaid);
    }
    writeBytes(file(c.file), "");
    // Takes the damaged file away, or the next round would fail while setting up its battle.
    std::filesystem::remove(file(c.file));
  }
}

}  // namespace
