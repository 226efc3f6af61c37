// The chests as a player meets them: how each opening is paid (price, ticket, free draw
// by video or at once), the refusals, the chest popup's show on its boundary frames,
// the tutorial's chest, and the debug shake.
#include <gtest/gtest.h>

#include <array>
#include <optional>

#include "data/item_catalog.h"
#include "data/screen_sprite_paths.h"
#include "data/save_file_error.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/prefs.h"
#include "engine/core/analytics.h"
#include "playfield/camera_script.h"
#include "services/ad_simulation.h"
#include "tests/shop/shop_fixture.h"

namespace {

using namespace shoptest;
using sdk::AdMode;

class ChestsTest : public ShopTest {
 public:
  sdk::AdSimulation& ads() { return engine->service<sdk::AdSimulation>(); }
  // Adds up the shows of all three networks, so a case states how many videos ran without caring
  // which network served them.
  int videoShows() {
    int n = 0;
    for (int network = 1; network <= 3; ++network) n += ads().counts(network).videoShows;
    return n;
  }
  // Empty when the stored text is not a date, so a caller has to test the result before using it.
  std::optional<vel::DateTime> due(std::string_view key) { return vel::parseDateText(prefText(key)); }
};

constexpr std::array<AdMode, 3> kWatch{AdMode::Watch, AdMode::Watch, AdMode::Watch};
// The first network shows a video that is skipped and the others have none, so one show is counted
// but no draw is earned. With kNone there is no video to show at all, and the free draw is granted
// at once.
constexpr std::array<AdMode, 3> kSkip{AdMode::Skip, AdMode::None, AdMode::None};
constexpr std::array<AdMode, 3> kNone{AdMode::None, AdMode::None, AdMode::None};

// Each row starts from a fresh screen and states the whole outcome of one tap: what pops up, what
// is charged, whether the free draw's time moves and what is reported. The rows differ in small
// steps, such as 200 and 199 gems, so that a change in the order of payment shows up as a
// particular row.
TEST_F(ChestsTest, EachOpeningIsPaidByTheFirstOfFreeDrawTicketAndPrice) {
  enum class Shows { Chest, Gold, Gems, Nothing };
  const struct {
    const char* name;
    bool gem;
    int32_t gold, gems, tickets;
    bool freeDue, freeAds;
    std::array<AdMode, 3> networks;
    int videos;  // shown by the tap
    Shows shows;
    int32_t goldAfter, gemsAfter, ticketsAfter;
    bool dueMoves;  // the free draw's time moves to a day (a week) from the draw
    bool isFree;
  } cases[] = {
      {"gold at its price", false, 10000, 0, 0, false, false, kWatch, 0, Shows::Chest, 0, 0, 0, false, false},
      {"gold one short", false, 9999, 500, 0, false, false, kWatch, 0, Shows::Gold, 9999, 500, 0, false, false},
      {"gold free by a video", false, 50000, 0, 0, true, false, kWatch, 1, Shows::Chest, 50000, 0, 0, true, true},
      {"gold free, no-ads", false, 0, 0, 0, true, true, kWatch, 0, Shows::Chest, 0, 0, 0, true, true},
      {"gold free, no video ready", false, 0, 0, 0, true, false, kNone, 0, Shows::Chest, 0, 0, 0, true, true},
      {"gold free, video skipped", false, 0, 0, 0, true, false, kSkip, 1, Shows::Nothing, 0, 0, 0, false, false},
      {"gems at the price", true, 0, 200, 0, false, false, kWatch, 0, Shows::Chest, 0, 0, 0, false, false},
      {"gems one short", true, 50000, 199, 0, false, false, kWatch, 0, Shows::Gems, 50000, 199, 0, false, false},
      {"a ticket instead of too few gems", true, 0, 150, 1, false, false, kWatch, 0, Shows::Chest, 0, 150, 0, false,
       false},
      {"a ticket before enough gems", true, 0, 500, 2, false, false, kWatch, 0, Shows::Chest, 0, 500, 1, false, false},
      {"gems free by a video", true, 0, 500, 2, true, false, kWatch, 1, Shows::Chest, 0, 500, 2, true, true},
      {"gems free, no-ads", true, 0, 0, 0, true, true, kWatch, 0, Shows::Chest, 0, 0, 0, true, true},
      {"gems free, no video ready", true, 0, 0, 0, true, false, kNone, 0, Shows::Chest, 0, 0, 0, true, true},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.name);
    reset();
    setPlayer(k.gold, k.gems, 20, k.freeAds);
    setTickets(k.tickets);
    const char* key = k.gem ? "nextR" : "nextN";
    // A negative offset puts the free draw's time in the past, so it is due; 3600 puts it ahead,
    // so it is not. This has to be stored before the screen opens, as do the balances, tickets and
    // ad modes.
    setDue(key, k.freeDue ? -5 : 3600);
    ads().setModes(k.networks);
    openSettled();
    // Recording starts once the screen has settled, so what is counted below comes from the tap
    // and not from opening the shop.
    vel::AnalyticsRecorder events(*engine);
    const std::size_t before = owned();
    const std::string dueBefore = prefText(key);
    tap(k.gem ? "buttonOpenGemChest" : "buttonOpenGoldChest");
    EXPECT_EQ(videoShows(), k.videos);
    // Taken before the video has run its course. The draw itself may come up to two seconds later,
    // which is why the check on the next free time allows three seconds.
    const vel::DateTime drawnAt = localNow();
    // The chest opens only after the video ends, so the popups are checked once it has had time to
    // finish.
    if (k.videos > 0) runFor(2);
    EXPECT_EQ(up("popupOpenChest"), k.shows == Shows::Chest);
    EXPECT_EQ(up("popupCostInsufficient"), k.shows == Shows::Gold || k.shows == Shows::Gems);
    if (k.shows == Shows::Gold || k.shows == Shows::Gems) {
      EXPECT_EQ(up("textInsufficientGold"), k.shows == Shows::Gold);
      EXPECT_EQ(up("textInsufficientGem"), k.shows == Shows::Gems);
      if (k.shows == Shows::Gems) { EXPECT_EQ(textOf("textInsufficientGemValue"), "200"); }
    }
    // A refusal or a skipped video must leave the owned list at its old length; an opened chest
    // adds exactly one item.
    EXPECT_EQ(owned(), before + (k.shows == Shows::Chest ? 1 : 0));
    EXPECT_EQ(player().gold, k.goldAfter);
    EXPECT_EQ(player().gem, k.gemsAfter);
    EXPECT_EQ(tickets(), k.ticketsAfter);
    if (k.dueMoves) {
      const auto next = due(key);
      ASSERT_TRUE(next);
      // Converts the gap to days, so the same check serves both chests: about 1 for gold and about
      // 7 for gems. Counting from the old due time instead of the draw would be five seconds short
      // and fail.
      const double days = vel::secondsBetween(*next, drawnAt) / 86400;
      EXPECT_NEAR(days, k.gem ? 7 : 1, 3.0 / 86400) << "from the moment of the draw";
    } else {
      // The stored text is compared whole: a paid, ticketed, refused or skipped opening may not
      // rewrite the free draw's time.
      EXPECT_EQ(prefText(key), dueBefore);
    }
    const auto sent = events.named("chest");
    ASSERT_EQ(sent.size(), k.shows == Shows::Chest ? 1u : 0u);
    if (!sent.empty()) {
      // The drawn item is the last of the saved list, since a grant appends. The event's grade has
      // to match it.
      const ItemOwn got = SaveSystem::LoadItemOwn().itemOwn.back();
      EXPECT_EQ(sent[0].values, (vel::AnalyticsValues{{"type", std::string(k.gem ? "gem" : "gold")},
                                                       {"grade", got.grade},
                                                       {"isFree", k.isFree}}));
      // Only openings that used a ticket reach this check. With two tickets at the start the label
      // must read "Free x1" straight away, without reopening the shop.
      if (k.tickets > 0 && !k.freeDue) { EXPECT_EQ(textOf("GemChestTicketText"), "Free x" + std::to_string(k.ticketsAfter)); }
    }
  }
}

