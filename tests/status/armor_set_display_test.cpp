// The armour-set display: the worn pieces at the four slot positions against the set
// table, the body and bonus in the summary, and the set popup after a change.
#include "data/save_files.h"
#include "tests/status/status_fixture.h"

namespace {

using statustest::E;
using statustest::Owned;
using statustest::StatusTest;

// Checks how the status screen recognises an armour set from the worn shield, ball and two souls,
// here items 18, 20, 8 and 17. The tests store the owned items, open the screen and call
// checkAndViewArmorSet, whose argument tells whether an equipment change led to the call. A
// recognised set gives its body sprite and bonus either way, but the popup and its sound come only
// after a change. Without a set the body falls back to the base one and the bonuses to 0.
constexpr std::initializer_list<Owned> kSlimeSet = {{18, true}, {20, true}, {8, true}, {17, true}};

class ArmorSetDisplay : public StatusTest {
 public:
  // A new game wearing these, the screen open, then the display after an equipment change.
  void changeTo(std::initializer_list<Owned> owned) {
    // Each call starts over, so a table can run its cases one after another without items left
    // from the last one.
    reset();
    setOwned(owned);
    open();
    // Cleared after opening, so the counts cover the display call alone.
    clearSounds();
    status().checkAndViewArmorSet(true);
  }
};

TEST_F(StatusTest, TheSlimeSetInEitherSoulOrderGivesItsBodyAndBonusWithoutAPopup) {
  setOwned(kSlimeSet);
  open();
  E& e = status();
  for (const bool swapped : {false, true}) {
    SCOPED_TRACE(swapped);
    // Swaps the souls in the screen's own fields, not in the save: 8 and 17 trade places and the
    // set must still be found.
    if (swapped) std::swap(e.idEquipSoul1, e.idEquipSoul2);
    clearSounds();
    e.checkAndViewArmorSet(false);
    EXPECT_EQ(spriteOf("newCharArmor"), body("slime"));
    EXPECT_EQ(e.addedSetHP, 15);
    EXPECT_EQ(e.addedSetATK + e.addedSetDEF + e.addedSetSPD, 0);
    EXPECT_FALSE(onScreen("popupUpSetView"));
    EXPECT_EQ(plays("enhanceSuccess"), 0);
  }
}

TEST_F(ArmorSetDisplay, AChangeThatLeavesASetInForceShowsThePopupWithTheSound) {
  // The shield and ball are item ids, whose icons the popup must show beside the set's body.
  struct Case {
    const char* name;
    std::initializer_list<Owned> owned;
    std::string_view key;
    const char* displayName;
    const char* effect;
    int32_t shield, ball;
  };
  const Case cases[] = {
      {"slime", kSlimeSet, "slime", "Slime Set Armor", "HP+15", 18, 20},
      {"bolt", {{35, true}, {37, true}, {53, true}, {54, true}}, "bolt", "Bolt Set Armor", "ATK+10\nSPD+8", 35, 37},
      {"halloween", {{120, true}, {119, true}, {121, true}, {122, true}}, "halloween", "Halloween Set Armor",
       "HP+20\nATK+5", 120, 119},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    changeTo(c.owned);
    EXPECT_TRUE(onScreen("popupUpSetView"));
    EXPECT_EQ(plays("enhanceSuccess"), 1);
    EXPECT_EQ(textOf("setViewArmorName"), c.displayName);
    EXPECT_EQ(textOf("setViewArmorEffect"), c.effect);
    EXPECT_EQ(spriteOf("setViewArmor"), body(c.key));
    EXPECT_EQ(spriteOf("newCharArmor"), body(c.key));
    EXPECT_EQ(spriteOf("setViewShield"), icon(c.shield));
    EXPECT_EQ(spriteOf("setViewBall"), icon(c.ball));
    // The popup has to be closed by its own button, which is part of what each case checks.
    tap("buttonOKSetView");
    EXPECT_FALSE(onScreen("popupUpSetView"));
  }
}

TEST_F(ArmorSetDisplay, PiecesThatFormNoSetGiveTheBaseBodyAndNoPopup) {
  struct Case {
    const char* name;
    std::initializer_list<Owned> owned;
  };
  // An entry without true is owned but not worn. In the first case soul 17 is in the bag, so one
  // soul slot is empty; in the last, ball 24 is worn in place of 20, which is not enough for a set
  // even with both souls right.
  const Case cases[] = {
      {"one soul", {{18, true}, {20, true}, {8, true}, {17}}},
      {"two copies of one soul", {{18, true}, {20, true}, {8, true}, {8, true}, {17}}},
      {"the slime shield with the bat ball", {{18, true}, {24, true}, {8, true}, {17, true}, {20}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    changeTo(c.owned);
    EXPECT_EQ(spriteOf("newCharArmor"), body("base"));
    EXPECT_EQ(status().addedSetHP + status().addedSetATK + status().addedSetDEF + status().addedSetSPD, 0);
    EXPECT_FALSE(onScreen("popupUpSetView"));
    EXPECT_EQ(plays("enhanceSuccess"), 0);
  }
}

TEST_F(StatusTest, AChangeThatBreaksTheSetLeavesThePopupsTextsAsTheyWere) {
  setOwned(kSlimeSet);
  open();
  status().checkAndViewArmorSet(true);
  tap("buttonOKSetView");
  // The Slime Soul swapped for a Bat Soul where it lies.
  ItemData d = SaveSystem::LoadItemOwn();
  // Only the id changes, so the item keeps its place and stays worn.
  for (ItemOwn& item : d.itemOwn)
    if (item.itemId == 8) item.itemId = 10;
  SaveSystem::saveRecord(d);
  clearSounds();
  // Called on the same open screen, so the display has to pick up the changed save without being
  // opened again.
  status().checkAndViewArmorSet(true);
  EXPECT_EQ(spriteOf("newCharArmor"), body("base"));
  EXPECT_EQ(status().addedSetHP, 0);
  EXPECT_FALSE(onScreen("popupUpSetView"));
  EXPECT_EQ(plays("enhanceSuccess"), 0);
  // The texts are written only when a set is found, so the closed popup still holds those of the
  // last one.
  EXPECT_EQ(textOf("setViewArmorName"), "Slime Set Armor");
  EXPECT_EQ(textOf("setViewArmorEffect"), "HP+15");
}

}  // namespace
