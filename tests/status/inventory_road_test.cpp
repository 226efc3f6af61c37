// The inventory played as a player does, with items granted to a new player: the slime
// set put on piece by piece, a soul replaced, a sale and an enhancement, each only by
// taps on the real screen.
#include "tests/status/status_fixture.h"

namespace {

using statustest::C;
using statustest::StatusTest;

// Drives the inventory from granted items to the saved result by taps on the opened screen. Every
// test grants its items before open(), because the grid is filled from what is owned by then. Taps
// select, equip, sell or enhance, and the checks then read the texts, sprites, cells and sound
// counts left behind. The constants are catalogue ids, which the fixture's helpers use to find a
// cell.
constexpr int32_t kSlimeShield = 18;
constexpr int32_t kSlimeBall = 20;
constexpr int32_t kSlimeSoul = 8;
constexpr int32_t kBigSlimeSoul = 17;
constexpr int32_t kBatSoul = 10;  // grade "3"
constexpr int32_t kWoodenShield = 0;

TEST_F(StatusTest, TheSlimeSetPutOnPieceByPieceShowsItsPopupBodyAndBonus) {
  ASSERT_TRUE(SaveSystem::grantItems(std::vector<int32_t>{kSlimeShield, kSlimeBall, kSlimeSoul, kBigSlimeSoul}).ok());
  open();
  clearSounds();
  for (int32_t piece : {kSlimeShield, kSlimeBall, kSlimeSoul}) {
    equipThroughGrid(piece);
    EXPECT_FALSE(onScreen("popupUpSetView")) << piece;
  }
  // The fourth piece completes the set, so the popup belongs to this equip and not to the three
  // before it.
  equipThroughGrid(kBigSlimeSoul);
  EXPECT_TRUE(onScreen("popupUpSetView"));
  EXPECT_EQ(textOf("setViewArmorName"), "Slime Set Armor");
  EXPECT_EQ(textOf("setViewArmorEffect"), "HP+15");
  EXPECT_EQ(plays("enhanceSuccess"), 1);
  EXPECT_EQ(spriteOf("newCharArmor"), body("slime"));
  // HP 20 + 8 (shield) + 4 + 10 (souls) + 15 (set); ATK 1 + 4 (ball).
  EXPECT_EQ(textOf("newTextHPATK"), "HP\t: 57\nATK\t: 5");
  EXPECT_EQ(cellItems(), (std::vector<int32_t>{4, 0})) << "the wooden pieces back in the grid";
  tap("buttonOKSetView");
  EXPECT_FALSE(onScreen("popupUpSetView"));
}

// Both soul slots are full after two equips, so the third soul has to ask which one gives way.
TEST_F(StatusTest, AThirdSoulReplacesTheSoulOfSlotTwo) {
  ASSERT_TRUE(SaveSystem::grantItems(std::vector<int32_t>{kSlimeSoul, kBigSlimeSoul, kBatSoul}).ok());
  open();
  equipThroughGrid(kSlimeSoul);
  equipThroughGrid(kBigSlimeSoul);
  equipThroughGrid(kBatSoul);
  ASSERT_TRUE(onScreen("popupUpChoiceSoul"));
  // The Slime Soul was equipped first yet stands in slot 2, so slots do not follow the order of
  // equipping.
  EXPECT_EQ(spriteOf("equipedChoseItemSoul2"), icon(kSlimeSoul)) << "slot 2: the grade \"2\" soul";
  tap("buttonChoiceSoul2");
  EXPECT_EQ(cellItems(), (std::vector<int32_t>{kSlimeSoul}));
  EXPECT_FALSE(onScreen("popupInfo"));
}

TEST_F(StatusTest, AGradeThreeItemSoldRaisesTheHeadersGoldByAThousand) {
  ASSERT_TRUE(SaveSystem::grantItem(kBatSoul).ok());
  open();
  ASSERT_EQ(textOf("TextGold"), "100");
  openPanelOf(kBatSoul);
  tap("newButtonSell");
  tap("buttonOKConfirmationSell");
  EXPECT_EQ(textOf("TextGold"), "1100");
  // The worn wooden pieces have no cell, so selling the one granted item empties the grid.
  EXPECT_TRUE(cells().empty());
}

TEST_F(StatusTest, ThreeWoodenShieldsMakeOnePlusOneForAThousandGold) {
  ASSERT_TRUE(SaveSystem::grantItems(std::vector<int32_t>{kWoodenShield, kWoodenShield, kWoodenShield}).ok());
  // One gold above the cost of 1000, so the charge leaves exactly 1.
  setPlayer([](PlayerData& p) { p.gold = 1001; });
  C& c = open();
  // The worn wooden shield is a fourth copy, but it is not offered as a cell.
  ASSERT_EQ(cells().size(), 3u);
  ItemGrid& base = *cells()[0];
  tapCell(base);
  tapInfo(base);
  tap("buttonInfoEnhance");
  EXPECT_EQ(textOf("enhanceCostText"), "1000");
  tapCell(*cells()[1]);
  tapCell(*cells()[2]);
  clearSounds();
  tap("buttonEnhance");
  tap("buttonOKConfirmationEnhance");
  EXPECT_EQ(plays("enhanceSuccess"), 1);
  EXPECT_EQ(plays("clickButton"), 3) << "Enhance, then OK with its close";
  EXPECT_FALSE(onScreen("newEnhancePopup"));
  EXPECT_EQ(c.popup, "no");
  ASSERT_EQ(cells().size(), 1u);
  EXPECT_EQ(labelOf(*cells()[0]), "+1");
  EXPECT_EQ(player().gold, 1);
  EXPECT_EQ(textOf("TextGold"), "1");
  EXPECT_EQ(status().selectedIndex, 0);

  // The surviving shield is now +1, so its next level costs 2000 instead of 1000.
  openPanelOf(kWoodenShield);
  tap("buttonInfoEnhance");
  EXPECT_EQ(textOf("enhanceCostText"), "2000");
  EXPECT_EQ(textOf("plusStatEnhance1"), "+1");
}

}  // namespace
