#pragma once
// The ChestLootTable and its rule: what a destroyed chest pays, by the chest's brick id
// and the battle's location. A chest pays one shield or ball: a generic piece of the
// grade rolled, the location's family piece (in the seven world locations), or, in the
// four weekday dungeons only, the dungeon's own grade-5 set piece.
//
//   const ChestLoot::Paid paid = ChestLoot::roll("chestGold", "desert", vel::gameDraws());
//
// The draws, in order: r (the grade); s in the four weekday dungeons (the set piece);
// c1 where the location's row names the grade (family or generic); then c2 or c (which
// of the pair).
#include <cstdint>
#include <string_view>

#include "engine/base/draw_source.h"

namespace ChestLoot {

// Percent bounds of a chest: grade 4 when r <= grade4, else 3 when r <= grade3, else 2
// when r <= grade2, else 1; the dungeon set piece when s <= setPiece.
struct Bounds {
  int grade4, grade3, grade2, setPiece;
};
// The bounds of a brick id; an id outside the three chests has all zero (grade 1).
Bounds boundsOf(std::string_view brickID);

// Two pieces, the first and the second of a coin draw (1 and 2), by catalogue id.
struct Pair {
  int32_t first, second;
};
// The generic pair of a grade 1..4 (0 "Wooden Shield" and 4 "Wooden Ball" at grade 1 ...).
Pair genericPair(int grade);

// A world location's family pieces at grades 2..4 and whether a first coin draw decides
// between them and the generic pair, grade by grade.
struct LocationRow {
  std::string_view location;
  Pair family[3];      // grades 2, 3, 4
  bool coinFirst[3];   // grades 2, 3, 4: draw c1 first (1 goes on to the family pair)
};
// The row of a world location, or null.
const LocationRow* locationRow(std::string_view location);

// The set piece of a weekday dungeon (grade 5), or -1 elsewhere.
int32_t dungeonSetPiece(std::string_view location);

struct Paid {
  int32_t itemId;
  int grade;  // 1..5, the catalogue grade of the item
  bool operator==(const Paid&) const = default;
};

// Rolls what a chest pays.
Paid roll(std::string_view brickID, std::string_view location, vel::DrawSource& draws);

}  // namespace ChestLoot
