/*
 * Checks the bonus that enhancement levels add to a stat, first as a plain function of stat, grade
 * and level, then through ItemStats::enhancedStat, which adds it to what an owned item has itself.
 * The grid fixes levels 1 to 5, and the tests after it cover level zero, higher and negative
 * levels, unknown names and the limits of int32_t.
 */
#include "data/enhancement_bonus.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace {

using SaveSystem::getStatusAddedPlus;

struct GradeRow {
  const char* grade;
  int32_t hp[5];     // levels 1..5
  int32_t other[5];  // "atk", "def" and "spd", levels 1..5
};

// The hp values are the level times the grade plus one, so grade 3 at level 5 gives 20. The other
// stats rise evenly except in grades 2 and 4, which jump by one more between levels 3 and 4: grade
// 2 goes 2, 3, 4 and then 6.
constexpr GradeRow kGrid[] = {
    {"1", {2, 4, 6, 8, 10}, {1, 2, 3, 4, 5}},
    {"2", {3, 6, 9, 12, 15}, {2, 3, 4, 6, 7}},
    {"3", {4, 8, 12, 16, 20}, {3, 6, 9, 12, 15}},
    {"4", {5, 10, 15, 20, 25}, {3, 5, 7, 10, 12}},
    {"5", {6, 12, 18, 24, 30}, {4, 8, 12, 16, 20}},
};

TEST(EnhancementBonusTest, ValueGrid) {
  for (const GradeRow& row : kGrid) {
    for (int p = 1; p <= 5; ++p) {
      SCOPED_TRACE(std::string("grade ") + row.grade + " level " + std::to_string(p));
      EXPECT_EQ(getStatusAddedPlus("hp", row.grade, p), row.hp[p - 1]);
      for (const char* stat : {"atk", "def", "spd"})
        EXPECT_EQ(getStatusAddedPlus(stat, row.grade, p), row.other[p - 1]) << stat;
    }
  }
}

// Grades 2 and 4 need a case of their own here, as their values at level 1 already hold an extra
// one that must not show at level 0.
TEST(EnhancementBonusTest, LevelZeroAddsNothing) {
  for (const GradeRow& row : kGrid)
    for (const char* stat : {"hp", "atk", "def", "spd"})
      EXPECT_EQ(getStatusAddedPlus(stat, row.grade, 0), 0) << row.grade << stat;
}

TEST(EnhancementBonusTest, HigherLevelsKeepTheStepOfTwo) {
  // From level 4 on grade 2 gives the level plus 2, here 12, and grade 4 gives twice the level
  // plus 2, here 22.
  EXPECT_EQ(getStatusAddedPlus("atk", "2", 10), 12);
  EXPECT_EQ(getStatusAddedPlus("def", "4", 10), 22);
  EXPECT_EQ(getStatusAddedPlus("hp", "5", 10), 60);
}

TEST(EnhancementBonusTest, UnknownGradeOrStatGivesZero) {
  // Grades are matched as whole texts and not read as numbers, so "5 " and "10" are unknown. Stat
  // names are case sensitive as well.
  for (const char* grade : {"0", "6", "", "10", "5 ", " 5", "a"})
    for (const char* stat : {"hp", "atk", "def", "spd"})
      EXPECT_EQ(getStatusAddedPlus(stat, grade, 3), 0) << '"' << grade << '"' << stat;
  for (const char* stat : {"", "HP", "Atk", "speed", "hp ", "exp"})
    EXPECT_EQ(getStatusAddedPlus(stat, "5", 3), 0) << '"' << stat << '"';
}

// Negative levels never arise in play but can be read from a file: the formula applies
// as it stands, without the small step of grades 2 and 4.
TEST(EnhancementBonusTest, NegativeLevel) {
  EXPECT_EQ(getStatusAddedPlus("hp", "3", -2), -8);
  // Grade 2 gives the bare level, -2, and grade 4 below gives twice the level, again -2, both
  // without the extra one or two.
  EXPECT_EQ(getStatusAddedPlus("atk", "2", -2), -2);
  EXPECT_EQ(getStatusAddedPlus("spd", "4", -1), -2);
  EXPECT_EQ(getStatusAddedPlus("def", "5", -3), -12);
}

TEST(EnhancementBonusTest, HugeLevelsSaturateInsteadOfWrapping) {
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
  constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
  EXPECT_EQ(getStatusAddedPlus("hp", "5", kMax), kMax);
  EXPECT_EQ(getStatusAddedPlus("atk", "4", kMax), kMax);
  EXPECT_EQ(getStatusAddedPlus("atk", "2", kMax), kMax);  // p + 2 overflows too
  EXPECT_EQ(getStatusAddedPlus("atk", "1", kMax), kMax);
  EXPECT_EQ(getStatusAddedPlus("hp", "2", kMin), kMin);
  EXPECT_EQ(getStatusAddedPlus("def", "5", kMin), kMin);
  // This gives 2147483646, one below the maximum, and must come out exact rather than clamped.
  EXPECT_EQ(getStatusAddedPlus("hp", "5", kMax / 6), kMax / 6 * 6);  // the largest exact value
}

// What an owned item adds, stat by stat: enhancement only where the item has the stat.
struct ItemStatCase {
  const char* what;
  const char* grade;
  int32_t own[4];   // hpup, atkup, defup, spdup
  int32_t plus;
  int32_t added[4];
};

TEST(EnhancedItemStat, EnhancementOnlyWhereTheItemHasTheStat) {
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
  // The ball at +3 in grade 2 gains 4 on each stat it has: atk 4 + 4 = 8 and spd 2 + 4 = 6, while
  // hp and def stay 0. The shield at +2 gains 6 hp and 3 def. A stat of -5 counts as 0, not as -5
  // plus a bonus.
  const ItemStatCase cases[] = {
      {"Slime Ball +3", "2", {0, 4, 0, 2}, 3, {0, 8, 0, 6}},
      {"Slime Shield +2", "2", {8, 0, 4, 0}, 2, {14, 0, 7, 0}},
      {"not enhanced", "5", {30, 8, 10, 0}, 0, {30, 8, 10, 0}},
      {"a damaged negative stat adds nothing", "3", {-5, 2, 0, 0}, 4, {0, 14, 0, 0}},
      {"an unknown grade adds no bonus", "9", {5, 5, 5, 5}, 4, {5, 5, 5, 5}},
      {"saturates", "5", {kMax, 1, 0, 0}, 10, {kMax, 41, 0, 0}},
  };
  const char* stats[] = {"hp", "atk", "def", "spd"};
  for (const auto& c : cases) {
    ItemOwn item;
    item.grade = c.grade;
    item.hpup = c.own[0];
    item.atkup = c.own[1];
    item.defup = c.own[2];
    item.spdup = c.own[3];
    item.plusStat = c.plus;
    for (int i = 0; i < 4; ++i) EXPECT_EQ(ItemStats::enhancedStat(item, stats[i]), c.added[i]) << c.what << " " << stats[i];
    EXPECT_EQ(ItemStats::enhancedStat(item, "HP"), 0) << c.what;
  }
}

}  // namespace
