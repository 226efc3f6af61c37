// Writes the stand-in sprite manifest: standin_sprites [OUTPUT]
// (default: sprites.tsv in the asset folder): the stand-ins of data/standin_sprites.cpp
// and those of the battle content. Run it after adding sprite paths.
#include <cstdio>
#include <string>

#include "engine/base/files.h"
#include "engine/render/sprite_registry.h"
#include "playfield/sprite_manifest.h"

int main(int argc, char** argv) {
  if (argc > 2 || (argc == 2 && (std::string(argv[1]) == "--help" || argv[1][0] == '\0'))) {
    std::fprintf(stderr, "usage: standin_sprites [OUTPUT]\n");
    return 2;
  }
  const auto out = argc == 2 ? std::filesystem::path(argv[1]) : vel::assetDir() / "sprites.tsv";
  const std::string text = playfield::SpriteManifest::text();

  // Never write a manifest the game could not read.
  vel::SpriteRegistry check;
  if (auto st = check.loadManifestText(text, "generated manifest"); !st) {
    std::fprintf(stderr, "standin_sprites: %s\n", st.error().message.c_str());
    return 1;
  }
  if (auto st = vel::writeFileAtomic(out, text); !st) {
    std::fprintf(stderr, "standin_sprites: %s\n", st.error().message.c_str());
    return 1;
  }
  std::printf("wrote %zu sprites to %s\n", check.size(), out.string().c_str());
  return 0;
}
