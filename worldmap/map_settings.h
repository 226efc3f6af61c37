#pragma once
// The world map's configuration values: the settings popup's newsletter page and the
// game's page in the app store (the rate-us popup), under "popUpConfig.newsletterUrl"
// and "popUpRate.storeUrl" in the game's settings file (assets/settings.txt).
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/base/result.h"
#include "engine/base/settings.h"
#include "services/ad_settings.h"

inline constexpr std::string_view kSettingsNewsletterUrlKey = "popUpConfig.newsletterUrl";
inline constexpr std::string_view kStorePageUrlKey = "popUpRate.storeUrl";

struct MapSettings {
  std::string newsletterUrl;
  std::string storePageUrl;
};

// Both addresses, present and web addresses; an error names the key and its line.
vel::Result<MapSettings> mapSettingsFrom(const vel::Settings& settings);

// Reads and checks a settings file and keeps the addresses for mapSettings().
vel::Status loadMapSettings(const std::filesystem::path& file = gameSettingsFile());

// The kept addresses. Before any load it loads the game's settings file; when that
// fails it throws vel::FatalError with the reason.
const MapSettings& mapSettings();
