/*
 * Loading and reading share one function-local KeptSettings, built on first use with
 * newsletterUrlFrom as its check, so both work on the same kept address.
 */
#include "title/cover_settings.h"

#include "engine/core/kept_settings.h"
#include "engine/core/url_opener.h"

namespace {

vel::KeptSettings<std::string>& kept() {
  static vel::KeptSettings<std::string> settings(newsletterUrlFrom);
  return settings;
}

}  // namespace

vel::Result<std::string> newsletterUrlFrom(const vel::Settings& settings) {
  return vel::webAddressFrom(settings, kNewsletterUrlKey);
}

vel::Status loadCoverSettings(const std::filesystem::path& file) { return kept().load(file); }

const std::string& newsletterUrl() { return kept().get(gameSettingsFile()); }
