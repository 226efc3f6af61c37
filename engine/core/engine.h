#pragma once
// The frame loop. One Engine runs the game (or one test): it owns the scene, counts
// frames at a fixed 0.02 s step and runs each frame in this fixed order:
//
//   1. input        frame hooks of phase Input (the input snapshot)
//   2. physics      frame hooks of phase Physics (one world step)
//   3. contacts     frame hooks of phase Contacts (collision and trigger reports)
//   4. awake/start  start of behaviours that have not started yet (awake came earlier)
//   5. queue        closures posted from other threads
//   6. update       update() of every active, enabled, started behaviour
//   7. due          delayed calls and routine steps that are due, by due time, then in
//                   the order they were scheduled
//   8. destruction  teardown of objects marked for destruction (onDestroy)
//   9. scene switch the scene requested by loadScene, if any; then hooks of phase
//                   AfterFrame (the preference store saves here when due)
//
// Time is derived from the integer frame count: frame n has time n * 0.02 s.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/base/error_policy.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manifest.h"

namespace vel {

enum class FramePhase { Input, Physics, Contacts, AfterFrame, SceneLoaded };

class Engine {
 public:
  static constexpr double kFrameSeconds = 0.02;
  static constexpr int kFramesPerSecond = 50;

  // The newest Engine is the current one until it is destroyed.
  Engine();
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  static Engine& current();
  static bool hasCurrent();

  Scene& scene() { return scene_; }
  std::uint64_t frameCount() const { return frame_; }
  double time() const { return static_cast<double>(frame_) * kFrameSeconds; }
  double sceneTime() const { return static_cast<double>(frame_ - sceneStartFrame_) * kFrameSeconds; }
  double deltaTime() const { return kFrameSeconds; }

  // Scenes are built in code by a builder registered under the scene's name.
  using SceneBuilder = std::function<void(Scene&)>;
  void registerScene(std::string name, SceneBuilder builder);
  // With the manifest the scene is checked against once built (scene_manifest.h).
  void registerScene(std::string name, SceneBuilder builder, SceneManifest manifest);
  bool hasScene(std::string_view name) const;
  // Takes effect at the end of the frame; a second request in the same frame is ignored.
  void loadScene(std::string_view name);
  // Loads at once (before the first frame, or from a test between frames).
  void loadSceneNow(std::string_view name);

  // Runs one frame.
  void step();
  void run(std::uint64_t frames) {
    for (std::uint64_t i = 0; i < frames && !quitRequested_; ++i) step();
  }
  void quit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }

  // Any thread may post; the loop drains the queue once per frame before the updates.
  void post(std::function<void()> fn);

  // Hooks of the platform layers (input, physics, persistence) into the frame.
  int addFrameHook(FramePhase phase, std::function<void()> fn);
  void removeFrameHook(int id);

  // One instance per type of platform service (physics world, input, ...), made on demand.
  template <class T>
  T& service() {
    auto key = std::type_index(typeid(T));
    auto it = services_.find(key);
    if (it == services_.end()) {
      auto holder = std::make_shared<Holder<T>>(*this);
      T& ref = holder->value;
      services_.emplace(key, holder);
      serviceOrder_.push_back(holder);
      return ref;
    }
    return static_cast<Holder<T>*>(it->second.get())->value;
  }
  template <class T>
  T* findService() {
    auto it = services_.find(std::type_index(typeid(T)));
    return it == services_.end() ? nullptr : &static_cast<Holder<T>*>(it->second.get())->value;
  }

  // The single-instance rule of objects kept across scene loads: the first behaviour
  // of a type to claim keeps its object alive across loads and returns true; a later
  // one destroys its own object and returns false.
  bool keepSingleInstance(Behaviour& self);
  template <class T>
  T* singleInstance() {
    auto it = singles_.find(std::type_index(typeid(T)));
    if (it == singles_.end()) return nullptr;
    GameObject* o = it->second.obj.get();
    return o ? static_cast<T*>(it->second.behaviour) : nullptr;
  }

