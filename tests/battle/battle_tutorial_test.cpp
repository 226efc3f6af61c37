// The first battle's dialogue in the real battle, from the scene's load: when it opens,
// the typing of its lines and the taps that wait for it, the swipe hand until the first
// throw, the dialogue before levels 2 and 3, and the first dealing of ability cards.
#include "data/localization_data.h"
#include "engine/base/utf8.h"
#include "tests/battle/battle_scene_fixture.h"

namespace {

class BattleTutorial : public BattleSceneTest {
 protected:
  // Frames until `done` holds (at most ten seconds).
  template <class F>
  int framesUntil(F done) {
    // Gives 0 when the condition already holds. 500 frames of 0.02 s are the ten seconds; running
    // out gives 500 without failing, so callers must check the state or the count themselves.
    int n = 0;
    while (!done() && n < 500) {
      frames(1);
      ++n;
    }
    return n;
  }
  bool clicked() {
    // Reads and then stops the sound, so each call reports only clicks since the last one. Calling
    // it and dropping the result clears an earlier click.
    const bool played = gm().audioButtonClick->isPlaying();
    gm().audioButtonClick->stop();
    return played;
  }
  void waitForTheLine() {
    framesUntil([this] { return !gm().isType; });
  }
  void tapDialogue() { tap("buttonDialog"); }
  static int characters(std::string_view key) {
    const std::string line = LocalizationData::getText(key);
    int n = 0;
    // Steps by whole UTF-8 characters, because a letter such as é takes two bytes but is typed in
    // one frame.
    for (std::size_t i = 0; i < line.size(); i = vel::nextCharacter(line, i)) ++n;
    return n;
  }
};

TEST_F(BattleTutorial, TheDialogueOpensAfterTheTransitionTypesEachLineAndIgnoresTapsMeanwhile) {
  loadWithoutStarting({.tutorialSeq = 0});
  // The recorder listens before the first frame runs, so no event of the start can be missed.
  vel::AnalyticsRecorder events(engine());
  frames(1);
  GameManager& g = gm();
  const int untilStart = framesUntil([&g] { return g.animatorTransitionLevel->getBool("isStart"); });
  EXPECT_NEAR(untilStart, 20, 1) << "0.4 s";
  const int untilDialogue = framesUntil([this] { return shown("popupTutorial"); });
  // The second count starts where the first ended, so they are added: about 20 + 75 = 95 frames of
  // 0.02 s.
  EXPECT_NEAR(untilStart + untilDialogue, 95, 1) << "1.9 s";
  EXPECT_FALSE(shown("transitionLevelPanel"));
  EXPECT_TRUE(shown("tutorial1Object"));
  EXPECT_EQ(text("dialogName"), LocalizationData::getText("tutor_name2"));
  // Holds the step that comes next, so it is 2 while step 1 is on screen.
  EXPECT_EQ(g.chatSeq, 2);
  EXPECT_EQ(sent(events, "tutorial"), std::vector<std::string>{"tutorial step=\"1\""});
  EXPECT_TRUE(g.isType);
  EXPECT_EQ(text("dialogDesc").size(), 1u) << "the first character in the starting frame";

  clicked();
  tapDialogue();  // while the line is typed
  EXPECT_EQ(g.chatSeq, 2);
  EXPECT_FALSE(clicked());
  EXPECT_TRUE(shown("tutorial1Object"));

  // The 2 stands for the frames this line had already used before counting begins. A line of 30
  // characters must therefore finish after 28 more.
  const int typed = 2 + framesUntil([&g] { return !g.isType; });
  EXPECT_EQ(typed, characters("tutor_s10")) << "typing ends as many frames after it starts as the line has characters";
  EXPECT_EQ(text("dialogDesc"), LocalizationData::getText("tutor_s10"));

  tapDialogue();
  EXPECT_TRUE(clicked());
  EXPECT_FALSE(shown("tutorial1Object"));
  EXPECT_TRUE(shown("tutorial2Ball"));
  EXPECT_EQ(sent(events, "tutorial").back(), "tutorial step=\"2\"");
}

TEST_F(BattleTutorial, TheSwipeHandShowsUntilTheFirstThrowAndLevelsTwoAndThreeOpenTheDialogueAgain) {
  GameManager& g = load({.tutorialSeq = 0});
  framesUntil([this] { return shown("popupTutorial"); });
  waitForTheLine();
  tapDialogue();
  waitForTheLine();
  tapDialogue();  // step 3
  EXPECT_FALSE(shown("popupTutorial"));
  EXPECT_FALSE(g.gameEnable);
  EXPECT_EQ(g.maxhp, 0) << "the stats come with play";
  seconds(0.5);
  EXPECT_TRUE(shown("tutorialSlideHand"));
  EXPECT_EQ(text("textTutorialSwipe"), LocalizationData::getText("tutor_s12"));
  EXPECT_TRUE(g.gameEnable);
  EXPECT_FALSE(g.isEnterbattle);
  EXPECT_GT(g.maxhp, 0);
  // Longer than the 0.3 s the paddle waits after play begins, so it can be thrown.
  seconds(0.4);
  ASSERT_TRUE(g.paddlescript->isControlable);
  auto& input = engine().service<vel::Input>();
  input.touchDown(0, {270, 300});
  // A frame between press and release lets the game see them as two separate moments.
  frames(1);
  input.touchUp(0, {270, 300});
  frames(1);
  ASSERT_TRUE(g.ballScript->inPlay);
  EXPECT_FALSE(shown("tutorialSlideHand"));
  // Long enough to show that the hand does not come back once the ball is thrown.
  seconds(2);
  EXPECT_FALSE(shown("tutorialSlideHand"));
  g.setAllBallinPlay();  // back on the paddle, clearing nothing more

  // Level 2: the monster's two lines, then play without cards.
  EXPECT_EQ(g.chatSeq, 4);
  beginLevelChange();
  seconds(1.5);
  EXPECT_TRUE(shown("popupTutorial"));
  EXPECT_TRUE(shown("tutorial3Monster"));
  EXPECT_EQ(g.chatSeq, 5);
  // Tapping while a line is typed does nothing, so each tap waits for its line: the first leads to
  // step 5, the second to step 6.
  waitForTheLine();
  tapDialogue();
  waitForTheLine();
  tapDialogue();  // step 6
  EXPECT_FALSE(shown("popupTutorial"));
  EXPECT_FALSE(shown("tutorial3Monster"));
  EXPECT_TRUE(g.gameEnable);
  // In other battles the cards open a second after the level is presented, so three seconds would
  // show them.
  seconds(3);
  EXPECT_FALSE(shown("popupSelectAbility")) << "no card popup";
  EXPECT_FALSE(cardsDealt());

  // Level 3: the drops, a tap that changes nothing, then the first dealing.
  EXPECT_EQ(g.chatSeq, 7);
  beginLevelChange();
  seconds(1.5);
  EXPECT_TRUE(shown("tutorial4Drop"));
  waitForTheLine();
  EXPECT_EQ(text("dialogDesc"), LocalizationData::getText("tutor_s15"));
  // Clears the click left by earlier taps, so the check after step 8 hears only that tap.
  clicked();
  tapDialogue();  // step 8
  EXPECT_FALSE(clicked());
  EXPECT_TRUE(shown("popupTutorial"));
  EXPECT_TRUE(shown("tutorial4Drop"));
  EXPECT_EQ(text("dialogDesc"), LocalizationData::getText("tutor_s15"));
  EXPECT_FALSE(cardsDealt());
  // No wait is needed before this tap, since step 8 typed no new line.
  tapDialogue();  // step 9
  EXPECT_TRUE(clicked());
  EXPECT_FALSE(shown("popupTutorial"));
  EXPECT_FALSE(shown("tutorial4Drop"));
  EXPECT_TRUE(cardsDealt());
  frames(1);
  EXPECT_TRUE(shown("popupSelectAbility"));
  // The 1 is the frame already run since the dealing; 147 frames of 0.02 s make 2.94 s.
  const int selectable = 1 + framesUntil([&g] { return g.canSelectCard(); });
  EXPECT_NEAR(selectable, 147, 1) << "2.94 s after the dealing";
  // A hint that never came would count 500 frames and fail the limit of 26.
  EXPECT_LE(framesUntil([this] { return shown("tutorial5Card"); }), 26) << "the hint follows within half a second";
}

TEST_F(BattleTutorial, AThrowHintThatComesDuringThePauseStartsPlayWithTheResume) {
  GameManager& g = load({.tutorialSeq = 0});
  framesUntil([this] { return shown("popupTutorial"); });
  waitForTheLine();
  tapDialogue();
  waitForTheLine();
  tapDialogue();  // step 3: the hint half a second later
  tap("buttonPause");
  // The hint's delay runs on during the pause, so the hand appears, but play is held back until
  // the resume.
  seconds(0.5);
  EXPECT_TRUE(shown("tutorialSlideHand"));
  EXPECT_FALSE(g.gameEnable);
  EXPECT_EQ(g.phase(), BattlePhase::Paused);
  tap("buttonExitBack");
  EXPECT_EQ(g.phase(), BattlePhase::Playing);
  EXPECT_FALSE(g.isEnterbattle);
}

}  // namespace
