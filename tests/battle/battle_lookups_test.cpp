// The battle's small lookup tables: result slots, shot sprites, burst colours, skill icons.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <string>

#include "battle/result_slots.h"
#include "battle/skill_icons.h"
#include "data/battle_sprite_paths.h"

namespace {

// Pins down small lookups without loading a battle. The result slots are a value of four ids in
// which -1 marks a free place; withFound returns the new slots, so the calls are chained by
// assigning the result back. The icon lookup gives an optional index into the sprite list and is
// checked through the field name found there.
TEST(ResultSlots, FindsFillTheFreeSlotsThenDropTheOldest) {
  ResultSlots::Slots slots = ResultSlots::kEmpty;
  slots = ResultSlots::withFound(slots, 10);
  EXPECT_EQ(slots, (ResultSlots::Slots{10, -1, -1, -1}));
  // 11, 12 and 13 take the free places; 14 finds none, so 10 drops out and the rest move up.
  for (int32_t id : {11, 12, 13, 14}) slots = ResultSlots::withFound(slots, id);
  EXPECT_EQ(slots, (ResultSlots::Slots{11, 12, 13, 14}));
  slots = ResultSlots::withFound(slots, 0);  // catalogue id 0 is a find like any other
  EXPECT_EQ(slots, (ResultSlots::Slots{12, 13, 14, 0}));
}

TEST(ResultSlots, AFreeSlotBetweenTakenOnesIsFilledFirst) {
  EXPECT_EQ(ResultSlots::withFound({5, -1, 7, -1}, 9), (ResultSlots::Slots{5, 9, 7, -1}));
}

TEST(SkillIcons, FourteenKeysHaveAnIconThePassiveAndUnknownOnesNone) {
  const auto icons = BattleSpritePaths::skillIcons();
  const std::pair<const char*, const char*> named[] = {
      {"hp1", "skillIconHP1"},   {"hp2", "skillIconHP2"},   {"hp3", "skillIconHP3"},   {"hp4", "skillIconHP4"},
      {"atk2", "skillIconATK2"}, {"atk3", "skillIconATK3"}, {"atk4", "skillIconATK4"}, {"def2", "skillIconDEF2"},
      {"def3", "skillIconDEF3"}, {"def4", "skillIconDEF4"}, {"spd1", "skillIconSPD1"}, {"spd2", "skillIconSPD2"},
      {"spd3", "skillIconSPD3"}, {"spd4", "skillIconSPD4"},
  };
  for (const auto& [key, field] : named) {
    // The result must be tested before it is used as an index, since a key without an icon gives
    // none.
    const auto i = SkillIcons::iconFor(key);
    ASSERT_TRUE(i) << key;
    EXPECT_EQ(icons[*i].field, field) << key;
  }
  // "HP1" is among them because the keys are matched with their case.
  for (const char* key : {"atk1", "def1", "hp5", "HP1", "", "revive"}) EXPECT_FALSE(SkillIcons::iconFor(key)) << key;
}

}  // namespace
