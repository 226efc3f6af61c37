/*
 * Sets up a scene around a recording battle object and gives derived tests monsters, boss cores
 * and shot templates to strike and watch. place() and placeBoss() fill a small record, run the
 * content's builder and then dress the scripts with the fixture's templates, all within one batch.
 * What a monster asks of the battle ends up in battle->calls, and its later effects appear as the
 * test steps the engine through frames() or seconds(). Dressed scripts share the fixture's one
 * list of draws, so a test sets that list before the call that draws from it.
 */
#pragma once
// Monsters and their shots against the recording stand-in for the battle controller:
// monsters built by the content's own builders from small records, dressed with small
// effect and shot templates of the test's own, in an empty data directory. Draws are
// scripted: a death draws the soul roll, so a test that kills lists it.
//
//   auto& slime = place(record("slime", 100));
//   slime.MonsterDamage(30, "ball");
//   EXPECT_EQ(slime.hp, 70);
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/prefs.h"
#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "engine/render/animator.h"
#include "engine/render/particles.h"
#include "engine/render/sprite_renderer.h"
#include "playfield/content_builders.h"
#include "playfield/damage_sprite.h"
#include "playfield/monster_attack_script.h"
#include "playfield/monster_script.h"
#include "tests/data/temp_data_dir.h"
#include "tests/playfield/fake_battle_link.h"

class MonsterTest : public TempDataDirTest {
 protected:
  using MonsterScript = playfield::MonsterScript;

  void SetUp() override {
    TempDataDirTest::SetUp();
    // The preferences are reached through a global function and outlast a single test, so they are
    // closed here and again in TearDown, before the temporary directory is torn down.
    vel::prefs().close();
    vel::Scene::Batch batch(scene);
    battle = &scene.createObject("GameManager").addComponent<FakeBattleLink>();
    numbers = &scene.createObject("DamageSprite").addComponent<DamageSprite>();
    // Index i holds the picture for the number i + 1: slot 0 is "n1" and slot 254 is "n255".
    for (std::size_t i = 0; i < numberSprites.size(); ++i) {
      numberSprites[i].path = "n" + std::to_string(i + 1);
      numbers->hitSpriteDamage[i] = &numberSprites[i];
    }
    playfield::BattleState& s = battle->state;
    // Pointers to members let one loop fill the nine fields; this list and the names below must
    // keep the same order, or a bar gets another's path.
    vel::SpriteRef playfield::BattleState::*bars[] = {
        &playfield::BattleState::hpBar100, &playfield::BattleState::hpBar80, &playfield::BattleState::hpBar70,
        &playfield::BattleState::hpBar60,  &playfield::BattleState::hpBar50, &playfield::BattleState::hpBar40,
        &playfield::BattleState::hpBar30,  &playfield::BattleState::hpBar20, &playfield::BattleState::hpBar10};
    const char* names[] = {"hpBar100", "hpBar80", "hpBar70", "hpBar60", "hpBar50",
                           "hpBar40",  "hpBar30", "hpBar20", "hpBar10"};
    for (std::size_t i = 0; i < std::size(bars); ++i) {
      barSprites[i].path = names[i];
      s.*bars[i] = &barSprites[i];
    }
    kill.path = "kill";
    s.hitSpriteDamageKill = &kill;
    s.gameLocation = "grassland";
    s.gameStage = 3;
    s.stageDamage = 2;
    s.gameEnable = true;
  }
  void TearDown() override {
    vel::prefs().close();
    TempDataDirTest::TearDown();
  }

  // A plain monster's record: a circle, no patrol, gold 7 and experience 11.
  static playfield::MonsterRecord record(std::string id, int32_t maxhp = 100) {
    playfield::MonsterRecord r;
    r.monsterID = std::move(id);
    r.maxhp = maxhp;
    r.atk = 6;
    r.gold = 7;
    r.exp = 11;
    r.movementType = "none";
    r.collider = {playfield::ColliderShape::Circle, {}, {}, 0.2f, {}};
    r.animator = {{"isHit"}, {}};
    return r;
  }

  // The monster built at `at`, its templates the fixture's; it starts here.
  MonsterScript& place(const playfield::MonsterRecord& r, vel::Vec2 at = {0.5f, 1}) {
    // Opened before the object exists and closed on return, after dress() has set the templates
    // and the draws, so the script has them when it starts.
    vel::Scene::Batch batch(scene);
    auto& o = scene.createObject(r.monsterID);
    o.transform().setPosition({at.x, at.y, 0});
    playfield::Builders::monster(o, r);
    return dress(*o.getComponent<MonsterScript>());
  }

