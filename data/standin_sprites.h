#pragma once
// Our stand-in sprite set. The game's pictures are named by resource path; we have
// no art of our own, so every path the game names gets a stand-in that the window
// draws: a shape by kind, a colour by item grade and a short label. The set is kept
// as a generated manifest, assets/sprites.tsv, which tools/standin_sprites writes
// from this list and the battle content's sprites (playfield/sprite_manifest.h).
#include <string>
#include <vector>

namespace StandInSprites {

// One stand-in (the columns of the manifest, engine/render/sprite_registry.h).
struct Entry {
  std::string path;
  std::string shape;
  std::string colour;
  std::string label;
};

// The stand-ins of everything outside the battle content (items, set bodies, and the
// screens' own pictures), each path once, in a fixed order.
std::vector<Entry> entries();

// A manifest's text for a list of stand-ins, deterministic.
std::string manifestText(const std::vector<Entry>& entries);

}  // namespace StandInSprites
