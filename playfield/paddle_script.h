#pragma once
// The paddle: the hero's shield at the bottom of the playfield and the aim indicator
// that swings above it. The battle controller decides when it may be used; the paddle
// only obeys isControlable. Here: the indicator operations the controller calls.
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/render/sprite_registry.h"
#include "playfield/battle_link.h"

namespace playfield {

class PaddleScript : public vel::Behaviour {
 public:
  float rightScreenEdge = 0;                 // largest x the paddle may take (the scene sets both edges)
  float leftScreenEdge = 0;                  // smallest x
  bool isControlable = false;                // while false, touches and the swing do nothing
  vel::GameObject* indicator = nullptr;      // the aim indicator; its rotation is the aim
  std::string IndicatorDirrection = "left";  // "left" turns counter-clockwise
  float degreesPerSec = 360;
  float curRot = 0;                           // the aim angle, degrees
  vel::GameObject* laserIndicator = nullptr;  // shown beside the aim while a "laser" card is held
  vel::SpriteRef laserx1 = nullptr;           // its picture before the level's first throw
  vel::SpriteRef laserx0 = nullptr;           // and after it

  void start() override;

  // Shows the aim indicator, and the laser indicator while a "laser" card is held.
  void setActiveIndicator();
  // Hides the aim indicator (the laser indicator stays as it is).
  void setInactiveIndicator();
  // 0.3 s later the paddle becomes controllable and shows its indicator.
  void setControllableIndicatorWithDelay();

 private:
  vel::Routine setControllWithDelay();
  BattleLink* link();

  vel::ComponentRef<BattleLink> link_;
};

}  // namespace playfield
