/*
 * Decides from plain values, without touching the scene, what the map shows and stores;
 * world_dressing.cpp applies the answers for the dungeon, the event and the cloud.
 */
#include "worldmap/world_rules.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "worldmap/location_table.h"
#include "worldmap/stage_unlock.h"

namespace WorldRules {
namespace {

constexpr int32_t kClaimable = 1;
constexpr int kGraveyard = 6;

// A stage without a star value counts as having no star.
bool lastStageHasStar(const StageData& record, int location) {
  return StageUnlock::stars(record, location, LocationTable::kStagesPerLocation).value_or(0) >= 1;
}

}  // namespace

int tutorialStep(int32_t stored) { return std::max<int32_t>(stored, 0); }

bool hasClaimableLoginDay(const RewardData& c) {
  for (int32_t day : {c.getLogin1, c.getLogin2, c.getLogin3, c.getLogin4, c.getLogin5, c.getLogin6, c.getLogin7})
    if (day == kClaimable) return true;
  return false;
}

int32_t storedScrollPosition(double position) {
  // NaN has to go first: clamp would pass it on, and converting it to an integer is undefined.
  // Clamping keeps the cast in range, so -812.7 gives -812 and 3e9 gives 2147483647.
  if (std::isnan(position)) return 0;
  constexpr double lo = std::numeric_limits<int32_t>::min(), hi = std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(std::trunc(std::clamp(position, lo, hi)));
}

WeekdayDungeon weekdayDungeon(int dayOfWeek) {
  switch (dayOfWeek) {
    case 1: return WeekdayDungeon::Blaze;
    case 2: return WeekdayDungeon::Bolt;
    case 3: return WeekdayDungeon::Gaia;
    case 4: return WeekdayDungeon::Levi;
    case 5: return WeekdayDungeon::Metal;
    default: return WeekdayDungeon::Weekend;
  }
}

SeasonalEvent seasonalEvent(int month) {
  switch (month) {
    case 10: case 11: return SeasonalEvent::Halloween;
    case 12: case 1: return SeasonalEvent::Christmas;
    case 2: return SeasonalEvent::ChineseYear;
    case 4: return SeasonalEvent::Easter;
    default: return SeasonalEvent::None;
  }
}

CloudPlace cloudPlace(const StageData& record) {
  if (lastStageHasStar(record, kGraveyard)) return {true, 0};
  // Runs downward so that the farthest location wins: stars on stage 20 of locations 1 and 3 give
  // the flag of location 5. Location 5 itself gives 7, the last one.
  for (int location = kGraveyard - 1; location >= 1; --location)
    if (lastStageHasStar(record, location)) return {false, location + 2};
  return {};
}

}  // namespace WorldRules
