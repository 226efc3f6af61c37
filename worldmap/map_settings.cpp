/*
 * Reads the map's two web addresses from the settings and keeps them in one shared holder, used by
 * both loading and reading.
 */
#include "worldmap/map_settings.h"


#include "engine/core/kept_settings.h"
#include "engine/core/url_opener.h"

namespace {

// The holder is created on first use, with mapSettingsFrom as its parser.
vel::KeptSettings<MapSettings>& kept() {
  static vel::KeptSettings<MapSettings> settings(mapSettingsFrom);
  return settings;
}

}  // namespace

vel::Result<MapSettings> mapSettingsFrom(const vel::Settings& settings) {
  // The newsletter address is checked first, so its error is the one returned when both are bad.
  auto newsletter = vel::webAddressFrom(settings, kSettingsNewsletterUrlKey);
  if (!newsletter) return newsletter.error();
  auto store = vel::webAddressFrom(settings, kStorePageUrlKey);
  if (!store) return store.error();
  return MapSettings{std::move(*newsletter), std::move(*store)};
}

vel::Status loadMapSettings(const std::filesystem::path& file) { return kept().load(file); }

const MapSettings& mapSettings() { return kept().get(gameSettingsFile()); }
