#pragma once
// Game objects: a name, a tag, an active flag, a place in the hierarchy, a transform
// and components. Objects are owned by the scene; hold them by reference or pointer
// only within a frame, or check isAlive() through an ObjectRef.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/transform.h"

namespace vel {

class Scene;

class GameObject {
 public:
  GameObject(Scene& scene, std::uint64_t id, std::string name);
  ~GameObject();
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  std::uint64_t id() const { return id_; }  // creation order, stable, unique per run
  const std::string& name() const { return name_; }
  void setName(std::string n) { name_ = std::move(n); }
  const std::string& tag() const { return tag_; }
  void setTag(std::string t) { tag_ = std::move(t); }
  bool compareTag(std::string_view t) const { return tag_ == t; }

  bool activeSelf() const { return active_; }
  bool activeInHierarchy() const;
  void setActive(bool on);

  // Marked for destruction: out of every search, no more hooks; torn down at frame end.
  bool isDestroyed() const { return destroyed_; }
  bool persistent() const { return persistent_; }

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  GameObject* parent() const { return parent_; }
  const std::vector<GameObject*>& children() const { return children_; }
  // Re-parents; the world position stays where it was when keepWorld is true.
  void setParent(GameObject* parent, bool keepWorld = true);
  GameObject* findChild(std::string_view name) const;  // direct child by name
  // Place among the parent's children (drawing and hit order of interface elements).
  void setSiblingIndex(std::size_t index);
  void setAsLastSibling() { setSiblingIndex(static_cast<std::size_t>(-1)); }
  void setAsFirstSibling() { setSiblingIndex(0); }
  std::size_t siblingIndex() const;
  Scene& scene() const { return *scene_; }

  template <class T, class... Args>
  T& addComponent(Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *c;
    attach(std::move(c));
    return ref;
  }
  template <class T>
  T* getComponent() const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> getComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
  }
  // This object first, then its subtree depth-first in sibling order; inactive objects
  // only if asked, objects marked for destruction never.
  template <class T>
  T* getComponentInChildren(bool includeInactive = false) const {
    if (destroyed_ || (!includeInactive && !activeInHierarchy())) return nullptr;
    if (auto* t = getComponent<T>()) return t;
    for (auto* ch : children_)
      if (auto* t = ch->getComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> getComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    collectInChildren<T>(out, includeInactive);
    return out;
  }
  // This object first, then its parents.
  template <class T>
  T* getComponentInParent() const {
    for (const GameObject* o = this; o; o = o->parent_)
      if (auto* t = o->getComponent<T>()) return t;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

 private:
  friend class Scene;
  friend class Engine;
  template <class T>
  void collectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (destroyed_ || (!includeInactive && !activeInHierarchy())) return;
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    for (auto* ch : children_) ch->collectInChildren<T>(out, includeInactive);
  }
  void attach(std::unique_ptr<Component> c);
  void activeChanged(bool wasActive);

  Scene* scene_;
  std::uint64_t id_;
  std::string name_;
  std::string tag_ = "Untagged";
  bool active_ = true;
  bool destroyed_ = false;
  bool persistent_ = false;
  bool onDestroySent_ = false;
  GameObject* parent_ = nullptr;
  std::vector<GameObject*> children_;
  Transform transform_;
  std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace vel
