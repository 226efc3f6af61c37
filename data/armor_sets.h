#pragma once
// The armour sets: a shield, a ball and a pair of souls of one family that, worn
// together, give a flat stat bonus and the family's body. The battle, the status
// screen and the info screen all read these rows; nothing here is saved.
#include <cstdint>
#include <span>
#include <string_view>

namespace ArmorSetTable {

// One set (or the base body, which has no pieces and no bonus).
struct ArmorSet {
  int32_t number;          // 1 the base body, 2..31 the sets in table order ("armorSet")
  std::string_view key;    // "base", "slime", "bat", ...: the body sprite's key
  std::string_view name;   // what the status screen shows ("Slime Set Armor")
  int32_t shield;          // catalogue ids of the four pieces (-1 for the base body)
  int32_t ball;
  int32_t soulA;           // the souls match in either order
  int32_t soulB;
  int32_t hp;              // the flat bonus of wearing all four
  int32_t atk;
  int32_t def;
  int32_t spd;
};

inline constexpr int32_t kBaseNumber = 1;
inline constexpr std::string_view kBaseKey = "base";

// The 30 sets in set-number order (2..31).
std::span<const ArmorSet> sets();

// The base body (1, "base"): worn when the pieces form no set.
const ArmorSet& base();

// The set that a shield, a ball and two souls form (the souls in either order), or
// nullptr when they form none; ids outside the catalogue simply match nothing.
const ArmorSet* worn(int32_t shield, int32_t ball, int32_t soul1, int32_t soul2);

// The set that has this catalogue item as its shield, its ball or either soul, or
// nullptr (no two sets share an item).
const ArmorSet* withPiece(int32_t itemId);

// The set or base body with this key (exact, case-sensitive), or nullptr.
const ArmorSet* byKey(std::string_view key);

// The set or base body with this number (1..31), or nullptr.
const ArmorSet* byNumber(int32_t number);

}  // namespace ArmorSetTable
