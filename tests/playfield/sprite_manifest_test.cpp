/*
 * Ties the sprite manifest in the source tree to its generator, then loads it into a registry and
 * looks up the pictures that the code's own tables name. Those paths are gathered in one set
 * first, so a picture named by several tables is looked up once.
 */
#include "playfield/sprite_manifest.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "engine/base/files.h"
#include "engine/render/sprite_registry.h"
#include "playfield/content_sprites.h"
#include "playfield/level_tables.h"
#include "playfield/standin_content.h"

namespace {

const std::filesystem::path kCommitted = std::filesystem::path(VELLICOR_SOURCE_DIR) / "assets/sprites.tsv";

TEST(SpriteManifest, TheCommittedManifestIsTheGeneratedOne) {
  auto read = vel::readWholeFile(kCommitted);
  ASSERT_TRUE(read.ok()) << read.error().message;
  ASSERT_TRUE(read->exists) << kCommitted;
  // Compared as a plain bool so that a mismatch prints the hint and not both whole texts.
  EXPECT_TRUE(read->bytes == playfield::SpriteManifest::text())
      << kCommitted << " is out of date or was edited by hand: run the standin_sprites tool";
}

// Everything the level engine and the controller's picture lists name is in the game's
// manifest (what the content's records name, the validator checks).
TEST(SpriteManifest, HoldsTheTerrainShadowAndControllerPictures) {
  vel::SpriteRegistry registry;
  ASSERT_TRUE(registry.loadManifest(kCommitted).ok());
  std::set<std::string> paths;
  for (const auto& row : playfield::LevelTables::terrainRows()) paths.emplace(row.shadowSprite);
  for (int set = 0; set < playfield::LevelTables::kTerrainSetCount; ++set)
    for (int slot = 0; slot < playfield::LevelTables::kTerrainSlotCount; ++slot)
      paths.insert(playfield::ContentSprites::terrainSprite(set, slot));
  for (const auto* list : {&playfield::ContentSprites::monsterAttackSprites(), &playfield::ContentSprites::hpBarSprites(),
                           &playfield::ContentSprites::chestPictures(), &playfield::ContentSprites::rarePictures()})
    for (const auto& s : *list) paths.insert(s.path);
  for (const auto& p : paths) EXPECT_TRUE(registry.contains(p)) << p;
  // The sum is 202 distinct paths. Since the set merges duplicates, two tables naming the same
  // picture would lower the count and fail here, as would a table that grew or shrank.
  EXPECT_EQ(paths.size(), 11u + 72u + 74u + 9u + 21u + 15u);
}

}  // namespace
