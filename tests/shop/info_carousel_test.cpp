// The info screen's frame: the first look, the panels, the set carousel with its arrows
// and swipes, the back key and the navigation.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "data/armor_sets.h"
#include "engine/base/log.h"
#include "engine/render/page_visual.h"
#include "tests/shop/info_fixture.h"

namespace infotest {
namespace {

class InfoCarouselTest : public InfoTest {
 public:
  vel::Animator& pages() { return component<vel::Animator>("listSetAnimator"); }
  vel::Animator& leftAnim() { return component<vel::Animator>("setArrowLeftAnimator"); }
  vel::Animator& rightAnim() { return component<vel::Animator>("setArrowRightAnimator"); }
  C& openSets() {
    C& c = open();
    tap("buttonSetInfo");
    return c;
  }
  // Turns to a page with the right arrow, waiting out each lock.
  void turnTo(int page) {
    // Goes forward only and does nothing when the page is already reached or passed. The page must
    // be at most 27, where the right arrow stops turning, or the loop would not end. The 0.8
    // seconds outlast the 0.7 second lock, during which a tap is ignored.
    while (controller().setNumber < page) {
      tap("rightArrow");
      runFor(0.8);
    }
  }
};

TEST_F(InfoCarouselTest, OpensOnTheMainMenuWithPageTwoAndTheLeftArrowDisabled) {
  C& c = open();
  EXPECT_TRUE(onScreen("menuSelection"));
  EXPECT_FALSE(onScreen("menuSetInfo"));
  EXPECT_FALSE(onScreen("menuPetInfo"));
  EXPECT_FALSE(onScreen("popupPetConfirmation"));
  // Pages are numbered from 2 to 27, so 2 is the first one and there is nothing to its left.
  EXPECT_EQ(c.setNumber, 2);
  EXPECT_FALSE(c.isArrowClicked);
  EXPECT_EQ(pages().getInteger("setNumber"), 2);
  EXPECT_EQ(spriteOf("leftArrow"), infoSprite("arrowDisable"));
  EXPECT_EQ(spriteOf("rightArrow"), infoSprite("arrowEnable"));
  EXPECT_FALSE(leftAnim().getBool("isIddle"));
  EXPECT_TRUE(rightAnim().getBool("isIddle"));
  // The panels: in and back out.
  tap("buttonSetInfo");
  EXPECT_TRUE(onScreen("menuSetInfo"));
  EXPECT_FALSE(onScreen("menuSelection"));
  tap("buttonBackSet");
  EXPECT_TRUE(onScreen("menuSelection"));
  EXPECT_FALSE(onScreen("menuSetInfo"));
  tap("buttonPetInfo");
  EXPECT_TRUE(onScreen("menuPetInfo"));
  tap("buttonBackPet");
  EXPECT_TRUE(onScreen("menuSelection"));
  EXPECT_FALSE(onScreen("menuPetInfo"));
}

TEST_F(InfoCarouselTest, ThePageShownIsTheAnimatorsSetWithItsName) {
  openSets();
  // In rising order, since turnTo cannot go back: both ends, the page after the first, and one
  // from the middle.
  for (int page : {2, 3, 14, 27}) {
    SCOPED_TRACE(page);
    turnTo(page);
    EXPECT_EQ(component<vel::PageVisual>("listSetAnimator").shownNumber(), page);
    const std::string n = std::to_string(page);
    // Looks at all 26 pages, so an old page left showing beside the new one is caught too.
    for (int other = 2; other <= 27; ++other)
      EXPECT_EQ(onScreen("setPage" + std::to_string(other)), other == page) << other;
    EXPECT_EQ(textOf("setPageName" + n), ArmorSetTable::byNumber(page)->name);
  }
}

TEST_F(InfoCarouselTest, TheEndsTurnNothing) {
  C& c = openSets();
  clearSounds();
  // The unary plus turns each lambda into a plain function pointer. The two then share one type,
  // which the braced list needs.
  for (auto turn : {+[](InfoCarouselTest& t) { t.tap("leftArrow"); },
                    +[](InfoCarouselTest& t) { t.swipe({120, 0}); }}) {
    turn(*this);
    EXPECT_EQ(c.setNumber, 2);
    // A refused turn may not start the lock either, or the opposite arrow would be dead for 0.7
    // seconds after a tap at the end.
    EXPECT_FALSE(c.isArrowClicked);
    EXPECT_FALSE(leftAnim().getBool("isClicked"));
  }
  turnTo(27);
  for (auto turn : {+[](InfoCarouselTest& t) { t.tap("rightArrow"); },
                    +[](InfoCarouselTest& t) { t.swipe({-120, 0}); }}) {
    turn(*this);
    EXPECT_EQ(c.setNumber, 27);
    EXPECT_FALSE(c.isArrowClicked);
    EXPECT_FALSE(rightAnim().getBool("isClicked"));
  }
  // The count covers the whole run from page 2 to 27 as well, so ordinary turns must not play
  // these two sounds either.
  EXPECT_EQ(plays("setMaterial") + plays("fuseSuccess"), 0);
}

TEST_F(InfoCarouselTest, ATurnLocksTheArrowsForSevenTenths) {
  C& c = openSets();
  tap("rightArrow");  // clicks in the tap's last frame
  // The lock is measured from here, because the page changes in the frame of the click and not
  // when the animation ends.
  const double turned = now();
  EXPECT_EQ(c.setNumber, 3);
  EXPECT_TRUE(c.isArrowClicked);
  EXPECT_TRUE(rightAnim().getBool("isClicked"));
  EXPECT_EQ(spriteOf("leftArrow"), infoSprite("arrowDisable")) << "looks change only when the lock ends";
  runTo(turned + 0.5);
  swipe({-120, 0});  // lifted 0.6 s after the turn
  EXPECT_EQ(c.setNumber, 3);
  // A tap inside the lock must neither turn the page nor restart the lock. Restarted at 0.68 it
  // would last until about 1.38, and the check at 0.74 would still find the arrows locked.
  runTo(turned + 0.64);
  tap("rightArrow");  // clicks 0.68 s after
  EXPECT_EQ(c.setNumber, 3);
  EXPECT_TRUE(c.isArrowClicked);
  runTo(turned + 0.74);
  EXPECT_FALSE(c.isArrowClicked);
  EXPECT_FALSE(rightAnim().getBool("isClicked"));
  EXPECT_EQ(spriteOf("leftArrow"), infoSprite("arrowEnable"));
  // Goes from 3 to 4, so the swipe is accepted again as soon as the lock is over, and the earlier
  // ignored inputs were not saved up.
  swipe({-120, 0});
  EXPECT_EQ(c.setNumber, 4);
  runFor(0.8);
  tap("leftArrow");
  EXPECT_EQ(c.setNumber, 3);
  EXPECT_TRUE(leftAnim().getBool("isClicked"));
}

TEST_F(InfoCarouselTest, ArrowLooksFollowThePageWhenTheLockEnds) {
  struct Case {
    int page;
    bool leftOn, rightOn;
  };
  // The two ends and their neighbours, where a wrong bound would show: each arrow is off on one
  // page only.
  const Case cases[] = {{2, false, true}, {3, true, true}, {26, true, true}, {27, true, false}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.page);
    reset();
    openSets();
    // Each case turns at least once, since the looks are set when a lock ends. A freshly opened
    // page 2 would show only the starting state.
    turnTo(std::max(k.page, 3));
    if (k.page == 2) {  // back from 3, so the routine ran on page 2
      tap("leftArrow");
      runFor(0.8);
    }
    ASSERT_EQ(controller().setNumber, k.page);
    EXPECT_EQ(spriteOf("leftArrow"), infoSprite(k.leftOn ? "arrowEnable" : "arrowDisable"));
    EXPECT_EQ(spriteOf("rightArrow"), infoSprite(k.rightOn ? "arrowEnable" : "arrowDisable"));
    EXPECT_EQ(leftAnim().getBool("isIddle"), k.leftOn);
    EXPECT_EQ(rightAnim().getBool("isIddle"), k.rightOn);
  }
}

// The carousel listens to swipes whichever panel is up, and the page number carries over between
// panels: 3 from the menu, then 4 and back to 3 with the pets open. A swipe to the left goes
// forward, one to the right goes back.
TEST_F(InfoCarouselTest, SwipesTurnPagesFromEveryPanelOnePageEach) {
  C& c = open();
  swipe({-120, 0});  // from the main menu: left shows the next page
  EXPECT_EQ(c.setNumber, 3);
  runFor(0.8);
  tap("buttonPetInfo");
  swipe({-120, 0});
  EXPECT_EQ(c.setNumber, 4);
  runFor(0.8);
  swipe({120, 0});
  EXPECT_EQ(c.setNumber, 3);
  runFor(0.8);
  swipe({0, 120});  // vertical: ignored
  // Equal movement on both axes has no main direction, so it counts as no turn.
  swipe({90, 90});  // diagonal: ignored
  runFor(0.8);
  EXPECT_EQ(c.setNumber, 3);
}

TEST_F(InfoCarouselTest, OneSwipeWithASecondFingerRestingTurnsOnePage) {
  C& c = openSets();
  // The touches are sent by hand because the swipe helper moves a single finger. The first finger
  // goes 120 to the left over separate frames while the second stays down.
  input().touchDown(0, {270, 480});
  input().touchDown(1, {60, 120});  // rests there throughout
  step();
  input().touchMove(0, {150, 480});
  step();
  input().touchUp(0, {150, 480});
  step();
  EXPECT_EQ(c.setNumber, 3);
  // The direction has to be cleared when the first finger lifts, though another is still touching.
  // Left set, it would be read again once the lock ended and turn a page each time.
  EXPECT_EQ(swipes().swipeDirection, Swipe::None);
  // Three seconds cover four locks of 0.7, enough for a repeated turn to show.
  runFor(3.0);  // long past several locks, the second finger still down
  EXPECT_EQ(c.setNumber, 3);
  input().touchUp(1, {60, 120});
  step(2);
  EXPECT_EQ(c.setNumber, 3);
}

TEST_F(InfoTest, TheSoundsFollowTheSoundSetting) {
  for (int32_t enabled : {0, 1}) {
    SCOPED_TRACE(enabled);
    reset();
    setPrefInt(PrefKey::soundEnable, enabled);
    SaveSystem::LoadPlayer();  // past the first run, which turns sound on
    setPrefInt(PrefKey::soundEnable, enabled);
    open();
    for (const char* sound : {"audioSetMaterial", "audioFuseSuccess"})
      EXPECT_EQ(component<vel::AudioSource>(sound).volume(), static_cast<float>(enabled)) << sound;
  }
}

// The navigation targets as counting stand-ins, so each is there whatever the game holds.
class InfoNavigationTest : public InfoTest {
 public:
  void registerScenes(vel::Engine& e) override {
    InfoTest::registerScenes(e);
    for (std::string_view target : {C::kWorldScene, C::kQuestScene, C::kStatusScene, C::kShopScene, C::kCoverScene})
      e.registerScene(std::string(target), [](vel::Scene&) {});
  }
};

TEST_F(InfoNavigationTest, OnlyTheMapButtonAndTheBackKeyWriteInfo) {
  struct Case {
    const char* button;  // "" for the back key
    std::string_view scene;
    bool writesInfo;
  };
  const Case cases[] = {{"", C::kWorldScene, true},
                        {"buttonWorldMap", C::kWorldScene, true},
                        {"buttonQuest", C::kQuestScene, false},
                        {"buttonStatus", C::kStatusScene, false},
                        {"buttonShop", C::kShopScene, false},
                        {"buttonInfo", C::kInfoScene, false},
                        {"buttonTitle", C::kCoverScene, false}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.button);
    reset();
    // A known earlier value, so a button that writes nothing can be told from one that writes
    // "info".
    setPrefText(PrefKey::previousScreen, "stage");
    C& c = openPets();
    // Page 9 differs from the starting page, so reading 2 after the info button proves the screen
    // was loaded again and not just left as it was.
    c.setNumber = 9;  // something the fresh screen does not keep
    clearSounds();
    // An empty name ends at its first character, which picks the back key.
    if (*k.button)
      tap(k.button);
    else
      pressBack();
    EXPECT_EQ(scene().name(), k.scene);
    EXPECT_EQ(prefText(PrefKey::previousScreen), k.writesInfo ? "info" : "stage");
    EXPECT_EQ(plays("clickButton"), 0);
    if (k.scene == C::kInfoScene) {
      EXPECT_EQ(controller().setNumber, 2);
    }
  }
}

