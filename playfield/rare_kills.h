#pragma once
// The books a monster's death keeps for the quests: which kills are rare kills (each adds
// 1 to "WeeklyTotalRare") and which of the fourteen big monsters a kill counts for in
// QuestData.other. Any other id is neither.
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace playfield::RareKills {

// The fourteen big monsters by their element of QuestData.other: elements 2k and 2k + 1
// are the two of the world location with index k + 1, as the quest screen reads them.
const std::array<std::string_view, 14>& bigMonsters();
std::optional<std::size_t> bigMonsterElement(std::string_view monsterID);

// A rare kill: a big monster or "slimeBigMetal" anywhere, "slimeMetal" in the four
// weekday dungeons.
bool isRareKill(std::string_view monsterID, std::string_view location);

}  // namespace playfield::RareKills
