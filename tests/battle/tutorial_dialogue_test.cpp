// The first battle's dialogue steps.
#include "battle/tutorial_dialogue.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "data/localization_data.h"

namespace {

using namespace TutorialDialogue;

TEST(TutorialSteps, EachPictureGoesBeforeItsPartOfTheDialogueCloses) {
  // Follows what is on screen from step to step. Within a step the hiding is applied first, then
  // the showing, then the closing check, so a step may take away the last picture and close the
  // dialogue at once.
  std::set<Picture> visible;
  for (int n = 1; n <= 9; ++n) {
    const Step& s = stepFor(n);
    EXPECT_EQ(s.number, n);
    if (s.hide != Picture::None) {
      // The erase returns 1 only if the picture was visible, so hiding one twice or too early
      // fails.
      EXPECT_EQ(visible.erase(s.hide), 1u) << "step " << n << " hides what is not shown";
    }
    if (s.show != Picture::None) {
      EXPECT_TRUE(visible.insert(s.show).second) << "step " << n;
    }
    if (s.hidePopup) {
      EXPECT_TRUE(visible.empty()) << "step " << n << " closes the dialogue over a picture";
    }
    if (!s.lineKey.empty()) {
      EXPECT_NE(LocalizationData::getText(s.lineKey), "") << "step " << n << ": a line without a text";
    }
  }
  EXPECT_TRUE(visible.empty());
}

TEST(TutorialSteps, TheEventsAndWhatEachPartOfTheDialogueStarts) {
  std::vector<std::pair<int, std::string>> events;
  std::vector<std::pair<int, Action>> actions;
  for (int n = 1; n <= 9; ++n) {
    const Step& s = stepFor(n);
    if (!s.event.empty()) events.emplace_back(n, std::string(s.event));
    if (s.action != Action::None) actions.emplace_back(n, s.action);
    // The equality works both ways: a closing step without an action fails just like an action on
    // a step that leaves the dialogue open.
    EXPECT_EQ(s.action != Action::None, s.hidePopup) << "step " << n << ": only a closing step starts something";
  }
  // Event texts have their own count from "1" to "5" and are not step numbers: step 4 sends "3"
  // and step 9 sends "5".
  EXPECT_EQ(events, (std::vector<std::pair<int, std::string>>{{1, "1"}, {2, "2"}, {4, "3"}, {5, "4"}, {9, "5"}}));
  EXPECT_EQ(actions, (std::vector<std::pair<int, Action>>{{3, Action::ThrowHint}, {6, Action::StartPlay}, {9, Action::DealCards}}));
}

TEST(TutorialSteps, TapsClickExceptTheQuietStepAfterTheDropLine) {
  // Steps 1, 4 and 7 open a part of the dialogue from the game; every other step is a tap.
  for (int n = 1; n <= 9; ++n) {
    const bool byTap = n != 1 && n != 4 && n != 7;
    EXPECT_EQ(stepFor(n).click, byTap && n != 8) << "step " << n;
  }
  // Step 8 is reached by a tap but changes nothing on screen and makes no click; the line before
  // it, of step 7, is followed by a step with no text of its own.
  const Step& quiet = stepFor(8);
  EXPECT_EQ(quiet.lineKey, "");
  EXPECT_EQ(quiet.hide, Picture::None);
  EXPECT_EQ(quiet.show, Picture::None);
  EXPECT_FALSE(quiet.hidePopup);
  EXPECT_EQ(stepFor(7).lineKey, "tutor_s15");
}

TEST(TutorialSteps, EveryOtherCountDoesNothing) {
  // Counts past the ninth step, zero and negative ones all get the same idle entry, numbered 10.
  // It is the tenth element of steps(), after the nine real ones.
  for (int n : {10, 11, 500, 0, -1}) {
    const Step& s = stepFor(n);
    EXPECT_EQ(s.number, 10) << n;
    EXPECT_EQ(s.hide, Picture::None);
    EXPECT_EQ(s.show, Picture::None);
    EXPECT_FALSE(s.hidePopup);
    EXPECT_EQ(s.lineKey, "");
    EXPECT_FALSE(s.click);
    EXPECT_EQ(s.event, "");
    EXPECT_EQ(s.action, Action::None);
  }
  EXPECT_EQ(steps().size(), 10u);
}

TEST(TutorialSteps, PicturesByTheirSceneNames) {
  EXPECT_EQ(pictureName(Picture::Object), "tutorial1Object");
  EXPECT_EQ(pictureName(Picture::Ball), "tutorial2Ball");
  EXPECT_EQ(pictureName(Picture::Monster), "tutorial3Monster");
  EXPECT_EQ(pictureName(Picture::Drop), "tutorial4Drop");
  EXPECT_EQ(pictureName(Picture::None), "");
}

}  // namespace
