// Calls into parts of the battle still to be built. Each records itself (see
// placeholder_calls.h) and does nothing else; the part that builds it moves the real
// body into its own source and deletes the line here.
#include <string>

#include "battle/game_manager.h"
#include "engine/core/engine.h"

namespace {
std::string quoted(std::string_view s) { return "\"" + std::string(s) + "\""; }
}  // namespace

void GameManager::placeholder(std::string_view name, std::string args) {
  placeholders_.record(name, std::move(args), scene().engine().sceneTime());
}

// Bricks, chest loot and the rare-monster and chest placement.
void GameManager::setRareMonsterAndChest() { placeholder("setRareMonsterAndChest"); }
int32_t GameManager::getDropItemfromChest(std::string_view brickID) {
  placeholder("getDropItemfromChest", quoted(brickID));
  return 1;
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
