#pragma once
// Components and behaviours: what objects are made of, and the hooks the engine calls.
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/routine.h"

namespace vel {

class GameObject;
class Transform;
class Scene;
struct Collision;  // filled by the physics layer
class Collider;

class Component {
 public:
  virtual ~Component() = default;
  GameObject& gameObject() const { return *owner_; }
  Transform& transform() const;
  bool enabled() const { return enabled_; }
  void setEnabled(bool on);
  // True while the component is enabled and its object active in the hierarchy.
  bool isActiveAndEnabled() const;

 protected:
  Component() = default;
  virtual void onEnabledChanged() {}

 private:
  friend class GameObject;
  GameObject* owner_ = nullptr;
  bool enabled_ = true;
};

class Behaviour;

// The methods of one behaviour class that may be called by name (delayed calls).
// Each class builds its table once, in a function-local static:
//
//   const vel::MethodRegistry& methods() const override {
//     static const auto table = vel::MethodRegistry::of<GameManager>({
//         {"LoadLevelNew", &GameManager::LoadLevelNew},
//         {"ShowIndicatorThrow", &GameManager::ShowIndicatorThrow}});
//     return table;
//   }
class MethodRegistry {
 public:
  using Call = std::function<void(Behaviour&)>;
  template <class T>
  static MethodRegistry of(std::initializer_list<std::pair<const char*, void (T::*)()>> methods) {
    MethodRegistry r;
    for (auto& [name, fn] : methods) {
      auto f = fn;
      r.calls_.emplace(name, [f](Behaviour& b) { (static_cast<T&>(b).*f)(); });
    }
    return r;
  }
  const Call* find(std::string_view name) const {
    auto it = calls_.find(std::string(name));
    return it == calls_.end() ? nullptr : &it->second;
  }

 private:
  std::unordered_map<std::string, Call> calls_;
};

// Thrown (ErrorPolicy::Throw) when a delayed call names a method that is not registered.
struct UnknownMethodError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class Behaviour : public Component {
 public:
  ~Behaviour() override;

  // Hooks. awake: once, when the object is first active; start: once, before the
  // first update; update: every frame while active and enabled; onDestroy: at teardown.
  virtual void awake() {}
  virtual void start() {}
  virtual void update() {}
  virtual void onEnable() {}
  virtual void onDisable() {}
  virtual void onDestroy() {}
  virtual void onCollisionEnter(const Collision&) {}
  virtual void onTriggerEnter(Collider&) {}

  // Behaviours with a lower order get awake, start and update before the others of
  // their scene (the menu header starts before the screen controllers). Default 0.
  virtual int executionOrder() const { return 0; }

  // Delayed calls by method name (see MethodRegistry). A delay of 0 runs in the next
  // frame, never at once. An unknown name is a loud error.
  virtual const MethodRegistry& methods() const;
  void invoke(std::string_view method, double seconds);
  void cancelInvoke(std::string_view method);
  void cancelInvoke();
  bool isInvoking(std::string_view method) const;
  bool isInvoking() const;

  // Routines (see routine.h).
  RoutineHandle startRoutine(Routine routine);
  void stopRoutine(RoutineHandle h);
  void stopAllRoutines();
  bool isRoutineRunning(RoutineHandle h) const;

  bool hasStarted() const { return started_; }

 protected:
  void onEnabledChanged() override;

 private:
  friend class Engine;
  friend class GameObject;
  friend class Scene;
  struct RoutineSlot {
    std::uint64_t id;
    Routine::Handle handle;
    bool running = false;  // inside a resume right now
    bool stopped = false;
  };
  void resumeRoutine(std::uint64_t id);
  void destroySlot(std::size_t index);

  bool awoken_ = false;
  bool started_ = false;
  bool enabledNotified_ = false;  // onEnable sent and not yet matched by onDisable
  std::vector<RoutineSlot> routines_;
};

}  // namespace vel
