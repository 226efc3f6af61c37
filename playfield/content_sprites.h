#pragma once
// The sprites our battle content names, by resource path: the terrain and the hero's
// shadows (the level engine), the shot, HP-bar, chest and rare-monster pictures the
// battle controller holds, and the pictures of the content's bricks, monsters, shots,
// pickups and effects (standin_content.h lists those). assets/sprites.tsv holds them all
// (sprite_manifest.h).
#include <string>
#include <string_view>
#include <vector>

#include "data/standin_sprites.h"

namespace playfield::ContentSprites {

// A sprite held in a named controller field.
struct Named {
  std::string field;  // "monsterAttackWolf", "hpBar80", "chestGoldRiver", "slimeBigImage"
  std::string path;
};

// The 72 terrain sprites, "Sprite/Battle/Terrain/terrain2Grass" for field terrain2Grass.
std::string terrainSprite(int set, int slot);
// The 74 monsterAttack… sprites of the battle controller.
const std::vector<Named>& monsterAttackSprites();
// The nine HP-bar sprites hpBar100, hpBar80, …, hpBar10.
const std::vector<Named>& hpBarSprites();
// The 21 chest pictures chestNormalGrassland … chestGoldCave.
const std::vector<Named>& chestPictures();
// The 15 rare-monster pictures slimeBigImage … metalSlimeBigImage.
const std::vector<Named>& rarePictures();

std::string brickSprite(std::string_view brickID);
std::string monsterSprite(std::string_view monsterID);

// The stand-ins of the lists above and of the 11 shadow sprites, each path once.
std::vector<StandInSprites::Entry> entries();

}  // namespace playfield::ContentSprites
