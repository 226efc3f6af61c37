#pragma once
// The shadow ball: the members the battle controller and the main ball use (whether it
// is in play, the pause and the push after it).
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/physics/rigid_body.h"
#include "playfield/ball_pause.h"

namespace playfield {

class BallShadowScript : public vel::Behaviour {
 public:
  bool inPlay = false;     // thrown and not lost
  bool isPause = false;    // set by the main ball while the game is paused
  std::string Ydirection;  // "up" or "down" from its last two contacts; "" before them
  float speed = 0;         // launch force of its current throw
  vel::GameObject* trail = nullptr;

  void awake() override { rb_ = gameObject().getComponent<vel::RigidBody>(); }
  void returnFromPause() { pushAfterPause(rb_, Ydirection, speed); }

 private:
  vel::RigidBody* rb_ = nullptr;
};

}  // namespace playfield