// Calls the opening directly, without the button's own handling before it, to show that payment is
// decided again at the moment of the grant. Both balances are one short, 9999 gold and 199 gems,
// so it has to end in the refusal popup with the player's record untouched.
TEST_F(ChestsTest, AGrantThatNothingPaysForAnyMoreDrawsNothing) {
  for (const bool gem : {false, true}) {
    SCOPED_TRACE(gem ? "gem" : "gold");
    reset();
    setPlayer(9999, 199);
    C& c = openSettled();
    vel::AnalyticsRecorder events(*engine);
    const PlayerData before = player();
    if (gem)
      c.executeOpenGemChest();
    else
      c.executeOpenGoldenChest();
    // Two is the number of items a fresh fixture starts with, so nothing was added.
    EXPECT_EQ(owned(), 2u);
    EXPECT_EQ(player().gold, before.gold);
    EXPECT_EQ(player().gem, before.gem);
    EXPECT_FALSE(up("popupOpenChest"));
    EXPECT_TRUE(up("popupCostInsufficient"));
    EXPECT_EQ(up("textInsufficientGem"), gem);
    EXPECT_TRUE(events.named("chest").empty());
  }
}

TEST_F(ChestsTest, ASecondGrantOfOneVideoCannotTakeTheBalanceBelowZero) {
  setPlayer(10000, 0);
  setDue("nextN", -5);
  C& c = openSettled();
  // Three grants in one frame: the free draw, then the price, then nothing left.
  c.executeOpenGoldenChest();
  c.executeOpenGoldenChest();
  c.executeOpenGoldenChest();
  // Two starting items plus two draws. The free one leaves the 10000 gold alone, the second spends
  // all of it, and the third finds 0 and is refused rather than going to -10000.
  EXPECT_EQ(owned(), 4u);
  EXPECT_EQ(player().gold, 0);
  step();
  EXPECT_FALSE(chests().isFreeNormalDraw);
}

