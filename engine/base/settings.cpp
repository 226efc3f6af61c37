/*
 * Reads "key = value" lines into a map that remembers where each entry stood. read() loads the
 * bytes and hands them to parse(), which stops at the first bad line and returns no partial
 * result.
 */
#include "engine/base/settings.h"

#include "engine/base/files.h"
#include "engine/base/utf8.h"

namespace vel {
namespace {

std::string_view trim(std::string_view s) {
  const auto first = s.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  const auto last = s.find_last_not_of(" \t");
  return s.substr(first, last - first + 1);
}

bool keyCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '.' ||
         c == '-';
}

}  // namespace

Result<Settings> Settings::parse(std::string_view text, std::string_view fileName) {
  Settings out;
  out.fileName_ = std::string(fileName);
  auto fail = [&](int line, const std::string& why) {
    return Error{out.fileName_ + " line " + std::to_string(line) + ": " + why};
  };
  int lineNo = 0;
  std::size_t pos = 0;
  while (pos < text.size()) {
    ++lineNo;
    auto end = text.find('\n', pos);
    // The last line may lack its line feed; pos then lands past the end and the loop stops.
    if (end == std::string_view::npos) end = text.size();
    std::string_view raw = text.substr(pos, end - pos);
    pos = end + 1;
    if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
    // Checked before comments are skipped, so bad bytes in a comment fail the file too.
    if (!validUtf8(raw)) return fail(lineNo, "not valid UTF-8");
    const std::string_view line = trim(raw);
    if (line.empty() || line.front() == '#') continue;
    std::size_t k = 0;
    while (k < line.size() && keyCharacter(line[k])) ++k;
    // "a.b = x = y" splits into the key "a.b" and the value "x = y": only the first "=" separates.
    // "two words = 1" fails, because the rest starts with "w".
    const std::string_view key = line.substr(0, k);
    const std::string_view rest = trim(line.substr(k));
    if (key.empty() || rest.empty() || rest.front() != '=') return fail(lineNo, "expected \"key = value\"");
    const std::string_view value = trim(rest.substr(1));
    if (value.empty()) return fail(lineNo, "\"" + std::string(key) + "\" has no value");
    // Looked up before inserting, so the error can name the earlier line.
    if (const Entry* first = out.find(key))
      return fail(lineNo, "\"" + std::string(key) + "\" is set again (first on line " + std::to_string(first->line) + ")");
    out.entries_.emplace(std::string(key), Entry{std::string(value), lineNo});
  }
  return out;
}

Result<Settings> Settings::read(const std::filesystem::path& file) {
  auto bytes = readWholeFile(file, 1u << 20);
  if (!bytes) return bytes.error();
  // A missing file arrives as a successful read with `exists` false, so it needs its own check.
  if (!bytes->exists) return Error{file.string() + ": missing"};
  return parse(bytes->bytes, file.string());
}

// The pointer leads into the map and must not outlive it.
const Settings::Entry* Settings::find(std::string_view key) const {
  auto it = entries_.find(key);
  return it == entries_.end() ? nullptr : &it->second;
}

}  // namespace vel
