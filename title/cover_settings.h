#pragma once
// The title's configuration value: the address of its newsletter page, under
// "EngineCover.newsletterUrl" in the game's settings file (assets/settings.txt).
#include <filesystem>
#include <string>

#include "engine/base/result.h"
#include "engine/base/settings.h"
#include "services/ad_settings.h"

inline constexpr std::string_view kNewsletterUrlKey = "EngineCover.newsletterUrl";

// The address, present and a web address (engine/core/url_opener.h); an error names
// the key and its line.
vel::Result<std::string> newsletterUrlFrom(const vel::Settings& settings);

// Reads and checks a settings file and keeps the address for newsletterUrl().
vel::Status loadCoverSettings(const std::filesystem::path& file = gameSettingsFile());

// The kept address. Before any load it loads the game's settings file; when that
// fails it throws vel::FatalError with the reason.
const std::string& newsletterUrl();
