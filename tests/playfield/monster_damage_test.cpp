// What a hit does to a monster: the damage it takes (metal slimes, "Killer"), the damage
// number and the HP bar, the hit animation, and what a dead or disabled monster ignores.
#include <algorithm>
#include <optional>

#include "data/save_files.h"
#include "tests/playfield/monster_fixture.h"

namespace {

// Reads a hit's results from the scene: the damage boxes by name, and the HP bar as the monster's
// first child.
class MonsterDamage : public MonsterTest {
 protected:
  // The damage boxes shown so far, oldest first.
  std::vector<vel::GameObject*> boxes() const { return named("damageBox"); }
  static std::string picture(const vel::GameObject* o) {
    const auto* r = o->getComponent<vel::SpriteRenderer>();
    return r && r->sprite ? r->sprite->path : "";
  }
  // Valid only while the bar exists: front() on an empty child list is undefined.
  static vel::GameObject& bar(MonsterScript& m) { return *m.gameObject().children().front(); }
};

TEST_F(MonsterDamage, ByTypeBossPartKillerAndMetal) {
  // Each row sets the "Killer" level, the counter of failed rolls and the draws to be served in
  // order. A draw of 50 at level 3 fails and raises the counter from 0 to 1; a draw of 9 succeeds
  // and resets it. With the counter at 15, level 2 kills even on a draw of 100.
  struct Case {
    const char* id;
    const char* type;
    int32_t killer;   // skillATK2
    int32_t counter;  // skillCount1 before the hit
    std::vector<int> draws;
    int32_t damage;
    // A "Killer" hit takes 99999 whatever the damage, so 100 becomes -99899. Metal slimes
    // otherwise lose 1, and 40 damage leaves 99.
    int32_t hpAfter;
    int32_t counterAfter;
    bool icon;
    const char* shown;  // the damage box's picture
  } cases[] = {
      {"slime", "ball", 0, 0, {}, 30, 70, 0, false, "n30"},
      {"slime", "ball", 3, 0, {50}, 30, 70, 1, false, "n30"},
      {"slime", "ball", 3, 4, {9, 100}, 30, 100 - 99999, 0, true, "kill"},     // 9 percent at level 3; the soul roll
      {"slime", "ball", 2, 15, {100, 100}, 30, 100 - 99999, 0, true, "kill"},  // the pity counter of level 2
      {"slime", "pet", 5, 6, {}, 30, 70, 6, false, "n30"},                     // a pet shot never rolls
      {"golemArm", "ball", 5, 6, {}, 30, 70, 6, false, "n30"},                 // nor does a boss part
      {"slimeMetal", "ball", 0, 0, {}, 40, 99, 0, false, "n1"},
      {"slimeBigMetal", "pet", 0, 0, {}, 40, 99, 0, false, "n1"},
      {"slimeMetal", "ball", 1, 20, {100, 100}, 40, 100 - 99999, 0, true, "kill"},  // "Killer" overrides the 1
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.id) + " " + c.type + " killer " + std::to_string(c.killer));
    battle->calls.clear();
    battle->skills.skillATK2 = c.killer;
    draws = vel::ScriptedDraws(c.draws);
    MonsterScript& m = place(record(c.id));
    m.skillCount1 = c.counter;
    m.MonsterDamage(c.damage, c.type);
    EXPECT_EQ(m.hp, c.hpAfter);
    EXPECT_EQ(m.skillCount1, c.counterAfter);
    EXPECT_EQ(std::count(battle->calls.begin(), battle->calls.end(), "respawnSkillIcon(atk2)"), c.icon ? 1 : 0);
    // Draws left over would mean that an expected roll was not made.
    EXPECT_EQ(draws.unused(), 0u);
    // The newest box is the one to check, because boxes of earlier rows stay for half a second and
    // only one frame passes between rows.
    EXPECT_EQ(picture(boxes().back()), c.shown);
    scene.destroy(m.gameObject());
    frames(1);
  }
}

