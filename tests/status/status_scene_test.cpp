// The scene as built: the labels set at creation, popups hidden until opened and each
// over a backdrop that keeps taps from the screen below, pointers that take no taps,
// and the inventory's popups already holding the parts the summary fills.
#include "data/localization_data.h"
#include "status/status_view.h"
#include "tests/status/status_fixture.h"

namespace {

using statustest::C;
using statustest::E;
using statustest::StatusTest;

// Each table entry pairs a text key with a pointer to the EngineStatus member that holds the
// label, so the loop checks both that the member is bound and that it shows its key's text.
TEST_F(StatusTest, TheLabelsAreSetAtCreation) {
  open();
  for (const E::Label& l : E::textLabels()) {
    const vel::Text* t = status().*(l.field);
    ASSERT_NE(t, nullptr) << l.key;
    EXPECT_EQ(t->text, LocalizationData::getText(l.key)) << l.key;
    // A key that resolves to an empty text would pass the equality above, with both sides blank.
    EXPECT_NE(t->text, "") << l.key;
  }
  // The loop proves nothing about entries that are not in the table, so the count is pinned;
  // adding or removing a label means changing it.
  EXPECT_EQ(E::textLabels().size(), 34u);
  // The loop takes its expected text from the same lookup the screen uses. These literals check a
  // few labels against the actual wording.
  EXPECT_EQ(textOf("textButtonDialog"), "OK");
  EXPECT_EQ(textOf("textButtonBuild"), "Build");
  EXPECT_EQ(textOf("textPopupCostResetStat"), "Cost:");
  EXPECT_EQ(textOf("resetStatCostFigure"), "1000");
}

TEST_F(StatusTest, PopupsStartHiddenAndKeepTapsFromTheScreenBelow) {
  open();
  const char* popups[] = {
      "popupInfo",      "popupUpChoiceSoul",     "popupUpConfirmationSell", "popupUpConfirmationEnhance",
      "popupUpLevelup", "popupUpResetStatPoint", "popupUpSkillSuccess",     "popupUpResetStatSuccess",
      "popupUpSetView", "popupTutorialDialog"};
  for (const char* p : popups) {
    SCOPED_TRACE(p);
    EXPECT_FALSE(onScreen(p));
    // Checked afresh for each popup: it shows that the previous one was really hidden again, and
    // that the button is blocked below by this popup and not by something left over.
    ASSERT_TRUE(reaches("buttonBuild"));
    // Shown directly through StatusView, so the backdrop is tested without the steps that normally
    // open each popup.
    StatusView::show(&object(p), true);
    EXPECT_FALSE(reaches("buttonBuild"));
    EXPECT_FALSE(reaches("buttonWorldMap"));
    StatusView::show(&object(p), false);
  }
  // The enhancement popup leaves the inventory and the navigation open to taps.
  StatusView::show(&object("newEnhancePopup"), true);
  // While enhancing, cells must still be tappable in the grid, so only the part of the screen
  // outside the inventory and navigation is blocked.
  EXPECT_FALSE(reaches("buttonBuild"));
  EXPECT_FALSE(reaches("newEquipedSoul1"));
  EXPECT_TRUE(reaches("inventoryArea"));
  EXPECT_TRUE(reaches("buttonWorldMap"));
}

TEST_F(StatusTest, ThePointersTakeNoTaps) {
  open();
  // All three pointers are shown at once and without the tutorial dialog, whose backdrop would
  // block the taps by itself.
  for (const char* p : {"popupTutorClickBuild", "popupTutorCheckStat", "popupTutorSkill"}) {
    StatusView::show(&object(p), true);
    EXPECT_TRUE(onScreen(p));
  }
  EXPECT_TRUE(reaches("buttonBuild"));
  // The build popup opens beneath pointers that are still showing, so its stat and skill buttons
  // are tested with them on screen.
  tap("buttonBuild");
  EXPECT_TRUE(reaches("LvUpHPPlus"));
  EXPECT_TRUE(reaches("buttonSkillATK"));
}

TEST_F(StatusTest, TheInventorysPopupsHoldWhatTheSummaryFills) {
  open();
  const auto inside = [this](std::string_view child, std::string_view root) {
    // Climbs the parents and compares addresses, so any depth of nesting counts, and so does the
    // root itself. Running out of parents means the child lies elsewhere.
    for (const vel::GameObject* o = &object(child); o; o = o->parent())
      if (o == &object(root)) return true;
    return false;
  };
  for (const char* n : {"newTextHPPlus", "newTextATKPlus", "newTextDEFPlus", "newTextSPDPlus", "textButtonInfoEquip",
                        "textButtonInfoSell", "textButtonInfoEnhance", "textButtonInfoBack"})
    EXPECT_TRUE(inside(n, "popupInfo")) << n;
  for (const char* n : {"equipedChoseBoxSoul1", "equipedChoseBoxSoul2", "equipedChoseItemSoul1",
                        "equipedChoseItemSoul2", "equipedChoseStatSoul1", "equipedChoseStatSoul2", "plusStatChoseSoul1",
                        "plusStatChoseSoul2", "textTitleReplaceSoul", "textButtonBackReplaceSoul"})
    EXPECT_TRUE(inside(n, "popupUpChoiceSoul")) << n;
  for (const char* n : {"textTitleSell", "textButtonOKSellConfirm", "textButtonBackSellConfirm"})
    EXPECT_TRUE(inside(n, "popupUpConfirmationSell")) << n;
  for (const char* n : {"textTitleEnhance", "textButtonOKEnhanceConfirm", "textButtonBackEnhanceConfirm"})
    EXPECT_TRUE(inside(n, "popupUpConfirmationEnhance")) << n;
  for (const char* n : {"textTitleEnhanceProcess", "textEnhanceAddedStat", "textEnhanceCost",
                        "textButtonEnhanceProcced", "textButtonEnhanceBack"})
    EXPECT_TRUE(inside(n, "newEnhancePopup")) << n;
  // Both components must point at the same object; otherwise one could open a popup that the other
  // never fills or closes.
  EXPECT_EQ(status().popupUpSetView, controller().popupUpSetView) << "one set popup";
  EXPECT_EQ(status().popupInfo, &object("popupInfo"));
  EXPECT_EQ(controller().newEnhancePopup, &object("newEnhancePopup"));
}

TEST_F(StatusTest, TheStartingValuesAndTheItemPanelsShowAndHide) {
  setPlayer([](PlayerData& p) { p.totalPoint = 7; });
  C& c = open();
  const E& e = status();
  // -1 stands for no item chosen; 0 could not, being a valid list position.
  EXPECT_EQ(std::vector<int32_t>({e.EnhanceID1, e.EnhanceID2, e.EnhanceID3}), std::vector<int32_t>({-1, -1, -1}));
  EXPECT_FALSE(e.isEnhanceScreen);
  EXPECT_EQ(e.skillType, "hp");
  EXPECT_EQ(e.skillNumber, "1");
  EXPECT_FALSE(c.isEnhanceOpen);
  EXPECT_EQ(c.popup, "no");
  EXPECT_EQ(c.chatSeq, 0);
  EXPECT_EQ(textOf("textPopupTotalskillPoint"), "7");
  // Changes the save behind the open screen. The label still reads 7 afterwards, so opening the
  // popups does not read the total again.
  setPlayer([](PlayerData& p) { p.totalPoint = 9; });
  tap("buttonBuild");
  tap("buttonResetStat");
  EXPECT_EQ(textOf("textPopupTotalskillPoint"), "7") << "set once, at start";

  // The id is arbitrary: this checks that the panel shows and hides, not what it contains.
  status().popupInfoWithID(12345);
  EXPECT_TRUE(onScreen("popupInfo"));
  status().popupInfoWithIDClosed();
  EXPECT_FALSE(onScreen("popupInfo"));
  // Drops the clicks of the earlier taps, so the count of 2 is one for opening the set popup and
  // one for closing it.
  clearSounds();
  c.openPopUpSetView();
  EXPECT_TRUE(onScreen("popupUpSetView"));
  c.closePopUpSetView();
  EXPECT_FALSE(onScreen("popupUpSetView"));
  EXPECT_EQ(plays("clickButton"), 2);
}

}  // namespace
