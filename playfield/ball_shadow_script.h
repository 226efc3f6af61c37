#pragma once
// The shadow ball of "Shadow Ball": a second ball that rests beside the main ball, is
// thrown with it along the same aim, flies at the main ball's normal speed, spinning,
// and deals a share of the hero's damage (75 %, 85 % or all of it by level). Losing it
// costs nothing; it waits on the paddle for the main ball's next throw. It acts only
// while the battle's isShadow is set (the main ball sets it when the skill is learned).
#include <cstdint>
#include <string>

#include "engine/base/draw_source.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/templates.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigid_body.h"
#include "playfield/battle_link.h"
#include "playfield/brick_drop_rule.h"

namespace playfield {

class BrickScript;

class BallShadowScript : public vel::Behaviour {
 public:
  float Yprevious = 0;     // its y at its previous contact
  float Ygap = 0;          // vertical distance between its last two contacts (never negative)
  std::string Ydirection;  // "up" or "down" from its last two contacts; "" before them
  float minimumGapForce = 0;  // at or below this Ygap a side-wall contact pushes it vertically
  vel::RigidBody* rb = nullptr;
  bool inPlay = false;     // thrown and not lost; the controller clears it when a level ends
  bool isPause = false;    // set by the main ball while the game is paused
  vel::GameObject* paddle = nullptr;  // the resting point on the paddle (it rests 0.2 to its right)
  float speed = 0;         // launch force of its current throw, also the size of its pushes
  // The drop rule's templates when it destroys a brick.
  vel::TemplateRef explosion;
  vel::TemplateRef dropLife;
  vel::TemplateRef dropCoin;
  vel::TemplateRef dropItem;
  vel::GameObject* trail = nullptr;  // shown from the throw request until it is lost
  int32_t shadowDamage = 0;    // damage of each hit, recomputed while it rests
  int32_t ShadowBallLevel = 0; // the skill's level, 1..3 (0: not learned)

  // Where the drop rule takes its draws: the game stream in play.
  vel::DrawSource* draws = &vel::gameDraws();

  static constexpr float kRestOffset = 0.2f;
  static constexpr float kSpinPerFrame = 15;  // degrees, clockwise

  void awake() override;
  void start() override;
  void update() override;
  void onCollisionEnter(const vel::Collision& contact) override;
  void onTriggerEnter(vel::Collider& other) override;
  // After the main ball (order 1), which throws it in the same frame.
  int executionOrder() const override { return 2; }

  // The throw along the paddle's aim, taken with the main ball's; nothing while it flies.
  void shadowLauchBall();
  // The push after a pause: straight on up or down as its last contacts went ("up"
  // before any contact).
  void returnFromPause();

  // The damage of each hit at a level 1..3 (above 3 counts as 3) for a hero damage.
  static int32_t damageAt(int32_t level, int32_t damage);

 private:
  BattleLink* link();
  void brickHit(BrickScript& brick, BattleLink& battle);

  vel::ComponentRef<BattleLink> link_;
};

}  // namespace playfield
