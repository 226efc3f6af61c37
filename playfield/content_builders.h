#pragma once
// One builder per kind of content object: what an object made from a record holds (tag,
// components, children), as the actors expect of them. Builders leave the object's
// name, position and rotation to the caller (the template's creation or the layout
// builder). Each actor adds its behaviour here, in the builder of its kind,
// taking its values from the record that the object carries (RecordOf<>).
#include "engine/core/object.h"
#include "playfield/content_records.h"

namespace playfield::Builders {

// Sorting orders of the battlefield's sprites (higher draws on top).
inline constexpr int kBrickOrder = 2;
inline constexpr int kMonsterOrder = 3;
inline constexpr int kShotOrder = 5;
inline constexpr int kPickupOrder = 6;
inline constexpr int kEffectOrder = 7;
inline constexpr int kHpBarOrder = 8;

// The brick: tag "brick", a static box (bounciness 1, friction 0), its sprite, an animator
// with "isHit"; the tree and basket get the HP bar as child 0, the seasonal objects a child
// tagged "monsterShadow".
void brick(vel::GameObject& o, const BrickRecord& r);
// The monster: its tag, a kinematic body with its collider, its sprite, its own animator
// when the record names one (in its family's slot of MonsterScript), its MonsterScript
// with the record's values, the HP bar as child 0 (hidden) and, on the seasonal
// monsters, child 1 tagged "monsterShadow".
void monster(vel::GameObject& o, const MonsterRecord& r);
// The boss core: tag "monsterCore", the boss's animator, its parts as children; each part
// holds the core's animator in its family's slot and in animatorMonsterCore.
void boss(vel::GameObject& core, const BossRecord& r);
// A shot: tag "monsterAttack", a kinematic body with a trigger, its sprite, its
// MonsterAttackScript with the record's values.
void shot(vel::GameObject& o, const ShotRecord& r);
// A volley: a plain root with its shots as children, in order.
void volley(vel::GameObject& root, const VolleyRecord& r);
// A pickup: its tag, a kinematic body with a trigger, its sprite.
void pickup(vel::GameObject& o, const PickupRecord& r);
// The pet's shot: a kinematic body with a trigger, its sprite.
void petShot(vel::GameObject& o, const PetShotRecord& r);
// An effect: its sprite, animator and burst; no collider, no tag.
void effect(vel::GameObject& o, const EffectRecord& r);
// A position marker: its tag only.
void marker(vel::GameObject& o, const MarkerRecord& r);
// A dash pad: its tag, a static trigger box and its sprite.
void dashPad(vel::GameObject& o, const DashPadRecord& r);
// A layout: the root tagged "stageLevel" with every brick, monster, boss, marker and dash
// pad placed under it.
void layout(vel::GameObject& root, const LayoutRecord& r);

}  // namespace playfield::Builders
