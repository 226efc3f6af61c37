/*
 * Turns content records into working game objects: a builder takes an object and its record, sets
 * the tag, and adds what that kind needs of physics body, collider, sprite, animator and
 * behaviour. Each public builder except those that only group children also stores the record on
 * the object as a RecordOf component. The grouping builders create child objects, place them, then
 * run the single-object builders on them, so a layout reaches its boss parts through boss and
 * monster. Order matters inside a builder, because later steps look up components or children made
 * by earlier ones.
 */
#include "playfield/content_builders.h"

#include "engine/core/scene.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/animator.h"
#include "engine/render/particles.h"
#include "engine/render/sprite_renderer.h"
#include "playfield/brick_script.h"
#include "playfield/content_sprites.h"
#include "playfield/drop_script.h"
#include "playfield/monster_attack_script.h"
#include "playfield/monster_script.h"
#include "playfield/pet_script.h"

namespace playfield::Builders {
namespace {

constexpr vel::Vec2 kHpBarSize{0.5f, 0.07f};
constexpr std::string_view kShadowSprite = "Sprite/Battle/playerShadow_GRASS";

// An empty sprite path still gives the object a renderer with its size and order, just with no
// picture.
vel::SpriteRenderer& look(vel::GameObject& o, std::string_view sprite, vel::Vec2 size, int order, bool flipX = false) {
  auto& r = o.addComponent<vel::SpriteRenderer>();
  r.sprite = sprite.empty() ? nullptr : vel::sprites().find(sprite);
  r.size = size;
  r.sortingOrder = order;
  r.flipX = flipX;
  return r;
}

// The parameters of an animator exist from the start, at false and 0.
void animator(vel::GameObject& o, const AnimatorRecord& a) {
  // Without parameters or other animator data the object gets no Animator at all, so later lookups
  // of it return null and must allow for that.
  if (!a.present()) return;
  auto& anim = o.addComponent<vel::Animator>();
  for (const auto& b : a.bools) anim.setBool(b, false);
  for (const auto& i : a.ints) anim.setInteger(i, 0);
}

// Mirroring negates x in both the outline and the offset: a point at 0.3 goes to -0.3 while y
// stays, which matches a picture drawn with flipX.
vel::Collider& collider(vel::GameObject& o, const ColliderRecord& c, bool trigger, bool mirror = false) {
  vel::Collider* made = nullptr;
  switch (c.shape) {
    case ColliderShape::Circle: {
      auto& circle = o.addComponent<vel::CircleCollider>();
      circle.setRadius(c.radius);
      made = &circle;
      break;
    }
    case ColliderShape::Polygon: {
      auto& poly = o.addComponent<vel::PolygonCollider>();
      // Works on a copy, since the record is shared data and must keep its unmirrored points.
      std::vector<vel::Vec2> points = c.points;
      if (mirror)
        for (auto& p : points) p.x = -p.x;
      poly.setPoints(std::move(points));
      made = &poly;
      break;
    }
    case ColliderShape::Box:
    // A record with no shape still gets a box, of zero size, so the function can return a
    // reference whichever shape is named.
    case ColliderShape::None: {
      auto& box = o.addComponent<vel::BoxCollider>();
      box.setSize(c.shape == ColliderShape::Box ? c.size : vel::Vec2{});
      made = &box;
      break;
    }
  }
  made->setOffset(mirror ? vel::Vec2{-c.offset.x, c.offset.y} : c.offset);
  made->setTrigger(trigger);
  // Full bounce and no friction apply to every shape, so a contact takes no speed away through
  // this collider's material.
  made->setBounciness(1);
  made->setFriction(0);
  return *made;
}

void kinematic(vel::GameObject& o) {
  auto& rb = o.addComponent<vel::RigidBody>();
  rb.setType(vel::BodyType::Kinematic);
  rb.setGravityScale(0);
}

vel::GameObject& child(vel::GameObject& parent, std::string name, vel::Vec2 at) {
  auto& c = parent.scene().createObject(std::move(name), &parent);
  c.transform().setLocalPosition({at.x, at.y, 0});
  return c;
}

// The HP bar: hidden until the first hit shows it.
void hpBar(vel::GameObject& o, float above) {
  // The offset is measured from the object's centre: for a height of 0.5 the caller passes 0.25
  // and the bar sits at 0.33.
  auto& bar = child(o, "hpBar", {0, above + 0.08f});
  look(bar, ContentSprites::hpBarSprites().front().path, kHpBarSize, kHpBarOrder);
  bar.setActive(false);
}

// A template reference of a record: null for an empty path.
vel::TemplateRef templateAt(const std::string& path) { return path.empty() ? nullptr : vel::findTemplate(path); }

// The monster's behaviour with its template values; a monster of its own (not a boss
// part, which hit-animates through its core) fills its family's slot with its animator.
void monsterScript(vel::GameObject& o, const MonsterRecord& r) {
  auto& m = o.addComponent<MonsterScript>();
  m.monsterID = r.monsterID;
  m.maxhp = r.maxhp;
  m.atk = r.atk;
  m.spd = r.spd;
  m.gold = r.gold;
  m.exp = r.exp;
  m.dropChance = r.dropChance;
  m.movementType = r.movementType;
  m.direction = r.direction;
  m.effectBurn = templateAt(r.kit.effectBurn);
  m.damageBox = templateAt(r.kit.damageBox);
  m.effectMonsterHit = templateAt(r.effectMonsterHit);
  m.attackSlow = templateAt(r.attackSlow);
  m.attackNormal = templateAt(r.attackNormal);
  m.attackSpecial = templateAt(r.attackSpecial);
  m.soulGet = templateAt(r.kit.soulGet);
  // Finds an animator only if animator() has already run on this object; with none, the animator
  // fields keep their defaults.
  auto* own = o.getComponent<vel::Animator>();
  if (own == nullptr) return;
  if (BossParts::isWing(r.monsterID)) m.animatorWingOther = own;
  else if (const auto slot = MonsterAnimatorSlots::slotOf(r.monsterID); slot && !BossParts::isBossPart(r.monsterID))
    m.slot(*slot) = own;
}

// Given half the height, this centres the shadow on the object's lower edge, one sorting step
// behind the bricks.
void shadow(vel::GameObject& o, float below) {
  auto& s = child(o, "shadow", {0, -below});
  s.setTag("monsterShadow");
  look(s, kShadowSprite, {0.5f, 0.12f}, kBrickOrder - 1);
}

}  // namespace

void brick(vel::GameObject& o, const BrickRecord& r) {
  o.setTag("brick");
  o.transform().setLocalScale({r.scale, r.scale, 1});
  collider(o, {ColliderShape::Box, {}, r.size, 0, {}}, false);
  look(o, r.sprite, r.size, kBrickOrder);
  animator(o, AnimatorRecord{{"isHit"}, {}});
  // The record goes on before the script, because BrickScript::awake reads its values from it and
  // returns early if it is absent.
  o.addComponent<RecordOf<BrickRecord>>(r);
  o.addComponent<BrickScript>();
  // The bar must be created before the shadow: BrickScript::start takes the first child as its HP
  // bar.
  if (r.hpBar) hpBar(o, r.size.y / 2);
  if (r.shadow) shadow(o, r.size.y / 2);
}

void monster(vel::GameObject& o, const MonsterRecord& r) {
  o.setTag(r.tag);
  kinematic(o);
  // The same mirror flag goes to the collider and the sprite, so the outline and the picture flip
  // together.
  collider(o, r.collider, false, r.mirror);
  look(o, r.sprite, r.size, kMonsterOrder, r.mirror);
  animator(o, r.animator);
  o.addComponent<RecordOf<MonsterRecord>>(r);
  monsterScript(o, r);
  hpBar(o, r.size.y / 2);
  if (r.shadow) shadow(o, r.size.y / 2);
}

void boss(vel::GameObject& core, const BossRecord& r) {
  core.setTag("monsterCore");
  animator(core, r.animator);
  // Null when the boss record has no animator; the parts are then handed null as well.
  auto* bossAnimator = core.getComponent<vel::Animator>();
  for (const MonsterRecord& part : r.parts) {
    auto& o = child(core, part.monsterID, part.position);
    monster(o, part);
    auto& m = *o.getComponent<MonsterScript>();
    // This has to follow monster(), which creates the script and leaves a boss part's family slot
    // unset. The core's animator fills that slot here, so parts animate through the core.
    m.animatorMonsterCore = bossAnimator;
    if (const auto slot = MonsterAnimatorSlots::slotOf(part.monsterID)) m.slot(*slot) = bossAnimator;
  }
}

void shot(vel::GameObject& o, const ShotRecord& r) {
  o.setTag("monsterAttack");
  kinematic(o);
  // A trigger reports overlaps without pushing back, so a shot does not bounce off what it meets.
  collider(o, r.collider, true);
  look(o, r.sprite, r.size, kShotOrder);
  o.addComponent<RecordOf<ShotRecord>>(r);
  auto& s = o.addComponent<MonsterAttackScript>();
  s.atkSpeed = r.atkSpeed;
  s.type = r.type;
  s.isHaveParent = r.isHaveParent;
  s.frequency = r.frequency;
  s.magnitude = r.magnitude;
}

void volley(vel::GameObject& root, const VolleyRecord& r) {
  int n = 0;
  for (const VolleyChild& c : r.children) {
    auto& s = child(root, "shot" + std::to_string(++n), c.offset);
    // Offset and rotation are relative to the root, so turning the root turns the whole volley.
    // Names count from shot1.
    s.transform().setLocalRotation(c.rotation);
    shot(s, c.shot);
  }
}

void pickup(vel::GameObject& o, const PickupRecord& r) {
  o.setTag(r.tag);
  kinematic(o);
  collider(o, r.collider, true);
  look(o, r.sprite, r.size, kPickupOrder);
  o.addComponent<RecordOf<PickupRecord>>(r);
  o.addComponent<DropScript>().speed = r.speed;
}

void petShot(vel::GameObject& o, const PetShotRecord& r) {
  kinematic(o);
  collider(o, r.collider, true);
  look(o, r.sprite, r.size, kShotOrder);
  o.addComponent<RecordOf<PetShotRecord>>(r);
  o.addComponent<PetAttackScript>().attackSpeed = r.attackSpeed;
}

void effect(vel::GameObject& o, const EffectRecord& r) {
  look(o, r.sprite, r.size, kEffectOrder);
  animator(o, r.animator);
  // The burst is optional; an effect without one is just its picture and animator. The colours set
  // here are defaults, which BrickScript::BreakBrick replaces on a hit burst.
  if (r.burst) {
    auto& burst = o.addComponent<vel::ParticleBurst>();
    burst.count = r.burst->count;
    burst.lifetime = r.burst->lifetime;
    burst.speed = r.burst->speed;
    burst.size = r.burst->size;
    burst.setStartColour(r.burst->colourA, r.burst->colourB);
    burst.sortingOrder = kEffectOrder;
  }
  o.addComponent<RecordOf<EffectRecord>>(r);
}

// Draws nothing and collides with nothing: it is a tagged place whose position and rotation can be
// read, the way BrickScript::dropGiftBox reads its event positions.
void marker(vel::GameObject& o, const MarkerRecord& r) {
  o.setTag(r.tag);
  o.addComponent<RecordOf<MarkerRecord>>(r);
}

void dashPad(vel::GameObject& o, const DashPadRecord& r) {
  o.setTag(r.tag);
  collider(o, {ColliderShape::Box, {}, r.size, 0, {}}, true);
  // The picture's path is built from the tag, so a new pad tag needs a sprite of the same name.
  look(o, "Sprite/Battle/" + r.tag, r.size, kBrickOrder - 1);
  o.addComponent<RecordOf<DashPadRecord>>(r);
}

void layout(vel::GameObject& root, const LayoutRecord& r) {
  root.setTag("stageLevel");
  for (const BrickRecord& b : r.bricks) {
    auto& o = child(root, b.brickID, b.position);
    // Rotation is set here because brick() sets only the scale; monsters and bosses get a position
    // alone.
    o.transform().setLocalRotation(b.rotation);
    brick(o, b);
  }
  for (const MonsterRecord& m : r.monsters) monster(child(root, m.monsterID, m.position), m);
  // Part positions are relative to the boss core, which is itself placed relative to the layout
  // root.
  for (const BossRecord& b : r.bosses) boss(child(root, b.family, b.position), b);
  for (const MarkerRecord& m : r.markers) {
    auto& o = child(root, m.tag, m.position);
    o.transform().setLocalRotation(m.rotation);
    marker(o, m);
  }
  for (const DashPadRecord& d : r.dashPads) dashPad(child(root, d.tag, d.position), d);
}

}  // namespace playfield::Builders
