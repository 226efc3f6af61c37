// The enhancement on the real status screen: the popup's cost and gain, picking and
// removing materials, the covers, the register chain and the checks at OK.
#include <filesystem>

#include "data/player_changes.h"
#include "data/screen_sprite_paths.h"
#include "status/status_view.h"
#include "tests/status/status_fixture.h"

namespace {

using namespace statustest;

constexpr int32_t kWooden = 0;

// Looks a picture up by its field name, so the tests can compare the sprite on a cover or slot
// with the one expected.
vel::SpriteRef statusPicture(std::string_view field) {
  return vel::sprites().find(ScreenSpritePaths::statusSprite(field));
}

// Drives the enhancement as a player would: openEnhanceFor fixes the base, taps on cells fill
// EnhanceID2 and then EnhanceID3, and the Enhance button leads to the confirmation, whose OK does
// the work. A slot holding -1 is empty. The controller returned by open() is where the tests read
// the popup register and isEnhanceOpen.
class EnhancementTest : public StatusTest {
 public:
  // The enhancement popup for the first cell of a catalogue id as its base.
  void openEnhanceFor(int32_t itemId) {
    // The grid puts the higher level first among copies, so the base is the highest unworn copy,
    // wherever setOwned listed it.
    openPanelOf(itemId);
    tap("buttonInfoEnhance");
  }
  // The cells of a catalogue id, in grid order.
  std::vector<ItemGrid*> copies(int32_t itemId) {
    // Worn items have no cell, so a worn copy is never in the result. The pointers belong to the
    // current grid.
    std::vector<ItemGrid*> out;
    for (ItemGrid* c : cells())
      if (c->itemId == itemId) out.push_back(c);
    return out;
  }
  static bool coverShown(ItemGrid& c) { return StatusView::shown(&c.coverEnhance->gameObject()); }
  static void setGold(int32_t gold) {
    setPlayer([gold](PlayerData& p) { p.gold = gold; });
  }
  // Three unworn copies, the first the base: its two materials picked.
  void pickTwo(int32_t itemId) {
    openEnhanceFor(itemId);
    // The popup was opened from the first copy, so c[0] is the base and c[1] and c[2] are the
    // materials. They are indexed without a check, hence the need for three unworn copies.
    const auto c = copies(itemId);
    tapCell(*c[1]);
    tapCell(*c[2]);
  }
  static int countOf(int32_t itemId) {
    // Counts worn copies too, unlike copies(), so a worn Wooden Shield adds one to the totals
    // below.
    int n = 0;
    for (const ItemOwn& i : owned()) n += i.itemId == itemId ? 1 : 0;
    return n;
  }
};

TEST_F(EnhancementTest, TheCostFollowsTheGradeAndTheLevel) {
  struct Case {
    int32_t itemId;
    int32_t plus;
    const char* cost;
  };
  // The base cost is multiplied by the next level: 1000 * 2 = 2000 at +1, and for item 10 5000 * 5
  // = 25000 at +4.
  const Case cases[] = {{kWooden, 0, "1000"}, {kWooden, 1, "2000"}, {10, 0, "5000"}, {10, 4, "25000"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cost);
    reset();
    setOwned({{4, true}, {0, true}, {c.itemId, false, c.plus}});
    open();
    openEnhanceFor(c.itemId);
    EXPECT_EQ(textOf("enhanceCostText"), c.cost);
    EXPECT_EQ(textOf("enhanceCostConfirmationText"), std::string("Cost: ") + c.cost + " Gold");
    // A +0 item shows an empty label, not "+0".
    EXPECT_EQ(textOf("plusStatEnhance1"), c.plus > 0 ? "+" + std::to_string(c.plus) : "");
  }
}

TEST_F(EnhancementTest, TheSlimeShieldsGainByLevel) {
  const std::pair<int32_t, const char*> gains[] = {
      {0, "HP +3\nDEF +2\n"}, {1, "HP +4\nDEF +3\n"}, {2, "HP +3\nDEF +2\n"}};
  // The popup shows the rule's text unchanged, down to the line break at its end.
  for (const auto& [plus, gain] : gains) {
    SCOPED_TRACE(plus);
    reset();
    setOwned({{4, true}, {0, true}, {18, false, plus}});
    open();
    openEnhanceFor(18);
    EXPECT_EQ(textOf("enhanceEffect"), gain);
  }
}

TEST_F(EnhancementTest, GoldEqualToTheCostIsNotEnoughAndOneMoreIs) {
  // The two values sit on either side of the limit: a +0 Wooden Shield costs 1000, and the gold
  // must be more than that.
  for (const int32_t gold : {1000, 1001}) {
    SCOPED_TRACE(gold);
    reset();
    setOwned({{4, true}, {0, true}, {kWooden}, {kWooden}, {kWooden}});
    setGold(gold);
    C& c = open();
    pickTwo(kWooden);
    EXPECT_EQ(spriteOf("buttonEnhance"), gold > 1000 ? status().ButtonEnabled : status().ButtonDisabled);
    // The button is tapped in both rounds. While it is disabled the tap must leave the register on
    // the enhancement popup.
    tap("buttonEnhance");
    EXPECT_EQ(onScreen("popupUpConfirmationEnhance"), gold > 1000);
    EXPECT_EQ(c.popup, gold > 1000 ? "popupUpConfirmationEnhance" : "newEnhancePopup");
  }
}

TEST_F(EnhancementTest, APlusFiveBaseTakesMaterialsButNeverConfirms) {
  // The +5 copy sorts first and so becomes the base, with the two +0 copies as its materials. A
  // million gold rules out the cost as the reason.
  setOwned({{4, true}, {0, true}, {kWooden, false, 5}, {kWooden}, {kWooden}});
  setGold(1000000);
  open();
  pickTwo(kWooden);
  // Both slots are filled, which shows that the refusal comes at the button and not at the picks.
  EXPECT_GE(status().EnhanceID2, 0);
  EXPECT_GE(status().EnhanceID3, 0);
  tap("buttonEnhance");
  EXPECT_FALSE(onScreen("popupUpConfirmationEnhance"));
}

TEST_F(EnhancementTest, PicksThatChangeNothing) {
  // 0 worn ball, 1 worn Wooden Shield, then three unworn Wooden Shields and an Iron Shield.
  setOwned({{4, true}, {0, true}, {kWooden}, {kWooden}, {kWooden}, {kWooden}, {1}});
  open();
  openEnhanceFor(kWooden);
  E& e = status();
  const auto wooden = copies(kWooden);
  ASSERT_EQ(wooden.size(), 4u);
  // Reads both slots afresh at each call, so one lambda serves before and after every tap.
  auto picked = [&] { return std::pair{e.EnhanceID2, e.EnhanceID3}; };
  tapCell(cellOf(1));
  EXPECT_EQ(picked(), (std::pair{-1, -1})) << "another item";
  tapCell(*wooden[0]);
  EXPECT_EQ(picked(), (std::pair{-1, -1})) << "the base";
  // The worn shield has no cell to tap, so its position is passed straight to the handler.
  e.newSetItemInfo(1, false);
  EXPECT_EQ(picked(), (std::pair{-1, -1})) << "a worn copy";
  tapCell(*wooden[1]);
  // The second tap on a picked copy neither clears slot 2 nor puts the same copy into slot 3,
  // which would use one item as both materials.
  tapCell(*wooden[1]);
  EXPECT_EQ(picked(), (std::pair{wooden[1]->id, -1})) << "a picked copy again";
  tapCell(*wooden[2]);
  // Both slots are taken by now, so the fourth cell, tapped last, must not replace either pick.
  tapCell(*wooden[3]);
  EXPECT_EQ(picked(), (std::pair{wooden[1]->id, wooden[2]->id})) << "a third copy";
  EXPECT_TRUE(coverShown(*wooden[1]));
  // Each cover carries the number of the slot its copy fills. Once picks are made, the base shows
  // showEnhanceNumber1 and the other items the blank picture, in place of the selectedEnhance1 and
  // selectedEnhanceBase they have at opening.
  EXPECT_EQ(wooden[1]->coverEnhance->sprite, statusPicture("selectedEnhance2"));
  EXPECT_EQ(wooden[2]->coverEnhance->sprite, statusPicture("selectedEnhance3"));
  EXPECT_EQ(wooden[0]->coverEnhance->sprite, statusPicture("showEnhanceNumber1"));
  EXPECT_EQ(cellOf(1).coverEnhance->sprite, statusPicture("showEnhanceNumberblank"));
}

TEST_F(EnhancementTest, RemovingSlotTwoClearsItAndTheNextPickRefillsIt) {
  // The +2 copy sorts to the front although it is listed in the middle. Its cost is 1000 * 3 =
  // 3000, so 5000 gold enables the button once both materials are in.
  setOwned({{4, true}, {0, true}, {kWooden}, {kWooden, false, 2}, {kWooden}});
  setGold(5000);
  open();
  openEnhanceFor(kWooden);
  const auto wooden = copies(kWooden);  // +2 first: the base
  tapCell(*wooden[1]);
  tapCell(*wooden[2]);
  EXPECT_EQ(spriteOf("buttonEnhance"), status().ButtonEnabled);
  EXPECT_EQ(spriteOf("closeSignItem2"), statusPicture("closeSign"));
  // Slot 2 is emptied in place: the pick in slot 3 does not move up, and one missing material is
  // enough to disable the button.
  tap("buttonRemoveEnhance2");
  EXPECT_EQ(status().EnhanceID2, -1);
  EXPECT_EQ(textOf("plusStatEnhance2"), "");
  EXPECT_EQ(spriteOf("enhanceItem2"), statusPicture("blank"));
  EXPECT_EQ(spriteOf("closeSignItem2"), statusPicture("blank"));
  EXPECT_EQ(spriteOf("buttonEnhance"), status().ButtonDisabled);
  // The first empty slot takes the pick, so slot 2 is filled again while slot 3 keeps its copy.
  tapCell(*wooden[1]);
  EXPECT_EQ(status().EnhanceID2, wooden[1]->id) << "slot 2 again";
  EXPECT_EQ(status().EnhanceID3, wooden[2]->id);
  EXPECT_EQ(spriteOf("enhanceItem2"), icon(kWooden));
}

TEST_F(EnhancementTest, TheCoversAtOpening) {
  setOwned({{4, true}, {0, true}, {kWooden}, {kWooden}, {1}, {8}});
  open();
  openEnhanceFor(kWooden);
  const auto wooden = copies(kWooden);
  EXPECT_TRUE(coverShown(*wooden[0]));
  EXPECT_EQ(wooden[0]->coverEnhance->sprite, statusPicture("selectedEnhance1")) << "the base";
  EXPECT_FALSE(coverShown(*wooden[1])) << "a copy";
  // Neither item can be a material for a Wooden Shield: 1 is another shield and 8 is a soul. Both
  // are covered from the start, while a true copy stays clear.
  for (int32_t other : {1, 8}) {
    EXPECT_TRUE(coverShown(cellOf(other)));
    EXPECT_EQ(cellOf(other).coverEnhance->sprite, statusPicture("selectedEnhanceBase"));
  }
  EXPECT_FALSE(onScreen("popupInfo"));
  EXPECT_FALSE(reaches("newEquipedShield")) << "the popup covers the equipment slots";
}

TEST_F(EnhancementTest, AWornBaseCoversNoCellAsTheBaseAndTheSummaryGrowsAfterwards) {
  setOwned({{4, true}, {0, true}, {kWooden}, {kWooden}, {1}});
  setGold(5000);
  C& c = open();
  const std::string before = textOf("newTextHPATK");
  // A worn item has no cell, so its panel is opened from the equipment slot.
  tap("newEquipedShield");
  tap("buttonInfoEnhance");
  ASSERT_TRUE(c.isEnhanceOpen);
  // With the base outside the grid, both unworn copies are free to be materials, so neither may be
  // covered.
  for (ItemGrid* cell : copies(kWooden)) EXPECT_FALSE(coverShown(*cell));
  EXPECT_TRUE(coverShown(cellOf(1)));
  for (ItemGrid* cell : copies(kWooden)) tapCell(*cell);
  tap("buttonEnhance");
  tap("buttonOKConfirmationEnhance");
  const auto list = owned();
  // The materials stood after the base, so it keeps position 1 when they are removed.
  EXPECT_EQ(list[1].itemId, kWooden);
  EXPECT_TRUE(list[1].isEquip);
  EXPECT_EQ(list[1].plusStat, 1);
  // One worn and two unworn copies were owned; the two materials are used up and the base remains.
  EXPECT_EQ(countOf(kWooden), 1);
  EXPECT_EQ(textOf("newTextHPATK"), "HP\t: 24\nATK\t: 2") << "HP 20 + Wooden Shield 2 + its +1 bonus 2";
  EXPECT_NE(textOf("newTextHPATK"), before);
}

TEST_F(EnhancementTest, TheRegisterChainWithTheBackKeyClearsEveryCover) {
  setOwned({{4, true}, {0, true}, {kWooden}, {kWooden}, {kWooden}, {1}});
  setGold(5000);
  C& c = open();
  openPanelOf(kWooden);
  EXPECT_EQ(c.popup, "popupInfo");
  tap("buttonInfoEnhance");
  EXPECT_EQ(c.popup, "newEnhancePopup");
  const auto wooden = copies(kWooden);
  tapCell(*wooden[1]);
  tapCell(*wooden[2]);
  tap("buttonEnhance");
  EXPECT_EQ(c.popup, "popupUpConfirmationEnhance");
  // The back key closes the topmost popup and returns the register to the one beneath. From the
  // enhancement popup it goes to "no" and not back to the item's panel, although the popup was
  // opened from there.
  pressBack();
  EXPECT_EQ(c.popup, "newEnhancePopup");
  EXPECT_FALSE(onScreen("popupUpConfirmationEnhance"));
  EXPECT_TRUE(onScreen("newEnhancePopup"));
  // Drops the sounds of the taps so far, so the count below belongs to the back key alone.
  clearSounds();
  pressBack();
  EXPECT_EQ(c.popup, "no");
  EXPECT_FALSE(onScreen("newEnhancePopup"));
  EXPECT_FALSE(c.isEnhanceOpen);
  EXPECT_FALSE(status().isEnhanceScreen);
  EXPECT_EQ(plays("clickButton"), 0) << "the back key clicks nothing";
  for (ItemGrid* cell : cells()) EXPECT_FALSE(coverShown(*cell));
  EXPECT_EQ(owned().size(), 6u);
  EXPECT_EQ(status().EnhanceID2, wooden[1]->id) << "closing keeps the picks";
  // Enhance on the panel toggles the popup: open, then closed.
  openPanelOf(kWooden);
  tap("buttonInfoEnhance");
  EXPECT_TRUE(c.isEnhanceOpen);
  // The handler is called directly while the popup is open, and this second call closes it.
  c.newOpenEnhance();
  EXPECT_FALSE(c.isEnhanceOpen);
  EXPECT_EQ(c.popup, "no");
}

TEST_F(EnhancementTest, OKChecksEverythingAgain) {
  struct Case {
    const char* what;
    // Runs between the confirmation and OK and changes the saved data behind the open screen, so
    // OK has to check the stored state and not what it read when the popup opened.
    std::function<void()> meanwhile;
  };
  const Case cases[] = {
      {"gold lowered in the file", [] { SaveSystem::PlayerStatusChanges(0, 0, 0, 0, 0, 0, 0, -4500, 0, 0, 0, false, false); }},
      {"a material worn", [] {
         auto list = SaveSystem::LoadItemOwn().itemOwn;
         list.back().isEquip = true;  // the second material (the +1 base stands first of the copies)
         SaveSystem::SaveItem(list);
       }},
      {"the base gone", [] {
         auto list = SaveSystem::LoadItemOwn().itemOwn;
         // Keeps just the two worn items, so the base and both materials are gone and their
         // positions lie past the end.
         list.resize(2);
         SaveSystem::SaveItem(list);
       }},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    reset();
    setOwned({{4, true}, {0, true}, {kWooden, false, 1}, {kWooden}, {kWooden}});
    // The +1 base costs 1000 * 2 = 2000, so 5000 is enough to reach the confirmation. The first
    // case then takes 4500, and the 500 left no longer covers it.
    setGold(5000);
    C& c = open();
    pickTwo(kWooden);
    tap("buttonEnhance");
    ASSERT_TRUE(onScreen("popupUpConfirmationEnhance"));
    k.meanwhile();
    // Taken after the change, so the comparison shows what OK did and not what the case did.
    const auto before = owned();
    const int32_t gold = player().gold;
    tap("buttonOKConfirmationEnhance");
    EXPECT_EQ(owned(), before);
    EXPECT_EQ(player().gold, gold);
    EXPECT_FALSE(onScreen("popupUpConfirmationEnhance")) << "OK closes the popups as usual";
    EXPECT_FALSE(onScreen("newEnhancePopup"));
    EXPECT_EQ(c.popup, "no");
  }
}

TEST_F(EnhancementTest, TwoOKsMakeOneEnhancement) {
  // Six Wooden Shields are owned, one of them worn. After one enhancement four remain, with 9000
  // gold, so neither copies nor gold would stop a second.
  setOwned({{4, true}, {0, true}, {kWooden}, {kWooden}, {kWooden}, {kWooden}, {kWooden}});
  setGold(10000);
  C& c = open();
  pickTwo(kWooden);
  tap("buttonEnhance");
  // Both calls go to the handler itself, because the first one closes the popup and its button
  // with it.
  c.popupConfirmEnhanceOK();
  c.popupConfirmEnhanceOK();
  EXPECT_EQ(player().gold, 9000);
  EXPECT_EQ(countOf(kWooden), 4);
}

TEST_F(EnhancementTest, ABaseAtMinusThreeOrOfGradeSevenIsNeverEnhanced) {
  for (const bool negative : {true, false}) {
    SCOPED_TRACE(negative ? "plusStat -3" : "grade 7");
    reset();
    setOwned({{4, true}, {0, true}, {kWooden}, {kWooden}, {kWooden}});
    auto list = owned();
    // The bad value is written into the saved list before the screen opens, so it reaches the
    // rules the way a damaged file would. Position 2 is the first unworn copy.
    if (negative) list[2].plusStat = -3;
    else list[2].grade = "7";
    SaveSystem::SaveItem(list);
    setGold(5000);
    C& c = open();
    const auto base = cells()[negative ? cells().size() - 1 : 0];  // -3 sorts last, grade 7 first
    tapCell(*base);
    tapInfo(*base);
    tap("buttonInfoEnhance");
    // Offers the remaining copies as materials, so that missing picks do not explain the refusal.
    for (ItemGrid* cell : copies(kWooden))
      if (cell != base) tapCell(*cell);
    tap("buttonEnhance");
    EXPECT_FALSE(onScreen("popupUpConfirmationEnhance"));
    // Skips the confirmation, so the process itself must refuse this base. At -3 the next level is
    // -2 and the cost would be 1000 * -2 = -2000, which would add gold.
    status().enhanceProcessExecute();
    EXPECT_EQ(player().gold, 5000);
    EXPECT_EQ(owned().size(), 5u);
    EXPECT_EQ(c.popup, "newEnhancePopup");
  }
}

}  // namespace