TEST_F(ChestsTest, AGradeWithNothingToDrawAndAnUnknownChestGrantAndChargeNothing) {
  // Both balances are far above the prices, so a refusal below cannot come from a lack of gold or
  // gems.
  setPlayer(50000, 5000);
  openSettled();
  vel::LogCapture log;
  // The failure is reported by the return value and the log, and must come before anything is
  // granted or charged.
  EXPECT_FALSE(chests().processDraw("6", "gold"));
  EXPECT_TRUE(log.contains("no item of grade 6 to draw"));
  EXPECT_EQ(chests().openChest("silver"), EngineShop::Opening::Failed);
  EXPECT_EQ(owned(), 2u);
  EXPECT_EQ(player().gold, 50000);
  EXPECT_EQ(player().gem, 5000);
  EXPECT_FALSE(up("popupOpenChest"));
}

// Covers both routes of a free draw, behind a video and at once. The 50000 gold is there on
// purpose: if the second tap went through as a priced opening, the player would own four items and
// have 40000 gold left.
TEST_F(ChestsTest, ADoubleTapOnAFreeChestOpensItOnce) {
  for (const auto& networks : {kWatch, kNone}) {
    reset();
    setPlayer(50000, 0);
    setDue("nextN", -5);
    ads().setModes(networks);
    openSettled();
    tap("buttonOpenGoldChest");
    tap("buttonOpenGoldChest");
    runFor(2);
    EXPECT_EQ(owned(), 3u);
    EXPECT_EQ(player().gold, 50000);
  }
}

// Makes the item's save fail and then looks at what reached the disk. The free draw must already
// be spent there: in the opposite order, a stop between the two writes would leave the item saved
// and the draw still due, to be taken again.
TEST_F(ChestsTest, AFreeDrawIsUsedUpInThePreferenceFileBeforeItsItemIsSaved) {
  const std::filesystem::path prefsFile = file("preferences.txt");
  ASSERT_TRUE(vel::prefs().open(prefsFile).ok());
  // The last argument turns ads off, so the draw runs inside the tap itself and the save error can
  // come out of it.
  setPlayer(0, 0, 20, true);
  setDue("nextN", -5);
  openSettled();
  const std::string itemsBefore = readBytes(file("item.wps"));
  // Fails writes to the item file alone, so the preference file can still be written.
  vel::setWriteFaultHook([](const std::filesystem::path& p, vel::WriteStep) { return p.filename() == "item.wps"; });
  EXPECT_THROW(tap("buttonOpenGoldChest"), SaveFileError);
  // The hook is global, so it has to be removed before later code writes an item file.
  vel::setWriteFaultHook(nullptr);
  EXPECT_EQ(readBytes(file("item.wps")), itemsBefore);
  const std::string written = readBytes(prefsFile);
  const std::string line = "str nextN=" + vel::formatDateText(localNow().addDays(1));
  // The last three characters of the expected date are left out of the search, so a clock that
  // moved on slightly between the draw and this line does not fail the test.
  EXPECT_NE(written.find(line.substr(0, line.size() - 3)), std::string::npos) << written;
  vel::prefs().close();
}