TEST_F(MonsterDamage, AHitShowsItsNumberAndTheBarOfWhatIsLeft) {
  // The bar shows what is left rounded up to the next ten, so 71 gives hpBar80 and 70 gives
  // hpBar70. Above 80 it shows hpBar100, with no step at 90.
  struct Case {
    int32_t left;
    const char* bar;
  } cases[] = {{81, "hpBar100"}, {80, "hpBar80"}, {71, "hpBar80"}, {70, "hpBar70"}, {51, "hpBar60"},
               {50, "hpBar50"},  {31, "hpBar40"}, {21, "hpBar30"}, {11, "hpBar20"}, {10, "hpBar10"},
               {1, "hpBar10"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.left);
    MonsterScript& m = place(record("wolf", 100));
    EXPECT_FALSE(bar(m).activeSelf()) << "hidden until hit";
    EXPECT_EQ(picture(&bar(m)), "hpBar100");
    // Pet hits take no draws and ignite nothing, so the loss is exactly 100 - left.
    m.MonsterDamage(100 - c.left, "pet");
    EXPECT_TRUE(bar(m).activeSelf());
    EXPECT_EQ(picture(&bar(m)), c.bar);
    EXPECT_EQ(picture(boxes().back()), "n" + std::to_string(100 - c.left));
    scene.destroy(m.gameObject());
    frames(1);
  }
}

TEST_F(MonsterDamage, AKillingHitShowsTheNumberButNoBar) {
  // The one draw is for the soul roll made when the monster dies.
  draws = vel::ScriptedDraws({100});
  MonsterScript& m = place(record("wolf", 100));
  m.MonsterDamage(300, "ball");
  // The picture stops at n255, while hp loses the full 300: 100 - 300 = -200.
  EXPECT_EQ(picture(boxes().back()), "n255");
  EXPECT_FALSE(bar(m).activeSelf());
  EXPECT_EQ(m.hp, -200);
}

TEST_F(MonsterDamage, TheBarHidesTwoSecondsAfterTheHit) {
  MonsterScript& m = place(record("wolf", 100));
  m.MonsterDamage(10, "pet");
  // One frame short of two seconds; the single frame below completes them.
  seconds(1.98);
  EXPECT_TRUE(bar(m).activeSelf());
  frames(1);
  EXPECT_FALSE(bar(m).activeSelf());
}

TEST_F(MonsterDamage, BoxesStepDownLeftByATenthToThreeTenthsThenAgain) {
  MonsterScript& m = place(record("wolf", 100), {1, 2});
  // All four hits land without a frame between them, so no box has expired yet. The fourth offset
  // returns to 0.1.
  for (int i = 0; i < 4; ++i) m.MonsterDamage(5, "pet");
  const auto shown = boxes();
  ASSERT_EQ(shown.size(), 4u);
  const float offsets[] = {0.1f, 0.2f, 0.3f, 0.1f};
  for (std::size_t i = 0; i < 4; ++i) {
    const vel::Vec3 at = shown[i]->transform().position();
    EXPECT_FLOAT_EQ(at.x, 1 - offsets[i]) << i;
    EXPECT_FLOAT_EQ(at.y, 2 - offsets[i]) << i;
  }
  seconds(0.5);
  EXPECT_TRUE(boxes().empty()) << "each box goes half a second after it came";
}

TEST_F(MonsterDamage, ABallHitAnimatesForSevenTenthsAPetHitUntilTheNextBallHit) {
  MonsterScript& m = place(record("bat"));
  m.MonsterDamage(1, "ball");
  EXPECT_TRUE(hit(m));
  // With frames of 0.02 s this is the last moment before the return to idle at 0.7 s.
  seconds(0.68);
  EXPECT_TRUE(hit(m));
  frames(1);
  EXPECT_FALSE(hit(m));

  m.MonsterDamage(1, "pet");
  seconds(2);
  EXPECT_TRUE(hit(m)) << "a pet shot starts no return to idle";
  // The ball hit schedules the return that the pet hit did not, and that also ends the animation
  // the pet hit left running.
  m.MonsterDamage(1, "ball");
  seconds(0.7);
  EXPECT_FALSE(hit(m));
}

