#pragma once
// The main ball: it rests on the paddle until it is thrown along the aim, flies at a
// constant speed set by the hero's SPD, bounces off the frame, the shield, bricks and
// monsters, deals the hero's damage with the ball skills ("Critical", "Vampire", "Brick
// Regeneration", "Bounce Chain", "Break Ball") and costs hit points when it falls out.
// Sources: ball_script.cpp (start-up, the frame, the throws), ball_contacts.cpp (contacts
// and trigger zones, the brick and monster hits).
#include <cstdint>
#include <string>

#include "engine/base/draw_source.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/templates.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/animator.h"
#include "playfield/ball_shadow_script.h"
#include "playfield/battle_link.h"
#include "playfield/brick_drop_rule.h"

namespace playfield {

class AbilityLaser;
class BrickScript;
class MonsterScript;
class PaddleScript;

class BallScript : public vel::Behaviour {
 public:
  float Yprevious = 0;     // the ball's y at its previous contact
  float Ygap = 0;          // vertical distance between its last two contacts (never negative)
  std::string Ydirection;  // "up" or "down" from its last two contacts; "" before them
  float minimumGapForce = 0;  // at or below this Ygap a side-wall contact pushes it vertically
  vel::RigidBody* rb = nullptr;
  bool inPlay = false;   // thrown and not lost; the controller clears it when a level ends
  bool isPause = false;  // written by the controller while the exit confirmation is open
  vel::GameObject* paddle = nullptr;  // the point on the paddle where the resting ball sits
  float speed = 0;       // launch force of the current throw, also the size of its pushes
  // The drop rule's templates: the brick burst, the falling pickups (a life, event gold,
  // gems and an item), the coin effect, a chest's item display and an event box's smoke.
  vel::TemplateRef explosion;
  vel::TemplateRef dropLife;
  vel::TemplateRef dropEventGold;
  vel::TemplateRef dropEventGem;
  vel::TemplateRef dropEventItem;
  vel::TemplateRef dropCoin;
  vel::TemplateRef dropItem;
  vel::TemplateRef smokeEffect;
  vel::GameObject* trail = nullptr;      // shown from the throw request until the ball is lost
  int32_t bounceATK = 0;                 // "Bounce Chain": added to every hit of this flight
  int32_t breakATK = 0;                  // "Break Ball": added to the next brick or monster hit
  vel::GameObject* ballBlink = nullptr;  // the glow of a "Break Ball" charge
  float posBallX = 0;                    // where it stood at the end of the previous frame in play
  float posBallY = 0;
  int32_t countSamePos = 0;              // frames in a row it has not moved
  vel::Animator* houseAnimator = nullptr;  // the houses: "isHit" while a fallen ball shakes them
  bool touchLaunch = false;              // a throw request, taken in the next update
  int32_t skillCount1 = 0;               // pity counter of "Critical"
  int32_t skillCount2 = 0;               // pity counter of "Brick Regeneration"

  // Where the ball's rules take their draws: the game stream in play.
  vel::DrawSource* draws = &vel::gameDraws();

  // Frames in a row without moving after which a still ball is pushed on.
  static constexpr int32_t kStuckFrames = 150;
  // The side shields' push up.
  static constexpr float kSideShieldPush = 500;
  // How far a dash pad moves the ball along its push.
  static constexpr float kDashStep = 0.5f;
  static constexpr double kHouseHitSeconds = 0.5;

  void awake() override;
  void start() override;
  void update() override;
  void onCollisionEnter(const vel::Collision& contact) override;
  void onTriggerEnter(vel::Collider& other) override;
  // After the paddle (order 0): a release throws in the frame of the release, along the
  // angle the paddle read in that frame.
  int executionOrder() const override { return 1; }
  const vel::MethodRegistry& methods() const override;

  // The throw request of a release or the throw button: taken while the ball rests and
  // play runs (never while it waits for the laser throw).
  void touchLaunchBall();
  // The push after a pause: straight on up or down as its last contacts went ("up"
  // before any contact); the shadow ball, when it flies, gets its own and is unpaused.
  void returnFromPause();
  // Shows the "Break Ball" glow when the skill is learned.
  void checkBreakBallActive();
  // The drop rule for a brick the main ball destroyed, and for one a pet shot destroyed
  // (with this ball's templates and its "Brick Regeneration" counter); false when the
  // brick was taken already.
  bool destroyAndDropBrick(BrickScript& brick);
  bool destroyAndDropBrickFromAttackPet(BrickScript& brick);
  // The houses stop shaking (delayed call).
  void returnHouseHitAnimation();

  // Waiting for the laser throw of the level's first throw (a frame later).
  bool laserThrowPending() const { return laserPending_; }

 private:
  BattleLink* link();
  BallShadowScript* shadowBall();
  AbilityLaser* laser();
  BrickDropTemplates dropTemplates() const;
  bool holdsCard(std::string_view card);
  void restOnPaddle(BattleLink& battle);
  void takeThrow(BattleLink& battle);
  void keepSpeed(BattleLink& battle);
  void guardAgainstStuck();
  void bounceChain(BattleLink& battle);
  bool rollCritical(BattleLink& battle);
  void spendBreakBall(BattleLink& battle);
  void brickHit(BrickScript& brick, BattleLink& battle);
  void monsterHit(MonsterScript& monster, BattleLink& battle);
  void lostAtBottom(BattleLink& battle);
  void dash(const vel::GameObject& pad, float direction, BattleLink& battle);
  vel::Routine paddleMovementWithDelay();

  vel::ComponentRef<BattleLink> link_;
  vel::ComponentRef<BallShadowScript> shadow_;
  vel::ComponentRef<PaddleScript> paddle_;
  vel::ComponentRef<AbilityLaser> laser_;
  bool laserPending_ = false;
  // The dash pad that last sent the ball, while it has met nothing but the frame's walls
  // since: that pad lets it through, so a ball sent straight up and back down from the
  // upper wall does not bounce between the two for ever.
  std::uint64_t sentByPad_ = 0;
  // A side shield has pushed the ball up since it last met a brick, a monster, the
  // shield or the paddle.
  bool pushedBySideShield_ = false;
};

}  // namespace playfield
