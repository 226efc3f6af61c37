#pragma once
// The ad networks' configuration values, read from the game's settings file
// (assets/settings.txt) under the wrappers' field names. Each value is checked for
// its form when read; no value is ever written to the log.
#include <filesystem>
#include <string>

#include "engine/base/result.h"
#include "engine/base/settings.h"

struct AdSettings {
  std::string interstitialAdId;  // AdMobEngine.Interstititial_AD_ID: "ca-app-pub-" 16 digits "/" 10 digits
  std::string videoAdId;         // AdMobEngine.Video_AD_ID: the same form
  std::string playStoreId;       // AdUnityEngine.playStoreID: 7 digits
  std::string appStoreId;        // AdUnityEngine.appStoreID: 7 digits
  std::string rewardedVideoAd;   // AdUnityEngine.rewardedVideoAd: a placement name ("Rewarded_Android")
  std::string mediationAppKey;   // AdIronSourceEngine.appKey: 9 hexadecimal characters
};

// The six values, each present and of its form; an error names the key (and its line).
vel::Result<AdSettings> adSettingsFrom(const vel::Settings& settings);

// The game's settings file: settings.txt in the asset folder.
std::filesystem::path gameSettingsFile();

// Reads and checks a settings file and keeps its values for adSettings().
vel::Status loadAdSettings(const std::filesystem::path& file = gameSettingsFile());

// The kept values. Before any load it loads the game's settings file; when that fails
// it throws vel::FatalError with the reason (the game cannot run without them).
const AdSettings& adSettings();