  // What this engine does with an exception escaping a hook, delayed call or routine,
  // a delayed call by an unregistered name, a load of an unknown scene and a scene
  // that does not hold what its manifest names: log it and
  // go on, or log it and throw it on out of step() (engine/base/error_policy.h). It
  // starts as the process-wide policy. A FatalError (fatal_error.h) is always thrown
  // on, except during shutdown, when everything is only logged.
  void setErrorPolicy(ErrorPolicy policy) { policy_ = policy; }
  ErrorPolicy errorPolicy() const { return policy_; }

  // Scheduling, used by Behaviour and Scene.
  void scheduleInvoke(Behaviour& owner, std::string method, double seconds);
  void cancelInvokes(const Behaviour& owner, std::string_view method);  // "" = all
  bool hasInvoke(const Behaviour& owner, std::string_view method) const;  // "" = any
  void scheduleResume(Behaviour& owner, std::uint64_t routineId, const RoutineWait& wait);
  void scheduleDestroy(GameObject& target, double seconds);
  std::uint64_t newRoutineId() { return ++lastRoutineId_; }
  std::size_t pendingCount() const;  // delayed calls, routine waits, delayed destroys

  // Runs a hook body with the error policy above.
  template <class F>
  void guarded(const char* what, F&& f);

  // Behaviour bookkeeping, used by GameObject.
  void behaviourAdded(Behaviour& b);
  void awakeNowOrLater(Behaviour& b);
  void flushAwakes();
  void objectMarked(GameObject& o);
  void forgetBehaviours(const std::vector<GameObject*>& doomed);

 private:
  template <class T>
  struct Holder {
    explicit Holder(Engine& e) : value(e) {}
    T value;
  };
  struct Pending {
    enum class Kind { Invoke, Resume, Destroy } kind;
    double due;
    std::uint64_t notBeforeFrame;
    std::uint64_t seq;
    Behaviour* owner;  // Invoke, Resume
    std::uint64_t objectId;
    std::string method;        // Invoke
    std::uint64_t routine = 0;  // Resume
    bool cancelled = false;
  };
  struct Single {
    ObjectRef obj;
    Behaviour* behaviour = nullptr;
  };
  struct Hook {
    int id;
    FramePhase phase;
    std::function<void()> fn;
  };

  void runHooks(FramePhase phase);
  void runStarts();
  void runUpdates();
  void runDue();
  void drainQueue();
  void switchScene(const std::string& name);
  void sortBehaviours();
  void runAwake(Behaviour& b);

  Scene scene_;
  std::uint64_t frame_ = 0;
  std::uint64_t sceneStartFrame_ = 0;
  bool quitRequested_ = false;
  ErrorPolicy policy_;
  bool shuttingDown_ = false;
  struct SceneEntry {
    SceneBuilder build;
    std::optional<SceneManifest> manifest;
  };
  void checkManifest(const SceneManifest& manifest);

  std::map<std::string, SceneEntry, std::less<>> builders_;
  std::optional<std::string> requestedScene_;

  std::vector<Behaviour*> behaviours_;  // by execution order, then creation
  bool behavioursDirty_ = false;
  std::vector<Behaviour*> needStart_;
  std::vector<Behaviour*> needAwake_;   // deferred while a scene or template builds
  std::vector<Pending> pending_;
  std::uint64_t nextSeq_ = 0;
  std::uint64_t lastRoutineId_ = 0;

  std::mutex queueMutex_;
  std::vector<std::function<void()>> queue_;
  std::vector<Hook> hooks_;
  int nextHookId_ = 0;
  std::unordered_map<std::type_index, std::shared_ptr<void>> services_;
  std::vector<std::shared_ptr<void>> serviceOrder_;
  std::unordered_map<std::type_index, Single> singles_;
  Engine* previous_ = nullptr;
};

// The current engine's scene: what game code searches and creates in.
inline Scene& currentScene() { return Engine::current().scene(); }

}  // namespace vel

#include "engine/core/engine_inl.h"
