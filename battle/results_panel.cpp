/*
 * Derives the results panel's display values from the slots, stage, month and shard count. Each
 * function stands alone and returns plain values for the caller to apply. An empty optional means
 * there is nothing to show.
 */
#include "battle/results_panel.h"

#include <algorithm>

#include "battle/stage_costs.h"
#include "data/item_catalog.h"

namespace ResultsPanel {

std::vector<int32_t> shownItems(const ResultSlots::Slots& slots) {
  std::vector<int32_t> ids;
  for (int32_t id : slots)
    if (ItemCatalog::find(id) != nullptr) ids.push_back(id);
  return ids;
}

std::array<std::optional<int>, 4> boxOffsets(int filled) {
  constexpr std::optional<int> hidden;
  // Clamping sends negative counts to the all-hidden default and counts above 4 to the full row.
  // Visible offsets in a row lie 220 apart and sum to zero.
  switch (std::clamp(filled, 0, 4)) {
    case 1: return {0, hidden, hidden, hidden};
    case 2: return {-110, 110, hidden, hidden};
    case 3: return {0, -220, 220, hidden};
    case 4: return {-330, -110, 110, 330};
    default: return {hidden, hidden, hidden, hidden};
  }
}

std::string_view nextStageSprite(std::string_view location, int gameStage) {
  return StageCosts::hasNextStage(location, gameStage) ? "buttonEnabledYellow" : "buttonDisabled";
}

std::optional<std::string_view> shardPicture(int month) {
  if (month == 10 || month == 11) return "halloweenShard";
  if (month == 2) return "chineseAngpao";
  return std::nullopt;
}

std::string shardText(int32_t totalShard) { return "x" + std::to_string(totalShard); }

}  // namespace ResultsPanel
