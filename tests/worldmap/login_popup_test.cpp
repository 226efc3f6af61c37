// The login calendar as a player meets it on arrival from the title: the day it
// claims and what that pays and shows, the week set, the doubling by a video (once),
// the ads-not-ready road and the back key, and a new cycle after day 7.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/item_sprite_paths.h"
#include "data/localization_data.h"
#include "engine/base/files.h"
#include "engine/render/sprite_registry.h"
#include "services/ad_simulation.h"
#include "tests/worldmap/world_fixture.h"
#include "title/cover_scene.h"
#include "worldmap/pop_up_login.h"
#include "worldmap/world_layout.h"

namespace {

using sdk::AdMode;
using worldtest::C;
using worldtest::WorldTest;

// The path is dereferenced unchecked, so the item id must be one that has an icon.
vel::SpriteRef icon(int32_t item) { return vel::sprites().find(*ItemSpritePaths::itemSpritePath(item, "icon")); }
vel::SpriteRef spriteOn(vel::GameObject* o) { return o->getComponent<vel::Image>()->sprite; }
// A null object counts as not shown, and activeInHierarchy makes an object under a hidden parent
// count as hidden too.
bool shownObject(vel::GameObject* o) { return o && o->activeInHierarchy(); }

// Days 1..d-1 claimed and day d claimable (claimable 0: days 1..d claimed), the rest locked.
RewardData calendar(int d, int32_t last = 1) {
  // Value-initialised to 0, the state of a locked day; 1 is claimable and 2 is claimed.
  int32_t v[7] = {};
  // For d = 3 this gives 2, 2, 1, 0, 0, 0, 0, and with last = 2 it gives 2, 2, 2, 0, 0, 0, 0.
  for (int i = 0; i < 7; ++i) v[i] = i + 1 < d ? 2 : (i + 1 == d ? last : 0);
  return RewardData(v[0], v[1], v[2], v[3], v[4], v[5], v[6]);
}
RewardData claimableDay(int d) { return calendar(d); }
RewardData claimedThrough(int d) { return calendar(d, 2); }

class LoginPopup : public WorldTest {
 public:
  // Arrives from the title with this calendar and week set, no daily reset due.
  popUpLogin& arriveWith(const RewardData& calendar, int32_t seq, bool noAds = false) {
    // Everything up to setPlayer has to be stored before the arrival, because the map claims the
    // day while it starts up and reads these values then.
    setPrefInt(PrefKey::nowDay, localNow().day());
    setPrefInt(PrefKey::loginRewardSeq, seq);
    SaveSystem::saveRecord(calendar);
    SaveSystem::LoadItemOwn();
    setPlayer(20, false, noAds);
    arrive("cover", 5);
    step();
    popUpLogin* p = map().popupLoginRewardList.find<popUpLogin>();
    // A fatal gtest assertion needs a function returning void, so a missing calendar is reported
    // by an exception here.
    if (!p) throw std::logic_error("no login calendar");
    return *p;
  }
  // Writes the seven ticks as a string of 1 and 0, so that one comparison covers them all: three
  // claimed days read "1110000".
  std::string ticks(const popUpLogin& p) {
    std::string out;
    for (vel::GameObject* t : {p.checklistLogin1, p.checklistLogin2, p.checklistLogin3, p.checklistLogin4,
                               p.checklistLogin5, p.checklistLogin6, p.checklistLogin7})
      out += shownObject(t) ? '1' : '0';
    return out;
  }
  sdk::AdSimulation& ads() { return engine->service<sdk::AdSimulation>(); }
};

// The arrival itself claims the day, so there is no tap here: the record, the payment and the
// success panel are checked right after arriveWith returns.
TEST_F(LoginPopup, EachDayWritesItsRecordPaysItsRewardAndShowsItsLine) {
  enum Line { Gold, Gem, Item, Ticket };
  const struct {
    int day;
    Line line;
    const char* text;
    int32_t gold, gems, tickets;
    int32_t itemOfSet1, itemOfSet4;  // -1: none
    bool doubleable;
  } cases[] = {
      {1, Gold, "1.000 Golds", 1000, 0, 0, -1, -1, true},
      {2, Gem, "20 Gems", 0, 20, 0, -1, -1, true},
      {3, Item, "", 0, 0, 0, 18, 58, false},
      {4, Gold, "5.000 Golds", 5000, 0, 0, -1, -1, true},
      {5, Gem, "100 Gems", 0, 100, 0, -1, -1, true},
      {6, Item, "", 0, 0, 0, 20, 55, false},
      {7, Ticket, "", 0, 0, 1, -1, -1, false},
  };
  // Two different week sets show that the items of days 3 and 6 depend on the set, while the money
  // days and the ticket do not.
  for (const int32_t seq : {1, 4}) {
    for (const auto& k : cases) {
      SCOPED_TRACE("day " + std::to_string(k.day) + ", week set " + std::to_string(seq));
      reset();
      // Taken after the reset and before the arrival, so the differences below are exactly what
      // the claim paid.
      const PlayerData before = SaveSystem::LoadPlayer();
      popUpLogin& p = arriveWith(claimableDay(k.day), seq);
      const PlayerData after = SaveSystem::LoadPlayer();
      C& c = map();
      EXPECT_EQ(SaveSystem::LoadReward(), claimedThrough(k.day));
      EXPECT_EQ(after.gold - before.gold, k.gold);
      EXPECT_EQ(after.gem - before.gem, k.gems);
      EXPECT_EQ(SaveSystem::LoadConsume().item1, k.tickets);
      const auto owned = SaveSystem::LoadItemOwn().itemOwn;
      const int32_t item = seq == 1 ? k.itemOfSet1 : k.itemOfSet4;
      // Two items are owned without a reward and three with one. The check is fatal because the
      // next lines read the last element as the new item.
      ASSERT_EQ(owned.size(), item < 0 ? 2u : 3u);
      if (item >= 0) {
        EXPECT_EQ(owned.back().itemId, item);
        EXPECT_EQ(owned.back().id, 2);
        EXPECT_FALSE(owned.back().isEquip);
        EXPECT_EQ(spriteOn(p.loginRewardSucessItem), icon(item));
        // The type icon follows the day: day 3 gives a shield and day 6 a ball.
        EXPECT_EQ(spriteOn(p.loginRewardSucessItemType), k.day == 3 ? c.iconShield : c.iconBall);
      }
      EXPECT_TRUE(shownObject(p.popupLoginSuccess));
      EXPECT_EQ(shownObject(p.loginRewardSucessGold), k.line == Gold);
      EXPECT_EQ(shownObject(p.loginRewardSucessGem), k.line == Gem);
      EXPECT_EQ(shownObject(p.loginRewardSucessItemGrade), k.line == Item);
      EXPECT_EQ(shownObject(p.loginRewardSucessFreeTicket), k.line == Ticket);
      if (k.line == Gold) {
        EXPECT_EQ(p.textLoginSucessGetGold->text, k.text);
      }
      if (k.line == Gem) {
        EXPECT_EQ(p.textLoginSucessGetGem->text, k.text);
      }
      // Day 3 expects "111" followed by "0000": the day just claimed is already ticked.
      EXPECT_EQ(ticks(p), std::string(static_cast<std::size_t>(k.day), '1') + std::string(7 - k.day, '0'));
      // Gold and gem days can be doubled; on item and ticket days the video button is drawn
      // disabled.
      EXPECT_EQ(p.enableLoginRewardDouble, k.doubleable);
      EXPECT_EQ(spriteOn(p.buttonLoginRewardAds),
                k.doubleable ? WorldLayout::popupPicture("buttonVideo") : c.buttonDisable);
      // On an item day the register reads "no" even though the success panel is open; the other
      // days set the panel's own value.
      EXPECT_EQ(c.popup, k.line == Item ? "no" : "popupLoginRewardSuccess");
      EXPECT_EQ(c.rewardLoginDayNumber, k.day);
      EXPECT_EQ(textOf("TextGold"), std::to_string(after.gold)) << "the header";
    }
  }
}

TEST_F(LoginPopup, TheWeekSetShowsItsPiecesBodyAndCaption) {
  const struct {
    int32_t seq;
    int32_t shield, ball, soul1, soul2;
    const char* set;
    const char* caption;
  } cases[] = {
      {1, 18, 20, 8, 17, "slime", "loginRewardSetSlime"},
      {2, 31, 28, 13, 25, "mushroom", "loginRewardSetMushroom"},
      {3, 41, 38, 44, 46, "fish", "loginRewardSetFish"},
      {4, 58, 55, 61, 63, "worm", "loginRewardSetWorm"},
      {5, 71, 68, 74, 76, "seal", "loginRewardSetSeal"},
      {6, 88, 85, 91, 93, "ghost", "loginRewardSetGhost"},
      {7, 109, 106, 112, 114, "mole", "loginRewardSetMole"},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.seq);
    reset();
    // Day 1 pays gold, yet all pieces of the week set must be on view, so the display depends on
    // the set and not on the day claimed.
    popUpLogin& p = arriveWith(claimableDay(1), k.seq);
    EXPECT_EQ(spriteOn(p.item3rd), icon(k.shield));
    EXPECT_EQ(spriteOn(p.shieldView), icon(k.shield));
    EXPECT_EQ(spriteOn(p.item6rd), icon(k.ball));
    EXPECT_EQ(spriteOn(p.ballView), icon(k.ball));
    EXPECT_EQ(spriteOn(p.soul1View), icon(k.soul1));
    EXPECT_EQ(spriteOn(p.soul2View), icon(k.soul2));
    EXPECT_EQ(spriteOn(p.armorView), vel::sprites().find(ItemSpritePaths::setArmorSpritePath(k.set)));
    // Makes sure that the set has a picture of its own, as a picture shared with the base armour
    // would pass the line above.
    EXPECT_NE(spriteOn(p.armorView), vel::sprites().find(ItemSpritePaths::setArmorSpritePath("base")));
    EXPECT_EQ(p.loginArmorSet->text, LocalizationData::getText(k.caption));
    EXPECT_TRUE(drawn(p.loginArmorSet));
  }
  // The loop compares the caption with the same lookup the test makes, so one text is spelled out
  // here to prove that the lookup yields the real words and the line break.
  EXPECT_EQ(LocalizationData::getText("loginRewardSetSlime"), "Equip All Slime\nItem Set!");
}

