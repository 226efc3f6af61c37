#include "title/cover_settings.h"

#include <optional>

#include "engine/core/fatal_error.h"
#include "engine/core/url_opener.h"

namespace {

std::optional<std::string>& kept() {
  static std::optional<std::string> url;
  return url;
}

}  // namespace

vel::Result<std::string> newsletterUrlFrom(const vel::Settings& settings) {
  return vel::webAddressFrom(settings, kNewsletterUrlKey);
}

vel::Status loadCoverSettings(const std::filesystem::path& file) {
  auto settings = vel::Settings::read(file);
  if (!settings) return settings.error();
  auto url = newsletterUrlFrom(*settings);
  if (!url) return url.error();
  kept() = std::move(*url);
  return {};
}

const std::string& newsletterUrl() {
  if (!kept()) {
    if (vel::Status st = loadCoverSettings(); !st) throw vel::FatalError("cannot read the settings: " + st.error().message);
  }
  return *kept();
}
