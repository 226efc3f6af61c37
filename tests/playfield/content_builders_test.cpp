// What the registered templates build, kind by kind, as the actors will find them.
#include "playfield/content_builders.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/animator.h"
#include "engine/render/particles.h"
#include "engine/render/sprite_renderer.h"
#include "playfield/battle_content.h"
#include "playfield/content_paths.h"
#include "playfield/monster_attack_script.h"
#include "playfield/monster_script.h"

namespace {

namespace Paths = playfield::ContentPaths;
using playfield::RecordOf;

class Templates : public ::testing::Test {
 protected:
  // Called for its effect: the templates have to be registered before make() can find them by
  // path.
  void SetUp() override { playfield::battleContent(); }

  // Builds a template at a fixed place, (0.5, 1.5, 0), which some tests read back. An unknown path
  // throws with its name, which fails the test before anything is built from a null template. The
  // object belongs to the fixture's scene, so the reference holds for the rest of the test.
  vel::GameObject& make(std::string_view path) {
    auto t = vel::findTemplate(path);
    if (!t) throw std::runtime_error("no template " + std::string(path));
    return engine.scene().instantiate(t, {0.5f, 1.5f, 0});
  }
  // False when there is no animator at all as well as when one name is missing. Further parameters
  // beyond those listed are not noticed.
  static bool hasParameters(const vel::GameObject& o, std::initializer_list<const char*> names) {
    const auto* a = o.getComponent<vel::Animator>();
    if (a == nullptr) return false;
    for (const char* n : names)
      if (!a->hasParameter(n)) return false;
    return true;
  }
  static std::string spriteOf(const vel::GameObject& o) {
    const auto* r = o.getComponent<vel::SpriteRenderer>();
    return r && r->sprite ? r->sprite->path : "";
  }
  // An object without a body is not kinematic, so the check covers both the body's presence and
  // its type.
  static bool isKinematic(const vel::GameObject& o) {
    const auto* rb = o.getComponent<vel::RigidBody>();
    return rb && rb->type() == vel::BodyType::Kinematic;
  }

  vel::Engine engine;
};

TEST_F(Templates, ChestsAndGiftBoxesAreStaticBricksAtTheirPlace) {
  for (auto [path, id] : {std::pair{Paths::kChestGold, "chestGold"}, std::pair{Paths::kGiftBox, "christmasbox"},
                          std::pair{Paths::kEasterEgg2, "easterEgg2"}}) {
    SCOPED_TRACE(id);
    auto& o = make(path);
    EXPECT_EQ(o.tag(), "brick");
    EXPECT_EQ(o.transform().position(), (vel::Vec3{0.5f, 1.5f, 0})) << "a template keeps where it was created";
    const auto* box = o.getComponent<vel::BoxCollider>();
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->isTrigger());
    EXPECT_EQ(box->bounciness(), 1);
    EXPECT_EQ(box->friction(), 0);
    // What makes the brick static is a solid collider with no rigid body, unlike the monsters,
    // which carry a kinematic one.
    EXPECT_EQ(o.getComponent<vel::RigidBody>(), nullptr);
    EXPECT_TRUE(hasParameters(o, {"isHit"}));
    EXPECT_EQ(o.getComponent<RecordOf<playfield::BrickRecord>>()->record.brickID, id);
    EXPECT_EQ(spriteOf(o), "Sprite/Battle/Brick/" + std::string(id));
    // No HP bar and no shadow here. The tree differs, as its bar is its first child.
    EXPECT_TRUE(o.children().empty());
  }
}

TEST_F(Templates, SeasonalObjectsAndMonstersCarryTheirShadow) {
  auto& pumpkin = make(Paths::kHalloweenObj);
  ASSERT_EQ(pumpkin.children().size(), 1u);
  EXPECT_EQ(pumpkin.children()[0]->tag(), "monsterShadow");
  auto& tiger = make(Paths::kChineseMonster);
  EXPECT_EQ(tiger.tag(), "monster");
  // The size is asserted first because the next lines index the children. Their order matters: the
  // bar comes at 0 and the shadow after it.
  ASSERT_EQ(tiger.children().size(), 2u);
  EXPECT_EQ(tiger.children()[0]->name(), "hpBar");
  EXPECT_EQ(tiger.children()[1]->tag(), "monsterShadow");
  EXPECT_EQ(tiger.getComponent<RecordOf<playfield::MonsterRecord>>()->record.monsterID, "chineseTiger");
}

TEST_F(Templates, AMonsterIsAKinematicBodyWithItsHpBarFirst) {
  auto& rare = make(Paths::rareMonster("walrus"));
  EXPECT_EQ(rare.tag(), "monsterRare");
  EXPECT_TRUE(isKinematic(rare));
  const auto* circle = rare.getComponent<vel::CircleCollider>();
  ASSERT_NE(circle, nullptr);
  // A monster is solid, where shots and pickups are triggers.
  EXPECT_FALSE(circle->isTrigger());
  EXPECT_TRUE(hasParameters(rare, {"isHit"}));
  ASSERT_FALSE(rare.children().empty());
  const vel::GameObject& bar = *rare.children()[0];
  EXPECT_EQ(spriteOf(bar), "Sprite/Battle/HpBar/hpBar100");
  EXPECT_FALSE(bar.activeSelf()) << "the HP bar shows from the first hit";
  const auto& record = rare.getComponent<RecordOf<playfield::MonsterRecord>>()->record;
  // The record names its templates by path, so they are compared as paths here. The script holds
  // them resolved, which the test of the frog checks.
  EXPECT_EQ(record.kit.soulGet, Paths::kSoulEffect);
  EXPECT_FALSE(record.attackSlow.empty());
}

