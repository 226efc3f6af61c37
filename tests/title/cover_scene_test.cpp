// The title as a player meets it: the returning player's splash, the new player's
// story, picture and dialogue on their timings, START, REWARD, Exit and the back key
// in every state.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "data/localization_data.h"
#include "engine/core/url_opener.h"
#include "engine/render/input_field.h"
#include "tests/title/cover_fixture.h"
#include "title/cover_settings.h"

namespace {

using covertest::CoverTest;
using Strings = std::vector<std::string>;

const std::string kStory = "Once upon a time\non Vellicor World . .";
const std::string kWorld(EngineCover::kWorldScene);

TEST_F(CoverTest, AReturningPlayerReachesTheWorldMapAfterFourAndAHalfSecondsWritingOnlyWhereFrom) {
  EngineCover& c = start(2);
  const vel::Image* curtain = c.loadingWindowAnimator->gameObject().getComponent<vel::Image>();
  // Frames are 0.02 s apart, so 2.98 is the last frame before 3.0, and checking both pins the
  // change to a single frame. The other close pairs of times in these tests work the same way.
  runTo(2.98);
  EXPECT_FALSE(c.loadingWindowAnimator->getBool("isClose"));
  EXPECT_FALSE(drawn(curtain));
  runTo(3.0);
  EXPECT_TRUE(c.loadingWindowAnimator->getBool("isClose"));
  runTo(3.5);
  EXPECT_TRUE(drawn(curtain));
  EXPECT_FALSE(c.popupFirstStory->activeSelf()) << "no story for a returning player";
  // The curtain began to close at 3.0 and the scene changes 1.5 s later, at 4.5. Until then
  // previousScreen must not be written.
  runTo(4.48);
  ASSERT_TRUE(onTitle());
  EXPECT_FALSE(vel::prefs().hasKey(PrefKey::previousScreen));
  runTo(4.5);
  EXPECT_EQ(engine->scene().name(), kWorld);
  EXPECT_EQ(worldLoads, 1);
  EXPECT_EQ(prefText(PrefKey::previousScreen), "cover");
  // "language" is the text lookup's own record of the one language there is.
  EXPECT_EQ(keysWritten(), (Strings{"previousScreen", "language"}));
  EXPECT_EQ(files(), Strings{}) << "no save file is read or written";
}

TEST_F(CoverTest, ANewPlayerSeesTheStoryAtThreeThePictureWithMusicAtSixAndTheDialogueAtNine) {
  // Steps 0 and 1 both count as a new player. For 0, start() writes no preference, so that round
  // also covers the missing key.
  for (int step : {0, 1}) {
    SCOPED_TRACE(step);
    reset();
    EngineCover& c = start(step);
    runTo(2.98);
    EXPECT_FALSE(drawn(c.textFirstStory));
    runTo(3.0);
    EXPECT_TRUE(c.popupFirstStory->activeSelf());
    // The first letter is typed in the same frame in which the story opens.
    EXPECT_EQ(c.textFirstStory->text, "O");
    EXPECT_TRUE(drawn(c.textFirstStory));
    runTo(5.98);
    EXPECT_EQ(c.textFirstStory->text, kStory) << "typed well inside the three seconds";
    EXPECT_FALSE(c.tutorialStoryScene->activeSelf());
    EXPECT_EQ(plays("battleMusic"), 0);
    runTo(6.0);
    EXPECT_EQ(c.textFirstStory->text, "");
    EXPECT_TRUE(drawn(c.tutorialStoryScene->getComponent<vel::Image>()));
    EXPECT_EQ(plays("battleMusic"), 1);
    runTo(8.98);
    EXPECT_EQ(c.textFirstStory->text, "");
    EXPECT_FALSE(c.popupTutorial->activeSelf());
    runTo(9.0);
    EXPECT_FALSE(c.popupFirstStory->activeSelf());
    EXPECT_TRUE(drawn(c.tutorialStoryScene->getComponent<vel::Image>())) << "the picture stays behind the dialogue";
    EXPECT_TRUE(drawn(c.dialogName));
    EXPECT_EQ(c.dialogName->text, "Hero");
    EXPECT_EQ(c.dialogDesc->text, "O");
    EXPECT_TRUE(c.isType);
    // The first line plays without a tap, yet with the click sound, and chatSeq already stands at
    // the step the next tap will play.
    EXPECT_EQ(c.chatSeq, 2);
    EXPECT_EQ(plays("clickButton"), 1);
    EXPECT_EQ(plays("typing"), 1);
    // Far beyond any timed step of the intro, to show that the dialogue does not move on by
    // itself.
    runTo(20);
    EXPECT_TRUE(c.audioMusicBattle->isPlaying()) << "the music plays on until the scene changes";
    EXPECT_TRUE(onTitle()) << "the dialogue waits for taps";
    EXPECT_EQ(keysWritten(), Strings{"language"});
    EXPECT_EQ(files(), Strings{});
  }
}

// The figures, the speaker and the line after each accepted tap.
struct DialogueRow {
  bool hero, fairy, items;
  const char* speaker;
  const char* line;  // text key
};

// The first row starts by itself at 9 s and the other six need a tap each. Every row checks all
// four figures, so one left over from the step before is noticed.
TEST_F(CoverTest, EachTapPlaysTheNextDialogueStepAndTapsWhileTypingDoNothing) {
  const DialogueRow rows[] = {
      {true, false, false, "Hero", "tutor_s1"},   {true, false, false, "Hero", "tutor_s2"},
      {false, true, false, "Fairy", "tutor_s3"},  {false, false, true, "", "tutor_s4"},
      {true, false, false, "Hero", "tutor_s5"},   {false, true, false, "Fairy", "tutor_s6"},
      {false, true, false, "Fairy", "tutor_s7"},
  };
  EngineCover& c = start(0);
  runTo(9.0);
  for (std::size_t i = 0; i < std::size(rows); ++i) {
    const DialogueRow& r = rows[i];
    SCOPED_TRACE(r.line);
    if (i > 0) {
      const int clicks = plays("clickButton");
      tap("ButtonDialog");
      EXPECT_EQ(plays("clickButton"), clicks + 1);
      ASSERT_TRUE(c.isType);
      // The ignored tap still runs two frames, in which typing may go on. The text is therefore
      // compared by its beginning and not for equality.
      const std::string typedSoFar = c.dialogDesc->text;
      const int seq = c.chatSeq;
      tap("ButtonDialog");  // while the line is typed
      EXPECT_EQ(plays("clickButton"), clicks + 1);
      EXPECT_EQ(c.chatSeq, seq);
      EXPECT_TRUE(c.dialogDesc->text.starts_with(typedSoFar));
    }
    while (c.isType) step();
    EXPECT_FALSE(c.soundTyping->isPlaying());
    EXPECT_EQ(c.char1Animator->getBool("isShow"), r.hero);
    EXPECT_EQ(c.char2Animator->getBool("isShow"), r.fairy);
    EXPECT_EQ(c.item1Animator->getBool("isShow"), r.items);
    EXPECT_EQ(c.item2Animator->getBool("isShow"), r.items);
    EXPECT_EQ(c.dialogName->text, r.speaker);
    EXPECT_EQ(c.dialogDesc->text, LocalizationData::getText(r.line));
    // The counter is one step ahead of the line on show: 2 at the first row, 8 at the seventh.
    EXPECT_EQ(c.chatSeq, static_cast<int>(i) + 2);
    // Row index 3 is the fourth step. The count stays at 1 in the rows after it, so the sound must
    // not play again.
    EXPECT_EQ(plays("getItem"), i >= 3 ? 1 : 0) << "the starter items are announced once, at step 4";
  }
  // The seventh accepted tap closes the curtain; later ones only click.
  EXPECT_FALSE(c.loadingWindowAnimator->getBool("isClose"));
  tap("ButtonDialog");
  // Taken once the tap's two frames have run; the 1.5 s to the scene change count from here. The
  // further tap below must not start them anew.
  const double leftAt = now();
  EXPECT_TRUE(c.loadingWindowAnimator->getBool("isClose"));
  EXPECT_FALSE(c.isType);
  const int clicks = plays("clickButton");
  tap("ButtonDialog");
  EXPECT_EQ(plays("clickButton"), clicks + 1);
  // It stood at 8 after the last line, and the two taps since then bring it to 10. It keeps rising
  // although no line follows, so it is no index into the lines at this point.
  EXPECT_EQ(c.chatSeq, 10);
  EXPECT_EQ(c.dialogDesc->text, LocalizationData::getText("tutor_s7"));
  EXPECT_EQ(c.dialogName->text, "Fairy");
  runTo(leftAt + 1.48);
  EXPECT_TRUE(onTitle());
  runTo(leftAt + 1.5);
  EXPECT_EQ(engine->scene().name(), kWorld);
  EXPECT_EQ(worldLoads, 1);
  EXPECT_EQ(prefText(PrefKey::previousScreen), "cover");
}

// Each row brings two reasons to leave close together, or presses START while a timed step is
// pending. Whatever the mix, the world map may load only once.
TEST_F(CoverTest, StartLeavesOnceHoweverOftenAndWhenItIsPressed) {
  const struct {
    const char* what;
    int tutorialSeq;
    std::function<void(CoverTest&)> play;
  } cases[] = {
      {"START twice", 0, [](CoverTest& t) { t.runTo(0.5); t.tap("buttonStart"); t.tap("buttonStart"); }},
      {"START during the returning player's wait", 2, [](CoverTest& t) { t.runTo(2.0); t.tap("buttonStart"); }},
      {"START in the middle of the dialogue", 0,
       [](CoverTest& t) { t.runTo(9.5); t.tap("ButtonDialog"); t.tap("buttonStart"); }},
      {"START while the dialogue leaves", 0,
       [](CoverTest& t) {
         t.runTo(9.0);
         // Six taps play lines two to seven and the seventh starts the departure. Each waits for
         // the typing to end, since a tap during it would be ignored and the count would fall
         // short.
         for (int i = 0; i < 7; ++i) {
           while (t.cover->isType) t.step();
           t.tap("ButtonDialog");
         }
         t.tap("buttonStart");
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    reset();
    start(c.tutorialSeq);
    c.play(*this);
    const double pressed = now();
    EXPECT_TRUE(cover->loadingWindowAnimator->getBool("isClose"));
    // The time was taken after the last press, while the departure may date from an earlier one,
    // so the scene has changed by then at the latest. The 0.1 s is slack.
    runTo(pressed + 1.5 + 0.1);
    EXPECT_EQ(engine->scene().name(), kWorld);
    // Runs on past the moments at which the intro's own timers would have fired, such as the
    // returning player's 4.5 s, so that a second load would show up in the count.
    runTo(pressed + 10);
    EXPECT_EQ(worldLoads, 1);
    EXPECT_EQ(prefText(PrefKey::previousScreen), "cover");
  }
}

// The moments of the title a test can bring about.
struct TitleState {
  const char* name;
  int tutorialSeq;
  // Played right after start(). It has to stop while the title is still up and no quit is asked
  // for: "leaving" ends at 3.5 s, between the closing curtain at 3.0 and the scene change at 4.5.
  std::function<void(CoverTest&)> reach;
};

const TitleState kStates[] = {
    {"waiting", 0, [](CoverTest& t) { t.runTo(1); }},
    {"story line", 0, [](CoverTest& t) { t.runTo(4); }},
    {"story picture", 0, [](CoverTest& t) { t.runTo(7); }},
    {"dialogue", 0, [](CoverTest& t) { t.runTo(10); }},
    {"leaving", 2, [](CoverTest& t) { t.runTo(3.5); }},
    {"code popup open", 2, [](CoverTest& t) { t.runTo(1); t.tap("buttonReward"); }},
    {"reward popup shown", 0,
     [](CoverTest& t) {
       t.runTo(10);
       t.tap("buttonReward");
       t.typeCode("KEH01QYE58");
       t.tap("buttonCodeClaim");
       // A failed ASSERT_ returns from this lambda only; the test that called it goes on.
       ASSERT_EQ(t.cover->popupGetReward->transform().localScale().x, 1);
     }},
};

TEST_F(CoverTest, TheBackKeyQuitsInEveryState) {
  for (const TitleState& s : kStates) {
    SCOPED_TRACE(s.name);
    // Needed for each state: once a quit has been requested, step() runs no more frames on that
    // engine.
    reset();
    start(s.tutorialSeq);
    s.reach(*this);
    ASSERT_TRUE(onTitle());
    ASSERT_FALSE(engine->quitRequested());
    // With a popup open the key quits as well; it does not just close the popup.
    pressBack();
    EXPECT_TRUE(engine->quitRequested());
  }
}

TEST_F(CoverTest, StartRewardAndExitAreThereInEveryStateOfTheIntro) {
  for (const TitleState& s : kStates) {
    // States are picked by name, so a new state with a covering popup needs "popup" in its name to
    // be skipped here.
    if (std::string(s.name).find("popup") != std::string::npos) continue;  // the popups cover them
    SCOPED_TRACE(s.name);
    reset();
    start(s.tutorialSeq);
    s.reach(*this);
    for (const char* name : {"buttonStart", "buttonReward", "buttonExit"})
      EXPECT_TRUE(drawn(object(name).getComponent<vel::Text>())) << name;
    // Also tried while the title is leaving: REWARD and Back still answer behind the closing
    // curtain.
    tap("buttonReward");
    EXPECT_TRUE(cover->popupRewardCode->activeSelf());
    tap("buttonCodeBack");
    EXPECT_FALSE(cover->popupRewardCode->activeSelf());
    // Comes last because the quit request stops all further frames.
    tap("buttonExit");
    EXPECT_TRUE(engine->quitRequested());
  }
}

TEST_F(CoverTest, LabelsAreTheGamesTexts) {
  EngineCover& c = start(2);
  const std::pair<vel::Text*, const char*> labels[] = {
      {c.buttonStart, "START"},
      {c.buttonReward, "REWARD"},
      {c.buttonExit, "Exit"},
      {c.textCodeTitle, "Enter Your Code Reward"},
      {c.textCodePlaceHolder, "Enter code here"},
      {c.textCodeDesc1, "You can get various item reward by enter code from various event!"},
      {c.textCodeDesc2, "Submit your email.\nWe will send you an email for every new event and reward code for free."},
      {c.buttonCodeClaim, "Claim"},
      {c.buttonCodeSubmit, "Subscribe"},
      {c.buttonCodeBack, "Back"},
      {c.textCodePopupGet, "You receive reward"},
      {c.buttonCodePopupOK, "OK"},
  };
  for (const auto& [text, english] : labels) EXPECT_EQ(text->text, english);
  // The hint lies inside the code popup, so it can be drawn only once that is open.
  tap("buttonReward");
  EXPECT_TRUE(drawn(c.textCodePlaceHolder)) << "the hint shows while the field is empty";
  // The input field sits on the parent of the text it shows. Its limit of 32 is exactly the length
  // of the overlong code in the redeem-code tests, which therefore arrives uncut.
  EXPECT_EQ(c.codeInput->gameObject().parent()->getComponent<vel::InputField>()->characterLimit, 32);
  EXPECT_FALSE(drawn(c.charView)) << "the portrait is not shown";
}

TEST_F(CoverTest, SubscribeOpensTheNewsletterPageOfTheSettings) {
  start(2);
  tap("buttonReward");
  tap("buttonCodeSubmit");
  // Equality with a list of one also shows that a single tap opens the page once.
  EXPECT_EQ(engine->service<vel::UrlOpener>().opened(), Strings{newsletterUrl()});
  EXPECT_TRUE(newsletterUrl().starts_with("https://"));
  EXPECT_TRUE(cover->popupRewardCode->activeSelf());
}

}  // namespace
