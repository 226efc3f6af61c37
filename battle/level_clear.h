#pragma once
// What follows a level-clear test, a boss's end and a win request, as decisions from
// the controller's fields. The controller carries the chosen action out (the level
// change, the dungeon stage change, the win) and remembers a deferred request.
#include <string_view>

namespace LevelClear {

// Where the run stands when a test or a request comes in.
struct RunState {
  bool lost = false;  // a loss has ended the run and no revive has come yet
  bool won = false;   // the battle has been won
};

// What the level-clear test does.
enum class Action {
  None,                    // bricks or monsters remain, a change is under way, or the battle is won
  Deferred,                // the run is lost: only remember that the test was asked
  ProceedBattleEndedLater, // the events: the win after 1 s
  ProceedBattleEnded,      // the last level of a stage: the win now
  DungeonStageChange,      // a weekday dungeon below stage 20: its next stage
  NextLevel,               // the next level of the stage
  AwaitBoss,               // a dungeon's stage 20: its boss's death ends it
};

// The playfield and the controller's fields when the level-clear test runs.
struct Field {
  std::string_view location;
  int gameStage = 1;
  int currentLevelIndex = 0;
  std::string_view gameMission = "brick";
  int numberOfBricks = 0;   // objects tagged "brick"
  int numberOfMonsters = 0; // objects tagged "monster" (rare monsters are not among them)
  bool processLoadLevel = false;
  RunState run;
};

// The level-clear test's outcome.
struct Decision {
  Action action = Action::None;
  // gameEnable false, the paddle not controllable and the break-ball check: every
  // action that follows an emptied field has it.
  bool stopPlay = false;
  // The next level is level 3 of a world stage 20: its mission becomes "monster" at once.
  bool bossMissionNow = false;
  bool operator==(const Decision&) const = default;
};

// The level-clear test, one second after a kill.
Decision afterKill(const Field& f);

// What a boss's end does.
enum class BossAction {
  None,                // the battle is won, or a dungeon stage change is already under way
  Deferred,            // the run is lost: only remember that the boss end was asked
  WinLater,            // outside the weekday dungeons, and on a dungeon's stage 20: the win after 1 s
  DungeonStageChange,  // a weekday dungeon below stage 20: its next stage, with the dungeon track
};

// The boss end's outcome.
struct BossDecision {
  BossAction action = BossAction::None;
  bool freezePaddle = false;  // the paddle stops answering
  bool operator==(const BossDecision&) const = default;
};

// The end of a boss (the death of an end part).
BossDecision afterBoss(std::string_view location, int gameStage, bool processLoadLevel, RunState run);

// What a win routine does when its delayed call comes.
enum class WinGate {
  Win,         // pay, show the win, count it
  AlreadyWon,  // a second request of the same battle: nothing
  Deferred,    // the run was lost meanwhile: remember the request for after a revive
};

// The gate both win routines pass first.
WinGate winGate(RunState run);

}  // namespace LevelClear
