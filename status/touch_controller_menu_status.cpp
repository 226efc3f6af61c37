/*
 * Sets the screen's starting state, plays the tutorial dialog, changes scenes and answers the back
 * key. The string in popup says which popup the back key closes; the button handlers write it as
 * they open and close popups, and backKey looks it up in a table each time the key goes down. The
 * dialog is driven by chatSeq: each tap plays one row of tutorial data and moves on to the next.
 * start has to run before the other handlers, since it finds engineStatus and resets the register.
 */
#include "status/touch_controller_menu_status.h"

#include <limits>

#include "data/localization_data.h"
#include "data/pref_keys.h"
#include "engine/core/analytics.h"
#include "engine/core/engine.h"
#include "engine/core/scene_loading.h"
#include "engine/render/input.h"
#include "engine/render/type_line.h"
#include "status/engine_status.h"
#include "status/status_tutorial.h"
#include "status/status_view.h"

using LocalizationData::getText;
using StatusView::setText;

// From the enhancement's confirmation, three presses leave the screen: the first hides it and sets
// "newEnhancePopup", the second closes that popup and sets "no", the third loads the world scene.
std::span<const TouchControllerMenuStatus::BackKeyRow> TouchControllerMenuStatus::backKeyTable() {
  using C = TouchControllerMenuStatus;
  static constexpr BackKeyRow kRows[] = {
      {"no", &C::leaveByBackKey, ""},
      {"newEnhancePopup", &C::closeEnhancePopup, "no"},
      {"popupUpConfirmationEnhance", &C::hideConfirmationEnhance, "newEnhancePopup"},
      {"popupUpConfirmationSell", &C::hideConfirmationSell, "popupInfo"},
      {"popupInfo", &C::closeItemPanel, "no"},
      {"popupUpLevelup", &C::hideBuildPopup, "no"},
  };
  return kRows;
}

void TouchControllerMenuStatus::awake() { setText(textButtonDialog, getText("ok")); }

void TouchControllerMenuStatus::start() {
  // May find nothing, so the handlers test engineStatus before using it.
  engineStatus = gameObject().scene().findObjectOfType<EngineStatus>();
  isEnhanceOpen = false;
  popup = "no";
  currentSkillType = "hp";
  if (prefInt(PrefKey::tutorialSeq) == StatusTutorial::kStartStep) {
    StatusView::show(popupTutorialDialog, true);
    chatSeq = 1;
    // Plays row 1 at once and leaves chatSeq at 2, so the player's first tap plays the row that
    // points at Build.
    buttonDialogClick();
  }
  setVolumeSound();
}

void TouchControllerMenuStatus::update() {
  if (gameObject().scene().engine().service<vel::Input>().backKeyDown()) backKey();
}

void TouchControllerMenuStatus::setVolumeSound() {
  // Any value but 1 mutes. The sounds are still played, at volume 0, so no caller has to look at
  // the setting.
  const float volume = prefInt(PrefKey::soundEnable) == 1 ? 1.0f : 0.0f;
  for (vel::AudioSource* s : {soundTyping, soundClick})
    if (s) s->setVolume(volume);
}

void TouchControllerMenuStatus::playClick() {
  if (soundClick) soundClick->play();
}

// The back key: the row of the register, no click.
void TouchControllerMenuStatus::backKey() {
  for (const BackKeyRow& row : backKeyTable()) {
    if (row.registerValue != popup) continue;
    (this->*(row.action))();
    if (!row.after.empty()) popup = std::string(row.after);
    // Stop at the first match: the sale's row has just set "popupInfo", which is the next row's
    // value, and going on would close the item panel with the same press.
    return;
  }
}

// Stores the same previousScreen as toQuest, but goes round navigate, which would play the click.
void TouchControllerMenuStatus::leaveByBackKey() {
  setPrefText(PrefKey::previousScreen, "status");
  vel::loadSceneIfRegistered(gameObject().scene().engine(), kWorldScene);
}

