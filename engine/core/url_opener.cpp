/*
 * Checks web addresses and passes accepted ones to the log, the opened list and then the backend,
 * if one is set. Values from settings and direct open() calls go through the same isWebAddress()
 * test.
 */
#include "engine/core/url_opener.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/core/engine.h"

namespace vel {

bool isWebAddress(std::string_view text) {
  std::string_view rest = text;
  if (rest.starts_with("https://"))
    rest.remove_prefix(8);
  else if (rest.starts_with("http://"))
    rest.remove_prefix(7);
  else
    return false;
  // A scheme alone is refused. Bytes of 0x80 and up fail either way: as signed char they are
  // negative, as unsigned they exceed the upper bound.
  return !rest.empty() && std::all_of(rest.begin(), rest.end(), [](char c) { return c > ' ' && c < 0x7F; });
}

Result<std::string> webAddressFrom(const Settings& settings, std::string_view key) {
  const Settings::Entry* e = settings.find(key);
  if (!e) return Error{settings.fileName() + ": \"" + std::string(key) + "\" is missing"};
  if (!isWebAddress(e->value))
    return Error{settings.fileName() + " line " + std::to_string(e->line) + ": \"" + std::string(key) +
                 "\" must be an http:// or https:// address without blanks"};
  return e->value;
}

void UrlOpener::open(std::string_view url) {
  if (!isWebAddress(url)) {
    logError("refused to open a web page: not a web address");
    return;
  }
  const std::string address(url);
  logInfo("open web page: " + address);
  // Recorded before the backend runs, so the page stays listed even if the browser fails.
  opened_.push_back(address);
  if (backend_ && !backend_(address)) logWarn("the browser could not open " + address);
}

UrlOpener& urlOpener() { return Engine::current().service<UrlOpener>(); }

}  // namespace vel
