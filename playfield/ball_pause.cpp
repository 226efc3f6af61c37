#include "playfield/ball_pause.h"

namespace playfield {

void pushAfterPause(vel::RigidBody* body, std::string_view Ydirection, float speed) {
  if (!body) return;
  if (Ydirection == "up") body->addForce({0, speed});
  if (Ydirection == "down") body->addForce({0, -speed});
}

}  // namespace playfield
