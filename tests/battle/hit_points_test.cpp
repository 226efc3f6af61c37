/*
 * Checks HitPoints::change, the rule that applies one heal or hurt to the hero and reports the new
 * hit points, the number and sound to present, and whether the battle is lost. The table feeds it
 * one State at a time and compares the whole Outcome. Hero then strings calls together, copying
 * each outcome back into its State, to show that a revive is spent and that nothing happens after
 * a loss.
 */
#include "battle/hit_points.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

using HitPoints::Number;
using HitPoints::Sound;

struct LivesCase {
  const char* name;
  // The controller's fields and the call.
  bool gameEnable, isHeal, gameOver;
  // A negative change hurts; zero or more heals. The number shown is the size asked for, not the
  // part that took effect: +10 at 75 of 77 shows 10 though only 2 fit.
  int32_t hp, maxhp, change, reviveLevel;
  bool skillRevive, isInvincible;
  // What follows.
  bool ignored;
  int32_t hpAfter;
  const char* icon;  // nullptr: none
  std::optional<Number> number;
  Sound sound;
  bool lost;
  bool isHealAfter;
  bool skillReviveAfter;
};

constexpr auto kNone = std::nullopt;
constexpr bool T = true, F = false;
constexpr Sound Hurt = Sound::GetDamage, Heart = Sound::GetHeart, Quiet = Sound::None;
Number damage(int32_t v) { return {v, true}; }
Number heal(int32_t v) { return {v, false}; }

// Order matters in the rule. Refusals come first: the end of the game and 0 hit points stop even a
// flagged heal, while stopped play lets one through. A killing hit is then tested for "Revive"
// before "Invincible", so -30 at 20 with both gives 39 instead of staying at 20. The revive rows
// round up: 77 / 2 = 38.5 gives 39, and 77 x 0.75 = 57.75 gives 58. INT32_MIN shows as INT32_MAX
// because its positive counterpart does not fit in an int32.
TEST(UpdateLivesTable, EveryRuleOfTheHitPointService) {
  const LivesCase cases[] = {
      // name, then: gameEnable isHeal gameOver hp maxhp change revive skillRevive isInvincible
      // -> ignored hp icon number sound lost isHeal skillRevive
      {"a shot hurts",               T, F, F, 20, 77, -9,        0,  T, F, F, 11, nullptr, damage(9),         Hurt,  F, F, T},
      {"a heal is capped",           T, F, F, 75, 77, 10,        0,  T, F, F, 77, nullptr, heal(10),          Heart, F, F, T},
      {"a change of 0 is a heal",    T, F, F, 20, 77, 0,         0,  T, F, F, 20, nullptr, heal(0),           Heart, F, F, T},
      {"-4 at 3 loses",              T, F, F, 3,  77, -4,        0,  T, F, F, 0,  nullptr, damage(4),         Hurt,  T, F, T},
      {"exactly 0 loses",            T, F, F, 4,  77, -4,        0,  T, F, F, 0,  nullptr, damage(4),         Hurt,  T, F, T},
      // "Revive": half, three quarters or all of the maximum, rounded up, once.
      {"revive 1",                   T, F, F, 5,  77, -9,        1,  T, F, F, 39, "hp4",   heal(39),          Quiet, F, F, F},
      {"revive 2",                   T, F, F, 5,  77, -9,        2,  T, F, F, 58, "hp4",   heal(58),          Quiet, F, F, F},
      {"revive 3",                   T, F, F, 5,  77, -9,        3,  T, F, F, 77, "hp4",   heal(77),          Quiet, F, F, F},
      {"revive above 3 acts as 3",   T, F, F, 5,  77, -9,        9,  T, F, F, 77, "hp4",   heal(77),          Quiet, F, F, F},
      {"revive at exactly 0",        T, F, F, 5,  77, -5,        1,  T, F, F, 39, "hp4",   heal(39),          Quiet, F, F, F},
      {"revive spent: lost",         T, F, F, 5,  77, -9,        1,  F, F, F, 0,  nullptr, damage(9),         Hurt,  T, F, F},
      {"revive only when fatal",     T, F, F, 5,  77, -4,        1,  T, F, F, 1,  nullptr, damage(4),         Hurt,  F, F, T},
      {"revive level below 1",       T, F, F, 5,  77, -9,        -2, T, F, F, 0,  nullptr, damage(9),         Hurt,  T, F, T},
      // "Invincible" stops hurt, not heals; "Revive" comes first and is spent under it.
      {"invincible -3",              T, F, F, 20, 77, -3,        0,  T, T, F, 20, nullptr, kNone,             Quiet, F, F, T},
      {"invincible -30, revive",     T, F, F, 20, 77, -30,       1,  T, T, F, 39, "hp4",   heal(39),          Quiet, F, F, F},
      {"invincible -30, no revive",  T, F, F, 20, 77, -30,       0,  T, T, F, 20, nullptr, kNone,             Quiet, F, F, T},
      {"invincible heal",            T, F, F, 20, 77, 5,         0,  T, T, F, 25, nullptr, heal(5),           Heart, F, F, T},
      // Ignored calls change nothing, not even isHeal.
      {"play stopped",               F, F, F, 20, 77, -9,        0,  T, F, T, 20, nullptr, kNone,             Quiet, F, F, T},
      {"play stopped, flagged heal", F, T, F, 20, 77, 8,         0,  T, F, F, 28, nullptr, heal(8),           Heart, F, F, T},
      {"after the end",              T, T, T, 20, 77, 8,         0,  T, F, T, 20, nullptr, kNone,             Quiet, F, T, T},
      {"at 0 hit points",            T, T, F, 0,  77, 8,         1,  T, F, T, 0,  nullptr, kNone,             Quiet, F, T, T},
      // Extreme changes from a caller never wrap.
      {"the smallest change",        T, F, F, 5,  77, INT32_MIN, 0,  T, F, F, 0,  nullptr, damage(INT32_MAX), Hurt,  T, F, T},
      {"the largest heal",           T, F, F, 5,  77, INT32_MAX, 0,  T, F, F, 77, nullptr, heal(INT32_MAX),   Heart, F, F, T},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Filled by position: several neighbouring members share a type, so reordering State would
    // still compile and make the rows test the wrong fields.
    HitPoints::State s{c.gameEnable, c.isHeal, c.gameOver, c.hp, c.maxhp, c.skillRevive, c.isInvincible};
    const auto out = HitPoints::change(s, c.change, c.reviveLevel);
    EXPECT_EQ(out.ignored, c.ignored);
    EXPECT_EQ(out.hp, c.hpAfter);
    // The null pointer only marks "no icon" in the table and is not text, so it must not reach the
    // comparison with skillIcon.
    if (c.icon) EXPECT_EQ(out.skillIcon, c.icon);
    else EXPECT_EQ(out.skillIcon, std::nullopt);
    EXPECT_EQ(out.number, c.number);
    EXPECT_EQ(out.sound, c.sound);
    EXPECT_EQ(out.lost, c.lost);
    EXPECT_EQ(out.isHeal, c.isHealAfter);
    EXPECT_EQ(out.skillRevive, c.skillReviveAfter);
  }
}

