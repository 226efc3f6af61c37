// The level-clear test a second after each kill, what follows a cleared level (the next
// level, the dungeon's next stage or the win), the boss's end, and picking up what a
// lost run was asked once a revive brings it back.
#include <utility>
#include <vector>

#include "battle/game_manager.h"
#include "engine/base/event_log.h"

namespace {

constexpr double kTestDelay = 1.0;      // from a kill to the level-clear test
constexpr double kBuildDelay = 1.0;     // from a level change to its layout
constexpr double kPresentDelay = 1.5;   // and to its presentation
constexpr double kWinDelay = 1.0;       // the events' win, and the win after a final boss

}  // namespace

void GameManager::UpdateNumberOfBricks() { invoke("waitUpdateNumberOfBricks", kTestDelay); }

void GameManager::waitUpdateNumberOfBricks() {
  numberOfBricks = scene().countWithTag("brick");
  numberOfMonsters = scene().countWithTag("monster");  // rare monsters carry their own tag
  LevelClear::Field field;
  field.location = gameLocation;
  field.gameStage = gameStage;
  field.currentLevelIndex = currentLevelIndex;
  field.gameMission = gameMission;
  field.numberOfBricks = numberOfBricks;
  field.numberOfMonsters = numberOfMonsters;
  field.processLoadLevel = processLoadLevel;
  field.run = runState();
  const LevelClear::Decision d = LevelClear::afterKill(field);
  switch (d.action) {
    case LevelClear::Action::None:
    case LevelClear::Action::AwaitBoss:
      break;
    case LevelClear::Action::Deferred:
      return;  // the revive runs the test again (continueAfterRevive)
    case LevelClear::Action::ProceedBattleEndedLater:
      invoke("proceedBattleEnded", kWinDelay);
      break;
    case LevelClear::Action::ProceedBattleEnded:
      proceedBattleEnded();
      break;
    case LevelClear::Action::DungeonStageChange:
      dungeonStageChange(StageChangeBy::LevelClear);
      break;
    case LevelClear::Action::NextLevel:
      nextLevel(d.bossMissionNow);
      break;
  }
  if (!d.stopPlay) return;
  notePhaseChange();
  gameEnable = false;
  if (auto* paddle = paddlescript.get()) paddle->isControlable = false;
  if (auto* ball = ballScript.get()) ball->checkBreakBallActive();
}

void GameManager::showLevelTransition() {
  showPanel(transitionLevelPanel, true);
  if (animatorTransitionLevel) animatorTransitionLevel->setBool("isActive", true);
  if (animatorPaddleChar) {
    animatorPaddleChar->setBool("isExit", true);
    animatorPaddleChar->setBool("isEnter", false);
  }
}

void GameManager::nextLevel(bool bossMissionNow) {
  gameLevel += 1;
  showLevelTransition();
  if (auto* paddle = paddlescript.get()) paddle->setInactiveIndicator();
  if (bossMissionNow) gameMission = "monster";
  setAllBallinPlay();
  processLoadLevel = true;
  invoke("GenerateLevelNew", kBuildDelay);
  invoke("LoadLevelNew", kPresentDelay);
}

// The two ways into a dungeon's next stage differ only where they say: a cleared level
// takes a rare monster left on it away; after a boss, play stops here and the music
// starts again on the dungeon track.
void GameManager::dungeonStageChange(StageChangeBy by) {
  notePhaseChange();
  currentLevelIndex = 0;
  processLoadLevel = true;
  gameStage += 1;
  gameLevel = 1;
  vel::logEvent("stage", {gameLocation, gameStage});
  setAllBallinPlay();
  if (by == StageChangeBy::Boss) gameEnable = false;
  destroyStageLevel();
  if (by == StageChangeBy::LevelClear) {
    const std::vector<vel::GameObject*> rare = scene().findGameObjectsWithTag("monsterRare");
    if (rare.size() == 1) scene().destroy(*rare.front());
  }
  numberFire = 0;
  showLevelTransition();
  invoke("LoadLevelDungeonNextStage", kBuildDelay);
  invoke("LoadLevelNew", kPresentDelay);
  for (vel::Image* slot : {selectedAbility1, selectedAbility2, selectedAbility3})
    if (slot) slot->sprite = abilityCardBase;
  gameMission = "brick";
  if (by == StageChangeBy::Boss) {
    if (auto* ball = ballScript.get()) ball->checkBreakBallActive();
    stopMusic();
    startMusic();
  }
}

void GameManager::gameOverBossDefeat() {
  const LevelClear::BossDecision d = LevelClear::afterBoss(gameLocation, gameStage, processLoadLevel, runState());
  if (d.freezePaddle)
    if (auto* paddle = paddlescript.get()) paddle->isControlable = false;
  switch (d.action) {
    case LevelClear::BossAction::None:
      break;
    case LevelClear::BossAction::Deferred:
      bossEndAsked_ = true;
      break;
    case LevelClear::BossAction::WinLater:
      invoke("waitgameOverBossDefeat", kWinDelay);
      break;
    case LevelClear::BossAction::DungeonStageChange:
      dungeonStageChange(StageChangeBy::Boss);
      break;
  }
}

void GameManager::continueAfterRevive() {
  notePhaseChange();
  waitUpdateNumberOfBricks();
  if (std::exchange(bossEndAsked_, false)) gameOverBossDefeat();
}
