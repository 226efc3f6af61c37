#pragma once
// The scene: every live object in creation order, the searches over them, creation
// from templates and destruction. One Scene lives as long as its Engine; loading a
// scene by name replaces its content (objects kept alive across loads stay).
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/templates.h"

namespace vel {

class Engine;

class Scene {
 public:
  explicit Scene(Engine& engine) : engine_(engine) {}
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& name() const { return name_; }
  Engine& engine() const { return engine_; }

  // A new empty object (active, at the origin), optionally under a parent.
  GameObject& createObject(std::string name, GameObject* parent = nullptr);
  // Builds a template's tree at a world position and rotation, optionally under a parent.
  // Its behaviours get awake once the whole tree is built.
  GameObject& instantiate(const Template& t, Vec3 position = {}, float rotation = 0,
                          GameObject* parent = nullptr);
  GameObject& instantiate(const TemplateRef& t, Vec3 position = {}, float rotation = 0,
                          GameObject* parent = nullptr) {
    return instantiate(*t, position, rotation, parent);
  }

  // Objects built inside a batch get awake together when the outermost batch ends
  // (as a template's tree does), so their fields can be set first:
  //   { vel::Scene::Batch b(scene); auto& o = scene.createObject("x"); o.addComponent<T>().f = 1; }
  class Batch {
   public:
    explicit Batch(Scene& s) : s_(s) { s_.beginBuild(); }
    ~Batch() { s_.endBuild(); }
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;

   private:
    Scene& s_;
  };

  // Marks the object and its subtree at once; torn down at the end of the frame.
  void destroy(GameObject& object);
  void destroy(GameObject& object, double delaySeconds);
  // Keeps a root object (and its subtree) alive across scene loads; objects made under
  // it later, or moved under it, are kept too (and moved out under another, are not).
  void dontDestroyOnLoad(GameObject& object);

  // Searches see live (unmarked) objects, active in the hierarchy, in creation order.
  // T may also be an interface (a polymorphic class) that some components implement.
  template <class T>
  T* findObjectOfType() const {
    for (auto& o : objects_)
      if (live(*o))
        for (auto& c : o->components())
          if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> findObjectsOfType() const {
    std::vector<T*> out;
    for (auto& o : objects_)
      if (live(*o))
        for (auto& c : o->components())
          if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
  }
  GameObject* findWithTag(std::string_view tag) const;
  std::vector<GameObject*> findGameObjectsWithTag(std::string_view tag) const;
  int countWithTag(std::string_view tag) const;
  GameObject* find(std::string_view name) const;  // first live active object of that name

  // The object with a creation id while it is live (not marked), else null.
  GameObject* byId(std::uint64_t id) const;
  std::size_t objectCount() const { return objects_.size(); }  // includes marked ones
  const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }

 private:
  friend class Engine;
  friend class GameObject;
  static bool live(const GameObject& o) { return !o.isDestroyed() && o.activeInHierarchy(); }
  void markDestroyed(GameObject& o);
  // Tears down every marked object; returns how many.
  std::size_t teardownMarked();
  void beginBuild() { ++buildDepth_; }
  void endBuild();
  bool building() const { return buildDepth_ > 0; }

  Engine& engine_;
  std::string name_;
  std::uint64_t nextId_ = 1;
  std::vector<std::unique_ptr<GameObject>> objects_;
  std::unordered_map<std::uint64_t, GameObject*> byId_;
  int buildDepth_ = 0;
  bool anyMarked_ = false;
};

// A reference to an object that may be destroyed: get() gives null once it is marked.
class ObjectRef {
 public:
  ObjectRef() = default;
  ObjectRef(const GameObject* o) : scene_(o ? &o->scene() : nullptr), id_(o ? o->id() : 0) {}
  GameObject* get() const { return scene_ ? scene_->byId(id_) : nullptr; }
  explicit operator bool() const { return get() != nullptr; }
  GameObject* operator->() const { return get(); }
  std::uint64_t id() const { return id_; }

 private:
  Scene* scene_ = nullptr;
  std::uint64_t id_ = 0;
};

// A component held across frames: get() gives null once its object is marked. T may
// be an interface that the component implements (found with findObjectOfType<T>).
template <class T>
class ComponentRef {
 public:
  ComponentRef() = default;
  ComponentRef(T* c) : object_(c ? &dynamic_cast<const Component&>(*c).gameObject() : nullptr), ptr_(c) {}
  T* get() const { return object_ ? ptr_ : nullptr; }
  explicit operator bool() const { return get() != nullptr; }
  T* operator->() const { return get(); }

 private:
  ObjectRef object_;
  T* ptr_ = nullptr;
};

}  // namespace vel
