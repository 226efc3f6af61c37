// The payout of a battle's runs, the pet's share and the doubled reward.
#include "battle/payout.h"

#include <gtest/gtest.h>

#include <climits>

#include "data/level_curve.h"
#include "data/save_defaults.h"
#include "playfield/level_tables.h"

namespace {

using namespace Payout;
using playfield::LevelTables::expLevel;

// The share is rounded up for one card and then multiplied: 95 with two cards gives 95 + 10 x 2 =
// 115, where rounding the sum of both would give 114. A base of 0 stays 0 whatever the cards, and
// results past INT32_MAX stop there.
TEST(PayoutBonus, TheCardBonusIsATenthOrAFiftiethRoundedUpPerCard) {
  struct Case {
    int32_t base, cards;
    bool dungeon;
    int32_t total;
  };
  const Case cases[] = {
      {95, 2, false, 115},  // 95 + ceil(9.5) x 2
      {95, 2, true, 99},    // 95 + ceil(1.9) x 2
      {230, 2, false, 276}, // two "expUP": + 46
      {95, 0, false, 95},
      {0, 3, false, 0},
      {1, 1, false, 2},
      {1, 1, true, 2},
      {100, 1, true, 102},
      {INT32_MAX - 5, 1, false, INT32_MAX},
      {INT32_MAX, 3, true, INT32_MAX},
  };
  for (const auto& c : cases)
    EXPECT_EQ(withBonus(c.base, c.cards, c.dungeon), c.total) << c.base << " x" << c.cards << (c.dungeon ? " dungeon" : "");
}

// A world battle on stage 7 of "forest", whose level experience is 135, 270 and 405.
Battle forest7(int levelIndex) {
  // passedLevel keeps its default, which counts as no level paid yet, so the first payout adds the
  // experience of levelIndex.
  Battle b;
  b.location = "forest";
  b.gameStage = 7;
  b.currentLevelIndex = levelIndex;
  b.level = 12;
  return b;
}

// The next payout of the same battle: the controller's fields as the last one left them.
Battle after(Battle b, const Result& r) {
  // base carries the level experience but no card bonus, while saved carries the shown totals with
  // the bonus. They must not be mixed up: a base taken from shown would have the cards applied to
  // it again at the next payout. What is paid is the new shown total minus saved.
  b.base = r.base;
  b.saved = r.shown;
  b.passedLevel = r.passedLevel;
  return b;
}

// On the win the base experience is 320 + 405 = 725. Gold is 60 + 40 = 100, shown as 110 with one
// card, and 110 - 60 = 50 is paid.
TEST(PayoutRuns, ALossARevivedSecondLossAndTheWinPayEachOnlyWhatIsNew) {
  ASSERT_EQ(expLevel("forest", 7, 1), 270);
  ASSERT_EQ(expLevel("forest", 7, 2), 405);

  // Lost on level index 1 with 30 monster experience, 50 gold and 2 gems.
  Battle b = forest7(1);
  b.base = {30, 50, 2};
  const Result first = pay(b);
  EXPECT_EQ(first.base, (Earnings{300, 50, 2}));
  EXPECT_EQ(first.shown, (Earnings{300, 50, 2}));
  EXPECT_EQ(first.paid, (Earnings{300, 50, 2}));
  EXPECT_EQ(first.petExp, 300);
  EXPECT_EQ(first.passedLevel, 1);

  // Revived, lost again on index 1 after 20 experience and 10 gold more: no second level experience.
  b = after(b, first);
  b.base.exp += 20;
  b.base.gold += 10;
  const Result second = pay(b);
  EXPECT_EQ(second.shown, (Earnings{320, 60, 2}));
  EXPECT_EQ(second.paid, (Earnings{20, 10, 0}));
  EXPECT_EQ(second.petExp, 20);

  // Revived again; a "goldUP" on level 3 and the win there: index 2 pays its experience.
  b = after(b, second);
  b.currentLevelIndex = 2;
  b.abilityGold = 1;
  b.base.gold += 40;
  const Result win = pay(b);
  EXPECT_EQ(win.base, (Earnings{725, 100, 2}));
  EXPECT_EQ(win.shown, (Earnings{725, 110, 2}));
  EXPECT_EQ(win.paid, (Earnings{405, 50, 0}));
}

// The cards taken late also raise what was paid before. Experience: 230 + 270 = 500 is paid at the
// loss; the final base is 500 + 33 + 405 = 938, shown as 938 + 94 x 2 = 1126, so the win pays 626.
TEST(PayoutRuns, ARevivedBattlePaysInAllWhatOnePayoutOfItsFinalBaseWouldPay) {
  Battle b = forest7(1);
  b.base = {230, 95, 4};
  const Result lost = pay(b);
  b = after(b, lost);
  b.currentLevelIndex = 2;
  b.abilityExp = 2;  // two "expUP" taken after the revive count on the whole
  b.abilityGold = 2;
  b.base.exp += 33;
  b.base.gold += 17;
  const Result won = pay(b);

  Battle once = forest7(2);
  once.base = won.base;
  // won.base already holds the experience of both levels; marking index 2 as paid keeps it from
  // being added again.
  once.passedLevel = 2;
  once.abilityExp = 2;
  once.abilityGold = 2;
  const Result single = pay(once);
  EXPECT_EQ(single.shown, won.shown);
  EXPECT_EQ(lost.paid.exp + won.paid.exp, single.paid.exp);
  EXPECT_EQ(lost.paid.gold + won.paid.gold, single.paid.gold);
  EXPECT_EQ(lost.paid.gem + won.paid.gem, single.paid.gem);
  EXPECT_EQ(lost.petExp + won.petExp, single.petExp);
}

// Index 0 is the delicate one: if 0 also meant "nothing paid yet", the first level's experience
// would be lost or paid twice.
TEST(PayoutRuns, TheLevelWhereTheRunEndsPaysItsExperienceOnceIndexZeroIncluded) {
  struct Case {
    const char* name;
    const char* location;
    int stage, index;
    int32_t levelExp;
  };
  const Case cases[] = {
      {"world level 1", "grassland", 3, 0, expLevel("grassland", 3, 0)},
      {"a dungeon stage", "gaia", 4, 0, expLevel("gaia", 4, 0)},
      {"metal level 1", "metal", 1, 0, 1000},
      {"an event pays no level experience", "easter", 1, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Makes sure that the table's figures are real: an expLevel of 0 in the other rows would let
    // the test pass without showing anything.
    if (c.levelExp == 0) EXPECT_EQ(expLevel(c.location, c.stage, c.index), 0);
    else ASSERT_GT(c.levelExp, 0);
    Battle b;
    b.location = c.location;
    b.gameStage = c.stage;
    b.currentLevelIndex = c.index;
    b.base = {7, 0, 0};
    const Result r = pay(b);
    EXPECT_EQ(r.paid.exp, 7 + c.levelExp);
    EXPECT_EQ(pay(after(b, r)).paid.exp, 0) << "a second payout on the same index";
  }
}

// Only the experience paid to the character drops to 0; the panel still shows 500 and the pet
// still gets it. passedLevel 0 keeps the level experience out, so 500 stays 500.
TEST(PayoutRuns, FromCharacterLevel99NoExperienceIsPaidButGoldGemsAndThePetAre) {
  for (int32_t level : {98, 99, 100}) {
    Battle b = forest7(0);
    b.passedLevel = 0;
    b.level = level;
    b.base = {500, 40, 3};
    const Result r = pay(b);
    EXPECT_EQ(r.paid, (Earnings{level >= 99 ? 0 : 500, 40, 3})) << level;
    EXPECT_EQ(r.shown.exp, 500) << level;
    EXPECT_EQ(r.petExp, 500) << level;
  }
}

TEST(PayoutRuns, EarningsNearTheTopOfTheRangeSaturateInsteadOfWrapping) {
  Battle b = forest7(2);
  b.passedLevel = 2;
  b.abilityGold = 3;
  b.abilityExp = 1;
  b.base = {INT32_MAX - 10, INT32_MAX - 1, INT32_MAX};
  const Result r = pay(b);
  EXPECT_EQ(r.shown, (Earnings{INT32_MAX, INT32_MAX, INT32_MAX}));
  EXPECT_EQ(r.paid, (Earnings{INT32_MAX, INT32_MAX, INT32_MAX}));

  b.passedLevel = kNoLevelPaid;  // the level experience on top of a full base
  EXPECT_EQ(pay(b).base.exp, INT32_MAX);
  // Base and saved now both stand at the limit or clamp to it, so the difference is 0: earnings
  // beyond INT32_MAX are dropped, not paid later.
  b = after(b, r);
  EXPECT_EQ(pay(b).paid, (Earnings{0, 0, 0}));
}

// The first experience total of a pet level.
int32_t petLevelStart(int32_t level) {
  // Sums the costs of the steps before the level, so level 1 starts at 0.
  int32_t exp = 0;
  for (int i = 1; i < level; ++i) exp += petStepCost(i);
  return exp;
}

PetData petsWith(int32_t equippedExp, int32_t otherExp) {
  PetData pets = SaveDefaults::pets();
  pets.petOwn[1].isOwn = pets.petOwn[1].isEquip = true;
  pets.petOwn[1].currentExp = equippedExp;
  pets.petOwn[2].isOwn = true;
  pets.petOwn[2].currentExp = otherExp;
  return pets;
}

// The cap is tested on the total after the gain, and a gain that would pass it is refused whole
// instead of being cut: one point short of level 26, a gain of 1 gives no result. No result also
// stands for a gain of 0 and for no equipped pet. For INT32_MAX the sum must not wrap, or a
// negative total would slip under the cap.
TEST(PetShare, AnEquippedPetGainsWhileItStaysAtLevel25OrBelow) {
  const int32_t start26 = petLevelStart(26);
  ASSERT_EQ(petLevelAt(start26 - 1).level, 25);
  ASSERT_EQ(petLevelAt(start26).level, 26);

  const auto reaches25 = petsAfter(petsWith(petLevelStart(25) - 3, 0), 10);
  ASSERT_TRUE(reaches25);
  EXPECT_EQ(reaches25->petOwn[1].currentExp, petLevelStart(25) + 7);
  EXPECT_EQ(reaches25->petOwn[2].currentExp, 0) << "a pet not equipped gains nothing";

  EXPECT_TRUE(petsAfter(petsWith(start26 - 2, 0), 1)) << "the last point of level 25";
  EXPECT_FALSE(petsAfter(petsWith(start26 - 1, 0), 1)) << "level 26 would be passed";
  EXPECT_FALSE(petsAfter(petsWith(0, 0), 0)) << "nothing to gain";
  EXPECT_FALSE(petsAfter(SaveDefaults::pets(), 50)) << "no pet equipped";
  EXPECT_FALSE(petsAfter(petsWith(100, 0), INT32_MAX)) << "a huge gain passes the cap";
}

// Despite the name, the extra is a half: 101 gives 50.5, rounded up to 51, and a new total of 152.
// The first Earnings expected is the total to show, the second what is paid now. At level 99 the
// experience paid is 0 while the total still rises to 452. Only the total needs clamping, since
// half of INT32_MAX fits.
TEST(DoubledReward, HalfTheShownTotalsRoundedUpArePaidOnceMore) {
  struct Case {
    Earnings shown;
    int32_t level;
    Doubled expected;
  };
  const Case cases[] = {
      {{0, 101, 0}, 12, {{0, 152, 0}, {0, 51, 0}}},
      {{301, 115, 3}, 12, {{452, 173, 5}, {151, 58, 2}}},
      {{301, 115, 3}, 98, {{452, 173, 5}, {151, 58, 2}}},
      {{301, 115, 3}, 99, {{452, 173, 5}, {0, 58, 2}}},
      {{INT32_MAX, INT32_MAX - 1, 1}, 1, {{INT32_MAX, INT32_MAX, 2}, {1073741824, 1073741823, 1}}},
  };
  for (const auto& c : cases) EXPECT_EQ(doubled(c.shown, c.level), c.expected) << c.shown.gold << " at " << c.level;
}

}  // namespace
