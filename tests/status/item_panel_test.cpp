// The item panel on the real status screen: what it shows of an item, and what
// equipping it would change against the worn items.
#include "data/screen_sprite_paths.h"
#include "status/item_panel_rules.h"
#include "tests/status/status_fixture.h"

namespace {

using namespace statustest;

// Fills the item panel on the real screen and compares what it draws with the catalogue, the
// sprites and worked differences. Each test writes the owned list first, then opens the screen and
// taps a cell or a worn slot. Unworn items are reached through the grid and worn ones through
// their slots. A ball, a shield or a soul for a free slot uses the single column of differences,
// while a soul with both slots full uses two packed columns instead.
vel::SpriteRef statusPicture(std::string_view field) {
  return vel::sprites().find(ScreenSpritePaths::statusSprite(field));
}

class ItemPanelTest : public StatusTest {
 public:
  // The panel filled by a tap on the cell of a catalogue id.
  void fillFrom(int32_t itemId) { tapCell(cellOf(itemId)); }
  // Reads the texts in the order of the names given, so a whole column can be compared at once and
  // a line in the wrong row fails.
  std::vector<std::string> texts(std::initializer_list<const char*> names) {
    std::vector<std::string> out;
    for (const char* n : names) out.push_back(textOf(n));
    return out;
  }
  std::vector<std::string> singleColumn() {
    return texts({"newTextHPPlus", "newTextATKPlus", "newTextDEFPlus", "newTextSPDPlus"});
  }
  vel::Colour colourOf(std::string_view name) { return component<vel::Text>(name).colour; }
};

// The wooden pair is worn throughout, so the previewed body must come from the item looked at, not
// from the set in force.
TEST_F(ItemPanelTest, ThePanelShowsTheItemItsStatsItsSetAndItsPrice) {
  struct Case {
    int32_t itemId;
    int32_t plus;
    const char* stats;  // null: not checked
    const char* setText;
    const char* body;  // the set key, "" for no set
  };
  // A null text is a value this row leaves unchecked, while an empty body is an expectation of its
  // own: the blank picture. The last row owns a second Wooden Shield, since the worn one has no
  // cell to tap.
  const Case cases[] = {
      {18, 2, "HP+14\nDEF+7\n", "Set Bonus:\nHP+15", "slime"},
      {19, 0, nullptr, "Set Bonus:\nHP+15, DEF+7", "golem"},
      {23, 0, nullptr, nullptr, "bat"},
      {24, 0, nullptr, nullptr, "bat"},
      {10, 0, nullptr, nullptr, "bat"},
      {22, 0, nullptr, nullptr, "bat"},
      {0, 0, "HP+2\nDEF+1\n", "Set Bonus:\n-", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.itemId);
    // Each row needs a fresh start, or the panel could still show the texts of the row before.
    reset();
    setOwned({{4, true}, {0, true}, {c.itemId, false, c.plus}});
    open();
    fillFrom(c.itemId);
    EXPECT_EQ(textOf("newInfoItemName"), ItemCatalog::find(c.itemId)->name);
    EXPECT_EQ(spriteOf("newInfoItem"), icon(c.itemId));
    if (c.stats) {
      EXPECT_EQ(textOf("newInfoItemStat"), c.stats);
    }
    if (c.setText) {
      EXPECT_EQ(textOf("newInfoItemSetStat"), c.setText);
    }
    EXPECT_EQ(spriteOf("previewSelectedArmorSet"),
              *c.body ? body(c.body) : statusPicture("blank"));
  }
}

TEST_F(ItemPanelTest, AGradeTwoItemEarnsFiveHundredAndShowsItsTypeAndFrame) {
  setOwned({{4, true}, {0, true}, {5}});
  open();
  fillFrom(5);
  EXPECT_EQ(textOf("sellPriceText"), "Earning: 500 Gold");
  // The price is kept as a number beside its text, and the two have to agree.
  EXPECT_EQ(status().sellPrice, 500);
  EXPECT_EQ(spriteOf("previewSelectedType"), statusPicture("typeBall"));
  EXPECT_EQ(spriteOf("newInfoGrade"), status().itemBoxTemplateBlue);
  EXPECT_EQ(spriteOf("newButtonSell"), status().ButtonEnabled);
  // The address is compared, so the field must point at the very image in the scene, not at one
  // that looks the same.
  EXPECT_EQ(status().buttonSell, &component<vel::Image>("newButtonSell"));
}

TEST_F(ItemPanelTest, ABallOrAShieldIsComparedWithTheWornOneAndTheTrialSet) {
  struct Case {
    const char* what;
    std::initializer_list<Owned> items;
    int32_t candidate;
    std::vector<std::string> lines;  // HP, ATK, DEF, SPD
    vel::Colour colour;              // of the non-empty lines
    const char* setInForce;
  };
  // Completing the set gives HP 8 - 2 + 15 = 21 and DEF 4 - 1 = 3. Breaking it is the mirror
  // image, HP 2 - 8 - 15 = -21, because the lost set bonus counts against the candidate.
  const Case cases[] = {
      {"an Iron Ball for the Wooden Ball", {{4, true}, {0, true}, {5}}, 5, {"", "+1", "", ""},
       ItemPanel::kGainColour, "base"},
      {"the Slime Shield completing the set",
       {{20, true}, {0, true}, {8, true}, {17, true}, {18}}, 18, {"+21", "", "+3", ""}, ItemPanel::kGainColour,
       "base"},
      {"the Wooden Shield breaking the set",
       {{20, true}, {18, true}, {8, true}, {17, true}, {0}}, 0, {"-21", "", "-3", ""}, ItemPanel::kLossColour,
       "slime"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    reset();
    setOwned(c.items);
    open();
    fillFrom(c.candidate);
    EXPECT_EQ(singleColumn(), c.lines);
    // Blank lines are skipped, as a stat that does not change has no colour to check.
    for (const char* name : {"newTextHPPlus", "newTextATKPlus", "newTextDEFPlus", "newTextSPDPlus"})
      if (!textOf(name).empty()) {
        EXPECT_EQ(colourOf(name), c.colour) << name;
      }
    // Looking at a candidate must not dress the character: the body changes with the equipment,
    // not with the selection.
    EXPECT_EQ(spriteOf("newCharArmor"), body(c.setInForce)) << "the body shows the set in force";
  }
}

TEST_F(ItemPanelTest, ASoulIntoAFreeSlotShowsItsCatalogueValuesWhileItsStatLinesCarryTheBonus) {
  // One worn soul leaves the other slot free, so there is nothing to subtract from the candidate.
  setOwned({{4, true}, {0, true}, {8, true}, {10, false, 3}});
  open();
  fillFrom(10);
  // The +3 level is left out here, so the column says +2 and +2 while the item's own lines say 14
  // and 11.
  EXPECT_EQ(singleColumn(), (std::vector<std::string>{"+2", "+2", "", ""}));
  EXPECT_EQ(textOf("newInfoItemStat"), "HP+14\nATK+11\n");
  EXPECT_EQ(spriteOf("newCharArmor"), body("base"));
}

TEST_F(ItemPanelTest, ASoulWithBothSlotsFullShowsTwoPackedColumns) {
  struct Case {
    const char* what;
    std::initializer_list<Owned> items;
    int32_t candidate;
    std::vector<std::string> column1, column2;
  };
  // Lines are packed per column, so the same stat can stand in different rows. In the first case
  // SPD+1 is the first line against soul 1 and the fourth against soul 2.
  const Case cases[] = {
      {"only SPD differs from soul 1", {{4, true}, {0, true}, {48, true}, {27, true}, {78}}, 78,
       {"SPD+1", "", "", ""}, {"HP+5", "ATK+3", "DEF-1", "SPD+1"}},
      {"HP and SPD differ from soul 1", {{4, true}, {0, true}, {114, true}, {48, true}, {65}}, 65,
       {"HP+5", "SPD-2", "", ""}, {"DEF+2", "SPD-2", "", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    reset();
    setOwned(c.items);
    open();
    fillFrom(c.candidate);
    EXPECT_EQ(texts({"newSoul1PlusStat1", "newSoul1PlusStat2", "newSoul1PlusStat3", "newSoul1PlusStat4"}), c.column1);
    EXPECT_EQ(texts({"newSoul2PlusStat1", "newSoul2PlusStat2", "newSoul2PlusStat3", "newSoul2PlusStat4"}), c.column2);
    // The single column has to be blank, or two kinds of comparison would show together.
    EXPECT_EQ(singleColumn(), (std::vector<std::string>{"", "", "", ""}));
    EXPECT_EQ(spriteOf("newCharArmor"), body("base"));
  }
  // The last case is still on screen, so these rows hold SPD-2 and HP+5.
  EXPECT_EQ(colourOf("newSoul1PlusStat2"), ItemPanel::kLossColour);
  EXPECT_EQ(colourOf("newSoul1PlusStat1"), ItemPanel::kGainColour);
}

TEST_F(ItemPanelTest, ASoulCompletingTheSetInEitherSlotShowsTheSetBonus) {
  // Slime Shield, Slime Ball, the Slime Soul and a Bat Soul worn: the Big Slime Soul in
  // place of the Bat Soul completes the set, in place of the Slime Soul it does not.
  setOwned({{20, true}, {18, true}, {10, true}, {8, true}, {17}});
  open();
  // The columns follow the slots, so the sums below hold while the Bat Soul is in slot 1. The
  // field is a position in the owned list, not a catalogue id.
  ASSERT_EQ(owned()[static_cast<std::size_t>(status().idEquipSoul1)].itemId, 10);
  fillFrom(17);
  // Column 1 (for the Bat Soul 2/2/0/0): HP 10 - 2 + 15, ATK -2.
  EXPECT_EQ(texts({"newSoul1PlusStat1", "newSoul1PlusStat2", "newSoul1PlusStat3", "newSoul1PlusStat4"}),
            (std::vector<std::string>{"HP+23", "ATK-2", "", ""}));
  // Column 2 (for the Slime Soul 4/0/0/0): HP 10 - 4.
  EXPECT_EQ(texts({"newSoul2PlusStat1", "newSoul2PlusStat2", "newSoul2PlusStat3", "newSoul2PlusStat4"}),
            (std::vector<std::string>{"HP+6", "", "", ""}));
  // Column 1 promises the set bonus, but three worn pieces do not make the set yet.
  EXPECT_EQ(spriteOf("newCharArmor"), body("base"));
}

TEST_F(ItemPanelTest, AnEmptySlotOrAStalePositionFillsAndOpensNothing) {
  setOwned({{4, true}, {0, true}, {18}});
  C& c = open();
  tap("newEquipedSoul1");  // no worn soul
  EXPECT_FALSE(onScreen("popupInfo"));
  EXPECT_EQ(c.popup, "no");
  // Three items are owned, at positions 0 to 2, so position 7 refers to nothing and must be
  // refused before the panel is filled.
  status().newSetItemInfo(7, true);
  EXPECT_FALSE(onScreen("popupInfo"));
  EXPECT_EQ(textOf("newInfoItemName"), "");
}

TEST_F(ItemPanelTest, ASlotOpensThePanelWithSellAndEquipDisabled) {
  // Both items are worn, so the grid is empty and the panel can be reached through a slot alone.
  setOwned({{4, true}, {18, true, 2}});
  C& c = open();
  tap("newEquipedShield");
  EXPECT_TRUE(onScreen("popupInfo"));
  EXPECT_EQ(c.popup, "popupInfo");
  // A worn item still shows its level's bonus, the same text as an unworn Slime Shield +2.
  EXPECT_EQ(textOf("newInfoItemStat"), "HP+14\nDEF+7\n");
  EXPECT_EQ(spriteOf("newButtonSell"), status().ButtonDisabled);
  EXPECT_EQ(spriteOf("newButtonEquip"), status().ButtonDisabled);
  // Opening from a slot also records which item the panel is about, although selling and equipping
  // are disabled.
  EXPECT_EQ(status().EnhanceID1, status().idEquipShield);
  tap("buttonInfoBack");
  EXPECT_FALSE(onScreen("popupInfo")) << "closes with an empty grid";
  EXPECT_EQ(c.popup, "no");
}

}  // namespace
