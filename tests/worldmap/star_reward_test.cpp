// The star reward popup as a player meets it: which rewards of the location in view
// are open and ticked, what each claim pays and records, which location a claim pays
// when the map moved under the popup, and a claim whose payment cannot be saved.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/item_sprite_paths.h"
#include "engine/base/files.h"
#include "engine/base/prefs.h"
#include "engine/core/analytics.h"
#include "tests/worldmap/world_fixture.h"
#include "worldmap/pop_up_star_reward.h"

namespace {

using worldtest::C;
using worldtest::WorldTest;

// The tests here store star sums and claims, open the reward popup over a location and compare its
// buttons and ticks with what each claim pays. A reward is open when the location's sum reaches
// 20, 40 or 60 and its own preference, such as S2_20, is not set; a claim sets that preference
// before it pays. The helpers buttons and ticks write the three rewards as a string in the order
// 20, 40, 60, so "010" means that only the second is on. Tests keep the popup reference from
// open() and go on using it after closing and reopening.
bool shownObject(const vel::GameObject* o) { return o && o->activeInHierarchy(); }
// Expects an object that carries an Image; of the two helpers only shownObject accepts null.
vel::SpriteRef spriteOn(const vel::GameObject* o) { return o->getComponent<vel::Image>()->sprite; }

class StarReward : public WorldTest {
 public:
  // A location's star counts adding up to `sum`: threes first.
  static void setStarSum(int location, int sum) {
    // The change is made on a loaded copy, so it takes effect only with the saveRecord at the end.
    StageData record = SaveSystem::LoadStage();
    std::vector<int32_t>& stars = record.*(LocationTable::row(location)->stars);
    // A sum of 20 becomes six threes, a two and then zeros; 45 becomes fifteen threes. The lower
    // bound keeps the stages past the sum at 0, and sums above 60 cannot be reached.
    for (int stage = 1; stage <= 20; ++stage)
      stars[static_cast<std::size_t>(stage - 1)] = std::min(3, std::max(0, sum - 3 * (stage - 1)));
    SaveSystem::saveRecord(record);
  }
  // Expects three characters and only ever sets claims: a '0' does not clear one stored earlier.
  static void setClaimed(int location, const char* flags) {  // "110": 20 and 40 claimed
    const int thresholds[] = {20, 40, 60};
    for (int i = 0; i < 3; ++i)
      if (flags[i] == '1') setPrefInt(PrefKey::starReward(location, thresholds[i]), 1);
  }
  // The map with a location in view.
  C& arriveAt(int location) {
    setPlayer(20);
    C& c = arriveSettled();
    viewLocation(location);
    return c;
  }
  // Aims at stage 10, about the middle of the location, and lets a frame pass before stageStar is
  // read. It returns void because ASSERT needs that; a failure ends this helper only, and its
  // caller goes on.
  void viewLocation(int location) {
    bringIntoView(LocationTable::globalStage(location, 10));
    step();
    ASSERT_EQ(map().stageStar, location);
  }
  popUpStarReward& open() {
    tap("buttonStarReward");
    return *map().popupStarReward.find<popUpStarReward>();
  }
  // Returns the popup's flags and checks on the way that each button's sprite agrees with its
  // flag, so one comparison covers state and look.
  std::string buttons(const popUpStarReward& p) {
    std::string out;
    const bool flags[] = {p.isEnableReward20, p.isEnableReward40, p.isEnableReward60};
    int i = 0;
    for (const vel::GameObject* b : {p.starReward20Button, p.starReward40Button, p.starReward60Button}) {
      EXPECT_EQ(spriteOn(b), flags[i] ? map().buttonEnable : map().buttonDisable);
      out += flags[i++] ? '1' : '0';
    }
    return out;
  }
  // Counts a tick only if its parents are active too, as a player would see it.
  static std::string ticks(const popUpStarReward& p) {
    std::string out;
    for (const vel::GameObject* t : {p.checklistStar20Reward, p.checklistStar40Reward, p.checklistStar60Reward})
      out += shownObject(t) ? '1' : '0';
    return out;
  }
};

TEST_F(StarReward, TheLocationsStarsAndClaimsSayWhatIsOpenAndWhatIsTicked) {
  // A tick needs both the claim and the stars: with 19 stars and all three claimed nothing is
  // ticked, with 60 all are. With 45 stars and the first claimed, only the second is still open.
  const struct {
    int sum;
    const char* claimed;
    const char* open;
    const char* ticked;
  } cases[] = {
      {19, "000", "000", "000"}, {20, "000", "100", "000"}, {45, "000", "110", "000"}, {60, "000", "111", "000"},
      {45, "100", "010", "100"}, {19, "111", "000", "000"}, {60, "111", "000", "111"},
  };
  // The badge is a pointer to a member, not a sprite, because it is read from the map of the
  // current row, after reset() and arrival.
  const struct {
    int location;
    const char* title;
    int32_t item;
    vel::SpriteRef C::*badge;
  } locations[] = {
      {1, "Bouncing Grassland Star Reward", 19, &C::iconShield},
      {4, "Scorching Desert Star Reward", 66, &C::iconSoul},
      {6, "Dark Graveyard Star Reward", 87, &C::iconBall},
  };
  for (const auto& l : locations) {
    for (const auto& k : cases) {
      SCOPED_TRACE("location " + std::to_string(l.location) + ", " + std::to_string(k.sum) + " stars, claimed " +
                   k.claimed);
      reset();
      setStarSum(l.location, k.sum);
      setClaimed(l.location, k.claimed);
      C& c = arriveAt(l.location);
      popUpStarReward& p = open();
      EXPECT_EQ(buttons(p), k.open);
      EXPECT_EQ(ticks(p), k.ticked);
      EXPECT_EQ(p.totalStageStarText->text, std::to_string(k.sum));
      EXPECT_EQ(p.starStageNameText->text, l.title);
      const vel::SpriteRef item = vel::sprites().find(*ItemSpritePaths::itemSpritePath(l.item, "icon"));
      EXPECT_EQ(spriteOn(p.starRewardItem), item);
      EXPECT_EQ(spriteOn(p.successItem), item);
      EXPECT_EQ(spriteOn(p.star60Type), c.*l.badge);
      EXPECT_EQ(spriteOn(p.successItemBG), c.boxYellow);
    }
  }
}

TEST_F(StarReward, TwentyStarsPayTenThousandGoldOnce) {
  setStarSum(2, 45);
  arriveAt(2);
  popUpStarReward& p = open();
  const int32_t gold = SaveSystem::LoadPlayer().gold;
  // Set up before the first claim so that it hears every event of this test, including the one the
  // repeated tap must not send.
  vel::AnalyticsRecorder events(*engine);
  clearSounds();
  tap("starReward20Button");
  // The success window is closed so that the next tap goes to the claimed button itself.
  tap("buttonStarSuccessOK");
  tap("starReward20Button");
  EXPECT_EQ(SaveSystem::LoadPlayer().gold, gold + 10000);
  EXPECT_EQ(textOf("TextGold"), std::to_string(gold + 10000));
  // The key is spelled out here, while setClaimed builds it through PrefKey::starReward, so a
  // change in its form would be noticed.
  EXPECT_EQ(prefInt("S2_20"), 1);
  EXPECT_EQ(prefInt("S2_40"), 0);
  EXPECT_EQ(buttons(p), "010");
  EXPECT_EQ(ticks(p), "100");
  EXPECT_EQ(plays("getReward"), 1);
  ASSERT_EQ(events.named("reward").size(), 1u);
  EXPECT_EQ(events.named("reward")[0].values,
            (vel::AnalyticsValues{{"type", std::string("star")}, {"misc", std::int64_t{20}}}));

  const int32_t gems = SaveSystem::LoadPlayer().gem;
  tap("starReward40Button");
  EXPECT_TRUE(shownObject(p.popupSuccessGet));
  EXPECT_TRUE(shownObject(p.success200Gem));
  EXPECT_FALSE(shownObject(p.success10000Gold));
  EXPECT_EQ(SaveSystem::LoadPlayer().gem, gems + 200);
  EXPECT_EQ(prefInt("S2_40"), 1);
  // Index 1, since the recorder still holds the event of the first claim at 0.
  EXPECT_EQ(events.named("reward")[1].values,
            (vel::AnalyticsValues{{"type", std::string("star")}, {"misc", std::int64_t{40}}}));
}

// The new item goes to the end of the list with the old length as its id: with 5 items owned it
// would get id 5. The rewards for 20 and 40 stay open, so the three can be claimed in any order.
TEST_F(StarReward, SixtyStarsInTheCaveGiveTheCyclopSoul) {
  setStarSum(7, 60);
  arriveAt(7);
  popUpStarReward& p = open();
  const std::size_t owned = SaveSystem::LoadItemOwn().itemOwn.size();
  vel::AnalyticsRecorder events(*engine);
  tap("starReward60Button");
  const auto items = SaveSystem::LoadItemOwn().itemOwn;
  ASSERT_EQ(items.size(), owned + 1);
  EXPECT_EQ(items.back().itemId, 117);
  EXPECT_EQ(items.back().id, static_cast<int32_t>(owned));
  EXPECT_FALSE(items.back().isEquip);
  EXPECT_EQ(prefInt("S7_60"), 1);
  EXPECT_EQ(buttons(p), "110");
  EXPECT_EQ(ticks(p), "001");
  EXPECT_TRUE(shownObject(p.successItemBG));
  EXPECT_FALSE(shownObject(p.success200Gem));
  EXPECT_EQ(events.named("reward")[0].values,
            (vel::AnalyticsValues{{"type", std::string("star")}, {"misc", std::int64_t{60}}}));
  tap("starReward60Button");
  EXPECT_EQ(SaveSystem::LoadItemOwn().itemOwn.size(), owned + 1);
}

// The first opening leaves "110" in the popup's fields; the second must recompute them for a
// location with no stars, and a tap on the closed reward must pay nothing.
TEST_F(StarReward, ReopenedAtALocationBelowTwentyNothingIsOpen) {
  setStarSum(2, 45);
  C& c = arriveAt(2);
  popUpStarReward& p = open();
  EXPECT_EQ(buttons(p), "110");
  tap("buttonCloseStarReward");
  EXPECT_EQ(c.popup, "no");
  viewLocation(1);
  open();
  EXPECT_EQ(buttons(p), "000");
  EXPECT_EQ(p.totalStageStarText->text, "0");
  const int32_t gold = SaveSystem::LoadPlayer().gold;
  tap("starReward20Button");
  EXPECT_EQ(SaveSystem::LoadPlayer().gold, gold);
}

TEST_F(StarReward, AClaimPaysTheLocationThePanelShowsAndOnlyWhileItQualifies) {
  setStarSum(2, 45);
  arriveAt(2);
  popUpStarReward& p = open();
  viewLocation(3);  // the map moved under the open popup
  const int32_t gold = SaveSystem::LoadPlayer().gold;
  // Called directly, so the claim runs whether or not the button can be reached after the map has
  // moved.
  p.buttonGet20Reward();
  EXPECT_EQ(prefInt("S2_20"), 1);
  EXPECT_EQ(prefInt("S3_20"), 0) << "the location in view has no stars";
  EXPECT_EQ(SaveSystem::LoadPlayer().gold, gold + 10000);

  // The popup is not refilled after this change, so its flag for 40 still dates from the opening.
  // The claim must read the record again, where 39 is one short.
  setStarSum(2, 39);  // the record no longer reaches 40
  p.buttonGet40Reward();
  EXPECT_EQ(prefInt("S2_40"), 0);
  EXPECT_EQ(SaveSystem::LoadPlayer().gem, 0);
}

// Two different sums are stored at once, so reading the wrong location gives 45 for 21, and adding
// them up gives 66.
TEST_F(StarReward, EachLocationSumsItsOwnStars) {
  setStarSum(2, 45);
  setStarSum(3, 21);
  arriveAt(2);
  popUpStarReward& p = open();
  EXPECT_EQ(p.totalStageStarText->text, "45");
  tap("buttonCloseStarReward");
  viewLocation(3);
  open();
  EXPECT_EQ(p.totalStageStarText->text, "21");
  EXPECT_EQ(textOf("currentStarLocation"), "21/60");
}

TEST_F(StarReward, TheClaimIsInThePreferenceFileBeforeThePayment) {
  const auto prefsFile = file("preferences.txt");
  ASSERT_TRUE(vel::prefs().open(prefsFile).ok());
  // The write hook and the open preference file outlive a test body, so they are released in a
  // destructor, which also runs when an ASSERT leaves early.
  struct Unbind {
    ~Unbind() {
      vel::setWriteFaultHook(nullptr);
      vel::prefs().close();
    }
  } unbind;
  setStarSum(2, 45);
  arriveAt(2);
  popUpStarReward& p = open();
  // Installed only now, because arriveAt itself sets up the player. From here on each write to
  // player.wps fails, and so does the payment.
  vel::setWriteFaultHook([](const std::filesystem::path& path, vel::WriteStep) { return path.filename() == "player.wps"; });
  EXPECT_THROW(p.buttonGet20Reward(), SaveFileError);
  // Reads the file on disk, not the preferences in memory. With the claim stored first, a payment
  // that breaks off cannot be collected a second time.
  EXPECT_NE(readBytes(prefsFile).find("S2_20=1"), std::string::npos);
}

// Uses taps and the back key alone, so each button must really be reachable. The success window is
// closed first, then the back key closes the popup beneath it.
TEST_F(StarReward, TheStarSectionPaysFromTheMap) {
  setStarSum(1, 45);
  C& c = arriveAt(1);
  ASSERT_TRUE(reaches("buttonStarReward"));
  tap("buttonStarReward");
  EXPECT_EQ(c.popup, "popupStarReward");
  EXPECT_TRUE(reaches("starReward20Button"));
  tap("starReward20Button");
  EXPECT_EQ(SaveSystem::LoadPlayer().gold, 100 + 10000);
  EXPECT_TRUE(shown("success10000Gold"));
  tap("buttonStarSuccessOK");
  EXPECT_FALSE(shown("popupSuccessGet"));
  pressBack();
  EXPECT_FALSE(popupShown(c.popupStarReward));
  EXPECT_EQ(c.popup, "no");
}

TEST_F(StarReward, ThePopupHoldsTheObjectsItsFieldsName) {
  arriveAt(1);
  popUpStarReward& p = open();
  // The result lists the names that were not found, so a failure says which objects are absent.
  EXPECT_EQ(missingIn(*map().popupStarReward.instance(),
                      {"starReward20Button", "starReward40Button", "starReward60Button", "checklistStar20Reward",
                       "checklistStar40Reward", "checklistStar60Reward", "starRewardItem", "star60Type",
                       "popupSuccessGet", "success10Gem", "success200Gem", "success10000Gold", "successItemBG",
                       "successItem", "successItemType", "starStageNameText", "totalStageStarText"}),
            std::vector<std::string>{});
  EXPECT_TRUE(p.tm && p.itemMasterData);
}

}  // namespace
