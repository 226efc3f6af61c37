/*
 * Works out energy prices and the following stage from the location name and stage number alone.
 * nextStage filters with hasNextStage, takes its target from freeNextStage and then sets the cost,
 * so a change to the target rule reaches both.
 */
#include "battle/stage_costs.h"

#include "data/saturating.h"
#include "playfield/level_tables.h"

namespace StageCosts {
namespace {

using playfield::LevelTables::isWeekdayDungeon;
using playfield::LevelTables::worldLocation;
using playfield::LevelTables::worldLocationIndex;

constexpr int kLastStage = 20;
constexpr int kLastWorldLocation = 7;  // "cave"

}  // namespace

int32_t retryCost(std::string_view location, int gameStage, bool freeEnergy) {
  if (freeEnergy) return 0;
  // Tested before the stage number, so stage 20 of "metal" costs 4, not 3.
  if (isWeekdayDungeon(location) || location == "metal") return 4;
  return gameStage == kLastStage ? 3 : 2;
}

bool hasNextStage(std::string_view location, int gameStage) {
  return !isWeekdayDungeon(location) && location != "metal" && !(location == "cave" && gameStage == kLastStage);
}

Next freeNextStage(std::string_view location, int gameStage) {
  const int index = worldLocationIndex(location);
  if (gameStage == kLastStage && index >= 1 && index < kLastWorldLocation)
    return {std::string(worldLocation(index + 1)), 1, 0};
  return {std::string(location), addSaturated(gameStage, 1), 0};
}

std::optional<Next> nextStage(std::string_view location, int gameStage, bool freeEnergy) {
  if (!hasNextStage(location, gameStage)) return std::nullopt;
  Next next = freeNextStage(location, gameStage);
  // The price is that of the stage being entered: from 19 it is stage 20's 3, from 20 the next
  // location's first stage costs 2.
  next.cost = freeEnergy ? 0 : (gameStage == kLastStage - 1 ? 3 : 2);
  return next;
}

}  // namespace StageCosts
