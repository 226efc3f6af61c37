// The shop tutorial: the typed dialog step by step at tutorial step 2, its gift of 250
// gems paid once per player, and the hints of steps 2 and 3.
#include <gtest/gtest.h>

#include <filesystem>

#include "data/save_file_error.h"
#include "engine/base/files.h"
#include "engine/base/prefs.h"
#include "engine/base/utf8.h"
#include "engine/core/analytics.h"
#include "tests/shop/shop_fixture.h"

namespace {

using namespace shoptest;

// Plays the tutorial through its dialog button, with the helpers waiting out the typing because a
// tap on an unfinished line is ignored. The dialog starts at chatSeq 2 and moves on with each
// accepted tap: the greeting, the gift announced, the gift paid, then the draw hint. Whether the
// gift was already paid is kept in the preferences, apart from the player's save, so the tests
// change the balance, reload the scene or make a write fail to see that the two stay in the right
// order.
class TutorialTest : public ShopTest {
 public:
  // Taps the dialog button once the line being typed is out.
  void next() {
    while (shop().isType) step();
    tap("buttonDialog");
  }
  // Waits without tapping, so the finished line can be read before the dialog moves on.
  void typedOut() {
    while (shop().isType) step();
  }
  bool speakerShown() { return component<vel::Animator>("char2").getBool("isShow"); }
  bool giftShown() { return component<vel::Animator>("item1").getBool("isShow"); }
};

TEST_F(TutorialTest, TheDialogTypesItsFourStepsAndEndsOnTheDrawHint) {
  setPlayer(0, 0);
  C& c = open(2);
  EXPECT_TRUE(up("popupTutorialDialog"));
  EXPECT_TRUE(up("popupTutorialDialogCover"));
  EXPECT_EQ(c.chatSeq, 2);
  EXPECT_TRUE(speakerShown());
  EXPECT_EQ(textOf("dialogName"), "Fairy");
  EXPECT_EQ(textOf("textButtonDialog"), "OK");
  EXPECT_EQ(textOf("texTutorClickChest"), "Here take these gems as a reward!");
  EXPECT_TRUE(c.isType);
  EXPECT_TRUE(component<vel::AudioSource>("soundTyping").isPlaying());
  const std::string first = "These chest contains lots of powerfull equipments.";
  // Opening the scene may already have typed more than one character, so the length is read here,
  // and the next step must add exactly one.
  const std::size_t shownAtStart = textOf("dialogDesc").size();
  EXPECT_GE(shownAtStart, 1u) << "the first character at once";
  step();
  EXPECT_EQ(textOf("dialogDesc"), first.substr(0, shownAtStart + 1)) << "then one a frame";
  typedOut();
  EXPECT_EQ(textOf("dialogDesc"), first);
  EXPECT_FALSE(component<vel::AudioSource>("soundTyping").isPlaying());

  clearSounds();
  next();
  EXPECT_EQ(plays("clickButton"), 1);
  typedOut();
  EXPECT_EQ(textOf("dialogDesc"), "Here take these gems as a reward!");
  EXPECT_TRUE(speakerShown());

  clearSounds();
  // This tap pays: the gift and its sound come with it, while the line that announces the gems is
  // still being typed.
  next();
  EXPECT_EQ(plays("clickButton"), 1);
  EXPECT_EQ(plays("getReward"), 1);
  EXPECT_TRUE(giftShown());
  EXPECT_FALSE(speakerShown());
  EXPECT_EQ(textOf("dialogName"), "");
  typedOut();
  EXPECT_EQ(textOf("dialogDesc"), "You receive 250 gems!");
  EXPECT_EQ(player().gem, 250);
  EXPECT_EQ(textOf("TextGem"), "250");

  next();
  EXPECT_FALSE(giftShown());
  EXPECT_FALSE(up("popupTutorialDialog"));
  EXPECT_FALSE(up("popupTutorialDialogCover"));
  EXPECT_TRUE(up("popupTutorialDraw"));
  EXPECT_EQ(textOf("texTutorClickChest"), "Let's open this chest!");
  EXPECT_TRUE(reaches("buttonOpenGemChest")) << "the hint lets the chest's taps through";
  EXPECT_EQ(c.chatSeq, 5);
}

TEST_F(TutorialTest, ATapWhileALineIsTypingChangesNothing) {
  setPlayer(0, 0);
  C& c = open(2);
  ASSERT_TRUE(c.isType);
  clearSounds();
  tap("buttonDialog");
  EXPECT_EQ(c.chatSeq, 2);
  EXPECT_EQ(plays("clickButton"), 0);
  // The announcement of the gift must not have replaced the line that is being typed.
  EXPECT_NE(textOf("dialogDesc"), "Here take these gems as a reward!");
  EXPECT_FALSE(reaches("buttonOpenGemChest")) << "the cover takes the taps around the dialog";
}

TEST_F(TutorialTest, TheGiftFillsUpToABalanceOf250OnceAndNeverAgain) {
  // A balance below 250 gets the full 250 and is not just topped up: 249 becomes 499, while 250
  // gets nothing.
  const struct {
    int32_t gems, after;
  } cases[] = {{0, 250}, {249, 499}, {250, 250}, {1000, 1000}};
  for (const auto& k : cases) {
    SCOPED_TRACE(k.gems);
    reset();
    setPlayer(0, k.gems);
    open(2);
    next();
    // The first tap brings the line that announces the gift, and this second one pays it if it is
    // due.
    next();
    typedOut();
    EXPECT_EQ(player().gem, k.after);
  }
  // Spent on trades, the gift is not paid again at the next visit.
  reset();
  setPlayer(0, 0);
  open(2);
  next();
  next();
  ASSERT_EQ(player().gem, 250);
  // Only the balance is emptied. Without a reset the preferences still hold the gift's mark, so
  // the reload meets a player who has 0 gems but was already paid.
  setPlayer(0, 0);
  load(kShopScene);
  next();
  next();
  typedOut();
  EXPECT_EQ(textOf("dialogDesc"), "You receive 250 gems!") << "the line still shows";
  EXPECT_EQ(player().gem, 0);
}

TEST_F(TutorialTest, TheGiftsMarkIsInThePreferenceFileBeforeThePlayerIsSaved) {
  const std::filesystem::path prefsFile = file("preferences.txt");
  // Ties the preferences to a real file, so that the mark can be looked for on disk below.
  ASSERT_TRUE(vel::prefs().open(prefsFile).ok());
  setPlayer(0, 0);
  open(2);
  next();
  typedOut();
  const std::string playerBefore = readBytes(file("player.wps"));
  // Fails the writes to the player's save alone, so the preferences can still be written when the
  // tap pays the gift.
  vel::setWriteFaultHook([](const std::filesystem::path& p, vel::WriteStep) { return p.filename() == "player.wps"; });
  EXPECT_THROW(tap("buttonDialog"), SaveFileError);
  // The hook is global and would go on failing later player saves if it stayed set.
  vel::setWriteFaultHook(nullptr);
  EXPECT_EQ(readBytes(file("player.wps")), playerBefore);
  // The mark is on disk although the player's save failed. In this order a failure between the two
  // writes can lose the gift but cannot pay it twice.
  EXPECT_NE(readBytes(prefsFile).find("int shopTutorialGift=1\n"), std::string::npos);
  vel::prefs().close();
}

TEST_F(TutorialTest, StepThreeShowsTheGoToStatusHintAndOtherStepsNoTutorial) {
  // Step 2 is left out because it is the one that opens the dialog.
  for (const int step : {0, 1, 3, 4, 5}) {
    SCOPED_TRACE(step);
    reset();
    C& c = open(step);
    EXPECT_FALSE(up("popupTutorialDialog"));
    EXPECT_FALSE(up("popupTutorialDraw"));
    EXPECT_EQ(up("popupTutorialGoToStatus"), step == 3);
    EXPECT_EQ(textOf("texTutorClickStatus"), step == 3 ? "Congratulation!\nNow let's learn to equip it." : "");
    // The dialog never starts at these steps, so its counter stays at 0.
    EXPECT_EQ(c.chatSeq, 0);
    if (step == 3) { EXPECT_TRUE(reaches("buttonStatus")) << "the hint takes no taps"; }
  }
}

}  // namespace
