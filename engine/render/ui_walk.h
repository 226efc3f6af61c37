#pragma once
// Visits the live interface elements of a scene in drawing order: canvases by
// sortingOrder (then creation), within a canvas parent before children, children in
// their order. Inactive objects and their subtrees are skipped.
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/scene.h"
#include "engine/render/rect_transform.h"

namespace vel {

class Canvas;

struct UiVisit {
  GameObject& object;
  const UiPlacement& placement;
  const std::optional<Rect>& clip;  // the masks above it, if any
};

// The root canvases to draw, in order.
std::vector<Canvas*> rootCanvases(const Scene& scene);
void walkUi(const Scene& scene, const std::function<void(const UiVisit&)>& visit);

}  // namespace vel
