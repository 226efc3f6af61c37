// The map's popups: made from their templates at the first opening and then only shown
// again, the register each opener writes, the forwards to popups found on their
// instance, and the back key row by row.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/templates.h"
#include "engine/render/ui_build.h"
#include "tests/worldmap/world_fixture.h"
#include "worldmap/popup_forwards.h"
#include "worldmap/world_popup_fields.h"

namespace {

using worldtest::C;
using worldtest::WorldTest;

// Test popups: each counts its start-ups and what the map forwarded to it.
struct Journal {
  // Runs of start(), summed over the popups that derive from CountingPopup.
  int starts = 0;
  std::vector<std::string> calls;
};
// Shared by the test popups because the map makes them from templates, out of a test's reach. It
// outlives the fixture, so SetUp() and the tests that call reset() clear it by hand. Otherwise
// counts would carry over from the case before.
Journal journal;

struct CountingPopup : vel::Behaviour {
  void start() override { ++journal.starts; }
};

// Stands in for the star panel. Its entry ends with the object's active state at the moment of the
// call, which lets a test tell a refresh made before the showing from one made after it.
struct FakeStarPanel : CountingPopup, StarRewardPopupForward {
  void setLocationStarInfo(int newLoc) override {
    journal.calls.push_back("refresh " + std::to_string(newLoc) + (gameObject().activeSelf() ? " shown" : " hidden"));
  }
};

// Stands in for the login popup. Closing the success panel also writes the register, so the map's
// back key handling has to live with a value that changes during its own call.
struct FakeLogin : CountingPopup, LoginPopupForward {
  void RewardLoginDoubleReward() override { journal.calls.push_back("double"); }
  void closePopupLoginRewardSuccess() override {
    journal.calls.push_back("close success");
    gameObject().scene().findObjectOfType<C>()->popup = "popupLoginRewardList";
  }
};

struct FakeConfig : CountingPopup, ConfigPopupForward {
  void CheckPlayStoreSignInOut() override { journal.calls.push_back("sign-in button"); }
};

// Registers T on the root of a template, under the path popupTemplatePath() derives from the
// field's name. The tests register before the map arrives, and again after a reset().
template <class T>
void registerTestPopup(std::string_view field) {
  vel::registerTemplate(popupTemplatePath(field), vel::makeTemplate(std::string(field), [](vel::GameObject& root) {
                          root.addComponent<T>();
                          vel::uiFill(root, "shade").addComponent<vel::Image>();
                        }));
}

class MapPopups : public WorldTest {
 public:
  void SetUp() override {
    WorldTest::SetUp();
    journal = {};
  }
};

// One row per popup. The member pointers let a single test body open, inspect and close popups
// that live in different fields of the map.
struct Opener {
  void (C::*open)();
  PopupSlot C::*slot;
  // False until the first opening, true from then on.
  bool C::*flag;
  // What the opener writes into C::popup, the register the back key reads.
  const char* registerValue;
  bool click;
};

// The register values are spelled out because they don't follow from the field names:
// popupDungeonLevi registers "popupLeviathan", popupEventHalloween "popupHalloween". The wait-ads
// popup is the one row that opens without a click sound.
const Opener kOpeners[] = {
    {&C::openPopupConfig, &C::popUpConfig, &C::isPopUpConfigReady, "popupConfig", true},
    {&C::showPopupStarReward, &C::popupStarReward, &C::isPopUpStarReward, "popupStarReward", true},
    {&C::selectEventHalloweenPopup, &C::popupEventHalloween, &C::isPopUpHalloween, "popupHalloween", true},
    {&C::selectEventChinesePopup, &C::popupEventChineseYear, &C::isPopUpChineseYear, "popupChineseYear", true},
    {&C::selectEventChristmasPopup, &C::popupEventChristmas, &C::isPopUpChristmas, "popupChristmas", true},
    {&C::selectEventEasterPopup, &C::popupEventEaster, &C::isPopUpEaster, "popupEaster", true},
    {&C::selectDungeonBlaze, &C::popupDungeonBlaze, &C::isPopUpStageBlaze, "popupBlaze", true},
    {&C::selectDungeonBolt, &C::popupDungeonBolt, &C::isPopUpStageBolt, "popupBolt", true},
    {&C::selectDungeonGaia, &C::popupDungeonGaia, &C::isPopUpStageGaia, "popupGaia", true},
    {&C::selectDungeonLevi, &C::popupDungeonLevi, &C::isPopUpStageLeviathan, "popupLeviathan", true},
    {&C::selectDungeonMetal, &C::popupDungeonMetal, &C::isPopUpStageMetal, "popupMetal", true},
    {&C::selectDungeonWeekend, &C::popupDungeonWeekend, &C::isPopUpStageWeekly, "popupWeekend", true},
    {&C::showWaitAds, &C::popupWaitAds, &C::isPopUpWaitAds, "popupWaitAds", false},
};

TEST_F(MapPopups, AnOpenerMakesItsPopupOnceAndThenOnlyShowsIt) {
  for (const Opener& o : kOpeners) {
    SCOPED_TRACE(o.registerValue);
    reset();
    journal = {};
    // A row holds a slot but no field name, so the name is looked up by comparing member pointers.
    for (const PopupField& f : worldPopupFields())
      if (f.slot == o.slot) registerTestPopup<CountingPopup>(f.name);
    C& c = arriveSettled();
    EXPECT_FALSE(c.*(o.flag));
    (c.*(o.open))();
    // A frame passes before the checks, so that the new popup's start() has run when it is
    // counted.
    step();
    PopupSlot& slot = c.*(o.slot);
    vel::GameObject* first = slot.instance();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(c.*(o.flag));
    EXPECT_TRUE(first->activeInHierarchy());
    EXPECT_EQ(first->parent(), c.canvas);
    EXPECT_EQ(first->getComponent<vel::RectTransform>()->canvasRect(), vel::kScreenRect) << "stretched over the canvas";
    EXPECT_EQ(c.popup, o.registerValue);
    EXPECT_EQ(plays("clickButton"), o.click ? 1 : 0);
    EXPECT_EQ(journal.starts, 1);

    first->setActive(false);  // its close button
    // Deactivating the object doesn't touch the register. It is put back by hand, so that the
    // later check proves the second opening wrote it again and doesn't pass on the old value.
    c.popup = "no";
    (c.*(o.open))();
    step();
    EXPECT_EQ(slot.instance(), first) << "the same instance again";
    EXPECT_TRUE(first->activeInHierarchy());
    EXPECT_EQ(c.popup, o.registerValue);
    EXPECT_EQ(journal.starts, 1) << "its start-up ran once";
  }
}

TEST_F(MapPopups, TheStarRewardIsRefreshedBeforeItsLaterShowings) {
  registerTestPopup<FakeStarPanel>("popupStarReward");
  C& c = arriveSettled();
  tap("buttonStarReward");
  EXPECT_TRUE(journal.calls.empty()) << "the first opening fills itself in its start-up";
  // Hiding keeps the instance, so the next opening takes the show-again path, the one that
  // refreshes.
  c.popupStarReward.hide();
  c.showPopupStarReward();
  // "hidden" pins the order: the refresh ran while the panel was still inactive, and the showing
  // came after it.
  EXPECT_EQ(journal.calls, std::vector<std::string>{"refresh 0 hidden"});
  EXPECT_TRUE(c.popupStarReward.shown());
}

TEST_F(MapPopups, ForwardsReachOnlyPopupsThatWereOpened) {
  registerTestPopup<FakeConfig>("popUpConfig");
  registerTestPopup<FakeLogin>("popupLoginRewardList");
  C& c = arriveSettled();
  c.CheckPlayStoreSignInOut();
  c.RewardLoginDoubleReward();
  EXPECT_TRUE(journal.calls.empty()) << "templates hear nothing";
  // Opening the settings makes the config instance, so the same forward that was dropped above now
  // arrives.
  tap("buttonSetting");
  c.CheckPlayStoreSignInOut();
  EXPECT_EQ(journal.calls, std::vector<std::string>{"sign-in button"});
  c.setAndShowLoginReward();  // a new player has day 1 to claim
  c.RewardLoginDoubleReward();
  EXPECT_EQ(journal.calls, (std::vector<std::string>{"sign-in button", "double"}));
}

TEST_F(MapPopups, TheBackKeyHidesThePopupTheRegisterNames) {
  struct Row {
    void (C::*open)();
    PopupSlot C::*slot;
    // The register after the press. Wait-ads is the exception: its popup is hidden, but its name
    // stays registered.
    const char* after;
  };
  const Row rows[] = {
      {&C::openPopupConfig, &C::popUpConfig, "no"},
      {&C::showPopupStarReward, &C::popupStarReward, "no"},
      {&C::showWaitAds, &C::popupWaitAds, "popupWaitAds"},
      {&C::selectDungeonBlaze, &C::popupDungeonBlaze, "no"},
      {&C::selectDungeonBolt, &C::popupDungeonBolt, "no"},
      {&C::selectDungeonGaia, &C::popupDungeonGaia, "no"},
      {&C::selectDungeonLevi, &C::popupDungeonLevi, "no"},
      {&C::selectDungeonMetal, &C::popupDungeonMetal, "no"},
      {&C::selectDungeonWeekend, &C::popupDungeonWeekend, "no"},
      {&C::selectEventHalloweenPopup, &C::popupEventHalloween, "no"},
      {&C::selectEventChinesePopup, &C::popupEventChineseYear, "no"},
      {&C::selectEventChristmasPopup, &C::popupEventChristmas, "no"},
      {&C::selectEventEasterPopup, &C::popupEventEaster, "no"},
  };
  C& c = arriveSettled();
  // The rows share one map without a reset. The "popupWaitAds" left by the third row must
  // therefore be overwritten by the next opener, or the back key would not find the blaze popup.
  for (const Row& r : rows) {
    (c.*(r.open))();
    // Copied before the press, which changes the register, so that a failure is still labelled
    // with the popup that was open.
    const std::string value = c.popup;
    SCOPED_TRACE(value);
    step();
    pressBack();
    EXPECT_FALSE((c.*(r.slot)).shown());
    EXPECT_EQ(c.popup, r.after);
    // Stronger than "not shown": the quit popup was never even made.
    EXPECT_FALSE(c.popupQuitGame.holdsInstance()) << "no quit popup on the way";
  }
  // The first press hides the popup. The second finds the name still registered, so it neither
  // resets the register nor falls through to the quit popup.
  c.showWaitAds();
  pressBack();
  pressBack();
  EXPECT_EQ(c.popup, "popupWaitAds") << "sticky: further presses do nothing more";
  EXPECT_FALSE(c.popupQuitGame.holdsInstance());
}

TEST_F(MapPopups, TheBackKeyOpensTheQuitPopupWhenNothingIsRegisteredAndHidesItAgain) {
  C& c = arriveSettled();
  // Drops the sounds of the arrival, so that the zero below speaks of the back key alone.
  clearSounds();
  pressBack();
  EXPECT_EQ(c.popup, "popupQuit");
  EXPECT_TRUE(c.popupQuitGame.shown());
  EXPECT_EQ(plays("clickButton"), 0);
  pressBack();
  EXPECT_EQ(c.popup, "no");
  EXPECT_FALSE(c.popupQuitGame.shown());
  pressBack();
  EXPECT_TRUE(c.popupQuitGame.shown()) << "and again";
  // The popup's own button has to reset the register as well as hide the popup, so both are
  // checked.
  tap("textButtonBack");
  EXPECT_EQ(c.popup, "no");
  EXPECT_FALSE(c.popupQuitGame.shown());
}

TEST_F(MapPopups, AfterTheConfirmationsOwnCloseTheBackKeyOnlyResetsTheRegister) {
  C& c = arriveSettled();
  openStage(1);
  tap("buttonCloseConfirmation");
  // This close button hides the panel but leaves its name in the register. The next back press is
  // spent on clearing that name, and the quit popup needs one more.
  EXPECT_EQ(c.popup, "popupConfirmation");
  pressBack();
  EXPECT_EQ(c.popup, "no");
  EXPECT_FALSE(c.popupQuitGame.holdsInstance());
  pressBack();
  EXPECT_EQ(c.popup, "popupQuit") << "the quit popup at the second press";
}

TEST_F(MapPopups, TheBackKeyOnTheConfirmationHidesIt) {
  C& c = arriveSettled();
  openStage(1);
  pressBack();
  EXPECT_FALSE(confirmationShown());
  EXPECT_EQ(c.popup, "no");
}

TEST_F(MapPopups, TheBackKeyOnTheLoginSuccessPanelClosesItOrWithoutALoginPopupOnlyResets) {
  C& c = arriveSettled();
  // Only the register names the success panel here. With no login popup to forward to, the press
  // just resets it to "no".
  c.popup = "popupLoginRewardSuccess";  // the ads-not-ready popup's OK after a dungeon popup
  pressBack();
  EXPECT_EQ(c.popup, "no");
  EXPECT_FALSE(c.popupQuitGame.holdsInstance());

  reset();
  journal = {};
  registerTestPopup<FakeLogin>("popupLoginRewardList");
  setPrefInt(PrefKey::nowDay, localNow().day());
  C& d = arriveSettled("cover", 5);
  // Nothing in the test opens the login popup: the map shows it by itself on this arrival.
  ASSERT_TRUE(d.popupLoginRewardList.shown());
  d.popup = "popupLoginRewardSuccess";  // what the login popup writes while its panel shows
  // The press is forwarded to the popup, which registers "popupLoginRewardList". The map must not
  // overwrite that with "no", because the second press needs it to hide the list.
  pressBack();
  EXPECT_EQ(journal.calls, std::vector<std::string>{"close success"});
  EXPECT_EQ(d.popup, "popupLoginRewardList");
  pressBack();
  EXPECT_FALSE(d.popupLoginRewardList.shown());
  EXPECT_EQ(d.popup, "no");
}

}  // namespace
