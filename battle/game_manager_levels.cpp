// Building and presenting levels: the layout of each level at the layout origin, the
// level sequence of every mode, and the seasonal objects and monsters by month.
#include <string>

#include "battle/battle_rules.h"
#include "battle/game_manager.h"
#include "data/pref_keys.h"
#include "engine/base/clock.h"
#include "engine/base/event_log.h"
#include "engine/render/sprite_renderer.h"
#include "playfield/level_tables.h"

using BattleRules::Season;

// Without an engine reference or a template for this level it returns null and leaves
// numberOfBricks at its old value. Monsters are not counted here; start-up calls countMonsters
// itself, and the level-clear test counts both again.
vel::GameObject* GameManager::buildLayout(int32_t levelIndex) {
  vel::TemplateRef layout = gl ? gl->getLevelStage(gameLocation, gameStage, levelIndex) : nullptr;
  if (!layout) return nullptr;
  vel::GameObject& root = scene().instantiate(layout, layoutOrigin, 0);
  numberOfBricks = scene().countWithTag("brick");
  return &root;
}

void GameManager::countMonsters() { numberOfMonsters = scene().countWithTag("monster"); }

// Runs a second after nextLevel, which has already raised gameLevel; the layout index only moves
// here. The old layout goes before the new one is built, and processLoadLevel stays true until
// LoadLevelNew half a second later.
void GameManager::GenerateLevelNew() {
  notePhaseChange();
  destroyStageLevel();
  ++currentLevelIndex;
  vel::logEvent("level", {gameLocation, gameStage, currentLevelIndex});
  buildLayout(currentLevelIndex);
  setRareMonsterAndChest();
  // Unlike the count in buildLayout, this one runs even when no layout was found, and it follows
  // setRareMonsterAndChest, so it takes in what that step leaves.
  numberOfBricks = scene().countWithTag("brick");
  const int32_t tutorialStep = prefInt(PrefKey::tutorialSeq);
  if (BattleRules::newLevelDealsCards(tutorialStep)) setAnimationAbility();
  // Layout indexes start at 0 and levels at 1: index 4 is placed as level 5.
  placeLevelSeasonals(currentLevelIndex + 1);
}

void GameManager::placeLevelSeasonals(int32_t level) {
  const BattleRules::SeasonalPlan plan =
      BattleRules::levelPlacement(vel::localNow().month(), gameLocation, level, prefInt(PrefKey::tutorialSeq));
  if (plan.object == Season::Halloween) placeSeasonalObject(halloweenObj, "eventObjectPos");
  if (plan.object == Season::ChineseNewYear) placeSeasonalObject(chineseObj, "eventObjectPos");
  // The chance is tested first, so a level without one takes no number from draws.
  if (plan.monsterChance != Season::None &&
      BattleRules::drawPlacesMonster(draws->range(BattleRules::kMonsterDrawMin, BattleRules::kMonsterDrawEnd)))
    placeSeasonalObject(plan.monsterChance == Season::Halloween ? halloweenMonster : chineseMonster, "rareMonPos");
}

// A layout without the marker gets no object, and the shadow is then left alone too.
void GameManager::placeSeasonalObject(const vel::TemplateRef& object, std::string_view markerTag) {
  vel::GameObject* at = scene().findWithTag(markerTag);
  if (!at || !object) return;
  // Placed without a parent: it stands free of the layout, as the layout's markers say.
  scene().instantiate(object, at->transform().position(), at->transform().rotation());
  // The monster's shadow takes the hero's shadow sprite, provided both objects and their renderers
  // exist.
  vel::GameObject* shadow = scene().findWithTag("monsterShadow");
  vel::GameObject* hero = gl ? gl->charShadow.get() : nullptr;
  if (!shadow || !hero) return;
  auto* to = shadow->getComponent<vel::SpriteRenderer>();
  auto* from = hero->getComponent<vel::SpriteRenderer>();
  if (to && from) to->sprite = from->sprite;
}

// dungeonStageChange has already reset the index to 0 and destroyed the old layout, so only the
// build is left. The loading flag drops here, half a second before LoadLevelNew presents the
// stage.
void GameManager::LoadLevelDungeonNextStage() {
  notePhaseChange();
  buildLayout(0);
  processLoadLevel = false;
}