// Both roads must end the same: the no-ads player is paid at once, the other after one video, and
// neither can double twice.
TEST_F(LoginPopup, AVideoOrNoAdsDoublesAMoneyDayOnce) {
  for (const bool noAds : {true, false}) {
    SCOPED_TRACE(noAds ? "no-ads" : "a paying video");
    reset();
    ads().setModes({AdMode::Watch, AdMode::None, AdMode::None});
    popUpLogin& p = arriveWith(claimableDay(5), 1, noAds);
    // Read after the arrival, so the first 100 gems are already included. The doubling adds
    // another 100, while the panel shows the day's total of 200.
    const int32_t gems = SaveSystem::LoadPlayer().gem;
    tap("buttonLoginRewardAds");
    runFor(2);  // the video plays and pays
    EXPECT_EQ(p.textLoginSucessGetGem->text, "200 Gems");
    EXPECT_EQ(SaveSystem::LoadPlayer().gem, gems + 100);
    EXPECT_EQ(spriteOn(p.buttonLoginRewardAds), map().buttonDisable);
    EXPECT_EQ(p.adMobEngine->whereCategory, "DailyReward");
    EXPECT_EQ(p.adIron->whereCategory, "DailyReward");
    EXPECT_EQ(ads().counts(1).videoShows, noAds ? 0 : 1);
    EXPECT_EQ(textOf("TextGem"), std::to_string(gems + 100));
    tap("buttonLoginRewardAds");
    runFor(2);
    // Calls the reward handler directly, past the disabled button, so the handler itself must
    // remember that the day was already doubled.
    map().RewardLoginDoubleReward();  // a second reward event
    EXPECT_EQ(SaveSystem::LoadPlayer().gem, gems + 100) << "doubled once";
    EXPECT_EQ(ads().counts(1).videoShows, noAds ? 0 : 1);
  }
}

