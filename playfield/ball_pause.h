#pragma once
// The push that sends a ball on after a pause.
#include <string_view>

#include "engine/physics/rigid_body.h"

namespace playfield {

// After a pause a ball goes on straight up or straight down: a push of (0, speed) when
// its last contacts went "up", (0, -speed) when "down", none before its first contact.
void pushAfterPause(vel::RigidBody* body, std::string_view Ydirection, float speed);

}  // namespace playfield
