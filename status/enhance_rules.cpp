/*
 * Decides whether an enhancement may happen, what it costs and what the owned list looks like
 * afterwards. Items are addressed by their position in the list, so checkedCost has to accept the
 * positions before enhancedList uses them without further checks. Removing the materials shifts
 * positions, which is why enhancedList reports the new one and findAgain searches by content once
 * the list has been reordered.
 */
#include "status/enhance_rules.h"

#include "data/enhancement_bonus.h"
#include "data/saturating.h"
#include "status/status_summary.h"

namespace Enhancement {
namespace {

// Indexed by StatusSummary::gradeIndex, so the order must follow the grades.
constexpr int32_t kCostBase[] = {1000, 2000, 5000, 10000, 25000};

const ItemOwn* at(const std::vector<ItemOwn>& owned, int32_t position) { return StatusSummary::at(owned, position); }

}  // namespace

std::optional<int32_t> costBase(std::string_view grade) {
  const int index = StatusSummary::gradeIndex(grade);
  if (index < 0) return std::nullopt;
  return kCostBase[index];
}

std::optional<int32_t> cost(std::string_view grade, int32_t plusStat) {
  const std::optional<int32_t> base = costBase(grade);
  if (!base) return std::nullopt;
  // Multiplied in 64 bits before clamping. Grade "3" at +2 costs 5000 x 3 = 15000.
  return saturate32(int64_t{*base} * (int64_t{plusStat} + 1));
}

int32_t extraPoint(std::string_view grade, int32_t plusStat) {
  return (grade == "2" || grade == "4") && (plusStat == 1 || plusStat == 3) ? 1 : 0;
}

std::string gainText(const ItemOwn& base) {
  // One value for all lines: a grade "2" item at +1 shows every gain one point higher.
  const int32_t e = extraPoint(base.grade, base.plusStat);
  struct Row {
    std::string_view stat, label;
    int32_t ItemOwn::*own;
  };
  const Row rows[] = {{"hp", "HP +", &ItemOwn::hpup},
                      {"atk", "ATK +", &ItemOwn::atkup},
                      {"def", "DEF +", &ItemOwn::defup},
                      {"spd", "SPD +", &ItemOwn::spdup}};
  std::string out;
  for (const Row& r : rows) {
    if (base.*(r.own) == 0) continue;
    out.append(r.label).append(std::to_string(addSaturated(SaveSystem::getStatusAddedPlus(r.stat, base.grade, 1), e)));
    if (r.stat != "spd") out.append("\n");
  }
  return out;
}

bool canRaise(const ItemOwn& base) {
  // Level 4 is the last that passes, and it becomes kMaxLevel.
  return StatusSummary::gradeIndex(base.grade) >= 0 && base.plusStat >= 0 && base.plusStat < kMaxLevel;
}

std::optional<int32_t> checkedCost(const std::vector<ItemOwn>& owned, int32_t base, int32_t material1,
                                   int32_t material2, int32_t gold) {
  // The base comes first because the materials are compared with its itemId. A worn base is
  // accepted; only the materials must be unworn.
  const ItemOwn* b = at(owned, base);
  if (!b || !canRaise(*b)) return std::nullopt;
  if (material1 == material2 || material1 == base || material2 == base) return std::nullopt;
  for (int32_t m : {material1, material2}) {
    const ItemOwn* item = at(owned, m);
    if (!item || item->isEquip || item->itemId != b->itemId) return std::nullopt;
  }
  const std::optional<int32_t> price = cost(b->grade, b->plusStat);
  if (!price || *price >= gold) return std::nullopt;
  return price;
}

Enhanced enhancedList(std::vector<ItemOwn> owned, int32_t base, int32_t material1, int32_t material2) {
  int32_t position = base;
  // Each material that stood before the base moves it down by one: base 3 with materials 1 and 4
  // ends at position 2.
  for (int32_t removed : {material1, material2})
    if (removed < base) --position;
  // Raised before the erasures, while `base` still points at the right entry and the reference is
  // valid.
  ItemOwn& raised = owned[static_cast<std::size_t>(base)];
  raised.plusStat = addSaturated(raised.plusStat, 1);
  owned.erase(owned.begin() + material1);
  // The first erasure moved everything behind it: with materials 1 and 4, the second now stands at
  // 3.
  if (material1 < material2) --material2;
  owned.erase(owned.begin() + material2);
  for (std::size_t i = 0; i < owned.size(); ++i) owned[i].id = static_cast<int32_t>(i);
  return {std::move(owned), position};
}

// The id is not compared, because it is only a position and changes with the order of the list.
int32_t findAgain(const std::vector<ItemOwn>& owned, const ItemOwn& enhanced) {
  for (std::size_t i = 0; i < owned.size(); ++i) {
    const ItemOwn& item = owned[i];
    if (item.itemId == enhanced.itemId && item.isEquip == enhanced.isEquip && item.plusStat == enhanced.plusStat)
      return static_cast<int32_t>(i);
  }
  return -1;
}

}  // namespace Enhancement
