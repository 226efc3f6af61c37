#pragma once
// Our stand-in sprite set. The game's pictures are named by resource path; we have
// no art of our own, so every path the game names gets a stand-in that the window
// draws: a shape by kind, a colour by item grade and a short label. The set is kept
// as a generated manifest, assets/sprites.tsv (tools/standin_sprites writes it).
#include <string>

namespace StandInSprites {

// The manifest text (format in engine/render/sprite_registry.h), deterministic.
std::string manifest();

}  // namespace StandInSprites
