/*
 * Resolves a level's layout template and dresses the scene for a location. getLevelStage turns
 * location, stage and level into a path and looks it up, falling back to one shared layout.
 * setTerrainWall reads a row of the level tables and uses its set and environment numbers as
 * indexes into the two arrays that the setters fill, so the sprites and objects have to be set
 * before it runs.
 */
#include "playfield/game_level_engine.h"

#include <mutex>
#include <set>

#include "engine/base/log.h"
#include "engine/core/fatal_error.h"
#include "engine/render/sprite_renderer.h"
#include "playfield/battle_content.h"

namespace playfield {
namespace {

// Each layout path that had no template is reported once per run.
bool firstReport(const std::string& path) {
  // Function statics are shared by all engine objects, and the lock keeps concurrent callers from
  // corrupting the set; insert's bool is true just for a path not seen before.
  static std::mutex mutex;
  static std::set<std::string> reported;
  std::lock_guard lock(mutex);
  return reported.insert(path).second;
}

}  // namespace

vel::TemplateRef GameLevelEngine::getLevelStage(std::string_view location, int stage, int level) const {
  battleContent();  // registers the layouts on first use
  const std::string path = LevelTables::layoutPath(location, stage, level);
  if (auto t = vel::findTemplate(path)) return t;
  // When the requested path is the fallback itself, no substitution is logged; the throw below
  // reports the missing layout instead.
  if (path != LevelTables::kFallbackLayout && firstReport(path))
    vel::logError("level tables: no layout template at \"" + path + "\"; using the first level instead");
  if (auto t = vel::findTemplate(LevelTables::kFallbackLayout)) return t;
  throw vel::FatalError("level tables: the fallback layout \"" + std::string(LevelTables::kFallbackLayout) +
                        "\" is missing from the game's assets");
}

void GameLevelEngine::setTerrainWall(std::string_view location) {
  const LevelTables::TerrainRow* row = LevelTables::terrainRow(location);
  if (row != nullptr) {
    if (vel::GameObject* shadow = charShadow.get())
      if (auto* renderer = shadow->getComponent<vel::SpriteRenderer>())
        renderer->sprite = vel::sprites().find(row->shadowSprite);
    vel::Scene& scene = gameObject().scene();
    // The slot number picks both the tag to search for and the sprite column, so the two orders
    // must match.
    for (int slot = 0; slot < LevelTables::kTerrainSlotCount; ++slot)
      for (vel::GameObject* o : scene.findGameObjectsWithTag(LevelTables::kTerrainSlots[slot]))
        if (auto* renderer = o->getComponent<vel::SpriteRenderer>())
          renderer->sprite = terrain_[static_cast<std::size_t>(row->terrainSet)][static_cast<std::size_t>(slot)];
  }
  // Runs even for an unknown location, which therefore ends with every environment object hidden
  // while shadow and terrain keep their sprites. Hiding all before showing one means that no
  // earlier location's object stays on.
  for (const vel::ObjectRef& env : environments_)
    if (vel::GameObject* o = env.get()) o->setActive(false);
  if (row != nullptr)
    if (vel::GameObject* o = environments_[static_cast<std::size_t>(row->environment)].get()) o->setActive(true);
}

vel::SpriteRef GameLevelEngine::terrainSprite(int set, int slot) const {
  if (set < 0 || set >= LevelTables::kTerrainSetCount || slot < 0 || slot >= LevelTables::kTerrainSlotCount)
    return nullptr;
  return terrain_[static_cast<std::size_t>(set)][static_cast<std::size_t>(slot)];
}

void GameLevelEngine::setTerrainSprite(int set, int slot, vel::SpriteRef sprite) {
  if (set < 0 || set >= LevelTables::kTerrainSetCount || slot < 0 || slot >= LevelTables::kTerrainSlotCount) return;
  terrain_[static_cast<std::size_t>(set)][static_cast<std::size_t>(slot)] = sprite;
}

bool GameLevelEngine::setTerrainSprite(std::string_view name, vel::SpriteRef sprite) {
  for (int set = 0; set < LevelTables::kTerrainSetCount; ++set)
    for (int slot = 0; slot < LevelTables::kTerrainSlotCount; ++slot)
      if (fieldName(set, slot) == name) {
        setTerrainSprite(set, slot, sprite);
        return true;
      }
  return false;
}

// The slot name comes first, then the set name; neither index is checked, so callers must pass
// values in range.
std::string GameLevelEngine::fieldName(int set, int slot) {
  return std::string(LevelTables::kTerrainSlots[slot]) + std::string(LevelTables::kTerrainSets[set]);
}

void GameLevelEngine::setEnvironment(std::string_view name, vel::GameObject* object) {
  for (int i = 0; i < LevelTables::kEnvironmentCount; ++i)
    if (LevelTables::kEnvironmentObjects[i] == name) {
      environments_[static_cast<std::size_t>(i)] = vel::ObjectRef(object);
      return;
    }
  vel::logError("level engine: no environment object called \"" + std::string(name) + "\"");
}

vel::GameObject* GameLevelEngine::environment(std::string_view name) const {
  for (int i = 0; i < LevelTables::kEnvironmentCount; ++i)
    if (LevelTables::kEnvironmentObjects[i] == name) return environments_[static_cast<std::size_t>(i)].get();
  return nullptr;
}

}  // namespace playfield
