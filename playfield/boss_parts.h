#pragma once
// The boss parts: the 37 monster ids of the eleven multi-part bosses, and how the death
// of each monster id ends, by hit or by burn tick.
#include <string_view>
#include <vector>

namespace playfield::BossParts {

struct Family {
  std::string_view name;                // "golem", ..., "cyclop", "blaze", "bolt", "gaia", "levi"
  std::string_view location;            // the location key whose boss it is
  bool dungeon;                         // a weekday dungeon's boss (Head, Body, Wing, Claw)
  std::vector<std::string_view> parts;  // its monster ids
};

// The eleven families: the seven world bosses in location order, then the dungeon bosses.
const std::vector<Family>& families();
const Family* family(std::string_view name);
const Family* familyOfLocation(std::string_view location);
// The family a boss part belongs to, or null for any other id.
const Family* familyOf(std::string_view monsterID);
bool isBossPart(std::string_view monsterID);
// A dungeon boss's wing or claw: disabled (not killed) by a hit, with a polygon collider.
bool isWingOrClaw(std::string_view monsterID);
bool isWing(std::string_view monsterID);

enum class DeathCause { Hit, Burn };
enum class Ending {
  Removed,         // destroyed 0.5 seconds later, like an ordinary monster
  WorldBossEnd,    // the boss end at once; the core goes 0.5 seconds later
  NessieEnd,       // the boss end at once; the monster itself goes 0.5 seconds later
  DungeonBossEnd,  // flees (below stage 20) or ends the run (stage 20)
  Disabled,        // stays on the field, switched off
};
Ending ending(std::string_view monsterID, DeathCause cause);
// An end part for that cause: its death ends the boss.
bool endsBoss(std::string_view monsterID, DeathCause cause);

}  // namespace playfield::BossParts
