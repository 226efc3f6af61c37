// What the player can do once a run has ended: the revive and the doubled reward (once a
// battle, five times a day, each paid by a video), the retry and the next stage for
// energy, and their free forms by video when the energy is short.
//
// Every grant acts only in the state its request came from, so a late or repeated
// grant pays nothing twice; once the battle is being left nothing acts at all.
#include <string>

#include "battle/ad_limits.h"
#include "battle/battle_scene.h"
#include "battle/game_manager.h"
#include "battle/stage_costs.h"
#include "data/player_changes.h"
#include "data/pref_keys.h"
#include "data/saturating.h"
#include "data/save_files.h"
#include "engine/core/engine.h"

namespace {

constexpr std::string_view kRetry = "retry";
constexpr std::string_view kNext = "next";

void raiseCounter(std::string_view key) { setPrefInt(key, addSaturated(prefInt(key), 1)); }

// Takes `cost` energy (a cost of 0 still goes through the player record).
void payEnergy(int32_t cost) { SaveSystem::PlayerStatusChanges(0, 0, 0, 0, 0, 0, 0, 0, 0, -cost, 0, false, false); }

}  // namespace

void GameManager::ButtonRevive() {
  if (leaving_ || isRevive || AdLimits::dailyCapReached(prefInt(PrefKey::countRevive))) return;
  requestRewardedVideo("BattleRevive", [this] { ExecuteRevive(); });
}

void GameManager::ExecuteRevive() {
  if (leaving_ || isRevive || !runState().lost) return;
  hp = maxhp;
  if (hpText) hpText->text = std::to_string(hp);
  showPanel(losePanel, false);
  normalVolumeMusic();
  startMusic();
  gameOver = false;
  gameEnable = true;
  showPanel(gameOverPanel, false);
  isRevive = true;
  popup = "no";
  if (buttonRevive) buttonRevive->sprite = buttonDisabled;
  raiseCounter(PrefKey::countRevive);
  sendAdsClick("revive");
  continueAfterRevive();
}

void GameManager::ButtonDoubleReward() {
  if (leaving_ || isDoubleReward || AdLimits::dailyCapReached(prefInt(PrefKey::countReward))) return;
  requestRewardedVideo("BattleReward", [this] { ExecuteDoubleReward(); });
}

// Half the totals the results show, paid on its own: the "Saved" fields stay, and the
// pet gains nothing (the payout left no experience unpaid for it).
void GameManager::ExecuteDoubleReward() {
  if (leaving_ || !gameOver || isDoubleReward) return;
  isDoubleReward = true;
  if (buttonDoubleReward) buttonDoubleReward->sprite = buttonDisabled;
  const Payout::Doubled d = Payout::doubled({earnedExpSaved, earnedGoldSaved, earnedGemSaved}, level);
  showResults(d.shown);
  SaveSystem::PlayerStatusChanges(d.paid.exp, 0, 0, 0, 0, 0, 0, d.paid.gold, d.paid.gem, 0, 0, false, false);
  raiseCounter(PrefKey::countReward);
  sendAdsClick("moreReward");
}

void GameManager::ButtonRetry() {
  if (leaving_) return;
  const PlayerData player = SaveSystem::LoadPlayer();
  const int32_t cost = StageCosts::retryCost(gameLocation, gameStage, player.isFreeEnergy);
  if (player.energy >= cost) {
    payEnergy(cost);
    loadBattleAgain();  // "sel_location" and "sel_stage" stand as they are
    return;
  }
  showPanel(popupEnergyNotEnough, true);
  freeStageType = kRetry;
}

void GameManager::ButtonNextStage() {
  if (leaving_) return;
  const PlayerData player = SaveSystem::LoadPlayer();
  const std::optional<StageCosts::Next> next = StageCosts::nextStage(gameLocation, gameStage, player.isFreeEnergy);
  if (!next) return;
  if (player.energy >= next->cost) {
    setPrefInt(PrefKey::selStage, next->stage);
    setPrefText(PrefKey::selLocation, next->location);
    payEnergy(next->cost);
    loadBattleAgain();
    return;
  }
  showPanel(popupEnergyNotEnough, true);
  freeStageType = kNext;
}

void GameManager::ButtonFreeNextOrRetry() {
  if (leaving_) return;
  if (freeStageType == kNext && !AdLimits::dailyCapReached(prefInt(PrefKey::countPlayNext)))
    requestRewardedVideo("FreeNextStage", [this] { ExecuteFreeNextStage(); });
  else if (freeStageType == kRetry && !AdLimits::dailyCapReached(prefInt(PrefKey::countPlayRetry)))
    requestRewardedVideo("FreeRetryStage", [this] { ExecuteFreeRetryStage(); });
}

void GameManager::ExecuteFreeNextStage() {
  if (leaving_ || freeStageType != kNext) return;
  const StageCosts::Next next = StageCosts::freeNextStage(gameLocation, gameStage);
  setPrefInt(PrefKey::selStage, next.stage);
  setPrefText(PrefKey::selLocation, next.location);
  raiseCounter(PrefKey::countPlayNext);
  sendAdsClick("nextStage");
  loadBattleAgain();
}

void GameManager::ExecuteFreeRetryStage() {
  if (leaving_ || freeStageType != kRetry) return;
  raiseCounter(PrefKey::countPlayRetry);
  sendAdsClick("retryStage");
  loadBattleAgain();
}

void GameManager::ButtonClosePopupEnergyNotEnough() {
  showPanel(popupEnergyNotEnough, false);
  playSource(audioButtonClick);
}

void GameManager::ButtonCloseLevelUP() {
  showPanel(popupLvUp, false);
  playSource(audioButtonClick);
  popup = "gameover";
}

void GameManager::loadBattleAgain() {
  leaving_ = true;
  scene().engine().loadScene(BattleScene::kName);
}
