// Equipping, the soul choice and selling on the real status screen, each through the
// grid, the panel and its popups, with what is saved after each.
#include <filesystem>

#include "engine/base/files.h"
#include "tests/status/status_fixture.h"

namespace {

using namespace statustest;

// Works through the same path a player takes, from a grid cell to its panel and on to the equip,
// choice or sell step, then compares owned() and the player's gold with what they were before.
// Some tests call the handlers directly to reach states the buttons do not allow.
// status().selectedIndex is the shared state: it holds the list position the next step acts on.
class EquipSell : public StatusTest {
 public:
  // The worn catalogue ids, in list order.
  static std::vector<int32_t> worn() {
    std::vector<int32_t> ids;
    for (const ItemOwn& i : owned())
      if (i.isEquip) ids.push_back(i.itemId);
    return ids;
  }
  // Compares the type stored on the owned item, so a type changed in the saved list counts as
  // changed here.
  static int wornOfType(std::string_view type) {
    int n = 0;
    for (const ItemOwn& i : owned()) n += i.isEquip && i.type == type ? 1 : 0;
    return n;
  }
  // The sell confirmation for the cell of a catalogue id.
  void openSale(int32_t itemId) {
    openPanelOf(itemId);
    tap("newButtonSell");
  }
  // Removes the write fault hook when the test is left early, by a failed assertion or an
  // exception; otherwise it would go on failing writes in later tests.
  struct Unhook {
    ~Unhook() { vel::setWriteFaultHook(nullptr); }
  };
};

TEST_F(EquipSell, AShieldSwapsWithTheWornOne) {
  setOwned({{4, true}, {0, true}, {18}});
  C& c = open();
  equipThroughGrid(18);
  EXPECT_EQ(worn(), (std::vector<int32_t>{4, 18}));
  EXPECT_EQ(spriteOf("newEquipedShield"), icon(18));
  // The replaced Wooden Shield is the one cell left: it went back to the grid and the new shield
  // left it.
  EXPECT_EQ(cellItems(), (std::vector<int32_t>{0}));
  EXPECT_FALSE(onScreen("popupInfo"));
  EXPECT_EQ(c.popup, "no");
}

TEST_F(EquipSell, SoulsFillSlotOneThenSlotTwoInInventoryOrder) {
  setOwned({{4, true}, {0, true}, {8}, {17}});
  open();
  equipThroughGrid(8);
  EXPECT_EQ(spriteOf("newEquipedSoul1"), icon(8));
  EXPECT_EQ(status().idEquipSoul2, -1);
  equipThroughGrid(17);
  EXPECT_EQ(wornOfType("soul"), 2);
  // Re-read in inventory order: the grade "3" soul before the grade "2" one.
  EXPECT_EQ(spriteOf("newEquipedSoul1"), icon(17));
  EXPECT_EQ(spriteOf("newEquipedSoul2"), icon(8));
  EXPECT_TRUE(cells().empty());
}

TEST_F(EquipSell, AThirdSoulOpensTheChoiceAndSlotTwoReplacesOnlyThatSoul) {
  // Both soul slots are full, so there is no free place for 10. In inventory order 17 is in slot 1
  // and 8 in slot 2.
  setOwned({{4, true}, {0, true}, {17, true}, {8, true}, {10}});
  C& c = open();
  const auto before = owned();
  equipThroughGrid(10);
  EXPECT_TRUE(onScreen("popupUpChoiceSoul"));
  EXPECT_TRUE(onScreen("popupInfo")) << "the panel stays open under it";
  EXPECT_EQ(owned(), before) << "nothing saved";
  EXPECT_EQ(c.popup, "popupInfo") << "the choice takes no register value";

  tap("buttonChoiceSoul2");  // slot 2 holds the Slime Soul
  EXPECT_FALSE(onScreen("popupUpChoiceSoul"));
  EXPECT_FALSE(onScreen("popupInfo"));
  EXPECT_EQ(c.popup, "no");
  EXPECT_EQ(wornOfType("soul"), 2);
  const auto now = worn();
  // Looked up with find, so the check does not depend on where sorting puts the new soul among the
  // worn items.
  EXPECT_NE(std::find(now.begin(), now.end(), 17), now.end()) << "slot 1 kept";
  EXPECT_NE(std::find(now.begin(), now.end(), 10), now.end());
  EXPECT_EQ(cellItems(), (std::vector<int32_t>{8})) << "the replaced soul is back in the grid";
}

TEST_F(EquipSell, BackOnTheChoiceClosesItAndRedrawsTheSummary) {
  setOwned({{4, true}, {0, true}, {17, true}, {8, true}, {10}});
  open();
  const auto before = owned();
  equipThroughGrid(10);
  // Nothing is equipped here, so the summary would read the same with or without a redraw. The
  // planted text makes the redraw visible.
  component<vel::Text>("newTextLevel").text = "stale";
  tap("buttonBackReplaceSoul");
  EXPECT_FALSE(onScreen("popupUpChoiceSoul"));
  EXPECT_EQ(textOf("newTextLevel"), "Level 1");
  EXPECT_EQ(owned(), before);
}

TEST_F(EquipSell, CompletingASetOpensTheSetPopupWithTheSound) {
  // All pieces but the shield are already worn, so equipping 18 is the step that completes the
  // set.
  setOwned({{20, true}, {0, true}, {8, true}, {17, true}, {18}});
  open();
  clearSounds();
  equipThroughGrid(18);
  EXPECT_TRUE(onScreen("popupUpSetView"));
  EXPECT_EQ(textOf("setViewArmorName"), "Slime Set Armor");
  EXPECT_EQ(plays("enhanceSuccess"), 1);
  EXPECT_EQ(spriteOf("newCharArmor"), body("slime"));
}

TEST_F(EquipSell, AReplacementWithTheSelectionOnAShieldChangesNothing) {
  setOwned({{4, true}, {0, true}, {17, true}, {8, true}, {10}, {18}});
  open();
  equipThroughGrid(10);
  ASSERT_TRUE(onScreen("popupUpChoiceSoul"));
  const auto before = owned();
  // The choice acts on the selection as it stands when the button is tapped, not when the choice
  // was opened. Without a type check the shield would be worn in place of a soul, next to the
  // shield already worn.
  status().selectedIndex = cellOf(18).id;  // a later selection: a shield
  tap("buttonChoiceSoul1");
  EXPECT_FALSE(onScreen("popupUpChoiceSoul"));
  EXPECT_EQ(owned(), before);
  EXPECT_EQ(wornOfType("shield"), 1);
}

TEST_F(EquipSell, ADamagedListStillEndsWithOneWornShieldAndAnUnknownTypeIsNotEquipped) {
  // Two shields start out worn, 0 and 1. Equipping 18 must take both off, not just the first one
  // found.
  setOwned({{4, true}, {0, true}, {1, true}, {18}, {19}});
  open();
  equipThroughGrid(18);
  EXPECT_EQ(wornOfType("shield"), 1);
  EXPECT_EQ(worn(), (std::vector<int32_t>{4, 18}));

  auto list = owned();
  for (ItemOwn& i : list)
    if (i.itemId == 19) i.type = "helmet";
  SaveSystem::SaveItem(list);
  reset();
  // The changed list is written after the reset and before open(), so the new screen starts with
  // it.
  SaveSystem::SaveItem(list);
  C& c = open();
  const auto before = owned();
  equipThroughGrid(19);
  EXPECT_EQ(owned(), before);
  // An unknown type must not fall through to the soul branch: no choice opens, and the panel stays
  // up.
  EXPECT_FALSE(onScreen("popupUpChoiceSoul"));
  EXPECT_EQ(c.popup, "popupInfo");
}

TEST_F(EquipSell, APositionOutsideTheListEquipsSellsAndOpensNothing) {
  setOwned({{4, true}, {0, true}, {18}, {8}});
  C& c = open();
  const auto before = owned();
  // The list has four entries, 0 to 3, so 4 is the first position past the end; -1 tests the lower
  // side.
  for (const int32_t stale : {-1, 4, 99}) {
    SCOPED_TRACE(stale);
    status().selectedIndex = stale;
    c.equipItem();
    EXPECT_FALSE(onScreen("popupUpChoiceSoul"));
    c.openPopupSellItem();
    EXPECT_FALSE(onScreen("popupUpConfirmationSell"));
    // This runs the sale without its popup, so the range check has to hold in the process as well
    // as in the step that opens the confirmation.
    status().sellProcessExecute();
    c.newOpenEnhance();
    EXPECT_FALSE(c.isEnhanceOpen);
    EXPECT_EQ(owned(), before);
  }
  EXPECT_EQ(player().gold, 100);
}

TEST_F(EquipSell, AGradeThreeItemAtPlusFiveSellsForAThousandAndTheIdsAreRenumbered) {
  // In inventory order item 10 stands at position 2, ahead of 5 and 1. Selling it leaves a gap
  // that their ids must close, from 3 and 4 to 2 and 3.
  setOwned({{4, true}, {0, true}, {5}, {10, false, 5}, {1}});
  setPlayer([](PlayerData& p) { p.gold = 100; });
  C& c = open();
  clearSounds();
  openSale(10);
  EXPECT_EQ(c.popup, "popupUpConfirmationSell");
  EXPECT_EQ(textOf("sellPriceText"), "Earning: 1000 Gold");
  tap("buttonOKConfirmationSell");
  EXPECT_EQ(player().gold, 1100);
  EXPECT_EQ(textOf("TextGold"), "1100") << "the header";
  EXPECT_EQ(plays("sellSuccess"), 1);
  EXPECT_EQ(c.popup, "no");
  EXPECT_FALSE(onScreen("popupUpConfirmationSell"));
  EXPECT_FALSE(onScreen("popupInfo"));
  const auto list = owned();
  ASSERT_EQ(list.size(), 4u);
  // The id must equal the position again, because the cells and the selection refer to items by
  // it.
  for (std::size_t i = 0; i < list.size(); ++i) EXPECT_EQ(list[i].id, static_cast<int32_t>(i));
  EXPECT_EQ(cellItems(), (std::vector<int32_t>{5, 1}));
}

TEST_F(EquipSell, AWornItemIsNotSold) {
  setOwned({{4, true}, {18, true}});
  C& c = open();
  // The worn shield has no cell, so the panel is opened from its equipment slot; the sell button
  // there must do nothing.
  tap("newEquipedShield");
  tap("newButtonSell");
  EXPECT_FALSE(onScreen("popupUpConfirmationSell"));
  EXPECT_EQ(c.popup, "popupInfo");
  EXPECT_EQ(owned().size(), 2u);
}

TEST_F(EquipSell, TwoOKsSellOnceAndAStaleSelectionSellsNothing) {
  setOwned({{4, true}, {0, true}, {5}, {1}});
  C& c = open();
  openSale(5);
  c.popupConfirmSellOK();
  // Once item 5 is gone, item 1 moves into its position 2. A second run on the same position would
  // sell that one instead.
  c.popupConfirmSellOK();
  EXPECT_EQ(player().gold, 100 + 500);
  EXPECT_EQ(owned().size(), 3u);

  struct Stale {
    const char* what;
    int32_t position;
  };
  // Three items are left, so 9 lies past the end, and 0 is the worn ball. The selection is moved
  // after the confirmation opened, so OK must check it again.
  for (const Stale& s : {Stale{"gone", 9}, Stale{"worn", 0}}) {
    SCOPED_TRACE(s.what);
    openSale(1);
    ASSERT_TRUE(onScreen("popupUpConfirmationSell"));
    const auto before = owned();
    const int32_t gold = player().gold;
    status().selectedIndex = s.position;
    tap("buttonOKConfirmationSell");
    EXPECT_EQ(owned(), before);
    EXPECT_EQ(player().gold, gold);
    // Closes the panel, so the next round can open it from the grid.
    tap("buttonInfoBack");
  }
}

TEST_F(EquipSell, WithThePlayerFileFailingTheItemIsGoneAndNoGoldPaid) {
  setOwned({{4, true}, {0, true}, {5}});
  C& c = open();
  openSale(5);
  Unhook unhook;
  // Fails each write step of the player file and lets the inventory file through, so the sale
  // breaks between removing the item and paying for it.
  vel::setWriteFaultHook([](const std::filesystem::path& path, vel::WriteStep) { return path.filename() == "player.wps"; });
  EXPECT_THROW(c.popupConfirmSellOK(), SaveFileError);
  vel::setWriteFaultHook(nullptr);
  EXPECT_EQ(owned().size(), 2u) << "the item went first";
  EXPECT_EQ(player().gold, 100);
  // The hook is gone and a write would now succeed, so the unchanged gold shows that the
  // interrupted sale is not picked up again.
  c.popupConfirmSellOK();
  EXPECT_EQ(player().gold, 100) << "no second go at it";
}

TEST_F(EquipSell, TheSellRegisterChainWithTheBackKey) {
  setOwned({{4, true}, {0, true}, {5}});
  C& c = open();
  ItemGrid& cell = cellOf(5);
  tapCell(cell);
  tapInfo(cell);
  EXPECT_EQ(c.popup, "popupInfo");
  tap("newButtonSell");
  EXPECT_EQ(c.popup, "popupUpConfirmationSell");
  pressBack();
  EXPECT_EQ(c.popup, "popupInfo");
  EXPECT_FALSE(onScreen("popupUpConfirmationSell"));
  EXPECT_TRUE(onScreen("popupInfo"));
  tap("newButtonSell");
  // The confirmation's own back button must lead to the same register value as the back key did
  // above.
  tap("buttonBackConfirmationSell");
  EXPECT_EQ(c.popup, "popupInfo");
  pressBack();
  EXPECT_EQ(c.popup, "no");
  EXPECT_FALSE(onScreen("popupInfo"));
  // The back key used its press on the panel and did not leave the status screen.
  EXPECT_TRUE(onStatus());
  EXPECT_EQ(owned().size(), 3u);
}

}  // namespace