void TouchControllerMenuStatus::hideConfirmationEnhance() { StatusView::show(popupUpConfirmationEnhance, false); }
void TouchControllerMenuStatus::hideConfirmationSell() { StatusView::show(popupUpConfirmationSell, false); }
void TouchControllerMenuStatus::closeItemPanel() {
  if (engineStatus) engineStatus->popupInfoWithIDClosed();
}
void TouchControllerMenuStatus::hideBuildPopup() { StatusView::show(popupUpLevelup, false); }

void TouchControllerMenuStatus::navigate(std::string_view scene) {
  playClick();
  vel::loadSceneIfRegistered(gameObject().scene().engine(), scene);
}

void TouchControllerMenuStatus::toQuest() {
  setPrefText(PrefKey::previousScreen, "status");
  navigate(kWorldScene);
}
void TouchControllerMenuStatus::toTaskReward() { navigate(kQuestScene); }
void TouchControllerMenuStatus::toStatus() { navigate(kStatusScene); }
void TouchControllerMenuStatus::toShop() { navigate(kShopScene); }
void TouchControllerMenuStatus::toInfo() { navigate(kInfoScene); }
void TouchControllerMenuStatus::toExitCover() { navigate(kCoverScene); }

void TouchControllerMenuStatus::buttonDialogClick() {
  // A tap during typing leaves chatSeq alone, so no row is skipped.
  if (isType) return;
  const StatusTutorial::Step& step = StatusTutorial::step(chatSeq);
  auto pointer = [this](StatusTutorial::Pointer p) -> vel::GameObject* {
    switch (p) {
      case StatusTutorial::Pointer::ClickBuild:
        return popupTutorClickBuild;
      case StatusTutorial::Pointer::CheckStat:
        return popupTutorCheckStat;
      case StatusTutorial::Pointer::Skill:
        return popupTutorSkill;
      case StatusTutorial::Pointer::None:
        break;
    }
    return nullptr;
  };
  if (step.click) playClick();
  if (!step.speaker.empty()) setText(dialogName, getText(step.speaker));
  if (step.hideDialog) StatusView::show(popupTutorialDialog, false);
  // Hidden before the next pointer is shown: row 5 swaps CheckStat for Skill this way. None gives
  // a null object, which show ignores.
  StatusView::show(pointer(step.hide), false);
  if (!step.pointerCaption.empty()) setText(texTutorClickBuild, getText(step.pointerCaption));
  StatusView::show(pointer(step.show), true);
  if (!step.line.empty()) {
    // Ends any earlier typing before its handle is replaced, so two routines can't write
    // dialogDesc together.
    stopRoutine(typing_);
    typing_ = startRoutine(TypeSentence(getText(step.line)));
  }
  if (step.finish) {
    // From here on openPopupLevelUp no longer brings up the dialog, as 5 is above kLastBuildStep.
    setPrefInt(PrefKey::tutorialSeq, StatusTutorial::kDoneStep);
    vel::analytics().event("tutorial", {{"step", std::string(StatusTutorial::kEventStep)}});
  }
  // Rises for the row that does nothing too; the test keeps the int from overflowing.
  if (chatSeq < std::numeric_limits<int>::max()) ++chatSeq;
}

// The isType passed here is the flag that makes buttonDialogClick ignore taps.
vel::Routine TouchControllerMenuStatus::TypeSentence(std::string sentence) {
  return vel::typeLine(dialogDesc, std::move(sentence), isType, soundTyping);
}

void TouchControllerMenuStatus::clickAndShow(vel::GameObject* popupObject, bool shown) {
  playClick();
  StatusView::show(popupObject, shown);
}

void TouchControllerMenuStatus::openPopUpSetView() { clickAndShow(popupUpSetView, true); }
void TouchControllerMenuStatus::closePopUpSetView() { clickAndShow(popupUpSetView, false); }
