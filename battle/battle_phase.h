#pragma once
// The battle's phase, which is never stored: it follows from the controller's flags and
// from which of its panels are open. For tests and logs.
#include <string_view>

enum class BattlePhase {
  Entering,      // the level transition panel before the first play
  Choosing,      // a card, tutorial, rare-monster, dungeon-progress or equipment popup is open
  Playing,       // the actors act
  Paused,        // the exit confirmation is open
  LevelLoading,  // a level or dungeon stage is being built or presented
  GameOver,      // the results panel
};

std::string_view toString(BattlePhase phase);

// What the phase is read from.
struct BattleFlags {
  bool isEnterbattle = true;
  bool gameEnable = false;
  bool gameOver = false;
  bool processLoadLevel = false;
  bool exitConfirmationOpen = false;  // the register reads "exit"
  bool choiceOpen = false;            // one of the choosing popups is open
};

// The first that holds: game over, paused, playing, level loading, choosing, entering;
// otherwise a presented level waits for its choice to open (level loading).
BattlePhase battlePhase(const BattleFlags& flags);
