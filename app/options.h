#pragma once
// The command line of the game executable.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "services/ad_simulation.h"

namespace app {

struct Options {
  bool help = false;
  bool headless = false;
  std::optional<std::uint64_t> frames;  // stop after this many frames
  std::string scene;                    // first scene; empty: the default
  std::uint64_t seed = 0;
  bool seedGiven = false;
  std::string dataDir;                  // empty: the default data directory
  std::string screenshot;               // PNG file: render frame N (--frames) and exit
  // The stand-in ad networks, in waterfall order (--ads); unset: ask in a window, watch headless.
  std::optional<std::array<sdk::AdMode, 3>> ads;
  std::optional<bool> signInSucceeds;   // --sign-in ok|fail; unset: ok
  // Battle runs: --battle LOCATION:STAGE opens "BattleScene" on that stage.
  std::string battleLocation;           // empty: no --battle
  std::int32_t battleStage = 0;
  bool autopilot = false;               // --autopilot plays the battle by input alone
  std::string hero;                     // --hero NAME: a preset hero in a fresh data directory
  std::string date;                     // --date "MM/dd/yyyy HH:mm:ss": a fake clock from there
  std::string record;                   // --record FILE: the run's input as a script
  std::string replay;                   // --replay FILE: a recorded script, run again
  std::string eventLog;                 // --event-log FILE: the event log's lines
  std::optional<std::uint64_t> soak;    // --soak N: N seeds of every layout, headless
  std::optional<std::uint64_t> monkey;  // --monkey N: N play runs of the monkey, headless
  // Whether this is a battle run (a battle, the autopilot, a replay or a soak).
  bool battleRun() const { return !battleLocation.empty() || autopilot || !replay.empty() || soak.has_value(); }
};

// Parses argv; on a wrong flag or value returns nullopt and sets error.
std::optional<Options> parseOptions(const std::vector<std::string>& args, std::string& error);
// The --help text; it names the scene the game opens on.
std::string usageText();

}  // namespace app
