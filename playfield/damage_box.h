#pragma once
// Damage boxes: the short-lived numbers and pictures that float over the hero, a brick
// or a monster when it is hit or healed. Each owner keeps its own offset cycle, so that
// numbers in quick succession do not cover each other.
#include <cstdint>
#include <optional>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/templates.h"
#include "engine/render/sprite_registry.h"

// The offset of an owner's next damage number: 0.1, 0.2, 0.3, then 0.1 again. Kept as
// a step so that the cycle never depends on comparing floats.
class OffsetCycle {
 public:
  // The current offset in world units.
  float offset() const { return 0.1f * static_cast<float>(step_ + 1); }
  // Moves on to the next offset of the cycle.
  void advance() { step_ = (step_ + 1) % 3; }
  // Back to the first offset, as a new owner starts.
  void reset() { step_ = 0; }

 private:
  int step_ = 0;
};

enum class DamageBoxMotion {
  Damage,  // down-left by the owner's offset, then the cycle advances
  Heal,    // up-right by 0.2, tinted green; the cycle stays
  Still,   // not moved (the miss picture); the cycle stays
};

inline constexpr double kDamageBoxSeconds = 0.5;

// A copy of `box` at the target's position and rotation showing `picture`, moved as
// `motion` says and destroyed 0.5 s later; returns the new object.
vel::GameObject& showDamageBox(const vel::Template& box, const vel::Transform& target,
                               vel::SpriteRef picture, DamageBoxMotion motion, OffsetCycle& cycle);

// A copy of `tmpl` at the target's position and rotation, moved by `offset`, showing
// `picture` (nothing keeps the template's own) and destroyed after `seconds`.
vel::GameObject& spawnTimedPicture(const vel::Template& tmpl, const vel::Transform& target,
                                   std::optional<vel::SpriteRef> picture, vel::Vec3 offset,
                                   double seconds);
