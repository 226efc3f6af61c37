#include "playfield/camera_script.h"

#include "engine/base/random.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"

namespace {

constexpr float kShakeZ = -5.0f;
// Frame time adds up with rounding errors; a shake whose frames reach its duration
// within this margin has ended (0.1 s is five frames, not six).
constexpr double kTimeMargin = 1e-6;

// The shaken object's CameraScript while both are alive.
CameraScript* cameraOf(const vel::ObjectRef& target) {
  vel::GameObject* o = target.get();
  return o ? o->getComponent<CameraScript>() : nullptr;
}

}  // namespace

// Puts the object home when the shake ends, or is stopped with its caller.
class CameraShakeScope {
 public:
  explicit CameraShakeScope(CameraScript& cam) : target_(&cam.gameObject()), home_(cam.beginShake()) {}
  ~CameraShakeScope() {
    if (CameraScript* cam = cameraOf(target_)) {
      cam->transform().setPosition(home_);
      cam->endShake();
    }
  }
  CameraShakeScope(const CameraShakeScope&) = delete;
  CameraShakeScope& operator=(const CameraShakeScope&) = delete;

 private:
  vel::ObjectRef target_;
  vel::Vec3 home_;
};

namespace {

enum class Axes { X, Both };

// The routine frame owns no pointer to the camera: it looks the object up each frame
// and ends quietly if it is gone.
vel::Routine shake(vel::ObjectRef target, Axes axes, float duration, float magnitude, float wide) {
  CameraScript* cam = cameraOf(target);
  if (!cam) co_return;
  CameraShakeScope scope(*cam);
  double elapsed = 0;
  while (elapsed + kTimeMargin < duration) {
    cam = cameraOf(target);
    if (!cam) co_return;
    vel::Transform& t = cam->transform();
    const vel::Vec3 now = t.position();
    vel::Random& rng = vel::visualRandom();
    if (axes == Axes::X) {
      const float r = rng.rangeFloat(-wide, wide);
      t.setPosition({r * magnitude, now.y, kShakeZ});
    } else {
      const float rx = rng.rangeFloat(-wide, wide);
      const float ry = rng.rangeFloat(-wide, wide);
      t.setPosition({now.x + rx * magnitude, now.y + ry * magnitude, kShakeZ});
    }
    elapsed += vel::Engine::current().deltaTime();
    co_await vel::nextFrame();
  }
}

}  // namespace

vel::Routine CameraScript::Shake(float duration, float magnitude, float wide) {
  return shake(&gameObject(), Axes::X, duration, magnitude, wide);
}

vel::Routine CameraScript::ShakeWide(float duration, float magnitude, float wide) {
  return shake(&gameObject(), Axes::Both, duration, magnitude, wide);
}

vel::Vec3 CameraScript::beginShake() {
  if (running_++ == 0) home_ = transform().position();
  return home_;
}

void CameraScript::endShake() {
  if (running_ > 0) --running_;
}
