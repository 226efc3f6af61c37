/*
 * Places a copy of a template on a target and schedules its removal; showDamageBox builds on
 * spawnTimedPicture, choosing the offset from the motion and touching the cycle or tint
 * afterwards.
 */
#include "playfield/damage_box.h"

#include "engine/core/scene.h"
#include "engine/render/colour.h"
#include "engine/render/sprite_renderer.h"

namespace {

constexpr float kHealShift = 0.2f;
constexpr vel::Colour kHealTint = vel::Colour::bytes(0, 255, 145, 255);

}  // namespace

vel::GameObject& spawnTimedPicture(const vel::Template& tmpl, const vel::Transform& target,
                                   std::optional<vel::SpriteRef> picture, vel::Vec3 offset,
                                   double seconds) {
  vel::Scene& scene = target.gameObject().scene();
  vel::GameObject& made = scene.instantiate(tmpl, target.position(), target.rotation());
  // An empty optional keeps the template's sprite, but showDamageBox passes its picture as a held
  // value, so even a null one replaces it.
  if (picture)
    if (auto* r = made.getComponentInChildren<vel::SpriteRenderer>(true)) r->sprite = *picture;
  made.transform().translate(offset);
  scene.destroy(made, seconds);
  return made;
}

vel::GameObject& showDamageBox(const vel::Template& box, const vel::Transform& target,
                               vel::SpriteRef picture, DamageBoxMotion motion, OffsetCycle& cycle) {
  vel::Vec3 offset{};
  // Reads the cycle before advance() below, so hits in a row shift by -0.1, -0.2, -0.3, then -0.1
  // on both axes.
  if (motion == DamageBoxMotion::Damage) offset = {-cycle.offset(), -cycle.offset(), 0};
  if (motion == DamageBoxMotion::Heal) offset = {kHealShift, kHealShift, 0};
  vel::GameObject& made = spawnTimedPicture(box, target, picture, offset, kDamageBoxSeconds);
  if (motion == DamageBoxMotion::Damage) cycle.advance();
  if (motion == DamageBoxMotion::Heal)
    if (auto* r = made.getComponentInChildren<vel::SpriteRenderer>(true)) r->colour = kHealTint;
  return made;
}
