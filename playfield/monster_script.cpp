#include "playfield/monster_script.h"

namespace playfield {

// The monsters' own rules (damage, burning, death, soul drops) are still to come; until
// then a hit only takes the hit points off.
void MonsterScript::MonsterDamage(int32_t damage, std::string_view) {
  if (damage > 0) hp = hp > INT32_MIN + damage ? hp - damage : INT32_MIN;
}

void MonsterScript::showDamageBoxBrick(int32_t) {}

}  // namespace playfield
