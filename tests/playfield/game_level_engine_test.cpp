/*
 * The level engine is tested in its two jobs: dressing a scene for a location key and finding the
 * layout template for a location, stage and variant. TerrainScene fills a small scene with sprites
 * whose paths tell where they came from, so a test reads a renderer's path to learn what was
 * assigned. LayoutTemplates works on the registered game content instead. Its tests remove entries
 * from that shared registry, which is why a guard restores it afterwards.
 */
#include "playfield/game_level_engine.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "engine/base/log.h"
#include "engine/core/engine.h"
#include "engine/core/fatal_error.h"
#include "engine/render/sprite_renderer.h"
#include "playfield/battle_content.h"
#include "tests/playfield/template_guard.h"

namespace {

using playfield::GameLevelEngine;
namespace LevelTables = playfield::LevelTables;

// The level engine in a small scene: the hero's shadow, the twelve environment objects,
// and per terrain tag an active and an inactive object, every sprite from a registry of
// our own ("Test/<field>" for the 72 terrain fields, "Test/before" on every renderer).
class TerrainScene : public ::testing::Test {
 protected:
  // The order counts: the registry is filled before sprites are looked up in it, and the engine
  // knows its 72 sprites, the shadow and the environments before a test calls it.
  void SetUp() override {
    // One line per sprite with fields parted by tabs, beginning with the path that the tests later
    // read back.
    std::string manifest = "Test/before\tbox\tgrey\t\n";
    for (int set = 0; set < LevelTables::kTerrainSetCount; ++set)
      for (int slot = 0; slot < LevelTables::kTerrainSlotCount; ++slot)
        manifest += "Test/" + GameLevelEngine::fieldName(set, slot) + "\tbox\tgrey\t\n";
    ASSERT_TRUE(registry.loadManifestText(manifest).ok());
    before = registry.find("Test/before");

    vel::Scene& s = engine.scene();
    level = &s.createObject("GameLevelEngine").addComponent<GameLevelEngine>();
    for (int set = 0; set < LevelTables::kTerrainSetCount; ++set)
      for (int slot = 0; slot < LevelTables::kTerrainSlotCount; ++slot) {
        const std::string field = GameLevelEngine::fieldName(set, slot);
        // setTerrainSprite returns false for a name it does not know, so this also proves that
        // each name made by fieldName is accepted back.
        ASSERT_TRUE(level->setTerrainSprite(field, registry.find("Test/" + field))) << field;
      }
    auto& shadow = s.createObject("charShadow");
    shadowRenderer = &shadow.addComponent<vel::SpriteRenderer>();
    shadowRenderer->sprite = before;
    level->charShadow = &shadow;
    for (auto name : LevelTables::kEnvironmentObjects) {
      auto& env = s.createObject(std::string(name));
      level->setEnvironment(name, &env);
    }
    for (auto tag : LevelTables::kTerrainSlots)
      for (bool active : {true, false}) {
        // Each tag gets a pair, one object active and one not, which differ only in that. The
        // inactive one shows whether a search by tag reached further than it should.
        auto& o = s.createObject(std::string(tag) + (active ? "On" : "Off"));
        o.setTag(std::string(tag));
        o.addComponent<vel::SpriteRenderer>().sprite = before;
        o.setActive(active);
        tagged.push_back(&o);
      }
    engine.step();
  }

  // The object must have a renderer. One without a sprite gives an empty string rather than a
  // crash.
  std::string spriteOf(const vel::GameObject& o) const {
    const auto* r = o.getComponent<vel::SpriteRenderer>();
    return r->sprite ? r->sprite->path : "";
  }
  // The names come in the order of kEnvironmentObjects, and an empty list means that everything is
  // hidden.
  std::vector<std::string> shownEnvironments() const {
    std::vector<std::string> out;
    for (auto name : LevelTables::kEnvironmentObjects)
      if (level->environment(name)->activeSelf()) out.emplace_back(name);
    return out;
  }

