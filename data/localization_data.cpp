#include "data/localization_data.h"

#include <algorithm>
#include <vector>

#include "engine/base/prefs.h"

namespace LocalizationData {
namespace {

constexpr std::string_view kLanguageKey = "language";
constexpr std::string_view kLanguage = "english";

// Entries ordered by key, built once, for a binary search on exact keys.
const std::vector<TextEntry>& sortedTable() {
  static const std::vector<TextEntry> sorted = [] {
    auto table = textTable();
    std::vector<TextEntry> v(table.begin(), table.end());
    std::sort(v.begin(), v.end(),
              [](const TextEntry& a, const TextEntry& b) { return a.key < b.key; });
    return v;
  }();
  return sorted;
}

}  // namespace

std::string getText(std::string_view id) {
  // There is one language; keep the preference saying so, writing only on a change
  // so that a lookup never marks the store dirty for nothing.
  auto& store = vel::prefs();
  if (store.getString(kLanguageKey) != kLanguage) store.setString(kLanguageKey, kLanguage);

  const auto& table = sortedTable();
  auto it = std::lower_bound(table.begin(), table.end(), id,
                             [](const TextEntry& e, std::string_view k) { return e.key < k; });
  if (it == table.end() || it->key != id) return {};
  return std::string(it->text);
}

}  // namespace LocalizationData
