#pragma once
// The shield on the paddle: it turns the main ball's bounce by where the ball struck it,
// catches the falling pickups (a life, gold, gems, an event item) and carries "Wide
// Shield" (a larger shield, set at start-up) and "Invincible" (an aura every 10 seconds
// of play that blocks hit-point losses while it is shown).
#include <cstdint>

#include "engine/base/draw_source.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/physics/collision.h"
#include "playfield/battle_link.h"

namespace playfield {

class BallScript;

class ShieldScript : public vel::Behaviour {
 public:
  float timeSkill = 10;       // seconds of play left until the next aura
  float timeInvincible = 0;   // seconds left of the running aura, or the length of the next one
  bool invincible = false;    // "Invincible" is learned
  int32_t invincibleLv = 1;   // its level, 1..3
  vel::GameObject* invincibleAura = nullptr;  // shown while the aura blocks damage
  vel::GameObject* shieldCollider = nullptr;  // the object holding the shield's collider
  float maxBounceAngle = 75;  // degrees either side of straight up

  // Where the event item's draw comes from: the game stream in play.
  vel::DrawSource* draws = &vel::gameDraws();

  void start() override;
  void update() override;
  void onCollisionEnter(const vel::Collision& contact) override;
  void onTriggerEnter(vel::Collider& other) override;

 private:
  BattleLink* link();
  void bounce(const vel::Collision& contact, BallScript& ball);
  void eventItem(BattleLink& battle);

  vel::ComponentRef<BattleLink> link_;
  vel::ComponentRef<BallScript> ball_;
};

}  // namespace playfield
