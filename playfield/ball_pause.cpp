/*
 * Derives a ball's vertical direction from contact heights and turns it into a straight push.
 */
#include "playfield/ball_pause.h"

namespace playfield {

void pushAfterPause(vel::RigidBody* body, std::string_view Ydirection, float speed) {
  if (!body) return;
  if (Ydirection == "up") body->addForce({0, speed});
  if (Ydirection == "down") body->addForce({0, -speed});
}

void trackContactHeight(float y, float& Yprevious, float& Ygap, std::string& Ydirection) {
  // From 2 to 5 the gap of -3 becomes 3, "up"; equal heights give "down".
  Ygap = Yprevious - y;
  Yprevious = y;
  if (Ygap < 0) {
    Ygap = -Ygap;
    Ydirection = "up";
  } else {
    Ydirection = "down";
  }
}

}  // namespace playfield
