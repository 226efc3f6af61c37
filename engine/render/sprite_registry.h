#pragma once
// Sprites by resource path. The game names every picture by an exact path
// ("Sprite/Equip/weapon_ball_iron"); a path is either found, giving the stand-in
// that the window draws for it, or absent, which is not an error (the image
// showing it stays empty).
//
// The stand-ins are listed in a generated manifest, assets/sprites.tsv: one line
// per sprite, four tab-separated columns
//
//   path <TAB> shape <TAB> colour <TAB> label
//
// where shape says how to draw it ("shield", "ball", "soul", "body", ...; "blank" draws
// nothing), colour is a palette name (see parseColour) or #rrggbb, and label is a
// short caption.
// Empty lines and lines starting with '#' are ignored.
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/base/result.h"

namespace vel {

struct Rgb {
  uint8_t r = 0;
  uint8_t g = 0;
  uint8_t b = 0;
  bool operator==(const Rgb&) const = default;
};

// "green", "blue", "red", "yellow", "purple", "grey", "white", "black", "orange",
// "brown" or "#rrggbb"; nothing for any other text.
std::optional<Rgb> parseColour(std::string_view text);

// The stand-in for one sprite.
struct Sprite {
  std::string path;
  std::string shape;
  std::string colourName;  // as the manifest gives it
  Rgb colour;
  std::string label;
};

// A reference to a sprite: a found sprite or null (none). It stays valid until the
// registry it came from is loaded again or cleared.
using SpriteRef = const Sprite*;

class SpriteRegistry {
 public:
  // Replaces the content with the sprites of a manifest. On any error (unreadable
  // file, malformed line, duplicate path) nothing changes and the error names the
  // file and line.
  Status loadManifest(const std::filesystem::path& file);
  Status loadManifestText(std::string_view text, std::string_view origin = "manifest");

  // The sprite at exactly this path (case-sensitive), or null. A path that is
  // absent is logged once, at debug level.
  SpriteRef find(std::string_view path) const;
  bool contains(std::string_view path) const;

  std::size_t size() const { return sprites_.size(); }
  bool loaded() const { return loaded_; }
  void clear();

 private:
  std::map<std::string, Sprite, std::less<>> sprites_;
  mutable std::set<std::string, std::less<>> reportedAbsent_;
  bool loaded_ = false;
};

// Where the game's assets live: $VELLICOR_ASSETS when set and not empty, else the
// folder the build was configured with, else "assets" next to the working directory.
std::filesystem::path assetDir();

// The game's registry. On first use it loads assetDir()/sprites.tsv unless a
// manifest was loaded into it already; a failure is logged as an error and leaves
// every sprite absent.
SpriteRegistry& sprites();

}  // namespace vel
