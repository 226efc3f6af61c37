/*
 * Supplies the fixed data of the drop lists and turns one row of it into the ten strings of a
 * set's panel. A row holds no item ids: pieceIds finds them through the armour set key, and names,
 * stats and the bonus are then read from the item catalogue. panelTexts joins these steps and adds
 * the source lines from the localized texts. Nothing is cached here, so the texts are put together
 * anew on each call.
 */
#include "shop/shop_drop_lists.h"

#include "data/armor_sets.h"
#include "data/item_catalog.h"
#include "data/localization_data.h"

namespace ShopDropLists {
namespace {

constexpr SetList kLists[] = {{"UR", "5"}, {"SR", "4"}, {"R", "3"}, {"UC", "2"}};

// The position in this table matters: setPanel in the shop scene uses the row number to pick the
// text fields of EngineShopInfo too, so both must keep the same order. The set and setKey columns
// cannot be derived from one another, as "Leviathan" with "levi" and "Scorpion" with "scorpio"
// show.
constexpr SetRow kRows[] = {
    {"UR", "Bun", "Ancient Armor", "bun", "infoLoc1", "infoLoc1", "infoLoc1"},
    {"UR", "Blaze", "Blaze Armor", "blaze", "infoLoc1", "infoLoc10", "infoLoc10"},
    {"UR", "Bolt", "Bolt Armor", "bolt", "infoLoc1", "infoLoc11", "infoLoc11"},
    {"UR", "Gaia", "Gaia Armor", "gaia", "infoLoc1", "infoLoc12", "infoLoc12"},
    {"UR", "Leviathan", "Leviathan Armor", "levi", "infoLoc1", "infoLoc13", "infoLoc13"},
    {"SR", "Golem", "Golem Armor", "golem", "infoLoc2", "infoLoc3", "infoLoc3"},
    {"SR", "Rafflesia", "Rafflesia Armor", "rafflesia", "infoLoc2", "infoLoc4", "infoLoc4"},
    {"SR", "Nessie", "Nessie Armor", "nessie", "infoLoc2", "infoLoc5", "infoLoc5"},
    {"SR", "Basilisk", "Basilisk Armor", "basilisk", "infoLoc2", "infoLoc6", "infoLoc6"},
    {"SR", "Yeti", "Yeti Armor", "yeti", "infoLoc2", "infoLoc7", "infoLoc7"},
    {"SR", "Terror", "Terror Armor", "terror", "infoLoc2", "infoLoc8", "infoLoc8"},
    {"SR", "Cyclop", "Cyclop Armor", "cyclop", "infoLoc2", "infoLoc9", "infoLoc9"},
    {"R", "Bat", "Bat Armor", "bat", "infoLoc2", "infoLoc16", "infoLoc17"},
    {"R", "Snake", "Snake Armor", "snake", "infoLoc2", "infoLoc21", "infoLoc22"},
    {"R", "Crab", "Crab Armor", "crab", "infoLoc2", "infoLoc26", "infoLoc27"},
    {"R", "Scorpion", "Scorpion Armor", "scorpio", "infoLoc2", "infoLoc31", "infoLoc32"},
    {"R", "Polar", "Polar Armor", "polar", "infoLoc2", "infoLoc34", "infoLoc35"},
    {"R", "Skull", "Skull Armor", "skull", "infoLoc2", "infoLoc41", "infoLoc42"},
    {"R", "Mandrake", "Mandrake Armor", "mandrake", "infoLoc2", "infoLoc46", "infoLoc47"},
    {"UC", "Slime", "Slime Armor", "slime", "infoLoc2", "infoLoc14", "infoLoc15"},
    {"UC", "Mushroom", "Mushroom Armor", "mushroom", "infoLoc2", "infoLoc19", "infoLoc20"},
    {"UC", "Fish", "Fish Armor", "fish", "infoLoc2", "infoLoc24", "infoLoc25"},
    {"UC", "Worm", "Worm Armor", "worm", "infoLoc2", "infoLoc29", "infoLoc30"},
    {"UC", "Seal", "Seal Armor", "seal", "infoLoc2", "infoLoc36", "infoLoc37"},
    {"UC", "Ghost", "Ghost Armor", "ghost", "infoLoc2", "infoLoc39", "infoLoc40"},
    {"UC", "Mole", "Mole Armor", "mole", "infoLoc2", "infoLoc44", "infoLoc45"},
};

// An id without a catalogue entry gives an empty name, so a panel can still be filled.
std::string nameOf(int32_t id) {
  const Item* item = ItemCatalog::find(id);
  return item ? item->name : std::string();
}

}  // namespace

std::span<const SetList> setLists() { return kLists; }
std::span<const SetRow> setRows() { return kRows; }

std::array<int32_t, 4> pieceIds(const SetRow& row) {
  const ArmorSetTable::ArmorSet* set = ArmorSetTable::byKey(row.setKey);
  // A set whose shield id is negative counts as no set at all, whatever its other pieces are.
  if (!set || set->shield < 0) return {-1, -1, -1, -1};
  return {set->shield, set->ball, set->soulA, set->soulB};
}

std::string textName(std::string_view part, std::string_view set) {
  return "text" + std::string(part) + std::string(set);
}

std::string statLine(const Item& item) {
  std::string out;
  const std::pair<std::string_view, int32_t> stats[] = {
      {"HP+", item.hpup}, {"ATK+", item.atkup}, {"DEF+", item.defup}, {"SPD+", item.spdup}};
  for (const auto& [label, value] : stats) {
    // Zero and negative stats are left out, and the separator depends on what is already written:
    // HP 30, ATK 0, DEF 10 gives "HP+30, DEF+10" without a stray comma.
    if (value <= 0) continue;
    if (!out.empty()) out += ", ";
    out.append(label).append(std::to_string(value));
  }
  return out;
}

std::string statLine(int32_t id) {
  const Item* item = ItemCatalog::find(id);
  return item ? statLine(*item) : std::string();
}

std::string setBonusText(const Item& shield) {
  std::string effect;
  for (char ch : shield.effect) {
    if (ch == '\n')
      effect += ", ";
    else
      effect += ch;
  }
  return LocalizationData::getText("setBonuss") + "\n" + effect;
}

std::array<std::string, 10> panelTexts(const SetRow& row) {
  using LocalizationData::getText;
  const auto ids = pieceIds(row);
  const Item* shield = ItemCatalog::find(ids[0]);
  const std::string_view sources[] = {row.pieceSource, row.pieceSource, row.soul1Source, row.soul2Source};
  std::array<std::string, 10> out;
  out[0] = std::string(row.title);
  out[1] = shield ? setBonusText(*shield) : std::string();
  // Piece p fills slot 2 + 2p with its name and 3 + 2p with its stats and source, so the second
  // soul, p = 3, lands in 8 and 9, as kTextParts orders them.
  for (std::size_t p = 0; p < 4; ++p) {
    out[2 + 2 * p] = nameOf(ids[p]);
    out[3 + 2 * p] = statLine(ids[p]) + "\n" + getText(sources[p]);
  }
  return out;
}

}  // namespace ShopDropLists
