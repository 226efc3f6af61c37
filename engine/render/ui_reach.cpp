/*
 * Lists the elements a finger could use now and condenses the buttons among them into one number.
 * collect runs for one element type at a time and puts to UiEvents the same hit question a real
 * press does, so the list follows the actual tap rules.
 */
#include "engine/render/ui_reach.h"

#include "engine/core/engine.h"
#include "engine/render/button.h"
#include "engine/render/input_field.h"
#include "engine/render/rect_transform.h"
#include "engine/render/scroll_view.h"
#include "engine/render/ui_events.h"

namespace vel {
namespace {

template <class T>
void collect(Engine& engine, const UiEvents& ui, Reachable::Kind kind, UiEvents::Kind handler,
             std::vector<Reachable>& out) {
  for (T* c : engine.scene().template findObjectsOfType<T>()) {
    GameObject& o = c->gameObject();
    if (!c->enabled() || !o.activeInHierarchy() || o.isDestroyed()) continue;
    // Types without an `interactable` member skip this test at compile time.
    if constexpr (requires { c->interactable; })
      if (!c->interactable) continue;
    const Rect r = placementOf(o).canvasRect();
    if (r.empty()) continue;
    const Vec2 at = r.centre();
    if (at.x < 0 || at.y < 0 || at.x >= kScreenWidth || at.y >= kScreenHeight) continue;
    // An element covered at its centre is left out even if its edges are free. A hit on its child
    // counts, since handlerObject climbs to the owner.
    if (UiEvents::handlerObject(ui.raycast(at), handler) != &o) continue;
    out.push_back(Reachable{kind, &o, at, r});
  }
}

}  // namespace

std::vector<Reachable> reachableElements(Engine& engine) {
  std::vector<Reachable> out;
  const auto* ui = engine.findService<UiEvents>();
  if (!ui) return out;
  collect<Button>(engine, *ui, Reachable::Kind::Button, UiEvents::Kind::Press, out);
  collect<ScrollView>(engine, *ui, Reachable::Kind::Scroll, UiEvents::Kind::Drag, out);
  collect<InputField>(engine, *ui, Reachable::Kind::Field, UiEvents::Kind::Press, out);
  return out;
}

std::uint64_t reachableFingerprint(const std::vector<Reachable>& elements) {
  std::uint64_t h = 0xcbf29ce484222325ull;
  auto mix = [&h](std::uint64_t v) { h = (h ^ v) * 0x100000001b3ull; };
  for (const Reachable& e : elements) {
    if (e.kind != Reachable::Kind::Button) continue;
    mix(e.object->id());
    // Centres count in quarter units: 10.0 and 10.2 both give 40, 10.25 gives 41.
    mix(static_cast<std::uint64_t>(static_cast<std::int64_t>(e.centre.x * 4)));
    mix(static_cast<std::uint64_t>(static_cast<std::int64_t>(e.centre.y * 4)));
  }
  return h;
}

}  // namespace vel
