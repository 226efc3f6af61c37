/*
 * Maps the controller's fields to the next step after a kill, a boss's end or a win request. Each
 * function tests won before lost, so a finished win is never deferred. The functions keep no
 * state; the caller must act on the decision and remember a deferral.
 */
#include "battle/level_clear.h"

#include "playfield/level_tables.h"

namespace LevelClear {
namespace {

using playfield::LevelTables::isWeekdayDungeon;

constexpr int kLastDungeonStage = 20;
constexpr int kLastWorldStage = 20;

bool isEvent(std::string_view location) { return location == "christmas" || location == "easter"; }

}  // namespace

Decision afterKill(const Field& f) {
  if (f.run.won) return {};
  if (f.run.lost) return {Action::Deferred};
  if (f.numberOfBricks > 0 || f.numberOfMonsters > 0 || f.processLoadLevel) return {};
  const bool dungeon = isWeekdayDungeon(f.location);
  Decision d;
  d.stopPlay = true;
  // The order of these tests matters: events come first, so they end at any level index.
  if (isEvent(f.location)) {
    d.action = Action::ProceedBattleEndedLater;
  } else if (f.currentLevelIndex > 1 && !dungeon) {
    d.action = Action::ProceedBattleEnded;
  } else if (dungeon && f.gameStage < kLastDungeonStage) {
    d.action = Action::DungeonStageChange;
  } else if (f.gameMission == "brick") {
    // A weekday dungeon gets this far only from stage 20 on.
    d.action = Action::NextLevel;
    // Only the coming level 3 is the boss level; level 2 of stage 20 is an ordinary one.
    d.bossMissionNow = f.gameStage == kLastWorldStage && !dungeon && f.currentLevelIndex == 1;
  } else {
    d.action = Action::AwaitBoss;
  }
  return d;
}

BossDecision afterBoss(std::string_view location, int gameStage, bool processLoadLevel, RunState run) {
  if (run.won) return {};
  if (run.lost) return {BossAction::Deferred};
  // A win is chosen before processLoadLevel is looked at; that flag only holds back a dungeon
  // stage change.
  if (!isWeekdayDungeon(location) || gameStage >= kLastDungeonStage) return {BossAction::WinLater, true};
  if (processLoadLevel) return {BossAction::None, true};
  return {BossAction::DungeonStageChange, true};
}

WinGate winGate(RunState run) {
  if (run.won) return WinGate::AlreadyWon;
  if (run.lost) return WinGate::Deferred;
  return WinGate::Win;
}

}  // namespace LevelClear
