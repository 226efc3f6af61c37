#pragma once
// Whether the level just built gets a treasure chest or a rare monster, as a pure rule.
// Only level 3 of a battle past the tutorial's first battle can, and never both: a chest
// in the world locations by the first draw and the stage, else, off the boss stages, a
// rare monster of the RareMonsterTable by the second draw.
//
// The draws: a on every call; b when no chest was placed on an acting level off the
// boss stages.
#include <cstdint>
#include <string_view>

#include "engine/base/draw_source.h"
#include "playfield/rare_monster_table.h"

namespace ChestPlacement {

enum class Chest { None, Normal, Silver, Gold };

// The chest the first draw gives on a stage (no chest on a stage outside 1..20).
Chest chestFor(int a, int32_t stage);

struct Plan {
  // The chest step ran (a chest could come): "chestPos" is looked up, chest or not.
  bool chestStep = false;
  Chest chest = Chest::None;
  // The rare-monster step ran: the second "rareMonPos" is looked up.
  bool rareStep = false;
  const playfield::RareMonsterTable::Row* rare = nullptr;  // the monster placed, if any
};

// What to place on a level just built.
Plan decide(int32_t level, int32_t tutorialSeq, std::string_view location, int32_t stage, vel::DrawSource& draws);

// The chest's brick id ("chestGold") and the kind's part of its picture's name ("Gold").
std::string_view brickIdOf(Chest chest);
std::string_view kindNameOf(Chest chest);

}  // namespace ChestPlacement
