/*
 * Dresses the world map when its scene starts, then keeps it current frame by frame. Start-up
 * reads the clock and the tutorial step once and passes them to the dressing steps, then decides
 * on the curtain and the login calendar from the screen the player came from. A delayed call by
 * name arms the scroll restore, which the frame update then carries out step by step before it
 * works out the location in view. The remaining methods forward requests to the header, the sounds
 * and the popups, and do nothing where the target is absent.
 */
#include "worldmap/touch_controller_menu_stage.h"

#include <algorithm>
#include <cstdint>

#include "data/load_game_info.h"
#include "data/pref_keys.h"
#include "data/save_files.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/core/engine.h"
#include "engine/render/input.h"
#include "engine/render/rect_transform.h"
#include "engine/render/scroll_view.h"
#include "services/music_script.h"
#include "worldmap/location_table.h"
#include "worldmap/popup_forwards.h"
#include "worldmap/world_rules.h"

namespace {

// The highest loginRewardSeq that is kept: 7 stays, 8 goes back to 1.
constexpr int kLoginDays = 7;

// Gives 0 for a null object or one without a RectTransform, so a missing marker is compared as
// height 0.
float heightOf(const vel::GameObject* o) {
  const auto* rt = o ? o->getComponent<vel::RectTransform>() : nullptr;
  return rt ? rt->canvasPosition().y : 0;
}

}  // namespace

// Delayed calls find their method by name here; the string given to invoke in start() must match a
// key of this table.
const vel::MethodRegistry& TouchControllerMenuStage::methods() const {
  static const auto table = vel::MethodRegistry::of<TouchControllerMenuStage>(
      {{"checkPosAfterSecond", &TouchControllerMenuStage::checkPosAfterSecond}});
  return table;
}

void TouchControllerMenuStage::start() {
  vel::Scene& scene = gameObject().scene();
  loadGameInfo = scene.findObjectOfType<LoadGameInfo>();
  stageStar = 0;
  rewardLoginDayNumber = 0;
  stage = 1;
  battleCost = 2;
  popup = "no";
  if (vel::GameObject* view = scene.findWithTag("scrollView")) scrollView_ = view->getComponent<vel::ScrollView>();

  // One reading of the clock for the whole dressing, so its steps agree at midnight.
  const vel::DateTime today = vel::localNow();
  const int tutorialStep = WorldRules::tutorialStep(prefInt(PrefKey::tutorialSeq));
  weekdayDungeonRotation(today, tutorialStep);
  seasonalEventCalendar(today, tutorialStep);
  tutorialOverlays(tutorialStep);

  const std::string from = prefText(PrefKey::previousScreen);
  if (gameLoadingWindow) {
    if (from == "cover" || from == "battle") {
      // Moved to the end of its siblings so that the curtain covers the map, and made active
      // before its opening routine starts.
      gameLoadingWindow->setAsLastSibling();
      gameLoadingWindow->setActive(true);
      startRoutine(OpenLoading());
    } else {
      gameLoadingWindow->setActive(false);
    }
  }
  isFreeAds = SaveSystem::LoadPlayer().isFreeAds;
  if (from == "cover" && tutorialStep >= 5) setAndShowLoginReward();
  if (vel::GameObject* bgm = scene.findWithTag("BGM"))
    if (auto* music = bgm->getComponent<MusicScript>()) music->PlayMusic();
  setVolumeSound();
  invoke("checkPosAfterSecond", 0.2);
  moveCloud();
  seasonalDecoration(today);
}

void TouchControllerMenuStage::update() {
  // The scroll moves first, so the location shown belongs to this frame's position.
  scrollRestoreStep();
  setLocationStarInfo(locationInView());
  if (gameObject().scene().engine().service<vel::Input>().backKeyDown()) backKey();
}

float TouchControllerMenuStage::scrollPosition() const {
  const auto* rt = posContent ? posContent->getComponent<vel::RectTransform>() : nullptr;
  return rt ? rt->anchoredPosition.y : 0;
}

void TouchControllerMenuStage::scrollRestoreStep() {
  if (!isSetScroll) return;
  const float target = static_cast<float>(prefInt(PrefKey::lastPosYWorld));
  const float before = scrollPosition();
  const bool up = scrollDirection == "up";
  // Equality counts as arrived, and so does a NaN position, because the comparisons are negated.
  // Steps are whole: from 0 towards 1200 the map goes to 500, 1000 and 1500 if its range allows,
  // then stops without snapping back.
  if (up ? !(before < target) : !(before > target)) {
    isSetScroll = false;
    return;
  }
  const float wanted = before + (up ? kScrollRestoreStep : -kScrollRestoreStep);
  // The scroll view is asked first and keeps its horizontal position; moving the content directly
  // is the fallback when none was found.
  if (scrollView_) {
    scrollView_->setContentPosition({scrollView_->contentPosition().x, wanted});
  } else if (auto* rt = posContent ? posContent->getComponent<vel::RectTransform>() : nullptr) {
    rt->anchoredPosition.y = wanted;
  }
  // A target beyond the map's range would otherwise hold the map at its edge for good.
  if (scrollPosition() == before) isSetScroll = false;
}

