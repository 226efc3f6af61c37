// The status tutorial: it starts at tutorial step 3, types its lines a code point a
// frame, sends the player to Build, plays on in the build popup and ends by storing
// step 5. Taps while a line types, and Build outside the tutorial, change nothing.
#include "status/status_tutorial.h"

#include <vector>

#include "engine/core/analytics.h"
#include "tests/status/status_fixture.h"

namespace {

using statustest::C;
using statustest::StatusTest;

// Typing advances only as frames run, and taps are ignored meanwhile, so these tests run a line
// out before the next tap unless the typing itself is under test.
class Tutorial : public StatusTest {
 public:
  // Runs until the line being typed is done.
  void finishTyping() {
    // The controller is looked up again each frame, so leaving the screen in the middle of a line
    // throws instead of reading a stale object. The cap of 500 ends the wait for a line that never
    // finishes.
    for (int i = 0; i < 500 && controller().isType; ++i) step();
  }
  std::vector<const char*> pointersShown() {
    std::vector<const char*> out;
    for (const char* p : {"popupTutorClickBuild", "popupTutorCheckStat", "popupTutorSkill"})
      if (onScreen(p)) out.push_back(p);
    return out;
  }
};

// One run through the whole tutorial, each row continuing from the state the row before left.
// chatSeq names the next step, so opening the screen plays step 1 and leaves 2, and the last tap
// plays step 7 and leaves 8.
TEST_F(Tutorial, EachTapPlaysTheNextStepOfTheTable) {
  struct Expect {
    const char* action;  // "open", "dialog" (a tap on OK) or "build"
    int chatSeq;         // after it
    bool dialog;
    std::vector<const char*> pointers;
    const char* line;  // what the dialog shows once typed
    int clicks;
  };
  // Steps that only hide the dialog type nothing, so the rows ending at 3 and 8 repeat the line
  // before them: the text stays in the hidden label. Opening the screen is the one action without
  // a click sound.
  const Expect steps[] = {
      {"open", 2, true, {}, "You can select, equip and upgrade your item here.", 0},
      {"dialog", 3, false, {"popupTutorClickBuild"}, "You can select, equip and upgrade your item here.", 1},
      {"build", 4, true, {}, "When you levelup, you will get status point.", 1},
      {"dialog", 5, true, {"popupTutorCheckStat"}, "Alocate your status point here.", 1},
      {"dialog", 6, true, {"popupTutorSkill"}, "You can learn new skill to make you even stronger!", 1},
      {"dialog", 7, true, {}, "That's all!\nLets go and save the Vellicor World!", 1},
      {"dialog", 8, false, {}, "That's all!\nLets go and save the Vellicor World!", 1},
  };
  vel::AnalyticsRecorder events;
  for (const Expect& s : steps) {
    SCOPED_TRACE(std::string(s.action) + " to chatSeq " + std::to_string(s.chatSeq));
    // Cleared per row, so the click count belongs to this action alone.
    clearSounds();
    if (std::string_view(s.action) == "open") {
      open(3);
    } else {
      tap(std::string_view(s.action) == "build" ? "buttonBuild" : "buttonDialog");
    }
    finishTyping();
    C& c = controller();
    EXPECT_EQ(c.chatSeq, s.chatSeq);
    EXPECT_EQ(onScreen("popupTutorialDialog"), s.dialog);
    EXPECT_EQ(pointersShown(), s.pointers);
    EXPECT_EQ(textOf("dialogDesc"), s.line);
    EXPECT_EQ(textOf("dialogName"), "Fairy");
    EXPECT_EQ(plays("clickButton"), s.clicks);
    if (s.chatSeq == 3) {
      EXPECT_EQ(textOf("texTutorClickBuild"), "Tap here to check your stats.");
    }
    // The stored step stays 3 through the whole dialog and jumps to 5 only on the last tap, which
    // is what makes an abandoned tutorial start over.
    EXPECT_EQ(prefInt(PrefKey::tutorialSeq), s.chatSeq == 8 ? 5 : 3);
  }
  const auto sent = events.named("tutorial");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].values, (vel::AnalyticsValues{{"step", std::string("8")}}));
  // Later taps (none can reach the hidden dialog) do nothing.
  controller().buttonDialogClick();
  EXPECT_EQ(events.named("tutorial").size(), 1u);
  EXPECT_EQ(prefInt(PrefKey::tutorialSeq), 5);
}

