/*
 * Reduces a player's owned items to one equipped shield, one ball and two souls, asks the armour
 * table which set they form, and lets the result through if the portrait knows that set. Every
 * other outcome falls back to the base key.
 */
#include "title/cover_portrait.h"

#include <algorithm>
#include <cstdint>

#include "data/armor_sets.h"

namespace {

constexpr std::string_view kPortraitSets[] = {
    "slime", "bat",  "golem",  "mushroom", "snake", "rafflesia", "fish",    "crab",      "nessie",
    "blaze", "bolt", "worm",   "scorpio",  "basilisk", "seal",   "polar",   "yeti",      "bun",
    "ghost", "skull", "terror", "gaia",    "levi",  "mole",      "mandrake", "cyclop",
};

}  // namespace

std::span<const std::string_view> portraitSetKeys() { return kPortraitSets; }

std::string_view portraitSetKey(const std::vector<ItemOwn>& owned) {
  constexpr int32_t kNone = -1;
  int32_t shield = kNone, ball = kNone;
  std::vector<int32_t> souls;
  for (const ItemOwn& item : owned) {
    if (!item.isEquip) continue;
    // The check against kNone keeps the first equipped shield; later ones do not replace it.
    if (item.type == "shield" && shield == kNone) shield = item.itemId;
    if (item.type == "ball" && ball == kNone) ball = item.itemId;
    if (item.type == "soul" && souls.size() < 2) souls.push_back(item.itemId);
  }
  if (shield == kNone || ball == kNone || souls.size() < 2) return ArmorSetTable::kBaseKey;
  const ArmorSetTable::ArmorSet* set = ArmorSetTable::worn(shield, ball, souls[0], souls[1]);
  if (!set) return ArmorSetTable::kBaseKey;
  // The armour table can also recognise sets that are not in the portrait's list, so a match alone
  // is not enough.
  const bool known = std::find(std::begin(kPortraitSets), std::end(kPortraitSets), set->key) != std::end(kPortraitSets);
  return known ? set->key : ArmorSetTable::kBaseKey;
}
