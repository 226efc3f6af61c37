/*
 * Turns the owned items and the experience total into the figures and texts of a character
 * summary. wornItems adds up the equipped items and notes which fill the slots, setAt looks for an
 * armour set in such slots, and the remaining functions format single lines. Nothing is stored
 * between calls. Slots gets item ids in wornItems but is read as list positions in setAt, so the
 * two fit together only where an item's id is its index.
 */
#include "status/status_summary.h"

#include "data/enhancement_bonus.h"
#include "data/item_catalog.h"
#include "data/level_curve.h"
#include "data/localization_data.h"
#include "data/saturating.h"

namespace StatusSummary {
namespace {

using LocalizationData::getText;

constexpr int32_t kLastLevelWithExp = 98;  // above it the experience line shows no figures

bool known(const ItemOwn& item) { return ItemCatalog::find(item.itemId) != nullptr; }

std::string statPair(std::string_view first, int32_t a, std::string_view second, int32_t b) {
  return getText(first) + "\t: " + std::to_string(a) + "\n" + getText(second) + "\t: " + std::to_string(b);
}

}  // namespace

// The returned pointers refer into owned, so they last only while that vector is neither changed
// nor destroyed. Of two equipped shields or balls the later takes the slot, a third soul gets
// none, yet the stats of all are added.
Worn wornItems(const std::vector<ItemOwn>& owned) {
  Worn w;
  int64_t hp = 0, atk = 0, def = 0, spd = 0;
  for (const ItemOwn& item : owned) {
    if (!item.isEquip || !known(item)) continue;
    hp += ItemStats::enhancedStat(item, "hp");
    atk += ItemStats::enhancedStat(item, "atk");
    def += ItemStats::enhancedStat(item, "def");
    spd += ItemStats::enhancedStat(item, "spd");
    if (item.type == "shield") {
      w.slots.shield = item.id;
      w.shield = &item;
    } else if (item.type == "ball") {
      w.slots.ball = item.id;
      w.ball = &item;
    } else if (item.type == "soul") {
      if (!w.soul1) {
        w.slots.soul1 = item.id;
        w.soul1 = &item;
      } else if (!w.soul2) {
        w.slots.soul2 = item.id;
        w.soul2 = &item;
      }
    }
  }
  // The sums run in 64 bits and are narrowed only here, so many large items can't overflow on the
  // way.
  w.items = {saturate32(hp), saturate32(atk), saturate32(def), saturate32(spd)};
  return w;
}

const ItemOwn* at(const std::vector<ItemOwn>& owned, int32_t position) {
  if (position < 0 || static_cast<std::size_t>(position) >= owned.size()) return nullptr;
  return &owned[static_cast<std::size_t>(position)];
}

const ArmorSetTable::ArmorSet* setAt(const std::vector<ItemOwn>& owned, const Slots& slots) {
  // Position 0 counts as no soul, while a shield or ball may be there.
  if (slots.soul1 < 1 || slots.soul2 < 1) return nullptr;
  const ItemOwn* pieces[] = {at(owned, slots.shield), at(owned, slots.ball), at(owned, slots.soul1),
                             at(owned, slots.soul2)};
  for (const ItemOwn* p : pieces)
    if (!p || !known(*p)) return nullptr;
  return ArmorSetTable::worn(pieces[0]->itemId, pieces[1]->itemId, pieces[2]->itemId, pieces[3]->itemId);
}

std::string levelLine(int32_t exp) { return getText("level") + " " + std::to_string(characterLevelAt(exp).level); }

std::string expLine(int32_t exp) {
  const LevelPosition p = characterLevelAt(exp);
  // Level 98 still shows its figures; 99 shows dashes.
  if (p.level > kLastLevelWithExp) return getText("exp") + " - / -";
  return getText("exp") + " " + std::to_string(p.position) + "/" + std::to_string(p.span);
}

std::string hpAtkLine(const Stats& t) { return statPair("hp", t.hp, "atk", t.atk); }

std::string defSpdLine(const Stats& t) { return statPair("def", t.def, "spd", t.spd); }

std::string plusLine(int32_t plusStat) { return plusStat >= 1 ? "+" + std::to_string(plusStat) : std::string(); }

// The item's own field decides whether a line appears, but the number printed is the enhanced one.
// Every line ends in a newline, including the last.
std::string soulStatLines(const ItemOwn& soul) {
  std::string out;
  struct Line {
    std::string_view stat, label;
    int32_t ItemOwn::*own;
  };
  const Line lines[] = {{"hp", "HP+", &ItemOwn::hpup},
                        {"atk", "ATK+", &ItemOwn::atkup},
                        {"def", "DEF+", &ItemOwn::defup},
                        {"spd", "SPD+", &ItemOwn::spdup}};
  for (const Line& l : lines)
    if (soul.*(l.own) > 0)
      out.append(l.label).append(std::to_string(ItemStats::enhancedStat(soul, l.stat))).append("\n");
  return out;
}

// "1" gives 0 and "5" gives 4; "", "6" or "10" give -1, which must be checked before indexing.
int gradeIndex(std::string_view grade) {
  if (grade.size() != 1 || grade[0] < '1' || grade[0] > '5') return -1;
  return grade[0] - '1';
}

}  // namespace StatusSummary
