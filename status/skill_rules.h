#pragma once
// The four skill trees of the build popup as rules: their skills' max levels and gold
// costs, whether a skill may take its next level now, and which texts describe it at a
// level. Pure: the status screen loads the records and calls these.
//
//   const SkillRules::Tree& atk = *SkillRules::tree("atk");
//   if (SkillRules::canLearn(player, skills, atk, 1)) ...   // "More Attack"
//   SkillRules::Texts t = SkillRules::texts(atk, 1, level, prefInt(PrefKey::learned("ATK", 1)));
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "data/records.h"

namespace SkillRules {

inline constexpr int kSkillsPerTree = 4;

// One tree: the stat whose allocated points unlock it, and its four skills.
struct Tree {
  std::string_view type;                       // "hp", "atk", "def" or "spd" (skillType, LearnNewSkill's prefix)
  std::string_view keyPart;                    // "HP", "ATK", "DEF" or "SPD": text keys and "learned" memories
  std::string_view allocatedLabel;             // "Allocated HP point:" ...
  int32_t PlayerData::*stat;                   // the base stat
  int32_t statBase;                            // its new-player value
  int32_t statPerPoint;                        // what one stat point adds to it
  int32_t SkillData::*levels[kSkillsPerTree];  // skills 1..4
};

// The trees in the order of their buttons: HP, ATK, DEF, SPD.
std::span<const Tree> trees();
// The tree of a skillType, or nullptr.
const Tree* tree(std::string_view type);

// The max level of skill 1..4 (5, 5, 4, 3; the same in every tree); 0 for another number.
int32_t maxLevel(int number);
// Gold for reaching `level` of skill `number` (the same in every tree); nothing where
// the skill has no such level.
std::optional<int32_t> cost(int number, int32_t level);
// Allocated points a skill needs at every level: 5, 15, 25 or 50 for skills 1..4.
int32_t pointsNeeded(int number);

// The tree's allocated points from the base stats: (hp - 20) / 5 for HP, stat - 1
// otherwise (integer division).
int32_t allocatedPoints(const PlayerData& player, const Tree& tree);

// A skill's level as stored, and as the screen reads it: below 0 as 0, at or above the
// max as the max (only a damaged file holds either).
int32_t storedLevel(const SkillData& skills, const Tree& tree, int number);
int32_t level(const SkillData& skills, const Tree& tree, int number);

// Whether skill `number` of the tree may go to its next level now: below its max, the
// tree's allocated points at least pointsNeeded, the gold at least the next level's
// cost (also when the learned-level memory makes that level free), and for the first
// level of skills 2 to 4 the previous skill at level 1 or more.
bool canLearn(const PlayerData& player, const SkillData& skills, const Tree& tree, int number);

// The name LearnNewSkill raises: "hp1" ... "spd4".
std::string learnName(const Tree& tree, int number);

// The text keys that describe skill `number` at a level (as level() reads it), with the
// learned-level memory of that skill; "" for an empty text.
struct Texts {
  std::string nameKey;     // the name; the level label follows it after a space
  std::string levelKey;    // "skillLevel1" ... "skillLevelMax"
  std::string reqKey;      // the unlock requirement
  std::string effectKey;   // the effect at that level
  std::string upgradeKey;  // what the next level changes
  std::string costKey;     // the next level's cost, "skillCostNO" at the max, "costPurcased" when remembered
};
Texts texts(const Tree& tree, int number, int32_t level, int32_t memory);

// Whether reaching the next level is free because an earlier one was paid for before a
// reset: the memory at least level + 1, below the max.
bool remembered(int number, int32_t level, int32_t memory);

}  // namespace SkillRules
