// The portrait's body: the worn set of the world's families, else the base body.
#include "title/cover_portrait.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/armor_sets.h"
#include "data/item_catalog.h"
#include "data/item_grant.h"
#include "data/item_sprite_paths.h"
#include "data/save_files.h"
#include "engine/render/sprite_registry.h"
#include "tests/title/cover_fixture.h"

namespace {

// Owned items made from catalogue ids; `worn` says which are equipped.
std::vector<ItemOwn> owned(const std::vector<std::pair<int32_t, bool>>& items) {
  std::vector<ItemOwn> out;
  for (const auto& [id, worn] : items) {
    // The result of find() is dereferenced unchecked, so each id has to be in the catalogue. The
    // item's own id is its position in the list.
    ItemOwn o = ownedItemFrom(*ItemCatalog::find(id), static_cast<int32_t>(out.size()));
    o.isEquip = worn;
    out.push_back(o);
  }
  return out;
}

TEST(CoverPortrait, EachWorldSetShowsItsBodyWithTheSoulsInEitherOrder) {
  const auto keys = portraitSetKeys();
  ASSERT_EQ(keys.size(), 26u);
  const auto sets = ArmorSetTable::sets();
  for (std::size_t i = 0; i < keys.size(); ++i) {
    // The portrait's keys are matched with the table by position, so the 26 sets with a body have
    // to come first in the table.
    const ArmorSetTable::ArmorSet& s = sets[i];
    EXPECT_EQ(keys[i], s.key) << "the table's order";
    EXPECT_EQ(portraitSetKey(owned({{s.shield, true}, {s.ball, true}, {s.soulA, true}, {s.soulB, true}})), s.key);
    EXPECT_EQ(portraitSetKey(owned({{s.soulB, true}, {s.ball, true}, {s.soulA, true}, {s.shield, true}})), s.key);
  }
}

// The first two worn souls in list order decide. With soulA, soulB, 9 the pair is slime's and its
// body shows; with 9, soulA, soulB the pair is 9 and soulA, which gives the base body. A complete
// set can also end at the base body, as the Halloween one does.
TEST(CoverPortrait, AnythingElseShowsTheBaseBody) {
  const auto& slime = *ArmorSetTable::byKey("slime");
  const auto& halloween = *ArmorSetTable::byKey("halloween");
  const int32_t otherSoul = 9;  // a soul of no set's pair with slime
  const struct {
    const char* what;
    std::vector<std::pair<int32_t, bool>> items;
    const char* key;
  } cases[] = {
      {"the Halloween set", {{halloween.shield, true}, {halloween.ball, true}, {halloween.soulA, true}, {halloween.soulB, true}}, "base"},
      {"one soul", {{slime.shield, true}, {slime.ball, true}, {slime.soulA, true}}, "base"},
      {"the pair's second soul not worn", {{slime.shield, true}, {slime.ball, true}, {slime.soulA, true}, {slime.soulB, false}}, "base"},
      {"three souls, the set's two first", {{slime.shield, true}, {slime.ball, true}, {slime.soulA, true}, {slime.soulB, true}, {otherSoul, true}}, "slime"},
      {"three souls, the set's two last", {{slime.shield, true}, {slime.ball, true}, {otherSoul, true}, {slime.soulA, true}, {slime.soulB, true}}, "base"},
      {"no shield", {{slime.ball, true}, {slime.soulA, true}, {slime.soulB, true}}, "base"},
      {"the shield owned but not worn", {{slime.shield, false}, {slime.ball, true}, {slime.soulA, true}, {slime.soulB, true}}, "base"},
      {"the starter gear", {{0, true}, {4, true}}, "base"},
      {"nothing", {}, "base"},
  };
  for (const auto& c : cases) EXPECT_EQ(portraitSetKey(owned(c.items)), c.key) << c.what;
}

// GoogleTest does not allow TEST and TEST_F in one suite, so the scene test needs a suite name of
// its own.
class CoverPortraitScene : public covertest::CoverTest {};

TEST_F(CoverPortraitScene, ShowsTheWornSetInTheHiddenPortrait) {
  const auto& golem = *ArmorSetTable::byKey("golem");
  // Saved before the title loads, with soulB ahead of soulA to cover the swapped order in the
  // scene too.
  SaveSystem::SaveItem(owned({{golem.shield, true}, {golem.ball, true}, {golem.soulB, true}, {golem.soulA, true}}));
  EngineCover& c = start(2);
  c.checkAndViewArmorSet();
  EXPECT_EQ(c.charView->sprite, vel::sprites().find(ItemSpritePaths::setArmorSpritePath("golem")));
  // If the sprite were not registered, both sides of the comparison above would be null and still
  // equal.
  ASSERT_NE(c.charView->sprite, nullptr);
  SaveSystem::SaveItem(owned({{0, true}, {4, true}}));
  // A saved change reaches the portrait through this call, which reads the worn items again; the
  // same scene goes from the golem body to the base one.
  c.checkAndViewArmorSet();
  EXPECT_EQ(c.charView->sprite, vel::sprites().find(ItemSpritePaths::setArmorSpritePath("base")));
}

}  // namespace
