// Games-service sign-in at launch and from the settings button, and the analytics start.
#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "services/analytics_startup.h"
#include "services/gpgs_script.h"
#include "tests/services/ads_fixture.h"

namespace {

// Launches the game with a saved sign-in switch and tutorial step, then counts what the simulated
// games service was asked to do. The silent attempt is decided during the start, while the
// button's sign-in is answered a frame later, so tests step before reading its result. The switch,
// the log and the journal's redraw call show how each answer was taken. The last test leaves
// sign-in and follows the analytics start across two scenes.
class SignIn : public adstest::AdsTest {
 protected:
  sdk::GamesSignIn& games = engine.service<sdk::GamesSignIn>();
  void launch(int signedSwitch, int tutorialStep, bool worldMap = true) {
    // Both preferences must be stored before the scene starts, because the silent sign-in reads
    // them then.
    setPrefInt(PrefKey::playstoreSigned, signedSwitch);
    setPrefInt(PrefKey::tutorialSeq, tutorialStep);
    startScene("S", {.worldMap = worldMap, .adUnity = false});
  }
  GPGSScript& script() { return *GPGSScript::instance(); }
};

TEST_F(SignIn, OnlyAPlayerSignedInBeforeAndPastTheTutorialIsSignedInSilentlyAtLaunch) {
  // Of the six rows only switch 1 with step 5 signs in; step 4 is the last value that must not.
  for (int sw : {0, 1})
    for (int step : {0, 4, 5}) {
      SCOPED_TRACE(testing::Message() << "switch " << sw << " step " << step);
      vel::Engine run;
      // Preferences live outside the engine, so a new Engine alone would not separate this row
      // from the one before.
      vel::prefs().close();
      setPrefInt(PrefKey::playstoreSigned, sw);
      setPrefInt(PrefKey::tutorialSeq, step);
      run.registerScene("S", [](vel::Scene& s) { placePersistentServices(s); });
      vel::LogCapture log;
      run.loadSceneNow("S");
      for (int i = 0; i < 3; ++i) run.step();
      const bool attempt = sw == 1 && step == 5;
      auto& sdkRun = run.service<sdk::GamesSignIn>();
      EXPECT_EQ(sdkRun.silentAttempts(), attempt ? 1 : 0);
      EXPECT_EQ(sdkRun.activations(), attempt ? 1 : 0);
      EXPECT_EQ(log.count("-=-=-=-=-=-=-=-=-=-=Login Success"), attempt ? 1 : 0);
      EXPECT_EQ(prefInt(PrefKey::playstoreSigned), sw);
    }
}

TEST_F(SignIn, AFailedSilentSignInLeavesTheSwitchOn) {
  // Set before the launch, since the silent attempt is already made and answered within it.
  games.setSignInSucceeds(false);
  vel::LogCapture log;
  launch(1, 5);
  EXPECT_EQ(games.silentAttempts(), 1);
  EXPECT_EQ(log.count("-=-=-=-=-=-=-=-=-=-=Failed Login"), 1);
  EXPECT_EQ(prefInt(PrefKey::playstoreSigned), 1);
  EXPECT_TRUE(journal.calls.empty());
}

TEST_F(SignIn, TheButtonSignsOutThenInAndOnlyASuccessTurnsTheSwitchOnAndRedraws) {
  launch(1, 0);
  vel::LogCapture log;
  // PlayStoreSignout toggles on the saved switch: at 1 it signs out, stores 0 and redraws at once;
  // at 0 it begins an interactive sign-in.
  script().PlayStoreSignout();
  EXPECT_EQ(prefInt(PrefKey::playstoreSigned), 0);
  EXPECT_EQ(log.count("Sign out"), 1);
  EXPECT_EQ(journal.calls, std::vector<std::string>{"map.CheckPlayStoreSignInOut"});

  games.setSignInSucceeds(false);
  script().PlayStoreSignout();  // switch off: an interactive sign-in, answered next frame
  EXPECT_EQ(games.interactiveAttempts(), 1);
  frames(2);
  EXPECT_EQ(log.count("Failed Login"), 1);
  EXPECT_EQ(prefInt(PrefKey::playstoreSigned), 0);
  // Still the one redraw from the sign-out: a failure changes nothing on screen.
  EXPECT_EQ(journal.count("map.CheckPlayStoreSignInOut"), 1);

  games.setSignInSucceeds(true);
  script().PlayStoreSignout();
  EXPECT_EQ(prefInt(PrefKey::playstoreSigned), 0);  // not before the answer
  frames(2);
  EXPECT_EQ(log.count("Login Success"), 1);
  EXPECT_EQ(prefInt(PrefKey::playstoreSigned), 1);
  EXPECT_EQ(journal.count("map.CheckPlayStoreSignInOut"), 2);
  // Two interactive attempts, one failed and one successful, share a single activation.
  EXPECT_EQ(games.activations(), 1);
}

TEST_F(SignIn, ActivationHappensOnceWhicheverPathComesFirst) {
  launch(1, 5);  // the silent sign-in activates
  script().PlaystoreSignin();
  frames(2);
  EXPECT_EQ(games.activations(), 1);
  EXPECT_TRUE(GPGSScript::platform()->debugLogEnabled());

  vel::Engine run;  // a new app run where the button comes first
  vel::prefs().close();
  run.registerScene("S", [](vel::Scene& s) { placePersistentServices(s); });
  run.loadSceneNow("S");
  run.step();
  auto& sdkRun = run.service<sdk::GamesSignIn>();
  // The launch above had stored switch 1 and step 5; after the close they no longer trigger a
  // silent sign-in here.
  EXPECT_EQ(sdkRun.activations(), 0);
  GPGSScript::instance()->PlaystoreSignin();
  // Called again before the first answer arrives, so the activation guard cannot depend on a
  // finished sign-in.
  GPGSScript::instance()->PlaystoreSignin();
  run.step();
  EXPECT_EQ(sdkRun.activations(), 1);
}

TEST_F(SignIn, TheButtonWorksWithoutAWorldMapInTheScene) {
  launch(1, 0, false);
  script().PlayStoreSignout();
  // The first call turned the switch to 0, so this one signs in; the success must be stored even
  // with no world map to redraw.
  script().PlayStoreSignout();
  frames(2);
  EXPECT_EQ(prefInt(PrefKey::playstoreSigned), 1);
  EXPECT_TRUE(journal.calls.empty());
}

TEST(AnalyticsStart, CollectionIsSwitchedOnOnceOnTheChecksThreadWhateverTheOutcome) {
  for (auto outcome : {sdk::DependencyStatus::Available, sdk::DependencyStatus::UnavailableOther}) {
    // This test has no fixture, so it closes the preferences itself, before each round and once at
    // the end.
    vel::prefs().close();
    vel::Engine run;
    auto& startup = run.service<sdk::AnalyticsStartup>();
    startup.setOutcome(outcome);
    run.registerScene("S", [](vel::Scene& s) { placePersistentServices(s); });
    run.registerScene("T", [](vel::Scene& s) { placePersistentServices(s); });
    run.loadSceneNow("S");
    run.step();
    run.loadScene("T");  // another scene with its own copy: no second start
    run.step();
    run.step();
    // The switch happens on another thread, so the counters may be read only after this wait.
    startup.waitForChecks();
    EXPECT_EQ(startup.checks(), 1);
    EXPECT_TRUE(startup.collectionEnabled());
    EXPECT_EQ(startup.collectionSwitches(), 1);
    EXPECT_NE(startup.lastSwitchThread(), std::this_thread::get_id());
    EXPECT_EQ(vel::prefs().dirty(), false);  // nothing of the game changed
  }
  vel::prefs().close();
}

}  // namespace
