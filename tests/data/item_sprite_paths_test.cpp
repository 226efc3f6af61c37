/*
 * Pins down the rules that turn an item id and category, or an armour set key, into a sprite path,
 * without loading any sprite. Shields have separate icon and upper pictures, while balls and souls
 * use one picture and ignore the category. Hand-picked rows cover the regular names and the
 * exceptions, then sweeps over the 135 items and 31 set bodies check counts, folders and
 * uniqueness. A last test compares the kind derived from an id with the type stored in the
 * catalogue, so the two cannot drift apart.
 */
#include "data/item_sprite_paths.h"

#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <set>
#include <string>

#include "data/item_catalog.h"

namespace {

using ItemSpritePaths::itemSpritePath;

struct PathCase {
  int32_t id;
  const char* category;
  const char* path;  // nullptr: nothing to load
};

// Several names break the regular pattern, such as "uppwe" for item 120 and "hedhegog" for item
// 116. They are file names that must match the sprite manifest letter for letter, so correcting
// the spelling here or in the rules would lose the picture.
const PathCase kPathCases[] = {
    // Shields: both views by the rule, and the exceptions.
    {1, "icon", "Sprite/Equip/weapon_shield_iron_front"},
    {1, "upper", "Sprite/Equip/weapon_shield_iron_upper"},
    {0, "icon", "Sprite/Equip/character_front_shield"},
    {0, "upper", "Sprite/Equip/character_back_shield"},
    {23, "icon", "Sprite/Equip/weapon_shield_bat_front"},
    {23, "upper", "Sprite/Equip/weapon_shield_bat_up"},
    {120, "icon", "Sprite/Equip/weapon_shield_halloween_front"},
    {120, "upper", "Sprite/Equip/weapon_shield_halloween_uppwe"},
    {81, "icon", "Sprite/Equip/weapon_shield_bun_shield_front"},
    {128, "upper", "Sprite/Equip/weapon_shield_event_cny_upper"},
    {132, "icon", "Sprite/Equip/weapon_shield_event_easter_front"},
    // Balls: one picture whatever the category.
    {5, "upper", "Sprite/Equip/weapon_ball_iron"},
    {5, "icon", "Sprite/Equip/weapon_ball_iron"},
    {29, "anything", "Sprite/Equip/weapon_ball_snake_ball"},
    {69, "", "Sprite/Equip/weapon_ball_bear"},
    {4, "icon", "Sprite/Equip/character_back_ball"},
    {4, "upper", "Sprite/Equip/character_back_ball"},
    // Souls: one picture whatever the category.
    {8, "upper", "Sprite/Monster/MonsterIcon_slime"},
    {116, "ICON", "Sprite/Monster/MonsterIcon_hedhegog"},
    {134, "", "Sprite/Monster/MonsterIcon_easterChick"},
    {125, "icon", "Sprite/Monster/monevent_christmas1"},
    {126, "upper", "Sprite/Monster/monevent_christmas2"},
    {129, "icon", "Sprite/Monster/monevent_cny1"},
    {130, "x", "Sprite/Monster/monevent_cny2"},
    // Nothing to load: a shield with another category, an id outside the catalogue.
    {1, "", nullptr},
    {1, "Icon", nullptr},
    {1, "icon ", nullptr},
    {23, "up", nullptr},
    {0, "front", nullptr},
    {-1, "icon", nullptr},
    {135, "icon", nullptr},
    {INT_MIN, "icon", nullptr},
    {INT_MAX, "upper", nullptr},
};

TEST(ItemSpritePaths, PathByIdAndCategory) {
  for (const auto& c : kPathCases) {
    auto got = itemSpritePath(c.id, c.category);
    if (c.path == nullptr) {
      // value_or keeps the message printable: it is built only on failure, when a path was
      // returned against expectation.
      EXPECT_FALSE(got.has_value()) << c.id << " " << c.category << " gave " << got.value_or("");
    } else {
      // The placeholder can equal no real path, so a missing result fails with a readable text
      // instead of an exception.
      EXPECT_EQ(got.value_or("<nothing>"), c.path) << c.id << " " << c.category;
    }
  }
}

TEST(ItemSpritePaths, EveryItemHasItsPictures) {
  std::map<std::string_view, int> kinds;
  std::set<std::string> all;
  for (int32_t id = 0; id < 135; ++id) {
    auto kind = ItemSpritePaths::itemKind(id);
    ++kinds[kind];
    auto icon = itemSpritePath(id, "icon");
    auto upper = itemSpritePath(id, "upper");
    ASSERT_TRUE(icon && upper) << id;
    const std::string folder = kind == "soul" ? "Sprite/Monster/" : "Sprite/Equip/";
    // rfind with start position 0 can match only at the very beginning, which makes this a prefix
    // test.
    EXPECT_EQ(icon->rfind(folder, 0), 0u) << id << " " << *icon;
    EXPECT_EQ(upper->rfind(folder, 0), 0u) << id << " " << *upper;
    // Only a shield has two views. For example, item 1 ends in iron_front and iron_upper, while
    // item 5 gives weapon_ball_iron both times.
    if (kind == "shield") {
      EXPECT_NE(*icon, *upper) << id;
    } else {
      EXPECT_EQ(*icon, *upper) << id;
    }
    // Balls and souls insert the same path twice and the set keeps one, which leaves 34 * 2 + 34 +
    // 67 = 169 distinct paths.
    all.insert(*icon);
    all.insert(*upper);
  }
  EXPECT_EQ(kinds["shield"], 34);
  EXPECT_EQ(kinds["ball"], 34);
  EXPECT_EQ(kinds["soul"], 67);
  // Catches an id whose kind is some fourth name, which the three counts above would not name.
  EXPECT_EQ(kinds.size(), 3u);
  EXPECT_EQ(all.size(), 34u * 2 + 34 + 67) << "two items share a picture";
  EXPECT_EQ(ItemSpritePaths::itemKind(-1), "");
  EXPECT_EQ(ItemSpritePaths::itemKind(135), "");
}

TEST(ItemSpritePaths, SetBodyByKey) {
  // Keys are matched exactly and are not always the word in the path: "rafflesia" leads to
  // 7raflesia and "chineseYear" to 30cny, while the path spellings "raflesia" and "cny" are
  // unknown keys and give the base body.
  const std::pair<const char*, const char*> cases[] = {
      {"base", "Sprite/Battle/charMain_front_1base"},
      {"slime", "Sprite/Battle/charMain_front_2slime"},
      {"rafflesia", "Sprite/Battle/charMain_front_7raflesia"},
      {"nessie", "Sprite/Battle/charMain_front_10nessie"},
      {"mole", "Sprite/Battle/charMain_front_25mole"},
      {"chineseYear", "Sprite/Battle/charMain_front_30cny"},
      {"easter", "Sprite/Battle/charMain_front_31easter"},
      // Any other key, other letter case and padding included, gives the base body.
      {"", "Sprite/Battle/charMain_front_1base"},
      {"Mole", "Sprite/Battle/charMain_front_1base"},
      {"mole ", "Sprite/Battle/charMain_front_1base"},
      {"raflesia", "Sprite/Battle/charMain_front_1base"},
      {"cny", "Sprite/Battle/charMain_front_1base"},
      {"dragon", "Sprite/Battle/charMain_front_1base"},
  };
  for (const auto& [key, path] : cases) {
    EXPECT_EQ(ItemSpritePaths::setArmorSpritePath(key), path) << '"' << key << '"';
  }
}

TEST(ItemSpritePaths, BodiesAreNumberedInSetOrder) {
  auto bodies = ItemSpritePaths::setBodies();
  ASSERT_EQ(bodies.size(), 31u);
  std::set<std::string_view> keys, paths;
  for (std::size_t i = 0; i < bodies.size(); ++i) {
    const auto& b = bodies[i];
    // Numbers start at 1 and follow the table order, so index 24 is set 25, the mole. Inserting a
    // body in the middle would renumber those after it.
    EXPECT_EQ(b.number, static_cast<int32_t>(i) + 1);
    // The path carries the set number right after the common prefix.
    const std::string prefix = "Sprite/Battle/charMain_front_" + std::to_string(b.number);
    EXPECT_EQ(std::string(b.path).rfind(prefix, 0), 0u) << b.path;
    // Looking each key up again proves that no entry is shadowed by an earlier one or lost to the
    // base body.
    EXPECT_EQ(ItemSpritePaths::setArmorSpritePath(b.key), b.path);
    keys.insert(b.key);
    paths.insert(b.path);
  }
  EXPECT_EQ(bodies[0].key, "base");
  EXPECT_EQ(keys.size(), 31u);
  EXPECT_EQ(paths.size(), 31u);
}

}  // namespace

namespace {

TEST(ItemSpritePaths, KindAgreesWithTheCatalogue) {
  // The kind comes from the id alone, so a new catalogue item with another type shows up here by
  // id and name.
  for (const auto& item : ItemCatalog::items())
    EXPECT_EQ(ItemSpritePaths::itemKind(item.id), item.type) << item.id << " " << item.name;
}

}  // namespace
