#pragma once
// What must hold for any text read as the preference file:
// - a damaged text is an error naming the file and a line within the text (or the one
//   after it, for a missing closing line);
// - what reads is written back by preferenceFileText, and that text reads as the same
//   entries and writes as the same text;
// - a file of the current version is whole or damaged: no part of it cut at a line end
//   reads.
// Returns what broke, or "".
#include <algorithm>
#include <string>
#include <string_view>

#include "engine/base/pref_file.h"

inline std::string checkPreferenceText(std::string_view text) {
  const std::string file = "prefs.txt";
  auto values = vel::parsePreferenceFile(text, file);
  if (!values) {
    const std::string& m = values.error().message;
    const std::string start = file + ": damaged preference file (line ";
    if (!m.starts_with(start)) return "an error that does not name the file and line: " + m;
    const std::size_t line = std::stoul(m.substr(start.size()));
    const auto lines = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
    if (line < 1 || line > lines + 1) return "an error naming a line outside the file: " + m;
    return "";
  }
  const std::string once = vel::preferenceFileText(values.value());
  auto again = vel::parsePreferenceFile(once, file);
  if (!again) return "our own text does not read: " + again.error().message;
  if (again.value() != values.value()) return "written and read again the entries change";
  if (vel::preferenceFileText(again.value()) != once) return "rewriting changes the text";
  if (text.starts_with(once.substr(0, once.find('\n') + 1))) {  // the current version's header
    for (std::size_t cut = text.find('\n'); cut != std::string_view::npos && cut + 1 < text.size();
         cut = text.find('\n', cut + 1)) {
      if (vel::parsePreferenceFile(text.substr(0, cut + 1), file)) return "a file cut at a line end reads";
    }
  }
  return "";
}
