// The pause button with the exit confirmation, and the way back to the world map:
// every third exit (without the no-ads flag) shows an interstitial first and leaves when
// its wrapper reports the end; the curtain closes and the map loads 0.8 s later.
// Leaving pays nothing: earnings no payout has paid are lost.
#include "battle/ad_limits.h"
#include "battle/game_manager.h"
#include "data/pref_keys.h"
#include "data/saturating.h"
#include "data/scene_names.h"
#include "engine/core/engine.h"
#include "services/music_script.h"

namespace {

constexpr double kCurtainSeconds = 0.8;
constexpr std::string_view kWorldScene = SceneNames::kWorld;

}  // namespace

void GameManager::ButtonBackToQuestMenu() {
  if (leaving_ || popup != "no" || gameOver) return;
  pauseBattle();
  playSource(audioButtonClick);
}

void GameManager::ButtonCloseQuitMenu() {
  if (leaving_ || popup != "exit") return;
  resumeBattle();
  playSource(audioButtonClick);
}

void GameManager::ExecuteQuitBattle() {
  if (leaving_) return;
  playSource(audioButtonClick);
  const int32_t exits = addSaturated(prefInt(PrefKey::totalBattle), 1);
  setPrefInt(PrefKey::totalBattle, exits);
  if (!AdLimits::interstitialTurn(exits, freeAds)) {
    startRoutine(CloseLoadingToQuest());
    return;
  }
  ads.adIronSource = scene().findObjectOfType<AdIronSourceEngine>();
  // With no wrapper to show one, no end would ever be reported.
  if (!askInterstitial(ads)) startRoutine(CloseLoadingToQuest());
}

void GameManager::QuitBattleAfterInterstitial() {
  if (leaving_ || isEnterbattle) return;  // before play the battle stays open
  setPrefInt(PrefKey::totalBattle, 0);
  startRoutine(CloseLoadingToQuest());
}

vel::Routine GameManager::CloseLoadingToQuest() {
  leaving_ = true;
  if (loadingWindowAnimator) loadingWindowAnimator->setBool("isOpen", false);
  co_await vel::waitSeconds(kCurtainSeconds);
  setPrefText(PrefKey::previousScreen, "battle");
  if (vel::GameObject* bgm = scene().findWithTag("BGM"))
    if (auto* music = bgm->getComponent<MusicScript>()) music->PlayMusic();
  scene().engine().loadScene(kWorldScene);
}

void GameManager::ButtonQuit() { scene().engine().quit(); }
