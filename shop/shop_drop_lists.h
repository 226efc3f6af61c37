#pragma once
// The drop lists: the SetInfoTable of the 26 armour sets that chests and monsters
// drop, in the order of their panels, and the texts of a panel. The four pieces of a
// row come from the armour set of its key.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "data/item.h"

namespace ShopDropLists {

// The four set lists, by the grade of their sets' shields.
struct SetList {
  std::string_view name;   // "UR", "SR", "R", "UC"
  std::string_view grade;  // "5", "4", "3", "2"
};
std::span<const SetList> setLists();

struct SetRow {
  std::string_view list;       // "UR" ...
  std::string_view set;        // the <Set> of the panel's text fields: "Bun" ...
  std::string_view title;      // "Ancient Armor"
  std::string_view setKey;     // the ArmorSetTable key: "bun"
  std::string_view pieceSource;  // text keys: where the shield and the ball are found
  std::string_view soul1Source;
  std::string_view soul2Source;
};
std::span<const SetRow> setRows();

// The catalogue ids of a row: shield, ball, then the two souls as the armour set
// gives them. All -1 for a key that names no set.
std::array<int32_t, 4> pieceIds(const SetRow& row);

// The ten name parts of a panel's texts, in field order: the text of part p of set S
// is "text" + part + S ("textTitleBun", "textItemEffectSoul2Mole").
inline constexpr std::array<std::string_view, 10> kTextParts = {
    "Title",          "SetBonus",         "ItemNameShield", "ItemEffectShield", "ItemNameBall",
    "ItemEffectBall", "ItemNameSoul1",    "ItemEffectSoul1", "ItemNameSoul2",   "ItemEffectSoul2"};
std::string textName(std::string_view part, std::string_view set);

// An item's stat line: "HP+30, ATK+8, DEF+10" (only the stats above 0).
std::string statLine(const Item& item);
// The stat line of a catalogue id; "" for an id the catalogue does not know.
std::string statLine(int32_t id);
// The set bonus text: "Set Bonus:" + a line break + the effect's lines joined by ", ".
std::string setBonusText(const Item& shield);
// The ten texts of a row's panel, in the order of kTextParts.
std::array<std::string, 10> panelTexts(const SetRow& row);

}  // namespace ShopDropLists
