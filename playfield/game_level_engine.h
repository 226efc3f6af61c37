#pragma once
// GameLevelEngine: the battle scene's component that answers the level tables (which
// layout a level uses, what it is worth) and dresses the battlefield for a location:
// the hero's shadow, the terrain sprites of the tagged objects and the one environment
// decoration shown. Its sprites and objects are set by the scene.
#include <array>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/scene.h"
#include "engine/core/templates.h"
#include "engine/render/sprite_registry.h"
#include "playfield/level_tables.h"

namespace playfield {

class GameLevelEngine : public vel::Behaviour {
 public:
  void start() override {}  // nothing to do: every answer is a lookup

  // The layout template of a level, as registered under its path (the battle content is
  // loaded on first use). A path without a template gives the fallback layout, logged once
  // per path; a missing fallback is a broken build (vel::FatalError naming it).
  vel::TemplateRef getLevelStage(std::string_view location, int stage, int level) const;
  std::int32_t getExpLevel(std::string_view location, int stage, int level) const {
    return LevelTables::expLevel(location, stage, level);
  }
  std::int32_t getGoldLevel(std::string_view location, int stage, int level) const {
    return LevelTables::goldLevel(location, stage, level);
  }
  // Shadow sprite, terrain sprites of the active tagged objects, environment object.
  void setTerrainWall(std::string_view location);

  // The 72 terrain sprites, by set (LevelTables::kTerrainSets) and slot (kTerrainSlots),
  // also settable by their field names ("terrain2Grass", "terrainShadow3Levi").
  vel::SpriteRef terrainSprite(int set, int slot) const;
  void setTerrainSprite(int set, int slot, vel::SpriteRef sprite);
  bool setTerrainSprite(std::string_view fieldName, vel::SpriteRef sprite);  // false: no such field
  static std::string fieldName(int set, int slot);

  vel::ObjectRef charShadow;  // the hero's shadow; its sprite renderer takes the shadow sprite
  // The twelve environment objects by name ("GrassEnv" ... "DungeonMetalEnv").
  void setEnvironment(std::string_view name, vel::GameObject* object);  // unknown names: logged
  vel::GameObject* environment(std::string_view name) const;

 private:
  std::array<std::array<vel::SpriteRef, LevelTables::kTerrainSlotCount>, LevelTables::kTerrainSetCount>
      terrain_{};
  std::array<vel::ObjectRef, LevelTables::kEnvironmentCount> environments_{};
};

}  // namespace playfield
