// Calls into parts of the battle still to be built. Each records itself (see
// placeholder_calls.h) and does nothing else; the part that builds it moves the real
// body into its own source and deletes the line here.
#include <string>

#include "battle/game_manager.h"
#include "engine/core/engine.h"

void GameManager::placeholder(std::string_view name, std::string args) {
  placeholders_.record(name, std::move(args), scene().engine().sceneTime());
}

// Results actions, leaving the battle, the dungeon offer and the tutorial dialogue.
void GameManager::hideStartTutorial() { placeholder("hideStartTutorial"); }
void GameManager::buttonDialogClick() { placeholder("buttonDialogClick"); }
void GameManager::hideTutorialThrowBall() { placeholder("hideTutorialThrowBall"); }
void GameManager::hideStartLoadTransitionLevelPanelShowChooseWeapon() {
  placeholder("hideStartLoadTransitionLevelPanelShowChooseWeapon");
}
void GameManager::hideStartLoadProgressDungeonPanel() { placeholder("hideStartLoadProgressDungeonPanel"); }
void GameManager::ExecuteDoubleReward() { placeholder("ExecuteDoubleReward"); }
void GameManager::ExecuteRevive() { placeholder("ExecuteRevive"); }
void GameManager::ExecuteRerandomItem() { placeholder("ExecuteRerandomItem"); }
void GameManager::ExecuteFreeNextStage() { placeholder("ExecuteFreeNextStage"); }
void GameManager::ExecuteFreeRetryStage() { placeholder("ExecuteFreeRetryStage"); }
void GameManager::QuitBattleAfterInterstitial() { placeholder("QuitBattleAfterInterstitial"); }
