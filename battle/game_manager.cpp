/*
 * Supplies the controller's table of methods callable by name, works out the battle's phase from
 * its flags and open panels, and holds small helpers for panels, the stage label and pictures. The
 * helpers accept members the scene left unset: a null panel or label is skipped, and an unknown
 * picture name gives null.
 */
#include "battle/game_manager.h"

const vel::MethodRegistry& GameManager::methods() const {
  // Built once and shared by every instance, since it holds member pointers and no object. Each
  // string must match the name used in a delayed call, so renaming a method means changing its
  // entry and those calls together.
  static const auto table = vel::MethodRegistry::of<GameManager>({
      {"GenerateLevelNew", &GameManager::GenerateLevelNew},
      {"LoadLevelDungeonNextStage", &GameManager::LoadLevelDungeonNextStage},
      {"LoadLevelNew", &GameManager::LoadLevelNew},
      {"hideStartLoadTransitionLevelPanel", &GameManager::hideStartLoadTransitionLevelPanel},
      {"hideStartLoadTransitionLevelPanelDirect", &GameManager::hideStartLoadTransitionLevelPanelDirect},
      {"hideStartLoadLevelPanel", &GameManager::hideStartLoadLevelPanel},
      {"ShowAbilityCardNew", &GameManager::ShowAbilityCardNew},
      {"ShowIndicatorThrow", &GameManager::ShowIndicatorThrow},
      {"hidePopupRareAndShowCard", &GameManager::hidePopupRareAndShowCard},
      {"setAndShowPopupChosenCard", &GameManager::setAndShowPopupChosenCard},
      {"waitUpdateNumberOfBricks", &GameManager::waitUpdateNumberOfBricks},
      {"proceedBattleEnded", &GameManager::proceedBattleEnded},
      {"waitgameOverBossDefeat", &GameManager::waitgameOverBossDefeat},
      // The tutorial's dialogue and the dungeon run's offer.
      {"hideStartTutorial", &GameManager::hideStartTutorial},
      {"showPopupTutorial", &GameManager::showPopupTutorial},
      {"showPopupTutorialThrowBall", &GameManager::showPopupTutorialThrowBall},
      {"hideStartLoadTransitionLevelPanelShowChooseWeapon",
       &GameManager::hideStartLoadTransitionLevelPanelShowChooseWeapon},
      {"hideStartLoadProgressDungeonPanel", &GameManager::hideStartLoadProgressDungeonPanel},
  });
  return table;
}

// Computed afresh on each call, so it follows a flag or panel as soon as that changes and there is
// no stored phase to keep in step.
BattlePhase GameManager::phase() const {
  auto open = [](const vel::GameObject* o) { return o != nullptr && o->activeSelf(); };
  // The chosen-card popup is shown and hidden by its scale.
  auto scaledIn = [&open](const vel::GameObject* o) { return open(o) && o->transform().localScale().x != 0; };
  BattleFlags f;
  f.isEnterbattle = isEnterbattle;
  f.gameEnable = gameEnable;
  f.gameOver = gameOver;
  f.processLoadLevel = processLoadLevel;
  f.exitConfirmationOpen = popup == "exit";
  // One open panel is enough. The chosen-card popup alone is also tested by scale, because it can
  // be active at scale 0, which must not count as open. A new panel that waits for the player's
  // choice has to be added here to affect the phase.
  f.choiceOpen = open(popupSelectAbility) || scaledIn(PopupChoosenCard) || open(popupTutorial) ||
                 open(popupRareMonster) || open(popupDungeonProgress) || open(loadLevelRandomEquip) ||
                 open(popupSelectRandomSoul);
  return battlePhase(f);
}

void GameManager::showPanel(vel::GameObject* panel, bool shown) {
  if (panel) panel->setActive(shown);
}

void GameManager::setStageLabel(std::string label) {
  if (stageLevelText) stageLevelText->text = std::move(label);
}

vel::SpriteRef GameManager::picture(std::string_view field) const {
  // The map's transparent comparison lets find take the string_view without building a
  // std::string.
  const auto it = pictures.find(field);
  return it == pictures.end() ? nullptr : it->second;
}
