// Calls into parts of the battle still to be built. Each records itself (see
// placeholder_calls.h) and does nothing else; the part that builds it moves the real
// body into its own source and deletes the line here.
#include <string>

#include "battle/battle_rules.h"
#include "battle/game_manager.h"
#include "data/pref_keys.h"
#include "engine/core/engine.h"

namespace {
std::string quoted(std::string_view s) { return "\"" + std::string(s) + "\""; }
}  // namespace

void GameManager::placeholder(std::string_view name, std::string args) {
  placeholders_.record(name, std::move(args), scene().engine().sceneTime());
}

// Hero stats. The stats call deals level 1's cards in a world location and "metal"
// from tutorial step 2; the dealing is the cards' own placeholder below.
void GameManager::setCurrentdata() {
  placeholder("setCurrentdata");
  if (BattleRules::statsCallDealsCards(BattleRules::modeOf(prefInt(PrefKey::tutorialSeq), gameLocation)))
    setAnimationAbility();
}

// Hit points, earnings and the battle's effects.
void GameManager::UpdateLives(int32_t changeInLives) { placeholder("UpdateLives", std::to_string(changeInLives)); }
void GameManager::UpdateGold(int32_t golds) { placeholder("UpdateGold", std::to_string(golds)); }
void GameManager::UpdateExp(int32_t exp) { placeholder("UpdateExp", std::to_string(exp)); }
void GameManager::UpdateGem(int32_t gem) { placeholder("UpdateGem", std::to_string(gem)); }
void GameManager::updateGetItemID(int32_t itemID) { placeholder("updateGetItemID", std::to_string(itemID)); }
void GameManager::respawnSkillIcon(std::string_view skilltype) { placeholder("respawnSkillIcon", quoted(skilltype)); }
void GameManager::showDamageMiss() { placeholder("showDamageMiss"); }
void GameManager::cameraShaked() { placeholder("cameraShaked"); }
vel::Colour GameManager::getBrickExplodeColor(std::string_view brickID) {
  placeholder("getBrickExplodeColor", quoted(brickID));
  return vel::Colour();
}
vel::SpriteRef GameManager::getAttackMonster(std::string_view monster) {
  placeholder("getAttackMonster", quoted(monster));
  return nullptr;
}

// Ability cards, level clear, the battle's end and results.
void GameManager::setAnimationAbility() { placeholder("setAnimationAbility"); }
void GameManager::UpdateNumberOfBricks() { placeholder("UpdateNumberOfBricks"); }
void GameManager::gameOverBossDefeat() { placeholder("gameOverBossDefeat"); }
void GameManager::GameOver() { placeholder("GameOver"); }
void GameManager::ExecuteRedrawCard() { placeholder("ExecuteRedrawCard"); }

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
