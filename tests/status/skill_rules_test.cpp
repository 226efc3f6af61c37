// The skill trees' rules without a scene: when a skill may take its next level, and
// which texts describe it at each level.
#include "status/skill_rules.h"

#include <gtest/gtest.h>

#include "data/localization_data.h"

namespace {

using SkillRules::Tree;

// Checks the skill rules as plain functions of player stats, saved levels and a tree looked up by
// its type. The requirement table fixes when the next level may be taken: enough points, the
// previous skill for a first level, the gold on hand and a level below the maximum. The text
// tables fix which keys describe a skill at a level, given the level already paid for. A final
// sweep looks the resulting keys up in the text table, so a key built wrongly cannot go unnoticed.
const Tree& tree(std::string_view type) { return *SkillRules::tree(type); }

// Base stats and gold (the new player has 20, 1, 1, 1 and 100).
PlayerData hero(int32_t hp, int32_t atk, int32_t def, int32_t spd, int32_t gold) {
  // Fields not named keep their defaults, so a case depends on these five values alone.
  return PlayerData{.hp = hp, .atk = atk, .def = def, .spd = spd, .gold = gold};
}
// More than the 500000 of the dearest step checked here, so a refusal in a rich case is never
// about gold.
constexpr int32_t kRich = 1'000'000;

// One call of canLearn: the skill is given by tree and number from 1, and `skills` holds the
// levels before learning.
struct RequirementCase {
  const char* name;
  std::string_view tree;
  int number;
  PlayerData player;
  SkillData skills;
  bool learnable;
};

// Most limits come in pairs, one short and just enough: 5, 15, 25 and 50 points for skills 1 to 4.
// HP counts in steps of five above 20, so 44 gives 24 / 5 = 4 points and 45 gives 5. In the case
// of skill 4 at its max, HP 300 gives 56 points, so the maximum alone refuses it.
const RequirementCase kRequirements[] = {
    {"new player", "atk", 1, hero(20, 1, 1, 1, 100), {}, false},
    {"HP 44 is 4 points", "hp", 1, hero(44, 1, 1, 1, 100), {}, false},
    {"HP 45 is 5 points", "hp", 1, hero(45, 1, 1, 1, 100), {}, true},
    {"4 points for skill 1", "atk", 1, hero(20, 5, 1, 1, 100), {}, false},
    {"5 points for skill 1", "atk", 1, hero(20, 6, 1, 1, 100), {}, true},
    {"14 points for skill 2", "def", 2, hero(20, 1, 15, 1, kRich), {.skillDEF1 = 1}, false},
    {"15 points for skill 2", "def", 2, hero(20, 1, 16, 1, kRich), {.skillDEF1 = 1}, true},
    {"24 points for skill 3", "spd", 3, hero(20, 1, 1, 25, kRich), {.skillSPD2 = 1}, false},
    {"25 points for skill 3", "spd", 3, hero(20, 1, 1, 26, kRich), {.skillSPD2 = 1}, true},
    {"49 points for skill 4", "atk", 4, hero(20, 50, 1, 1, kRich), {.skillATK3 = 1}, false},
    {"50 points for skill 4", "atk", 4, hero(20, 51, 1, 1, kRich), {.skillATK3 = 1}, true},
    {"gold one short of the cost", "atk", 1, hero(20, 6, 1, 1, 99), {}, false},
    {"gold at the cost of level 2", "atk", 1, hero(20, 6, 1, 1, 2500), {.skillATK1 = 1}, true},
    {"skill 2 with skill 1 at 0", "atk", 2, hero(20, 16, 1, 1, kRich), {}, false},
    {"skill 2 with skill 1 at 1", "atk", 2, hero(20, 16, 1, 1, kRich), {.skillATK1 = 1}, true},
    {"14 points for skill 2 at level 2", "atk", 2, hero(20, 15, 1, 1, kRich), {.skillATK1 = 1, .skillATK2 = 2}, false},
    {"a later level needs no previous skill", "atk", 2, hero(20, 16, 1, 1, kRich), {.skillATK2 = 2}, true},
    {"skill 4 at its max 3", "hp", 4, hero(300, 1, 1, 1, kRich), {.skillHP3 = 1, .skillHP4 = 3}, false},
    {"skill 1 at its max 5", "atk", 1, hero(20, 6, 1, 1, kRich), {.skillATK1 = 5}, false},
    {"a damaged level above the max", "atk", 1, hero(20, 6, 1, 1, kRich), {.skillATK1 = 9}, false},
    {"a damaged level below 0 learns as from 0", "atk", 1, hero(20, 6, 1, 1, 100), {.skillATK1 = -4}, true},
    {"HP below 20 has no points", "hp", 1, hero(10, 1, 1, 1, kRich), {}, false},
};

TEST(SkillRequirement, Table) {
  for (const RequirementCase& c : kRequirements) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(SkillRules::canLearn(c.player, c.skills, tree(c.tree), c.number), c.learnable);
  }
}

