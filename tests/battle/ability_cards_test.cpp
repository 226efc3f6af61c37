// Ability cards: the dealing, the card table, taking a card and the reveal's timing.
#include "battle/ability_cards.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/engine.h"

namespace {

using namespace AbilityCards;

// The script of one dealing: kind draws a < 6, b < 5, c < 4, then shuffle draws.
std::vector<int> script(int kinds, int shuffle) {
  // Reads each number as mixed-radix digits, so counting both from 0 to 119 visits every possible
  // sequence exactly once. For example kinds 47 gives 2, 1, 3 (47 / 20, 11 % 5, 47 % 4) and
  // shuffle 47 gives 1, 3, 2, 1.
  return {kinds / 20, kinds / 4 % 5, kinds % 4, shuffle / 24, shuffle / 6 % 4, shuffle / 2 % 3, shuffle % 2};
}

TEST(CardDealing, EveryScriptedSequenceDealsThreeKindsAndTwoBlanksInTheGamesDrawOrder) {
  // Upper bounds are exclusive. Three draws pick kinds from a list that shrinks from 6 to 4, and
  // four draws shuffle five cards; the last card left needs no draw.
  const std::vector<std::pair<int, int>> expectedRanges{{0, 6}, {0, 5}, {0, 4}, {0, 5}, {0, 4}, {0, 3}, {0, 2}};
  std::map<std::pair<std::string, int>, int> where;  // (card, position) -> dealings
  for (int kinds = 0; kinds < 120; ++kinds) {
    for (int shuffle = 0; shuffle < 120; ++shuffle) {
      vel::ScriptedDraws draws(script(kinds, shuffle));
      const Dealing d = deal(draws);
      // The ranges pin the order and number of draws, not just the outcome. An extra, missing or
      // reordered draw would shift every later random number of a seeded game.
      ASSERT_EQ(draws.ranges(), expectedRanges);
      ASSERT_EQ(draws.unused(), 0u);

      // The preview: the three drawn kinds on images 1, 2 and 4, blanks on 3 and 5.
      ASSERT_EQ(d.preview[2], kBlank);
      ASSERT_EQ(d.preview[4], kBlank);
      std::vector<std::string_view> drawn{d.preview[0], d.preview[1], d.preview[3]};
      // The kinds sit at indexes 0, 1 and 3, since the blanks occupy 2 and 4.
      for (std::string_view k : drawn) ASSERT_NE(std::find(kKinds.begin(), kKinds.end(), k), kKinds.end());
      std::sort(drawn.begin(), drawn.end());
      ASSERT_EQ(std::adjacent_find(drawn.begin(), drawn.end()), drawn.end()) << "a kind dealt twice";

      // The shuffle is a permutation of the three kinds and two blanks.
      std::vector<std::string_view> dealt(d.positions.begin(), d.positions.end());
      std::vector<std::string_view> pool{d.preview.begin(), d.preview.end()};
      std::sort(dealt.begin(), dealt.end());
      std::sort(pool.begin(), pool.end());
      // Both lists are sorted first, so equality means the same cards with the same counts,
      // whatever their order.
      ASSERT_EQ(dealt, pool);
      for (int p = 0; p < 5; ++p) ++where[{std::string(d.positions[p]), p}];
    }
  }
  // Each kind lies under each position in a tenth of the dealings, a blank in two fifths.
  for (int p = 0; p < 5; ++p) {
    // There are 120 * 120 = 14400 dealings. A kind is drawn in half of them and then lies under a
    // given position in a fifth of those: 7200 / 5 = 1440. Two of the five cards are blanks, so a
    // blank is there in 14400 * 2 / 5 = 5760.
    for (std::string_view k : kKinds) EXPECT_EQ((where[{std::string(k), p}]), 1440) << k << " at " << p + 1;
    EXPECT_EQ((where[{std::string(kBlank), p}]), 5760) << "blank at " << p + 1;
  }
}

TEST(CardDealing, TheFirstDrawsIndexTheFreshListAndTheShuffleTheWorkingList) {
  // Fresh list atkUP heal fire expUP goldUP laser: 5 -> laser, 0 -> atkUP, 3 -> goldUP
  // (of heal fire expUP goldUP). Working list laser atkUP goldUP no no: 4, 0, 2, 1.
  vel::ScriptedDraws draws({5, 0, 3, 4, 0, 2, 1});
  // The shuffle removes what it draws: 4 takes a blank, 0 takes laser, 2 takes the other blank
  // from atkUP goldUP no, 1 takes goldUP, and atkUP is left for the last position. Shuffling the
  // preview's order instead would put goldUP third, so this case tells the two lists apart.
  const Dealing d = deal(draws);
  EXPECT_EQ(d.preview, (std::array<std::string_view, 5>{kLaser, kAtkUp, kBlank, kGoldUp, kBlank}));
  EXPECT_EQ(d.positions, (std::array<std::string_view, 5>{kBlank, kLaser, kBlank, kGoldUp, kAtkUp}));
}

// Names are matched exactly. An empty name, other capitals or a trailing space all fall back to
// the blank's sprite and text instead of failing.
TEST(CardTable, SpritesAndTextsByNameWithTheBlankForAnythingElse) {
  const std::tuple<std::string_view, std::string_view, std::string_view> rows[] = {
      {"atkUP", "abilityCardATKUP", "getCardAtk"},   {"heal", "abilityCardHEAL", "getCardHeal"},
      {"fire", "abilityCardFire", "getCardFire"},    {"laser", "abilityCardLaser", "getCardLaser"},
      {"expUP", "abilityCardEXPUP", "getCardExp"},   {"goldUP", "abilityCardGOLDUP", "getCardGold"},
      {"no", "abilityCardNO", "getCardNo"},          {"", "abilityCardNO", "getCardNo"},
      {"ATKUP", "abilityCardNO", "getCardNo"},       {"heal ", "abilityCardNO", "getCardNo"},
  };
  for (const auto& [card, spriteName, key] : rows) {
    EXPECT_EQ(sprite(card), spriteName) << card;
    EXPECT_EQ(chosenTextKey(card), key) << card;
  }
}

// One row of the table below: the state before the card is taken, then the numbers expected after
// it. Slots count from 0, and an empty one holds an empty name, which is not the same as the blank
// card.
struct TakeCase {
  const char* name;
  std::string_view card;
  int levelIndex;
  bool dungeon;
  Slots before;
  int32_t stageDamage;
  // Expected.
  int slot;
  int32_t damage, heal, abilityExp, abilityGold;
};

TEST(TakingACard, EachCardChangesItsOwnNumberAndIsRecordedInTheLevelsSlot) {
  const Slots none{};
  const Slots twoHeals{kHeal, kHeal, {}};
  // Every row starts with damage 10, maxhp 95 and both ability counters at 1. With stageDamage 2,
  // atkUP gives 10 + 2 = 12. A heal is a tenth of maxhp rounded up, 9.5 to 10. It doubles only on
  // level index 2 with heals in both earlier slots, and the doubling follows the rounding: 20, not
  // 19.
  const TakeCase cases[] = {
      // name, card, index, dungeon, slots, stageDamage -> slot damage heal exp gold
      {"atkUP on a world stage", kAtkUp, 0, false, none, 2, 0, 12, 0, 1, 1},
      {"atkUP in a dungeon", kAtkUp, 0, true, none, 5, 0, 15, 0, 1, 1},
      {"heal on level 1", kHeal, 0, false, none, 2, 0, 10, 10, 1, 1},
      {"heal on level 2 after a heal", kHeal, 1, false, {kHeal, {}, {}}, 2, 1, 10, 10, 1, 1},
      {"heal on level 3 after two heals", kHeal, 2, false, twoHeals, 2, 2, 10, 20, 1, 1},
      {"heal on level 3 after another card", kHeal, 2, false, {kFire, kHeal, {}}, 2, 2, 10, 10, 1, 1},
      {"heal on level 3 after a blank", kHeal, 2, false, {kHeal, kBlank, {}}, 2, 2, 10, 10, 1, 1},
      {"a dungeon heal is never doubled", kHeal, 0, true, twoHeals, 5, 0, 10, 10, 1, 1},
      {"expUP counts", kExpUp, 1, false, none, 2, 1, 10, 0, 2, 1},
      {"goldUP counts", kGoldUp, 2, false, none, 2, 2, 10, 0, 1, 2},
      {"fire changes no number", kFire, 1, false, none, 2, 1, 10, 0, 1, 1},
      {"laser changes no number", kLaser, 2, false, none, 2, 2, 10, 0, 1, 1},
      {"the blank changes no number", kBlank, 0, false, none, 2, 0, 10, 0, 1, 1},
      {"a dungeon card goes to slot 1", kFire, 0, true, {kGoldUp, {}, {}}, 5, 0, 10, 0, 1, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Hero hero;
    hero.damage = 10;
    hero.stageDamage = c.stageDamage;
    hero.maxhp = 95;
    hero.abilityExp = 1;
    hero.abilityGold = 1;
    hero.slots = c.before;
    hero.currentLevelIndex = c.levelIndex;
    hero.weekdayDungeon = c.dungeon;
    const Taken t = take(c.card, hero);
    EXPECT_EQ(t.slot, c.slot);
    // Only the chosen slot may change, and what it held is replaced: in the last row fire
    // overwrites goldUP in slot 0.
    Slots after = c.before;
    after[static_cast<std::size_t>(c.slot)] = c.card;
    EXPECT_EQ(t.slots, after);
    EXPECT_EQ(t.damage, c.damage);
    EXPECT_EQ(t.heal, c.heal);
    EXPECT_EQ(t.abilityExp, c.abilityExp);
    EXPECT_EQ(t.abilityGold, c.abilityGold);
  }
}

TEST(TakingACard, HealsRoundUpAndHugeNumbersDoNotWrap) {
  Hero hero;
  hero.maxhp = 77;
  // 77 / 10 is 7.7 and becomes 8. With maxhp 1 the heal is still 1, where rounding down would give
  // nothing.
  EXPECT_EQ(take(kHeal, hero).heal, 8);
  hero.maxhp = 1;
  EXPECT_EQ(take(kHeal, hero).heal, 1);
  hero.damage = INT32_MAX;
  hero.stageDamage = 5;
  // Adding 5 to INT32_MAX in 32 bits would overflow, so the sum must stop at the maximum.
  EXPECT_EQ(take(kAtkUp, hero).damage, INT32_MAX);
}

TEST(TakingACard, TheSlotFollowsTheLevelIndexAndStaysFirstInADungeon) {
  for (int index : {0, 1, 2}) {
    EXPECT_EQ(slotFor(index, false), index);
    EXPECT_EQ(slotFor(index, true), 0);
  }
  // Indexes outside the three slots are clamped to the nearest end, which keeps the result usable
  // as an array index.
  EXPECT_EQ(slotFor(-1, false), 0);
  EXPECT_EQ(slotFor(7, false), 2);
}

// Frames from the dealing until the cards may be flipped, at the engine's 50 frames a second.
long framesUntilSelectable(const RevealContext& where) {
  // Rounding to the nearest frame absorbs the small floating-point error of the summed waits;
  // cutting off could lose a whole frame.
  return std::lround(secondsUntilSelectable(where) * vel::Engine::kFramesPerSecond);
}

TEST(CardReveal, TheFirstWaitFollowsTheFirstMatchingRule) {
  struct Case {
    const char* name;
    RevealContext where;
    double first;
    long frames;
  };
  // The rows fix which rule wins when several apply. World level 1 beats a rare monster (3.0), a
  // rare monster beats the dungeon (5.0), and level 2 keeps 3.0 even at an early tutorial step.
  // The frames add the fixed waits of 0.5, 0.9 and 0.04 seconds to the first: (3.0 + 1.44) * 50 =
  // 222.
  const Case cases[] = {
      // weekdayDungeon, gameLevel, isRareMonster, tutorialSeq
      {"world level 1", {false, 1, false, 5}, 3.0, 222},
      {"world level 1 with a rare monster", {false, 1, true, 5}, 3.0, 222},
      {"a rare-monster level", {false, 3, true, 5}, 5.0, 322},
      {"tutorial level 3", {false, 3, false, 0}, 1.5, 147},
      {"tutorial step 1", {false, 3, false, 1}, 1.5, 147},
      {"world level 2", {false, 2, false, 5}, 3.0, 222},
      {"world level 2 at tutorial step 2", {false, 2, false, 2}, 3.0, 222},
      {"a dungeon dealing", {true, 1, false, 5}, 1.5, 147},
      {"a dungeon dealing with a rare monster", {true, 1, true, 5}, 5.0, 322},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_DOUBLE_EQ(firstWait(c.where), c.first);
    EXPECT_EQ(framesUntilSelectable(c.where), c.frames);
  }
}

TEST(CardReveal, StepsRunInTheGamesOrderWithTheFixedWaitsAfterTheFirst) {
  const auto steps = revealSteps({false, 1, false, 5});
  const RevealAction order[] = {RevealAction::Lock,      RevealAction::HeroSettles, RevealAction::ShowFaces,
                                RevealAction::FlipSound, RevealAction::Unlock,      RevealAction::HintAtEarlyTutorial};
  // Only the first wait depends on the context. The 0.5 after Unlock does not count towards the
  // time until the cards may be flipped, because they are already free by then.
  const double waits[] = {3.0, 0.5, 0.9, 0.04, 0.5, 0.0};
  for (std::size_t i = 0; i < steps.size(); ++i) {
    EXPECT_EQ(steps[i].action, order[i]) << i;
    EXPECT_DOUBLE_EQ(steps[i].waitAfter, waits[i]) << i;
  }
}

}  // namespace
