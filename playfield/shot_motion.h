#pragma once
// How a monster shot moves, frame by frame (what MonsterAttackScript does and what the
// content validator follows to check that every shot can reach the hero). The straight,
// "target", "left" and "right" paths step once per frame; "wave" follows the frame time.
#include <string_view>

#include "engine/core/math.h"

namespace playfield::ShotMotion {

inline constexpr float kSideStep = 0.02f;  // "left" and "right": sideways units per frame

// The sideways step per frame of a "target" shot, from d = the shot's x minus the
// paddle's x when it starts.
float targetXSpeed(float d);

// One frame of a per-frame path: the straight path (any type but the four named ones),
// "target" (with its sideways step), "left" and "right". Not for "wave".
vel::Vec2 stepFrame(std::string_view type, vel::Vec2 position, float atkSpeed, float targetXSpeed);

// A "wave" shot: its centre line moves along the shot's down direction by
// frameTime x atkSpeed x 10, and the shot stands at centre + axis x sin(t x frequency) x
// magnitude, with the axis its right direction (both from its rotation in degrees).
vel::Vec2 waveCentreStep(vel::Vec2 centre, float rotation, float atkSpeed, float frameTime);
vel::Vec2 waveOffset(float rotation, float clockSeconds, float frequency, float magnitude);
// The same swing along a given axis (the shot's right direction when it started).
vel::Vec2 waveOffset(vel::Vec2 axis, float clockSeconds, float frequency, float magnitude);

}  // namespace playfield::ShotMotion
