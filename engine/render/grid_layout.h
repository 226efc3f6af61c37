#pragma once
// A grid layout: places the children of its object in rows, in sibling order, from
// the element's top left corner: each child becomes a cell of cellSize, `columns` to a
// row, `spacing` apart, inside `padding`. Children that are inactive or marked for
// destruction take no cell, so cells made in the frame of a rebuild take the places of
// the ones being destroyed at once. The element's own height is set to hold the last
// row, so a vertical scroll view over it reaches every cell.
//
// It lays out every frame, and at once when asked (apply), for code that reads the
// cells' places in the frame it made them.
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace vel {

class GridLayout : public Behaviour {
 public:
  Vec2 cellSize{100, 100};
  Vec2 spacing{0, 0};
  int columns = 1;  // below 1 counts as 1
  float padding = 0;

  // Places the cells and sizes the element now.
  void apply();
  // The height the element takes for `cells` cells.
  float heightFor(int cells) const;

  void update() override { apply(); }
};

}  // namespace vel
