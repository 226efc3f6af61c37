/*
 * Holds the table of preset heroes, looks them up by name, and writes one into an empty data
 * directory as a new player with changed stats.
 */
#include "app/hero_presets.h"

#include <filesystem>

#include "data/pref_keys.h"
#include "data/records.h"
#include "data/save_files.h"

namespace app {

const std::vector<HeroPreset>& heroPresets() {
  // The wooden shield and ball add 2 HP, 1 ATK and 1 DEF to the base stats.
  static const std::vector<HeroPreset> kPresets = {
      {"tutorial", 0, 0, 20, 1, 1, 1},
      {"new", 5, 0, 20, 1, 1, 1},
      {"mid", 5, 20'000, 118, 24, 14, 10},
      {"strong", 5, 400'000, 398, 79, 39, 20},
  };
  // The table is built once and lives until the program ends, so pointers from findHeroPreset stay
  // valid.
  return kPresets;
}

// The name must match exactly; an unknown one gives null.
const HeroPreset* findHeroPreset(std::string_view name) {
  for (const HeroPreset& p : heroPresets())
    if (p.name == name) return &p;
  return nullptr;
}

std::string heroPresetNames() {
  std::string out;
  for (const HeroPreset& p : heroPresets()) out += (out.empty() ? "" : ", ") + std::string(p.name);
  return out;
}

bool dataDirHoldsSaves() {
  std::error_code ec;
  for (const SaveFileInfo& f : SaveSystem::saveFiles())
    if (std::filesystem::exists(SaveSystem::saveFilePath(f.name), ec)) return true;
  return false;
}

vel::Status writeHeroPreset(const HeroPreset& preset) {
  if (dataDirHoldsSaves()) return vel::Error{"the data directory already holds save files; a hero preset needs an empty one"};
  // Loading first supplies the values a preset does not define, such as gold, gems and energy,
  // which are saved back unchanged.
  const PlayerData first = SaveSystem::LoadPlayer();  // the first run: the new player and its preferences
  SaveSystem::SavePlayer(preset.exp, preset.hp, preset.atk, preset.def, preset.spd, first.totalPoint,
                         first.remainingPoint, first.gold, first.gem, first.energy, first.maxSlot, first.isFreeAds,
                         first.isFreeEnergy);
  // Set after the load, whose first run writes preferences of its own.
  setPrefInt(PrefKey::tutorialSeq, preset.tutorialSeq);
  return vel::Status::success();
}

}  // namespace app