TEST_F(InfoNavigationTest, TheBackKeyLeavesOverTheConfirmation) {
  setGems(500);
  setFalconSouls();
  openPets();
  tap("buttonSelectMaterial");
  pickFour();
  ASSERT_TRUE(onScreen("popupPetConfirmation"));
  // The back key leaves the screen in one press instead of first closing the popup, and must not
  // count as a yes: the pet stays unowned and the 500 gems stay whole.
  pressBack();
  EXPECT_EQ(scene().name(), C::kWorldScene);
  EXPECT_EQ(prefText(PrefKey::previousScreen), "info");
  EXPECT_FALSE(SaveSystem::LoadPetOwn().petOwn[0].isOwn);
  EXPECT_EQ(gems(), 500);
}

TEST_F(InfoTest, ATargetNotInTheGameYetLeavesTheScreenAsItIs) {
  const std::pair<const char*, std::string_view> targets[] = {
      {"buttonQuest", C::kQuestScene}, {"buttonStatus", C::kStatusScene}, {"buttonShop", C::kShopScene},
      {"buttonTitle", C::kCoverScene}};
  int tried = 0;
  for (const auto& [button, target] : targets) {
    // Only targets with no registered scene can show this behaviour, so the others are passed over
    // and the number tried decides whether the test is reported as skipped.
    if (engine->hasScene(target)) continue;
    SCOPED_TRACE(button);
    ++tried;
    reset();
    openPets();
    vel::LogCapture log;
    tap(button);
    step();
    // The failed move must keep the player on the same panel, not just on the same screen, and
    // name the target in the log.
    EXPECT_TRUE(onInfo());
    EXPECT_TRUE(onScreen("menuPetInfo"));
    EXPECT_TRUE(log.contains(std::string(target)));
  }
  if (tried == 0) GTEST_SKIP() << "every navigation target is in the game";
}

}  // namespace
}  // namespace infotest
