/*
 * Answers what a skill costs, whether it can be learned and which text keys describe it, from
 * constant tables and the records passed in. Skill numbers start at 1, so 1 is subtracted to index
 * a table; the table lookups answer a number outside the range with 0 or no value. Member pointers
 * in each tree lead to its stat and levels, so one set of functions serves every tree.
 */
#include "status/skill_rules.h"

#include <algorithm>
#include <array>

namespace SkillRules {
namespace {

constexpr Tree kTrees[] = {
    {"hp", "HP", "Allocated HP point:", &PlayerData::hp, 20, 5,
     {&SkillData::skillHP1, &SkillData::skillHP2, &SkillData::skillHP3, &SkillData::skillHP4}},
    {"atk", "ATK", "Allocated ATK point:", &PlayerData::atk, 1, 1,
     {&SkillData::skillATK1, &SkillData::skillATK2, &SkillData::skillATK3, &SkillData::skillATK4}},
    {"def", "DEF", "Allocated DEF point:", &PlayerData::def, 1, 1,
     {&SkillData::skillDEF1, &SkillData::skillDEF2, &SkillData::skillDEF3, &SkillData::skillDEF4}},
    {"spd", "SPD", "Allocated SPD point:", &PlayerData::spd, 1, 1,
     {&SkillData::skillSPD1, &SkillData::skillSPD2, &SkillData::skillSPD3, &SkillData::skillSPD4}},
};

constexpr int32_t kMaxLevels[kSkillsPerTree] = {5, 5, 4, 3};
constexpr int32_t kPointsNeeded[kSkillsPerTree] = {5, 15, 25, 50};
// SkillCostTable: gold for levels 1..5 of skills 1..4 (0 where the skill stops).
constexpr std::array<int32_t, 5> kCosts[kSkillsPerTree] = {
    {100, 2500, 10000, 50000, 75000},
    {10000, 30000, 60000, 90000, 120000},
    {50000, 100000, 175000, 250000, 0},
    {100000, 250000, 500000, 0, 0},
};

bool validNumber(int number) { return number >= 1 && number <= kSkillsPerTree; }

}  // namespace

std::span<const Tree> trees() { return kTrees; }

const Tree* tree(std::string_view type) {
  for (const Tree& t : kTrees)
    if (t.type == type) return &t;
  return nullptr;
}

int32_t maxLevel(int number) { return validNumber(number) ? kMaxLevels[number - 1] : 0; }

// An unknown number needs no check of its own: its max level is 0, so no level passes.
std::optional<int32_t> cost(int number, int32_t level) {
  if (level < 1 || level > maxLevel(number)) return std::nullopt;
  return kCosts[number - 1][static_cast<std::size_t>(level - 1)];
}

int32_t pointsNeeded(int number) { return validNumber(number) ? kPointsNeeded[number - 1] : 0; }

// The difference is taken in 64 bits so that it cannot overflow, and the division drops the
// remainder: hp 44 gives 24 / 5 = 4 points, hp 45 gives 5.
int32_t allocatedPoints(const PlayerData& player, const Tree& tree) {
  const int64_t above = int64_t{player.*(tree.stat)} - tree.statBase;
  return static_cast<int32_t>(above / tree.statPerPoint);
}

int32_t storedLevel(const SkillData& skills, const Tree& tree, int number) {
  return validNumber(number) ? skills.*(tree.levels[number - 1]) : 0;
}

int32_t level(const SkillData& skills, const Tree& tree, int number) {
  return std::clamp(storedLevel(skills, tree, number), 0, maxLevel(number));
}

bool canLearn(const PlayerData& player, const SkillData& skills, const Tree& tree, int number) {
  if (!validNumber(number)) return false;
  const int32_t now = level(skills, tree, number);
  if (now >= maxLevel(number)) return false;
  if (allocatedPoints(player, tree) < pointsNeeded(number)) return false;
  // The level is below the max here, so now + 1 has a cost and the optional can be read.
  if (player.gold < *cost(number, now + 1)) return false;
  // Only the first level asks for the previous skill; later levels do not look at it again.
  if (now == 0 && number > 1 && level(skills, tree, number - 1) < 1) return false;
  return true;
}

std::string learnName(const Tree& tree, int number) { return std::string(tree.type) + std::to_string(number); }

bool remembered(int number, int32_t level, int32_t memory) {
  // Level 2 with memory 3 is free, with memory 2 it is not.
  return level < maxLevel(number) && int64_t{memory} >= int64_t{level} + 1;
}

// For skill 1 of atk at level 2 the keys are skillLevel2, skillEff1ATKLV2, skillEff1ATK_LV3 and
// skillCost1UP3. Level 0 shares the level and effect keys of level 1 and has no upgrade key.
Texts texts(const Tree& tree, int number, int32_t level, int32_t memory) {
  const std::string n = std::to_string(number);
  const std::string skill = n + std::string(tree.keyPart);  // "1ATK"
  const int32_t max = maxLevel(number);
  Texts t;
  t.nameKey = "skillName" + skill;
  t.reqKey = "skillReq" + skill;
  if (level >= max) {
    t.levelKey = "skillLevelMax";
    t.effectKey = "skillEff" + skill + "LV" + std::to_string(max);
    t.costKey = "skillCostNO";
    return t;
  }
  t.levelKey = level <= 1 ? "skillLevel1" : "skillLevel" + std::to_string(level);
  t.effectKey = level <= 1 ? "skillEff" + skill : "skillEff" + skill + "LV" + std::to_string(level);
  if (level >= 1) t.upgradeKey = "skillEff" + skill + "_LV" + std::to_string(level + 1);
  t.costKey = level == 0 ? "skillCost" + n : "skillCost" + n + "UP" + std::to_string(level + 1);
  // Comes last, since it replaces the cost key chosen above.
  if (remembered(number, level, memory)) t.costKey = "costPurcased";
  return t;
}

}  // namespace SkillRules
