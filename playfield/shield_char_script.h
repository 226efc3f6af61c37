#pragma once
// The hero's body behind the shield, the only thing monster shots hit: a shot costs its
// attack less the hero's DEF (at least 1), lowered by "Armor"; "Evade" may make it miss
// and "Counter Recovery" may turn it into a heal. Whatever the outcome, the camera shakes
// and that one shot is gone.
#include <cstdint>

#include "engine/base/draw_source.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "playfield/battle_link.h"

namespace playfield {

class ShieldCharScript : public vel::Behaviour {
 public:
  int32_t skillCount1 = 0;  // pity counter of "Evade"
  int32_t skillCount2 = 0;  // pity counter of "Counter Recovery"

  // Where the skills' draws come from: the game stream in play.
  vel::DrawSource* draws = &vel::gameDraws();

  void start() override;
  void onTriggerEnter(vel::Collider& other) override;

 private:
  BattleLink* link();
  void hitBy(vel::GameObject& shot, int32_t attack, BattleLink& battle);

  vel::ComponentRef<BattleLink> link_;
};

}  // namespace playfield
