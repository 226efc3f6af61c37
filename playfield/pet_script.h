#pragma once
// The equipped pet: it walks to and fro below the paddle between two edges and, every
// few seconds of controllable time (its base speed), fires a shot straight up that hurts
// the first brick or monster it meets. Its attack comes from the pet record, raised by
// its pet level. It rests whenever the paddle is not controllable and once the battle is
// over. Without an equipped pet the object is hidden and fires nothing.
#include <array>
#include <cstdint>
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/templates.h"
#include "engine/render/sprite_registry.h"
#include "playfield/battle_link.h"

namespace playfield {

class BallScript;
class BrickScript;
class PaddleScript;

class PetScript : public vel::Behaviour {
 public:
  float rightScreenEdge = 0;  // where the walk turns
  float leftScreenEdge = 0;
  float speed = 0;            // walking distance per frame
  int32_t level = 0;          // pet level of the equipped pet
  int32_t atk = 0;            // damage of each shot
  int32_t spd = 0;            // seconds between shots (the pet's base speed)
  int32_t petID = 0;          // the equipped pet's id
  float countWalk = 0;        // seconds of controllable time since the last shot
  vel::TemplateRef attackPet;           // the shot
  vel::SpriteRef attackFalcon = nullptr;  // the shot picture of the pet with id 1
  std::string direction = "left";       // "left" or "right"
  // How each of the six pets looks, by id (the pet object's own picture).
  std::array<vel::SpriteRef, 6> petLooks{};

  void start() override;
  void update() override;

  // Fires one shot from where the pet stands.
  void petAttackFire();

  // Whether a pet is equipped (found at start-up).
  bool hasPet() const { return hasPet_; }

 private:
  void walk();

  vel::ComponentRef<BattleLink> gm_;
  vel::ComponentRef<PaddleScript> ps_;
  bool hasPet_ = false;
};

// One pet shot: it climbs `attackSpeed` every frame and ends at the upper wall, a
// monster or a brick, hurting the last two by `attack`.
class PetAttackScript : public vel::Behaviour {
 public:
  float attackSpeed = 0;  // units per frame, upwards
  int32_t attack = 0;     // damage on contact, set by the pet

  // A shot this high has missed the upper wall: it is removed.
  static constexpr float kHighestY = 12;

  void awake() override;
  void update() override;
  void onTriggerEnter(vel::Collider& other) override;

 private:
  void brickHit(BrickScript& brick, BattleLink& battle);

  vel::ComponentRef<BallScript> bs_;
  vel::ComponentRef<BattleLink> gm_;
};

}  // namespace playfield
