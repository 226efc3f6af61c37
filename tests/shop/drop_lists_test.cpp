// The drop lists: the SetInfoTable's rows, the pieces they take from the armour sets,
// the source lines, and the panels as the shop shows them.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <set>

#include "data/item_catalog.h"
#include "shop/engine_shop_info.h"
#include "shop/shop_drop_lists.h"
#include "tests/shop/shop_fixture.h"

namespace {

using namespace shoptest;
using ShopDropLists::SetRow;

// The rows are matched by position, so their order counts as well as their ids. Each entry reads
// shield, ball, first soul, second soul: the first row is 81, 82, 83, 84.
TEST(SetInfoTable, ThePiecesOfEachRowAreTheSetListsOwn) {
  // The shield, ball and souls of each panel, as the drop lists show them.
  const std::array<int32_t, 4> expected[] = {
      {81, 82, 83, 84},     {34, 36, 51, 52},     {35, 37, 53, 54},     {100, 98, 102, 103}, {101, 99, 104, 105},
      {19, 21, 11, 12},     {33, 30, 15, 16},     {43, 40, 49, 50},     {60, 57, 66, 67},    {73, 70, 79, 80},
      {90, 87, 96, 97},     {111, 108, 117, 118}, {23, 24, 10, 22},     {32, 29, 14, 26},    {42, 39, 45, 47},
      {59, 56, 62, 64},     {72, 69, 75, 77},     {89, 86, 92, 94},     {110, 107, 113, 115}, {18, 20, 8, 17},
      {31, 28, 13, 25},     {41, 38, 44, 46},     {58, 55, 61, 63},     {71, 68, 74, 76},    {88, 85, 91, 93},
      {109, 106, 112, 114}};
  const auto rows = ShopDropLists::setRows();
  // Stops the test on a wrong count, because the loop indexes the expected array by row and would
  // run past its end.
  ASSERT_EQ(rows.size(), std::size(expected));
  for (std::size_t r = 0; r < rows.size(); ++r) EXPECT_EQ(ShopDropLists::pieceIds(rows[r]), expected[r]) << rows[r].set;
}

TEST(SetInfoTable, EachListHoldsTheSetsWhoseShieldIsOfItsGradeAndNoSeasonalSet) {
  std::map<std::string_view, std::string_view> gradeOf;
  for (const auto& list : ShopDropLists::setLists()) gradeOf[list.name] = list.grade;
  std::map<std::string_view, int> panels;
  for (const SetRow& row : ShopDropLists::setRows()) {
    const auto ids = ShopDropLists::pieceIds(row);
    // The first piece is the shield, which decides the list a set belongs to; at() throws if a row
    // names a list that does not exist.
    EXPECT_EQ(ItemCatalog::find(ids[0])->grade, gradeOf.at(row.list)) << row.set;
    for (int32_t id : ids) EXPECT_LE(id, 118) << row.set << ": no seasonal piece";
    ++panels[row.list];
  }
  // 5 + 7 + 7 + 7 makes 26 panels, the same number as the rows above.
  EXPECT_EQ(panels, (std::map<std::string_view, int>{{"UR", 5}, {"SR", 7}, {"R", 7}, {"UC", 7}}));
}

TEST(SetInfoTable, ShieldsAndBallsOfTheUltraRareSetsAreGemChestOnlyAndTheOthersAnyChest) {
  for (const SetRow& row : ShopDropLists::setRows()) {
    const auto texts = ShopDropLists::panelTexts(row);
    const std::string source = row.list == "UR" ? "\nOpen Gem Chest Only." : "\nOpen Gold / Gem Chest.";
    // The ten texts run title, set bonus, then a name and an effect for each piece. That puts the
    // shield's effect at 3, the ball's at 5 and the souls' at 7 and 9.
    for (std::size_t effect : {3u, 5u}) {
      const std::string& t = texts[effect];
      // Checked first because the subtraction below is unsigned: a shorter text would wrap round
      // and make substr throw.
      ASSERT_GE(t.size(), source.size());
      EXPECT_EQ(t.substr(t.size() - source.size()), source) << row.set << " " << ShopDropLists::kTextParts[effect];
    }
    // Souls also carry a source on a second line, but it differs by set, such as a drop from
    // Blaze, so only the line break is checked.
    for (std::size_t effect : {7u, 9u}) EXPECT_NE(texts[effect].find("\n"), std::string::npos) << row.set;
  }
}

class DropListPanels : public ShopTest {};

TEST_F(DropListPanels, TheAncientPanelReadsItsTenTexts) {
  open();
  const std::pair<const char*, const char*> texts[] = {
      {"textTitleBun", "Ancient Armor"},
      {"textSetBonusBun", "Set Bonus:\nATK+15, DEF+15"},
      {"textItemNameShieldBun", "Ancient Shield"},
      {"textItemEffectShieldBun", "HP+40, ATK+7, DEF+12\nOpen Gem Chest Only."},
      {"textItemNameBallBun", "Ancient Ball"},
      {"textItemEffectBallBun", "HP+10, ATK+12, DEF+4\nOpen Gem Chest Only."},
      {"textItemNameSoul1Bun", "Ancient Ring Soul"},
      {"textItemEffectSoul1Bun", "ATK+6, DEF+5, SPD+10\nOpen Gem Chest Only."},
      {"textItemNameSoul2Bun", "Ancient Horn Soul"},
      {"textItemEffectSoul2Bun", "HP+10, ATK+10, DEF+5\nOpen Gem Chest Only."},
  };
  for (const auto& [name, text] : texts) EXPECT_EQ(textOf(name), text) << name;
  // Item 51 is the third piece of its row, the first soul, and 114 is the fourth piece of the last
  // row. Both show the monster as source in place of a chest.
  EXPECT_EQ(textOf("textItemEffectSoul1Blaze"), ShopDropLists::statLine(51) + "\nDrop from Blaze.");
  EXPECT_EQ(textOf("textItemEffectSoul2Mole"), ShopDropLists::statLine(114) + "\nDrop from Big Mole.");
}

TEST_F(DropListPanels, EveryPanelSitsInTheListOfItsGradeAndEveryTextIsFilled) {
  open();
  for (const SetRow& row : ShopDropLists::setRows()) {
    vel::GameObject& list = object("popupListSet" + std::string(row.list));
    // Climbs from the panel through its parents. A panel outside its list ends at null, which then
    // differs from the list.
    vel::GameObject* o = &object("panel" + std::string(row.set));
    while (o && o != &list) o = o->parent();
    EXPECT_EQ(o, &list) << row.set;
    for (std::string_view part : ShopDropLists::kTextParts)
      EXPECT_FALSE(textOf(ShopDropLists::textName(part, row.set)).empty()) << row.set << " " << part;
  }
  // An id with no item gives an empty text instead of failing.
  EXPECT_EQ(chests().gameObject().scene().findObjectOfType<EngineShopInfo>()->getItemEffect(999), "");
}

}  // namespace
