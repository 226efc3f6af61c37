/*
 * Remembers fault keys in a function-local set that lasts the whole run, and returns early when an
 * insert finds the key present.
 */
#include "playfield/content_fault.h"

#include <set>
#include <string>

#include "engine/base/log.h"

namespace playfield {

void reportContentFault(std::string_view key, std::string_view message) {
  static std::set<std::string, std::less<>> reported;
  if (!reported.emplace(key).second) return;
  vel::logError("battle content: " + std::string(message));
}

}  // namespace playfield
