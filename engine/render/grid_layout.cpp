/*
 * Writes anchors, pivot, size and position into each active child's RectTransform, then sets the
 * element's own height from the number of cells placed.
 */
#include "engine/render/grid_layout.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/render/rect_transform.h"

namespace vel {

float GridLayout::heightFor(int cells) const {
  const int perRow = std::max(columns, 1);
  // Rounds up, so a part-filled row counts: 7 cells in 3 columns give (7 + 2) / 3 = 3 rows. With
  // no cells only the padding remains.
  const int rows = cells <= 0 ? 0 : (cells + perRow - 1) / perRow;
  const float inner = rows == 0 ? 0 : static_cast<float>(rows) * cellSize.y + static_cast<float>(rows - 1) * spacing.y;
  return inner + 2 * padding;
}

void GridLayout::apply() {
  const int perRow = std::max(columns, 1);
  int placed = 0;
  for (GameObject* child : gameObject().children()) {
    if (child->isDestroyed() || !child->activeSelf()) continue;
    auto* rt = child->getComponent<RectTransform>();
    if (!rt) continue;
    const int row = placed / perRow;
    const int column = placed % perRow;
    // Anchor and pivot at the parent's top left make the position below a plain offset; y is
    // negative because it runs upwards.
    rt->anchorMin = rt->anchorMax = {0, 1};
    rt->pivot = {0, 1};
    rt->sizeDelta = cellSize;
    rt->anchoredPosition = {padding + static_cast<float>(column) * (cellSize.x + spacing.x),
                            -padding - static_cast<float>(row) * (cellSize.y + spacing.y)};
    ++placed;
  }
  auto* own = gameObject().getComponent<RectTransform>();
  if (!own) return;
  // The height the anchors already give (a vertically stretched element) is taken off.
  float anchored = 0;
  if (own->anchorMax.y != own->anchorMin.y && gameObject().parent())
    anchored = (own->anchorMax.y - own->anchorMin.y) * placementOf(*gameObject().parent()).rect.height;
  // sizeDelta adds to the span of the anchors: stretched over a parent 400 high, a content height
  // of 600 needs 200.
  own->sizeDelta.y = heightFor(placed) - anchored;
}

}  // namespace vel