int TouchControllerMenuStage::locationInView() const {
  const float marker = heightOf(coorFlag);
  // Searched from the last location down, so the furthest flag below the marker wins: with the
  // marker at 300 and flags 2, 3 and 4 at 50, 150 and 400, later ones higher still, the result is
  // 3. A missing flag is skipped, and location 1 needs none.
  for (int index = LocationTable::kLocationCount; index >= 2; --index) {
    const vel::GameObject* flag = this->*(LocationTable::row(index)->flag);
    if (flag && heightOf(flag) < marker) return index;
  }
  return 1;
}

void TouchControllerMenuStage::setLocationStarInfo(int newLoc) {
  // Called every frame, so the stage save is loaded only when the location changes. The 0 set in
  // start() matches no location, which makes the first frame fill the texts.
  if (newLoc == stageStar) return;
  stageStar = newLoc;
  const LocationRow* row = LocationTable::row(newLoc);
  if (!row) return;
  const int64_t total = LocationTable::starTotal(SaveSystem::LoadStage(), newLoc);
  if (currentLocation) currentLocation->text = std::string(row->displayName);
  if (currentStarLocation) currentStarLocation->text = std::to_string(total) + "/60";
}

void TouchControllerMenuStage::setAndShowLoginReward() {
  // The sequence is put right before the early return below, so the stored value is valid even
  // when no calendar is shown.
  const int32_t seq = prefInt(PrefKey::loginRewardSeq);
  if (seq <= 0) {
    setPrefInt(PrefKey::loginRewardSeq, 1);
  } else if (seq > kLoginDays) {
    // Only a damaged preference file holds this, and the daily reset never brings it back.
    vel::logWarn("loginRewardSeq " + std::to_string(seq) + " is past the last week set; set to 1");
    setPrefInt(PrefKey::loginRewardSeq, 1);
  }
  if (!WorldRules::hasClaimableLoginDay(SaveSystem::LoadReward()) || !canvas) return;
  // Made straight from the slot, not through openPopup, so this method neither writes the
  // open-popup register nor plays the click.
  popupLoginRewardList.instantiate(*canvas);
}

void TouchControllerMenuStage::checkPosAfterSecond() {
  const int32_t last = prefInt(PrefKey::lastPosYWorld);
  posPrevContentY = static_cast<float>(last);
  posContentDiff = kTapFilterThreshold;
  // A stored 0 means there is nothing to restore. The direction is fixed here once: at 0 with 1200
  // stored it is "up". Equal positions give "down", and the first step then ends the restore.
  if (last != 0 && prefText(PrefKey::selLocation) != "grassland" &&
      WorldRules::tutorialStep(prefInt(PrefKey::tutorialSeq)) >= 5) {
    isSetScroll = true;
    scrollDirection = scrollPosition() < static_cast<float>(last) ? "up" : "down";
  }
}

void TouchControllerMenuStage::loadGameInfoData() {
  if (loadGameInfo) loadGameInfo->loadGameInfoData();
}

void TouchControllerMenuStage::setVolumeSound() {
  // Any preference value other than 1 mutes the three effect sources; the menu music has its own
  // preference.
  const float volume = prefInt(PrefKey::soundEnable) == 1 ? 1.0f : 0.0f;
  for (vel::AudioSource* s : {getRewardAudio, audioWrongCode, audioClickButton})
    if (s) s->setVolume(volume);
}

void TouchControllerMenuStage::startMusic() {
  if (menuMusic && prefInt(PrefKey::musicEnable) == 1) menuMusic->play();
}

void TouchControllerMenuStage::stopMusic() {
  if (menuMusic) menuMusic->stop();
}

void TouchControllerMenuStage::CheckPlayStoreSignInOut() {
  // The request reaches the popup only if its component can be found; otherwise it is dropped.
  if (auto* config = popUpConfig.find<ConfigPopupForward>()) config->CheckPlayStoreSignInOut();
}

void TouchControllerMenuStage::RewardLoginDoubleReward() {
  if (auto* login = popupLoginRewardList.find<LoginPopupForward>()) login->RewardLoginDoubleReward();
}

void TouchControllerMenuStage::playClick() {
  if (audioClickButton) audioClickButton->play();
}
