/*
 * Rolls a chest's content in steps: the brick id gives the percent bounds, a first draw gives the
 * grade, and the location then decides which pair of items a coin chooses from. The lookups are
 * linear searches over small constant tables and have a fallback for unknown names. Nothing is
 * stored between calls, so the result depends only on the arguments and the draws, whose order is
 * part of the rule.
 */
#include "battle/chest_loot.h"

namespace ChestLoot {
namespace {

constexpr int kSetPieceGrade = 5;

struct ChestRow {
  std::string_view brickID;
  Bounds bounds;
};
constexpr ChestRow kChests[] = {
    {"chestGold", {30, 70, 100, 5}},
    {"chestSilver", {5, 40, 70, 2}},
    {"chestNormal", {0, 10, 50, 0}},
};

// Grades 1..4: the Wooden, Iron, Spike and Saphire shield and ball.
constexpr Pair kGeneric[] = {{0, 4}, {1, 5}, {2, 6}, {3, 7}};

constexpr LocationRow kLocations[] = {
    {"grassland", {{18, 20}, {23, 24}, {19, 21}}, {true, true, false}},
    {"forest", {{31, 28}, {32, 29}, {33, 30}}, {true, true, false}},
    {"river", {{41, 38}, {42, 39}, {43, 40}}, {true, true, false}},
    {"desert", {{55, 58}, {59, 56}, {60, 57}}, {true, true, true}},
    {"snow", {{68, 71}, {72, 69}, {73, 70}}, {true, true, true}},
    {"graveyard", {{85, 88}, {89, 86}, {90, 87}}, {true, true, true}},
    {"cave", {{106, 109}, {107, 110}, {111, 108}}, {true, true, true}},
};

struct SetPiece {
  std::string_view location;
  int32_t itemId;
};
// "Blaze Shield", "Bolt Ball", "Gaia Shield", "Leviathan Ball".
constexpr SetPiece kSetPieces[] = {{"blaze", 34}, {"bolt", 37}, {"gaia", 100}, {"leviathan", 99}};

// The upper end of range is exclusive, so this gives 1..100 and a bound of 0 can never be met.
int percent(vel::DrawSource& draws) { return draws.range(1, 101); }
bool coinIsFirst(vel::DrawSource& draws) { return draws.range(1, 3) == 1; }
int32_t pick(const Pair& pair, vel::DrawSource& draws) { return coinIsFirst(draws) ? pair.first : pair.second; }

}  // namespace

Bounds boundsOf(std::string_view brickID) {
  for (const ChestRow& row : kChests)
    if (row.brickID == brickID) return row.bounds;
  return {0, 0, 0, 0};
}

// Grades outside 1..4 are clamped: 0 reads the first pair, 9 the last.
Pair genericPair(int grade) { return kGeneric[grade < 1 ? 0 : grade > 4 ? 3 : grade - 1]; }

const LocationRow* locationRow(std::string_view location) {
  for (const LocationRow& row : kLocations)
    if (row.location == location) return &row;
  return nullptr;
}

int32_t dungeonSetPiece(std::string_view location) {
  for (const SetPiece& p : kSetPieces)
    if (p.location == location) return p.itemId;
  return -1;
}

Paid roll(std::string_view brickID, std::string_view location, vel::DrawSource& draws) {
  const Bounds b = boundsOf(brickID);
  const int r = percent(draws);
  // The second percent is drawn only where the location has a set piece; a hit discards the grade
  // already drawn in r.
  if (const int32_t setPiece = dungeonSetPiece(location); setPiece >= 0 && percent(draws) <= b.setPiece)
    return {setPiece, kSetPieceGrade};
  // A silver chest (5, 40, 70) with r = 45 misses the first two bounds and meets the third: grade
  // 2.
  const int grade = r <= b.grade4 ? 4 : r <= b.grade3 ? 3 : r <= b.grade2 ? 2 : 1;
  if (grade >= 2)
    if (const LocationRow* row = locationRow(location)) {
      // Rows start at grade 2, hence the offset. In "grassland" a grade 4 skips the first coin and
      // picks 19 or 21; a grade 2 needs a 1 on it to pick 18 or 20, else it falls through to the
      // generic 1 or 5.
      const int i = grade - 2;
      if (!row->coinFirst[i] || coinIsFirst(draws)) return {pick(row->family[i], draws), grade};
    }
  return {pick(genericPair(grade), draws), grade};
}

}  // namespace ChestLoot
