/*
 * Runs the info screen's frame loop: start finds the shared objects and prepares the pet panel,
 * then update turns swipes into page turns and the back key into a jump to the world map. Arrow
 * taps and swipes meet in prevSet and nextSet, which move setNumber, pass it to the carousel's
 * animator and take the isArrowClicked lock. The routine arrowBacktoIddle later redraws the arrows
 * for the new page and frees the lock. The other operations show or hide panels, or load another
 * scene by name.
 */
#include "shop/touch_controller_menu_info.h"

#include "data/item_master_data.h"
#include "data/load_game_info.h"
#include "data/pref_keys.h"
#include "engine/core/engine.h"
#include "engine/core/scene_loading.h"
#include "engine/render/input.h"
#include "shop/info_view.h"
#include "shop/touch_swap.h"

using InfoView::show;

void TouchControllerMenuInfo::start() {
  vel::Scene& scene = gameObject().scene();
  loadGameInfo = scene.findObjectOfType<LoadGameInfo>();
  // Must be found before the pet panel is prepared: the listing and the preview take their item
  // icons from it and skip them while it is null.
  itemMasterData = scene.findObjectOfType<ItemMasterData>();
  touchSwap_ = scene.findObjectOfType<TouchSwap>();
  isArrowClicked = false;
  setNumber = kFirstSet;
  // The order matters: openSelectPet shows the material button whatever pet is previewed, and
  // selectChoosePet1 then swaps it for the equip button if pet 1 is owned.
  openSelectPet();
  selectChoosePet1();
  setVolumeSound();
}

void TouchControllerMenuInfo::update() {
  if (touchSwap_) {
    const Swipe swipe = touchSwap_->swipeDirection;
    if (swipe == Swipe::Left || swipe == Swipe::Right) {
      touchSwap_->swipeDirection = Swipe::None;  // one swipe, one page
      if (swipe == Swipe::Left)
        nextSet();
      else
        prevSet();
    }
  }
  if (gameObject().scene().engine().service<vel::Input>().backKeyDown()) toQuest();
}

void TouchControllerMenuInfo::openSetInfo() {
  show(menuSelection, false);
  show(menuSetInfo, true);
}

void TouchControllerMenuInfo::openPetInfo() {
  show(menuSelection, false);
  show(menuPetInfo, true);
}

void TouchControllerMenuInfo::backMainMenu() {
  show(menuPetInfo, false);
  show(menuSetInfo, false);
  show(menuSelection, true);
}

void TouchControllerMenuInfo::prevSet() {
  // A turn asked for during the lock is dropped, not queued. Page 3 may step to 2; at page 2 the
  // test 2 < 3 stops it.
  if (setNumber < kFirstSet + 1 || isArrowClicked) return;
  --setNumber;
  if (listSetAnimator) listSetAnimator->setInteger("setNumber", setNumber);
  if (setArrowLeftAnimator) setArrowLeftAnimator->setBool("isClicked", true);
  isArrowClicked = true;
  startRoutine(arrowBacktoIddle());
}

void TouchControllerMenuInfo::nextSet() {
  // Page 26 may step to 27, where 27 > 26 stops the carousel; it does not wrap round.
  if (setNumber > kLastSet - 1 || isArrowClicked) return;
  ++setNumber;
  if (listSetAnimator) listSetAnimator->setInteger("setNumber", setNumber);
  if (setArrowRightAnimator) setArrowRightAnimator->setBool("isClicked", true);
  isArrowClicked = true;
  startRoutine(arrowBacktoIddle());
}

vel::Routine TouchControllerMenuInfo::arrowBacktoIddle() {
  co_await vel::waitSeconds(kArrowSeconds);
  // Redrawn while the lock is still held, so prevSet and nextSet cannot have moved setNumber since
  // the turn that started this wait.
  checkArrowAnimation();
  for (vel::Animator* a : {setArrowLeftAnimator, setArrowRightAnimator})
    if (a) a->setBool("isClicked", false);
  isArrowClicked = false;
}

void TouchControllerMenuInfo::checkArrowAnimation() {
  // Page 2 gives leftOn false and rightOn true, page 27 the reverse, and pages 3 to 26 enable both
  // arrows.
  const bool leftOn = setNumber != kFirstSet;
  const bool rightOn = setNumber != kLastSet;
  if (leftArrow) leftArrow->sprite = leftOn ? arrowEnable : arrowDisable;
  if (rightArrow) rightArrow->sprite = rightOn ? arrowEnable : arrowDisable;
  if (setArrowLeftAnimator) setArrowLeftAnimator->setBool("isIddle", leftOn);
  if (setArrowRightAnimator) setArrowRightAnimator->setBool("isIddle", rightOn);
}

void TouchControllerMenuInfo::navigate(std::string_view scene) {
  vel::loadSceneIfRegistered(gameObject().scene().engine(), scene);
}

void TouchControllerMenuInfo::toQuest() {
  // Stored before the load is asked for; the other exits leave this key as it was.
  setPrefText(PrefKey::previousScreen, "info");
  navigate(kWorldScene);
}
void TouchControllerMenuInfo::toTaskReward() { navigate(kQuestScene); }
void TouchControllerMenuInfo::toStatus() { navigate(kStatusScene); }
void TouchControllerMenuInfo::toShop() { navigate(kShopScene); }
void TouchControllerMenuInfo::toInfo() { navigate(kInfoScene); }
void TouchControllerMenuInfo::toExitCover() { navigate(kCoverScene); }

void TouchControllerMenuInfo::setVolumeSound() {
  // Only a stored 1 gives sound; any other value mutes both sources. A later change of the setting
  // needs another call.
  const float volume = prefInt(PrefKey::soundEnable) == 1 ? 1.0f : 0.0f;
  for (vel::AudioSource* s : {audioSetMaterial, audioFuseSuccess})
    if (s) s->setVolume(volume);
}

std::array<TouchControllerMenuInfo::SlotFn, TouchControllerMenuInfo::kSlots>
TouchControllerMenuInfo::slotOperations() {
  using C = TouchControllerMenuInfo;
  // Entry i runs number i + 1, in step with selectPet, whose element 0 is slot 1.
  return {&C::selectChoosePet1, &C::selectChoosePet2, &C::selectChoosePet3, &C::selectChoosePet4,
          &C::selectChoosePet5, &C::selectChoosePet6, &C::selectChoosePet7, &C::selectChoosePet8};
}

std::array<TouchControllerMenuInfo::SlotFn, TouchControllerMenuInfo::kBoxes>
TouchControllerMenuInfo::boxOperations() {
  using C = TouchControllerMenuInfo;
  return {&C::selectMonsterSoulOwn1, &C::selectMonsterSoulOwn2, &C::selectMonsterSoulOwn3,
          &C::selectMonsterSoulOwn4, &C::selectMonsterSoulOwn5, &C::selectMonsterSoulOwn6,
          &C::selectMonsterSoulOwn7, &C::selectMonsterSoulOwn8};
}
