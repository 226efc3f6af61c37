#pragma once
// The main ball: the members the battle controller uses (whether it is in play, the
// pause and the push after it, the "Break Ball" glow at a level's end).
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/physics/rigid_body.h"
#include "playfield/ball_shadow_script.h"
#include "playfield/battle_link.h"

namespace playfield {

class BallScript : public vel::Behaviour {
 public:
  bool inPlay = false;                   // thrown and not lost; the controller clears it when a level ends
  bool isPause = false;                  // written by the controller while the exit confirmation is open
  std::string Ydirection;                // "up" or "down" from its last two contacts; "" before them
  float speed = 0;                       // launch force of the current throw (the controller's speed)
  vel::GameObject* trail = nullptr;      // shown from the throw until the ball is lost
  vel::GameObject* ballBlink = nullptr;  // the glow of "Break Ball"

  void awake() override { rb_ = gameObject().getComponent<vel::RigidBody>(); }
  void start() override;

  // The push after a pause; the shadow ball, when it flies, gets its own and is unpaused.
  void returnFromPause();
  // Shows the "Break Ball" glow when the skill is learned.
  void checkBreakBallActive();

 private:
  BattleLink* link();

  vel::RigidBody* rb_ = nullptr;
  vel::ComponentRef<BattleLink> link_;
  vel::ComponentRef<BallShadowScript> shadow_;
};

}  // namespace playfield