void GameManager::LoadLevelNew() {
  notePhaseChange();
  processLoadLevel = false;
  gameOver = false;
  hideTransitionPanel();
  if (animatorPaddleChar) {
    animatorPaddleChar->setBool("isEnter", true);
    animatorPaddleChar->setBool("isExit", false);
  }

  // Other tracks are stopped even when music is switched off; only the start of the boss track
  // depends on the preference.
  if (BattleRules::isBossLevel(gameLocation, gameStage, gameLevel)) {
    gameMission = "monster";
    stopMusic();
    if (prefInt(PrefKey::musicEnable) == 1) playSource(musicQuestBoss);
  }
  // The battle's own location and stage, so that a dungeon's label follows its stage.
  setStageLabel(BattleRules::stageLabel(gameLocation, gameStage, gameLevel, BattleRules::LabelMoment::LevelPresented));

  // Weekday dungeons leave here, before any card or rare-monster popup is scheduled. From stage 2
  // on, the progress popup is shown and its hiding is due in 2 seconds.
  if (playfield::LevelTables::isWeekdayDungeon(gameLocation)) {
    if (gameStage == 1) return;  // the run's start has its own path
    showPanel(popupDungeonProgress, true);
    if (dungeonProgressMoveAnimator) dungeonProgressMoveAnimator->setInteger("tolevel", gameStage);
    invoke("hideStartLoadProgressDungeonPanel", 2);
    return;
  }
  if (prefInt(PrefKey::tutorialSeq) < 2) {
    showPanel(popupTutorial, true);
    buttonDialogClick();
  } else if (isRareMonster) {
    showPanel(popupRareMonster, true);
    // The rare popup delays the usual sequence by its 2 seconds: cards come 3 seconds after
    // presentation and the throw indicator 4, against 1 and 2 without it.
    invoke("hidePopupRareAndShowCard", 2);
  } else {
    invoke("ShowAbilityCardNew", 1);
    invoke("ShowIndicatorThrow", 2);
  }
}

void GameManager::hideTransitionPanel() {
  showPanel(transitionLevelPanel, false);
  if (animatorTransitionLevel) animatorTransitionLevel->setBool("isActive", false);
}

void GameManager::hideStartLoadTransitionLevelPanel() {
  notePhaseChange();
  hideTransitionPanel();
  if (animatorTransitionLevel) animatorTransitionLevel->setBool("isStart", false);
  if (animatorPaddleChar) animatorPaddleChar->setBool("isEnter", false);
  showPanel(popupSelectAbility, true);
}

// The event mode's way out of the start transition: no ability panel opens, and play is enabled at
// once.
void GameManager::hideStartLoadTransitionLevelPanelDirect() {
  notePhaseChange();
  hideTransitionPanel();
  if (animatorTransitionLevel) animatorTransitionLevel->setBool("isStart", false);
  if (animatorPaddleChar) animatorPaddleChar->setBool("isEnter", false);
  gameEnable = true;
  if (auto* paddle = paddlescript.get()) paddle->setControllableIndicatorWithDelay();
  isEnterbattle = false;
}

void GameManager::hideStartLoadLevelPanel() {
  notePhaseChange();
  showPanel(popupSelectAbility, true);
}

void GameManager::ShowAbilityCardNew() {
  notePhaseChange();
  showPanel(popupSelectAbility, true);
  numberFire = 0;
}

// Notes no phase change, so a pause open when this falls due still restores its saved values on
// resume.
void GameManager::ShowIndicatorThrow() {
  if (auto* paddle = paddlescript.get()) paddle->setActiveIndicator();
}

void GameManager::hidePopupRareAndShowCard() {
  showPanel(popupRareMonster, false);
  invoke("ShowAbilityCardNew", 1);
  invoke("ShowIndicatorThrow", 2);
}

// Seasonal objects are placed without a parent, so destroying a layout root does not take them
// along.
void GameManager::destroyStageLevel() {
  for (vel::GameObject* root : scene().findGameObjectsWithTag("stageLevel")) scene().destroy(*root);
}

void GameManager::setAllBallinPlay() {
  if (auto* ball = ballScript.get()) ball->inPlay = false;
  if (auto* shadow = ballShadowScript.get()) shadow->inPlay = false;
}
