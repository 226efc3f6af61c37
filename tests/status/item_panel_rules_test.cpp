// The item panel's rules without a scene: the sale price, the stat and set lines, and
// the comparison's values, signs, colours and packing.
#include <gtest/gtest.h>

#include "data/item_catalog.h"
#include "data/item_grant.h"
#include "status/item_panel_rules.h"

namespace {

using ItemPanel::Line;
using StatusSummary::Stats;

// Checks the panel's pure calculations on owned items built straight from the catalogue, with no
// screen or save involved. An item and its level go in; prices, text lines or four stats in the
// order HP, ATK, DEF, SPD come out. The comparison runs in stages: difference() weighs two items,
// withTrialSet() adds the set the change would give, and the line functions turn the numbers into
// signed, coloured text.
ItemOwn owned(int32_t itemId, int32_t plus = 0) {
  ItemOwn item = ownedItemFrom(*ItemCatalog::find(itemId), 0);
  item.plusStat = plus;
  return item;
}

TEST(ItemPanelRules, SellPriceByGradeIgnoresTheLevelAndRefusesOtherGrades) {
  const std::pair<const char*, int32_t> prices[] = {{"1", 100}, {"2", 500}, {"3", 1000}, {"4", 2000}, {"5", 5000}};
  for (const auto& [grade, price] : prices) EXPECT_EQ(ItemPanel::sellPrice(grade), price) << grade;
  // "33" shows that the whole string is matched, not its first character. The empty optional keeps
  // a refused grade apart from a price of 0.
  for (const char* grade : {"0", "6", "7", "", "33", "a"}) EXPECT_EQ(ItemPanel::sellPrice(grade), std::nullopt) << grade;
  EXPECT_EQ(ItemPanel::sellPriceText(500), "Earning: 500 Gold");
}

TEST(ItemPanelRules, StatLinesCarryTheBonusOfTheLevelAndOnlyTheStatsTheItemHas) {
  EXPECT_EQ(ItemPanel::statLines(owned(18, 2)), "HP+14\nDEF+7\n");  // Slime Shield +2
  EXPECT_EQ(ItemPanel::statLines(owned(0)), "HP+2\nDEF+1\n");       // Wooden Shield
  EXPECT_EQ(ItemPanel::statLines(owned(20)), "ATK+4\nSPD+2");       // Slime Ball: the SPD line ends the text
  ItemOwn none = owned(0);
  // With both stats at 0, level 5 must still print nothing, or enhancement would invent a stat.
  none.hpup = none.defup = 0;
  none.plusStat = 5;
  EXPECT_EQ(ItemPanel::statLines(none), "") << "a stat the item lacks is not gained by enhancement";
}

TEST(ItemPanelRules, TheSetTextStandsOnOneLine) {
  EXPECT_EQ(ItemPanel::setBonusText(owned(18)), "Set Bonus:\nHP+15");
  EXPECT_EQ(ItemPanel::setBonusText(owned(19)), "Set Bonus:\nHP+15, DEF+7");
  EXPECT_EQ(ItemPanel::setBonusText(owned(0)), "Set Bonus:\n-");
}

TEST(ItemPanelRules, TheDifferenceTakesBothItemsBonusesAndTheSetInForce) {
  // Slime Shield +2 (HP 14, DEF 7) against a Wooden Shield +1 (HP 4, DEF 2), the slime
  // set's HP 15 in force, then a trial set of HP 15 again.
  const ItemOwn worn = owned(0, 1);
  const Stats d = ItemPanel::difference(owned(18, 2), &worn, {15, 0, 0, 0});
  // The set in force comes off because the change may break it: HP 14 - 4 - 15 = -5, DEF 7 - 2 =
  // 5.
  EXPECT_EQ(d, (Stats{14 - 4 - 15, 0, 7 - 2, 0}));
  // The trial set goes back on, -5 + 15 = 10, so a set kept through the change cancels out.
  EXPECT_EQ(ItemPanel::withTrialSet(d, {15, 0, 0, 0}), (Stats{10, 0, 5, 0}));
  EXPECT_EQ(ItemPanel::difference(owned(8), nullptr, {}), (Stats{4, 0, 0, 0})) << "an empty slot takes nothing off";
  // The item is +3, yet the values are those of the plain catalogue entry.
  EXPECT_EQ(ItemPanel::catalogueValues(owned(11, 3)), (Stats{5, 5, 3, 0})) << "no bonus for a soul into a free slot";
}

TEST(ItemPanelRules, SignsAndColours) {
  EXPECT_EQ(ItemPanel::signedLine(3), (Line{"+3", ItemPanel::kGainColour}));
  EXPECT_EQ(ItemPanel::signedLine(-21), (Line{"-21", ItemPanel::kLossColour}));
  // No change leaves the line blank instead of showing "+0".
  EXPECT_EQ(ItemPanel::signedLine(0).text, "");
  EXPECT_EQ(ItemPanel::kGainColour, vel::Colour::bytes(19, 77, 51));
  EXPECT_EQ(ItemPanel::kLossColour, vel::Colour::bytes(118, 22, 19));
  // These lines keep their stat's place, so zeros leave gaps at both ends, unlike the packed soul
  // column.
  const auto lines = ItemPanel::signedLines({0, 1, -2, 0});
  EXPECT_EQ(lines[0].text, "");
  EXPECT_EQ(lines[1].text, "+1");
  EXPECT_EQ(lines[2].text, "-2");
  EXPECT_EQ(lines[3].text, "");
}

// A packed line can stand in any stat's row, so its text has to name the stat.
TEST(ItemPanelRules, ASoulColumnPacksItsNonZeroLinesFromTheTop) {
  struct Case {
    Stats values;
    std::array<const char*, 4> texts;
  };
  const Case cases[] = {
      {{0, 3, 0, -1}, {"ATK+3", "SPD-1", "", ""}},
      {{0, 0, 0, 2}, {"SPD+2", "", "", ""}},
      {{-4, 0, 0, 2}, {"HP-4", "SPD+2", "", ""}},
      {{1, 2, 3, 4}, {"HP+1", "ATK+2", "DEF+3", "SPD+4"}},
      {{0, 0, 0, 0}, {"", "", "", ""}},
  };
  for (const Case& c : cases) {
    const auto column = ItemPanel::packedColumn(c.values);
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(column[i].text, c.texts[i]) << i;
  }
  // The colour moves up with its line: SPD-1 is the fourth stat but the second row, and still
  // shows as a loss.
  EXPECT_EQ(ItemPanel::packedColumn({0, 3, 0, -1})[1].colour, ItemPanel::kLossColour);
  EXPECT_EQ(ItemPanel::packedColumn({0, 3, 0, -1})[0].colour, ItemPanel::kGainColour);
}

}  // namespace
