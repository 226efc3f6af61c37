// The shield's and the hero body's numbers: what a monster shot costs, the "Wide Shield"
// scales, the aura lengths, the heals, the bounce off the shield and the event items.
#include "playfield/shield_rules.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

namespace Rules = playfield::ShieldRules;
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();

TEST(ShieldRules, AShotCostsItsAttackLessDefenceAtLeastOneLoweredByArmor) {
  struct Case {
    int32_t attack, def, armor, damage;
  };
  const Case cases[] = {
      {10, 12, 0, 1},   {10, 12, 5, 1},    {30, 10, 3, 17},  {30, 10, 1, 19},  {30, 10, 0, 20},
      {30, 10, 9, 15},  // above the table: level 5
      {11, 10, 0, 1},   {12, 10, 0, 2},    {kMax, kMin, 0, kMax}, {kMin, kMax, 0, 1}, {kMax, 0, 5, 1610612736},
      {kMax, kMin, 1, 2040109440},  // the product in single precision, rounded up
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.attack << " vs " << c.def << " armor " << c.armor);
    EXPECT_EQ(Rules::shotDamage(c.attack, c.def, c.armor), c.damage);
  }
}

TEST(ShieldRules, WideShieldAuraAndRecoveryByLevel) {
  EXPECT_FALSE(Rules::wideShieldScale(0));
  const vel::Vec3 scales[] = {{1.6f, 1.5f, 1}, {1.7f, 1.5f, 1}, {1.8f, 1.6f, 1}, {1.9f, 1.6f, 1}, {1.9f, 1.6f, 1}};
  for (int32_t level = 1; level <= 5; ++level) {
    const auto s = Rules::wideShieldScale(level);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->x, scales[level - 1].x);
    EXPECT_EQ(s->y, scales[level - 1].y);
    EXPECT_EQ(s->z, 1);
  }
  EXPECT_EQ(Rules::invincibleSeconds(1), 3);
  EXPECT_EQ(Rules::invincibleSeconds(2), 4);
  EXPECT_EQ(Rules::invincibleSeconds(3), 5);
  EXPECT_EQ(Rules::invincibleSeconds(4), 5);
  const int32_t heals[] = {2, 3, 4, 5, 7, 7};
  for (int32_t level = 1; level <= 6; ++level) EXPECT_EQ(Rules::counterRecoveryHeal(level), heals[level - 1]);
}

TEST(ShieldRules, TheBounceTurnsByWhereTheBallStruckUpToTheLargestAngle) {
  struct Case {
    float offset;  // contact x − shield x, in half widths
    float leftAt, angle;
  };
  const Case cases[] = {
      {-1, 0, 75},   // the left edge: 75 to the left
      {1, 0, -75},   // the right edge
      {0, 20, 20},   // the centre keeps the angle
      {0, -80, -75}, // but not beyond the largest
      {-0.5f, 0, 37.5f}, {-0.5f, 60, 75}, {0.5f, -60, -75}, {-2, 0, 75},
  };
  const float width = 1.6f, shieldX = 0.3f;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.offset << " from " << c.leftAt);
    EXPECT_NEAR(Rules::bounceAngle(c.leftAt, shieldX, shieldX + c.offset * width / 2, width, 75), c.angle, 1e-4f);
  }
}

TEST(ShieldRules, TheEventItemsByDrawAndLocation) {
  EXPECT_EQ(Rules::eventItem("christmas", 1), 123);
  EXPECT_EQ(Rules::eventItem("christmas", 4), 126);
  EXPECT_EQ(Rules::eventItem("easter", 1), 131);
  EXPECT_EQ(Rules::eventItem("easter", 4), 134);
  EXPECT_FALSE(Rules::eventItem("grassland", 2));
  EXPECT_FALSE(Rules::eventItem("christmas", 0));
  EXPECT_FALSE(Rules::eventItem("easter", 5));
}

}  // namespace
