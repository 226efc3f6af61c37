#pragma once
// The free-draw timers: every frame the free gold draw (daily) and the free gem draw
// (weekly) are due or not by "nextN" and "nextR", and the chest buttons show the time
// left, the price or "FREE", and the video icon of a free draw.
//
// A stored time that is missing, empty or cannot be read is written as now when the
// shop starts (an unreadable one is logged); in a frame where it cannot be read it
// counts as due. The gem price reads the ticket count EngineShop keeps, so an idle
// frame reads no save file.
#include <optional>

#include "engine/base/clock.h"
#include "engine/core/component.h"
#include "engine/render/canvas.h"

class EngineShop;

class ChestFreeDraw : public vel::Behaviour {
 public:
  vel::Text* textGoldDrawTimer = nullptr;  // set in the scene
  vel::Text* textGemDrawTimer = nullptr;
  std::optional<vel::DateTime> nextN;  // the parsed preferences of the last frame
  std::optional<vel::DateTime> nextR;
  EngineShop* engineShop = nullptr;  // found at start

  // After EngineShop, so its flags are this frame's when the buttons read them.
  int executionOrder() const override { return 1; }
  void start() override;
  void update() override;
};
