// The dungeon run's stage plan, the offer's draws, taking an item and the item boxes.
#include "battle/dungeon_offer.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "battle/item_box.h"
#include "data/item_catalog.h"

namespace {

using namespace DungeonOffer;

TEST(DungeonStagePlan, OffersCardsOrPlayForEveryStage) {
  using O = Opening;
  // The pattern repeats every five stages: equipment, cards, play, equipment, play. Stage 17
  // breaks it, with play where stages 2, 7 and 12 have cards.
  const O plan[20] = {O::EquipmentOffer, O::AbilityCards,   O::Play, O::EquipmentOffer, O::Play,
                      O::EquipmentOffer, O::AbilityCards,   O::Play, O::EquipmentOffer, O::Play,
                      O::EquipmentOffer, O::AbilityCards,   O::Play, O::EquipmentOffer, O::Play,
                      O::EquipmentOffer, O::Play,           O::Play, O::EquipmentOffer, O::Play};
  for (int stage = 1; stage <= 20; ++stage) EXPECT_EQ(stagePlan(stage), plan[stage - 1]) << stage;
  // Stages outside 1 to 20 have no entry in the table and fall back to plain play.
  for (int stage : {0, 21, -1}) EXPECT_EQ(stagePlan(stage), O::Play) << stage;
}

// The four values come back in draw order, one per box. 134 is the highest id that the exclusive
// upper bound allows, and the repeated 0 shows that one item may fill two boxes.
TEST(OfferDraws, FourIndependentDrawsOverTheWholeCatalogueInBoxOrder) {
  vel::ScriptedDraws draws({134, 0, 0, 57});
  EXPECT_EQ(drawOffer(draws), (std::array<int32_t, 4>{134, 0, 0, 57}));
  EXPECT_EQ(draws.ranges(), (std::vector<std::pair<int, int>>(4, {0, ItemCatalog::kItemCount})));
}

// The first catalogue id of a type.
int32_t firstOf(std::string_view type) {
  for (const Item& item : ItemCatalog::items())
    if (item.type == type) return item.id;
  // No catalogue id is negative, so the ASSERT_GE checks of the caller stop the test if a type has
  // no item.
  return -1;
}

TEST(TakingAnItem, ByTypeAndByWhichSoulSlotsAreFilled) {
  const int32_t ball = firstOf("ball"), shield = firstOf("shield"), soul = firstOf("soul");
  ASSERT_GE(ball, 0);
  ASSERT_GE(shield, 0);
  ASSERT_GE(soul, 0);
  const int32_t worn1 = 51, worn2 = 52;
  // The rows below only make sense if the ids worn in the soul slots really are souls, so this is
  // checked against the catalogue first.
  ASSERT_EQ(ItemCatalog::find(worn1)->type, "soul");
  ASSERT_EQ(ItemCatalog::find(worn2)->type, "soul");

  struct Case {
    const char* name;
    DungeonEquipment worn;
    int32_t item;
    Slot slot;
    DungeonEquipment after;
  };
  const DungeonEquipment start;  // ball 4, shield 0, no souls
  const DungeonEquipment oneSoul{4, 0, worn1, HeroStats::kEmptySoul};
  const DungeonEquipment twoSouls{4, 0, worn1, worn2};
  // A soul goes to the first empty slot, even when only slot 2 is filled. With both filled, take
  // changes nothing and answers SoulChoice, leaving the replacement to replaceSoul. The -9 marks
  // an empty slot, and passing it as an item id must give None. Id 135 is one past the last item.
  const Case cases[] = {
      {"a ball, empty souls", start, ball, Slot::Ball, {ball, 0, -9, -9}},
      {"a shield, empty souls", start, shield, Slot::Shield, {4, shield, -9, -9}},
      {"a soul, empty souls", start, soul, Slot::Soul1, {4, 0, soul, -9}},
      {"a ball, soul 1 full", oneSoul, ball, Slot::Ball, {ball, 0, worn1, -9}},
      {"a soul, soul 1 full", oneSoul, soul, Slot::Soul2, {4, 0, worn1, soul}},
      {"a shield, both full", twoSouls, shield, Slot::Shield, {4, shield, worn1, worn2}},
      {"a soul, both full", twoSouls, soul, Slot::SoulChoice, twoSouls},
      {"soul 2 full, soul 1 empty", {4, 0, -9, worn2}, soul, Slot::Soul1, {4, 0, soul, worn2}},
      {"the ball already carried", start, 4, Slot::Ball, start},
      {"an id outside the catalogue", start, 135, Slot::None, start},
      {"a negative id", oneSoul, -9, Slot::None, oneSoul},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The worn set is const here, so the outcome has to be read from the returned equipment.
    const Taken t = take(c.worn, c.item);
    EXPECT_EQ(t.slot, c.slot);
    EXPECT_EQ(t.equipment, c.after);
  }
}

TEST(TakingAnItem, TheSoulChoiceReplacesTheSoulPicked) {
  // Both calls start from this same unchanged set. Soul slots are numbered from 1, and the ball,
  // the shield and the other soul must come through untouched.
  const DungeonEquipment twoSouls{36, 34, 51, 52};
  EXPECT_EQ(replaceSoul(twoSouls, 1, 60), (DungeonEquipment{36, 34, 60, 52}));
  EXPECT_EQ(replaceSoul(twoSouls, 2, 60), (DungeonEquipment{36, 34, 51, 60}));
}

// Sets just the four bonuses; the remaining fields keep the defaults of Item.
Item withStats(int32_t hp, int32_t atk, int32_t def, int32_t spd) {
  Item item;
  item.hpup = hp;
  item.atkup = atk;
  item.defup = def;
  item.spdup = spd;
  return item;
}

// HP, ATK and DEF lines end in a newline and SPD does not, so HP 8 with DEF 4 gives
// "HP+8\nDEF+4\n" while a full set ends in "SPD+2". Zero and negative bonuses produce no line.
TEST(ItemBoxStatText, OneLinePerBonusWithSpeedLastAndUnended) {
  const std::pair<Item, const char*> cases[] = {
      {withStats(0, 0, 0, 0), ""},
      {withStats(8, 0, 4, 0), "HP+8\nDEF+4\n"},
      {withStats(0, 12, 0, 0), "ATK+12\n"},
      {withStats(3, 5, 7, 2), "HP+3\nATK+5\nDEF+7\nSPD+2"},
      {withStats(0, 0, 0, 6), "SPD+6"},
      {withStats(-4, 0, 0, -1), ""},
  };
  for (const auto& [item, text] : cases) EXPECT_EQ(ItemBox::statText(item), text);
  EXPECT_EQ(ItemBox::statText(*ItemCatalog::find(18)), "HP+8\nDEF+4\n") << "the Slime Shield";
}

// Grades and types are matched as exact text: "1 " with a trailing space and "Ball" with a capital
// find nothing and return nullopt, as do unknown values and the empty string.
TEST(ItemBoxSprites, GradeFramesAndTypeIconsWithNothingForOtherValues) {
  const std::pair<const char*, const char*> frames[] = {
      {"1", "boxGradeGreen"}, {"2", "boxGradeBlue"}, {"3", "boxGradeRed"}, {"4", "boxGradeYellow"}, {"5", "boxGradePurple"}};
  for (const auto& [grade, frame] : frames) EXPECT_EQ(ItemBox::gradeFrame(grade), frame) << grade;
  for (const char* grade : {"0", "6", "", "1 "}) EXPECT_EQ(ItemBox::gradeFrame(grade), std::nullopt) << grade;
  EXPECT_EQ(ItemBox::typeIcon("ball"), "itemTypeBall");
  EXPECT_EQ(ItemBox::typeIcon("shield"), "itemTypeShield");
  EXPECT_EQ(ItemBox::typeIcon("soul"), "itemTypeSoul");
  for (const char* type : {"Ball", "", "pet"}) EXPECT_EQ(ItemBox::typeIcon(type), std::nullopt) << type;
}

}  // namespace
