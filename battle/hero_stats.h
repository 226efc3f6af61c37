#pragma once
// The hero's battle stats from the saved player, the equipment worn and the skills:
// hit points, attack, damage, defence, speed, level, the armour set and the pieces
// whose sprites the battle shows. Pure: the controller loads the records, calls
// HeroStats::compute and writes the results into the scene.
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "data/item.h"
#include "data/records.h"

namespace HeroStats {

// What a weekday-dungeon run wears in place of the player's own equipment, as it
// stands when the run starts (ball 4 the Wooden Ball, shield 0 the Wooden Shield).
inline constexpr int32_t kRunStartBall = 4;
inline constexpr int32_t kRunStartShield = 0;
inline constexpr int32_t kEmptySoul = -9;
inline constexpr bool kRunStartSkipRandom = false;

// The run's dungeon equipment: catalogue ids; an id outside the catalogue is empty.
struct DungeonEquipment {
  int32_t ball = kRunStartBall;
  int32_t shield = kRunStartShield;
  int32_t soul1 = kEmptySoul;
  int32_t soul2 = kEmptySoul;
  bool operator==(const DungeonEquipment&) const = default;
};

struct Input {
  std::string_view location;       // the battle's location key
  PlayerData player;               // base hp, atk, def, spd and exp
  std::span<const ItemOwn> owned;  // the owned list, worn outside the weekday dungeons
  DungeonEquipment dungeon;        // worn inside them
  SkillData skills;                // the battle's skill snapshot
  int32_t previousMaxhp = 0;       // the controller's maxhp and hp before this computation
  int32_t previousHp = 0;
  bool firstOfRun = false;         // a dungeon's first computation (stage 1, level 1): full hit points
  bool skipRandom = false;         // the player skipped the dungeon offer: a heal follows
};

// The set test's outcome: the set number for "armorSet" and the key of the body sprite.
struct WornBody {
  int32_t number = 1;
  std::string_view key;
  bool operator==(const WornBody&) const = default;
};

struct Result {
  int32_t maxhp = 0;
  int32_t hp = 0;
  int32_t atk = 0;
  int32_t damage = 0;  // equal to atk here; ability cards raise it later
  int32_t def = 0;
  int32_t spd = 0;
  int32_t level = 1;
  // Nothing when fewer than two souls were worn: no set test, the body stays as it is.
  std::optional<WornBody> body;
  // Catalogue ids of the shield and ball to show; nothing leaves the sprite as it is.
  std::optional<int32_t> shieldSprite;
  std::optional<int32_t> ballSprite;
  // Hit points the skip heal gives through the hit-point service (flagged as a heal); 0 for none.
  int32_t skipHeal = 0;
};

// The stats of one computation, in the game's order: equipment sums, the set test, hit
// points, the skip heal, passive skills, the totals, then "Double Damage".
Result compute(const Input& in);

}  // namespace HeroStats