  vel::Engine engine;
  vel::SpriteRegistry registry;
  vel::SpriteRef before = nullptr;
  GameLevelEngine* level = nullptr;
  vel::SpriteRenderer* shadowRenderer = nullptr;
  std::vector<vel::GameObject*> tagged;
};

// The keys are applied in turn to one scene, so each step also proves that the environment of the
// key before it was hidden again. An object tagged terrain2 shows Test/terrain2Grass under
// grassland and Test/terrain2Forest under forest.
TEST_F(TerrainScene, EachKnownKeyDressesShadowTerrainAndEnvironment) {
  struct Case {
    // The key is not the name of the set or the environment: leviathan uses the set Levi with
    // DungeonLeviEnv, and graveyard uses Graveyard with GraveEnv.
    const char* key;
    const char* shadow;
    const char* set;
    const char* environment;
  } cases[] = {
      {"grassland", "Sprite/Battle/playerShadow_GRASS", "Grass", "GrassEnv"},
      {"forest", "Sprite/Battle/playerShadow_FOREST", "Forest", "ForestEnv"},
      {"river", "Sprite/Battle/playerShadow_RIVER", "River", "RiverEnv"},
      {"desert", "Sprite/Battle/playerShadow_DESERT", "Desert", "DesertEnv"},
      {"snow", "Sprite/Battle/playerShadow_SNOW", "Snow", "SnowEnv"},
      {"graveyard", "Sprite/Battle/playerShadow_GRAVE", "Graveyard", "GraveEnv"},
      {"cave", "Sprite/Battle/playerShadow_CAVE", "Cave", "CaveEnv"},
      {"blaze", "Sprite/Battle/playerShadow_BLAZE", "Blaze", "DungeonBlazeEnv"},
      {"bolt", "Sprite/Battle/playerShadow_BOLT", "Bolt", "DungeonBoltEnv"},
      {"gaia", "Sprite/Battle/playerShadow_GAIA", "Gaia", "DungeonGaiaEnv"},
      {"leviathan", "Sprite/Battle/playerShadow_LEVI", "Levi", "DungeonLeviEnv"},
      // "metal" shares the graveyard's shadow, with a set and an environment of its own.
      {"metal", "Sprite/Battle/playerShadow_GRAVE", "Metal", "DungeonMetalEnv"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    level->setTerrainWall(c.key);
    ASSERT_NE(shadowRenderer->sprite, nullptr);
    EXPECT_EQ(shadowRenderer->sprite->path, c.shadow);
    for (const vel::GameObject* o : tagged) {
      // Searches see active objects only: the inactive ones keep their sprite.
      const std::string want = o->activeSelf() ? "Test/" + o->tag() + c.set : "Test/before";
      EXPECT_EQ(spriteOf(*o), want) << o->name();
    }
    // Comparing the whole list means exactly one environment may be on.
    EXPECT_EQ(shownEnvironments(), std::vector<std::string>{c.environment});
  }
}

TEST_F(TerrainScene, AKeyOutsideTheTableHidesEveryEnvironmentAndChangesNoSprite) {
  // Starting from a known key gives the sprites a recognisable state. If an unknown key reset them
  // instead of leaving them alone, the Cave paths expected below would be gone.
  level->setTerrainWall("cave");
  // Cave with a capital is among the unknown keys, so matching is by exact case.
  for (const char* key : {"christmas", "Cave", "", "dragon"}) {
    SCOPED_TRACE(key);
    level->setTerrainWall(key);
    EXPECT_TRUE(shownEnvironments().empty());
    EXPECT_EQ(shadowRenderer->sprite->path, "Sprite/Battle/playerShadow_CAVE");
    for (const vel::GameObject* o : tagged)
      EXPECT_EQ(spriteOf(*o), o->activeSelf() ? "Test/" + o->tag() + "Cave" : "Test/before") << o->name();
  }
}

// Sets run from 0 to 11 and slots from 0 to 5, which makes the 72 fields. Slots from 3 on are the
// shadows, so slot 3 is terrainShadow1. An unknown name is refused, as is one in the wrong case,
// and a set or slot out of range gives null.
TEST_F(TerrainScene, TerrainFieldsByNameAndBySetAndSlot) {
  EXPECT_EQ(GameLevelEngine::fieldName(0, 1), "terrain2Grass");
  EXPECT_EQ(GameLevelEngine::fieldName(11, 5), "terrainShadow3Levi");
  EXPECT_EQ(level->terrainSprite(9, 3)->path, "Test/terrainShadow1Metal");
  EXPECT_FALSE(level->setTerrainSprite("terrain4Grass", before));
  EXPECT_FALSE(level->setTerrainSprite("terrain1grass", before));
  EXPECT_EQ(level->terrainSprite(12, 0), nullptr);
  EXPECT_EQ(level->terrainSprite(0, -1), nullptr);
}

class LayoutTemplates : public ::testing::Test {
 protected:
  void SetUp() override {
    // This has to come before the guard is made, so that the state it restores already includes
    // the content.
    playfield::battleContent();  // the game's content, registered
    registry_.emplace();         // the tests unregister layouts: put them back afterwards
    level = &engine.scene().createObject("GameLevelEngine").addComponent<GameLevelEngine>();
  }
  // Optional so that it can be created inside SetUp, after the content is registered, rather than
  // together with the fixture.
  std::optional<TemplateRegistryGuard> registry_;
  vel::Engine engine;
  GameLevelEngine* level = nullptr;
};

// Only some locations have the variant in the path: snow 20 with variant 2 ends in _20_2, while
// blaze 7 with variant 2 is just 2blaze_7. A stage past the tables, grassland 21, gives the
// fallback layout.
TEST_F(LayoutTemplates, EveryLevelOfTheTablesHasItsOwnTemplate) {
  EXPECT_EQ(level->getLevelStage("snow", 20, 2), vel::findTemplate("Prefabs/Stage5Snow/1snow_20_2"));
  EXPECT_EQ(level->getLevelStage("blaze", 7, 2), vel::findTemplate("Prefabs/DungeBlaze/2blaze_7"));
  EXPECT_EQ(level->getLevelStage("christmas", 1, 2)->name, "4christmast_1");
  EXPECT_EQ(level->getLevelStage("grassland", 21, 0), vel::findTemplate(LevelTables::kFallbackLayout));
}

TEST_F(LayoutTemplates, AnUnregisteredLayoutGivesTheFallbackLoggedOnce) {
  const std::string path = "Prefabs/Stage3River/1river_4_1";
  // Registering null under a path removes its template.
  vel::registerTemplate(path, nullptr);
  // Puts a known line at the end of the log, so the check that follows really reads what
  // getLevelStage wrote.
  vel::logDebug("marker");
  EXPECT_EQ(level->getLevelStage("river", 4, 1), vel::findTemplate(LevelTables::kFallbackLayout));
  EXPECT_NE(vel::lastLogLine().find(path), std::string::npos) << vel::lastLogLine();
  // The same marker again, but now it has to remain the last line, which shows that the second
  // request logged nothing.
  vel::logDebug("marker");
  EXPECT_EQ(level->getLevelStage("river", 4, 1), vel::findTemplate(LevelTables::kFallbackLayout));
  EXPECT_EQ(vel::lastLogLine(), "marker") << "the same missing layout is reported once";
}

TEST_F(LayoutTemplates, AMissingFallbackIsABrokenBuild) {
  vel::registerTemplate("Prefabs/Stage3River/1river_4_1", nullptr);
  vel::registerTemplate(std::string(LevelTables::kFallbackLayout), nullptr);
  try {
    level->getLevelStage("river", 4, 1);
    // FAIL leaves the function instead of throwing, so the catch below does not swallow it.
    FAIL() << "no fallback, no error";
  } catch (const vel::FatalError& e) {
    // The message must name the fallback path, so whoever reads the error knows which template is
    // absent.
    EXPECT_NE(std::string(e.what()).find(LevelTables::kFallbackLayout), std::string::npos) << e.what();
  }
  // A key outside the tables ends at the fallback as well, so without one it throws too.
  EXPECT_THROW(level->getLevelStage("dragon", 1, 0), vel::FatalError);
}

}  // namespace
