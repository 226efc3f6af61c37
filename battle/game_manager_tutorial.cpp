// The first battle's dialogue: it opens 1.9 s after start-up, each tap (or a new level)
// runs the step chatSeq names from the step table, and lines are typed a character a
// frame, taps waiting meanwhile. Its play steps start levels 1 and 2 without cards;
// level 3 gets the battle's first dealing.
#include <string>

#include "battle/game_manager.h"
#include "battle/tutorial_dialogue.h"
#include "data/localization_data.h"
#include "engine/core/analytics.h"
#include "engine/render/type_line.h"

namespace {

constexpr double kDialogueOpens = 1.5;     // after the transition panel starts
constexpr double kThrowHintDelay = 0.5;    // from closing the dialogue to the swipe hand
constexpr double kIndicatorDelay = 2.0;    // from the first dealing to the aim indicator

}  // namespace

void GameManager::hideStartTutorial() {
  if (animatorTransitionLevel) animatorTransitionLevel->setBool("isStart", true);
  invoke("showPopupTutorial", kDialogueOpens);
}

void GameManager::showPopupTutorial() {
  notePhaseChange();
  hideTransitionPanel();
  if (animatorTransitionLevel) animatorTransitionLevel->setBool("isStart", false);
  showPanel(popupTutorial, true);
  chatSeq = 1;
  buttonDialogClick();
}

void GameManager::buttonDialogClick() {
  if (isType || leaving_) return;
  const TutorialDialogue::Step& step = TutorialDialogue::stepFor(chatSeq);
  ++chatSeq;
  auto picture = [this](TutorialDialogue::Picture p) -> vel::GameObject* {
    using P = TutorialDialogue::Picture;
    switch (p) {
      case P::Object: return tutorial1Object;
      case P::Ball: return tutorial2Ball;
      case P::Monster: return tutorial3Monster;
      case P::Drop: return tutorial4Drop;
      case P::None: break;
    }
    return nullptr;
  };
  showPanel(picture(step.hide), false);
  showPanel(picture(step.show), true);
  if (step.hidePopup) showPanel(popupTutorial, false);
  if (!step.lineKey.empty()) startRoutine(TypeSentence(LocalizationData::getText(step.lineKey)));
  if (step.click) playSource(audioButtonClick);
  if (!step.event.empty()) vel::analytics().event("tutorial", {{"step", std::string(step.event)}});
  switch (step.action) {
    case TutorialDialogue::Action::None:
      break;
    case TutorialDialogue::Action::ThrowHint:
      if (animatorPaddleChar) {
        animatorPaddleChar->setBool("isEnter", true);
        animatorPaddleChar->setBool("isExit", false);
      }
      invoke("showPopupTutorialThrowBall", kThrowHintDelay);
      break;
    case TutorialDialogue::Action::StartPlay:
      startPlayNow();
      break;
    case TutorialDialogue::Action::DealCards:
      setAnimationAbility();
      invoke("ShowAbilityCardNew", 0);
      invoke("ShowIndicatorThrow", kIndicatorDelay);
      break;
  }
}

vel::Routine GameManager::TypeSentence(std::string text) {
  return vel::typeLine(dialogDesc, std::move(text), isType, nullptr);
}

void GameManager::showPopupTutorialThrowBall() {
  showPanel(tutorialSlideHand, true);
  setCurrentdata();
  startPlayNow();
}

void GameManager::hideTutorialThrowBall() { showPanel(tutorialSlideHand, false); }
