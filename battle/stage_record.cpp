/*
 * Rates a win by the hit points left and merges a rating into a copy of the star record. afterWin
 * takes the count as an argument instead of calling stars itself.
 */
#include "battle/stage_record.h"

#include <algorithm>
#include <array>
#include <vector>

#include "data/saturating.h"
#include "playfield/level_tables.h"

namespace StageRecord {
namespace {

constexpr int kRatePromptAfterStage = 10;

// The star array of world location index 1..7.
std::vector<int32_t>& worldArray(StageData& d, int index) {
  const std::array<std::vector<int32_t>*, 7> arrays{&d.stage1, &d.stage2, &d.stage3, &d.stage4,
                                                    &d.stage5, &d.stage6, &d.stage7};
  return *arrays[static_cast<std::size_t>(index - 1)];
}

}  // namespace

int32_t stars(int32_t hp, int32_t maxhp) {
  // Widened first because maxhp * 4 can overflow 32 bits. For maxhp 101 the limit is ceil(404 / 5)
  // = 81, so 81 hit points give 2 stars and 82 give 3.
  if (hp > ceilDiv(int64_t{maxhp} * 4, 5)) return 3;
  if (hp > ceilDiv(maxhp, 2)) return 2;
  return 1;
}

Update afterWin(const StageData& record, std::string_view location, int gameStage, int32_t stars) {
  Update u;
  u.record = record;
  u.showRate = stars == 3 && gameStage > kRatePromptAfterStage;
  const int index = playfield::LevelTables::worldLocationIndex(location);
  // showRate is already set here, so a win outside the world locations can still raise the prompt.
  if (index == 0) return u;
  std::vector<int32_t>& array = worldArray(u.record, index);
  if (gameStage < 1 || static_cast<std::size_t>(gameStage) > array.size()) return u;
  int32_t& element = array[static_cast<std::size_t>(gameStage - 1)];
  // Must come before the max below, which overwrites the zero that marks an uncleared stage.
  u.firstClear = element == 0;
  element = std::max(element, stars);
  return u;
}

}  // namespace StageRecord
