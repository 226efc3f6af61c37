#pragma once
// The heroes an autopilot or soak run plays with, in one place: "tutorial" (a new player
// before the first battle), "new" (the first-run player past the tutorial), "mid" and
// "strong". "new", "mid" and "strong" carry the battle stats of the reference heroes our
// content is balanced against (playfield/reference_heroes.h).
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/base/result.h"

namespace app {

struct HeroPreset {
  std::string_view name;
  std::int32_t tutorialSeq;
  // The player record's base stats and experience; the wooden shield and ball are worn.
  std::int32_t exp, hp, atk, def, spd;
};

const std::vector<HeroPreset>& heroPresets();
const HeroPreset* findHeroPreset(std::string_view name);
std::string heroPresetNames();  // "tutorial, new, mid, strong"

// Writes the preset's save files and preferences into the current data directory, whose
// preference store is open. Refuses a directory that already holds save files, so a
// player's saves are never replaced.
vel::Status writeHeroPreset(const HeroPreset& preset);

// Whether the current data directory holds any of the ten save files.
bool dataDirHoldsSaves();

}  // namespace app
