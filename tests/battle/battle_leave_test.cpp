// Pausing and leaving the real battle: the pause button and the exit confirmation in
// every phase, the every-third-exit interstitial with its end, the curtain and the
// world map, and the register after the ads-not-ready popup.
#include "services/ad_simulation.h"
#include "tests/battle/battle_scene_fixture.h"

namespace {

using sdk::AdMode;

// The tests preset the number of counted exits, leave by a button or a direct call, and watch
// three things: the saved count, the interstitials shown by network 1, and the curtain whose
// closing leads to the world map. Tests that need a particular ad mode go through
// startWithNetwork1, which sets it before the first frame.
class BattleLeave : public BattleSceneTest {
 protected:
  // The payout of a loss can raise the character level and open this popup over the result panel,
  // so it is closed, if there, before the home button is tapped.
  void closeLevelUp() {
    if (shown("popupLvUp")) tap("buttonLevelUpOK");
  }
  // A battle of every wrapper, before its first frame, with network 1 in this mode and
  // this many exits counted since the last interstitial.
  GameManager& startWithNetwork1(AdMode mode, int32_t exits, bool freeAds = false) {
    // Saved before the battle is loaded, so that the battle starts with the flag.
    if (freeAds) SaveSystem::SavePlayer(0, 20, 1, 1, 1, 0, 0, 100, 0, 20, 60, true, false);
    loadWithoutStarting({.location = "grassland", .stage = 2, .counters = {{"total_battle", exits}},
                         .persistentServices = true});
    sdk::adSimulation().setModes({mode, AdMode::None, AdMode::None});
    frames(1);
    seconds(kCurtainOpens);  // it takes the taps until then
    return gm();
  }
  // Frames until the curtain closes (at most ten seconds).
  int framesUntilCurtainCloses() {
    // Returns 0 when the curtain is already closed. At 0.02 s a frame the limit is 500 frames, and
    // a curtain that never closes gives 500, which fails the caller's range.
    int n = 0;
    while (gm().loadingWindowAnimator->getBool("isOpen") && n < 500) {
      frames(1);
      ++n;
    }
    return n;
  }
  // The world map is loaded 0.8 s after the curtain closed, `since` frames ago.
  void expectWorldMapAfterTheCurtain(int since = 0) {
    // The wait of 0.8 s is 40 frames: after 38 only the battle has been loaded, and 3 more, 41 in
    // all, pass the mark. Frames already run since the curtain closed are taken off the first
    // part.
    frames(38 - since);
    EXPECT_EQ(loadedScenes().size(), 1u) << "the curtain closes first";
    frames(3);
    EXPECT_EQ(loadedScenes().back(), kWorldScene);
    EXPECT_EQ(prefText(PrefKey::previousScreen), "battle");
  }
  static constexpr double kCurtainOpens = 0.6;
  static int interstitials() { return sdk::adSimulation().counts(1).interstitialShows; }
};

TEST_F(BattleLeave, TheThirdExitShowsAnInterstitialAndLeavesWhenItCloses) {
  // Two exits are on the count, so the next one is the third.
  startWithNetwork1(AdMode::Watch, 2);
  startPlay();
  lose();
  closeLevelUp();
  tap("buttonLoseHome");
  EXPECT_EQ(prefInt(PrefKey::totalBattle), 3);
  EXPECT_EQ(interstitials(), 1);
  // About 50 frames, one second, is how long the simulated interstitial stays up. The count goes
  // back to 0 only with its end, having read 3 while it was shown.
  const int shownFor = framesUntilCurtainCloses();
  EXPECT_NEAR(shownFor, 50, 3) << "the curtain closes when the interstitial does";
  EXPECT_EQ(prefInt(PrefKey::totalBattle), 0);
  expectWorldMapAfterTheCurtain();
}

TEST_F(BattleLeave, WithTheNoAdsFlagTheExitLeavesAtOnceAndKeepsCounting) {
  GameManager& g = startWithNetwork1(AdMode::Watch, 2, true);
  startPlay();
  lose();
  closeLevelUp();
  tap("buttonLoseHome");
  tap("buttonLoseHome");  // the way out has started: nothing more is counted
  // A direct call is ignored as well: the count stays at 3, where each repeated exit would have
  // added one.
  g.ExecuteQuitBattle();
  EXPECT_FALSE(g.loadingWindowAnimator->getBool("isOpen"));
  EXPECT_EQ(interstitials(), 0);
  EXPECT_EQ(prefInt(PrefKey::totalBattle), 3);
  expectWorldMapAfterTheCurtain(2);
}

TEST_F(BattleLeave, AnInterstitialEndingBeforePlayStartedLeavesOnlyAtTheNextConfirmation) {
  startWithNetwork1(AdMode::Watch, 2);
  // With the 0.6 s of the curtain this makes 1.6 s, when the card choice is open and play has not
  // begun.
  seconds(1.0);
  ASSERT_TRUE(shown("popupSelectAbility"));
  tap("buttonPause");
  EXPECT_EQ(gm().popup, "exit");
  tap("buttonExitOK");
  EXPECT_EQ(interstitials(), 1);
  // Twice as long as the interstitial lasts, so its end has surely been reported by now. The count
  // is still 3 because the exit was not carried out.
  seconds(2);
  EXPECT_TRUE(gm().loadingWindowAnimator->getBool("isOpen")) << "the battle stays open";
  EXPECT_EQ(prefInt(PrefKey::totalBattle), 3);
  tap("buttonExitOK");
  EXPECT_EQ(prefInt(PrefKey::totalBattle), 4);
  EXPECT_FALSE(gm().loadingWindowAnimator->getBool("isOpen"));
  expectWorldMapAfterTheCurtain();
}

TEST_F(BattleLeave, AnInterstitialThatReportsNoEndLeavesThePlayerOnThePanelUntilTheNextHome) {
  GameManager& g = startWithNetwork1(AdMode::Watch, 5);
  // An empty script shows the interstitial but reports nothing afterwards, not even its closing.
  sdk::adSimulation().scriptNextInterstitial(1, {});
  startPlay();
  lose();
  closeLevelUp();
  tap("buttonLoseHome");
  EXPECT_EQ(interstitials(), 1);
  seconds(3);
  EXPECT_TRUE(g.loadingWindowAnimator->getBool("isOpen"));
  EXPECT_TRUE(shown("losePanel"));
  // The first tap took the count from 5 to 6 and showed the interstitial. This one makes it 7,
  // which is no interstitial turn, so the curtain closes at once.
  tap("buttonLoseHome");
  EXPECT_EQ(prefInt(PrefKey::totalBattle), 7);
  EXPECT_FALSE(g.loadingWindowAnimator->getBool("isOpen"));
  expectWorldMapAfterTheCurtain();
}

TEST_F(BattleLeave, AnInterstitialTurnWithNoWrapperToShowOneLeavesAtOnce) {
  // Without the persistent services network 1 has no wrapper here. The count still reaches 3, and
  // the exit must not wait for an end that nobody would report.
  GameManager& g = load({.counters = {{"total_battle", 2}}});  // only the scene's own wrapper
  startPlay();
  g.ExecuteQuitBattle();
  EXPECT_FALSE(g.loadingWindowAnimator->getBool("isOpen"));
  EXPECT_EQ(prefInt(PrefKey::totalBattle), 3);
  expectWorldMapAfterTheCurtain();
}

TEST_F(BattleLeave, PauseAndResumeReturnToThePhaseThatWasOn) {
  struct Case {
    const char* what;
    // Each start loads a battle of its own, so no case depends on how the one before it ended.
    std::function<GameManager&(BattleLeave&)> start;
    BattlePhase phase;
    const char* panel;  // open before and after, or ""
  };
  const Case cases[] = {
      {"play", [](BattleLeave& t) -> GameManager& { return t.playingAt({.location = "forest", .stage = 3}, 0, kCurtainOpens); },
       BattlePhase::Playing, ""},
      {"the card choice",
       [](BattleLeave& t) -> GameManager& {
         GameManager& g = t.load({.location = "forest", .stage = 3});
         t.seconds(1.6);
         return g;
       },
       BattlePhase::Choosing, "popupSelectAbility"},
      {"the open offer",
       [](BattleLeave& t) -> GameManager& {
         GameManager& g = t.load({.location = "bolt"});
         t.seconds(3.6);
         return g;
       },
       BattlePhase::Choosing, "loadLevelRandomEquip"},
      {"a level change",
       [](BattleLeave& t) -> GameManager& {
         GameManager& g = t.playingAt({.location = "forest", .stage = 3}, 0, kCurtainOpens);
         t.beginLevelChange();
         return g;
       },
       BattlePhase::LevelLoading, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameManager& g = c.start(*this);
    ASSERT_EQ(g.phase(), c.phase);
    tap("buttonPause");
    EXPECT_EQ(g.phase(), BattlePhase::Paused);
    EXPECT_TRUE(shown("popupBacktoMenu"));
    tap("buttonExitBack");
    EXPECT_FALSE(shown("popupBacktoMenu"));
    EXPECT_EQ(g.phase(), c.phase);
    EXPECT_EQ(g.popup, "no");
    if (*c.panel) {
      EXPECT_TRUE(shown(c.panel));
    }
    // Resuming must not start play in a phase that was waiting: the game is enabled again only if
    // it was playing before the pause.
    EXPECT_EQ(g.gameEnable, c.phase == BattlePhase::Playing);
    EXPECT_FALSE(g.ballScript->isPause);
  }
}

TEST_F(BattleLeave, ADungeonStageThatPlaysAtOnceWaitsForTheResumeWhenItComesDuringThePause) {
  GameManager& g = load({.location = "bolt"});
  seconds(3.6);
  // Gets past the first offer into play, so that the stage change below starts from a running
  // battle.
  tap("buttonRandomDungeonItemSkip");
  g.gameEnable = false;  // the stage change after a cleared level
  // Stage 3 has neither offer nor cards in its plan, so play would begin as soon as the progress
  // panel goes.
  g.gameStage = 3;
  g.LoadLevelNew();
  tap("buttonPause");
  // Long enough for the progress panel to go while the confirmation is open. The start of play is
  // held back until the resume, which then leads to Playing and not to the loading phase that was
  // paused.
  seconds(2.1);
  EXPECT_FALSE(shown("popupDungeonProgress"));
  EXPECT_FALSE(g.gameEnable) << "nothing plays under the exit confirmation";
  EXPECT_EQ(g.phase(), BattlePhase::Paused);
  tap("buttonExitBack");
  EXPECT_EQ(g.phase(), BattlePhase::Playing);
  EXPECT_TRUE(g.paddlescript->isControlable);
  EXPECT_FALSE(g.ballScript->isPause);
}

TEST_F(BattleLeave, ThePauseButtonDoesNothingOverTheResultsOrAnotherPopup) {
  GameManager& g = playingAt({.location = "forest", .stage = 3});
  lose();
  // Called directly, so the refusal has to come from the handler and not from a panel lying over
  // the button.
  g.ButtonBackToQuestMenu();
  EXPECT_FALSE(shown("popupBacktoMenu"));
  EXPECT_NE(g.popup, "exit");
}

TEST_F(BattleLeave, AfterTheAdsNotReadyPopupOfACardRedrawTheBackKeyStillPauses) {
  loadWithoutStarting({.location = "forest", .stage = 2});
  // With no video on any network the redraw can only end in the ads-not-ready popup.
  sdk::adSimulation().setModes({AdMode::None, AdMode::None, AdMode::None});
  frames(1);
  GameManager& g = gm();
  for (int n = 0; !g.canSelectCard() && n < 500; ++n) frames(1);
  tap("randomCard2");
  seconds(1);
  tap("buttonRedraw");
  ASSERT_TRUE(shown("popupWaitAds"));
  tap("buttonAdsNotReadyOK");
  // The back key pauses only when no other popup is registered, so a leftover "ads" here would
  // block it after play starts.
  EXPECT_EQ(g.popup, "no");
  tap("buttonChoosenCardOK");
  ASSERT_TRUE(g.gameEnable);
  pressBack();
  EXPECT_EQ(g.popup, "exit");
  EXPECT_EQ(g.phase(), BattlePhase::Paused);
}

TEST_F(BattleLeave, OnceTheWayOutHasStartedNothingOfTheBattleActs) {
  GameManager& g = playingAt({.location = "forest", .stage = 3});
  lose();
  g.ExecuteQuitBattle();
  ASSERT_TRUE(g.leaving());
  // Retry, revive, the end of an interstitial and the back key are tried in turn. Any that still
  // acted would show below as a changed game-over state, an open confirmation, a second counted
  // exit or another scene load.
  g.ButtonRetry();
  g.ExecuteRevive();
  g.QuitBattleAfterInterstitial();
  pressBack();
  EXPECT_TRUE(g.gameOver);
  EXPECT_FALSE(shown("popupBacktoMenu"));
  EXPECT_EQ(prefInt(PrefKey::totalBattle), 1);
  // Longer than the 0.8 s before the map is loaded. The exact list also proves that the second
  // quit call did not load it twice.
  seconds(1);
  EXPECT_EQ(loadedScenes(), (std::vector<std::string>{"BattleScene", "WorldScene"}));
}

}  // namespace