TEST_F(Templates, ABossCoreHoldsItsPartsAndTheirAnimators) {
  auto& core = make(Paths::boss("gaia"));
  EXPECT_EQ(core.tag(), "monsterCore");
  EXPECT_TRUE(hasParameters(core, {"isHit", "isFlee", "isDisabled"}));
  // The core has no collider of its own. The parts below it carry the bodies and the "monster"
  // tag, while the core keeps its own tag and the shared animator.
  EXPECT_EQ(core.getComponent<vel::Collider>(), nullptr);
  // Counted because the wing checks sit inside the loop and would pass unnoticed if no part were a
  // wing.
  int wings = 0;
  for (vel::GameObject* part : core.children()) {
    EXPECT_EQ(part->tag(), "monster") << part->name();
    EXPECT_TRUE(isKinematic(*part)) << part->name();
    const auto& id = part->getComponent<RecordOf<playfield::MonsterRecord>>()->record.monsterID;
    // These two kinds have polygon outlines, and an empty outline would leave them with nothing to
    // hit.
    if (id == "gaiaWing" || id == "gaiaClaw") {
      const auto* poly = part->getComponent<vel::PolygonCollider>();
      ASSERT_NE(poly, nullptr) << id;
      EXPECT_FALSE(poly->localShape().polygons.empty()) << id;
    }
    // A wing has an animator of its own for isBalance. The other parts must have none, since they
    // play their hits through the core's.
    if (id == "gaiaWing") {
      ++wings;
      EXPECT_TRUE(hasParameters(*part, {"isBalance"}));
    } else {
      EXPECT_EQ(part->getComponent<vel::Animator>(), nullptr) << id << " hit-animates through its core";
    }
  }
  EXPECT_EQ(wings, 2);
  auto& yeti = make(Paths::boss("yeti"));
  EXPECT_TRUE(hasParameters(yeti, {"isHit", "isFlee", "mode"}));
}

TEST_F(Templates, AMonstersScriptTakesItsRecordsValuesAndFillsItsFamilySlot) {
  auto& frog = make(Paths::monster("frog"));
  const auto& record = frog.getComponent<RecordOf<playfield::MonsterRecord>>()->record;
  const auto& m = *frog.getComponent<playfield::MonsterScript>();
  EXPECT_EQ(m.monsterID, "frog");
  EXPECT_EQ(m.maxhp, record.maxhp);
  // hp is already filled although no frame has been stepped, so the script has started by the time
  // instantiate() returns.
  EXPECT_EQ(m.hp, record.maxhp) << "started";
  EXPECT_EQ(m.spd, record.spd);
  EXPECT_EQ(m.direction, record.direction);
  // The frog's animator goes into its own family's slot and leaves the fish's empty. A builder
  // that filled the wrong slot would leave the script without the animator it expects.
  EXPECT_EQ(m.animatorToad, frog.getComponent<vel::Animator>());
  EXPECT_EQ(m.animatorFish, nullptr);
  // The paths from the record must have been resolved to real templates. A null one here would
  // mean a path that is not registered.
  for (const vel::TemplateRef* t : {&m.damageBox, &m.effectBurn, &m.effectMonsterHit, &m.soulGet, &m.attackSlow})
    EXPECT_NE(t->get(), nullptr);
  // The place passed in by make(), taken over by the script as it started.
  EXPECT_EQ(m.posX, 0.5f);
  EXPECT_EQ(m.posY, 1.5f);

  auto& core = make(Paths::boss("blaze"));
  const auto* bossAnimator = core.getComponent<vel::Animator>();
  // The parts have the core's animator in two slots, the family's and the general one. The wing's
  // own animator goes in a third, which must stay null on the other parts.
  for (const auto* part : core.getComponentsInChildren<playfield::MonsterScript>()) {
    EXPECT_EQ(part->animatorBlazon, bossAnimator) << part->monsterID;
    EXPECT_EQ(part->animatorMonsterCore, bossAnimator) << part->monsterID;
    const bool wing = part->monsterID == "blazeWing";
    EXPECT_EQ(part->animatorWingOther, wing ? part->gameObject().getComponent<vel::Animator>() : nullptr);
  }
}

