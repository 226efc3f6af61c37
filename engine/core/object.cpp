/*
 * Keeps the object tree consistent and tells behaviours when their effective activity changes.
 * Switching an object and re-parenting it both compare the activity in the hierarchy before and
 * after, and activeChanged walks the subtree only when it differs. Attaching a component joins the
 * same path through the engine's awake handling.
 */
#include "engine/core/object.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/scene.h"

namespace vel {

// transform_ receives this object while it is still being built; parent_ and children_ are
// declared before it and so are already initialised.
GameObject::GameObject(Scene& scene, std::uint64_t id, std::string name)
    : scene_(&scene), id_(id), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() = default;

bool GameObject::activeInHierarchy() const {
  for (const GameObject* o = this; o; o = o->parent_)
    if (!o->active_) return false;
  return true;
}

void GameObject::setActive(bool on) {
  if (active_ == on) return;
  // Must be taken before active_ changes, as activeChanged can only work out the new state.
  const bool was = activeInHierarchy();
  active_ = on;
  if (!destroyed_) activeChanged(was);
}

// Sends awake/onEnable/onDisable through the subtree after a change of activity.
void GameObject::activeChanged(bool wasActive) {
  // Under an inactive parent both values are false, so switching the child sends no hooks.
  const bool now = activeInHierarchy();
  if (now == wasActive) return;
  Engine& engine = scene_->engine();
  std::vector<GameObject*> stack{this};
  while (!stack.empty()) {
    GameObject* o = stack.back();
    stack.pop_back();
    if (o->destroyed_) continue;
    if (o != this && !o->active_) continue;  // an inactive child stays as it was
    for (auto& c : o->components_) {
      auto* b = dynamic_cast<Behaviour*>(c.get());
      if (!b) continue;
      if (now) {
        // The engine decides whether awake runs now or waits, for instance while a template's tree
        // is being built.
        engine.awakeNowOrLater(*b);
      } else if (b->enabledNotified_) {
        // Cleared before the hook, so a hook that switches objects off again cannot cause a second
        // onDisable.
        b->enabledNotified_ = false;
        engine.guarded("onDisable", [&] { b->onDisable(); });
      }
    }
    for (auto* ch : o->children_) stack.push_back(ch);
  }
}

void GameObject::setParent(GameObject* parent, bool keepWorld) {
  // A null parent is allowed and makes this object a root.
  if (parent == parent_ || parent == this) return;
  for (GameObject* p = parent; p; p = p->parent_)
    if (p == this) return;  // would make a cycle
  const bool was = activeInHierarchy();
  // Read before the links change, so that keepWorld can write the old placement back under the new
  // parent.
  const Vec3 worldPos = transform_.position();
  const float worldRot = transform_.rotation();
  if (parent_) {
    auto& sib = parent_->children_;
    sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
  }
  parent_ = parent;
  if (parent_) {
    parent_->children_.push_back(this);
    // The subtree now belongs where its new parent does: kept across loads or not.
    std::vector<GameObject*> stack{this};
    while (!stack.empty()) {
      GameObject* o = stack.back();
      stack.pop_back();
      // Detaching to a root skips this loop, so the object then keeps the flag it had.
      o->persistent_ = parent_->persistent_;
      for (auto* ch : o->children_) stack.push_back(ch);
    }
  }
  if (keepWorld) {
    transform_.setPosition(worldPos);
    transform_.setRotation(worldRot);
  }
  if (!destroyed_) activeChanged(was);
}

void GameObject::setSiblingIndex(std::size_t index) {
  // Roots have no sibling list: setting an index does nothing and siblingIndex gives 0.
  if (!parent_) return;
  auto& sib = parent_->children_;
  sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
  // The index counts places after this object was taken out: in A, B, C, moving A to 1 gives B, A,
  // C. The clamp turns the huge value from setAsLastSibling into the end.
  index = std::min(index, sib.size());
  sib.insert(sib.begin() + static_cast<std::ptrdiff_t>(index), this);
}

std::size_t GameObject::siblingIndex() const {
  if (!parent_) return 0;
  auto& sib = parent_->children_;
  return static_cast<std::size_t>(std::find(sib.begin(), sib.end(), this) - sib.begin());
}

GameObject* GameObject::findChild(std::string_view name) const {
  for (auto* ch : children_)
    if (ch->name_ == name && !ch->destroyed_) return ch;
  return nullptr;
}

void GameObject::attach(std::unique_ptr<Component> c) {
  c->owner_ = this;
  Component* raw = c.get();
  components_.push_back(std::move(c));
  if (auto* b = dynamic_cast<Behaviour*>(raw)) {
    Engine& engine = scene_->engine();
    // The engine learns of a behaviour even on an inactive object; its awake then waits for
    // activeChanged.
    engine.behaviourAdded(*b);
    if (activeInHierarchy() && !destroyed_) engine.awakeNowOrLater(*b);
  }
}

}  // namespace vel