  // A boss core with these parts (boss_parts.h ids) as children, as a layout holds it.
  vel::GameObject& placeBoss(std::vector<std::string> partIDs, bool dungeon) {
    playfield::BossRecord b;
    b.family = "boss";
    b.animator.bools = {"isHit", "isFlee"};
    if (dungeon) b.animator.bools.push_back("isDisabled");
    b.animator.ints = {"mode"};
    // Each part moves x on by 0.6 before using it, so the first sits at -0.4, the second at 0.2
    // and the third at 0.8.
    float x = -1;
    for (const auto& id : partIDs) {
      playfield::MonsterRecord p = record(id);
      p.position = {x += 0.6f, 0};
      // Takes away the isHit that record() gives a plain monster: the boss's flags sit on the
      // core's animator, which is where the tests read them.
      p.animator = {};
      if (playfield::BossParts::isWingOrClaw(id))
        p.collider = {playfield::ColliderShape::Polygon, {}, {}, 0, {{0.2f, 0.2f}, {-0.2f, 0.1f}, {0.1f, -0.2f}}};
      if (playfield::BossParts::isWing(id)) p.animator = {{"isBalance"}, {}};
      b.parts.push_back(p);
    }
    vel::Scene::Batch batch(scene);
    auto& core = scene.createObject("core");
    core.transform().setPosition({0, 2, 0});
    playfield::Builders::boss(core, b);
    for (MonsterScript* m : core.getComponentsInChildren<MonsterScript>()) dress(*m);
    return core;
  }
  MonsterScript& part(vel::GameObject& core, std::string_view id) {
    for (MonsterScript* m : core.getComponentsInChildren<MonsterScript>(true))
      if (m->monsterID == id) return *m;
    // A mistyped id ends the test with its name instead of handing back a null to dereference.
    throw std::runtime_error("no part " + std::string(id));
  }

  MonsterScript& dress(MonsterScript& m) {
    m.damageBox = damageBox;
    m.effectBurn = flame;
    m.effectMonsterHit = deathBurst;
    m.soulGet = soulEffect;
    m.attackSlow = single;
    m.attackNormal = single;
    m.attackSpecial = triple;
    // A pointer, not a copy, so a list assigned to draws after the monster was placed still
    // reaches it.
    m.draws = &draws;
    return m;
  }

  // The objects of the scene by name, not marked for destruction.
  std::vector<vel::GameObject*> named(std::string_view name) const {
    // A destroyed object can stay in the scene's list until a later step, hence the check on the
    // mark as well as the name.
    std::vector<vel::GameObject*> out;
    for (const auto& o : scene.objects())
      if (!o->isDestroyed() && o->name() == name) out.push_back(o.get());
    return out;
  }
  static vel::Animator& animatorOf(vel::GameObject& o) { return *o.getComponent<vel::Animator>(); }
  static bool hit(MonsterScript& m) { return animatorOf(m.gameObject()).getBool("isHit"); }

  void frames(int n) {
    for (int i = 0; i < n; ++i) engine.step();
  }
  // The added half rounds to the nearest frame. 0.58 x 50 comes out just under 29 in double
  // precision, and a bare cast would run 28 frames.
  void seconds(double s) { frames(static_cast<int>(s * vel::Engine::kFramesPerSecond + 0.5)); }

  // Shot templates: a single falling shot, and volleys of two and three.
  static playfield::ShotRecord shotRecord(std::string type = "straight", float atkSpeed = 0.05f) {
    playfield::ShotRecord s;
    s.type = std::move(type);
    s.atkSpeed = atkSpeed;
    s.collider = {playfield::ColliderShape::Box, {}, {0.1f, 0.1f}, 0, {}};
    s.magnitude = 0.2f;
    return s;
  }
  static vel::TemplateRef volleyOf(std::string name, int shots, playfield::ShotRecord shot = shotRecord()) {
    playfield::VolleyRecord v;
    shot.isHaveParent = true;
    // The shots stand 0.2 apart, starting at -0.2: three lie at -0.2, 0 and 0.2, centred on the
    // root, while two lie at -0.2 and 0.
    for (int i = 0; i < shots; ++i) v.children.push_back({shot, {0.2f * static_cast<float>(i - 1), 0}, 0});
    // The record is captured by value because the template is built from it long after this
    // function has returned.
    return vel::makeTemplate(std::move(name), [v](vel::GameObject& root) { playfield::Builders::volley(root, v); });
  }
  static vel::TemplateRef shotOf(std::string name, playfield::ShotRecord shot = shotRecord()) {
    return vel::makeTemplate(std::move(name), [shot](vel::GameObject& o) { playfield::Builders::shot(o, shot); });
  }

  vel::Engine engine;
  vel::Scene& scene = engine.scene();
  FakeBattleLink* battle = nullptr;
  DamageSprite* numbers = nullptr;
  std::array<vel::Sprite, 255> numberSprites{};
  std::array<vel::Sprite, 9> barSprites{};
  // A derived class with a kill() method of its own, as MonsterDeath has, hides this sprite's
  // name.
  vel::Sprite kill{};
  vel::ScriptedDraws draws{{}};

  vel::TemplateRef damageBox = vel::makeTemplate("damageBox", [](vel::GameObject& o) {
    o.addComponent<vel::SpriteRenderer>();
  });
  vel::TemplateRef flame = vel::makeTemplate("flame", [](vel::GameObject&) {});
  // White and black match none of the colours the tests expect for an id, so a burst that kept its
  // own can be told from a recoloured one.
  vel::TemplateRef deathBurst = vel::makeTemplate("deathBurst", [](vel::GameObject& o) {
    o.addComponent<vel::ParticleBurst>().setStartColour(vel::Colour::white(), vel::Colour::black());
  });
  vel::TemplateRef soulEffect = vel::makeTemplate("soulEffect", [](vel::GameObject& o) {
    o.addComponent<vel::Animator>().setInteger("grade", 0);
  });
  vel::TemplateRef single = shotOf("shot");
  vel::TemplateRef triple = volleyOf("triple", 3);
};