// Walks through the register values: ads-not-ready, then the success panel through OK, then the
// calendar through the back key, then "no" through the back key again.
TEST_F(LoginPopup, WithNoVideoTheAdsNotReadyPopupOpensAndTheBackKeyWalksBackOut) {
  ads().setModes({AdMode::None, AdMode::None, AdMode::None});
  popUpLogin& p = arriveWith(claimableDay(1), 1);
  C& c = map();
  tap("buttonLoginRewardAds");
  EXPECT_TRUE(popupShown(c.popupWaitAds));
  EXPECT_EQ(c.popup, "popupWaitAds");
  // An attempt without a video must not use up the doubling, which is spent only when the reward
  // is paid.
  EXPECT_TRUE(p.enableLoginRewardDouble) << "the player may try again";
  tap("textAdsButtonOK");
  EXPECT_EQ(c.popup, "popupLoginRewardSuccess");
  pressBack();
  EXPECT_FALSE(shownObject(p.popupLoginSuccess));
  EXPECT_EQ(c.popup, "popupLoginRewardList");
  EXPECT_TRUE(popupShown(c.popupLoginRewardList));
  pressBack();
  EXPECT_FALSE(popupShown(c.popupLoginRewardList));
  EXPECT_EQ(c.popup, "no");
}

TEST_F(LoginPopup, TheSuccessPanelsOkAndTheCloseButtonWriteTheRegister) {
  popUpLogin& p = arriveWith(claimableDay(2), 1);
  C& c = map();
  // Drops the sounds made so far, so the count of 2 at the end stands for the OK and the close
  // button.
  clearSounds();
  tap("buttonLoginSuccessOK");
  EXPECT_FALSE(shownObject(p.popupLoginSuccess));
  EXPECT_EQ(c.popup, "popupLoginRewardList");
  tap("buttonCloseLogin");
  EXPECT_FALSE(popupShown(c.popupLoginRewardList));
  EXPECT_EQ(c.popup, "no");
  EXPECT_EQ(plays("clickButton"), 2);
}

