/*
 * Holds the location rows and answers lookups by location index. Member pointers let one row name
 * a controller field or a record list without owning either.
 */
#include "worldmap/location_table.h"

#include <numeric>

#include "worldmap/touch_controller_menu_stage.h"

namespace LocationTable {
namespace {

using C = TouchControllerMenuStage;

// Rows must stay in index order with no gaps, because row() goes by position: index 7 reads
// kRows[6].
const LocationRow kRows[] = {
    {1, "grassland", "Bouncing Grass", &C::slime, "slime", nullptr, &StageData::stage1},
    {2, "forest", "Bush Forest", &C::mushroom, "mushroom", &C::forestFlag, &StageData::stage2},
    {3, "river", "Floating River", &C::fish, "fish", &C::riverFlag, &StageData::stage3},
    {4, "desert", "Scorching Desert", &C::worm, "worm", &C::desertFlag, &StageData::stage4},
    {5, "snow", "Rolling Snow", &C::seal, "seal", &C::snowFlag, &StageData::stage5},
    {6, "graveyard", "Dark Graveyard", &C::ghost, "ghost", &C::graveFlag, &StageData::stage6},
    {7, "cave", "Tranquil Cave", &C::mole, "mole", &C::caveFlag, &StageData::stage7},
};

}  // namespace

std::span<const LocationRow> rows() { return kRows; }

const LocationRow* row(int index) {
  if (index < 1 || index > kLocationCount) return nullptr;
  return &kRows[index - 1];
}

// The 64-bit seed makes the whole sum run in int64_t, and an empty list gives 0.
int64_t starTotal(const StageData& record, int index) {
  const LocationRow* r = row(index);
  if (!r) return 0;
  const std::vector<int32_t>& stars = record.*(r->stars);
  return std::accumulate(stars.begin(), stars.end(), int64_t{0});
}

}  // namespace LocationTable