TEST(SkillRequirement, AllocatedPointsAndTheTables) {
  const PlayerData p{.hp = 49, .atk = 8, .def = 1, .spd = 0};
  // The division drops the remainder: 29 / 5 = 5, so four HP are not yet another point.
  EXPECT_EQ(SkillRules::allocatedPoints(p, tree("hp")), 5);  // (49 - 20) / 5
  EXPECT_EQ(SkillRules::allocatedPoints(p, tree("atk")), 7);
  EXPECT_EQ(SkillRules::allocatedPoints(p, tree("def")), 0);
  // A stat below its base gives a negative count and is not raised to 0, which still falls short
  // of any requirement.
  EXPECT_EQ(SkillRules::allocatedPoints(p, tree("spd")), -1);
  EXPECT_EQ(SkillRules::maxLevel(1), 5);
  EXPECT_EQ(SkillRules::maxLevel(2), 5);
  EXPECT_EQ(SkillRules::maxLevel(3), 4);
  EXPECT_EQ(SkillRules::maxLevel(4), 3);
  // The second argument is the level being bought, from 1, not the level already held.
  EXPECT_EQ(SkillRules::cost(1, 1), 100);
  EXPECT_EQ(SkillRules::cost(1, 5), 75000);
  EXPECT_EQ(SkillRules::cost(3, 4), 250000);
  EXPECT_EQ(SkillRules::cost(4, 3), 500000);
  // Outside 1 to the skill's maximum there is no price at all, so a caller cannot mistake it for a
  // free level.
  EXPECT_EQ(SkillRules::cost(3, 5), std::nullopt);
  EXPECT_EQ(SkillRules::cost(4, 4), std::nullopt);
  EXPECT_EQ(SkillRules::cost(1, 0), std::nullopt);
  EXPECT_EQ(SkillRules::learnName(tree("spd"), 4), "spd4");
}

// One state of the popup's texts. `level` is the level held now and `memory` the highest level
// paid for before a reset.
struct TextCase {
  std::string_view tree;
  int number;
  int32_t level;
  int32_t memory;
  const char* name;     // as the popup shows it
  const char* effect;   // its key
  const char* upgrade;  // its key, "" for none
  const char* cost;     // the text
};

// Level 0 already reads "Lv.1", as it previews the first level, but it has no upgrade text. The
// next level is free when it lies within the memory: at level 2 a memory of 3 says "Purchased",
// and a memory of 2 gives the price again. At the maximum the dash wins even over a memory of 9.
const TextCase kTexts[] = {
    {"atk", 1, 0, 0, "More Attack Lv.1", "skillEff1ATK", "", "Cost: 100 Gold."},
    {"atk", 1, 1, 0, "More Attack Lv.1", "skillEff1ATK", "skillEff1ATK_LV2", "Cost: 2.500 Gold."},
    {"atk", 1, 2, 0, "More Attack Lv.2", "skillEff1ATKLV2", "skillEff1ATK_LV3", "Cost: 10.000 Gold."},
    {"atk", 1, 4, 0, "More Attack Lv.4", "skillEff1ATKLV4", "skillEff1ATK_LV5", "Cost: 75.000 Gold."},
    {"atk", 1, 5, 0, "More Attack Lv.Max", "skillEff1ATKLV5", "", "Cost: -"},
    {"atk", 4, 2, 0, "Double Damage Lv.2", "skillEff4ATKLV2", "skillEff4ATK_LV3", "Cost: 500.000 Gold."},
    {"hp", 1, 0, 1, "Counter Recovery Lv.1", "skillEff1HP", "", "Cost: Purchased"},
    {"def", 1, 2, 3, "More Defence Lv.2", "skillEff1DEFLV2", "skillEff1DEF_LV3", "Cost: Purchased"},
    {"def", 1, 2, 2, "More Defence Lv.2", "skillEff1DEFLV2", "skillEff1DEF_LV3", "Cost: 10.000 Gold."},
    {"spd", 3, 4, 9, "Break Ball Lv.Max", "skillEff3SPDLV4", "", "Cost: -"},
};

TEST(SkillTexts, ByLevelAndMemory) {
  using LocalizationData::getText;
  for (const TextCase& c : kTexts) {
    SCOPED_TRACE(std::string(c.tree) + std::to_string(c.number) + " at " + std::to_string(c.level) + ", memory " +
                 std::to_string(c.memory));
    const SkillRules::Texts t = SkillRules::texts(tree(c.tree), c.number, c.level, c.memory);
    // The name and the level are separate keys, so one name entry serves all levels of a skill.
    EXPECT_EQ(getText(t.nameKey) + " " + getText(t.levelKey), c.name);
    EXPECT_EQ(t.effectKey, c.effect);
    EXPECT_EQ(t.upgradeKey, c.upgrade);
    // The cost is a key as well, so each price needs its own entry in the text table.
    EXPECT_EQ(getText(t.costKey), c.cost);
    // The requirement text depends on the skill and its tree, not on the level or the memory.
    EXPECT_EQ(t.reqKey, "skillReq" + std::to_string(c.number) + std::string(tree(c.tree).keyPart));
  }
}

TEST(SkillTexts, EveryKeyTheSelectionCanProduceIsInTheTextTable) {
  for (const Tree& t : SkillRules::trees()) {
    for (int n = 1; n <= SkillRules::kSkillsPerTree; ++n) {
      for (int32_t level = 0; level <= SkillRules::maxLevel(n); ++level) {
        // Memory runs over the whole range, including values below the current level. For maxima
        // of 5, 5, 4 and 3 that makes 36 + 36 + 25 + 16 = 113 states per tree.
        for (int32_t memory = 0; memory <= SkillRules::maxLevel(n); ++memory) {
          const SkillRules::Texts x = SkillRules::texts(t, n, level, memory);
          for (const std::string& key : {x.nameKey, x.levelKey, x.reqKey, x.effectKey, x.upgradeKey, x.costKey}) {
            // An empty key means no text, as with the upgrade of an unlearned skill, so there is
            // nothing to look up.
            if (!key.empty()) {
              EXPECT_NE(LocalizationData::getText(key), "") << key;
            }
          }
        }
      }
    }
  }
}

}  // namespace
