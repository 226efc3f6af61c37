#include "playfield/content_sprites.h"

#include <set>

#include "playfield/game_level_engine.h"
#include "playfield/level_tables.h"
#include "playfield/monster_shot_sprites.h"

namespace playfield::ContentSprites {
namespace {

// Terrain colours by set (Grass … Levi), ground and shadow tones.
constexpr std::string_view kSetColour[LevelTables::kTerrainSetCount] = {
    "#5d8a4a", "#3f6b3a", "#4a7ea8", "#c2a064", "#8a3b2e", "#dfe8f0",
    "#b8a83a", "#5b5566", "#6b5a48", "#8c8c94", "#4f8a5a", "#2f5a8a"};

}  // namespace

std::string terrainSprite(int set, int slot) { return "Sprite/Battle/Terrain/" + GameLevelEngine::fieldName(set, slot); }

const std::vector<Named>& monsterAttackSprites() {
  static const std::vector<Named> list = [] {
    std::vector<Named> out;
    // The field name is also the last part of the path, so renaming a field moves its resource
    // too.
    for (std::string_view field : MonsterShotSprites::fields())
      out.push_back({std::string(field), "Sprite/Battle/Attack/" + std::string(field)});
    return out;
  }();
  return list;
}

const std::vector<Named>& hpBarSprites() {
  static const std::vector<Named> list = [] {
    std::vector<Named> out;
    // There is no 90: the steps go from 100 straight to 80, so hpBar90 is not in the list.
    for (int p : {100, 80, 70, 60, 50, 40, 30, 20, 10}) {
      const std::string field = "hpBar" + std::to_string(p);
      out.push_back({field, "Sprite/Battle/HpBar/" + field});
    }
    return out;
  }();
  return list;
}

const std::vector<Named>& chestPictures() {
  static const std::vector<Named> list = [] {
    std::vector<Named> out;
    for (std::string_view place : {"Grassland", "Forest", "River", "Desert", "Snow", "Graveyard", "Cave"})
      for (std::string_view kind : {"Normal", "Silver", "Gold"}) {
        const std::string field = "chest" + std::string(kind) + std::string(place);
        out.push_back({field, "Sprite/Battle/Chest/" + field});
      }
    return out;
  }();
  return list;
}

const std::vector<Named>& rarePictures() {
  static const std::vector<Named> list = [] {
    std::vector<Named> out;
    for (std::string_view field :
         {"slimeBigImage", "batBigImage", "mushroomBigImage", "snakeBigImage", "fishBigImage", "crabBigImage",
          "wormBigImage", "scorpioBigImage", "walrusImage", "polarBigImage", "ghostBigImage", "skullBigImage",
          "moleBigImage", "mandrakeBigImage", "metalSlimeBigImage"})
      out.push_back({std::string(field), "Sprite/Battle/Rare/" + std::string(field)});
    return out;
  }();
  return list;
}

std::string brickSprite(std::string_view brickID) { return "Sprite/Battle/Brick/" + std::string(brickID); }
std::string monsterSprite(std::string_view monsterID) { return "Sprite/Battle/Monster/" + std::string(monsterID); }

std::vector<StandInSprites::Entry> entries() {
  std::vector<StandInSprites::Entry> out;
  std::set<std::string> shadows;
  // Terrain rows may share a shadow; insert reports true just for a path not met before, which
  // keeps each path single.
  for (const auto& row : LevelTables::terrainRows())
    if (shadows.insert(std::string(row.shadowSprite)).second)
      out.push_back({std::string(row.shadowSprite), "circle", "#202028", "shadow"});
  // kSetColour is indexed by set. Raising kTerrainSetCount without adding a colour still compiles
  // and leaves that set's colour empty.
  for (int set = 0; set < LevelTables::kTerrainSetCount; ++set)
    for (int slot = 0; slot < LevelTables::kTerrainSlotCount; ++slot)
      out.push_back({terrainSprite(set, slot), "box", std::string(kSetColour[set]), ""});
  for (const auto& s : monsterAttackSprites()) out.push_back({s.path, "circle", "orange", ""});
  for (const auto& s : hpBarSprites()) out.push_back({s.path, "box", "red", ""});
  for (const auto& s : chestPictures()) {
    // The kind is read from the field name: chestGoldRiver gives yellow, chestNormalCave falls
    // through to brown.
    const char* colour = s.field.find("Gold") != std::string::npos     ? "yellow"
                         : s.field.find("Silver") != std::string::npos ? "white"
                                                                        : "brown";
    out.push_back({s.path, "box", colour, "chest"});
  }
  // Cuts the five letters "Image" that end every field of that list: slimeBigImage becomes
  // slimeBig, walrusImage becomes walrus.
  for (const auto& s : rarePictures()) out.push_back({s.path, "circle", "purple", s.field.substr(0, s.field.size() - 5)});
  return out;
}

}  // namespace playfield::ContentSprites