// With all seven days claimed, the next day starts over: the week set goes from 7 back to 1, day 1
// is claimed at once and pays 1000 gold.
TEST_F(LoginPopup, AfterDaySevenTheNextDayStartsANewCycleWithTheNextWeekSet) {
  arriveWith(claimableDay(7), 7);
  ASSERT_EQ(SaveSystem::LoadReward(), RewardData(2, 2, 2, 2, 2, 2, 2));
  // Moving the clock makes the stored day differ from today, which is what lets the next arrival
  // claim again.
  setNow(localNow().addDays(1));
  const int32_t gold = SaveSystem::LoadPlayer().gold;
  // Arrives without arriveWith, which would overwrite the calendar, the week set and the stored
  // day that the first arrival left.
  arrive("cover", 5);
  step();
  const popUpLogin* p = map().popupLoginRewardList.find<popUpLogin>();
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(prefInt(PrefKey::loginRewardSeq), 1);
  EXPECT_EQ(SaveSystem::LoadReward(), RewardData(2, 0, 0, 0, 0, 0, 0));
  EXPECT_EQ(SaveSystem::LoadPlayer().gold, gold + 1000);
  EXPECT_EQ(spriteOn(p->shieldView), icon(18)) << "the slime set";
}

// If the payment came first and the record then failed, the same day could be claimed and paid
// again. The test breaks the payment and expects the record to be on disk already.
TEST_F(LoginPopup, TheDayIsRecordedBeforeItIsPaid) {
  // The steps of arriveWith are repeated by hand, because the load has to run inside EXPECT_THROW
  // with the fault already in place.
  setPrefInt(PrefKey::nowDay, localNow().day());
  SaveSystem::saveRecord(claimableDay(4));
  setPlayer(20);
  setPrefText(PrefKey::previousScreen, "cover");
  setPrefInt(PrefKey::tutorialSeq, 5);
  // The hook is global, so a destructor removes it however the test ends; left in place, it would
  // break the saves of later tests.
  struct Unhook {
    ~Unhook() { vel::setWriteFaultHook(nullptr); }
  } unhook;
  // Returning true makes the write fail, here for the player's file alone, so the reward record
  // still gets through.
  vel::setWriteFaultHook([](const std::filesystem::path& path, vel::WriteStep) { return path.filename() == "player.wps"; });
  EXPECT_THROW(load(kWorldScene), SaveFileError);
  EXPECT_EQ(SaveSystem::LoadReward(), claimedThrough(4)) << "the day cannot be claimed again";
}

