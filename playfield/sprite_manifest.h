#pragma once
// The game's sprite manifest, assets/sprites.tsv: the stand-ins of data/standin_sprites.h
// followed by those of the battle content (tools/standin_sprites writes it).
#include <string>
#include <vector>

#include "data/standin_sprites.h"

namespace playfield::SpriteManifest {

std::vector<StandInSprites::Entry> entries();
std::string text();

}  // namespace playfield::SpriteManifest
