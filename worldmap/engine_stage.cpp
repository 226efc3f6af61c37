/*
 * Paints the stage buttons' circles and stars in one pass over global stages, all judged against a
 * single loaded star record.
 */
#include "worldmap/engine_stage.h"

#include "data/save_files.h"
#include "worldmap/stage_unlock.h"

void EngineStage::start() {
  location = "grassland";
  newSetStageDisableEnable();
}

void EngineStage::newSetStageDisableEnable() {
  const StageData record = SaveSystem::LoadStage();
  const vel::SpriteRef starSprites[] = {stageStar0, stageStar1, stageStar2, stageStar3};
  for (int g = 1; g <= StageFamily::kStageCount; ++g) {
    const StageFamily::StageButton b = StageFamily::button(g);
    const int32_t stars = StageUnlock::stars(record, b.location, b.stage).value_or(-1);
    // A missing star count arrives here as -1, so it is skipped together with out-of-range values
    // before stars indexes starSprites.
    if (stars < 0 || stars > 3) continue;
    // Any earned star opens the stage outright; the unlock rule is asked only at 0 stars.
    const bool open = stars > 0 || StageUnlock::isOpen(record, b.location, b.stage);
    if (vel::Image* circle = newStage1[static_cast<std::size_t>(g - 1)])
      circle->sprite = open ? stageCircleEnable : stageCircleDisable;
    if (vel::Image* star = starNewStage1[static_cast<std::size_t>(g - 1)])
      star->sprite = starSprites[stars];
  }
}
