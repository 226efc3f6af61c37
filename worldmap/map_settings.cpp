#include "worldmap/map_settings.h"

#include <optional>

#include "engine/core/fatal_error.h"
#include "engine/core/url_opener.h"

namespace {

std::optional<MapSettings>& kept() {
  static std::optional<MapSettings> settings;
  return settings;
}

}  // namespace

vel::Result<MapSettings> mapSettingsFrom(const vel::Settings& settings) {
  auto newsletter = vel::webAddressFrom(settings, kSettingsNewsletterUrlKey);
  if (!newsletter) return newsletter.error();
  auto store = vel::webAddressFrom(settings, kStorePageUrlKey);
  if (!store) return store.error();
  return MapSettings{std::move(*newsletter), std::move(*store)};
}

vel::Status loadMapSettings(const std::filesystem::path& file) {
  auto settings = vel::Settings::read(file);
  if (!settings) return settings.error();
  auto values = mapSettingsFrom(*settings);
  if (!values) return values.error();
  kept() = std::move(*values);
  return {};
}

const MapSettings& mapSettings() {
  if (!kept()) {
    if (vel::Status st = loadMapSettings(); !st) throw vel::FatalError("cannot read the settings: " + st.error().message);
  }
  return *kept();
}
