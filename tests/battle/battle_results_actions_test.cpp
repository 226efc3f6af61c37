// The results' actions in the real battle: the revive and the doubled reward paid by a
// video (once a battle, five times a day), the retry and the next stage for energy, and
// the free retry by video when the energy is short; what the saves hold afterwards.
#include "data/item_catalog.h"
#include "data/level_curve.h"
#include "data/saturating.h"
#include "services/ad_simulation.h"
#include "tests/battle/battle_scene_fixture.h"

namespace {

using sdk::AdMode;

// The tests share one shape: load a battle, force its end, use a button of the results, then
// compare saves, preferences, loaded scenes and analytics with what they held before.
class BattleResults : public BattleSceneTest {
 protected:
  // The level-up popup a payout may open lies over the results: closed as the player would.
  void closeLevelUp() {
    // Taps go to a position on the screen, so an open popup would take those meant for the buttons
    // beneath. Without a level gained this does nothing, so it can follow any payout.
    if (shown("popupLvUp")) tap("buttonLevelUpOK");
  }
  // Writes the whole player record, not only the named values, so a case in a loop does not
  // inherit the gold, exp or energy the previous case left. Call it before the battle is loaded.
  static void savePlayer(int32_t energy, bool freeAds = false, bool freeEnergy = false, int32_t exp = 0) {
    SaveSystem::SavePlayer(exp, 20, 1, 1, 1, 0, 0, 100, 0, energy, 60, freeAds, freeEnergy);
  }
  // A battle with the scene's own ad wrapper, network 2 in this mode, once the curtain
  // has opened (it takes the taps until then).
  GameManager& startWithNetwork2(const BattleSetup& setup, AdMode mode) {
    // The ad modes go in between wake-up and the first frame, so the battle already starts with
    // them. load() would run that frame too early.
    loadWithoutStarting(setup);
    sdk::adSimulation().setModes({AdMode::None, mode, AdMode::None});
    frames(1);
    seconds(kCurtainOpens);
    return gm();
  }
  // In seconds: 30 frames of 0.02 s.
  static constexpr double kCurtainOpens = 0.6;
  static int videoShows() { return sdk::adSimulation().counts(2).videoShows; }
};

// The loss pays for 30 gold and the win comes with 40 earned in all, so the save may grow by only
// 10 between them. Paying the full total again would give 40.
TEST_F(BattleResults, AReviveByVideoResumesTheSameLevelAndTheWinPaysOnlyWhatTheLossLeft) {
  GameManager& g = startWithNetwork2({.location = "grassland", .stage = 4}, AdMode::Watch);
  g.currentLevelIndex = 1;
  g.gameLevel = 2;
  startPlay();
  vel::AnalyticsRecorder events(engine());
  link().UpdateGold(30);
  lose();
  closeLevelUp();
  // Taken after the loss has paid, so the difference at the end holds only what came later.
  const PlayerData afterLoss = SaveSystem::LoadPlayer();
  tap("buttonRevive");
  EXPECT_TRUE(g.gameOver) << "the video plays first";
  // 75 frames, enough for the simulated video to finish and its grant to arrive.
  seconds(1.5);
  EXPECT_FALSE(g.gameOver);
  EXPECT_TRUE(g.gameEnable);
  EXPECT_EQ(g.hp, g.maxhp);
  EXPECT_EQ(text("hpText"), std::to_string(g.maxhp));
  EXPECT_FALSE(shown("gameOverPanel"));
  EXPECT_EQ(g.popup, "no");
  EXPECT_EQ(g.currentLevelIndex, 1) << "the same level";
  EXPECT_EQ(g.buttonRevive->sprite, g.buttonDisabled);
  EXPECT_EQ(prefInt(PrefKey::countRevive), 1);
  EXPECT_EQ(sent(events, "adsClick"), std::vector<std::string>{"adsClick type=\"revive\" isFree=false"});

  link().UpdateGold(10);
  // Moves the battle to the level whose clearing wins the stage; on an earlier one a further level
  // would follow and nothing would be paid.
  g.currentLevelIndex = 2;
  g.gameLevel = 3;
  clearLevel();
  // clearLevel() destroys the objects directly in the scene, so the controller has to be told to
  // count what is left.
  link().UpdateNumberOfBricks();
  seconds(1);
  // Asserted, because the gold comparison means nothing if the win was never reached.
  ASSERT_TRUE(g.won());
  EXPECT_EQ(SaveSystem::LoadPlayer().gold - afterLoss.gold, 10) << "only what the first payout left";
}

TEST_F(BattleResults, AfterOneReviveOrFiveADayTheReviveButtonIsGreyAndDoesNothing) {
  struct Case {
    const char* what;
    int32_t countRevive;
    bool reviveFirst;
  };
  // The first case starts with a counter of 0, so after one revive it stands at 1 and only the
  // limit of the battle can grey the button. The second has not revived in this battle, so only
  // the daily five can.
  for (const Case& c : {Case{"revived once", 0, true}, Case{"five today", 5, false}}) {
    SCOPED_TRACE(c.what);
    GameManager& g =
        startWithNetwork2({.location = "forest", .stage = 3, .counters = {{"countRevive", c.countRevive}}}, AdMode::Watch);
    startPlay();
    if (c.reviveFirst) {
      lose();
      closeLevelUp();
      tap("buttonRevive");
      seconds(1.5);
      ASSERT_FALSE(g.gameOver);
    }
    lose();
    closeLevelUp();
    EXPECT_EQ(g.buttonRevive->sprite, g.buttonDisabled);
    // Both are compared with their value here rather than with zero, since the first case has
    // already shown one video and counted one revive.
    const int shows = videoShows();
    const int32_t count = prefInt(PrefKey::countRevive);
    tap("buttonRevive");
    seconds(1.5);
    EXPECT_TRUE(g.gameOver);
    EXPECT_TRUE(shown("losePanel"));
    EXPECT_EQ(videoShows(), shows);
    EXPECT_EQ(prefInt(PrefKey::countRevive), count);
    if (c.reviveFirst) {
      // Calls the grant directly, past the grey button: the limit of one a battle must hold there
      // too.
      g.ExecuteRevive();  // a stray grant
      EXPECT_TRUE(g.gameOver);
    }
  }
}

// Half is rounded up: 101 gold pays 51 more and the label goes from 101 to 152. An odd amount is
// used because rounding down would give 50 and 151.
TEST_F(BattleResults, TheDoubledRewardPaysHalfTheShownTotalsOnceMore) {
  struct Case {
    const char* what;
    bool freeAds;
    int32_t exp;  // the player's, before the battle
  };
  int32_t level99 = 0;
  // Sums the 98 steps from level 1 to level 99, which gives the exp of a player who has just
  // reached it.
  for (int level = 1; level < 99; ++level) level99 += characterStepCost(level);
  const Case cases[] = {{"no-ads flag, level 1", true, 0}, {"by video, level 1", false, 0}, {"level 99", true, level99}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    savePlayer(20, c.freeAds, false, c.exp);
    GameManager& g = startWithNetwork2({.location = "river", .stage = 6}, AdMode::Watch);
    vel::AnalyticsRecorder events(engine());
    g.currentLevelIndex = 2;
    g.gameLevel = 3;
    startPlay();
    link().UpdateGold(101);
    link().UpdateExp(20);
    g.proceedBattleEnded();
    frames(1);
    closeLevelUp();
    ASSERT_EQ(text("EarnedBattleResultGoldText"), "101");
    // Read from the label instead of assumed to be 20, so the expected half follows what the
    // payout really showed.
    const int32_t shownExp = std::stoi(text("EarnedBattleResultExpText"));
    const PlayerData before = SaveSystem::LoadPlayer();
    tap("buttonDoubleReward");
    tap("buttonDoubleReward");  // during the video, or after the grant
    seconds(1.5);
    // After two taps and this call, the differences below still allow for one grant only.
    g.ExecuteDoubleReward();  // a late grant
    const PlayerData after = SaveSystem::LoadPlayer();
    EXPECT_EQ(after.gold - before.gold, 51);
    EXPECT_EQ(text("EarnedBattleResultGoldText"), "152");
    const int32_t half = static_cast<int32_t>(ceilDiv(shownExp, 2));
    EXPECT_EQ(text("EarnedBattleResultExpText"), std::to_string(shownExp + half));
    // At level 99 the saved exp stays where it is, although the label still rises by the half.
    EXPECT_EQ(after.exp - before.exp, c.exp == 0 ? half : 0);
    EXPECT_EQ(g.earnedGoldSaved, 101) << "the paid totals stay as the payout left them";
    EXPECT_EQ(g.buttonDoubleReward->sprite, g.buttonDisabled);
    // The no-ads flag skips the video but still uses one of the day's rewards.
    EXPECT_EQ(prefInt(PrefKey::countReward), 1);
    EXPECT_EQ(sent(events, "adsClick"), std::vector<std::string>{std::string("adsClick type=\"moreReward\" isFree=") +
                                                                 (c.freeAds ? "true" : "false")});
  }
}

TEST_F(BattleResults, ARetryWithoutTheEnergyOffersTheFreeRetryFiveTimesADay) {
  struct Case {
    const char* what;
    int32_t countPlayRetry;
    bool freeAds;
    bool reloads;
  };
  // The limit is tested from both sides: a count of 4 allows one more and ends at 5, while a count
  // of 5 allows none.
  const Case cases[] = {
      {"the fifth today used", 5, false, false},
      {"a video left today", 4, false, true},
      {"the no-ads flag", 4, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // One energy does not cover a retry in the desert, so the button opens the popup instead of
    // loading the battle.
    savePlayer(1, c.freeAds);
    GameManager& g = startWithNetwork2(
        {.location = "desert", .stage = 5, .counters = {{"countPlayRetry", c.countPlayRetry}}}, AdMode::Watch);
    vel::AnalyticsRecorder events(engine());
    startPlay();
    lose();
    closeLevelUp();
    tap("buttonRetry");
    EXPECT_TRUE(shown("popupEnergyNotEnough"));
    EXPECT_EQ(g.freeStageType, "retry");
    EXPECT_EQ(loadedScenes().size(), 1u);
    tap("buttonFreeRetryNext");
    // With the no-ads flag the scene may load at once, so the wait for the video is checked only
    // without it.
    if (c.reloads && !c.freeAds) {
      EXPECT_EQ(g.ads.adUnity.get()->whereCategory, "FreeRetryStage");
      EXPECT_EQ(loadedScenes().size(), 1u) << "the video plays first";
    }
    seconds(1.5);
    EXPECT_EQ(loadedScenes().size(), c.reloads ? 2u : 1u);
    EXPECT_EQ(SaveSystem::LoadPlayer().energy, 1) << "the free retry costs nothing";
    EXPECT_EQ(prefInt(PrefKey::countPlayRetry), c.reloads ? 5 : c.countPlayRetry);
    EXPECT_EQ(sent(events, "adsClick").size(), c.reloads ? 1u : 0u);
    if (!c.reloads) {
      // An absolute zero works because this case runs first, before any other case of the loop has
      // shown a video.
      EXPECT_EQ(videoShows(), 0);
      tap("buttonNotEnoughOK");
      EXPECT_FALSE(shown("popupEnergyNotEnough"));
    } else {
      EXPECT_EQ(sent(events, "adsClick").front(),
                std::string("adsClick type=\"retryStage\" isFree=") + (c.freeAds ? "true" : "false"));
      // The controller is looked up again, since g belongs to the scene that was left.
      EXPECT_EQ(gm().gameLocation, "desert");
      EXPECT_EQ(gm().gameStage, 5);
      EXPECT_FALSE(gm().gameOver) << "a fresh battle";
    }
  }
}

TEST_F(BattleResults, RetryAndNextStageChargeTheirEnergyOnceAndLoadTheBattleOnce) {
  struct Case {
    const char* what;
    const char* location;
    int32_t stage;
    bool next;
    bool freeEnergy;
    int32_t cost;  // -1: nothing happens
    const char* selLocation;
    int32_t selStage;
  };
  // Stage 20 of the forest costs 3 to enter, while going on from graveyard 20 to cave 1 costs 2.
  // The last two rows have no next stage to go to, so energy, scene and selection must stay as
  // they were.
  const Case cases[] = {
      {"retry on snow 20", "snow", 20, false, false, 3, "snow", 20},
      {"retry in gaia", "gaia", 1, false, false, 4, "gaia", 1},
      {"retry with free energy", "snow", 20, false, true, 0, "snow", 20},
      {"next from 19", "forest", 19, true, false, 3, "forest", 20},
      {"next from graveyard 20", "graveyard", 20, true, false, 2, "cave", 1},
      {"next in easter", "easter", 1, true, false, 2, "easter", 2},
      {"next from cave 20", "cave", 20, true, false, -1, "cave", 20},
      {"next in metal", "metal", 1, true, false, -1, "metal", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    savePlayer(10, false, c.freeEnergy);
    GameManager& g = playingAt({.location = c.location, .stage = c.stage});
    if (c.next) {
      // Called directly, because tap() runs frames between two presses and the first call's load
      // could then take place before the second.
      g.ButtonNextStage();
      g.ButtonNextStage();  // a second tap within the frame
    } else {
      g.ButtonRetry();
      g.ButtonRetry();
    }
    frames(1);
    // For a cost of 3 this leaves 7; charging both calls would leave 4.
    EXPECT_EQ(SaveSystem::LoadPlayer().energy, c.cost < 0 ? 10 : 10 - c.cost);
    EXPECT_EQ(loadedScenes().size(), c.cost < 0 ? 1u : 2u);
    EXPECT_EQ(prefText(PrefKey::selLocation), c.selLocation);
    EXPECT_EQ(prefInt(PrefKey::selStage), c.selStage);
  }
}

TEST_F(BattleResults, TheNextStageWithoutTheEnergyOffersTheFreeNextStage) {
  // One short of the 3 that forest 20 costs in the table above.
  savePlayer(2);
  GameManager& g = startWithNetwork2({.location = "forest", .stage = 19}, AdMode::Watch);
  vel::AnalyticsRecorder events(engine());
  g.currentLevelIndex = 2;
  g.gameLevel = 3;
  startPlay();
  g.proceedBattleEnded();
  frames(1);
  closeLevelUp();
  tap("buttonNextStage");
  EXPECT_TRUE(shown("popupEnergyNotEnough"));
  EXPECT_EQ(g.freeStageType, "next");
  // The popup was opened for "next", so the retry's grant must neither load a scene nor use up the
  // offer that is tapped afterwards.
  g.ExecuteFreeRetryStage();  // a grant of the other kind does nothing
  EXPECT_EQ(loadedScenes().size(), 1u);
  tap("buttonFreeRetryNext");
  seconds(1.5);
  EXPECT_EQ(loadedScenes().size(), 2u);
  EXPECT_EQ(prefInt(PrefKey::selStage), 20);
  EXPECT_EQ(prefInt(PrefKey::countPlayNext), 1);
  EXPECT_EQ(SaveSystem::LoadPlayer().energy, 2);
  EXPECT_EQ(sent(events, "adsClick"), std::vector<std::string>{"adsClick type=\"nextStage\" isFree=false"});
}

}  // namespace
