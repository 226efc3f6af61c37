// Leaving the world map: the loading curtain, the free dungeon entries and the
// navigation to the other scenes.
#include "data/pref_keys.h"
#include "data/saturating.h"
#include "engine/core/analytics.h"
#include "engine/core/engine.h"
#include "engine/core/scene_loading.h"
#include "worldmap/touch_controller_menu_stage.h"
#include "worldmap/world_rules.h"

// The animator gets its signal 1.3 s after the start, and the routine ends 1 s after that.
vel::Routine TouchControllerMenuStage::OpenLoading() {
  co_await vel::waitSeconds(1.3);
  if (loadingWindowAnimator) loadingWindowAnimator->setBool("isOpen", true);
  co_await vel::waitSeconds(1);
  if (gameLoadingWindow) gameLoadingWindow->setActive(true);
}

// The routine sets leaving_ itself, before its first wait. Callers that charge must test
// isLeaving() beforehand, since a false here comes too late to stop the payment.
bool TouchControllerMenuStage::startCloseLoadingToBattle() {
  if (leaving_) return false;
  startRoutine(CloseLoadingToBattle());
  return true;
}

vel::Routine TouchControllerMenuStage::CloseLoadingToBattle() {
  leaving_ = true;
  if (gameLoadingWindow) {
    gameLoadingWindow->setActive(true);
    gameLoadingWindow->setAsLastSibling();
  }
  if (loadingWindowAnimator) {
    loadingWindowAnimator->setBool("isOpen", false);
    loadingWindowAnimator->setBool("isClose", true);
  }
  // The closing curtain gets one second before the scene is replaced.
  co_await vel::waitSeconds(1);
  // Stored before the load, while the map's content still exists; checkPosAfterSecond reads it on
  // the next visit.
  setPrefInt(PrefKey::lastPosYWorld, WorldRules::storedScrollPosition(scrollPosition()));
  vel::loadSceneIfRegistered(gameObject().scene().engine(), kBattleScene);
}

// Unlike the way to battle, this leaves lastPosYWorld as it was.
vel::Routine TouchControllerMenuStage::CloseLoadingToCover() {
  leaving_ = true;
  if (loadingWindowAnimator) loadingWindowAnimator->setBool("isOpen", false);
  co_await vel::waitSeconds(1);
  vel::loadSceneIfRegistered(gameObject().scene().engine(), kCoverScene);
}

// Writes the chosen stage and location before the routine starts, so the battle scene can find
// them, and takes no energy.
void TouchControllerMenuStage::freeDungeonEntry(std::string_view locationKey) {
  if (leaving_) return;  // a second grant, or one that arrives after OK
  setPrefInt(PrefKey::selStage, 1);
  setPrefText(PrefKey::selLocation, locationKey);
  // The saturating sum keeps the counter at its limit instead of overflowing.
  setPrefInt(PrefKey::countFreeDungeon, addSaturated(prefInt(PrefKey::countFreeDungeon), 1));
  startCloseLoadingToBattle();
  vel::analytics().event("adsClick", {{"type", "freeEnter"}, {"isFree", isFreeAds}});
}

void TouchControllerMenuStage::battleBlazeFreeAds() { freeDungeonEntry("blaze"); }
void TouchControllerMenuStage::battleBoltFreeAds() { freeDungeonEntry("bolt"); }
void TouchControllerMenuStage::battleGaiaFreeAds() { freeDungeonEntry("gaia"); }
void TouchControllerMenuStage::battleLeviFreeAds() { freeDungeonEntry("leviathan"); }
void TouchControllerMenuStage::battleMetalFreeAds() { freeDungeonEntry("metal"); }
void TouchControllerMenuStage::battleChristmasFreeAds() { freeDungeonEntry("christmas"); }
void TouchControllerMenuStage::battleEasterFreeAds() { freeDungeonEntry("easter"); }

// Loads without the curtain and without storing the scroll position.
void TouchControllerMenuStage::navigate(std::string_view scene) {
  if (leaving_) return;
  playClick();
  vel::loadSceneIfRegistered(gameObject().scene().engine(), scene);
}

void TouchControllerMenuStage::toQuest() {
  // Tested here as well as in navigate(), because the preference is written first; a tap during
  // the curtain would otherwise change previousScreen. The value "stage" is neither "cover" nor
  // "battle", so start() then hides the curtain and skips the login calendar.
  if (leaving_) return;
  setPrefText(PrefKey::previousScreen, "stage");
  navigate(kWorldScene);
}
void TouchControllerMenuStage::toTaskReward() { navigate(kQuestScene); }
void TouchControllerMenuStage::toStatus() { navigate(kStatusScene); }
void TouchControllerMenuStage::toShop() { navigate(kShopScene); }
void TouchControllerMenuStage::toInfo() { navigate(kInfoScene); }

void TouchControllerMenuStage::toExitCover() {
  // Keeps a second tap from starting another routine during the wait.
  if (leaving_) return;
  startRoutine(CloseLoadingToCover());
}
