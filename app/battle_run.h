#pragma once
// One battle run, headless or in the window: the engine with the game's scenes, a fake
// clock moved 0.02 s a frame, the event log (hash, and lines when asked), the invariant
// checker, and the input from the autopilot, a replayed script or the player. It starts
// from the current data directory (whose preference store is open) and stops at the
// results panel (autopilot), at the script's last frame (replay), at a breach, or after
// a frame limit.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "app/invariants.h"
#include "engine/base/clock.h"
#include "engine/base/event_log.h"
#include "engine/core/engine.h"
#include "engine/render/input_script.h"
#include "services/ad_simulation.h"

namespace app {

class Autopilot;

// Autopilot and soak runs, and replays of their scripts, start at this date unless told
// otherwise: a month with no season.
inline constexpr std::string_view kRunDate = "06/14/2025 18:00:00";

struct RunSpec {
  std::string scene = "BattleScene";   // the first scene
  std::uint64_t seed = 0;
  std::string date{kRunDate};          // "MM/dd/yyyy HH:mm:ss"
  std::array<sdk::AdMode, 3> ads{sdk::AdMode::Watch, sdk::AdMode::Watch, sdk::AdMode::Watch};
  bool autopilot = false;
  const vel::InputScript* replay = nullptr;  // its events, run for exactly its frames
  bool record = false;                 // keep the input as a script (with the starting data)
  bool checks = true;                  // the invariant checker
  std::ostream* eventLines = nullptr;  // the event log's lines
  std::uint64_t maxFrames = InvariantChecker::kMaxBattleFrames + 1000;
  // Scenes registered beside the game's (test screens); null: none.
  void (*extraScenes)(vel::Engine&) = nullptr;
};

struct RunResult {
  std::string location;
  std::int32_t stage = 0;
  // "win", "loss", "unfinished", "breach", "stall", or "blocked": the autopilot met a
  // popup with no button to answer it.
  std::string result;
  std::string blockedAt;  // that popup
  std::int32_t stars = 0;
  std::uint64_t frames = 0;
  std::uint64_t hash = 0;
  std::optional<Breach> breach;
  std::optional<vel::InputScript> recording;
  std::string line() const;  // "grassland 1 win 3 stars 2345 frames hash 0123456789abcdef"
};

// The ads' modes as a script's header and the command line write them.
std::string adsText(const std::array<sdk::AdMode, 3>& ads);

class BattleRun {
 public:
  explicit BattleRun(const RunSpec& spec);  // builds the engine and loads the first scene
  ~BattleRun();
  BattleRun(const BattleRun&) = delete;
  BattleRun& operator=(const BattleRun&) = delete;

  vel::Engine& engine() { return *engine_; }
  // Null when the checks are off.
  InvariantChecker* checker() { return checker_.get(); }
  // Whether the run is over (results, the script's end, a breach, the frame limit).
  bool over() const;
  void step();
  // Runs headless until over.
  void runToEnd();
  RunResult result() const;

 private:
  RunSpec spec_;
  std::shared_ptr<vel::FakeClock> clock_;
  std::optional<vel::InputScript> start_;  // the starting data, when recording
  vel::EventLog log_;
  std::unique_ptr<vel::ActiveEventLog> active_;
  std::unique_ptr<vel::Engine> engine_;
  std::unique_ptr<InvariantChecker> checker_;
  std::unique_ptr<Autopilot> autopilot_;
  std::unique_ptr<vel::InputReplayer> replayer_;
  std::unique_ptr<vel::InputRecorder> recorder_;
  int clockHook_ = -1;
};

// The ten save files and preferences.txt of the current data directory, as a script's
// data lines carry them (the preference store is saved first).
std::vector<std::pair<std::string, std::string>> snapshotDataDir();
// Writes a script's data files into the current data directory (before the preferences open).
vel::Status restoreDataDir(const std::vector<std::pair<std::string, std::string>>& files);

// Writes "sel_location" and "sel_stage" as the world map leaves them for a battle.
void chooseBattle(std::string_view location, std::int32_t stage);

}  // namespace app
