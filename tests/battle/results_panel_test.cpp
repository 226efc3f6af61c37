// The results panel's boxes, next-stage sprite and shard display.
#include "battle/results_panel.h"

#include <gtest/gtest.h>

namespace {

using namespace ResultsPanel;

// Boxes stand 220 apart and the row is centred on 0. With three items the first takes the middle,
// so the offsets are not in left-to-right order. Counts below 0 act as 0 and those above 4 as 4.
TEST(ResultBoxes, TheRowOfBoxesForEachNumberOfFoundItems) {
  using Row = std::array<std::optional<int>, 4>;
  const std::optional<int> h;  // hidden
  const std::pair<int, Row> cases[] = {
      {0, {h, h, h, h}},           {1, {0, h, h, h}},           {2, {-110, 110, h, h}},
      {3, {0, -220, 220, h}},      {4, {-330, -110, 110, 330}}, {-1, {h, h, h, h}},
      {5, {-330, -110, 110, 330}},
  };
  for (const auto& [filled, row] : cases) EXPECT_EQ(boxOffsets(filled), row) << filled;
}

// Id 0 is a real item and 134 the last one accepted. Gaps close up, the order is kept, and a
// repeated item gets a box each time.
TEST(ResultBoxes, EmptySlotsAndIdsOutsideTheCatalogueTakeNoBox) {
  const std::pair<ResultSlots::Slots, std::vector<int32_t>> cases[] = {
      {ResultSlots::kEmpty, {}},
      {{12, -1, -1, -1}, {12}},
      {{0, 134, 7, 7}, {0, 134, 7, 7}},
      {{12, 135, 40, -1}, {12, 40}},
      {{-1, 5, -9, 6}, {5, 6}},
  };
  for (const auto& [slots, shown] : cases) EXPECT_EQ(shownItems(slots), shown);
}

// Dungeons and "metal" are grey at any stage tried, even gaia 3. Among the world rows only stage
// 20 of "cave" is grey; stage 20 of "graveyard" still leads on.
TEST(NextStageButton, GreyWhereThereIsNoNextStage) {
  const std::tuple<const char*, int, const char*> cases[] = {
      {"blaze", 20, "buttonDisabled"},       {"gaia", 3, "buttonDisabled"},
      {"metal", 1, "buttonDisabled"},        {"cave", 20, "buttonDisabled"},
      {"cave", 19, "buttonEnabledYellow"},   {"graveyard", 20, "buttonEnabledYellow"},
      {"christmas", 1, "buttonEnabledYellow"}, {"easter", 1, "buttonEnabledYellow"},
  };
  for (const auto& [location, stage, sprite] : cases) EXPECT_EQ(nextStageSprite(location, stage), sprite) << location << stage;
}

// Every month is tried, so a season running over into its neighbours would show.
TEST(ShardDisplay, HalloweenInOctoberAndNovemberTheNewYearInFebruary) {
  for (int month = 1; month <= 12; ++month) {
    const auto picture = shardPicture(month);
    if (month == 10 || month == 11) EXPECT_EQ(picture, "halloweenShard") << month;
    else if (month == 2) EXPECT_EQ(picture, "chineseAngpao") << month;
    else EXPECT_EQ(picture, std::nullopt) << month;
  }
  EXPECT_EQ(shardText(0), "x0");
  EXPECT_EQ(shardText(15), "x15");
}

}  // namespace
