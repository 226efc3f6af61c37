#pragma once
// The paddle: the hero's shield at the bottom of the playfield, driven by touch 0. It
// follows the finger sideways between its edges, swings the aim indicator above it (the
// angle the resting ball is thrown along) and turns the release of the finger into a
// throw request. The battle controller decides when it may be used; the paddle only
// obeys isControlable.
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/render/sprite_registry.h"
#include "playfield/battle_link.h"

namespace playfield {

class BallScript;

class PaddleScript : public vel::Behaviour {
 public:
  float rightScreenEdge = 0;                 // largest x the paddle may take (the scene sets both edges)
  float leftScreenEdge = 0;                  // smallest x
  bool isControlable = false;                // while false, touches and the swing do nothing
  vel::GameObject* indicator = nullptr;      // the aim indicator; its rotation is the aim
  std::string IndicatorDirrection = "left";  // "left" turns counter-clockwise (the angle grows)
  float degreesPerSec = 360;                 // half the swing speed
  float curRot = 0;                          // the aim in degrees, 0 to below 360; 0 straight up, left positive
  vel::GameObject* laserIndicator = nullptr;  // shown beside the aim while a "laser" card is held
  vel::SpriteRef laserx1 = nullptr;           // its picture before the level's first throw
  vel::SpriteRef laserx0 = nullptr;           // and after it

  void start() override;
  void update() override;

  // Shows the aim indicator, and the laser indicator while a "laser" card is held.
  void setActiveIndicator();
  // Hides the aim indicator (the laser indicator stays as it is).
  void setInactiveIndicator();
  // 0.3 s later the paddle becomes controllable and shows its indicator.
  void setControllableIndicatorWithDelay();
  // The throw button: asks the ball to throw.
  void clickChangeDirrection();
  // Control handed back by the ball's laser throw: at once while play runs, at the end of
  // a pause when the battle is paused, never once play stopped otherwise.
  void regainControl();

 private:
  vel::Routine setControllWithDelay();
  // After `delay`, and after a pause taken meanwhile, control comes back only if play runs.
  vel::Routine handBackControl(double delay, bool showIndicator);
  bool playRuns();
  BattleLink* link();
  BallScript* ball();
  void swing(float frameSeconds);
  void follow(const vel::Vec2& screenPoint);

  vel::ComponentRef<BattleLink> link_;
  vel::ComponentRef<BallScript> ball_;
};

}  // namespace playfield
