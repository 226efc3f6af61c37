#pragma once
// A monster or boss part on the playfield: its hit points, the damage it takes from the
// balls and the pet, its burning, death rewards and soul drop. Its template values come
// from the content record it was built from (RecordOf<MonsterRecord>), read when it starts.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/component.h"

namespace playfield {

class MonsterScript : public vel::Behaviour {
 public:
  std::string monsterID;     // selects every per-monster rule
  int32_t maxhp = 0;         // full hit points
  int32_t hp = 0;            // hit points left; below 1 the monster is dead
  int32_t atk = 0;           // damage of its shots
  float spd = 0;             // attack period
  int32_t gold = 0;          // paid at its death
  int32_t exp = 0;           // paid at its death
  int32_t dropChance = 0;    // soul drop chance in percent
  std::string movementType;  // patrol kind
  std::string direction;     // patrol direction
  bool isGetSoul = false;    // the soul was already dropped
  bool isFlee = false;       // stays false: a fleeing boss is its core's animation
  bool isDisable = false;    // a beaten dungeon-boss wing or claw: takes no damage, fires nothing
  int32_t burnTime = 0;      // burn ticks since burning last started or was renewed
  float posDamage = 0.1f;    // offset of the next damage box: 0.1, 0.2 or 0.3
  int32_t skillCount1 = 0;   // pity counter of "Killer" for this monster

  // Takes a hit: type "ball" (the main ball, the shadow ball) or "pet" (a pet shot).
  void MonsterDamage(int32_t damage, std::string_view type);
  // Shows the damage number and the HP bar after a hit or a burn tick.
  void showDamageBoxBrick(int32_t damage);
};

}  // namespace playfield
