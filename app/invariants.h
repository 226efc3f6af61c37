#pragma once
// What must hold in every frame of a battle, checked by one checker that a run turns on
// or off as a whole: finite positions and velocities, no runaway of live objects, every
// brick's drop, chest item, monster death, win and ad reward paid at most once, the hero's
// hit points within 0 and the maximum, the saved gold, gems and experience never going
// down or below 0, the owned list growing exactly by the logged grants, and no battle that
// runs on for ever or stalls with nothing hit. The first breach stops the checks and keeps
// the frame, the rule, the object and the log's last lines.
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/base/event_log.h"
#include "engine/core/engine.h"

namespace app {

struct Breach {
  std::uint64_t frame = 0;
  std::string rule;
  std::string object;
  bool stall = false;  // a battle that ran too long or stalled, not a broken rule
  std::vector<std::string> lastLines;
  std::string describe() const;  // several lines
};

class InvariantChecker {
 public:
  static constexpr std::uint64_t kMaxBattleFrames = 90'000;
  static constexpr std::uint64_t kStallFrames = 6'000;
  static constexpr std::size_t kObjectHeadroom = 300;
  static constexpr std::uint64_t kStallSample = 10;

  // Watches `log` (which must be the active log) and checks at the end of every frame.
  InvariantChecker(vel::Engine& engine, vel::EventLog& log);
  ~InvariantChecker();
  InvariantChecker(const InvariantChecker&) = delete;
  InvariantChecker& operator=(const InvariantChecker&) = delete;

  // The rules on the frame just run (the frame hook calls it).
  void checkFrame();
  const std::optional<Breach>& breach() const { return breach_; }

  // Play runs over every screen (app/invariants_play.cpp): the saved economy in every
  // scene, and a screen outside a battle that no input changes for kNoWayOutFrames.
  static constexpr std::uint64_t kNoWayOutFrames = 3'000;
  void watchWayOut(bool on) { watchWayOut_ = on; }
  // Every save file that exists decodes and holds what the rules allow (a restart).
  void checkAllSaves();
  // The claims paid so far ("claim" events), carried across restarts of one play run.
  std::set<std::string>& claims() { return claims_; }
  void fail(std::string rule, std::string object, bool stall = false);

 private:
  void heard(std::string_view kind, std::initializer_list<vel::LogField> fields);
  void checkSaves();
  void heardPlay(std::string_view kind, std::initializer_list<vel::LogField> fields);
  void checkPlay();
  void checkSaved(std::string_view file);

  vel::Engine& engine_;
  vel::EventLog& log_;
  int hook_ = -1;
  std::optional<Breach> breach_;
  std::set<std::int64_t> bricksDropped_, monstersDied_;
  int wins_ = 0;
  std::int64_t adShows_ = 0, adGrants_ = 0;
  std::int64_t grants_ = 0;
  bool playerSaved_ = false, itemsSaved_ = false;
  std::optional<std::size_t> itemsAtStart_;
  std::int64_t gold_ = 0, gem_ = 0, exp_ = 0;
  bool haveSaved_ = false;
  std::uint64_t battleStartFrame_ = 0;
  bool inBattle_ = false;
  std::uint64_t battleObject_ = 0;  // the battle's GameManager
  std::int64_t levelKey_ = -1;
  std::size_t objectsAtBuild_ = 0;
  std::uint64_t stallFrames_ = 0;
  std::uint64_t hitState_ = 0;
  // Play runs.
  bool watchWayOut_ = false;
  std::set<std::string> claims_;
  std::vector<std::string> savedNow_;  // files saved since the last check
  std::optional<std::int64_t> goldSeen_, gemSeen_;
  std::int64_t goldPaid_ = 0, gemPaid_ = 0;  // logged since the last look at the player file
  std::string wayOutScene_;
  std::uint64_t wayOutPrint_ = 0, wayOutSince_ = 0;
};

}  // namespace app
