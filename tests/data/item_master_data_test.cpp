/*
 * Tests the scene component that turns an item id or armour set key into a sprite and remembers
 * its last answer in tmpItem. The fixture fills the global sprite registry from the committed
 * manifest, then builds a one-object scene and keeps a pointer to its component. A request with no
 * path to load gives back tmpItem unchanged, whereas a path without a sprite puts null into it.
 * Later calls therefore depend on earlier ones, and the order of the checks inside a test matters.
 */
#include "data/item_master_data.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "data/item_sprite_paths.h"
#include "engine/core/engine.h"

namespace {

// Built from the source directory macro, so the test does not look for the manifest relative to
// the place it is started from.
const std::filesystem::path kCommitted =
    std::filesystem::path(VELLICOR_SOURCE_DIR) / "assets/sprites.tsv";

class ItemMasterDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto st = vel::sprites().loadManifest(kCommitted);
    // A fatal failure here makes GoogleTest skip the test body, so no test goes on to use a null
    // master.
    ASSERT_TRUE(st.ok()) << st.error().message;
    engine.registerScene("T", [this](vel::Scene& s) {
      // The scene owns the component. This pointer is good only while scene T stays loaded.
      master = &s.createObject("ItemMaster").addComponent<ItemMasterData>();
    });
    engine.loadSceneNow("T");
  }
  // The sprite registry is global and one test swaps its content for a single line, so the full
  // manifest is loaded again for whatever runs next.
  void TearDown() override { (void)vel::sprites().loadManifest(kCommitted); }

  // Maps null to a visible text, so a missing sprite fails the comparison instead of being
  // dereferenced.
  static std::string pathOf(vel::SpriteRef s) { return s ? s->path : "<none>"; }

  vel::Engine engine;
  ItemMasterData* master = nullptr;
};

TEST_F(ItemMasterDataTest, LoadsTheSpriteOfEachPathAndKeepsIt) {
  struct Case {
    int32_t id;
    const char* category;
    const char* path;
  };
  const Case cases[] = {
      {1, "icon", "Sprite/Equip/weapon_shield_iron_front"},
      {1, "upper", "Sprite/Equip/weapon_shield_iron_upper"},
      {0, "upper", "Sprite/Equip/character_back_shield"},
      {23, "upper", "Sprite/Equip/weapon_shield_bat_up"},
      {120, "upper", "Sprite/Equip/weapon_shield_halloween_uppwe"},
      {4, "upper", "Sprite/Equip/character_back_ball"},
      {5, "upper", "Sprite/Equip/weapon_ball_iron"},
      {8, "any", "Sprite/Monster/MonsterIcon_slime"},
      {129, "icon", "Sprite/Monster/monevent_cny1"},
  };
  for (const auto& c : cases) {
    auto got = master->getItemSprite(c.id, c.category);
    EXPECT_EQ(pathOf(got), c.path) << c.id << " " << c.category;
    EXPECT_EQ(master->tmpItem, got);
  }
}

TEST_F(ItemMasterDataTest, NothingToLoadReturnsThePreviousSprite) {
  // Before any load: the scene's starting value.
  EXPECT_EQ(master->getItemSprite(135, "icon"), nullptr);
  const auto* start = vel::sprites().find("Sprite/Equip/weapon_ball_iron");
  // Set by hand, not by a load: the fallback hands back whatever tmpItem holds at that moment.
  // Item 1 is a shield and knows only "icon" and "upper", so "side" falls back just like the
  // unknown id -1.
  master->tmpItem = start;
  EXPECT_EQ(master->getItemSprite(-1, "icon"), start);
  EXPECT_EQ(master->getItemSprite(1, "side"), start);

  // After a body request, the body is the previous sprite.
  auto mole = master->getSetArmorSprite("mole");
  EXPECT_EQ(pathOf(mole), "Sprite/Battle/charMain_front_25mole");
  EXPECT_EQ(master->getItemSprite(1, "Icon"), mole);
  EXPECT_EQ(master->getItemSprite(135, "icon"), mole);
  EXPECT_EQ(master->getItemSprite(0, ""), mole);

  // A ball or soul never falls back: any category loads its picture.
  EXPECT_EQ(pathOf(master->getItemSprite(5, "side")), "Sprite/Equip/weapon_ball_iron");
  EXPECT_EQ(pathOf(master->getItemSprite(134, "")), "Sprite/Monster/MonsterIcon_easterChick");
}

TEST_F(ItemMasterDataTest, SetKeysGiveTheirBodyOrTheBaseBody) {
  const std::pair<const char*, const char*> cases[] = {
      {"rafflesia", "Sprite/Battle/charMain_front_7raflesia"},
      {"chineseYear", "Sprite/Battle/charMain_front_30cny"},
      {"base", "Sprite/Battle/charMain_front_1base"},
      {"dragon", "Sprite/Battle/charMain_front_1base"},
      {"Slime", "Sprite/Battle/charMain_front_1base"},
      {"", "Sprite/Battle/charMain_front_1base"},
  };
  for (const auto& [key, path] : cases) {
    auto got = master->getSetArmorSprite(key);
    EXPECT_EQ(pathOf(got), path) << '"' << key << '"';
    EXPECT_EQ(master->tmpItem, got);
  }
}

TEST_F(ItemMasterDataTest, AMissingSpriteBecomesTheEmptyPrevious) {
  // Leaves exactly one sprite in the registry. Item 5 still resolves, while item 6 has a path but
  // no sprite behind it.
  ASSERT_TRUE(vel::sprites()
                  .loadManifestText("Sprite/Equip/weapon_ball_iron\tball\tblue\tIron\n", "small")
                  .ok());
  EXPECT_NE(master->getItemSprite(5, "icon"), nullptr);
  // This is not the fallback case: a path exists, so the failed lookup overwrites the iron ball in
  // tmpItem with null, and the request for 135 then returns that null.
  EXPECT_EQ(master->getItemSprite(6, "icon"), nullptr) << "no sprite at the spike ball's path";
  EXPECT_EQ(master->tmpItem, nullptr);
  EXPECT_EQ(master->getItemSprite(135, "icon"), nullptr) << "the empty result is the previous one";
  EXPECT_EQ(master->getSetArmorSprite("slime"), nullptr);
}

TEST_F(ItemMasterDataTest, EveryItemAndSetResolvesToAStandIn) {
  for (int32_t id = 0; id < 135; ++id) {
    for (const char* category : {"icon", "upper"}) {
      auto got = master->getItemSprite(id, category);
      ASSERT_NE(got, nullptr) << id << " " << category;
      // value() throws if the path function has nothing for the id, so a gap in the path rules
      // cannot slip through as a match.
      EXPECT_EQ(got->path, ItemSpritePaths::itemSpritePath(id, category).value());
    }
  }
  for (const auto& body : ItemSpritePaths::setBodies()) {
    auto got = master->getSetArmorSprite(body.key);
    ASSERT_NE(got, nullptr) << body.key;
    EXPECT_EQ(got->path, body.path);
  }
}

TEST_F(ItemMasterDataTest, SitsInTheSceneWithoutStartUpWork) {
  EXPECT_EQ(engine.scene().findObjectOfType<ItemMasterData>(), master);
  const auto* start = vel::sprites().find("Sprite/Battle/charMain_front_1base");
  // The base body serves as a marker: if start-up or one of the three frames loaded or cleared
  // anything, tmpItem would no longer point to it.
  master->tmpItem = start;
  engine.run(3);
  EXPECT_EQ(master->tmpItem, start);
}

}  // namespace
