/*
 * Walks the interface from back to front, giving the visitor each element with its placement and
 * clip. rootCanvases sets the order of the canvases, and walk then descends depth first, skipping
 * inactive branches whole.
 */
#include "engine/render/ui_walk.h"

#include <algorithm>

#include "engine/render/canvas.h"

namespace vel {

std::vector<Canvas*> rootCanvases(const Scene& scene) {
  std::vector<Canvas*> out;
  for (auto* c : scene.findObjectsOfType<Canvas>()) {
    if (!c->enabled()) continue;
    bool nested = false;
    // A nested canvas is reached through its root; listing it too would visit its elements twice.
    for (GameObject* p = c->gameObject().parent(); p && !nested; p = p->parent())
      nested = p->getComponent<Canvas>() != nullptr;
    if (!nested) out.push_back(c);
  }
  std::stable_sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  return out;
}

namespace {

void walk(GameObject& o, const UiPlacement& placement, const std::optional<Rect>& clip,
          const std::function<void(const UiVisit&)>& visit) {
  visit(UiVisit{o, placement, clip});
  // A mask clips its children, not itself. Nested masks only narrow: 0 to 100 with 50 to 150
  // inside leaves 50 to 100.
  std::optional<Rect> inner = clip;
  if (o.getComponent<RectMask>()) {
    const Rect mine = placement.canvasRect();
    inner = clip ? Rect::intersect(*clip, mine) : mine;
  }
  for (GameObject* ch : o.children()) {
    if (!ch->activeSelf() || ch->isDestroyed()) continue;
    walk(*ch, childPlacement(placement, *ch), inner, visit);
  }
}

}  // namespace

void walkUi(const Scene& scene, const std::function<void(const UiVisit&)>& visit) {
  for (Canvas* c : rootCanvases(scene)) walk(c->gameObject(), placementOf(c->gameObject()), std::nullopt, visit);
}

}  // namespace vel
