/*
 * Decides what a freshly built level receives and returns it as a Plan, leaving the placing to the
 * caller. The chest is tried first, and only when none comes does the rare monster get its turn,
 * so a plan never holds both. The step flags are set apart from the results, so a caller can tell
 * a step that ran and gave nothing from one that did not run.
 */
#include "battle/chest_placement.h"

#include "playfield/level_tables.h"

namespace ChestPlacement {
namespace {

constexpr int32_t kActingLevel = 3;
constexpr int32_t kFirstTutorialStep = 2;  // from the first won battle on

// The last draw of each chest, by stage: stage 20 favours gold.
struct ChestBounds {
  // Cumulative upper bounds, to be kept in rising order: on the other stages gold takes 1..2,
  // silver 3..8, normal 9..15, and 16..100 gives no chest.
  int gold, silver, normal;
};
constexpr ChestBounds kFinalStage{5, 12, 15};
constexpr ChestBounds kOtherStages{2, 8, 15};

bool isBossStage(int32_t stage) { return stage == 5 || stage == 10 || stage == 15 || stage == 20; }

// Chests stay out of the weekday dungeons and "metal".
bool chestsCanCome(std::string_view location) {
  return !playfield::LevelTables::isWeekdayDungeon(location) && location != "metal";
}

}  // namespace

Chest chestFor(int a, int32_t stage) {
  if (stage < 1 || stage > 20) return Chest::None;
  const ChestBounds& b = stage == 20 ? kFinalStage : kOtherStages;
  // The rarest kind is tested first. With a = 4, stage 20 gives gold (4 <= 5), while stage 7 gives
  // silver (2 < 4 <= 8).
  return a <= b.gold ? Chest::Gold : a <= b.silver ? Chest::Silver : a <= b.normal ? Chest::Normal : Chest::None;
}

Plan decide(int32_t level, int32_t tutorialSeq, std::string_view location, int32_t stage, vel::DrawSource& draws) {
  Plan plan;
  // Drawn before the level test, so even a call that places nothing uses up one draw.
  const int a = draws.range(1, 101);
  if (level != kActingLevel || tutorialSeq < kFirstTutorialStep) return plan;
  if (chestsCanCome(location)) {
    plan.chestStep = true;
    plan.chest = chestFor(a, stage);
    if (plan.chest != Chest::None) return plan;
  }
  if (isBossStage(stage)) return plan;
  plan.rareStep = true;
  // Drawn before the row is looked up, so the number of draws does not depend on the table having
  // a row for this stage.
  const int b = draws.range(1, 101);
  const playfield::RareMonsterTable::Row* row = playfield::RareMonsterTable::rowFor(location, stage);
  if (row && b <= row->bound) plan.rare = row;
  return plan;
}

std::string_view brickIdOf(Chest chest) {
  switch (chest) {
    case Chest::Normal: return "chestNormal";
    case Chest::Silver: return "chestSilver";
    case Chest::Gold: return "chestGold";
    case Chest::None: break;
  }
  return "";
}

std::string_view kindNameOf(Chest chest) {
  switch (chest) {
    case Chest::Normal: return "Normal";
    case Chest::Silver: return "Silver";
    case Chest::Gold: return "Gold";
    case Chest::None: break;
  }
  return "";
}

}  // namespace ChestPlacement
