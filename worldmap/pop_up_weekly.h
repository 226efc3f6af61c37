#pragma once
// The weekend hub: on Saturday and Sunday it opens any of the five weekday dungeons.
// A dungeon popup opened from here shows over it, and the hub stays shown beneath.
#include "engine/core/component.h"
#include "engine/render/canvas.h"

class TouchControllerMenuStage;

class popUpWeekly : public vel::Behaviour {
 public:
  TouchControllerMenuStage* tm = nullptr;  // found at start
  // The five dungeons' cost lines, set on the template.
  vel::Text* textCostBlaze = nullptr;
  vel::Text* textCostBolt = nullptr;
  vel::Text* textCostGaia = nullptr;
  vel::Text* textCostLeviathan = nullptr;
  vel::Text* textCostMetal = nullptr;

  // Under free energy every cost line reads the "cost" text followed by ": 0".
  void start() override;
  // Through the controller's openers.
  void openPopupBlaze();
  void openPopupBolt();
  void openPopupGaia();
  void openPopupLevi();
  void openPopupMetal();
  // Hides the hub, register "no", click.
  void closePopupDungeonWeekend();
};