TEST_F(ChestsTest, TheChestPopupShowsTheItemAndItsGradeAndOpensItsCloseButtonAtThreeSeconds) {
  setPlayer(0, 5000);
  openSettled();
  tap("buttonOpenGemChest");
  const double opened = now();
  const ItemOwn got = SaveSystem::LoadItemOwn().itemOwn.back();
  // The look is dereferenced unchecked, so each grade a gem chest can draw needs an entry.
  const ChestRules::GradeLook& look = *ChestRules::gradeLook(got.grade);
  EXPECT_EQ(textOf("textItemName"), got.name);
  EXPECT_EQ(textOf("textItemGrade"), look.label);
  EXPECT_EQ(component<vel::Text>("textItemGrade").colour, look.colour);
  EXPECT_EQ(component<vel::Text>("textItemName").colour, look.colour);
  EXPECT_EQ(component<vel::Text>("textItemName").colour.a, 1.0f);
  EXPECT_NE(component<vel::Image>("itemGetImage").sprite, nullptr);
  EXPECT_EQ(component<vel::Image>("itemBackground").sprite,
            vel::sprites().find(ScreenSpritePaths::shopSprite(look.background)));
  EXPECT_EQ(component<vel::Image>("itemLight").sprite, vel::sprites().find(ScreenSpritePaths::shopSprite(look.light)));
  // Each chest has its own bool on the shared animator: "isOpen" for the gem chest, "isOpenGold"
  // for the gold one. Setting both would mix the two shows.
  EXPECT_TRUE(component<vel::Animator>("animatorChestOpen").getBool("isOpen"));
  EXPECT_FALSE(component<vel::Animator>("animatorChestOpen").getBool("isOpenGold"));
  for (const char* a : {"itemLight", "itemGetImage", "textItemName", "textItemGrade", "itemNameBackground"})
    EXPECT_TRUE(component<vel::Animator>(a).getBool("isOpen")) << a;
  EXPECT_EQ(plays("chestOpen"), 1);
  EXPECT_TRUE(shown("lightBlink"));
  EXPECT_FALSE(shown("lightSpread"));

  // Times are checked 0.02 seconds either side of a boundary, which leaves room for the frame it
  // falls in. The blink gives way to the spread at 1.5 seconds, and the close button comes up at
  // 3.
  runTo(opened + 1.48);
  EXPECT_TRUE(shown("lightBlink"));
  EXPECT_FALSE(shown("lightSpread"));
  runTo(opened + 1.52);
  EXPECT_FALSE(shown("lightBlink"));
  EXPECT_TRUE(shown("lightSpread"));
  runTo(opened + 2.98);
  EXPECT_FALSE(up("buttonCloseOpen"));
  runTo(opened + 3.02);
  EXPECT_TRUE(up("buttonCloseOpen"));

  clearSounds();
  tap("buttonCloseOpen");
  EXPECT_EQ(plays("clickButton"), 1);
  EXPECT_FALSE(up("popupOpenChest"));
  EXPECT_FALSE(up("buttonCloseOpen"));
  // Closing has to clear both bools, whichever chest was opened, together with the five item
  // animators and both lights, so the next opening does not start from a finished show.
  for (const char* p : {"isOpen", "isOpenGold"}) EXPECT_FALSE(component<vel::Animator>("animatorChestOpen").getBool(p));
  for (const char* a : {"itemLight", "itemGetImage", "textItemName", "textItemGrade", "itemNameBackground"})
    EXPECT_FALSE(component<vel::Animator>(a).getBool("isOpen")) << a;
  EXPECT_FALSE(shown("lightBlink"));
  EXPECT_FALSE(shown("lightSpread"));
  EXPECT_FALSE(up("popupTutorialGoToStatus")) << "past the tutorial";
}

TEST_F(ChestsTest, TheGoldChestOpensWithItsOwnAnimatorBool) {
  setPlayer(10000, 0);
  openSettled();
  tap("buttonOpenGoldChest");
  EXPECT_TRUE(component<vel::Animator>("animatorChestOpen").getBool("isOpenGold"));
  EXPECT_FALSE(component<vel::Animator>("animatorChestOpen").getBool("isOpen"));
}