TEST_F(Tutorial, OnlyTheSevenStepsDoAnything) {
  // step() has to accept numbers outside 1 to 7, negative ones included, and return a step that
  // does nothing, because taps can still arrive after the end, when chatSeq is 8.
  for (int seq : {0, 8, 9, -1}) {
    const StatusTutorial::Step& s = StatusTutorial::step(seq);
    EXPECT_FALSE(s.click || s.hideDialog || s.finish || !s.line.empty() || s.show != StatusTutorial::Pointer::None)
        << seq;
  }
}

TEST_F(Tutorial, ATapWhileALineTypesDoesNothing) {
  open(3);
  // Five frames type only the start of the line, so the tap lands in the middle of it.
  step(5);
  ASSERT_TRUE(controller().isType);
  const std::string partial = textOf("dialogDesc");
  clearSounds();
  tap("buttonDialog");
  // Already 2 although the first line is still typing: the counter moves when a step starts, not
  // when its line is done. An accepted tap would have made it 3.
  EXPECT_EQ(controller().chatSeq, 2);
  EXPECT_TRUE(onScreen("popupTutorialDialog"));
  EXPECT_EQ(plays("clickButton"), 0);
  // The tap itself runs at least one frame, enough for the text to grow.
  EXPECT_GT(textOf("dialogDesc").size(), partial.size()) << "the line types on";
}

TEST_F(Tutorial, ALineOfKCodePointsEndsKFramesAfterItStarts) {
  // The default step 5 is past the tutorial, so no other line is typing when the test starts its
  // own.
  C& c = open();
  // The four code points take 1, 2, 3 and 4 bytes, 10 in all. Typing by byte would need 10 frames
  // and show broken characters on the way.
  const std::string line = "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80";  // a, e acute, euro, a face: 4 code points
  clearSounds();
  c.startRoutine(c.TypeSentence(line));
  // What is visible after 0, 1, 2 and 3 frames. The first code point appears as soon as the
  // routine starts, and the fourth frame ends it.
  const std::vector<std::string> shown = {"a", "a\xC3\xA9", "a\xC3\xA9\xE2\x82\xAC", line};
  for (std::size_t k = 0; k < shown.size(); ++k) {
    SCOPED_TRACE(k);
    EXPECT_TRUE(c.isType);
    EXPECT_EQ(textOf("dialogDesc"), shown[k]);
    EXPECT_TRUE(c.soundTyping->isPlaying());
    step();
  }
  EXPECT_FALSE(c.isType);
  EXPECT_FALSE(c.soundTyping->isPlaying());
  // The sound starts once per line, not once per code point.
  EXPECT_EQ(plays("typing"), 1);

  c.startRoutine(c.TypeSentence(""));
  EXPECT_FALSE(c.isType) << "an empty line ends at once";
  EXPECT_EQ(textOf("dialogDesc"), "");
}

TEST_F(Tutorial, LeavingAtStepThreeStartsItAgainNextTime) {
  open(3);
  finishTyping();
  tap("buttonDialog");
  tap("buttonBuild");
  finishTyping();
  // At this point chatSeq is 4, in the middle of the dialog.
  pressBack();  // closes the build popup
  pressBack();  // leaves
  ASSERT_FALSE(onStatus());
  EXPECT_EQ(prefInt(PrefKey::tutorialSeq), 3);
  open(3);
  // chatSeq belongs to the screen and is not saved, so a new visit begins at the first line, not
  // where the player left.
  EXPECT_EQ(controller().chatSeq, 2);
  finishTyping();
  EXPECT_EQ(textOf("dialogDesc"), "You can select, equip and upgrade your item here.");
}

TEST_F(Tutorial, BuildPlaysTheDialogOnlyWhileTheTutorialRuns) {
  struct Case {
    int tutorialStep;
    bool dialog;
    int chatSeq;
  };
  // At step 4 opening the screen shows no dialog, but Build still counts the tutorial as running:
  // it shows the dialog and moves chatSeq from 0 to 1. Steps 0, 2 and 5 leave both alone.
  for (const Case c : {Case{0, false, 0}, Case{2, false, 0}, Case{4, true, 1}, Case{5, false, 0}}) {
    SCOPED_TRACE(c.tutorialStep);
    reset();
    open(c.tutorialStep);
    EXPECT_FALSE(onScreen("popupTutorialDialog"));
    tap("buttonBuild");
    EXPECT_TRUE(onScreen("popupUpLevelup"));
    EXPECT_EQ(onScreen("popupTutorialDialog"), c.dialog);
    EXPECT_EQ(controller().chatSeq, c.chatSeq);
    EXPECT_EQ(prefInt(PrefKey::tutorialSeq), c.tutorialStep);
  }
}

}  // namespace
