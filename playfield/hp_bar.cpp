/*
 * Turns hit points into a percentage and picks the matching bar picture from a threshold table.
 */
#include "playfield/hp_bar.h"

namespace playfield::HpBar {
namespace {

struct Step {
  float above;
  vel::SpriteRef BattleState::*picture;
};

constexpr Step kSteps[] = {{80, &BattleState::hpBar100}, {70, &BattleState::hpBar80}, {60, &BattleState::hpBar70},
                           {50, &BattleState::hpBar60},  {40, &BattleState::hpBar50}, {30, &BattleState::hpBar40},
                           {20, &BattleState::hpBar30},  {10, &BattleState::hpBar20}};

}  // namespace

float percent(int32_t hp, int32_t maxhp) {
  // Avoids dividing by zero; such a maximum reads as full.
  if (maxhp < 1) return 100;
  return static_cast<float>(hp) / static_cast<float>(maxhp) * 100.0f;
}

vel::SpriteRef picture(const BattleState& battle, float p) {
  for (const Step& s : kSteps)
    if (p > s.above) return battle.*s.picture;
  return battle.hpBar10;
}

}  // namespace playfield::HpBar
