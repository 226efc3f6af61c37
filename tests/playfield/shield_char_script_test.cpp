// The hero's body hit by monster shots, against the recording stand-in for the battle
// controller: the damage, "Evade" and "Counter Recovery" with their counters and draws,
// and the one shot that goes whatever the outcome.
#include "playfield/shield_char_script.h"

#include <gtest/gtest.h>

#include "engine/base/draw_source.h"
#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "playfield/monster_attack_script.h"
#include "tests/playfield/fake_battle_link.h"

namespace {

// One hero body in an otherwise empty scene. The shots never touch it physically; hit hands them
// over one at a time, so their order and number are exact.
struct Body {
  vel::Engine engine;
  // Refers into the engine, which therefore has to be declared first.
  vel::Scene& scene = engine.scene();
  vel::ScriptedDraws draws{{}};
  FakeBattleLink* battle = nullptr;
  playfield::ShieldCharScript* body = nullptr;

  explicit Body(const SkillData& skills, int32_t def = 10) {
    {
      vel::Scene::Batch batch(scene);
      battle = &scene.createObject("GameManager").addComponent<FakeBattleLink>();
      battle->skills = skills;
      battle->state.gameEnable = true;
      battle->state.def = def;
      auto& o = scene.createObject("mainChar");
      o.transform().setPosition({8, 8, 0});  // away from the shots: the tests deliver the contacts
      o.addComponent<vel::BoxCollider>().setTrigger(true);
      body = &o.addComponent<playfield::ShieldCharScript>();
      // The script keeps the address of this member. Tests may assign a new list to draws at any
      // time and the script will use it, but the Body itself must stay where it is.
      body->draws = &draws;
    }
    engine.step();
  }
  // A shot of that attack reaching the body; returns it.
  vel::GameObject& shot(int32_t attack, vel::GameObject* volley = nullptr) {
    auto& o = scene.createObject("shot", volley);
    o.setTag("monsterAttack");
    auto& c = o.addComponent<vel::BoxCollider>();
    c.setTrigger(true);
    auto& s = o.addComponent<playfield::MonsterAttackScript>();
    s.attack = attack;
    // Mirrors whether the shot was given a parent, so the flag and the hierarchy agree.
    s.isHaveParent = volley != nullptr;
    return o;
  }
  void hit(vel::GameObject& shot) {
    // Cleared before every hit, so calls holds only what the latest shot caused.
    battle->calls.clear();
    body->onTriggerEnter(*shot.getComponent<vel::BoxCollider>());
  }
};

// The cost is the attack less the defence, lowered by the armor level and never below 1. 30
// against 10 costs 20, or 17 with armor 3, while 10 against 12 costs 1 even with armor 5. The
// armor icon appears whenever the skill is learned, also when it saves nothing.
TEST(HeroBody, AShotCostsItsDamageShakesTheCameraAndGoes) {
  struct Case {
    int32_t attack, def, armor;
    std::vector<std::string> calls;
  };
  const Case cases[] = {
      {10, 12, 0, {"UpdateLives(-1)", "cameraShaked()"}},
      {10, 12, 5, {"respawnSkillIcon(def2)", "UpdateLives(-1)", "cameraShaked()"}},
      {30, 10, 3, {"respawnSkillIcon(def2)", "UpdateLives(-17)", "cameraShaked()"}},
      {30, 10, 1, {"respawnSkillIcon(def2)", "UpdateLives(-19)", "cameraShaked()"}},
      {30, 10, 0, {"UpdateLives(-20)", "cameraShaked()"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.attack << " vs " << c.def << " armor " << c.armor);
    SkillData skills;
    skills.skillDEF2 = c.armor;
    Body t(skills, c.def);
    vel::GameObject& s = t.shot(c.attack);
    t.hit(s);
    EXPECT_EQ(t.battle->calls, c.calls);
    EXPECT_TRUE(s.isDestroyed());
    EXPECT_TRUE(t.draws.ranges().empty()) << "no skill, no draw";
  }
}

// Draws of 99 never evade, so here the counter alone decides. Six hurting shots bring it to 6, the
// seventh is evaded and the counter returns to 0. That seventh shot still takes its draw, which is
// why seven are scripted.
TEST(HeroBody, EvadeLevelFiveEvadesTheSeventhShotAfterSixHurtingOnes) {
  SkillData skills;
  skills.skillSPD1 = 5;
  Body t(skills);
  t.draws = vel::ScriptedDraws({99, 99, 99, 99, 99, 99, 99});
  for (int i = 1; i <= 6; ++i) {
    t.hit(t.shot(30));
    EXPECT_EQ(t.battle->calls, (std::vector<std::string>{"UpdateLives(-20)", "cameraShaked()"}));
    EXPECT_EQ(t.body->skillCount1, i);
  }
  vel::GameObject& seventh = t.shot(30);
  t.hit(seventh);
  EXPECT_EQ(t.battle->calls,
            (std::vector<std::string>{"showDamageMiss()", "respawnSkillIcon(spd1)", "cameraShaked()"}));
  EXPECT_TRUE(seventh.isDestroyed());
  EXPECT_EQ(t.body->skillCount1, 0);
  EXPECT_EQ(t.draws.unused(), 0u);
}

// The same pattern with a longer count: ten hurting shots, then the eleventh heals 7 instead of
// costing 20. Its draw is also taken, though the counter decides.
TEST(HeroBody, CounterRecoveryHealsAtTheEleventhAndAnEvadedShotLeavesItsCounter) {
  SkillData skills;
  skills.skillHP1 = 5;
  Body t(skills);
  t.draws = vel::ScriptedDraws(std::vector<int>(11, 99));
  for (int i = 1; i <= 10; ++i) t.hit(t.shot(30));
  EXPECT_EQ(t.body->skillCount2, 10);
  t.hit(t.shot(30));
  EXPECT_EQ(t.battle->calls, (std::vector<std::string>{"UpdateLives(7)", "respawnSkillIcon(hp1)", "cameraShaked()"}));
  EXPECT_EQ(t.body->skillCount2, 0);

  // Both learned: an evade makes no Recovery draw and moves neither counter on.
  skills.skillSPD1 = 1;
  // The Recovery level of 5 is still set in skills, so this body has both.
  Body both(skills);
  both.draws = vel::ScriptedDraws({99, 99, 1});
  // The Evade draw comes first and the Recovery draw second, so the order of the scripted numbers
  // matters.
  both.hit(both.shot(30));  // hurts: both counters 1, two draws
  EXPECT_EQ(both.body->skillCount1, 1);
  EXPECT_EQ(both.body->skillCount2, 1);
  both.hit(both.shot(30));  // evaded by the draw of 1
  EXPECT_EQ(both.battle->calls.front(), "showDamageMiss()");
  EXPECT_EQ(both.body->skillCount1, 0);
  EXPECT_EQ(both.body->skillCount2, 1);
  // Two draws for the first shot and one for the second: the evade ended the handling before
  // Recovery was asked.
  EXPECT_EQ(both.draws.ranges().size(), 3u);
  // A heal by the draw leaves the Evade counter.
  both.draws = vel::ScriptedDraws({99, 10});
  // 99 fails to evade and 10 heals. Evade counts only hurting shots, so its counter stays 0, while
  // the heal takes the Recovery counter from 1 back to 0.
  both.hit(both.shot(30));
  EXPECT_EQ(both.battle->calls.front(), "UpdateLives(7)");
  EXPECT_EQ(both.body->skillCount1, 0);
  EXPECT_EQ(both.body->skillCount2, 0);
}

// The body removes the single shot and not its parent, since removing the volley would take the
// other shots along.
TEST(HeroBody, AShotOfAVolleyTakenByTheBodyLeavesItsSiblingsFalling) {
  Body t(SkillData{});
  auto& volley = t.scene.createObject("volley");
  vel::GameObject& first = t.shot(30, &volley);
  vel::GameObject& second = t.shot(30, &volley);
  t.hit(first);
  EXPECT_TRUE(first.isDestroyed());
  // Lets a frame pass, so that a removal taking effect only with the step would show as well.
  t.engine.step();
  EXPECT_FALSE(second.isDestroyed());
  EXPECT_FALSE(volley.isDestroyed());
}

TEST(HeroBody, OtherTriggersAndShotsGoneAlreadyDoNothing) {
  Body t(SkillData{});
  auto& pickup = t.scene.createObject("extraLife");
  pickup.setTag("extraLife");
  t.body->onTriggerEnter(pickup.addComponent<vel::BoxCollider>());
  EXPECT_TRUE(t.battle->calls.empty());
  vel::GameObject& s = t.shot(30);
  t.hit(s);
  // No step lies between the two hits, so the handler itself must notice that the shot is already
  // marked as destroyed. Because hit clears the list first, an empty one means the second report
  // cost nothing.
  t.hit(s);  // a second report of the same shot
  EXPECT_TRUE(t.battle->calls.empty());
}

}  // namespace