// A battle's fields as the controller keeps them between calls.
struct Hero {
  // Starts at 5 of 77 with the revive unspent, so a hit of 5 or more is already fatal.
  HitPoints::State s{true, false, false, 5, 77, true, false};
  int losses = 0;
  // Copies hp, skillRevive and isHeal back so that the next call starts from them; without
  // skillRevive the hero would be revived on every fatal hit.
  HitPoints::Outcome hit(int32_t change, int32_t revive = 1) {
    auto out = HitPoints::change(s, change, revive);
    s.hp = out.hp;
    s.skillRevive = out.skillRevive;
    s.isHeal = out.isHeal;
    if (out.lost) {
      ++losses;
      s.gameEnable = false;  // as the loss sequence leaves it
      s.gameOver = true;
    }
    return out;
  }
};

// The first hit takes 5 to -4 and revives at 39. The second takes 39 to exactly 0, and with the
// revive spent that is a loss, although the revive level passed is still 1.
TEST(UpdateLives, ReviveSavesOncePerBattleThenTheNextKillingShotLoses) {
  Hero h;
  auto first = h.hit(-9);
  EXPECT_EQ(first.hp, 39);
  EXPECT_EQ(first.skillIcon, "hp4");
  auto second = h.hit(-39);
  EXPECT_TRUE(second.lost);
  EXPECT_EQ(h.s.hp, 0);
  EXPECT_EQ(h.losses, 1);
}

TEST(UpdateLives, AfterTheLossEveryChangeIsIgnored) {
  Hero h;
  h.s.hp = 3;
  h.s.skillRevive = false;
  EXPECT_TRUE(h.hit(-4).lost);
  for (int32_t change : {-1, 5, 100}) {
    // Without the flag, stopped play alone would explain the refusal. With it, the call is refused
    // because the game is over and no hit points are left.
    h.s.isHeal = true;  // even a flagged heal
    EXPECT_TRUE(h.hit(change).ignored) << change;
  }
  EXPECT_EQ(h.losses, 1);
  EXPECT_EQ(h.s.hp, 0);
}

}  // namespace
