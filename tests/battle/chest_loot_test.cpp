// What a destroyed chest pays: the ChestLootTable's grades, pieces and draw order with
// scripted draws, its exact shares over every draw, and the controller's payment into
// the inventory, the result slots and the rating prompt.
#include "battle/chest_loot.h"

#include <gtest/gtest.h>

#include "data/item_catalog.h"
#include "data/pref_keys.h"
#include "data/save_file_error.h"
#include "data/save_files.h"
#include "tests/battle/battle_scene_fixture.h"
#include "tests/battle/every_draw.h"

namespace {

using ChestLoot::Paid;

// Rolls one chest with the given values as its draws. A value left over fails the test, so a table
// row also fixes how many draws the roll makes. The optional ranges receive the bounds that roll
// asked for, in order; null skips them.
Paid rolled(std::string_view chest, std::string_view location, std::vector<int> values,
            std::vector<std::pair<int, int>>* ranges = nullptr) {
  vel::ScriptedDraws draws(std::move(values));
  const Paid paid = ChestLoot::roll(chest, location, draws);
  EXPECT_EQ(draws.unused(), 0u) << chest << " in " << location;
  if (ranges) *ranges = draws.ranges();
  return paid;
}

TEST(ChestLoot, TheGradeComesFromTheFirstDrawByTheChestsBounds) {
  struct Case {
    const char* chest;
    int r;
    int grade;
  };
  // Most rows sit on a bound. For gold, 30 is the last draw for grade 4, 31 the first for grade 3,
  // 70 the last for grade 3 and 71 the first for grade 2. A name that is no chest, such as
  // "brick", still gets a grade.
  const Case cases[] = {{"chestGold", 30, 4},   {"chestGold", 31, 3},   {"chestGold", 70, 3},  {"chestGold", 71, 2},
                        {"chestGold", 100, 2},  {"chestSilver", 5, 4},  {"chestSilver", 6, 3}, {"chestSilver", 70, 2},
                        {"chestSilver", 71, 1}, {"chestNormal", 1, 3},  {"chestNormal", 10, 3}, {"chestNormal", 50, 2},
                        {"chestNormal", 51, 1}, {"brick", 1, 1}};
  for (const Case& c : cases) {
    // "metal" pays generic pieces: the grade, then which of the pair.
    EXPECT_EQ(rolled(c.chest, "metal", {c.r, 1}).grade, c.grade) << c.chest << " r " << c.r;
  }
}

// A row gives the scripted draws, the paid item id with its grade, and the bounds of each draw.
TEST(ChestLoot, ThePieceAndTheOrderOfTheDraws) {
  struct Case {
    const char* what;
    const char* chest;
    const char* location;
    std::vector<int> draws;
    Paid paid;
    std::vector<std::pair<int, int>> ranges;
  };
  // The upper bound is exclusive: percent yields 1 to 100 and coin yields 1 or 2.
  const std::pair<int, int> percent{1, 101}, coin{1, 3};
  // Desert with 10, 1, 1: 10 gives a gold chest grade 4, the first coin picks the family and the
  // second its first piece, 60. In a weekday dungeon the second draw is a percent instead: with
  // 50, 6, 2 the grade is 3, 6 misses gold's limit of 5 for the set piece, and the coin takes
  // generic piece 6. A normal chest makes that percent draw too, although it cannot win by it.
  const Case cases[] = {
      {"grade 4 in grassland: the family piece without a first coin", "chestGold", "grassland", {10, 2}, {21, 4},
       {percent, coin}},
      {"grade 4 in desert: the first coin picks the family", "chestGold", "desert", {10, 1, 1}, {60, 4},
       {percent, coin, coin}},
      {"... or the generic pair", "chestGold", "desert", {10, 2, 2}, {7, 4}, {percent, coin, coin}},
      {"grade 3 in river, family second piece", "chestSilver", "river", {20, 1, 2}, {39, 3}, {percent, coin, coin}},
      {"grade 2 in cave, generic first piece", "chestNormal", "cave", {40, 2, 1}, {1, 2}, {percent, coin, coin}},
      {"grade 1: wooden, one coin", "chestSilver", "snow", {90, 2}, {4, 1}, {percent, coin}},
      {"a weekday dungeon's set piece at s <= 5", "chestGold", "blaze", {50, 5}, {34, 5}, {percent, percent}},
      {"above it, a generic piece", "chestGold", "leviathan", {50, 6, 2}, {6, 3}, {percent, percent, coin}},
      {"silver's set piece up to 2", "chestSilver", "gaia", {99, 2}, {100, 5}, {percent, percent}},
      {"a normal chest never pays the set piece", "chestNormal", "bolt", {1, 1, 1}, {2, 3}, {percent, percent, coin}},
      {"christmas pays generic pieces", "chestGold", "christmas", {1, 1}, {3, 4}, {percent, coin}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::pair<int, int>> ranges;
    EXPECT_EQ(rolled(c.chest, c.location, c.draws, &ranges), c.paid);
    // A scripted 1 fits a coin as well as a percent, so the paid item alone would not reveal a
    // draw made with the wrong bounds.
    EXPECT_EQ(ranges, c.ranges);
  }
}

TEST(ChestLoot, ExactSharesOverEveryDraw) {
  struct Case {
    const char* chest;
    const char* location;
    std::map<int32_t, double> share;  // by catalogue id; every other id never
  };
  // Gold in grassland reaches grade 4 in 30 of 100 draws, split over two pieces: 0.15 each. Grade
  // 3 has 40, split over four: 0.10. In blaze the set piece takes 0.05 first, so a grade 4 piece
  // gets 0.95 * 0.30 / 2 = 0.1425 and a grade 3 piece 0.95 * 0.40 / 2 = 0.19.
  const Case cases[] = {
      // Golem 15 % each, Bat, Spike, Slime and Iron 10, 10, 7.5, 7.5; never Saphire.
      {"chestGold", "grassland",
       {{19, 0.15}, {21, 0.15}, {23, 0.10}, {24, 0.10}, {2, 0.10}, {6, 0.10}, {18, 0.075}, {20, 0.075},
        {1, 0.075}, {5, 0.075}}},
      {"chestGold", "desert",
       {{60, 0.075}, {57, 0.075}, {3, 0.075}, {7, 0.075}, {59, 0.10}, {56, 0.10}, {2, 0.10}, {6, 0.10},
        {55, 0.075}, {58, 0.075}, {1, 0.075}, {5, 0.075}}},
      {"chestGold", "blaze",
       {{34, 0.05}, {3, 0.1425}, {7, 0.1425}, {2, 0.19}, {6, 0.19}, {1, 0.1425}, {5, 0.1425}}},
      {"chestNormal", "metal", {{2, 0.05}, {6, 0.05}, {1, 0.20}, {5, 0.20}, {0, 0.25}, {4, 0.25}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.chest) + " in " + c.location);
    const auto share = shares([&](vel::DrawSource& d) { return ChestLoot::roll(c.chest, c.location, d).itemId; });
    // The loop below looks only at expected ids, so an extra item in the result is caught by this
    // size check and by the total.
    EXPECT_EQ(share.size(), c.share.size());
    double total = 0;
    for (const auto& entry : share) total += entry.second;
    EXPECT_NEAR(total, 1, 1e-9);
    for (const auto& [id, expected] : c.share) EXPECT_NEAR(share.count(id) ? share.at(id) : 0, expected, 1e-9) << id;
  }
  // Within grade 3 a silver chest in "river" pays Crab and Spike pieces a quarter each.
  const auto grade3 = shares([](vel::DrawSource& d) {
    const Paid p = ChestLoot::roll("chestSilver", "river", d);
    // Other grades are gathered under -1, which is no item id, so they stay in the total and the
    // shares below are parts of all draws.
    return p.grade == 3 ? p.itemId : -1;
  });
  // A silver chest reaches grade 3 in 35 of 100 draws, and two coins split that over four pieces,
  // 0.0875 each.
  for (int32_t id : {42, 39, 2, 6}) EXPECT_NEAR(grade3.at(id), 0.35 / 4, 1e-9) << id;
}

// Runs through each chest and location with all possible draws, including "other", which is not a
// chest name, so the fallback grades are held to the catalogue too.
TEST(ChestLoot, EveryPaidGradeIsTheItemsCatalogueGradeAndSoulsNeverCome) {
  for (const char* chest : {"chestNormal", "chestSilver", "chestGold", "other"})
    for (const char* location : {"grassland", "forest", "river", "desert", "snow", "graveyard", "cave", "blaze",
                                 "bolt", "gaia", "leviathan", "metal", "christmas", "easter"}) {
      const auto share = shares([&](vel::DrawSource& d) {
        const Paid p = ChestLoot::roll(chest, location, d);
        // Id and grade form one key, so an item paid under two different grades would show up as
        // two entries and one of them would fail.
        return std::pair{p.itemId, p.grade};
      });
      for (const auto& [paid, chance] : share) {
        const Item* item = ItemCatalog::find(paid.first);
        // Has to stop the test here, since the item is dereferenced right after.
        ASSERT_NE(item, nullptr) << paid.first;
        // The catalogue keeps the grade as text, hence the conversion of the paid number.
        EXPECT_EQ(item->grade, std::to_string(paid.second)) << chest << " in " << location << ": " << item->name;
        EXPECT_NE(item->type, "soul");
      }
    }
}

class ChestPayment : public BattleSceneTest {};

TEST_F(ChestPayment, TheItemIsSavedShownInAResultSlotAndGradesFourAndFiveAskForARating) {
  struct Case {
    const char* location;
    const char* chest;
    std::vector<int> draws;
    int32_t itemId;
    int grade;
    bool rate;
  };
  // The rows cover grades 3, 4 and 5, with the rating prompt starting at 4. Bolt with 50, 1 hits
  // the set piece on its second draw, so it needs no coin.
  const Case cases[] = {
      {"river", "chestSilver", {20, 2, 1}, 2, 3, false},
      {"grassland", "chestGold", {10, 1}, 19, 4, true},
      {"bolt", "chestGold", {50, 1}, 37, 5, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.location);
    GameManager& gm = load({.location = c.location});
    // Cleared for each row, because a 1 left by the grassland row would let the bolt row pass
    // without setting anything.
    setPrefInt(PrefKey::showRate, 0);
    // Counted before the payment, so the test does not depend on what the save starts with. The
    // new entry goes to the end, and its id equals this old count.
    const std::size_t owned = SaveSystem::LoadItemOwn().itemOwn.size();
    vel::ScriptedDraws draws(c.draws);
    // The manager holds a pointer to this local object, so draws must live until the payment is
    // done.
    gm.draws = &draws;
    EXPECT_EQ(gm.getDropItemfromChest(c.chest), c.grade);
    const ItemData items = SaveSystem::LoadItemOwn();
    ASSERT_EQ(items.itemOwn.size(), owned + 1);
    EXPECT_EQ(items.itemOwn.back().itemId, c.itemId);
    EXPECT_EQ(items.itemOwn.back().id, static_cast<int32_t>(owned));
    EXPECT_FALSE(items.itemOwn.back().isEquip);
    EXPECT_EQ(prefInt(PrefKey::showRate), c.rate ? 1 : 0);
    EXPECT_EQ(gm.itemIDGet1, c.itemId) << "in the first result slot";
  }
}

TEST_F(ChestPayment, ADamagedItemFileStopsThePaymentWithNothingWritten) {
  GameManager& gm = load({.location = "forest"});
  // Damaged only after load, so the payment call is what meets the broken file.
  writeBytes(file("item.wps"), "not a record");
  setPrefInt(PrefKey::showRate, 0);
  vel::ScriptedDraws draws({1, 1, 1});
  gm.draws = &draws;
  EXPECT_THROW(gm.getDropItemfromChest("chestGold"), SaveFileError);
  EXPECT_EQ(readBytes(file("item.wps")), "not a record");
  EXPECT_EQ(gm.itemIDGet1, -1) << "nothing shown that is not in the file";
  // A first draw of 1 gives a gold chest grade 4, which sets this to 1 when a payment completes,
  // so 0 shows that the prompt was not reached.
  EXPECT_EQ(prefInt(PrefKey::showRate), 0);
}

}  // namespace
