// Burning: a ball hit with a "fire" card ignites the monster, which burns at once and then
// every three seconds, four ticks a burn, each of the stage's damage unit per fire card.
#include <algorithm>

#include "tests/playfield/monster_fixture.h"

namespace {

// Sets up one fire card before each test, so a ball hit ignites unless the test changes the card.
// Ticks are counted from the recorded playBurn() calls.
class MonsterBurn : public MonsterTest {
 protected:
  void SetUp() override {
    MonsterTest::SetUp();
    battle->state.ability1 = "fire";
  }
  long burns() const { return std::count(battle->calls.begin(), battle->calls.end(), "playBurn()"); }
  long count(const char* call) const { return std::count(battle->calls.begin(), battle->calls.end(), call); }
  std::size_t flames(MonsterScript& m) const {
    std::size_t n = 0;
    // The HP bar is a child as well, hence the check of the name. A destroyed flame may still be
    // in the list, so it is skipped.
    for (const vel::GameObject* c : m.gameObject().children()) n += !c->isDestroyed() && c->name() == "flame";
    return n;
  }
};

TEST_F(MonsterBurn, TicksAtOnceAndEveryThreeSecondsFourTimes) {
  MonsterScript& m = place(record("wolf", 100));
  m.MonsterDamage(10, "ball");
  EXPECT_EQ(m.hp, 88) << "10 from the hit, 2 from the first tick at once";
  EXPECT_EQ(flames(m), 1u);
  // burnTime counts the ticks of the current burn: 1 after the first, and 0 again when the burn
  // has ended or been renewed.
  EXPECT_EQ(m.burnTime, 1);
  const struct {
    double at;
    int32_t hp;
    long ticks;
  } timeline[] = {{2.98, 88, 1}, {3.0, 86, 2}, {6.0, 84, 3}, {8.98, 84, 3}, {9.0, 82, 4}, {15, 82, 4}};
  double now = 0;
  for (const auto& t : timeline) {
    // Times in the table count from the hit, so only the difference is stepped. The entries at
    // 2.98 and 8.98 are one frame before a tick, and the one at 15 shows that no fifth tick
    // follows.
    seconds(t.at - now);
    now = t.at;
    SCOPED_TRACE(t.at);
    EXPECT_EQ(m.hp, t.hp);
    EXPECT_EQ(burns(), t.ticks);
  }
  EXPECT_TRUE(m.gameObject().children().empty()) << "the flames and the HP bar went with the fourth tick";
  EXPECT_EQ(m.burnTime, 0);
}

TEST_F(MonsterBurn, ARenewalGivesFourMoreTicks) {
  MonsterScript& m = place(record("wolf", 1000));
  m.MonsterDamage(1, "ball");  // ticks at 0 and 3
  seconds(4);
  m.MonsterDamage(1, "ball");  // back to 0: ticks at 6, 9, 12, 15
  EXPECT_EQ(flames(m), 2u) << "every igniting hit adds a flame";
  seconds(11.5);
  EXPECT_EQ(burns(), 6);
  // 21.5 s after the first hit, a seventh tick at 18 s would have shown.
  seconds(6);
  EXPECT_EQ(burns(), 6);
}

// A hit that finds burnTime above 0 sets it back to 0 and leaves the running burn to go on; a hit
// that finds 0 starts a new burn. Two hits between ticks therefore leave two burns with separate
// rhythms.
TEST_F(MonsterBurn, ASecondRenewalBeforeTheNextTickStartsASecondBurn) {
  MonsterScript& m = place(record("wolf", 1000));
  m.MonsterDamage(1, "ball");  // burn A ticks at once: burnTime 1
  seconds(1);
  m.MonsterDamage(1, "ball");  // renewed: burnTime 0, no new burn
  EXPECT_EQ(burns(), 1);
  seconds(1);
  m.MonsterDamage(1, "ball");  // finds 0: burn B beside A, ticking at once
  EXPECT_EQ(burns(), 2);
  seconds(1);
  EXPECT_EQ(burns(), 3) << "A at 3 s";
  seconds(2);
  EXPECT_EQ(burns(), 4) << "B at 5 s";
}

TEST_F(MonsterBurn, TwoFireCardsBurnTwiceTheDamageUnit) {
  battle->state.ability3 = "fire";
  // Two cards times a unit of 2 make 4 a tick: 100 - 10 - 4 = 86 at once and 82 after three
  // seconds.
  battle->state.stageDamage = 2;
  MonsterScript& m = place(record("wolf", 100));
  m.MonsterDamage(10, "ball");
  EXPECT_EQ(m.hp, 86);
  seconds(3);
  EXPECT_EQ(m.hp, 82);
}

TEST_F(MonsterBurn, WithoutAFireCardOrFromAPetShotNothingBurns) {
  for (bool card : {false, true}) {
    battle->state.ability1 = card ? "fire" : "atkUP";
    MonsterScript& m = place(record("wolf", 100));
    // Each pass lacks just one condition: first a ball without the card, then the card with a pet
    // shot.
    m.MonsterDamage(10, card ? "pet" : "ball");
    seconds(3.5);
    EXPECT_EQ(m.hp, 90);
    EXPECT_EQ(flames(m), 0u);
    EXPECT_EQ(burns(), 0);
    scene.destroy(m.gameObject());
  }
}

TEST_F(MonsterBurn, KilledByAHitWhileItsBurnWaitsItTakesNoTickAndPaysOnce) {
  draws = vel::ScriptedDraws({100});
  MonsterScript& m = place(record("wolf", 100));
  m.MonsterDamage(10, "ball");
  seconds(1);
  m.MonsterDamage(200, "ball");
  seconds(0.4);
  // 100 - 10 - 2 - 200 = -112, so the waiting burn took nothing after the kill. Later checks read
  // only the recorded calls, not the monster.
  EXPECT_EQ(m.hp, -112);
  seconds(3);
  EXPECT_EQ(burns(), 1);
  EXPECT_EQ(count("UpdateGold(7)"), 1);
  EXPECT_EQ(count("playDestroyMonster()"), 1);
}

TEST_F(MonsterBurn, AfterTheFlamesGoNoBarShowsAndANewFlameStaysAFlame) {
  MonsterScript& m = place(record("wolf", 1000));
  m.MonsterDamage(1, "ball");
  // Past the fourth tick at 9 s, which removes the bar together with the flames.
  seconds(9.5);
  ASSERT_TRUE(m.gameObject().children().empty());
  m.MonsterDamage(1, "ball");
  ASSERT_EQ(flames(m), 1u);
  vel::GameObject* flame = m.gameObject().children().front();
  // Longer than the two seconds after which a hit's bar is hidden, so a hiding aimed at the first
  // child would have struck the flame.
  seconds(2.5);
  EXPECT_TRUE(flame->activeSelf()) << "the bar's hiding never finds the flame";
  EXPECT_EQ(flame->getComponent<vel::SpriteRenderer>(), nullptr);
}

}  // namespace
