/*
 * Reads a manifest into a map from path to sprite and answers lookups from it. A load runs from
 * the file's bytes through split, into lines and then columns, with parseColour resolving the
 * third column. It fills a local map that replaces the registry's own once the last line has
 * passed. sprites() holds one shared registry and loads it on demand.
 */
#include "engine/render/sprite_registry.h"

#include <cstdlib>
#include <vector>

#include "engine/base/files.h"
#include "engine/base/log.h"

namespace vel {
namespace {

constexpr std::pair<std::string_view, Rgb> kPalette[] = {
    {"green", {60, 180, 75}},   {"blue", {67, 99, 216}},    {"red", {230, 25, 75}},
    {"yellow", {255, 225, 25}}, {"purple", {145, 30, 180}}, {"grey", {128, 128, 128}},
    {"white", {255, 255, 255}}, {"black", {0, 0, 0}},       {"orange", {245, 130, 48}},
    {"brown", {154, 99, 36}},
};

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The pieces are views into `text`, which must outlive them. Empty pieces are kept: "a\t\tb" gives
// three columns with an empty middle one, and an empty text gives one empty piece.
std::vector<std::string_view> split(std::string_view text, char sep) {
  std::vector<std::string_view> out;
  std::size_t start = 0;
  while (true) {
    auto at = text.find(sep, start);
    if (at == std::string_view::npos) {
      out.push_back(text.substr(start));
      return out;
    }
    out.push_back(text.substr(start, at - start));
    start = at + 1;
  }
}

}  // namespace

std::optional<Rgb> parseColour(std::string_view text) {
  for (const auto& [name, rgb] : kPalette)
    if (name == text) return rgb;
  if (text.size() == 7 && text[0] == '#') {
    int v[6];
    for (int i = 0; i < 6; ++i) {
      v[i] = hexDigit(text[i + 1]);
      if (v[i] < 0) return std::nullopt;
    }
    // Two digits make one byte, the high one first: "#e6194b" has red 14 * 16 + 6 = 230.
    return Rgb{static_cast<uint8_t>(v[0] * 16 + v[1]), static_cast<uint8_t>(v[2] * 16 + v[3]),
               static_cast<uint8_t>(v[4] * 16 + v[5])};
  }
  return std::nullopt;
}

Status SpriteRegistry::loadManifest(const std::filesystem::path& file) {
  auto read = readWholeFile(file);
  if (!read) return Error{"sprite manifest: " + read.error().message};
  // A missing file comes back as a successful read with `exists` false, so it needs its own test.
  if (!read->exists) return Error{"sprite manifest " + file.string() + " not found"};
  return loadManifestText(read->bytes, file.string());
}

Status SpriteRegistry::loadManifestText(std::string_view text, std::string_view origin) {
  std::map<std::string, Sprite, std::less<>> parsed;
  auto lines = split(text, '\n');
  for (std::size_t i = 0; i < lines.size(); ++i) {
    auto line = lines[i];
    // Splitting at '\n' leaves the '\r' of a CRLF line at its end, where it would become part of
    // the label.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty() || line.front() == '#') continue;
    auto fail = [&](std::string_view why) {
      return Error{std::string(origin) + ":" + std::to_string(i + 1) + ": " + std::string(why)};
    };
    auto cols = split(line, '\t');
    if (cols.size() != 4) return fail("expected 4 tab-separated columns (path, shape, colour, label)");
    if (cols[0].empty()) return fail("empty sprite path");
    if (cols[1].empty()) return fail("empty shape");
    auto colour = parseColour(cols[2]);
    if (!colour) return fail("unknown colour \"" + std::string(cols[2]) + "\"");
    Sprite s{std::string(cols[0]), std::string(cols[1]), std::string(cols[2]), *colour,
             std::string(cols[3])};
    // The key needs its own string, since s is moved into the map in the same call, its path
    // included.
    auto path = s.path;
    if (!parsed.emplace(std::move(path), std::move(s)).second)
      return fail("duplicate sprite path \"" + std::string(cols[0]) + "\"");
  }
  sprites_ = std::move(parsed);
  // Paths still absent from the new manifest are logged once more.
  reportedAbsent_.clear();
  loaded_ = true;
  return {};
}

SpriteRef SpriteRegistry::find(std::string_view path) const {
  auto it = sprites_.find(path);
  if (it != sprites_.end()) return &it->second;
  // emplace inserts a path only on its first miss, which keeps repeated lookups from flooding the
  // log.
  if (reportedAbsent_.emplace(path).second) logDebug("no sprite at \"" + std::string(path) + "\"");
  return nullptr;
}

bool SpriteRegistry::contains(std::string_view path) const { return sprites_.find(path) != sprites_.end(); }

void SpriteRegistry::clear() {
  sprites_.clear();
  reportedAbsent_.clear();
  loaded_ = false;
}

std::filesystem::path assetDir() {
  if (const char* env = std::getenv("VELLICOR_ASSETS"); env != nullptr && *env != '\0') return env;
#ifdef VELLICOR_ASSET_DIR
  return VELLICOR_ASSET_DIR;
#else
  return "assets";
#endif
}

SpriteRegistry& sprites() {
  static SpriteRegistry registry;
  // Once this attempt is made, neither its failure nor a later clear() brings another, so the file
  // is not read again on each call.
  static bool tried = false;
  if (!registry.loaded() && !tried) {
    tried = true;
    auto status = registry.loadManifest(assetDir() / "sprites.tsv");
    if (!status) logError(status.error().message);
  }
  return registry;
}

}  // namespace vel
