/*
 * Turns an achievement row number into its names, progress and reward by splitting it into a
 * location and a kind, each looked up in a constant table. Progress is computed afresh from the
 * quest and stage records on every call, and nothing is stored here. Row arguments are not
 * range-checked, so callers must pass 0 to 41.
 */
#include "title/achievement_table.h"

#include "data/localization_data.h"

namespace AchievementTable {
namespace {

using QuestTable::RewardLine;

// The order is fixed by saved data: a row number, which also indexes the saved claims, is derived
// from the position here. Location n uses kill slots 2n - 2 and 2n - 1.
const Location kLocationRows[] = {
    {"grass", "Grass", &StageData::stage1, {0, 1}, {"slimeBig", "batBig"}},
    {"forest", "Forest", &StageData::stage2, {2, 3}, {"mushroomBig", "snakeBig"}},
    {"river", "River", &StageData::stage3, {4, 5}, {"fishBig", "crabBig"}},
    {"desert", "Desert", &StageData::stage4, {6, 7}, {"wormBig", "scorpioBig"}},
    {"snow", "Snow", &StageData::stage5, {8, 9}, {"walrus", "polarBig"}},
    {"grave", "Grave", &StageData::stage6, {10, 11}, {"ghostBig", "skullBig"}},
    {"cave", "Cave", &StageData::stage7, {12, 13}, {"moleBig", "mandrakeBig"}},
};

// Element k - 1 describes kind k. Each kind sets just one of the three amounts, which rewardText()
// relies on; the kill kinds leave the stage at 0 because it is not read for them.
constexpr Kind kKinds[] = {
    {Condition::StageCleared, 5, 10, 0, 0, RewardLine::Energy, "reward_get_energy"},
    {Condition::StageCleared, 10, 0, 20, 0, RewardLine::Gem, "reward_get_gem"},
    {Condition::StageCleared, 15, 0, 0, 5000, RewardLine::Gold, "reward_get_gold"},
    {Condition::StageCleared, 20, 0, 25, 0, RewardLine::Gem, "reward_get_gem"},
    {Condition::Kills, 0, 0, 30, 0, RewardLine::Gem, "reward_get_gem"},
    {Condition::Kills, 0, 0, 30, 0, RewardLine::Gem, "reward_get_gem"},
};

int32_t element(const std::vector<int32_t>& values, int index) {
  return index >= 0 && static_cast<std::size_t>(index) < values.size() ? values[static_cast<std::size_t>(index)] : 0;
}

}  // namespace

std::span<const Location> locations() { return kLocationRows; }
std::span<const Kind> kinds() { return kKinds; }

std::string titleKey(int row) {
  return "achievement_" + std::string(kLocationRows[locationOf(row) - 1].titleName) + "_" + std::to_string(kOf(row));
}

std::string rowName(int row) {
  return std::to_string(kOf(row)) + std::string(kLocationRows[locationOf(row) - 1].rowName);
}

std::string claimName(int row) { return "buttonGetAchieve" + rowName(row); }

// Compares against the generated names, so the format lives in claimName() alone and an unknown
// name yields none.
std::optional<int> rowOfClaim(std::string_view name) {
  for (int row = 0; row < kRows; ++row)
    if (claimName(row) == name) return row;
  return std::nullopt;
}

Reading read(int row, const QuestData& quest, const StageData& stages) {
  const Location& location = kLocationRows[locationOf(row) - 1];
  const Kind& kind = kKinds[kOf(row) - 1];
  if (kind.condition == Condition::StageCleared) {
    const bool cleared = element(stages.*(location.stars), kind.stage - 1) >= 1;
    return {cleared, cleared ? "1 / 1" : "0 / 1"};
  }
  // Kinds 5 and 6 select slots 0 and 1 of the pair. Row 11 is location 2, kind 6, so it reads
  // killSlots[1] = 3, the count for snakeBig.
  const int32_t kills = element(quest.other, location.killSlots[kOf(row) - 5]);
  return {kills >= kKillTarget, std::to_string(kills) + " / " + std::to_string(kKillTarget)};
}

bool claimable(int row, const QuestData& quest, const StageData& stages) {
  return read(row, quest, stages).met && element(quest.progress, row) == 0;
}

std::string rewardText(int row) {
  const Kind& kind = kKinds[kOf(row) - 1];
  // The sum picks out the one amount that is not zero.
  const int32_t amount = kind.energy + kind.gems + kind.gold;
  return std::to_string(amount) + " " + LocalizationData::getText(kind.unitKey);
}

}  // namespace AchievementTable
