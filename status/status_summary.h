#pragma once
// The status screen's summary as rules: which worn items fill the four equipment slots,
// what they add to the stats, the armour set that the slots form and the summary's
// lines. Pure: EngineStatus loads the records, calls these and writes the results into
// the scene (status/engine_status_summary.cpp).
//
// The rules are the battle's: an owned item whose catalogue id is unknown adds nothing
// and fills no slot, and a slot position outside the owned list is an empty slot.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/armor_sets.h"
#include "data/item.h"
#include "data/records.h"

namespace StatusSummary {

// Positions in the owned list (ItemOwn.id) of what the slots show; -1 for an empty slot.
struct Slots {
  int32_t shield = -1;
  int32_t ball = -1;
  int32_t soul1 = -1;
  int32_t soul2 = -1;
  bool operator==(const Slots&) const = default;
};

struct Stats {
  int32_t hp = 0;
  int32_t atk = 0;
  int32_t def = 0;
  int32_t spd = 0;
  bool operator==(const Stats&) const = default;
};

// The worn items in list order: their summed stats with the enhancement bonus, and the
// slots they fill (a shield, a ball, the first and the second soul; a third soul counts
// in the sums but fills no slot). Items of an unknown catalogue id are left out.
struct Worn {
  Slots slots;
  Stats items;
  const ItemOwn* shield = nullptr;  // the items the slots show (pointers into the list given)
  const ItemOwn* ball = nullptr;
  const ItemOwn* soul1 = nullptr;
  const ItemOwn* soul2 = nullptr;
};
Worn wornItems(const std::vector<ItemOwn>& owned);

// The owned item at a list position, or nullptr for -1 or a position beyond the list.
const ItemOwn* at(const std::vector<ItemOwn>& owned, int32_t position);

// The set that the items at the four positions form, the souls in either order, or
// nullptr: none when a soul slot is below 1 (empty), a position is outside the list or
// an item's catalogue id is unknown.
const ArmorSetTable::ArmorSet* setAt(const std::vector<ItemOwn>& owned, const Slots& slots);

// The summary's lines.
std::string levelLine(int32_t exp);           // "Level 12"
std::string expLine(int32_t exp);             // "Exp: 35/130", above level 98 "Exp: - / -"
std::string hpAtkLine(const Stats& totals);   // "HP\t: 45\nATK\t: 12"
std::string defSpdLine(const Stats& totals);  // "DEF\t: 7\nSPD\t: 4"
std::string plusLine(int32_t plusStat);       // "+3", "" below 1
// A soul's stat lines in the soul choice popup, each with its enhancement bonus and a
// line break: "HP+5\nATK+3\n" (only stats the soul has).
std::string soulStatLines(const ItemOwn& soul);

// 0..4 for grades "1".."5" (the item-box frame), -1 for another grade.
int gradeIndex(std::string_view grade);

}  // namespace StatusSummary
