#include "data/standin_sprites.h"

#include <gtest/gtest.h>

#include <set>

#include "data/battle_sprite_paths.h"
#include "data/item_catalog.h"
#include "data/item_sprite_paths.h"
#include "data/screen_sprite_paths.h"
#include "engine/render/sprite_registry.h"

namespace {

// The list's own manifest (assets/sprites.tsv adds the battle content's sprites to it).
class StandInList : public ::testing::Test {
 protected:
  // A fatal failure here makes GoogleTest skip the test body, so a manifest that doesn't load is
  // reported once, with its error, and not as missing sprites.
  void SetUp() override {
    auto st = registry.loadManifestText(StandInSprites::manifestText(StandInSprites::entries()));
    ASSERT_TRUE(st.ok()) << st.error().message;
  }
  vel::SpriteRegistry registry;
};

TEST_F(StandInList, EveryItemViewHasAStandInShapedByKindColouredByGrade) {
  // Kept in grade order from 1, because the grade frames further down index it with the grade less
  // one.
  const std::pair<const char*, const char*> gradeColours[] = {
      {"1", "green"}, {"2", "blue"}, {"3", "red"}, {"4", "yellow"}, {"5", "purple"}};
  std::set<std::string> named;
  for (int32_t id = 0; id < 135; ++id) {
    const Item* item = ItemCatalog::find(id);
    ASSERT_NE(item, nullptr) << id;
    // A grade outside the table leaves this empty, and the colour comparison below then fails for
    // a sprite that has a colour.
    std::string colour;
    for (const auto& [g, c] : gradeColours)
      if (item->grade == g) colour = c;
    for (const char* category : {"icon", "upper"}) {
      auto path = ItemSpritePaths::itemSpritePath(id, category);
      ASSERT_TRUE(path) << id;
      named.insert(*path);
      auto sprite = registry.find(*path);
      ASSERT_NE(sprite, nullptr) << id << " " << category << " " << *path;
      EXPECT_EQ(sprite->shape, item->type) << *path;
      EXPECT_EQ(sprite->colourName, colour) << *path;
      EXPECT_FALSE(sprite->label.empty()) << *path;
      EXPECT_LE(sprite->label.size(), 16u) << *path;
    }
  }
  for (const auto& body : ItemSpritePaths::setBodies()) {
    named.insert(std::string(body.path));
    auto sprite = registry.find(body.path);
    ASSERT_NE(sprite, nullptr) << body.key;
    EXPECT_EQ(sprite->shape, "body");
    EXPECT_EQ(sprite->label, body.key);
  }
  // The 135 items give 270 lookups, yet even with the set bodies there are only 200 distinct
  // paths: some views share a picture, and the set counts it once. Giving such a view its own
  // picture changes this number.
  EXPECT_EQ(named.size(), 200u);
  // The battle's effect pictures: numbers labelled with their value, miss, kill, skill icons.
  for (int32_t n = 1; n <= 255; ++n) {
    const std::string path = BattleSpritePaths::damageNumber(n);
    named.insert(path);
    auto sprite = registry.find(path);
    ASSERT_NE(sprite, nullptr) << n;
    EXPECT_EQ(sprite->label, std::to_string(n));
  }
  for (std::string_view path : {BattleSpritePaths::kDamageMiss, BattleSpritePaths::kDamageKill}) {
    named.insert(std::string(path));
    EXPECT_NE(registry.find(path), nullptr) << path;
  }
  for (const auto& icon : BattleSpritePaths::skillIcons()) {
    named.insert(std::string(icon.path));
    auto sprite = registry.find(icon.path);
    ASSERT_NE(sprite, nullptr) << icon.field;
    EXPECT_TRUE(icon.field.ends_with(sprite->label)) << icon.field << " " << sprite->label;
  }
  // The screens' grade frames, coloured and labelled by grade, and the title's art.
  for (const auto& frame : ScreenSpritePaths::gradeFrames()) {
    named.insert(std::string(frame.path));
    auto sprite = registry.find(frame.path);
    ASSERT_NE(sprite, nullptr) << frame.field;
    // Grade "3" gives index 2, which is red. The grade text has to be a number from 1 to 5 to stay
    // inside the array.
    EXPECT_EQ(sprite->colourName, gradeColours[std::stoi(std::string(frame.grade)) - 1].second) << frame.field;
    EXPECT_EQ(sprite->label, frame.grade) << frame.field;
  }
  for (std::string_view path : {ScreenSpritePaths::kCoverBackground, ScreenSpritePaths::kStoryPicture,
                                ScreenSpritePaths::kHeroFigure, ScreenSpritePaths::kFairyFigure}) {
    named.insert(std::string(path));
    EXPECT_NE(registry.find(path), nullptr) << path;
  }
  for (std::string_view path : BattleSpritePaths::scenePictures()) {
    named.insert(std::string(path));
    EXPECT_NE(registry.find(path), nullptr) << path;
  }
  // The world map's, its popups', the quest, status and info screens' pictures, each drawn as its table says.
  const struct {
    std::span<const ScreenSpritePaths::FieldSprite> table;
    // Pairs each table with the lookup function that serves it, so one loop can check that the two
    // agree.
    std::string_view (*pathOf)(std::string_view);
  } screens[] = {{ScreenSpritePaths::worldMapSprites(), ScreenSpritePaths::worldMapSprite},
                 {ScreenSpritePaths::questSprites(), ScreenSpritePaths::questSprite},
                 {ScreenSpritePaths::statusSprites(), ScreenSpritePaths::statusSprite},
                 {ScreenSpritePaths::popupSprites(), ScreenSpritePaths::popupSprite},
                 {ScreenSpritePaths::infoSprites(), ScreenSpritePaths::infoSprite}};
  for (const auto& screen : screens) {
    for (const auto& s : screen.table) {
      named.insert(std::string(s.path));
      auto sprite = registry.find(s.path);
      ASSERT_NE(sprite, nullptr) << s.field;
      EXPECT_EQ(sprite->shape, s.shape) << s.field;
      EXPECT_EQ(sprite->colourName, s.colour) << s.field;
      EXPECT_EQ(screen.pathOf(s.field), s.path);
    }
    // A field the table doesn't have gives an empty path.
    EXPECT_EQ(screen.pathOf("noSuchField"), "");
  }
  // The pictures the battle's rules name, each with its own path (the grade frames are the screens').
  std::set<std::string_view> namedPaths;
  for (const auto& picture : BattleSpritePaths::namedPictures()) {
    named.insert(std::string(picture.path));
    // A second picture with the same path makes insert return false. The check needs its own set,
    // since the other one merges duplicates silently and already holds the paths of earlier
    // tables.
    EXPECT_TRUE(namedPaths.insert(picture.path).second) << picture.field;
    EXPECT_NE(registry.find(picture.path), nullptr) << picture.field;
  }
  for (std::string_view path : {BattleSpritePaths::kCardBack, BattleSpritePaths::kStar}) {
    named.insert(std::string(path));
    EXPECT_NE(registry.find(path), nullptr) << path;
  }
  // The collected paths were all looked up above, so equal sizes mean equal sets; one unnamed
  // manifest entry would make the registry larger by one.
  EXPECT_EQ(registry.size(), named.size()) << "the manifest holds a sprite nobody names";
}

}  // namespace
