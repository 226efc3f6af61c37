#pragma once
// The 42 one-time location achievements: six for each world location in map order,
// row r = 6 x (location - 1) + (k - 1). For k = 1..4 stage 5k of the location must
// hold a star; for k = 5 and 6 one of the location's two big monsters must have been
// killed five times. Each pays once; the claims are kept in QuestData.progress.
//
//   AchievementTable::Reading r = AchievementTable::read(row, quest, stages);
//   if (AchievementTable::claimable(row, quest, stages)) ...   // met, not yet claimed
//   AchievementTable::claimName(0)                              // "buttonGetAchieve1Grass"
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/records.h"
#include "title/quest_table.h"

namespace AchievementTable {

inline constexpr int kLocations = 7;
inline constexpr int kPerLocation = 6;
inline constexpr int kRows = kLocations * kPerLocation;
inline constexpr int32_t kKillTarget = 5;

struct Location {
  std::string_view titleName;  // in the title keys: "achievement_grass_1"
  std::string_view rowName;    // in the claim operations: "buttonGetAchieve1Grass"
  std::vector<int32_t> StageData::*stars;  // the location's star list
  int killSlots[2];            // the QuestData.other elements of its big monsters (k = 5, 6)
  std::string_view monsters[2];
};

enum class Condition { StageCleared, Kills };

// What k = 1..6 asks and pays.
struct Kind {
  Condition condition;
  int stage;  // StageCleared: the stage of the location (1..20)
  int32_t energy;
  int32_t gems;
  int32_t gold;
  QuestTable::RewardLine line;
  std::string_view unitKey;  // the popup line reads the amount, a blank and this text
};

std::span<const Location> locations();  // location index 1..7 in order
std::span<const Kind> kinds();          // k = 1..6 in order

// The row of location 1..7 and k 1..6.
constexpr int rowOf(int location, int k) { return kPerLocation * (location - 1) + (k - 1); }
constexpr int locationOf(int row) { return row / kPerLocation + 1; }
constexpr int kOf(int row) { return row % kPerLocation + 1; }

// The row's title key, its name ("1Grass": k and the location's row name) and its
// claim operation's name ("buttonGetAchieve1Grass"); row in 0..41.
std::string titleKey(int row);
std::string rowName(int row);
std::string claimName(int row);
// The row a claim operation name stands for, or none.
std::optional<int> rowOfClaim(std::string_view name);

// Whether a row's condition holds and its progress text: "0 / 1" or "1 / 1" for a
// stage, the kill count as stored and " / 5" for a monster. An element missing from a
// record counts as 0.
struct Reading {
  bool met = false;
  std::string progressText;
};
Reading read(int row, const QuestData& quest, const StageData& stages);
// Met and not claimed: its progress element is 0 (a damaged value is never claimable).
bool claimable(int row, const QuestData& quest, const StageData& stages);

// The amount of the row's reward and its unit, as the popup line reads: "10 Energy".
std::string rewardText(int row);

}  // namespace AchievementTable
