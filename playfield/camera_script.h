#pragma once
// Camera shake: put a CameraScript on the object to shake (the battle camera) and start
// one of its routines on the caller's own behaviour:
//
//   startRoutine(cameraShake->Shake(0.25f, 0.2f, 0.3f));
//
// The draws come from the visual stream, so a shake never changes a game draw.
// Overlapping shakes share one home: the position before the first of them, where
// every shake puts the object back when it ends.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/routine.h"

class CameraScript : public vel::Component {
 public:
  // Side to side: each frame x = r x magnitude with r drawn from [-wide, wide], y kept,
  // z at -5, until `duration` seconds of frames have passed.
  vel::Routine Shake(float duration, float magnitude, float wide);
  // On both axes: each frame x and y move on by their own draws x magnitude, z at -5.
  vel::Routine ShakeWide(float duration, float magnitude, float wide);

 private:
  friend class CameraShakeScope;
  // The home of a shake that begins now: the position before the first running shake.
  vel::Vec3 beginShake();
  void endShake();

  int running_ = 0;
  vel::Vec3 home_{};
};
