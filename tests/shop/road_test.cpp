// Whole visits: a new player's first shop visit through the tutorial's chest, and a
// due free gold draw through the stand-in videos.
#include <gtest/gtest.h>

#include "services/ad_simulation.h"
#include "tests/shop/shop_fixture.h"

namespace {

using namespace shoptest;
using sdk::AdMode;

// Plays two longer visits from seeded saves to the resulting balances, items and timers. The first
// enters from the quest screen and follows the tutorial through its dialog, gem gift and chest.
// The second sets the mode of each simulated ad network before the tap and checks whether a due
// gold draw opens, waits for a video or stays due.
class RoadTest : public ShopTest {
 public:
  sdk::AdSimulation& ads() { return engine->service<sdk::AdSimulation>(); }
  // Steps until isType clears and only then taps, so that each call moves the dialog on by one
  // line.
  void dialogNext() {
    while (shop().isType) step();
    tap("buttonDialog");
  }
};

TEST_F(RoadTest, ANewPlayerIsGivenTheGemsOfTheTutorialAndOpensTheGemChestWithThem) {
  // This visit does not go through open(), so it has to seed the day itself to keep a daily reset
  // from falling due.
  setPrefInt(PrefKey::nowDay, localNow().day());
  setPrefInt(PrefKey::tutorialSeq, 2);
  setPlayer(0, 0);
  setPrefText(PrefKey::previousScreen, "stage");
  load("QuestScene");
  tap("ButtonShop");
  step();
  ASSERT_TRUE(inShop());
  mark();
  EXPECT_TRUE(up("popupTutorialDialog"));
  for (int i = 0; i < 3; ++i) dialogNext();
  EXPECT_EQ(player().gem, 250);
  EXPECT_TRUE(up("popupTutorialDraw"));
  runTo(0.6);
  EXPECT_EQ(textOf("textOpenGemChestPrice"), "200");
  tap("buttonOpenGemChest");
  EXPECT_TRUE(up("popupOpenChest"));
  // The 250 gems from the dialog less the chest's price of 200.
  EXPECT_EQ(player().gem, 50);
  // Two starter items and the one drawn.
  EXPECT_EQ(owned(), 3u);
  EXPECT_EQ(prefInt(PrefKey::tutorialSeq), 3);
  EXPECT_FALSE(up("popupTutorialDraw"));
  runFor(3.1);
  tap("buttonCloseOpen");
  EXPECT_TRUE(up("popupTutorialGoToStatus"));
  pressBack();
  EXPECT_EQ(scene().name(), "WorldScene");
  EXPECT_EQ(prefText(PrefKey::previousScreen), "shop");
}

TEST_F(RoadTest, ADueFreeGoldDrawThroughTheStandInVideos) {
  struct Case {
    const char* name;
    std::array<AdMode, 3> networks;
    bool freeAds;
    int shows;
    bool opens;
  };
  const Case cases[] = {
      {"watched", {AdMode::Watch, AdMode::Watch, AdMode::Watch}, false, 1, true},
      {"skipped on the network that shows", {AdMode::None, AdMode::Skip, AdMode::Watch}, false, 1, false},
      {"no network ready", {AdMode::None, AdMode::None, AdMode::None}, false, 0, true},
      {"no-ads", {AdMode::Watch, AdMode::Watch, AdMode::Watch}, true, 0, true},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    reset();
    setPlayer(3000, 0, 20, k.freeAds);
    // Due for a minute already, so the tap takes the free draw and the 3000 gold must stay whole.
    setDue(PrefKey::nextN, -60);
    ads().setModes(k.networks);
    openSettled();
    tap("buttonOpenGoldChest");
    int shows = 0;
    for (int n = 1; n <= 3; ++n) shows += ads().counts(n).videoShows;
    EXPECT_EQ(shows, k.shows);
    if (k.shows == 0) { EXPECT_TRUE(up("popupOpenChest")) << "at the tap"; }
    const vel::DateTime drawnAt = localNow();
    runFor(2);
    EXPECT_EQ(up("popupOpenChest"), k.opens);
    EXPECT_EQ(owned(), k.opens ? 3u : 2u);
    EXPECT_EQ(player().gold, 3000) << "nothing charged";
    if (k.opens) {
      const double days = vel::secondsBetween(*vel::parseDateText(prefText(PrefKey::nextN)), drawnAt) / 86400;
      // drawnAt is taken before the two seconds run, so a draw after the video can set its next
      // time up to 2 s later than a day from it; 3 s of slack covers that.
      EXPECT_NEAR(days, 1, 3.0 / 86400);
      EXPECT_FALSE(chests().isFreeNormalDraw);
      EXPECT_NE(textOf("textGoldDrawTimer").find("Free: 23:59:"), std::string::npos) << textOf("textGoldDrawTimer");
    } else {
      // A skipped video must not use up the draw: the flag and the label stay as they were, and no
      // item is added.
      EXPECT_TRUE(chests().isFreeNormalDraw) << "still due";
      EXPECT_EQ(textOf("textGoldDrawTimer"), "1x Free!");
    }
  }
}

}  // namespace
