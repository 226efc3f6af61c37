// The back key, pause and resume, and the ads-not-ready popup.
//
// A pause keeps what it changed and the phase count it was taken at. Resume puts those
// values back only when no phase change came meanwhile (a level change begun or
// presented, a card popup, the end of a run, play started); otherwise the transition
// decides: the pause is lifted without the ball's push, play and the paddle stay as
// the transition left them, and the register reads what the current phase needs.
#include "battle/game_manager.h"
#include "engine/core/engine.h"
#include "engine/render/input.h"

void GameManager::update() {
  holdPausedPaddle();
  if (leaving_ || !scene().engine().service<vel::Input>().backKeyDown()) return;
  if (popup == "no" && gameEnable) {
    pauseBattle();
  } else if (popup == "exit") {
    resumeBattle();
  } else if (popup == "levelup") {
    showPanel(popupLvUp, false);
    popup = "gameover";
  } else if (popup == "ads") {
    hidePopupWaitAds();
  }
}

void GameManager::pauseBattle() {
  if (popup == "exit") return;  // the exit confirmation is open already
  playfield::BallScript* ball = ballScript.get();
  playfield::PaddleScript* paddle = paddlescript.get();
  pause_ = PauseRecord{gameEnable, ball && ball->isPause, paddle && paddle->isControlable, popup, phaseChanges_};
  showPanel(popupBacktoMenu, true);
  gameEnable = false;
  if (ball) ball->isPause = true;
  if (paddle) paddle->isControlable = false;
  popup = "exit";
}

// The paddle's delayed control (play started just before the pause) may arrive while
// the exit confirmation is open: it waits for the resume, so the paddle stays still and
// is controllable once play goes on.
void GameManager::holdPausedPaddle() {
  playfield::PaddleScript* paddle = paddlescript.get();
  if (!pause_ || popup != "exit" || !paddle || !paddle->isControlable) return;
  pause_->paddleControllable = true;
  paddle->isControlable = false;
}

void GameManager::resumeBattle() {
  showPanel(popupBacktoMenu, false);
  holdPausedPaddle();
  playfield::BallScript* ball = ballScript.get();
  playfield::PaddleScript* paddle = paddlescript.get();
  const std::optional<PauseRecord> paused = std::exchange(pause_, std::nullopt);
  if (paused && paused->phaseChanges == phaseChanges_) {
    gameEnable = paused->gameEnable;
    if (paddle) paddle->isControlable = paused->paddleControllable;
    popup = paused->popup;
    if (ball) {
      ball->isPause = paused->ballPaused;
      if (paused->gameEnable) ball->returnFromPause();
    }
    return;
  }
  if (ball) ball->isPause = false;
  if (gameOver)
    popup = popupLvUp && popupLvUp->activeSelf() ? "levelup" : "gameover";
  else
    popup = "no";
}

void GameManager::showPopupWaitAds() {
  if (popup != "ads") popupBeforeAds_ = popup;
  showPanel(popupWaitAds, true);
  popup = "ads";
}

void GameManager::hidePopupWaitAds() {
  showPanel(popupWaitAds, false);
  if (popup == "ads") popup = popupBeforeAds_;
}

// A delayed start of play (a dungeon stage that plays at once, the tutorial's throw hint)
// that falls due while the exit confirmation is open waits for the resume, which then
// starts it; nothing plays under the confirmation.
void GameManager::startPlayNow() {
  isEnterbattle = false;
  if (pause_ && popup == "exit") {
    pause_->gameEnable = true;
    pause_->paddleControllable = true;
    return;
  }
  notePhaseChange();
  gameEnable = true;
  if (auto* paddle = paddlescript.get()) paddle->setControllableIndicatorWithDelay();
}
