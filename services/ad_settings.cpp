/*
 * Reads the ad networks' values from a settings file and refuses the whole set if one is absent or
 * malformed. adSettingsFrom walks a table of keys, each with its check, and fills an AdSettings.
 * The kept store runs it as its parser, for loadAdSettings as well as for the first call of
 * adSettings.
 */
#include "services/ad_settings.h"

#include <algorithm>

#include "engine/core/kept_settings.h"
#include "engine/render/sprite_registry.h"

namespace {

// Built at the first call, so its use does not depend on the order in which global objects are
// constructed.
vel::KeptSettings<AdSettings>& kept() {
  static vel::KeptSettings<AdSettings> settings(adSettingsFrom);
  return settings;
}

bool digits(std::string_view s, std::size_t n) {
  return s.size() == n && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The length is 11 for the prefix, 16 digits, the slash and 10 digits, 38 in all. Checking it
// first keeps s[16] and substr(17) inside the 27 characters left once the prefix is removed.
bool adUnitId(std::string_view s) {
  constexpr std::string_view prefix = "ca-app-pub-";
  if (s.size() != 38 || s.substr(0, prefix.size()) != prefix) return false;
  s.remove_prefix(prefix.size());
  return digits(s.substr(0, 16), 16) && s[16] == '/' && digits(s.substr(17), 10);
}

bool placementName(std::string_view s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
  });
}

bool hexKey(std::string_view s) {
  return s.size() == 9 && std::all_of(s.begin(), s.end(), [](char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
  });
}

}  // namespace

vel::Result<AdSettings> adSettingsFrom(const vel::Settings& settings) {
  struct Field {
    std::string_view key;
    std::string AdSettings::*member;
    bool (*valid)(std::string_view);
    std::string_view form;
  };
  // Each row ties a key to its member, its check and the wording of the error. A new value needs a
  // member and a row here.
  static const Field fields[] = {
      {"AdMobEngine.Interstititial_AD_ID", &AdSettings::interstitialAdId, adUnitId,
       "\"ca-app-pub-\", 16 digits, \"/\" and 10 digits"},
      {"AdMobEngine.Video_AD_ID", &AdSettings::videoAdId, adUnitId, "\"ca-app-pub-\", 16 digits, \"/\" and 10 digits"},
      {"AdUnityEngine.playStoreID", &AdSettings::playStoreId, [](std::string_view s) { return digits(s, 7); },
       "7 digits"},
      {"AdUnityEngine.appStoreID", &AdSettings::appStoreId, [](std::string_view s) { return digits(s, 7); },
       "7 digits"},
      {"AdUnityEngine.rewardedVideoAd", &AdSettings::rewardedVideoAd, placementName,
       "letters, digits and \"_\""},
      {"AdIronSourceEngine.appKey", &AdSettings::mediationAppKey, hexKey, "9 hexadecimal characters"},
  };
  AdSettings out;
  for (const Field& f : fields) {
    const vel::Settings::Entry* e = settings.find(f.key);
    if (!e) return vel::Error{settings.fileName() + ": \"" + std::string(f.key) + "\" is missing"};
    // The message gives the key, line and expected form but leaves the value out, because errors
    // may end up in the log. The first bad row ends the reading.
    if (!f.valid(e->value))
      return vel::Error{settings.fileName() + " line " + std::to_string(e->line) + ": \"" + std::string(f.key) +
                        "\" must be " + std::string(f.form)};
    out.*f.member = e->value;
  }
  return out;
}

std::filesystem::path gameSettingsFile() { return vel::assetDir() / "settings.txt"; }

vel::Status loadAdSettings(const std::filesystem::path& file) { return kept().load(file); }

const AdSettings& adSettings() { return kept().get(gameSettingsFile()); }
