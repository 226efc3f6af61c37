#pragma once
// One cell of the inventory grid. A tap fills the item panel and opens the cell's
// info box, whose INFO button shows the panel; while the enhancement popup is open a
// tap picks the item as a material instead, and the cover marks the base, the picked
// materials and the items that cannot be picked. A press and a release set the
// animator's "isSelected".
#include <cstdint>

#include "engine/core/component.h"
#include "engine/render/animator.h"
#include "engine/render/canvas.h"

class EngineStatus;
class TouchControllerMenuStatus;

class ItemGrid : public vel::Behaviour {
 public:
  // Set by the grid as it builds the cell, and in the template, in this order.
  int32_t id = -1;  // the item's position in the owned list at the last rebuild
  int32_t itemId = -1;
  vel::Animator* animatorItem = nullptr;
  vel::GameObject* infoBox = nullptr;  // shown by scale 1, hidden by scale 0
  vel::Image* coverEnhance = nullptr;  // likewise; its sprite set per state
  vel::SpriteRef selectedEnhance1 = nullptr;  // the base's cover
  vel::SpriteRef selectedEnhance2 = nullptr;  // the first and second material's
  vel::SpriteRef selectedEnhance3 = nullptr;
  vel::SpriteRef selectedEnhanceBase = nullptr;  // a cell that cannot be picked
  vel::Text* textInfo = nullptr;                 // the INFO caption
  EngineStatus* engineStatus = nullptr;          // set by the grid; found again at start
  TouchControllerMenuStatus* tms = nullptr;

  // Creation: the INFO caption. Start: the engine and the controller found.
  void awake() override;
  void start() override;

  void selectItemGrid();            // the tap on the cell
  void selectItemGridInfo();        // INFO
  void selectItemGridInfoClosed();  // closes the item panel
  void clickDownItemGrid();
  void clickUpItemGrid();
  void unSelectItemGrid();  // hides the info box
  // The cover at the opening of the enhancement of a base of catalogue id selItemId.
  void disabledItemEnhance(int32_t selItemId);
  void setCoverItemEnhance2();
  void setCoverItemEnhance3();
  void clearItemEnhance();  // hides the info box and the cover
};
