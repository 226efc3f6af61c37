/*
 * Checks the experience curves of the character and the pets, and the pet stats that grow with
 * level. Each curve can be read in two ways: through SaveSystem calls that pass results along in
 * shared static values, or through a pure lookup that returns level, start, span and position
 * together. In the shared form the level query has to come first, because the remaining, next and
 * stat calls work from what it stored. The tables sit on level boundaries, on negative experience
 * and at the int32 limit, where an off-by-one or an overflow would show.
 */
#include "data/level_curve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

namespace {

constexpr int32_t kInt32Max = std::numeric_limits<int32_t>::max();

class LevelLookups : public ::testing::Test {
 protected:
  // The lookup values are static and outlive a test. Resetting before and after keeps one test's
  // level from becoming another's starting point.
  void SetUp() override { SaveSystem::resetLevelLookups(); }
  void TearDown() override { SaveSystem::resetLevelLookups(); }
};

// ---- character curve ----

struct CharacterCase {
  int32_t exp;
  int32_t level;
  int32_t next;       // getNextExp: span of the level
  int32_t remaining;  // getRemainingExp: experience inside the level
  // Normally the level start plus the span: level 3 starts at 19 and costs 32, so it ends at 51.
  // Level 100 is the top and reports 1 for both span and end.
  int32_t end;        // selectedTotalNextExp
};

// Rows come in pairs around a boundary: 18 is the last point of level 2 and 19 the first of level
// 3. Negative experience stays on level 1 and keeps its negative value as the remaining part.
const CharacterCase kCharacterCases[] = {
    {0, 1, 6, 0, 6},
    {5, 1, 6, 5, 6},
    {6, 2, 13, 0, 19},
    {18, 2, 13, 12, 19},
    {19, 3, 32, 0, 51},
    {50, 3, 32, 31, 51},
    {51, 4, 69, 0, 120},
    {120, 5, 130, 0, 250},
    {2070, 10, 1005, 0, 3075},
    {36195, 20, 8005, 0, 44200},
    {1500870, 50, 125005, 0, 1625875},
    {23532690, 98, 941197, 941196, 23532691},
    {23532691, 99, 970304, 0, 24502995},
    {24502994, 99, 970304, 970303, 24502995},
    {24502995, 100, 1, 0, 1},
    {30000000, 100, 1, 30000000 - 24502995, 1},
    {kInt32Max, 100, 1, kInt32Max - 24502995, 1},
    {-1, 1, 6, -1, 6},
    {std::numeric_limits<int32_t>::min(), 1, 6, std::numeric_limits<int32_t>::min(), 6},
};

TEST_F(LevelLookups, CharacterCheckpointsThroughTheProtocol) {
  for (const CharacterCase& c : kCharacterCases) {
    SCOPED_TRACE(c.exp);
    // Must run before the other calls, which read the values it leaves behind.
    EXPECT_EQ(SaveSystem::getLevel(c.exp), c.level);
    EXPECT_EQ(SaveSystem::generatedLevel, c.level);
    EXPECT_EQ(SaveSystem::selectedLevel, c.level);
    EXPECT_EQ(SaveSystem::selectedTotalNextExp, c.end);
    // Called exactly once per getLevel, since a second call gives a different answer.
    EXPECT_EQ(SaveSystem::getRemainingExp(c.exp), c.remaining);
    EXPECT_EQ(SaveSystem::getNextExp(c.exp), c.next);
    EXPECT_EQ(SaveSystem::generatedNextExp, c.next);
    EXPECT_EQ(SaveSystem::getNextExp(0), c.next);  // as often as wanted
  }
}

TEST_F(LevelLookups, PureCharacterLookupAgreesWithTheProtocol) {
  for (const CharacterCase& c : kCharacterCases) {
    SCOPED_TRACE(c.exp);
    LevelPosition p = characterLevelAt(c.exp);
    EXPECT_EQ(p.level, c.level);
    EXPECT_EQ(p.span, c.next);
    EXPECT_EQ(p.position, c.remaining);
    // Taking the position off the experience gives the level start, as in 18 - 12 = 6. Above the
    // cap it stays at 24502995 however large the experience is.
    EXPECT_EQ(p.start, c.level == 1 ? 0 : c.exp - c.remaining);
  }
  // The pure lookup leaves the shared values alone.
  EXPECT_EQ(SaveSystem::generatedLevel, 1);
  EXPECT_EQ(SaveSystem::selectedTotalNextExp, 0);
}

TEST_F(LevelLookups, SecondRemainingCallReturnsTheLevelStart) {
  SaveSystem::getLevel(30);  // level 3, starts at 19
  EXPECT_EQ(SaveSystem::getRemainingExp(30), 11);
  // The first result acts as though it replaced the stored start: 30 - 19 = 11, then 30 - 11 = 19.
  // Callers have to keep the first answer.
  EXPECT_EQ(SaveSystem::getRemainingExp(30), 19);
}

TEST_F(LevelLookups, ValuesAtProgramStart) {
  EXPECT_EQ(SaveSystem::generatedNextExp, 1);
  EXPECT_EQ(SaveSystem::selectedNextExp, 0);
  EXPECT_EQ(SaveSystem::generatedPetLevel, 1);
  EXPECT_EQ(SaveSystem::generatedPetNextExp, 1);
  EXPECT_EQ(SaveSystem::selectedPetTotalNextExp, 0);
  // getNextExp before any query copies the start value.
  EXPECT_EQ(SaveSystem::getNextExp(0), 0);
}

TEST(LevelCurve, CharacterStepsAreCubePlusFive) {
  for (int i = 1; i <= 99; ++i) {
    EXPECT_EQ(characterStepCost(i), i * i * i + 5) << i;
  }
  // Steps exist for 1 to 99 only. Outside that range the cost is 0, not the value of the cube
  // formula.
  EXPECT_EQ(characterStepCost(0), 0);
  EXPECT_EQ(characterStepCost(100), 0);
}

// ---- pet curve ----

struct PetCase {
  int32_t exp;
  int32_t level;
  int32_t next;
  int32_t remaining;
};

// Each start is the sum of the steps before it: 7 + 27 + 113 = 147 begins level 4. The int32 range
// ends inside level 96, so no higher pet level can be reached.
const PetCase kPetCases[] = {
    {0, 1, 7, 0},
    {6, 1, 7, 6},
    {7, 2, 27, 0},
    {33, 2, 27, 26},
    {34, 3, 113, 0},
    {147, 4, 347, 0},
    {494, 5, 839, 0},
    {20493, 10, 13339, 0},
    {750325, 20, 213339, 0},
    {2350824, 25, 520839, 0},
    {2871662, 25, 520839, 520838},
    {2871663, 26, 609307, 0},
    {-5, 1, 7, -5},
    {2118097801, 96, 113246216, 0},
    {kInt32Max, 96, 113246216, kInt32Max - 2118097801},
};

TEST_F(LevelLookups, PetCheckpointsThroughTheProtocol) {
  for (const PetCase& c : kPetCases) {
    SCOPED_TRACE(c.exp);
    EXPECT_EQ(SaveSystem::getPetLevel(c.exp), c.level);
    EXPECT_EQ(SaveSystem::selectedPetLevel, c.level);
    EXPECT_EQ(SaveSystem::getPetRemainingExp(c.exp), c.remaining);
    EXPECT_EQ(SaveSystem::getPetNextExp(c.exp), c.next);
    EXPECT_EQ(SaveSystem::generatedPetNextExp, c.next);
    LevelPosition p = petLevelAt(c.exp);
    EXPECT_EQ(p.level, c.level);
    EXPECT_EQ(p.span, c.next);
    EXPECT_EQ(p.position, c.remaining);
  }
  // Pet queries leave the character values alone.
  EXPECT_EQ(SaveSystem::generatedLevel, 1);
}

TEST_F(LevelLookups, PetTopOfTheRangeEndsBeyondInt32) {
  SaveSystem::getPetLevel(kInt32Max);
  // Level 97 would start at 2,231,344,017: the end of level 96 is pinned to the int32 top.
  EXPECT_EQ(SaveSystem::selectedPetTotalNextExp, kInt32Max);
  // The LL suffix makes the sum 64 bits wide. In int32 it would overflow, as the total lies above
  // 2147483647.
  EXPECT_EQ(2118097801LL + petStepCost(96), 2231344017LL);
}

struct PetStep {
  int i;
  int32_t cost;
  int32_t exact;  // ceil(4 i^4 / 3) + 5
};

// Steps where single-precision rounding decides the cost.
const PetStep kPetSteps[] = {
    {1, 7, 7},
    {2, 27, 27},
    {3, 113, 113},
    {4, 347, 347},
    {5, 839, 839},
    {51, 9020273, 9020273},
    {52, 9748826, 9748827},
    {61, 18461128, 18461127},
    {86, 72934432, 72934427},
};

TEST(LevelCurve, PetStepsFollowSinglePrecision) {
  for (const PetStep& s : kPetSteps) {
    EXPECT_EQ(petStepCost(s.i), s.cost) << s.i;
    int64_t q = int64_t{s.i} * s.i * s.i * s.i;
    // Adding 2 before the integer division by 3 rounds up: for step 2, 4 * 16 = 64, 66 / 3 = 22,
    // and 22 + 5 = 27.
    EXPECT_EQ((4 * q + 2) / 3 + 5, s.exact) << s.i;
  }
}

TEST(LevelCurve, PetStepsDriftFromExactOnlyFromStep52) {
  // Steps 52 to 99 are 48 in number, so two of them still match the exact formula. Any other count
  // means that the rounding has changed, which also moves the start of later pet levels.
  int differing = 0;
  for (int i = 1; i <= 99; ++i) {
    int64_t q = int64_t{i} * i * i * i;
    int64_t exact = (4 * q + 2) / 3 + 5;
    int64_t diff = petStepCost(i) - exact;
    if (diff != 0) {
      ++differing;
      EXPECT_GE(i, 52);
      EXPECT_GE(diff, -3) << i;
      EXPECT_LE(diff, 5) << i;
    }
  }
  EXPECT_EQ(differing, 46);
}

// ---- pet stats ----

struct StatCase {
  const char* type;
  int32_t base;
  int32_t petExp;
  int32_t stat;
};

// Growth is the base divided as an integer, then multiplied by level - 1. For atk -7 at level 3,
// -7 / 2 gives -3, and -7 + 2 * -3 = -13. Unknown types give 0, and the type name is
// case-sensitive.
const StatCase kStatCases[] = {
    {"hp", 15, 147, 24},   // level 4: 15 + 3 * 3
    {"atk", 3, 147, 6},    // level 4: 3 + 3 * 1
    {"def", 2, 34, 4},     // level 3: 2 + 2 * 1
    {"hp", 4, 0, 4},       // 4 / 5 = 0 at every level
    {"hp", 4, 2118097801, 4},
    {"atk", 3, 0, 3},      // level 1 is the base
    {"atk", -7, 34, -13},  // division truncates toward zero
    {"spd", 10, 147, 0},
    {"HP", 15, 147, 0},
    {"", 15, 147, 0},
    {"hp", kInt32Max, 2118097801, kInt32Max},  // pinned, never wrapped
};

TEST_F(LevelLookups, PetRealStatByType) {
  for (const StatCase& c : kStatCases) {
    SCOPED_TRACE(std::string(c.type) + " " + std::to_string(c.base));
    // The stat call takes no level. It uses the one left by this query, so leaving the line out
    // would compute the stat for the previous row's pet.
    SaveSystem::getPetLevel(c.petExp);
    EXPECT_EQ(SaveSystem::getPetRealStat(c.type, c.base), c.stat);
  }
}

}  // namespace
