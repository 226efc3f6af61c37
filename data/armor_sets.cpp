/*
 * Keeps the armour-set rows as constant data and finds one by its worn pieces, by a single piece,
 * by key or by number. Each lookup scans the table from the top and returns a pointer into static
 * storage, so a result stays valid for the whole run and is not the caller's to free. The base
 * body sits outside the scanned table: the key and number lookups test it first, and the piece
 * lookups cannot return it.
 */
#include "data/armor_sets.h"

namespace ArmorSetTable {
namespace {

// number, key, name, shield, ball, soul, soul, HP, ATK, DEF, SPD
constexpr ArmorSet kBase{1, "base", "", -1, -1, -1, -1, 0, 0, 0, 0};
// Values fill ArmorSet by position, so the columns must keep the struct's member order. The first
// matching row wins, so a repeated id, key or number would hide the later row.
constexpr ArmorSet kSets[] = {
    {2, "slime", "Slime Set Armor", 18, 20, 8, 17, 15, 0, 0, 0},
    {3, "bat", "Bat Set Armor", 23, 24, 10, 22, 0, 7, 0, 0},
    {4, "golem", "Golem Set Armor", 19, 21, 11, 12, 15, 0, 7, 0},
    {5, "mushroom", "Mushroom Set Armor", 31, 28, 13, 25, 10, 0, 2, 0},
    {6, "snake", "Snake Set Armor", 32, 29, 14, 26, 0, 7, 0, 0},
    {7, "rafflesia", "Rafflesia Set Armor", 33, 30, 15, 16, 0, 10, 0, 0},
    {8, "fish", "Fish Set Armor", 41, 38, 44, 46, 10, 0, 0, 2},
    {9, "crab", "Crab Set Armor", 42, 39, 45, 47, 0, 0, 7, 0},
    {10, "nessie", "Nessie Set Armor", 43, 40, 49, 50, 0, 7, 0, 4},
    {11, "blaze", "Blaze Set Armor", 34, 36, 51, 52, 0, 20, 0, 0},
    {12, "bolt", "Bolt Set Armor", 35, 37, 53, 54, 0, 10, 0, 8},
    {13, "worm", "Worm Set Armor", 58, 55, 61, 63, 5, 2, 0, 0},
    {14, "scorpio", "Scorpio Set Armor", 59, 56, 62, 64, 0, 5, 2, 0},
    {15, "basilisk", "Basilisk Set Armor", 60, 57, 66, 67, 0, 7, 4, 0},
    {16, "seal", "Seal Set Armor", 71, 68, 74, 76, 10, 0, 2, 0},
    {17, "polar", "Polar Set Armor", 72, 69, 75, 77, 10, 4, 0, 0},
    {18, "yeti", "Yeti Set Armor", 73, 70, 79, 80, 15, 7, 0, 0},
    {19, "bun", "Ancient Set Armor", 81, 82, 83, 84, 0, 15, 15, 0},
    {20, "ghost", "Ghost Set Armor", 88, 85, 91, 93, 0, 3, 2, 0},
    {21, "skull", "Skull Set Armor", 89, 86, 92, 94, 0, 4, 4, 0},
    {22, "terror", "Terror Set Armor", 90, 87, 96, 97, 0, 7, 7, 0},
    {23, "gaia", "Gaia Set Armor", 100, 98, 102, 103, 40, 0, 10, 0},
    {24, "levi", "Leviathan Set Armor", 101, 99, 104, 105, 0, 10, 10, 0},
    {25, "mole", "Mole Set Armor", 109, 106, 112, 114, 0, 3, 0, 3},
    {26, "mandrake", "Mandrake Set Armor", 110, 107, 113, 115, 0, 5, 3, 0},
    {27, "cyclop", "Cyclop Set Armor", 111, 108, 117, 118, 0, 5, 8, 0},
    {28, "halloween", "Halloween Set Armor", 120, 119, 121, 122, 20, 5, 0, 0},
    {29, "christmas", "Christmas Set Armor", 124, 123, 125, 126, 0, 6, 6, 0},
    {30, "chineseYear", "Chinese Tiger Set Armor", 128, 127, 129, 130, 0, 8, 0, 4},
    {31, "easter", "Easter Set Armor", 132, 131, 133, 134, 0, 2, 10, 0},
};

}  // namespace

std::span<const ArmorSet> sets() { return kSets; }

const ArmorSet& base() { return kBase; }

const ArmorSet* worn(int32_t shield, int32_t ball, int32_t soul1, int32_t soul2) {
  for (const ArmorSet& s : kSets) {
    if (s.shield != shield || s.ball != ball) continue;
    // With shield 18 and ball 20, souls 8 and 17 or 17 and 8 give the slime set. Souls 8 and 8
    // give nothing, since one soul cannot stand for both.
    if ((s.soulA == soul1 && s.soulB == soul2) || (s.soulA == soul2 && s.soulB == soul1)) return &s;
  }
  return nullptr;
}

// An id of -1 finds nothing, because the base row that holds -1 is not scanned.
const ArmorSet* withPiece(int32_t itemId) {
  for (const ArmorSet& s : kSets)
    if (s.shield == itemId || s.ball == itemId || s.soulA == itemId || s.soulB == itemId) return &s;
  return nullptr;
}

const ArmorSet* byKey(std::string_view key) {
  if (key == kBase.key) return &kBase;
  for (const ArmorSet& s : kSets)
    if (s.key == key) return &s;
  return nullptr;
}

// Compares the number column instead of indexing: number 2 is at index 0.
const ArmorSet* byNumber(int32_t number) {
  if (number == kBase.number) return &kBase;
  for (const ArmorSet& s : kSets)
    if (s.number == number) return &s;
  return nullptr;
}

}  // namespace ArmorSetTable