TEST_F(ChestsTest, TheTopGradesAskForARating) {
  // Rolls from the game stream: open chests until each kind has drawn its top grade once.
  for (const bool gem : {false, true}) {
    SCOPED_TRACE(gem ? "gem" : "gold");
    reset();
    // Enough for far more than 300 openings of either chest, so a draw in the loop never stops at
    // a refusal.
    setPlayer(10000000, 10000000);
    C& c = openSettled();
    const char* top = gem ? "5" : "4";
    bool asked = false;
    // The draw is random, so the loop needs a generous limit. At 10% for gold the chance of 300
    // misses is about 2 in 10^14, and at 7% for gems about 4 in 10^10.
    for (int i = 0; i < 300 && !asked; ++i) {
      // Cleared before each opening, so a 1 afterwards comes from this draw and not from an
      // earlier one.
      setPrefInt(PrefKey::showRate, 0);
      if (gem)
        c.executeOpenGemChest();
      else
        c.executeOpenGoldenChest();
      const std::string grade = SaveSystem::LoadItemOwn().itemOwn.back().grade;
      EXPECT_EQ(prefInt(PrefKey::showRate), grade == top ? 1 : 0) << grade;
      EXPECT_LE(SaveSystem::LoadItemOwn().itemOwn.back().itemId, 118);
      asked = grade == top;
    }
    EXPECT_TRUE(asked);
  }
}

TEST_F(ChestsTest, TheFirstGemChestOfTheTutorialMovesItToStepThree) {
  for (const bool gem : {false, true}) {
    SCOPED_TRACE(gem ? "gem" : "gold");
    reset();
    setPlayer(10000, 200);
    // Opens the shop at tutorial step 2. The lines after it set by hand the state in which the
    // dialog is over and the draw popup is showing, so the test need not play through the chat.
    C& c = open(2);
    c.chatSeq = 5;  // the dialog done
    C::setScale(c.popupTutorialDialog, 0);
    C::setScale(c.popupTutorialDialogCover, 0);
    C::setScale(c.popupTutorialDraw, 1);
    runTo(0.6);
    vel::AnalyticsRecorder events(*engine);
    tap(gem ? "buttonOpenGemChest" : "buttonOpenGoldChest");
    ASSERT_TRUE(up("popupOpenChest"));
    // Only the gem chest moves the tutorial on. A gold chest still opens, but the step stays at 2,
    // the draw popup stays up and no tutorial event is sent.
    EXPECT_EQ(prefInt(PrefKey::tutorialSeq), gem ? 3 : 2);
    EXPECT_EQ(up("popupTutorialDraw"), !gem);
    const auto sent = events.named("tutorial");
    ASSERT_EQ(sent.size(), gem ? 1u : 0u);
    if (gem) { EXPECT_EQ(sent[0].values, (vel::AnalyticsValues{{"step", std::string("7")}})); }
    // Just past the 3 seconds after which the close button can be tapped.
    runFor(3.1);
    tap("buttonCloseOpen");
    EXPECT_EQ(up("popupTutorialGoToStatus"), gem);
    if (gem) { EXPECT_EQ(textOf("texTutorClickStatus"), "Congratulation!\nNow let's learn to equip it."); }
  }
}

TEST_F(ChestsTest, TheEKeyShakesTheBackdropAndPutsItHomeAgain) {
  openSettled();
  vel::GameObject& backdrop = object("shopBackdrop");
  ASSERT_NE(backdrop.getComponent<CameraScript>(), nullptr);
  const vel::Vec3 home = backdrop.transform().position();
  input().keyDown("e");
  // One frame with the key held is enough to start the shake.
  step();
  input().keyUp("e");
  const vel::Vec3 shaken = backdrop.transform().position();
  // The offset is not fixed, so movement on either axis will do; the depth must hold at -5
  // meanwhile.
  EXPECT_TRUE(shaken.x != home.x || shaken.y != home.y);
  EXPECT_EQ(shaken.z, -5);
  runFor(0.4);
  // Compared exactly, so a shake that left even a small drift behind would fail.
  EXPECT_EQ(backdrop.transform().position(), home);
}

}  // namespace
