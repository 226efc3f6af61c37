/*
 * Joins three sprite lists into one manifest and renders it as text.
 */
#include "playfield/sprite_manifest.h"

#include "playfield/content_sprites.h"
#include "playfield/standin_content.h"

namespace playfield::SpriteManifest {

std::vector<StandInSprites::Entry> entries() {
  // The order of the result is fixed by these appends. StandinContent::spriteEntries() leaves out
  // paths that ContentSprites already lists, so those two lists share none.
  std::vector<StandInSprites::Entry> out = StandInSprites::entries();
  const auto content = ContentSprites::entries();
  const auto pictures = StandinContent::spriteEntries();
  out.insert(out.end(), content.begin(), content.end());
  out.insert(out.end(), pictures.begin(), pictures.end());
  return out;
}

std::string text() { return StandInSprites::manifestText(entries()); }

}  // namespace playfield::SpriteManifest
