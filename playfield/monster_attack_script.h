#pragma once
// One monster shot: it falls along its path every frame, whether play runs or not, and
// goes at the "bottom" strip (with its whole volley when it is one shot of several).
// The hero's body finds it by its tag "monsterAttack", reads `attack` and removes it; a
// volley whose last shot has gone goes with it.
#include <cstdint>
#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace vel {
class Collider;
}

namespace playfield {

class MonsterAttackScript : public vel::Behaviour {
 public:
  float atkSpeed = 0;        // units per frame; "wave": 10 x atkSpeed units per second
  int32_t attack = 0;        // the firing monster's atk, set at launch
  std::string type;          // "wave", "target", "left", "right"; anything else falls straight
  float charX = 0;           // the paddle's x when a "target" shot started
  float targetXSpeed = 0;    // a "target" shot's sideways step per frame
  bool isHaveParent = false; // one shot of a volley object
  float frequency = 5;       // "wave": radians per second
  float magnitude = 5;       // "wave": world units either side
  vel::Vec3 axis;            // its right direction when it started
  vel::Vec3 pos;             // "wave": the centre line, advanced every frame

  // The start-up, as the shot is created: before any contact can reach it.
  void awake() override;
  void update() override;
  void onTriggerEnter(vel::Collider& other) override;
  void onDestroy() override;

  // A shot this far outside the field has lost its way: it is removed.
  static constexpr float kLowestY = -8;
  static constexpr float kWidestX = 12;
};

}  // namespace playfield
