// The build popup, the skill trees and the reset: the buttons' side.
#include "data/pref_keys.h"
#include "data/save_files.h"
#include "status/engine_status.h"
#include "status/status_tutorial.h"
#include "status/status_view.h"
#include "status/touch_controller_menu_status.h"

// Besides the build button, resetStatProceed calls this to show the popup afresh. The register is
// set before the engineStatus test, so the back key can close the popup even without an engine.
void TouchControllerMenuStatus::openPopupLevelUp() {
  clickAndShow(popupUpLevelup, true);
  popup = "popupUpLevelup";
  if (!engineStatus) return;
  engineStatus->setPopupLevelup();
  engineStatus->showSkillHP();
  // Has to match the tree just shown. If it still said "atk" from the last opening, a tap on ATK
  // would return early in showSkillTree and the HP tree would stay.
  currentSkillType = "hp";
  // The dialog goes on here only while the status tutorial runs (steps 3 and 4): at an
  // earlier step its taps would end the tutorial and skip the shop's.
  const int32_t step = prefInt(PrefKey::tutorialSeq);
  if (step >= StatusTutorial::kStartStep && step <= StatusTutorial::kLastBuildStep) {
    StatusView::show(popupTutorClickBuild, false);
    StatusView::show(popupTutorialDialog, true);
    // Goes on from where the dialog stopped: after rows 1 and 2 chatSeq is 3, so this types
    // "tutor_s25".
    buttonDialogClick();
  }
}

// Only hides the popup and frees the register; points placed but not saved are neither stored nor
// cleared here.
void TouchControllerMenuStatus::closePopupLevelUp() {
  clickAndShow(popupUpLevelup, false);
  popup = "no";
}

// A plus or minus button: the click, then one pending point placed or taken back.
void TouchControllerMenuStatus::movePoint(int32_t EngineStatus::*pending, bool add) {
  // The member pointer names the pending counter, so one body serves all four stats: HP plus
  // passes addedHP with true, HP minus the same field with false.
  playClick();
  if (!engineStatus) return;
  if (add)
    engineStatus->addPending(pending);
  else
    engineStatus->takePending(pending);
}

void TouchControllerMenuStatus::buttonLvUpHPPlus() { movePoint(&EngineStatus::addedHP, true); }
void TouchControllerMenuStatus::buttonLvUpATKPlus() { movePoint(&EngineStatus::addedATK, true); }
void TouchControllerMenuStatus::buttonLvUpDEFPlus() { movePoint(&EngineStatus::addedDEF, true); }
void TouchControllerMenuStatus::buttonLvUpSPDPlus() { movePoint(&EngineStatus::addedSPD, true); }
void TouchControllerMenuStatus::buttonLvUpHPMinus() { movePoint(&EngineStatus::addedHP, false); }
void TouchControllerMenuStatus::buttonLvUpATKMinus() { movePoint(&EngineStatus::addedATK, false); }
void TouchControllerMenuStatus::buttonLvUpDEFMinus() { movePoint(&EngineStatus::addedDEF, false); }
void TouchControllerMenuStatus::buttonLvUpSPDMinus() { movePoint(&EngineStatus::addedSPD, false); }

void TouchControllerMenuStatus::saveBuildStatus() {
  playClick();
  if (engineStatus) engineStatus->saveBuild();
}

void TouchControllerMenuStatus::showSkillTree(std::string_view type, void (EngineStatus::*show)()) {
  playClick();
  // The tree already on show is not drawn again, though the click still plays.
  if (currentSkillType == type) return;
  currentSkillType = std::string(type);
  if (engineStatus) (engineStatus->*show)();
}

void TouchControllerMenuStatus::showSkillHP() { showSkillTree("hp", &EngineStatus::showSkillHP); }
void TouchControllerMenuStatus::showSkillATK() { showSkillTree("atk", &EngineStatus::showSkillATK); }
void TouchControllerMenuStatus::showSkillDEF() { showSkillTree("def", &EngineStatus::showSkillDEF); }
void TouchControllerMenuStatus::showSkillSPD() { showSkillTree("spd", &EngineStatus::showSkillSPD); }

// The four skill buttons play no click here, unlike the tree tabs and unlockSkill.
void TouchControllerMenuStatus::setInfoSkill1() {
  if (engineStatus) engineStatus->setInfoSkill1();
}
void TouchControllerMenuStatus::setInfoSkill2() {
  if (engineStatus) engineStatus->setInfoSkill2();
}
void TouchControllerMenuStatus::setInfoSkill3() {
  if (engineStatus) engineStatus->setInfoSkill3();
}
void TouchControllerMenuStatus::setInfoSkill4() {
  if (engineStatus) engineStatus->setInfoSkill4();
}

void TouchControllerMenuStatus::unlockSkill() {
  playClick();
  if (engineStatus) engineStatus->unlockSkill();
}

// Leaves the register as it was, so the back key still acts on whatever was open before.
void TouchControllerMenuStatus::openPopUpSetResetStatPoint() {
  clickAndShow(popupUpResetStatPoint, true);
  // Allows one reset for this opening; resetStatProceed sets it again.
  resetDone_ = false;
  if (engineStatus) engineStatus->checkResetStatAvailable();
}

void TouchControllerMenuStatus::closePopUpSetResetStatPoint() { clickAndShow(popupUpResetStatPoint, false); }

void TouchControllerMenuStatus::resetStatProceed() {
  // The gems are read from the save at the tap. A player with exactly kResetGemCost passes, one
  // gem fewer returns with no click and no change.
  if (resetDone_ || !engineStatus || SaveSystem::LoadPlayer().gem < EngineStatus::kResetGemCost) return;
  // Set before the work starts, so a second tap finds it and returns.
  resetDone_ = true;
  StatusView::show(popupUpSetView, false);
  engineStatus->resetStatAndSkillProceed();
  // Runs after the reset so that the popup is filled from the new state. It also plays the click
  // and sets the register to "popupUpLevelup".
  openPopupLevelUp();
  StatusView::show(popupUpResetStatSuccess, true);
}

void TouchControllerMenuStatus::closePopUpSetResetSuccess() {
  clickAndShow(popupUpResetStatSuccess, false);
  // The reset popup stayed open beneath the success popup until now. The register is untouched, so
  // the back key next closes the build popup.
  StatusView::show(popupUpResetStatPoint, false);
}
