#pragma once
// The enhancement's rules: the cost of the next level, the gain shown, which items an
// enhancement may use, and the owned list after one. Pure: EngineStatus loads the
// records and writes the results into the scene (status/engine_status_enhance.cpp).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/item.h"

namespace Enhancement {

// The highest level an enhancement produces.
inline constexpr int32_t kMaxLevel = 5;

// EnhanceCostBase: "1" 1000, "2" 2000, "3" 5000, "4" 10000, "5" 25000 gold; none for
// another grade.
std::optional<int32_t> costBase(std::string_view grade);
// The gold the next level of an item costs: EnhanceCostBase x (plusStat + 1); none for
// another grade. Saturates for a level no enhancement produces.
std::optional<int32_t> cost(std::string_view grade, int32_t plusStat);

// The extra point the gain shows: 1 for a grade "2" or "4" item at +1 or +3, else 0.
int32_t extraPoint(std::string_view grade, int32_t plusStat);
// The gain shown for the next level: "HP +3\nDEF +2\n", a line per stat the item has
// (the SPD line without a line break), each the level-1 bonus plus the extra point.
std::string gainText(const ItemOwn& base);

// Whether an item can be the base of an enhancement: its grade "1".."5" and its level
// 0..4 (a negative level would cost a negative sum, which would pay the player).
bool canRaise(const ItemOwn& base);

// The cost when everything an enhancement needs holds in this list: a base that can be
// raised at `base`; two materials at other positions than it and each other, present,
// not worn and of the base's catalogue id; gold above the cost (equal is not enough).
std::optional<int32_t> checkedCost(const std::vector<ItemOwn>& owned, int32_t base, int32_t material1,
                                   int32_t material2, int32_t gold);

// The list after an enhancement whose positions checkedCost has accepted: the base one
// level up, the two materials removed (the second's position taken one lower when the
// first stood before it), every id renumbered to its position; and the base's new
// position.
struct Enhanced {
  std::vector<ItemOwn> owned;
  int32_t base = -1;
};
Enhanced enhancedList(std::vector<ItemOwn> owned, int32_t base, int32_t material1, int32_t material2);

// Where the enhanced item stands in a list put in inventory order since: the first
// entry of its catalogue id, worn state and level (entries that agree on these show the
// same texts and cost the same); -1 when none.
int32_t findAgain(const std::vector<ItemOwn>& owned, const ItemOwn& enhanced);

}  // namespace Enhancement
