#pragma once
// A ball's vertical direction from its contacts, and the push that sends it on after a pause.
#include <string>
#include <string_view>

#include "engine/physics/rigid_body.h"

namespace playfield {

// After a pause a ball goes on straight up or straight down: a push of (0, speed) when
// its last contacts went "up", (0, -speed) when "down", none before its first contact.
void pushAfterPause(vel::RigidBody* body, std::string_view Ydirection, float speed);

// At a contact at height y: the gap to the previous contact's height (never negative)
// and the direction, "up" when this contact is higher, else "down".
void trackContactHeight(float y, float& Yprevious, float& Ygap, std::string& Ydirection);

}  // namespace playfield
