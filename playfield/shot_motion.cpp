/*
 * Pure arithmetic with no stored state: a plain path returns the next position from the last one,
 * while a wave advances its centre and adds a swing computed afresh from the clock.
 */
#include "playfield/shot_motion.h"

#include <cmath>

namespace playfield::ShotMotion {

// The step is signed against d, so the shot closes in on the paddle: d = 0.4 gives -0.005, d = 1
// gives -0.015, and 0 gives no drift.
float targetXSpeed(float d) {
  if (d > 1) return -0.03f;
  if (d > 0 && d <= 0.4f) return -0.005f;
  if (d > 0 && d <= 1) return -0.015f;
  if (d < -1) return 0.03f;
  if (d < 0 && d >= -0.4f) return 0.005f;
  if (d < 0 && d >= -1) return 0.015f;
  return 0;
}

vel::Vec2 stepFrame(std::string_view type, vel::Vec2 p, float atkSpeed, float targetX) {
  if (type == "target") return {p.x + targetX, p.y - atkSpeed};
  if (type == "left") return {p.x - kSideStep, p.y - atkSpeed};
  if (type == "right") return {p.x + kSideStep, p.y - atkSpeed};
  return {p.x, p.y - atkSpeed};
}

vel::Vec2 waveCentreStep(vel::Vec2 centre, float rotation, float atkSpeed, float frameTime) {
  const vel::Vec2 down = vel::rotateDegrees({0, -1}, rotation);
  return centre + down * (frameTime * atkSpeed * 10);
}

vel::Vec2 waveOffset(float rotation, float clockSeconds, float frequency, float magnitude) {
  return waveOffset(vel::rotateDegrees({1, 0}, rotation), clockSeconds, frequency, magnitude);
}

vel::Vec2 waveOffset(vel::Vec2 axis, float clockSeconds, float frequency, float magnitude) {
  return axis * (std::sin(clockSeconds * frequency) * magnitude);
}

}  // namespace playfield::ShotMotion
