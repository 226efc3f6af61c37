/*
 * Tests the SaveSystem calls that change a player's progress, mostly by saving a record, making
 * one call and loading the record back. Three kinds of state are involved: the record files in a
 * temporary directory, vel::prefs() with lastEnergy and the learned levels, and the static
 * generatedLevel. The cases fix how these move together, including sums at the int32_t limits and
 * calls that fail halfway and must leave the files as they were.
 */
#include "data/player_changes.h"

#include <gtest/gtest.h>

#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "data/level_curve.h"
#include "data/save_defaults.h"
#include "data/save_files.h"
#include "engine/base/prefs.h"
#include "tests/data/sample_records.h"
#include "tests/data/temp_data_dir.h"

namespace {

constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();

class PlayerChangesTest : public TempDataDirTest {
 protected:
  void SetUp() override {
    // The base class goes first here and last in TearDown. The level lookups are static and
    // outlive a test, so without the reset a value from an earlier test could satisfy a later
    // check.
    TempDataDirTest::SetUp();
    vel::prefs().deleteAll();
    SaveSystem::resetLevelLookups();
  }
  void TearDown() override {
    vel::prefs().deleteAll();
    TempDataDirTest::TearDown();
  }
};

// ---- PlayerStatusChanges ----

struct Deltas {
  // The zero defaults let a case name only the values it changes.
  int32_t exp = 0, hp = 0, atk = 0, def = 0, spd = 0, totalPoint = 0, remainingPoint = 0;
  int32_t gold = 0, gem = 0, energy = 0, maxSlot = 0;
  bool freeAds = false, freeEnergy = false;
};

struct StatusCase {
  const char* name;
  PlayerData before;
  Deltas d;
  PlayerData after;
};

// exp, hp, atk, def, spd, totalPoint, remainingPoint, gold, gem, energy, maxSlot, isFreeAds, isFreeEnergy
const StatusCase kStatusCases[] = {
    {"level-up from 5 to 51 earns three points", {5, 20, 1, 1, 1, 0, 0, 100, 0, 17, 60, false, false},
     {.exp = 46}, {51, 20, 1, 1, 1, 3, 3, 100, 0, 17, 60, false, false}},
    {"spending past the balance is stored", {0, 20, 1, 1, 1, 0, 0, 5, 0, 20, 60, false, false},
     {.gold = -10, .energy = -25}, {0, 20, 1, 1, 1, 0, 0, -5, 0, -5, 60, false, false}},
    {"points spent on stats", {2070, 20, 1, 1, 1, 9, 9, 0, 0, 20, 60, false, false},
     {.hp = 2, .atk = 1, .remainingPoint = -3}, {2070, 22, 2, 1, 1, 9, 6, 0, 0, 20, 60, false, false}},
    {"the total-point delta is ignored", {2070, 20, 1, 1, 1, 4, 0, 0, 0, 20, 60, false, false},
     {.totalPoint = 50}, {2070, 20, 1, 1, 1, 9, 0, 0, 0, 20, 60, false, false}},
    {"flags only switch on", {0, 20, 1, 1, 1, 0, 0, 0, 0, 20, 60, true, false},
     {.freeAds = false, .freeEnergy = true}, {0, 20, 1, 1, 1, 0, 0, 0, 0, 20, 60, true, true}},
    {"losing experience loses points", {51, 20, 1, 1, 1, 3, 1, 0, 0, 20, 60, false, false},
     {.exp = -46}, {5, 20, 1, 1, 1, 0, -2, 0, 0, 20, 60, false, false}},
    {"sums are pinned, never wrapped", {kMax - 1, kMax, 1, kMin + 1, 1, 99, kMax, kMax - 1, kMin + 1, 20, 60, false, false},
     {.exp = 10, .hp = 1, .def = -5, .remainingPoint = 1, .gold = 10, .gem = -5, .energy = kMax, .maxSlot = kMin},
     {kMax, kMax, 1, kMin, 1, 99, kMax, kMax, kMin, kMax, 60 + kMin, false, false}},
};

// The points follow from the level. Going from 5 to 51 experience is level 1 to 4, so totalPoint
// becomes 4 - 1 = 3 and remainingPoint grows by the three levels gained. The total is worked out
// anew from the experience: a stored 4 at level 10 becomes 9, while remainingPoint stays 0 as no
// level was gained. Nothing stops at zero, so 5 gold less 10 is stored as -5.
TEST_F(PlayerChangesTest, PlayerStatusChangesAddsTheDeltas) {
  for (const StatusCase& c : kStatusCases) {
    SCOPED_TRACE(c.name);
    SaveSystem::saveRecord(c.before);
    // No case starts with energy -1, so the check below passes only if the call wrote the
    // preference. It must hold the energy before the change: with 20 and a delta of -25 the file
    // gets -5 and lastEnergy 20.
    vel::prefs().setInt("lastEnergy", -1);
    const Deltas& d = c.d;
    // Eleven integers in a row: two swapped arguments would still compile.
    SaveSystem::PlayerStatusChanges(d.exp, d.hp, d.atk, d.def, d.spd, d.totalPoint, d.remainingPoint,
                                    d.gold, d.gem, d.energy, d.maxSlot, d.freeAds, d.freeEnergy);
    EXPECT_EQ(SaveSystem::LoadPlayer(), c.after);
    EXPECT_EQ(vel::prefs().getInt("lastEnergy"), c.before.energy);
    // The lookups describe the level after the change.
    EXPECT_EQ(SaveSystem::generatedLevel, characterLevelAt(c.after.exp).level);
  }
}

TEST_F(PlayerChangesTest, FirstChangeOnAFreshInstallStartsFromTheNewPlayer) {
  // Nothing is saved beforehand, so the deltas apply to the new player's 100 gold and 20 energy,
  // giving 70 and 15. Six experience is just enough for level 2 and its one point.
  SaveSystem::PlayerStatusChanges(6, 0, 0, 0, 0, 0, 0, -30, 0, -5, 0, false, false);
  EXPECT_EQ(SaveSystem::LoadPlayer(), (PlayerData{.exp = 6,
                                                  .hp = 20,
                                                  .atk = 1,
                                                  .def = 1,
                                                  .spd = 1,
                                                  .totalPoint = 1,
                                                  .remainingPoint = 1,
                                                  .gold = 70,
                                                  .energy = 15,
                                                  .maxSlot = 60}));
  EXPECT_EQ(vel::prefs().getInt("lastEnergy"), 20);
  EXPECT_EQ(vel::prefs().getInt("music_enable"), 1);  // the first run ran on the way
}

TEST_F(PlayerChangesTest, AFailedSaveChangesNeitherFileNorLastEnergy) {
  SaveSystem::saveRecord(SaveDefaults::newPlayer());
  vel::prefs().setInt("lastEnergy", 7);
  std::string before = readBytes(file("player.wps"));
  // Makes the save fail at its write step. The new player has 20 energy, so lastEnergy would no
  // longer read 7 if it were updated in spite of the failure.
  vel::setWriteFaultHook([](const std::filesystem::path&, vel::WriteStep s) { return s == vel::WriteStep::Write; });
  EXPECT_THROW(SaveSystem::PlayerStatusChanges(0, 0, 0, 0, 0, 0, 0, 50, 0, -1, 0, false, false), SaveFileError);
  // EXPECT_THROW does not end the test, so the hook is removed even when the check fails and
  // cannot disturb later saves.
  vel::setWriteFaultHook(nullptr);
  EXPECT_EQ(readBytes(file("player.wps")), before);
  EXPECT_EQ(vel::prefs().getInt("lastEnergy"), 7);
}

// ---- ConsumeDataChanges ----

TEST_F(PlayerChangesTest, ConsumeDataChangesAddsEachCounter) {
  SaveSystem::saveRecord(
      ConsumeData{.item1 = 3, .item3 = 5, .item4 = kMax - 1, .item5 = kMin + 1, .item9 = 9});
  // The arguments go to item1 to item9 in order. Counters may drop below zero (5 - 6 = -1) but
  // stop at the int32_t limits, as item4 and item5 show. item9 ends at 0 and is therefore left out
  // of the expected record.
  SaveSystem::ConsumeDataChanges(-1, 250, -6, 10, -10, 1, 2, 3, -9);
  EXPECT_EQ(SaveSystem::LoadConsume(), (ConsumeData{.item1 = 2,
                                                    .item2 = 250,
                                                    .item3 = -1,
                                                    .item4 = kMax,
                                                    .item5 = kMin,
                                                    .item6 = 1,
                                                    .item7 = 2,
                                                    .item8 = 3}));
}

// ---- build reset ----

// Level 10 with 4 of its 9 points spent.
PlayerData levelTenWithFivePointsLeft(bool freeAds) {
  // The four spent points are two in hp (20 to 22) and one each in atk and def (1 to 2).
  return PlayerData{.exp = 2070,
                    .hp = 22,
                    .atk = 2,
                    .def = 2,
                    .spd = 1,
                    .totalPoint = 9,
                    .remainingPoint = 5,
                    .gold = 500,
                    .gem = 3,
                    .energy = 7,
                    .maxSlot = 60,
                    .isFreeAds = freeAds};
}

TEST_F(PlayerChangesTest, BuildResetRefundsPointsAndRemembersLearnedLevels) {
  // Some skills learned too.
  SaveSystem::saveRecord(levelTenWithFivePointsLeft(true));
  SaveSystem::saveRecord(SkillData{.skillHP1 = 1,
                                   .skillHP5 = 4,
                                   .skillATK1 = 2,
                                   .skillATK2 = 2,
                                   .skillATK4 = 5,
                                   .skillATK5 = 3,
                                   .skillSPD3 = 1});
  vel::prefs().setInt("learnedATK1", 1);  // raised to 2
  vel::prefs().setInt("learnedATK2", 3);  // above the current 2: kept
  vel::prefs().setInt("learnedHP2", 6);   // skill at 0: kept
  vel::prefs().setInt("lastEnergy", -1);

  // Each remembered level becomes the larger of the stored and the current one: ATK1 max(1, 2) =
  // 2, ATK2 max(3, 2) = 3, HP2 max(6, 0) = 6. The current levels must be read before the skill
  // record is cleared, or they would be lost.
  SaveSystem::PlayerStatusSkillReset();

  EXPECT_EQ(SaveSystem::LoadPlayer(), (PlayerData{.exp = 2070,
                                                  .hp = 20,
                                                  .atk = 1,
                                                  .def = 1,
                                                  .spd = 1,
                                                  .totalPoint = 9,
                                                  .remainingPoint = 9,
                                                  .gold = 500,
                                                  .gem = 3,
                                                  .energy = 7,
                                                  .maxSlot = 60,
                                                  .isFreeAds = true}));
  EXPECT_EQ(SaveSystem::LoadSkill(), SkillData{});
  EXPECT_EQ(vel::prefs().getInt("learnedHP1"), 1);
  EXPECT_EQ(vel::prefs().getInt("learnedHP2"), 6);
  EXPECT_EQ(vel::prefs().getInt("learnedATK1"), 2);
  EXPECT_EQ(vel::prefs().getInt("learnedATK2"), 3);
  EXPECT_EQ(vel::prefs().getInt("learnedATK4"), 5);
  EXPECT_EQ(vel::prefs().getInt("learnedSPD3"), 1);
  EXPECT_FALSE(vel::prefs().hasKey("learnedDEF1"));  // level 0 is never stored
  EXPECT_FALSE(vel::prefs().hasKey("learnedHP5"));   // the fifth skills are not remembered
  EXPECT_FALSE(vel::prefs().hasKey("learnedATK5"));
  EXPECT_EQ(vel::prefs().getInt("lastEnergy"), -1);  // not a status change
}

TEST_F(PlayerChangesTest, BuildResetWithADamagedSkillFileChangesNothing) {
  // The reset touches two files, so the skills must be read successfully before the player is
  // written. Otherwise the points would be refunded while the skill file stayed as it was.
  SaveSystem::saveRecord(levelTenWithFivePointsLeft(false));
  {
    // The inner block closes the stream, so the bytes are in the file before the reset reads it.
    std::ofstream out(file("skill.wps"), std::ios::binary);
    out << "damaged";
  }
  std::string player = readBytes(file("player.wps"));
  EXPECT_THROW(SaveSystem::PlayerStatusSkillReset(), SaveFileError);
  EXPECT_EQ(readBytes(file("player.wps")), player);
  EXPECT_EQ(readBytes(file("skill.wps")), "damaged");
}

// ---- LearnNewSkill ----

TEST_F(PlayerChangesTest, EachNameRaisesItsOwnSkill) {
  // The names stand in the field order of SkillData. Every skill ends at a different level, so a
  // name that raised the wrong field would show. No skill record is saved first, so hp1 reaching 1
  // after one call also shows that levels start at 0.
  const char* names[] = {"hp1",  "hp2",  "hp3",  "hp4",  "hp5",  "atk1", "atk2",
                         "atk3", "atk4", "atk5", "def1", "def2", "def3", "def4",
                         "def5", "spd1", "spd2", "spd3", "spd4", "spd5"};
  // Learning the i-th name i + 1 times gives the levels 1..20 in field order.
  for (int i = 0; i < 20; ++i) {
    for (int n = 0; n <= i; ++n) SaveSystem::LearnNewSkill(names[i]);
  }
  EXPECT_EQ(SaveSystem::LoadSkill(), skillsOneToTwenty());
}

TEST_F(PlayerChangesTest, AnUnknownNameChangesNoLevelButRewritesTheFile) {
  SkillData start{.skillHP2 = 1, .skillATK2 = 2, .skillSPD5 = kMax};
  SaveSystem::saveRecord(start);
  std::string before = readBytes(file("skill.wps"));
  // Names must match exactly: wrong case, a missing number, a field name, or a number outside 1 to
  // 5 raises nothing.
  for (const char* bad : {"atk6", "ATK1", "hp", "", "skillHP1", "spd0"}) {
    SCOPED_TRACE(bad);
    std::filesystem::remove(file("skill.wps"));
    SaveSystem::saveRecord(start);
    SaveSystem::LearnNewSkill(bad);
    EXPECT_EQ(SaveSystem::LoadSkill(), start);
    EXPECT_EQ(readBytes(file("skill.wps")), before);
  }
  SaveSystem::LearnNewSkill("spd5");  // no upper bound, but no wrap either
  EXPECT_EQ(SaveSystem::LoadSkill().skillSPD5, kMax);
}

// ---- getCountNewLevel ----

struct GainCase {
  int32_t exp;
  int32_t earned;
  int32_t gained;
  int32_t levelAfter;
};

// The gain is the level at exp + earned less the level at exp: 5 + 46 = 51 gives 4 - 1 = 3, and
// the way back gives -3. In the last case both levels are 100, so the gain is 0; the sum must not
// wrap round to -7.
const GainCase kGains[] = {
    {5, 46, 3, 4},  {5, 0, 0, 1},      {51, -46, -3, 1},
    {0, 24502995, 99, 100}, {kMax - 5, kMax, 0, 100},
};

TEST_F(PlayerChangesTest, CountNewLevelLeavesTheLookupOfTheGain) {
  for (const GainCase& c : kGains) {
    SCOPED_TRACE(c.exp);
    PlayerData p = SaveDefaults::newPlayer();
    p.exp = c.exp;
    SaveSystem::saveRecord(p);
    EXPECT_EQ(SaveSystem::getCountNewLevel(c.earned), c.gained);
    // The lookup now describes the level the gain would lead to, not that of the saved record:
    // after the first case it says 4 while the file still holds 5 experience, which is level 1.
    EXPECT_EQ(SaveSystem::generatedLevel, c.levelAfter);
    EXPECT_EQ(SaveSystem::LoadPlayer(), p);  // a question, not a change
  }
}

}  // namespace
