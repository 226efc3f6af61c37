#include "playfield/hp_bar.h"

namespace playfield {

vel::SpriteRef hpBarPicture(const BattleState& battle, int32_t left, int32_t full) {
  // The first row whose bound the percent is above.
  const struct {
    float above;
    vel::SpriteRef BattleState::*picture;
  } rows[] = {{80, &BattleState::hpBar100}, {70, &BattleState::hpBar80}, {60, &BattleState::hpBar70},
              {50, &BattleState::hpBar60},  {40, &BattleState::hpBar50}, {30, &BattleState::hpBar40},
              {20, &BattleState::hpBar30},  {10, &BattleState::hpBar20}};
  if (full <= 0) return battle.hpBar100;
  const float percent = static_cast<float>(left) / static_cast<float>(full) * 100.0f;
  for (const auto& row : rows)
    if (percent > row.above) return battle.*row.picture;
  return battle.hpBar10;
}

}  // namespace playfield