// Object names are looked up below the calendar's own instance; an empty list of missing names is
// the pass. The component fields are checked separately below.
TEST_F(LoginPopup, TheCalendarHoldsTheObjectsItsFieldsName) {
  popUpLogin& p = arriveWith(claimableDay(1), 1);
  EXPECT_EQ(missingIn(*map().popupLoginRewardList.instance(),
                      {"popupLoginSuccess", "checklistLogin1", "checklistLogin2", "checklistLogin3",
                       "checklistLogin4", "checklistLogin5", "checklistLogin6", "checklistLogin7", "item3rd",
                       "item6rd", "armorView", "shieldView", "ballView", "soul1View", "soul2View", "loginArmorSet",
                       "loginRewardSucessGem", "loginRewardSucessGold", "loginRewardSucessItemGrade",
                       "loginRewardSucessItemType", "loginRewardSucessItem", "loginRewardSucessFreeTicket",
                       "buttonLoginRewardAds", "textLoginSucessGetGem", "textLoginSucessGetGold"}),
            std::vector<std::string>{});
  EXPECT_TRUE(p.tm && p.adMobEngine && p.adUnityEngine && p.adIron && p.itemMasterData);
}

TEST_F(LoginPopup, FromTheTitleOnANewDayTheMapClaimsTheDayAndUpdatesTheHeader) {
  setPrefInt(PrefKey::tutorialSeq, 5);
  // Yesterday's day of the month makes the arrival count as a new day, the opposite of what
  // arriveWith sets up.
  setPrefInt(PrefKey::nowDay, localNow().addDays(-1).day());
  // Day 1 is claimed and day 2 still locked, so the arrival must first unlock day 2 and then claim
  // it.
  SaveSystem::saveRecord(RewardData(2, 0, 0, 0, 0, 0, 0));
  setPlayer(20);
  load(kCoverScene);
  // Nothing is tapped on the title: within 4.5 seconds it leads to the map by itself.
  runTo(4.5);
  ASSERT_TRUE(onMap());
  step();
  EXPECT_TRUE(popupShown(map().popupLoginRewardList));
  EXPECT_EQ(SaveSystem::LoadReward(), RewardData(2, 2, 0, 0, 0, 0, 0));
  EXPECT_EQ(SaveSystem::LoadPlayer().gem, 20);
  // The header must show the amount after the claim, so it has to be refreshed once the gems are
  // paid.
  EXPECT_EQ(textOf("TextGem"), "20");
  EXPECT_EQ(textOf("textLoginSucessGetGem"), "20 Gems");
}

}  // namespace