TEST_F(MonsterDamage, BossPartsAnimateTheirCoreAndWingsBalanceAsWell) {
  vel::GameObject& core = placeBoss({"blazeHead", "blazeWing"}, true);
  MonsterScript& head = part(core, "blazeHead");
  MonsterScript& wing = part(core, "blazeWing");
  // Head and wing keep the core's animator in different members, but both point to the same one. A
  // hit on either part therefore shows on the core.
  EXPECT_EQ(head.animatorBlazon, &animatorOf(core));
  EXPECT_EQ(wing.animatorMonsterCore, &animatorOf(core));
  wing.MonsterDamage(1, "ball");
  EXPECT_TRUE(animatorOf(core).getBool("isHit"));
  EXPECT_TRUE(animatorOf(wing.gameObject()).getBool("isBalance"));
  // The same return to idle clears the core's isHit and the wing's own isBalance.
  seconds(0.7);
  EXPECT_FALSE(animatorOf(core).getBool("isHit"));
  EXPECT_FALSE(animatorOf(wing.gameObject()).getBool("isBalance"));
  head.MonsterDamage(1, "ball");
  EXPECT_TRUE(animatorOf(core).getBool("isHit"));
  EXPECT_FALSE(animatorOf(wing.gameObject()).getBool("isBalance")) << "only the wings balance";
}

TEST_F(MonsterDamage, AnIdWithoutAHitAnimationTakesItsHitAllTheSame) {
  // This id has no hit animation, so the damage must not depend on finding one.
  playfield::MonsterRecord r = record("dragon");
  MonsterScript& m = place(r);
  m.MonsterDamage(10, "ball");
  EXPECT_EQ(m.hp, 90);
  EXPECT_FALSE(hit(m)) << "no slot of its own";
}

TEST_F(MonsterDamage, ADeadOrDisabledMonsterIgnoresEveryHit) {
  for (bool disabled : {false, true}) {
    SCOPED_TRACE(disabled ? "disabled" : "dead");
    MonsterScript& m = place(record("wolf"));
    if (disabled) m.isDisable = true;
    else m.hp = 0;
    // Taken from the monster because the passes differ: 0 for the dead one, its full hp for the
    // disabled one.
    const int32_t before = m.hp;
    battle->calls.clear();
    // At level 5 a ball hit that got through would reach the "Killer" roll, so the skill is no
    // reason for the silence checked below.
    battle->skills.skillATK2 = 5;
    m.MonsterDamage(10, "ball");
    EXPECT_EQ(m.hp, before);
    EXPECT_TRUE(battle->calls.empty());
    EXPECT_TRUE(boxes().empty());
    EXPECT_FALSE(hit(m));
    scene.destroy(m.gameObject());
    frames(1);
  }
}

TEST_F(MonsterDamage, HitsReadTheBattlesSkillsNotTheSkillFile) {
  // Any attempt to load the skills from disk during the hit would now throw and fail the test.
  writeBytes(file("skill.wps"), "not a save file");
  // Level 1 with a draw of 50 is a failed roll. The counter rising to 1 proves that the level came
  // from the battle, since level 0 leaves it alone.
  battle->skills.skillATK2 = 1;
  draws = vel::ScriptedDraws({50});
  MonsterScript& m = place(record("wolf"));
  m.MonsterDamage(10, "ball");
  EXPECT_EQ(m.hp, 90);
  EXPECT_EQ(m.skillCount1, 1);
  EXPECT_THROW(SaveSystem::LoadSkill(), SaveFileError) << "the file is damaged indeed";
}

}  // namespace
