#pragma once
// Play runs: the monkey over every screen. A play run starts from a preset data folder
// (a new player; a mid player with gold, gems and items; a rich player with every pet
// material) on a fixed fake date and runs a bounded number of frames across whatever
// scenes the monkey reaches. It restarts the game in the same folder now and then (a
// clean quit, or a crash: the game stops between two frames without saving its
// preferences) and goes on from what was saved, the fake clock sometimes a day or a week
// later. The stand-in ads follow modes drawn for the play run. The invariant checker
// looks at every frame and every restart; a breach stops the play run and keeps the
// input script of the stretch since the last restart, which replays it.
#include <cstdint>
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "app/invariants.h"
#include "engine/render/input_script.h"

namespace vel {
class Engine;
}

namespace app {

struct PlayPreset {
  std::string_view name;  // "new", "mid", "rich"
  std::string_view hero;  // the hero preset under it
  std::int32_t gold, gem;
  std::vector<std::int32_t> items;  // granted besides the starting ones
};
const std::vector<PlayPreset>& playPresets();
// Writes the preset into the current (empty) data directory, whose preferences are open.
vel::Status writePlayPreset(const PlayPreset& preset);

inline constexpr std::string_view kPlayDate = "06/14/2025 10:00:00";

struct PlaySpec {
  std::uint64_t seed = 0;
  std::string preset;               // empty: drawn from the seed
  std::uint64_t frames = 30'000;    // of the whole play run
  bool restarts = true;
  std::string firstScene;           // empty: the game's first scene
  void (*extraScenes)(vel::Engine&) = nullptr;
  std::ostream* eventLines = nullptr;
};

struct PlayResult {
  std::uint64_t seed = 0;
  std::string preset;
  std::string ads;
  std::uint64_t frames = 0, restarts = 0, crashes = 0;
  std::uint64_t hash = 0;  // the segments' hashes folded together
  std::set<std::string> scenes;
  std::map<std::string, std::uint64_t> actions;
  std::optional<Breach> breach;
  std::vector<std::string> lastActions;  // the monkey's, at the breach
  std::optional<vel::InputScript> script;  // replays the breach
  std::string error;                       // the play run could not start
  std::string line() const;
  std::string describe() const;  // the breach with the last actions
};

PlayResult runPlay(const PlaySpec& spec);

struct PlaySummary {
  std::uint64_t runs = 0, frames = 0, restarts = 0, crashes = 0, breaches = 0, errors = 0;
  std::set<std::string> scenes;
  std::map<std::string, std::uint64_t> actions;
  double wallSeconds = 0;
  void add(const PlayResult& r);
  std::string text() const;
};

}  // namespace app