TEST_F(Templates, EveryShotFallsByItsOwnScript) {
  // Goes through the content table itself, so a shot added there is checked without a change here.
  for (const auto& shot : playfield::battleContent().shots) {
    auto& o = make(shot.path);
    const auto* s = o.getComponent<playfield::MonsterAttackScript>();
    ASSERT_NE(s, nullptr) << shot.path;
    EXPECT_EQ(s->type, shot.type);
    EXPECT_EQ(s->atkSpeed, shot.atkSpeed);
    EXPECT_EQ(s->magnitude, shot.magnitude);
    // Made on its own, a shot reports no parent. The same flag is true on the shots inside the
    // volley built below.
    EXPECT_FALSE(s->isHaveParent);
  }
  for (const auto* s : make(Paths::shot("triple")).getComponentsInChildren<playfield::MonsterAttackScript>())
    EXPECT_TRUE(s->isHaveParent);
}

TEST_F(Templates, AVolleyIsAPlainRootOverItsShots) {
  auto& fan = make(Paths::shot("fan"));
  // The root only groups its shots: without a tag or collider it takes no part in collisions. Each
  // of the three below is a tagged trigger with a kinematic body.
  EXPECT_EQ(fan.tag(), "Untagged");
  EXPECT_EQ(fan.getComponent<vel::Collider>(), nullptr);
  ASSERT_EQ(fan.children().size(), 3u);
  // The order of the children is part of the check: index 0 is the left shot and index 2 the right
  // one.
  const char* types[] = {"left", "straight", "right"};
  for (std::size_t i = 0; i < 3; ++i) {
    const vel::GameObject& s = *fan.children()[i];
    EXPECT_EQ(s.tag(), "monsterAttack");
    EXPECT_TRUE(isKinematic(s));
    EXPECT_TRUE(s.getComponent<vel::Collider>()->isTrigger());
    const auto& record = s.getComponent<RecordOf<playfield::ShotRecord>>()->record;
    EXPECT_TRUE(record.isHaveParent);
    EXPECT_EQ(record.type, types[i]);
  }
  // A single shot has no grouping root, so the tag sits on the built object itself and its record
  // says it has no parent.
  auto& single = make(Paths::shot("wave"));
  EXPECT_EQ(single.tag(), "monsterAttack");
  EXPECT_FALSE(single.getComponent<RecordOf<playfield::ShotRecord>>()->record.isHaveParent);
}

TEST_F(Templates, PickupsFallAsTaggedTriggersAndEffectsHaveNeither) {
  // The tag tells one pickup from another, so each path is paired with the one it must carry. They
  // share the body, the trigger and the speed of 2.
  for (auto [path, tag] : {std::pair{Paths::kDropLife, "extraLife"}, std::pair{Paths::kDropEventGold, "dropCoin"},
                           std::pair{Paths::kDropEventGem, "dropGem"}, std::pair{Paths::kDropEventItem, "dropItem"}}) {
    auto& o = make(path);
    EXPECT_EQ(o.tag(), tag);
    EXPECT_TRUE(isKinematic(o));
    EXPECT_TRUE(o.getComponent<vel::Collider>()->isTrigger());
    EXPECT_EQ(o.getComponent<RecordOf<playfield::PickupRecord>>()->record.speed, 2);
  }
  // Effects are for show: they have a sprite, but with no collider nothing can touch them, and
  // they keep the default tag.
  for (auto path : {Paths::kCoinEffect, Paths::kChestDisplay, Paths::kBrickExplosion, Paths::kSoulEffect, Paths::kDamageBox}) {
    auto& o = make(path);
    EXPECT_EQ(o.tag(), "Untagged") << path;
    EXPECT_EQ(o.getComponent<vel::Collider>(), nullptr) << path;
    EXPECT_NE(o.getComponent<vel::SpriteRenderer>(), nullptr) << path;
  }
  EXPECT_TRUE(hasParameters(make(Paths::kChestDisplay), {"grade"}));
  EXPECT_NE(make(Paths::kDeathBurstGaia).getComponent<vel::ParticleBurst>(), nullptr);
  auto& pet = make(Paths::kPetShot);
  EXPECT_TRUE(isKinematic(pet));
  EXPECT_TRUE(pet.getComponent<vel::Collider>()->isTrigger());
  // A positive speed is all that is required here, so the value can be tuned without changing the
  // test.
  EXPECT_GT(pet.getComponent<RecordOf<playfield::PetShotRecord>>()->record.attackSpeed, 0);
}

TEST_F(Templates, TheTreeCarriesItsHpBarFirst) {
  auto& root = make("Prefabs/Event/4christmast_1");
  EXPECT_EQ(root.tag(), "stageLevel");
  // The template's root is the whole stage level, so the tree is looked up by name beneath it. The
  // assertions that follow guard the pointer and the first child before they are used.
  vel::GameObject* tree = root.findChild("christmastree");
  ASSERT_NE(tree, nullptr);
  ASSERT_FALSE(tree->children().empty());
  EXPECT_EQ(spriteOf(*tree->children()[0]), "Sprite/Battle/HpBar/hpBar100");
  // The tree's hits must divide by five, so a fifth of them is a whole number: 10 hits give 2,
  // where 12 would leave a remainder.
  EXPECT_EQ(tree->getComponent<RecordOf<playfield::BrickRecord>>()->record.hitsToBreak % 5, 0);
}

}  // namespace
