// The quest screen's daily and weekly quests: what each line shows from its counter and
// claimed key, the five claims (each pays once), this week's special item, the header's
// resets before the first frame, the countdowns, the back key, the navigation and the
// sound volumes.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "data/item_sprite_paths.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/core/analytics.h"
#include "tests/title/quest_fixture.h"
#include "title/quest_table.h"

namespace {

using questtest::C;
using questtest::QuestTest;

// The objects and fields of one quest line, in quest-table order.
struct Line {
  const char* progress;
  const char* button;
  const char* checkmark;
  // A pointer to the screen's own flag for this claim, read as c.*line.enabled, which lets one
  // loop check five flags that have separate names.
  bool C::*enabled;
};
// The order has to match the quest table, since the same index picks a line here and a quest
// through quest(i). A swapped entry would compare one quest's counter with another quest's text.
const Line kLines[] = {
    {"textDailyQuestProgress1", "buttonDailyGet1", "checklistDaily1", &C::isEnableDailyReward1},
    {"textDailyQuestProgress2", "buttonDailyGet2", "checklistDaily2", &C::isEnableDailyReward2},
    {"textWeeklyQuestProgress1", "buttonWeeklyGet1", "checklistWeekly1", &C::isEnableWeeklyReward1},
    {"textWeeklyQuestProgress2", "buttonWeeklyGet2", "checklistWeekly2", &C::isEnableWeeklyReward2},
    {"textWeeklyQuestProgress3", "buttonWeeklyGet3", "checklistWeekly3", &C::isEnableWeeklyReward3},
};

const QuestTable::Quest& quest(std::size_t i) { return QuestTable::quests()[i]; }

// Every quest reached and not claimed.
void allClaimable() {
  // Sets each counter exactly to its target and leaves the claimed keys alone, so a caller needs a
  // fresh state from reset() for the quests to be unclaimed.
  for (const QuestTable::Quest& q : QuestTable::quests()) setPrefInt(q.counterKey, q.target);
}

TEST_F(QuestTest, EveryLabelIsFilledFromItsTextKey) {
  C& c = open();
  const std::pair<const char*, const char*> labels[] = {
      {"textTitleDaily", "Daily Quest"},
      {"textTitleWeekly", "Weekly Quest"},
      {"textDailyQuest1", "WIN 5 World Stages"},
      {"textDailyQuest2", "Play 2 Dungeon Stages"},
      {"textWeeklyQuest1", "WIN 20 World Stages"},
      {"textWeeklyQuest2", "Play 10 Dungeon Stages"},
      {"textWeeklyQuest3", "Defeat 15 Rare Monster"},
      {"textButtonDaily1", "Get"},
      {"textButtonWeekly3", "Get"},
      {"textPopUpGetTitle", "You Receive"},
      {"textButtonOK", "OK"},
      {"textAchievementGrassTitle1", "Clear Grassland Stage 5"},
      {"textAchievementForestTitle6", "Beat Cobra Monster"},
      {"textAchievementSnowTitle5", "Beat Walrus Monster"},
      {"textAchievementCaveTitle4", "Clear Cave Stage 140"},
  };
  for (const auto& [name, text] : labels) EXPECT_EQ(textOf(name), text) << name;
  const auto tagged = scene().findGameObjectsWithTag("textGet");
  // One "Get" label for each of the 42 achievement rows.
  EXPECT_EQ(tagged.size(), 42u);
  for (vel::GameObject* o : tagged) EXPECT_EQ(o->getComponent<vel::Text>()->text, "Get");
  for (int row = 0; row < AchievementTable::kRows; ++row) {
    EXPECT_FALSE((c.*C::achievementTitle(row))->text.empty()) << row;
    // Compares addresses, not texts: the screen's field has to be bound to the very object named
    // for that row, which equal texts on two rows would not prove.
    EXPECT_EQ(c.*C::achievementTitle(row), &component<vel::Text>(C::achievementTitleName(row))) << row;
    EXPECT_EQ(c.*C::achievementProgress(row), &component<vel::Text>(C::achievementProgressName(row))) << row;
  }
  // This name is written out by hand, while the loop above takes both sides from the same row
  // helpers, where a shared mistake would cancel out.
  EXPECT_EQ(c.textAchievementRiverProgress3, &component<vel::Text>("textAchievementRiverProgress3"));
  for (vel::SpriteRef s : {c.buttonDisable, c.buttonEnable, c.typeBall, c.typeSoul, c.typeShield})
    EXPECT_NE(s, nullptr);
}

TEST_F(QuestTest, EachQuestShowsItsCounterAsStoredAndIsClaimableOnlyWhenReachedAndUnclaimed) {
  struct Case {
    // For a target of 5, the value 1 gives a counter of 4, 0 gives 5 and -2 gives 7, so the same
    // cases fit quests with different targets.
    int32_t belowTarget;  // the counter: target - this
    int32_t claimed;
    bool enabled;
    bool checkmark;
  };
  // The last two cases are the odd ones: claimed but below the target shows neither button nor
  // checkmark, and a claimed value of -1 counts as not claimed.
  const Case cases[] = {{1, 0, false, false}, {0, 0, true, false}, {-2, 0, true, false},
                        {-2, 1, false, true}, {2, 1, false, false}, {0, -1, true, false}};
  for (std::size_t i = 0; i < std::size(kLines); ++i) {
    for (const Case& k : cases) {
      const QuestTable::Quest& q = quest(i);
      const int32_t counter = q.target - k.belowTarget;
      SCOPED_TRACE(std::string(q.labelKey) + " at " + std::to_string(counter) + ", claimed " +
                   std::to_string(k.claimed));
      reset();
      setPrefInt(q.counterKey, counter);
      setPrefInt(q.claimedKey, k.claimed);
      C& c = open();
      EXPECT_EQ(textOf(kLines[i].progress), std::to_string(counter) + std::string(q.progressSuffix));
      EXPECT_EQ(enabledLook(kLines[i].button), k.enabled);
      EXPECT_EQ(c.*kLines[i].enabled, k.enabled);
      EXPECT_EQ(scaleOf(kLines[i].checkmark), k.checkmark ? 1 : 0);
      // The other four lines were not seeded and have to stay at 0 and closed, which catches a
      // line wired to a neighbour's counter.
      for (std::size_t other = 0; other < std::size(kLines); ++other) {
        if (other == i) continue;
        EXPECT_FALSE(enabledLook(kLines[other].button)) << kLines[other].button;
        EXPECT_EQ(textOf(kLines[other].progress), "0" + std::string(quest(other).progressSuffix));
      }
    }
  }
  reset();
  setPrefInt(PrefKey::dailyTotalWin, 4);
  open();
  EXPECT_EQ(textOf("textDailyQuestProgress1"), "4 / 5") << "the suffix as the player reads it";
}

// The quests stay as the screen found them for the visit: a counter lowered meanwhile
// redraws the line but leaves its claim open.
TEST_F(QuestTest, ARefreshNeverTakesBackAClaimItOffered) {
  setPrefInt(PrefKey::dailyTotalDungeon, 2);
  C& c = open();
  ASSERT_TRUE(c.isEnableDailyReward2);
  setPrefInt(PrefKey::dailyTotalDungeon, 0);
  // Called directly to redraw the daily lines during the visit, after the counter has dropped
  // below its target.
  c.setDailyData();
  EXPECT_EQ(textOf("textDailyQuestProgress2"), "0 / 2");
  EXPECT_FALSE(enabledLook("buttonDailyGet2"));
  // The button's look and the claim flag part here: the look follows the new counter, while the
  // flag, once raised, stays raised and is what the tap goes by.
  EXPECT_TRUE(c.isEnableDailyReward2);
  tapInView("buttonDailyGet2");
  // 100 gold at the start plus the 1000 of this quest.
  EXPECT_EQ(SaveSystem::LoadPlayer().gold, 1100);
}

TEST_F(QuestTest, EachClaimPaysOnceShowsItsOwnLineAndLeavesTheOthersAsTheyWere) {
  struct Case {
    std::size_t quest;
    int32_t gems, gold;
    const char* line;
    const char* amountField;  // the line's text ("" for the item line)
    // Kept apart from the amount because the two gold lines are written differently: 1000 without
    // a separator, 10.000 with one.
    const char* text;
    const char* type;
    // The quest's number within its type, so daily 2 and weekly 2 are told apart by the type value
    // of the event.
    int64_t misc;
  };
  const Case cases[] = {
      {QuestTable::kDaily1, 20, 0, "getRewardGem", "textGetGem", "20 Gems", "daily", 1},
      {QuestTable::kDaily2, 0, 1000, "getRewardGold", "textGetGold", "1000 Golds", "daily", 2},
      {QuestTable::kWeekly1, 100, 0, "getRewardGem", "textGetGem", "100 Gems", "weekly", 1},
      {QuestTable::kWeekly2, 0, 10000, "getRewardGold", "textGetGold", "10.000 Golds", "weekly", 2},
      {QuestTable::kWeekly3, 0, 0, "getRewardItemBox", "", "", "weekly", 3},
  };
  for (const Case& k : cases) {
    const Line& line = kLines[k.quest];
    SCOPED_TRACE(line.button);
    reset();
    // With all five quests open, a claim that closed or marked a neighbour would show in the loop
    // further down.
    allClaimable();
    C& c = open();
    vel::AnalyticsRecorder events(*engine);
    const PlayerData before = SaveSystem::LoadPlayer();
    const std::size_t itemsBefore = SaveSystem::LoadItemOwn().itemOwn.size();
    clearSounds();

    tapInView(line.button);
    const PlayerData after = SaveSystem::LoadPlayer();
    EXPECT_EQ(after.gem - before.gem, k.gems);
    EXPECT_EQ(after.gold - before.gold, k.gold);
    EXPECT_EQ(after.energy, before.energy);
    // The item quest is the case with neither gems nor gold, so the sum of 0 adds one expected
    // item; the currency quests add none.
    EXPECT_EQ(SaveSystem::LoadItemOwn().itemOwn.size(), itemsBefore + (k.gems + k.gold == 0 ? 1 : 0));
    EXPECT_EQ(prefInt(quest(k.quest).claimedKey), 1);
    EXPECT_TRUE(popupShown());
    EXPECT_EQ(lineShown(), k.line);
    for (const char* text : {"textGetGem", "textGetGold", "textGetEnergy"}) {
      // The texts of the other lines are expected to be empty, since reset() gave this case a new
      // screen on which one claim was made.
      const std::string expected = std::string(text) == k.amountField ? k.text : "";
      EXPECT_EQ(textOf(text), expected) << "each claim writes only its own line's text: " << text;
    }
    EXPECT_EQ(scaleOf(line.checkmark), 1);
    EXPECT_FALSE(enabledLook(line.button));
    EXPECT_EQ(plays("getReward"), 1);
    // A quest claim plays the click as well as the jingle, whereas an achievement plays the jingle
    // alone.
    EXPECT_EQ(plays("clickButton"), 1);
    const auto rewards = events.named("reward");
    ASSERT_EQ(rewards.size(), 1u);
    EXPECT_EQ(rewards[0].values, (vel::AnalyticsValues{{"type", std::string(k.type)}, {"misc", k.misc}}));
    // Because the register still says "no", the back key leaves the screen even while this popup
    // is up.
    EXPECT_EQ(c.popup, "no") << "a claim leaves the register";
    EXPECT_FALSE(reaches(line.button)) << "the popup's backdrop takes the taps";
    for (std::size_t other = 0; other < std::size(kLines); ++other) {
      if (other == k.quest) continue;
      EXPECT_TRUE(enabledLook(kLines[other].button)) << kLines[other].button;
      EXPECT_TRUE(c.*kLines[other].enabled) << kLines[other].button;
      EXPECT_EQ(scaleOf(kLines[other].checkmark), 0) << kLines[other].checkmark;
    }

    // Without this tap the backdrop would swallow the second claim, and the checks below would
    // pass whatever the claimed key did.
    tap("buttonOK");
    EXPECT_FALSE(popupShown());
    clearSounds();
    tapInView(line.button);
    EXPECT_EQ(SaveSystem::LoadPlayer(), after) << "a second tap pays nothing";
    EXPECT_EQ(SaveSystem::LoadItemOwn().itemOwn.size(), itemsBefore + (k.gems + k.gold == 0 ? 1 : 0));
    EXPECT_EQ(plays("getReward") + plays("clickButton"), 0);
    EXPECT_FALSE(popupShown());
    // The recorder was not emptied after the first claim, so a total of 1 means the second tap
    // sent nothing.
    EXPECT_EQ(events.named("reward").size(), 1u);
  }
}

TEST_F(QuestTest, ACurrencyClaimRedrawsTheHeader) {
  setPrefInt(PrefKey::weeklyTotalDungeon, 10);
  open();
  tapInView("buttonWeeklyGet2");
  // Compares the header with the saved player rather than a fixed text, so a header left at the
  // old amount fails even though the payment itself was saved.
  EXPECT_EQ(textOf("TextGold"), std::to_string(SaveSystem::LoadPlayer().gold));
  EXPECT_EQ(SaveSystem::LoadPlayer().gold, 10100);
}

// The claimed mark is saved before the reward: a save of the player that fails cannot
// leave a quest that pays again.
TEST_F(QuestTest, TheClaimedKeyIsInThePreferenceFileBeforeThePlayerIsSaved) {
  // Ties the preferences to a file on disk, so the order of the two saves can be read back from
  // what was written.
  const std::filesystem::path prefsFile = file("preferences.txt");
  ASSERT_TRUE(vel::prefs().open(prefsFile).ok());
  setPrefInt(PrefKey::dailyTotalWin, 5);
  open();
  // Taken after the screen has opened, so changes made by opening it are not mistaken for a part
  // of the failed claim.
  const std::string playerBefore = readBytes(file("player.wps"));
  vel::setWriteFaultHook([](const std::filesystem::path& p, vel::WriteStep) { return p.filename() == "player.wps"; });
  EXPECT_THROW(tapInView("buttonDailyGet1"), SaveFileError);
  vel::setWriteFaultHook(nullptr);
  EXPECT_EQ(readBytes(file("player.wps")), playerBefore);
  // Read while the preferences are still open, so the mark must have been written by the claim
  // itself and not by close().
  EXPECT_NE(readBytes(prefsFile).find("int DailyGet1=1\n"), std::string::npos);
  vel::prefs().close();
}

TEST_F(QuestTest, TheWeeksSpecialItemShowsOnItsLineAndInThePopupAndIsWhatTheClaimAdds) {
  // Indexed by the week's sequence number, in step with the types below: 3 gives item 99, which is
  // a ball.
  const std::vector<int32_t> ids = {53, 52, 100, 99, 54, 51, 98, 101};
  const std::vector<const char*> types = {"typeSoul", "typeSoul", "typeShield", "typeBall",
                                          "typeSoul", "typeSoul", "typeBall",   "typeShield"};
  for (int32_t seq = 0; seq < 8; ++seq) {
    SCOPED_TRACE(seq);
    reset();
    setPrefInt(PrefKey::specialItemSeq, seq);
    C& c = open();
    const auto id = ids[static_cast<std::size_t>(seq)];
    // The expected icon is looked up through the item's own path, and the null check after it
    // keeps two missing sprites from comparing as equal.
    const vel::SpriteRef icon = vel::sprites().find(*ItemSpritePaths::itemSpritePath(id, "icon"));
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(spriteOf("weeklyItem"), icon);
    EXPECT_EQ(spriteOf("getRewardItem"), icon);
    EXPECT_EQ(spriteOf("weeklyItemType"), questSprite(types[static_cast<std::size_t>(seq)]));
    EXPECT_EQ(spriteOf("getRewardItemType"), questSprite(types[static_cast<std::size_t>(seq)]));
    EXPECT_EQ(c.getSpecialRewardID, id);
  }
  reset();
  setPrefInt(PrefKey::specialItemSeq, 3);
  setPrefInt(PrefKey::weeklyTotalRare, 15);
  open();
  tapInView("buttonWeeklyGet3");
  const ItemData items = SaveSystem::LoadItemOwn();
  // A new player owns two items, so the third and last entry is the one the claim added. Its id is
  // 2, while itemId 99 says which item it is.
  ASSERT_EQ(items.itemOwn.size(), 3u);
  const ItemOwn& added = items.itemOwn.back();
  EXPECT_EQ(added.itemId, 99);
  EXPECT_EQ(added.name, "Leviathan Ball");
  EXPECT_EQ(added.id, 2);
  EXPECT_FALSE(added.isEquip);
  EXPECT_EQ(added.plusStat, 0);
  EXPECT_EQ(lineShown(), "getRewardItemBox");
  EXPECT_EQ(spriteOf("getRewardItemType"), questSprite("typeBall"));
}

TEST_F(QuestTest, AnUnknownSpecialItemLeavesTheItemQuestUnclaimableAndIsLoggedOnce) {
  // One value beyond each end of the valid range, 0 to 7.
  for (const int32_t seq : {9, -1}) {
    SCOPED_TRACE(seq);
    reset();
    setPrefInt(PrefKey::specialItemSeq, seq);
    setPrefInt(PrefKey::weeklyTotalRare, 15);
    // Opens a second weekly quest, whose claim further down makes the weekly lines refresh once
    // more.
    setPrefInt(PrefKey::weeklyTotalWin, 20);
    // Called for its effect, as the result is dropped: the item file has to exist before its bytes
    // are taken for the later comparison.
    SaveSystem::LoadItemOwn();
    const std::string itemsBefore = readBytes(file("item.wps"));
    // Set up before the screen opens, because the warning can come as soon as the weekly quests
    // are first drawn.
    vel::LogCapture log;
    C& c = open();
    EXPECT_EQ(textOf("textWeeklyQuestProgress3"), "15 / 15");
    EXPECT_FALSE(enabledLook("buttonWeeklyGet3"));
    EXPECT_FALSE(c.isEnableWeeklyReward3);
    EXPECT_EQ(c.getSpecialRewardID, 0);
    clearSounds();
    tapInView("buttonWeeklyGet3");
    EXPECT_EQ(readBytes(file("item.wps")), itemsBefore);
    EXPECT_EQ(plays("getReward"), 0);
    tapInView("buttonWeeklyGet1");  // refreshes the weekly quests again
    EXPECT_EQ(prefInt(PrefKey::weeklyGet1), 1);
    int warnings = 0;
    for (const std::string& l : log.lines()) warnings += l.find("SpecialItemSeq") != std::string::npos;
    // The weekly lines were drawn at least twice, on opening and after the claim of quest 1, yet
    // the warning may appear once.
    EXPECT_EQ(warnings, 1);
  }
}

TEST_F(QuestTest, OnANewDayTheHeadersResetComesBeforeTheQuestsAreShown) {
  // Steps back through the calendar instead of subtracting 1 from the day, which keeps it a real
  // day on the first of a month. As the key is now set, open() leaves it alone and the reset falls
  // due.
  setPrefInt(PrefKey::nowDay, localNow().addDays(-1).day());
  // Above the target of 5, so the quest would be claimable if it were shown before the reset.
  setPrefInt(PrefKey::dailyTotalWin, 7);
  C& c = open();
  EXPECT_EQ(textOf("textDailyQuestProgress1"), "0 / 5");
  EXPECT_FALSE(enabledLook("buttonDailyGet1"));
  EXPECT_FALSE(c.isEnableDailyReward1);
  const PlayerData before = SaveSystem::LoadPlayer();
  tapInView("buttonDailyGet1");
  EXPECT_EQ(SaveSystem::LoadPlayer(), before);
  EXPECT_FALSE(popupShown());
}

TEST_F(QuestTest, TheCountdownsShowTheTimeLeftToMidnightAndToMonday) {
  struct Case {
    vel::DateTime now;
    const char* daily;
    const char* weekly;
  };
  using T = vel::DateTime;
  // Parts of a second are dropped: half a second before midnight reads 00:00:00 and half a second
  // after reads 23:59:59. Exactly at midnight the count is for the next one, hence 24:00:00 and,
  // on a Monday, 7 Days. Wednesday noon has 12 hours of its own plus Thursday to Sunday, so 4
  // Days, 12:00:00.
  const Case cases[] = {
      {T::fromParts(2024, 3, 16, 23, 59, 59).addSeconds(0.5), "00:00:00", "1 Days, 00:00:00"},  // Saturday
      {T::fromParts(2024, 3, 17, 0, 0, 0).addSeconds(0.5), "23:59:59", "0 Days, 23:59:59"},     // Sunday
      {T::fromParts(2024, 3, 17, 23, 0, 0), "01:00:00", "0 Days, 01:00:00"},
      {T::fromParts(2024, 3, 18, 0, 0, 0), "24:00:00", "7 Days, 00:00:00"},  // Monday
      {T::fromParts(2024, 3, 18, 0, 30, 0), "23:30:00", "6 Days, 23:30:00"},
      {T::fromParts(2025, 12, 31, 12, 0, 0), "12:00:00", "4 Days, 12:00:00"},  // a Wednesday
  };
  open();
  for (const Case& k : cases) {
    SCOPED_TRACE(vel::formatDateText(k.now));
    // step() moves the clock on by one frame before the texts are drawn, so the clock is set one
    // frame early. Set to k.now itself, the cases on an exact second would show one second less.
    setNow(k.now.addSeconds(-vel::Engine::kFrameSeconds));  // the next frame reads k.now
    step();
    EXPECT_EQ(textOf("textRemainingDaily"), std::string("Reset In\n") + k.daily);
    EXPECT_EQ(textOf("textRemainingWeekly"), std::string("Reset In\n") + k.weekly);
  }
}

TEST_F(QuestTest, TheBackKeyLeavesForTheMapOrClosesThePopupTheRegisterNames) {
  // "no": back to the map with "task", which opens no curtain; also with a claim's popup up.
  for (const bool claimFirst : {false, true}) {
    SCOPED_TRACE(claimFirst ? "after a claim" : "nothing open");
    reset();
    setPrefInt(PrefKey::dailyTotalWin, 5);
    open();
    if (claimFirst) {
      tapInView("buttonDailyGet1");
      ASSERT_TRUE(popupShown());
    }
    pressBack();
    ASSERT_EQ(scene().name(), "WorldScene");
    EXPECT_EQ(prefText(PrefKey::previousScreen), "task");
    EXPECT_FALSE(object("gameLoadingWindow").activeSelf()) << "no curtain";
  }
  // "popUpGetReward": the popup closes and the screen stays.
  reset();
  C& c = open();
  // Called directly because it also enters the popup in the register, which a claim does not do;
  // this is how the back key comes to close it.
  c.showPopupGetItem();
  EXPECT_EQ(c.popup, "popUpGetReward");
  pressBack();
  EXPECT_TRUE(onQuests());
  EXPECT_FALSE(popupShown());
  EXPECT_EQ(c.popup, "no");
  // Any other value: nothing.
  c.showPopupGetItem();
  // With a name the back key does not know, it neither closes the visible popup nor leaves the
  // screen.
  c.popup = "popupSomething";
  pressBack();
  EXPECT_TRUE(onQuests());
  EXPECT_TRUE(popupShown());
  EXPECT_EQ(c.popup, "popupSomething");
}

TEST_F(QuestTest, TheNavigationButtonsLeadToTheirScenesOrWarnAndStay) {
  struct Case {
    const char* button;
    const char* scene;
    const char* previousScreen;  // what the screen leaves behind
  };
  const Case cases[] = {{"buttonWorldMap", "WorldScene", "task"},
                        {"buttonStatus", "StatusScene", "cover"},
                        {"buttonShop", "ShopScene", "cover"},
                        {"buttonInfo", "InfoScene", "cover"}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.button);
    for (const bool there : {false, true}) {
      reset();
      // The pass without the scene applies just where the engine lacks it; where it is already
      // registered, no warning could be expected.
      if (!there && engine->hasScene(k.scene)) continue;  // that screen is in the game now
      int loads = 0;
      // Registers an empty scene that counts its loads, so arriving does not depend on what the
      // real screen needs. WorldScene keeps its own builder.
      if (there && std::string(k.scene) != "WorldScene")
        engine->registerScene(k.scene, [&loads](vel::Scene&) { ++loads; });
      // A known value beforehand shows which buttons write the key: the map button replaces it
      // with "task", the others leave "cover" in place.
      setPrefText(PrefKey::previousScreen, "cover");
      open();
      vel::LogCapture log;
      clearSounds();
      tap(k.button);
      step();
      EXPECT_EQ(plays("clickButton"), 1);
      EXPECT_EQ(prefText(PrefKey::previousScreen), k.previousScreen);
      if (there) {
        EXPECT_EQ(scene().name(), k.scene);
        if (std::string(k.scene) != "WorldScene") {
          EXPECT_EQ(loads, 1);
        }
      } else {
        EXPECT_TRUE(onQuests());
        // The tap has to name the absent scene in the log, while the click sound and the previous
        // screen are checked the same way in both passes.
        EXPECT_TRUE(log.contains("scene \"" + std::string(k.scene) + "\" is not in the game yet")) << "named";
      }
    }
  }
}

