/*
 * Checks that each damage number from 1 to 255 has a sprite path of its own, that numbers outside
 * give an empty one, and that the skill icon fields come in a fixed order.
 */
#include "data/battle_sprite_paths.h"

#include <gtest/gtest.h>

#include <set>

namespace {

TEST(BattleSpritePaths, OneDistinctPathPerNumberAndNoneOutside) {
  std::set<std::string> paths;
  for (int32_t n = 1; n <= BattleSpritePaths::kDamageNumberCount; ++n) {
    const std::string p = BattleSpritePaths::damageNumber(n);
    EXPECT_FALSE(p.empty()) << n;
    paths.insert(p);
  }
  // The set drops duplicates, so 255 entries mean that no two numbers share a path.
  EXPECT_EQ(paths.size(), 255u);
  for (int32_t n : {0, -1, 256, INT32_MIN}) EXPECT_EQ(BattleSpritePaths::damageNumber(n), "") << n;
}

TEST(BattleSpritePaths, SkillIconsTreeByTree) {
  std::vector<std::string> fields;
  for (const auto& icon : BattleSpritePaths::skillIcons()) fields.emplace_back(icon.field);
  const std::vector<std::string> expected = {
      "skillIconHP1",  "skillIconHP2",  "skillIconHP3",  "skillIconHP4",  "skillIconATK1", "skillIconATK2",
      "skillIconATK3", "skillIconATK4", "skillIconDEF1", "skillIconDEF2", "skillIconDEF3", "skillIconDEF4",
      "skillIconSPD1", "skillIconSPD2", "skillIconSPD3", "skillIconSPD4"};
  // Comparing vectors makes the order count too: four icons of one stat before the next stat
  // begins.
  EXPECT_EQ(fields, expected);
}

}  // namespace
