#pragma once
// The inventory grid: one cell per unworn owned item, in inventory order, built from
// the cell template under this object (whose GridLayout places them). The grid is
// rebuilt from the save file when the screen starts and after every change of the owned
// list; the cells of the rebuild before are out of every search at once, and the new
// ones can be used in the frame they are made.
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/templates.h"
#include "engine/render/canvas.h"

class ItemMasterData;

class PopulateGridItem : public vel::Behaviour {
 public:
  static constexpr std::string_view kCellTag = "gridItem";

  // Set in the scene (status/status_scene_inventory.cpp), in this order.
  // The cell: tag "gridItem", ItemGrid, and in hierarchy order the grade background,
  // the icon and the type icon as its first three images and the level label as its
  // first text.
  vel::TemplateRef cellTemplate;
  ItemMasterData* itemMasterData = nullptr;  // found at start
  vel::SpriteRef BGGradeC = nullptr;         // cell backgrounds of grades "1".."5"
  vel::SpriteRef BGGradeUC = nullptr;
  vel::SpriteRef BGGradeR = nullptr;
  vel::SpriteRef BGGradeSR = nullptr;
  vel::SpriteRef BGGradeUR = nullptr;
  vel::SpriteRef typeBall = nullptr;  // type icons
  vel::SpriteRef typeShield = nullptr;
  vel::SpriteRef typeSoul = nullptr;

  // Start: the sprite source found, then the first build.
  void start() override;

  // Destroys every cell, puts the owned list in inventory order (saved), and makes a
  // cell for each unworn item.
  void Populate();
};
