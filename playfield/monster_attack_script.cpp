/*
 * Moves a monster shot each frame and removes it at the bottom strip or far outside the field.
 * awake() records the starting line that update() then follows. Removal of a shot leads to
 * onDestroy(), which also clears away a volley object that has no shots left.
 */
#include "playfield/monster_attack_script.h"

#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/physics/collider.h"
#include "playfield/content_fault.h"
#include "playfield/shot_motion.h"

namespace playfield {

void MonsterAttackScript::awake() {
  const vel::Transform& t = transform();
  pos = t.position();
  axis = vel::Vec3(vel::rotateDegrees({1, 0}, t.rotation()));
  // The type has to be set before awake() runs, or the shot is never aimed. The paddle is looked
  // up just once, so the shot does not follow its later moves.
  if (type != "target") return;
  const vel::GameObject* paddle = gameObject().scene().findWithTag("paddle");
  if (paddle == nullptr) return;
  charX = paddle->transform().position().x;
  targetXSpeed = ShotMotion::targetXSpeed(pos.x - charX);
}

void MonsterAttackScript::update() {
  vel::Transform& t = transform();
  vel::Scene& scene = gameObject().scene();
  if (type == "wave") {
    const float frame = static_cast<float>(scene.engine().deltaTime());
    const float clock = static_cast<float>(scene.engine().sceneTime());
    pos = vel::Vec3(ShotMotion::waveCentreStep(pos.xy(), t.rotation(), atkSpeed, frame), pos.z);
    // pos keeps the bare centre line and the swing is added only to the drawn position; otherwise
    // the offsets would pile up from frame to frame.
    t.setPosition(pos + vel::Vec3(ShotMotion::waveOffset(axis.xy(), clock, frequency, magnitude)));
  } else {
    t.setPosition(vel::Vec3(ShotMotion::stepFrame(type, t.position().xy(), atkSpeed, targetXSpeed), 0));
  }
  const vel::Vec3 at = t.position();
  if (at.y < kLowestY || std::fabs(at.x) > kWidestX) {
    reportContentFault("lost shot " + gameObject().name(),
                       "the shot \"" + gameObject().name() + "\" left the field without meeting \"bottom\"");
    scene.destroy(gameObject());
  }
}

void MonsterAttackScript::onTriggerEnter(vel::Collider& other) {
  if (!other.gameObject().compareTag("bottom")) return;
  vel::GameObject* volley = isHaveParent ? gameObject().parent() : nullptr;
  gameObject().scene().destroy(volley ? *volley : gameObject());
}

// A volley object goes with its last shot, however that shot went.
void MonsterAttackScript::onDestroy() {
  vel::GameObject* volley = isHaveParent ? gameObject().parent() : nullptr;
  // When the whole volley is being destroyed, this check stops its shots from asking for its
  // removal again.
  if (volley == nullptr || volley->isDestroyed()) return;
  // Only standing children with this script keep the volley: with one of three shots gone, the
  // other two hold it.
  for (const vel::GameObject* shot : volley->children())
    if (!shot->isDestroyed() && shot->getComponent<MonsterAttackScript>()) return;
  gameObject().scene().destroy(*volley);
}

}  // namespace playfield
