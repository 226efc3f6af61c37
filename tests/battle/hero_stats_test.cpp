/*
 * Checks how HeroStats::compute turns saved base values, worn items, souls, set bonuses and skills
 * into the stats of a battle. Table rows are built with equipped and dungeon, turned into an Input
 * by run, and compared field by field with an Expected. A fixture covers what a single call cannot
 * show: hit points handed from one computation to the next within a dungeon run. The expected
 * figures rest on the real item catalogue, so changing an item's stats there changes results here.
 */
#include "battle/hero_stats.h"

#include <gtest/gtest.h>

#include <vector>

#include "battle/hit_points.h"
#include "data/item_catalog.h"
#include "data/level_curve.h"

namespace {

using HeroStats::DungeonEquipment;
using HeroStats::WornBody;

// An equipped owned item made from the catalogue as the item grant makes it; an id
// outside the catalogue becomes a strong made-up shield, which must count for nothing.
ItemOwn equipped(int32_t itemId, int32_t plus = 0) {
  // With 100 in each stat, an unknown id that was counted by mistake would move a row's totals by
  // 100, far too much to go unnoticed.
  ItemOwn o;
  o.itemId = itemId;
  if (const Item* item = ItemCatalog::find(itemId)) {
    o.type = item->type;
    o.grade = item->grade;
    o.hpup = item->hpup;
    o.atkup = item->atkup;
    o.defup = item->defup;
    o.spdup = item->spdup;
  } else {
    o.type = "shield";
    o.grade = "5";
    o.hpup = o.atkup = o.defup = o.spdup = 100;
  }
  o.isEquip = true;
  // The stored stats stay at catalogue values; compute has to work out the enhancement from
  // plusStat.
  o.plusStat = plus;
  return o;
}

struct Base {
  int32_t hp = 40, atk = 6, def = 3, spd = 2, exp = 0;
};

struct Skills {
  int32_t moreAttack = 0, moreDefence = 0, doubleDamage = 0;
};

// An empty body is not the same as kBase. Outside a dungeon one soul already gives kBase; in a
// dungeon one soul gives no body, and it takes two to get kBase or a set.
struct Expected {
  int32_t maxhp, hp, atk, def, spd;
  std::optional<WornBody> body;
};

struct StatsCase {
  const char* name;
  const char* location;
  Base base;
  std::vector<ItemOwn> owned;
  DungeonEquipment dungeon;
  Skills skills;
  Expected expected;
};

HeroStats::Result run(const StatsCase& c) {
  HeroStats::Input in;
  in.location = c.location;
  in.player.hp = c.base.hp;
  in.player.atk = c.base.atk;
  in.player.def = c.base.def;
  in.player.spd = c.base.spd;
  in.player.exp = c.base.exp;
  in.owned = c.owned;
  in.dungeon = c.dungeon;
  in.skills.skillATK1 = c.skills.moreAttack;
  in.skills.skillDEF1 = c.skills.moreDefence;
  in.skills.skillATK4 = c.skills.doubleDamage;
  // Rows give no previous hit points, so a dungeon row has to count as the first stage; that is
  // why its hp equals its maxhp.
  in.firstOfRun = true;
  return HeroStats::compute(in);
}

const WornBody kSlime{2, "slime"};
const WornBody kBase{1, "base"};
const std::vector<ItemOwn> kSlimeSet = {equipped(18), equipped(20), equipped(8), equipped(17)};

// Dungeon equipment as a run may hold it.
DungeonEquipment dungeon(int32_t ball, int32_t shield, int32_t soul1 = -9, int32_t soul2 = -9) {
  // The ball comes first here, while kSlimeSet lists the shield first: dungeon(20, 18) is ball 20
  // with shield 18. The default -9 leaves a soul slot empty.
  return {ball, shield, soul1, soul2};
}

// "Double Damage" takes its share from the base attack alone: the first row gives 6 + 4 + 5 + 8 =
// 23, whereas a share of 6 + 4 would add 13. In the damaged row -5 + 2 = -3 is raised to 1. In the
// last row soul 200 is not counted, which leaves one soul and so no body.
TEST(HeroStatsTable, StatsFromBaseEquipmentSetAndSkills) {
  const StatsCase cases[] = {
      // Equipment HP 22, ATK 4, DEF 4, SPD 2; the slime set adds HP 15; "More Attack" 2
      // adds 5 and "Double Damage" 2 adds ceil(6 x 1.25) = 8.
      {"the worked example", "grassland", {}, kSlimeSet, {}, {2, 0, 2}, {77, 77, 23, 7, 4, kSlime}},
      {"souls in the other order", "forest", {},
       {equipped(18), equipped(20), equipped(17), equipped(8)}, {}, {}, {77, 77, 10, 7, 4, kSlime}},
      {"one soul: the base body, no bonus", "metal", {}, {equipped(18), equipped(20), equipped(8)}, {}, {},
       {52, 52, 10, 7, 4, kBase}},
      {"no soul: no set test", "christmas", {}, {equipped(18), equipped(20)}, {}, {}, {48, 48, 10, 7, 4, std::nullopt}},
      {"unequipped items count for nothing", "grassland", {},
       {equipped(18), equipped(20), [] { auto o = equipped(8); o.isEquip = false; return o; }()}, {}, {},
       {48, 48, 10, 7, 4, std::nullopt}},
      // Slime Ball +3: ATK 4 + 4, SPD 2 + 4, no HP; Slime Shield +2: HP 8 + 6, DEF 4 + 3.
      {"enhancement only where the item has the stat", "grassland", {}, {equipped(18, 2), equipped(20, 3)}, {}, {},
       {54, 54, 14, 10, 8, std::nullopt}},
      {"an item id outside the catalogue adds nothing and is no piece", "grassland", {},
       {equipped(18), equipped(20), equipped(8), equipped(500)}, {}, {}, {52, 52, 10, 7, 4, kBase}},
      {"a damaged base HP of -5 leaves 1 hit point", "grassland", {-5, 1, 1, 1}, {equipped(0)}, {}, {},
       {1, 1, 1, 2, 1, std::nullopt}},
      {"level from experience", "grassland", {40, 6, 3, 2, 6}, {}, {}, {}, {40, 40, 6, 3, 2, std::nullopt}},
      // In a dungeon the run's equipment is worn, at catalogue values.
      {"dungeon: the run's start", "blaze", {}, kSlimeSet, {}, {}, {42, 42, 7, 4, 2, std::nullopt}},
      {"dungeon: one soul keeps the body", "gaia", {}, {}, dungeon(20, 18, 8), {}, {52, 52, 10, 7, 4, std::nullopt}},
      {"dungeon: two souls of no set give the base body", "leviathan", {}, {}, dungeon(20, 18, 8, 9), {},
       {52, 52, 12, 8, 4, kBase}},
      {"dungeon: the slime set", "bolt", {}, {}, dungeon(20, 18, 17, 8), {}, {77, 77, 10, 7, 4, kSlime}},
      {"dungeon: enhancement of owned items is not used", "blaze", {}, {equipped(18, 5)}, dungeon(20, 18), {},
       {48, 48, 10, 7, 4, std::nullopt}},
      {"dungeon: ids outside the catalogue are empty slots", "blaze", {}, {}, dungeon(999, -1, 8, 200), {},
       {44, 44, 6, 3, 2, std::nullopt}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto r = run(c);
    EXPECT_EQ(r.maxhp, c.expected.maxhp);
    EXPECT_EQ(r.hp, c.expected.hp);
    EXPECT_EQ(r.atk, c.expected.atk);
    EXPECT_EQ(r.damage, c.expected.atk);
    EXPECT_EQ(r.def, c.expected.def);
    EXPECT_EQ(r.spd, c.expected.spd);
    EXPECT_EQ(r.body, c.expected.body);
    EXPECT_EQ(r.skipHeal, 0);
  }
}

TEST(HeroStats, TheLevelComesFromTheExperienceCurve) {
  for (int32_t exp : {0, 5, 6, 1000, 2000000000}) {
    StatsCase c{"", "grassland", {40, 6, 3, 2, exp}, {}, {}, {}, {}};
    EXPECT_EQ(run(c).level, characterLevelAt(exp).level) << exp;
  }
  // One literal point, since the loop above compares with the curve function itself and would
  // still pass if that function changed.
  StatsCase c{"", "grassland", {40, 6, 3, 2, 6}, {}, {}, {}, {}};
  EXPECT_EQ(run(c).level, 2);
}

// The location decides whether the run's equipment or the owned items are worn. A key not taken
// for a dungeon would use the empty owned list and give 40 hit points and no body.
TEST(HeroStats, TheWormSetIsRecognisedInEveryWeekdayDungeon) {
  for (const char* location : {"blaze", "bolt", "gaia", "leviathan"}) {
    StatsCase c{"", location, {}, {}, dungeon(55, 58, 61, 63), {}, {}};
    const auto r = run(c);
    EXPECT_EQ(r.body, (WornBody{13, "worm"})) << location;
    EXPECT_EQ(r.maxhp, 40 + 15 + 5) << location;  // pieces HP 15, set HP 5
    EXPECT_EQ(r.atk, 6 + 8 + 2) << location;
  }
}

TEST(HeroStats, SpritesShowTheWornShieldAndBall) {
  const auto world = run({"", "grassland", {}, kSlimeSet, {}, {}, {}});
  EXPECT_EQ(world.shieldSprite, 18);
  EXPECT_EQ(world.ballSprite, 20);
  const auto noShield = run({"", "grassland", {}, {equipped(20)}, {}, {}, {}});
  EXPECT_EQ(noShield.shieldSprite, std::nullopt);
  const auto run1 = run({"", "bolt", {}, kSlimeSet, {}, {}, {}});
  EXPECT_EQ(run1.shieldSprite, HeroStats::kRunStartShield);
  EXPECT_EQ(run1.ballSprite, HeroStats::kRunStartBall);
  const auto broken = run({"", "bolt", {}, {}, dungeon(-3, 135), {}, {}});
  EXPECT_EQ(broken.shieldSprite, std::nullopt);
  EXPECT_EQ(broken.ballSprite, std::nullopt);
}

// The bonus is not 3 per level: level 2 adds 5 in the table above. Levels over 5 act as 5 and
// negative ones as 0, so a damaged save gives neither a huge nor a negative bonus.
TEST(HeroStats, PassiveSkillLevelsFromTheSaveFile) {
  const std::pair<int32_t, int32_t> levels[] = {{0, 0}, {1, 3}, {5, 15}, {6, 15}, {-1, 0}};
  for (const auto& [level, bonus] : levels) {
    const auto r = run({"", "grassland", {}, {}, {}, {level, level, 0}, {}});
    EXPECT_EQ(r.atk, 6 + bonus) << level;
    EXPECT_EQ(r.def, 3 + bonus) << level;
  }
}

// Levels 1, 2 and 3 add 1, 1.25 and 1.5 times the base attack, rounded up. Level 4 adds nothing;
// it is not held at the top level as the passive skills are. Rounding up moves a negative share
// towards zero: 1.5 x -5 = -7.5 becomes -7.
TEST(HeroStats, DoubleDamageAddsAShareOfTheBaseAttack) {
  struct Case {
    int32_t level, baseAtk, added;
  };
  const Case cases[] = {
      {1, 5, 5}, {2, 5, 7}, {3, 5, 8},  // ceil(6.25) and ceil(7.5)
      {2, 4, 5}, {3, 4, 6},             // exact products stay as they are
      {0, 5, 0}, {4, 5, 0}, {-1, 5, 0},
      {3, -5, -7},                      // a damaged negative base rounds up too
  };
  for (const auto& c : cases) {
    const auto r = run({"", "grassland", {40, c.baseAtk, 3, 2}, {}, {}, {2, 0, c.level}, {}});
    EXPECT_EQ(r.atk, c.baseAtk + 5 + c.added) << "level " << c.level << " base " << c.baseAtk;
    EXPECT_EQ(r.damage, r.atk);
  }
}

// A dungeon run: each computation after an offer carries the hit points over.
class DungeonHitPoints : public ::testing::Test {
 protected:
  // Hands the stored maxhp and hp to compute as the previous values, then overwrites both with the
  // result. A test may change hp between calls to stand for damage, but must leave maxhp alone,
  // since the shift is the new maximum minus the stored one.
  HeroStats::Result next(DungeonEquipment eq, bool first = false, bool skip = false) {
    HeroStats::Input in;
    in.location = "gaia";
    in.player.hp = 40;
    in.dungeon = eq;
    in.previousMaxhp = maxhp;
    in.previousHp = hp;
    in.firstOfRun = first;
    in.skipRandom = skip;
    auto r = HeroStats::compute(in);
    maxhp = r.maxhp;
    hp = r.hp;
    return r;
  }
  int32_t maxhp = 0;
  int32_t hp = 0;
};

// The shifts cancel out: 30 + (47 - 42) = 35, then 35 + (42 - 47) = 30, so swapping a soul in and
// out neither heals nor hurts.
TEST_F(DungeonHitPoints, FullOnTheFirstStageThenShiftedByTheChangeOfTheMaximum) {
  next(dungeon(4, 0), true);  // Wooden Shield HP 2
  EXPECT_EQ(maxhp, 42);
  EXPECT_EQ(hp, 42);
  hp = 30;  // hurt during the stage
  next(dungeon(4, 0, 45));  // a soul with HP 5
  EXPECT_EQ(maxhp, 47);
  EXPECT_EQ(hp, 35);
  next(dungeon(4, 0, 9));  // replaced by a soul without HP
  EXPECT_EQ(maxhp, 42);
  EXPECT_EQ(hp, 30);
}

// The floor is 1 because HitPoints::change ignores calls at 0 hit points: a hero left there could
// neither be healed nor lose.
TEST_F(DungeonHitPoints, ALowerMaximumNeverLeavesTheHeroAtZero) {
  next(dungeon(4, 3), true);  // Saphire Shield HP 20
  EXPECT_EQ(maxhp, 60);
  hp = 4;
  next(dungeon(4, 0));  // back to the Wooden Shield: 4 - 18 would be -14
  EXPECT_EQ(maxhp, 42);
  EXPECT_EQ(hp, 1);
}

TEST_F(DungeonHitPoints, TheSkipHealIsATenthOfTheMaximumRoundedUpAndCapped) {
  // Base 40 + Slime Shield 8 + Slime Ball 0 + souls 4 and 10 + the slime set 15 = 77.
  next(dungeon(20, 18, 8, 17), true);
  // The figures below hold only for 77: a tenth is 7.7, rounded up to 8, and 75 + 8 = 83 is cut to
  // 77.
  ASSERT_EQ(maxhp, 77);
  hp = 75;
  const auto r = next(dungeon(20, 18, 8, 17), false, true);
  EXPECT_EQ(r.skipHeal, 8);
  // The heal goes through the hit-point rule, flagged as a heal while play is stopped.
  HitPoints::State s;
  s.isHeal = true;
  s.hp = r.hp;
  s.maxhp = r.maxhp;
  const auto healed = HitPoints::change(s, r.skipHeal, 0);
  EXPECT_EQ(healed.hp, 77);
  EXPECT_EQ(healed.number, (HitPoints::Number{8, false}));
}

// Carrying over would give 3 + (40 - 100), raised to 1; the full 40 shows that the previous values
// play no part here.
TEST(HeroStats, OutsideTheDungeonsHitPointsAreAlwaysFull) {
  HeroStats::Input in;
  in.location = "grassland";
  in.player.hp = 40;
  in.previousMaxhp = 100;
  in.previousHp = 3;
  const auto r = HeroStats::compute(in);
  EXPECT_EQ(r.maxhp, 40);
  EXPECT_EQ(r.hp, 40);
}

// Signed overflow is undefined in C++, so compute has to clamp rather than add plain int32 values.
// The attack must hold at the top even with 1.5 times INT32_MAX added to it.
TEST(HeroStats, HugeSavedValuesSaturateInsteadOfWrapping) {
  HeroStats::Input in;
  in.location = "grassland";
  in.player.hp = INT32_MAX;
  in.player.atk = INT32_MAX;
  in.player.def = INT32_MIN;
  in.skills.skillATK4 = 3;
  std::vector<ItemOwn> owned = {equipped(3, INT32_MAX)};
  in.owned = owned;
  const auto r = HeroStats::compute(in);
  EXPECT_EQ(r.maxhp, INT32_MAX);
  EXPECT_EQ(r.atk, INT32_MAX);
  // The shield's enhanced DEF stops at the int32 limit; the negative base brings it to -1.
  EXPECT_EQ(r.def, INT32_MIN + INT32_MAX);
}

}  // namespace
