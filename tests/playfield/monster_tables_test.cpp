// The per-monster tables of the monsters' own rules: the animator slots, the gems, shards
// and burst colours of a death, the rare kills and big-monster counts, the HP bar.
#include <gtest/gtest.h>

#include <set>

#include "playfield/battle_content.h"
#include "playfield/hp_bar.h"
#include "playfield/monster_animator_slots.h"
#include "playfield/monster_death_rules.h"
#include "playfield/rare_kills.h"
#include "playfield/rare_monster_table.h"

namespace {

namespace Slots = playfield::MonsterAnimatorSlots;
using Cause = playfield::BossParts::DeathCause;

TEST(MonsterAnimatorSlots, FiftyThreeSlotsInFieldOrder) {
  const auto names = Slots::names();
  // Asserted first, since the fixed positions read below would be out of range in a shorter list.
  ASSERT_EQ(names.size(), 53u);
  EXPECT_EQ(names.front(), "animatorWolf");
  EXPECT_EQ(names[14], "animatorToad");
  EXPECT_EQ(names[38], "animatorBlazon");
  EXPECT_EQ(names[49], "animatorWingOther");
  EXPECT_EQ(names[50], "animatorMonsterCore");
  EXPECT_EQ(names.back(), "animatorCNY");
  EXPECT_EQ(std::set<std::string_view>(names.begin(), names.end()).size(), 53u);
}

// The slot's name can't be derived from the id: "frog" uses the toad's, "slimeBigRed" swaps its
// last two words, and "skull" shares one with "terrorBody". Unlike the shot sprites there is no
// default, so an unknown id gives an empty result, and "slimeBigYellow" is unknown although
// "slimeYellowBig" is not.
TEST(MonsterAnimatorSlots, TheSlotOfAnIdOneSamplePerRow) {
  const std::pair<const char*, const char*> cases[] = {
      {"wolf", "animatorWolf"},           {"elementalBigRed", "animatorElementalBigRed"},
      {"slimeYellowBig", "animatorSlimeYellowBig"}, {"frog", "animatorToad"},
      {"slimeBigRed", "animatorSlimeRedBig"}, {"batBigRed", "animatorBatRedBig"},
      {"slimeBigMetal", "animatorSlimeMetal"}, {"golemArm", "animatorGolem"},
      {"raflesiaRoot", "animatorRaflesia"}, {"nessieHand", "animatorNessie"},
      {"basiliskSickle", "animatorBasilisk"}, {"yetiWood", "animatorYeti"},
      {"terrorBody", "animatorGraveyard"},  {"skull", "animatorGraveyard"},
      {"cyclopLeg", "animatorCave"},        {"hedgehog", "animatorCave"},
      {"blazeWing", "animatorBlazon"},      {"boltClaw", "animatorBolt"},
      {"mushroomBigGreen", "animatorGaia"}, {"gaiaBody", "animatorGaia"},
      {"fishBigBlue", "animatorLevi"},      {"leviWing", "animatorLevi"},
      {"halloweenpumpkin", "animatorHalloween"}, {"chineseTiger", "animatorCNY"},
  };
  for (auto [id, slot] : cases) {
    const auto index = Slots::slotOf(id);
    // Stops the test on a missing slot, because the next line dereferences the result.
    ASSERT_TRUE(index) << id;
    EXPECT_EQ(Slots::names()[*index], slot) << id;
  }
  for (const char* none : {"dragon", "", "Wolf", "slimeBigYellow"}) EXPECT_FALSE(Slots::slotOf(none)) << none;
}

// An id added to the content without a row in the slot table fails here by name.
TEST(MonsterAnimatorSlots, EveryMonsterOfOurContentHasItsSlot) {
  for (const auto& m : playfield::battleContent().monsters) EXPECT_TRUE(Slots::slotOf(m.monsterID)) << m.monsterID;
}

// Zero means no gems. ghostBig and skullBig pay for a burn alone, and ids are matched whole:
// slimeMetal pays 5 while slimeBigMetal pays nothing.
TEST(MonsterDeathRules, GemsByIdAndCause) {
  struct Case {
    const char* id;
    int32_t hit, burn;
  } cases[] = {{"slimeBig", 5, 5}, {"slimeMetal", 5, 5}, {"polarBig", 5, 5}, {"ghostBig", 0, 5},
               {"skullBig", 0, 5}, {"moleBig", 0, 0},    {"slimeBigMetal", 0, 0}, {"wolf", 0, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(playfield::MonsterDeathRules::gems(c.id, Cause::Hit), c.hit) << c.id;
    EXPECT_EQ(playfield::MonsterDeathRules::gems(c.id, Cause::Burn), c.burn) << c.id;
  }
}

// consumeItem is the number of the stored item the shards go to: 2 for the pumpkin and 3 for the
// tiger, which the death test reads back as item2 and item3.
TEST(MonsterDeathRules, ShardsOfTheSeasonalMonsters) {
  EXPECT_EQ(playfield::MonsterDeathRules::shards("halloweenpumpkin")->consumeItem, 2);
  EXPECT_EQ(playfield::MonsterDeathRules::shards("chineseTiger")->consumeItem, 3);
  EXPECT_EQ(playfield::MonsterDeathRules::shards("chineseTiger")->count, 5);
  EXPECT_FALSE(playfield::MonsterDeathRules::shards("chineseLantern")) << "the lantern is a brick";
}

TEST(MonsterDeathRules, SeventeenBurstRowsEachIdOnce) {
  const auto& rows = playfield::MonsterDeathRules::burstRows();
  EXPECT_EQ(rows.size(), 17u);
  // insert() reports false for an id already seen, in the same row or an earlier one; with a
  // repeat, the colours found would depend on the order of the rows.
  std::set<std::string_view> ids;
  for (const auto& row : rows)
    for (auto id : row.monsterIDs) EXPECT_TRUE(ids.insert(id).second) << id;
  const auto* terror = playfield::MonsterDeathRules::burstOf("terrorHand");
  ASSERT_NE(terror, nullptr);
  EXPECT_EQ(terror->first, vel::Colour::bytes(196, 204, 187));
  EXPECT_EQ(playfield::MonsterDeathRules::burstOf("penguin")->second, vel::Colour::bytes(109, 104, 97));
  EXPECT_EQ(playfield::MonsterDeathRules::burstOf("cyclopLeg")->second, vel::Colour::bytes(136, 102, 102));
  // No row means a null pointer, and the burst then keeps the colours of its template.
  for (const char* own : {"gaiaBody", "leviBody", "chineseTiger", "dragon"})
    EXPECT_EQ(playfield::MonsterDeathRules::burstOf(own), nullptr) << own;
}

// The id alone does not decide: slimeMetal is a rare kill in "blaze" and "gaia" but not in "metal"
// or "grassland".
TEST(RareKills, ByIdAndLocation) {
  using playfield::RareKills::isRareKill;
  EXPECT_TRUE(isRareKill("slimeMetal", "blaze"));
  EXPECT_TRUE(isRareKill("slimeMetal", "gaia"));
  EXPECT_FALSE(isRareKill("slimeMetal", "metal"));
  EXPECT_FALSE(isRareKill("slimeMetal", "grassland"));
  EXPECT_TRUE(isRareKill("slimeBigMetal", "christmas"));
  EXPECT_TRUE(isRareKill("mandrakeBig", "grassland"));
  EXPECT_FALSE(isRareKill("slimeBigRed", "blaze"));
  EXPECT_FALSE(isRareKill("golemBody", "grassland"));
}

TEST(RareKills, TheBigMonstersCountInTheirLocationsPairOfElements) {
  using playfield::RareKills::bigMonsterElement;
  // The result is compared while still optional, so an id without an element fails the check
  // instead of being dereferenced.
  EXPECT_EQ(bigMonsterElement("walrus"), 8u);
  EXPECT_EQ(bigMonsterElement("polarBig"), 9u);
  EXPECT_EQ(bigMonsterElement("slimeBig"), 0u);
  EXPECT_EQ(bigMonsterElement("mandrakeBig"), 13u);
  EXPECT_FALSE(bigMonsterElement("slimeBigMetal"));
  // The quest screen reads 2k and 2k + 1 as the big monsters of world location k + 1,
  // which are the rare monsters the battle places there.
  std::size_t element = 0;
  for (const auto& row : playfield::RareMonsterTable::rows()) {
    // The metal rows take no element and must not move the counter on, or the monsters after them
    // would be expected one place too high.
    if (row.location == "metal") continue;
    EXPECT_EQ(bigMonsterElement(row.monsterID), element) << row.monsterID;
    ++element;
  }
  // Seven locations with two big monsters each. The elements run from 0 to 13, so walrus and
  // polarBig, at 8 and 9, are the pair for k = 4, the fifth location.
  EXPECT_EQ(element, 14u);
}

// A picture covers the shares above the next lower bound up to and including its own: 81 of 100
// shows hpBar100, 80 shows hpBar80, and both 50 and 41 show hpBar50. The edge cases are 1 of 1, a
// full bar, and a maxhp of 0, which also takes the full picture.
TEST(HpBar, ThePictureOfTheShareLeft) {
  playfield::BattleState battle;
  // The sprites need no content, as the check compares their addresses.
  vel::Sprite pictures[9];
  vel::SpriteRef playfield::BattleState::*fields[] = {
      &playfield::BattleState::hpBar100, &playfield::BattleState::hpBar80, &playfield::BattleState::hpBar70,
      &playfield::BattleState::hpBar60,  &playfield::BattleState::hpBar50, &playfield::BattleState::hpBar40,
      &playfield::BattleState::hpBar30,  &playfield::BattleState::hpBar20, &playfield::BattleState::hpBar10};
  for (int i = 0; i < 9; ++i) battle.*fields[i] = &pictures[i];
  struct Case {
    int32_t hp, maxhp;
    int picture;  // index into fields
  } cases[] = {{81, 100, 0}, {80, 100, 1}, {61, 100, 2}, {51, 100, 3}, {50, 100, 4}, {41, 100, 4},
               {40, 100, 5}, {31, 100, 5}, {21, 100, 6}, {11, 100, 7}, {10, 100, 8}, {1, 100, 8},
               {1, 1, 0},    {7, 9, 1},    {5, 0, 0},
               // In single precision 60 / 100 x 100 is 60.0000038 and 30 / 100 x 100 is
               // 30.0000019: above their bounds.
               {60, 100, 2}, {30, 100, 5}};
  for (const Case& c : cases)
    EXPECT_EQ(playfield::HpBar::picture(battle, playfield::HpBar::percent(c.hp, c.maxhp)), &pictures[c.picture])
        << c.hp << " of " << c.maxhp;
}

}  // namespace
