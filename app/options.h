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
};

// Parses argv; on a wrong flag or value returns nullopt and sets error.
std::optional<Options> parseOptions(const std::vector<std::string>& args, std::string& error);
// The --help text; it names the scene the game opens on.
std::string usageText();

}  // namespace app
