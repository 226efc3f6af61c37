#pragma once
// What must hold for any text read as an input script:
// - a bad script is one error naming the file and a line within the text (or the one
//   after it, for a missing end);
// - what reads is written back by writeInputScript, and that text reads as the same
//   script and writes as the same text.
// Returns what broke, or "".
#include <algorithm>
#include <string>
#include <string_view>

#include "engine/render/input_script.h"

inline std::string checkInputScriptText(std::string_view text) {
  const std::string file = "s.vin";
  auto script = vel::readInputScript(text, file);
  if (!script) {
    const std::string& m = script.error().message;
    if (!m.starts_with(file + ":")) return "an error that does not name the file: " + m;
    std::size_t line = 0;
    try {
      line = std::stoul(m.substr(file.size() + 1));
    } catch (...) {
      return "an error without a line number: " + m;
    }
    const auto lines = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
    if (line < 1 || line > lines + 1) return "an error naming a line outside the file: " + m;
    return "";
  }
  const std::string once = vel::writeInputScript(script.value());
  auto again = vel::readInputScript(once, file);
  if (!again) return "our own text does not read: " + again.error().message;
  if (vel::writeInputScript(again.value()) != once) return "rewriting changes the text";
  if (again->events.size() != script->events.size() || again->data != script->data) return "read again the script changes";
  return "";
}