TEST_F(QuestTest, TheSoundsFollowTheSoundSetting) {
  // Just 1 means on; 2 is silent like 0.
  for (const int32_t on : {1, 0, 2}) {
    SCOPED_TRACE(on);
    reset();
    setPrefInt(PrefKey::soundEnable, on);
    SaveSystem::LoadPlayer();  // the first run, which turns the sound on, is behind us
    // Written a second time because the first load turns the sound on; without it the cases 0 and
    // 2 would run with the value 1.
    setPrefInt(PrefKey::soundEnable, on);
    open();
    for (const char* sound : {"getRewardAudio", "clickButton"})
      EXPECT_EQ(component<vel::AudioSource>(sound).volume(), on == 1 ? 1.0f : 0.0f) << sound;
  }
}

TEST_F(QuestTest, AnIdleScreenReadsNoSaveFile) {
  open();
  // Every save file damaged: a read would stop the game.
  for (const SaveFileInfo& f : SaveSystem::saveFiles()) writeBytes(file(std::string(f.name.substr(1))), "damaged");
  const std::string before = textOf("textRemainingDaily");
  runFor(2);
  // A changed text proves that frames really ran during the two seconds, so the absence of a
  // failed read means something.
  EXPECT_NE(textOf("textRemainingDaily"), before) << "the countdown goes on";
  EXPECT_TRUE(onQuests());
}

}  // namespace
