#pragma once
// What each location of our stand-in content is made of: its brick ids (soft, hard and
// gem bricks), its monsters and big monsters, its colour; shared by the template and the
// layout parts of the generator (standin_content.cpp, standin_layouts.cpp).
#include <cstdint>
#include <string_view>
#include <vector>

#include "playfield/battle_content.h"

namespace playfield::StandinThemes {

struct Theme {
  std::string_view location;
  std::vector<std::string_view> softBricks;  // most of a layout
  std::vector<std::string_view> hardBricks;  // top rows, 1.5 times the hits
  std::vector<std::string_view> gemBricks;   // a few, twice the hits and the gold
  std::vector<std::string_view> monsters;    // small monsters
  std::vector<std::string_view> bigMonsters; // on later stages
  std::string_view colour;                   // its monsters' stand-in colour
};

// The 14 locations in the level tables' order.
const std::vector<Theme>& themes();
const Theme& theme(std::string_view location);

// Per-id facts of the generator: which shot a monster fires and how often.
struct MonsterStyle {
  std::string_view slow;     // attackSlow shot or volley name (empty: none)
  std::string_view normal;   // attackNormal
  std::string_view special;  // attackSpecial
  float spd;
};
MonsterStyle styleOf(std::string_view monsterID);

// A monster's stats at a tier: a small monster, a big one, a boss part.
struct Stats {
  std::int32_t maxhp, atk;
  std::int32_t gold, exp;
};
Stats smallAt(float n);
Stats bigAt(float n);
Stats partAt(float n, std::string_view partID);

// Fills in the 505 layouts, given the templates already in `content`.
void addLayouts(BattleContent& content);

}  // namespace playfield::StandinThemes
