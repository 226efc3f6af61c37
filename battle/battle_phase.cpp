/*
 * Reduces flags that may be set together to one phase, the first match in a fixed priority, and
 * gives each phase a printable name.
 */
#include "battle/battle_phase.h"

std::string_view toString(BattlePhase phase) {
  switch (phase) {
    case BattlePhase::Entering:
      return "entering";
    case BattlePhase::Choosing:
      return "choosing";
    case BattlePhase::Playing:
      return "playing";
    case BattlePhase::Paused:
      return "paused";
    case BattlePhase::LevelLoading:
      return "level loading";
    case BattlePhase::GameOver:
      return "game over";
  }
  return "?";
}

// With isEnterbattle still true, an open choice gives Choosing; default flags fall through to
// Entering.
BattlePhase battlePhase(const BattleFlags& f) {
  if (f.gameOver) return BattlePhase::GameOver;
  if (f.exitConfirmationOpen) return BattlePhase::Paused;
  if (f.gameEnable) return BattlePhase::Playing;
  if (f.processLoadLevel) return BattlePhase::LevelLoading;
  if (f.choiceOpen) return BattlePhase::Choosing;
  if (f.isEnterbattle) return BattlePhase::Entering;
  return BattlePhase::LevelLoading;
}
