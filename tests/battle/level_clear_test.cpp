// What follows an emptied level, a boss's end and a win request.
#include "battle/level_clear.h"

#include <gtest/gtest.h>

namespace {

using namespace LevelClear;

// The first member says that the run is lost, the second that it is won; with neither set the
// battle is still being played.
constexpr RunState kPlaying{false, false};
constexpr RunState kLost{true, false};
constexpr RunState kWon{false, true};

// Levels count from 0, so a world or metal battle ends on index 2 and moves to the next level
// before that. Events end from index 0, by the delayed action. A dungeon stage has a single level
// and leads to a stage change, except stage 20, where an empty field is not enough and the boss
// has to end. bossMissionNow is set in one row only: world stage 20 at index 1, just before the
// boss level.
TEST(LevelClearTest, TheFirstMatchingCaseDecidesAndEveryCaseStopsPlay) {
  struct Case {
    const char* name;
    Field field;  // location, stage, index, mission, bricks, monsters, processLoadLevel, run
    Action action;
    bool bossMissionNow;
  };
  const Case cases[] = {
      {"world level 1", {"forest", 7, 0, "brick", 0, 0, false, kPlaying}, Action::NextLevel, false},
      {"world level 2", {"forest", 7, 1, "brick", 0, 0, false, kPlaying}, Action::NextLevel, false},
      {"world level 3", {"forest", 7, 2, "brick", 0, 0, false, kPlaying}, Action::ProceedBattleEnded, false},
      {"world boss level 3", {"cave", 5, 2, "monster", 0, 0, false, kPlaying}, Action::ProceedBattleEnded, false},
      {"stage 20 level 1 leads to an ordinary level", {"snow", 20, 0, "brick", 0, 0, false, kPlaying}, Action::NextLevel, false},
      {"stage 20 level 2 leads to the boss", {"snow", 20, 1, "brick", 0, 0, false, kPlaying}, Action::NextLevel, true},
      {"metal level 2", {"metal", 1, 1, "brick", 0, 0, false, kPlaying}, Action::NextLevel, false},
      {"metal level 3", {"metal", 1, 2, "brick", 0, 0, false, kPlaying}, Action::ProceedBattleEnded, false},
      {"christmas", {"christmas", 1, 0, "brick", 0, 0, false, kPlaying}, Action::ProceedBattleEndedLater, false},
      {"easter", {"easter", 2, 0, "brick", 0, 0, false, kPlaying}, Action::ProceedBattleEndedLater, false},
      {"a dungeon stage", {"blaze", 3, 0, "brick", 0, 0, false, kPlaying}, Action::DungeonStageChange, false},
      {"a dungeon boss stage", {"gaia", 10, 0, "monster", 0, 0, false, kPlaying}, Action::DungeonStageChange, false},
      {"dungeon stage 19", {"leviathan", 19, 0, "brick", 0, 0, false, kPlaying}, Action::DungeonStageChange, false},
      {"dungeon stage 20 waits for its boss", {"bolt", 20, 0, "monster", 0, 0, false, kPlaying}, Action::AwaitBoss, false},
      {"an unknown key plays as a world stage", {"moon", 4, 2, "brick", 0, 0, false, kPlaying}, Action::ProceedBattleEnded, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Decision d = afterKill(c.field);
    EXPECT_EQ(d.action, c.action);
    // Holds for AwaitBoss too: play stops even though nothing else follows yet.
    EXPECT_TRUE(d.stopPlay);
    EXPECT_EQ(d.bossMissionNow, c.bossMissionNow);
  }
}

// Each row breaks at least one condition: bricks left, monsters left, or a level change already
// running. The last one keeps a second kill on an emptied field from starting the change twice.
// Comparing with a whole default Decision also checks that play is not stopped.
TEST(LevelClearTest, AFieldNotYetEmptiedOrAChangeUnderWayStartsNothing) {
  const Field cases[] = {
      {"forest", 7, 2, "brick", 1, 0, false, kPlaying},
      {"forest", 7, 2, "brick", 0, 1, false, kPlaying},  // a rare monster alone is not counted as one
      {"forest", 7, 0, "brick", 0, 0, true, kPlaying},
      {"blaze", 3, 0, "brick", 0, 0, true, kPlaying},
      {"christmas", 1, 0, "brick", 3, 2, false, kPlaying},
  };
  for (const Field& f : cases) {
    EXPECT_EQ(afterKill(f), Decision{}) << f.location << " bricks " << f.numberOfBricks << " monsters "
                                        << f.numberOfMonsters << " loading " << f.processLoadLevel;
  }
}

TEST(LevelClearTest, ALostRunOnlyRemembersAndAWonBattleIgnoresTheTest) {
  // The third field has bricks left and a change under way, yet a lost run still gives Deferred.
  // The state of the run is therefore looked at before the field; testing the field first would
  // return the empty decision and forget the kill.
  for (const Field& base : {Field{"forest", 7, 2, "brick", 0, 0, false, {}}, Field{"blaze", 3, 0, "brick", 0, 0, false, {}},
                            Field{"forest", 7, 0, "brick", 4, 0, true, {}}}) {
    Field lost = base;
    lost.run = kLost;
    EXPECT_EQ(afterKill(lost), Decision{Action::Deferred}) << base.location;
    Field won = base;
    won.run = kWon;
    EXPECT_EQ(afterKill(won), Decision{}) << base.location;
  }
}

// Below stage 20 a dungeon boss moves the run on, but only if no change is under way: with
// processLoadLevel set the clear test got there first, and a second change would skip a stage.
// World bosses and dungeon stage 20 win even during a change. The second member of the expected
// decision is true in the rows still being played and false once the run is lost or won.
TEST(BossEnd, TheWinComesLaterExceptBelowADungeonsLastStage) {
  struct Case {
    const char* name;
    const char* location;
    int stage;
    bool processLoadLevel;
    RunState run;
    BossDecision expected;
  };
  const Case cases[] = {
      {"a world stage-20 boss", "grassland", 20, false, kPlaying, {BossAction::WinLater, true}},
      {"a world boss during a change", "grassland", 5, true, kPlaying, {BossAction::WinLater, true}},
      {"dungeon stage 10", "gaia", 10, false, kPlaying, {BossAction::DungeonStageChange, true}},
      {"dungeon stage 10, the clear test moved on first", "gaia", 10, true, kPlaying, {BossAction::None, true}},
      {"dungeon stage 20", "bolt", 20, false, kPlaying, {BossAction::WinLater, true}},
      {"dungeon stage 20 during a change", "bolt", 20, true, kPlaying, {BossAction::WinLater, true}},
      {"a boss behind the lose panel", "gaia", 10, false, kLost, {BossAction::Deferred, false}},
      {"a final boss behind the lose panel", "cave", 20, false, kLost, {BossAction::Deferred, false}},
      {"a boss after the win", "bolt", 20, false, kWon, {BossAction::None, false}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(afterBoss(c.location, c.stage, c.processLoadLevel, c.run), c.expected) << c.name;
  }
}

// Deferred and AlreadyWon are kept apart because a deferred win can still come after a revive,
// while a repeated one must be dropped so that the battle is not won twice.
TEST(WinGate, ABattleIsWonOnceAndNeverAfterALossUntilARevive) {
  EXPECT_EQ(winGate(kPlaying), WinGate::Win);
  EXPECT_EQ(winGate(kWon), WinGate::AlreadyWon);
  EXPECT_EQ(winGate(kLost), WinGate::Deferred);
}

}  // namespace
