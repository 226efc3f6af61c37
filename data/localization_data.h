#pragma once
// The game's fixed English texts, looked up by a short key.
#include <span>
#include <string>
#include <string_view>

namespace LocalizationData {

struct TextEntry {
  std::string_view key;
  std::string_view text;
};

// Every fixed text of the game, one entry per key (localization_table.cpp).
std::span<const TextEntry> textTable();

// The text stored under `id`, matched character for character (case-sensitive,
// no trimming); "" for any key not in the table. Records "english" as the
// "language" preference first.
std::string getText(std::string_view id);

}  // namespace LocalizationData
