// The back key, pause and resume, and the ads-not-ready popup: what each press does to
// the open popups and to play, also when the battle moved on during a pause.
#include "engine/physics/rigid_body.h"
#include "tests/battle/battle_scene_fixture.h"

namespace {

// Presses the back key or calls pauseBattle and resumeBattle in different phases, then compares
// the phase, the popup name, play, the paddle and the ball. The rule behind most cases is that a
// resume goes back to where the battle stands now: to play if it was in play, to the card choice
// if that is open, and to a later phase if the battle got there in the meantime. The ball may be
// pushed on in the first case alone.
class BattlePause : public BattleSceneTest {
 protected:
  // An event battle in play (its play starts by itself), the ball thrown.
  GameManager& playing() {
    GameManager& gm = load({.location = "christmas"});
    seconds(2);
    EXPECT_EQ(gm.phase(), BattlePhase::Playing);
    EXPECT_TRUE(gm.paddlescript->isControlable);
    // Thrown by the same call a touch makes; the frames after it let the ball come into play
    // before it is checked.
    gm.ballScript->touchLaunchBall();
    frames(2);
    EXPECT_TRUE(gm.ballScript->inPlay);
    return gm;
  }
  // Upwards is positive, so a resumed ball shows above zero and a held one shows exactly zero.
  float ballSpeedUp() { return gm().ballScript->gameObject().getComponent<vel::RigidBody>()->velocity().y; }
};

// The states are set by hand over an open card choice. Closing a popup must uncover the one below:
// popupWaitAds leads back to "no" during a card choice but to "gameover" once the run has ended.
TEST_F(BattlePause, TheBackKeyByTheOpenPopup) {
  struct Case {
    const char* what;
    // Applied after the card popup has opened, so its changes lie on top of that state.
    std::function<void(GameManager&)> before;
    const char* popupAfter;
    bool gameEnableAfter;
    const char* hidden;  // the popup the key closed
  };
  const Case cases[] = {
      {"a card choice: nothing", [](GameManager&) {}, "no", false, nullptr},
      {"the level-up popup over the results",
       [](GameManager& gm) {
         gm.gameOver = true;
         gm.popupLvUp->setActive(true);
         gm.popup = "levelup";
       },
       "gameover", false, "popupLvUp"},
      {"the results: nothing",
       [](GameManager& gm) {
         gm.gameOver = true;
         gm.popup = "gameover";
       },
       "gameover", false, nullptr},
      {"no video for the card redraw", [](GameManager& gm) { gm.showPopupWaitAds(); }, "no", false, "popupWaitAds"},
      {"no video for the revive",
       [](GameManager& gm) {
         gm.gameOver = true;
         gm.popup = "gameover";
         gm.showPopupWaitAds();
       },
       "gameover", false, "popupWaitAds"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new battle for each row, since the rows leave gameOver and popup changed.
    GameManager& gm = load({.location = "cave", .stage = 2});
    seconds(1.5);
    ASSERT_TRUE(shown("popupSelectAbility"));
    c.before(gm);
    pressBack();
    EXPECT_EQ(gm.popup, c.popupAfter);
    EXPECT_EQ(gm.gameEnable, c.gameEnableAfter);
    EXPECT_FALSE(shown("popupBacktoMenu"));
    if (c.hidden) {
      EXPECT_FALSE(shown(c.hidden));
    }
    EXPECT_TRUE(shown("popupSelectAbility")) << "the card popup is the card popup's to close";
  }
}

TEST_F(BattlePause, PausedPlayResumesWhereItStoodWithTheBallPushedOn) {
  GameManager& gm = playing();
  pressBack();
  EXPECT_EQ(gm.phase(), BattlePhase::Paused);
  EXPECT_EQ(gm.popup, "exit");
  EXPECT_TRUE(shown("popupBacktoMenu"));
  EXPECT_FALSE(gm.gameEnable);
  EXPECT_TRUE(gm.ballScript->isPause);
  EXPECT_FALSE(gm.paddlescript->isControlable);
  // Held, not slowed: the paused ball has no upward speed at all.
  EXPECT_EQ(ballSpeedUp(), 0.0f);
  pressBack();
  EXPECT_EQ(gm.phase(), BattlePhase::Playing);
  EXPECT_EQ(gm.popup, "no");
  EXPECT_FALSE(shown("popupBacktoMenu"));
  EXPECT_FALSE(gm.ballScript->isPause);
  EXPECT_TRUE(gm.paddlescript->isControlable);
  EXPECT_GT(ballSpeedUp(), 0.0f) << "straight on up";
}

TEST_F(BattlePause, APauseTakenDuringTheCardChoiceResumesToTheChoice) {
  GameManager& gm = load({.location = "graveyard", .stage = 11});
  seconds(1.6);
  gm.pauseBattle();  // the pause button
  EXPECT_EQ(gm.phase(), BattlePhase::Paused);
  // The way back depends on what was interrupted. Going to Playing here would start the level
  // behind the open cards.
  gm.resumeBattle();  // the exit confirmation's back button
  EXPECT_EQ(gm.phase(), BattlePhase::Choosing);
  EXPECT_FALSE(gm.gameEnable);
  EXPECT_FALSE(gm.paddlescript->isControlable);
  EXPECT_FALSE(gm.ballScript->isPause);
  EXPECT_EQ(gm.popup, "no");
  EXPECT_TRUE(shown("popupSelectAbility"));
}

// The change happens between pause and resume, so the phase noted at the pause is out of date by
// the time the player returns.
TEST_F(BattlePause, WhenTheBattleMovedOnDuringThePauseResumeLeavesItWhereItGot) {
  struct Case {
    const char* what;
    std::function<void(BattlePause&)> meanwhile;
    BattlePhase after;
    const char* popup;
  };
  const Case cases[] = {
      {"a level change begun",
       [](BattlePause& t) {
         t.beginLevelChange();
         // Half a second leaves the change under way, while the 2.6 s of the next row are enough
         // for the new level's cards to open.
         t.seconds(0.5);
       },
       BattlePhase::LevelLoading, "no"},
      {"a level change presented and its cards opened",
       [](BattlePause& t) {
         t.beginLevelChange();
         t.seconds(2.6);
       },
       BattlePhase::Choosing, "no"},
      {"the battle won",
       [](BattlePause& t) {
         GameManager& gm = t.gm();
         // Tells the battle that its phase has moved on during the pause; the end's other marks
         // are then set by hand.
         gm.notePhaseChange();  // what the battle's end does
         gm.gameOver = true;
         gm.gameOverPanel->setActive(true);
         gm.popup = "gameover";
       },
       BattlePhase::GameOver, "gameover"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameManager& gm = load({.location = "river", .stage = 6});
    seconds(3.1);
    startPlay();
    // A direction and a speed for the ball, so that a wrongly given push would show as a speed
    // above zero at the end of the case.
    gm.ballScript->Ydirection = "up";
    gm.ballScript->speed = 100;
    gm.pauseBattle();
    c.meanwhile(*this);
    gm.resumeBattle();
    frames(1);
    EXPECT_EQ(gm.phase(), c.after);
    EXPECT_EQ(gm.popup, c.popup);
    EXPECT_FALSE(gm.gameEnable) << "no play behind the popup or the results";
    EXPECT_FALSE(gm.paddlescript->isControlable);
    EXPECT_FALSE(gm.ballScript->isPause);
    EXPECT_EQ(ballSpeedUp(), 0.0f) << "no push into a level that is not played";
    EXPECT_FALSE(shown("popupBacktoMenu"));
  }
}

TEST_F(BattlePause, PausedJustAsPlayStartsThePaddleWaitsStillAndIsReadyAfterTheResume) {
  GameManager& gm = load({.location = "easter"});
  seconds(1.6);  // play started at 1.5 s; the paddle is ready at 1.8 s
  ASSERT_TRUE(gm.gameEnable);
  ASSERT_FALSE(gm.paddlescript->isControlable);
  pressBack();
  // Carries the clock to 2.1 s, past the 1.8 s at which the paddle would have become ready, while
  // the pause is still on.
  seconds(0.5);
  EXPECT_FALSE(gm.paddlescript->isControlable) << "not while the exit confirmation is open";
  pressBack();
  EXPECT_EQ(gm.phase(), BattlePhase::Playing);
  // Ready at once: the moment that passed during the pause is not lost and not waited for again.
  EXPECT_TRUE(gm.paddlescript->isControlable);
}

// The second press must not note Paused as the phase to return to, or the single resume would
// never reach Playing.
TEST_F(BattlePause, ThePauseButtonOverAnOpenExitConfirmationChangesNothing) {
  GameManager& gm = playing();
  gm.pauseBattle();
  gm.pauseBattle();
  gm.resumeBattle();
  EXPECT_EQ(gm.phase(), BattlePhase::Playing);
  EXPECT_TRUE(gm.paddlescript->isControlable);
}

}  // namespace
