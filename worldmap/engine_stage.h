#pragma once
// The stage painter: when the world map starts it draws each of the 140 stage buttons'
// circle (open or locked, by the stage unlock rule) and star image (0 to 3 stars) from
// the star record, once. A stored value outside 0..3 leaves both images of its stage as
// the scene placed them.
#include <array>
#include <string>

#include "engine/core/component.h"
#include "engine/render/canvas.h"
#include "worldmap/stage_family.h"

class EngineStage : public vel::Behaviour {
 public:
  // Set in the scene, in this order.
  std::string location;                    // "grassland" at start; nothing reads it
  vel::SpriteRef tilesBlank = nullptr;     // not used
  vel::SpriteRef stageEnable = nullptr;    // not used
  vel::SpriteRef stageDisable = nullptr;   // not used
  vel::SpriteRef stageStar0 = nullptr;
  vel::SpriteRef stageStar1 = nullptr;
  vel::SpriteRef stageStar2 = nullptr;
  vel::SpriteRef stageStar3 = nullptr;
  vel::SpriteRef stageCircleDisable = nullptr;
  vel::SpriteRef stageCircleEnable = nullptr;
  // The images of newStage1_<g> and starNewStage1_<g>, at index g - 1.
  std::array<vel::Image*, StageFamily::kStageCount> newStage1{};
  std::array<vel::Image*, StageFamily::kStageCount> starNewStage1{};

  void start() override;
  // Loads the star record once and paints global stages 1 to 140 in order.
  void newSetStageDisableEnable();
};
