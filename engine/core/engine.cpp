/*
 * Runs the frame loop and keeps the work put off to a later point: awakes, starts, posted
 * closures, delayed calls, routine steps, delayed destroys and scene loads. A behaviour enters
 * through behaviourAdded, is awoken at once or after the build, gets its start from runStarts and
 * is then updated each frame while active and enabled. Delayed work shares the list pending_,
 * where cancelling only flags an entry; runDue removes flagged entries at its end, so the indices
 * it holds stay valid. The lists hold plain Behaviour pointers, so forgetBehaviours has to drop
 * them before the objects are freed.
 */
#include "engine/core/engine.h"

#include <algorithm>
#include <stdexcept>
#include <unordered_set>

#include "engine/base/event_log.h"
#include "engine/base/log.h"

namespace vel {
namespace {
Engine* g_current = nullptr;
// Float slack so that a delay of k frames falls due exactly k frames later.
constexpr double kDueSlack = 1e-9;
}  // namespace

// Engines nest: previous_ remembers the one that was current, and the destructor makes it current
// again.
Engine::Engine() : scene_(*this), policy_(vel::errorPolicy()), previous_(g_current) { g_current = this; }

Engine::~Engine() {
  // Objects first (their platform components unregister from the services), then the
  // services in reverse order of creation.
  shuttingDown_ = true;
  // An onDestroy may create objects; they go too, before any service does.
  for (int round = 0; round < 8 && !scene_.objects_.empty(); ++round) {
    // The limit of eight rounds keeps an onDestroy that creates a new object every time from
    // holding up the shutdown forever.
    for (auto& o : scene_.objects_) scene_.markDestroyed(*o);
    scene_.teardownMarked();
  }
  pending_.clear();
  behaviours_.clear();
  // The index lets go first, so that serviceOrder_ holds the last reference to each.
  services_.clear();
  while (!serviceOrder_.empty()) serviceOrder_.pop_back();
  if (g_current == this) g_current = previous_;
}

Engine& Engine::current() {
  if (!g_current) throw std::logic_error("no engine is running");
  return *g_current;
}

bool Engine::hasCurrent() { return g_current != nullptr; }

void Engine::registerScene(std::string name, SceneBuilder builder) {
  // Replaces an earlier entry of the same name together with its manifest, so the scene is then
  // built unchecked.
  builders_[std::move(name)] = SceneEntry{std::move(builder), std::nullopt};
}

void Engine::registerScene(std::string name, SceneBuilder builder, SceneManifest manifest) {
  builders_[std::move(name)] = SceneEntry{std::move(builder), std::move(manifest)};
}

bool Engine::hasScene(std::string_view name) const { return builders_.find(name) != builders_.end(); }

void Engine::loadScene(std::string_view name) {
  if (requestedScene_) return;  // the first request of a frame wins
  requestedScene_ = std::string(name);
}

void Engine::loadSceneNow(std::string_view name) {
  // Drops a load requested earlier, which would otherwise replace this scene at the end of the
  // next step.
  requestedScene_.reset();
  switchScene(std::string(name));
}

void Engine::post(std::function<void()> fn) {
  std::lock_guard lock(queueMutex_);
  queue_.push_back(std::move(fn));
}

int Engine::addFrameHook(FramePhase phase, std::function<void()> fn) {
  hooks_.push_back(Hook{++nextHookId_, phase, std::move(fn)});
  return nextHookId_;
}

void Engine::removeFrameHook(int id) {
  hooks_.erase(std::remove_if(hooks_.begin(), hooks_.end(), [&](const Hook& h) { return h.id == id; }), hooks_.end());
}

void Engine::runHooks(FramePhase phase) {
  // The size is read again on each turn, so a hook that another one adds for the same phase still
  // runs in this pass.
  for (std::size_t i = 0; i < hooks_.size(); ++i)
    if (hooks_[i].phase == phase) {
      auto fn = hooks_[i].fn;  // a hook may add or remove hooks
      fn();
    }
}

bool Engine::keepSingleInstance(Behaviour& self) {
  // For a reference to a polymorphic class typeid gives the type of the actual object, so each
  // derived class has an entry of its own.
  auto key = std::type_index(typeid(self));
  auto it = singles_.find(key);
  // The same behaviour may claim again and still gets true. Once the recorded object is gone, the
  // next claimant takes over the entry.
  if (it != singles_.end() && it->second.obj && it->second.behaviour != &self) {
    scene_.destroy(self.gameObject());
    return false;
  }
  singles_[key] = Single{ObjectRef(&self.gameObject()), &self};
  scene_.dontDestroyOnLoad(self.gameObject());
  return true;
}

// ---- behaviours -------------------------------------------------------------

void Engine::behaviourAdded(Behaviour& b) {
  // Queued for start at once, even when inactive or disabled; runStarts carries it over until it
  // is ready. The sort waits for the next runUpdates, so adding many behaviours costs one sort.
  behaviours_.push_back(&b);
  behavioursDirty_ = true;
  needStart_.push_back(&b);
}

void Engine::awakeNowOrLater(Behaviour& b) {
  // During a build, objects that an awake looks for may not exist yet, so the awakes are held for
  // flushAwakes.
  if (scene_.building()) {
    needAwake_.push_back(&b);
  } else {
    runAwake(b);
  }
}

void Engine::runAwake(Behaviour& b) {
  GameObject& o = b.gameObject();
  if (o.isDestroyed() || !o.activeInHierarchy()) return;
  if (!b.awoken_) {
    // Set before the call, so that an awake which leads back here does not run a second time.
    b.awoken_ = true;
    guarded("awake", [&] { b.awake(); });
  }
  // Tested afresh because awake may have disabled the component or deactivated or destroyed its
  // object. A disabled component thus gets awake but no onEnable.
  if (b.enabled() && !b.enabledNotified_ && !o.isDestroyed() && o.activeInHierarchy()) {
    b.enabledNotified_ = true;
    guarded("onEnable", [&] { b.onEnable(); });
  }
}

void Engine::flushAwakes() {
  // Everything built together gets awake before anything of it starts, in execution
  // order, then creation order.
  std::vector<Behaviour*> batch;
  batch.swap(needAwake_);
  std::stable_sort(batch.begin(), batch.end(), [](Behaviour* a, Behaviour* b) {
    return a->executionOrder() < b->executionOrder();
  });
  for (Behaviour* b : batch) runAwake(*b);
}

void Engine::objectMarked(GameObject& o) {
  for (auto& c : o.components_)
    if (auto* b = dynamic_cast<Behaviour*>(c.get())) {
      for (auto& p : pending_)
        if (p.owner == b) p.cancelled = true;
      // A routine that marks its own object is in the middle of a step, so it is only flagged here
      // and its frame is freed when the step returns.
      b->stopAllRoutines();
    }
  for (auto& p : pending_)
    if (p.kind == Pending::Kind::Destroy && p.objectId == o.id()) p.cancelled = true;
}

void Engine::forgetBehaviours(const std::vector<GameObject*>& doomed) {
  std::unordered_set<const Behaviour*> gone;
  for (GameObject* o : doomed)
    for (auto& c : o->components_)
      if (auto* b = dynamic_cast<Behaviour*>(c.get())) gone.insert(b);
  if (gone.empty()) return;
  auto isGone = [&](Behaviour* b) { return gone.count(b) != 0; };
  behaviours_.erase(std::remove_if(behaviours_.begin(), behaviours_.end(), isGone), behaviours_.end());
  needStart_.erase(std::remove_if(needStart_.begin(), needStart_.end(), isGone), needStart_.end());
  needAwake_.erase(std::remove_if(needAwake_.begin(), needAwake_.end(), isGone), needAwake_.end());
  for (auto& p : pending_)
    if (p.owner && gone.count(p.owner)) {
      // Flagged and not erased, since runDue may be walking pending_ by index; it skips cancelled
      // entries before it touches the owner.
      p.cancelled = true;
      p.owner = nullptr;
    }
}

namespace {
// The order of starts and updates: execution order, then creation order.
bool runsBefore(const Behaviour* a, const Behaviour* b) {
  // Order -1 with id 9 runs before order 0 with id 3. Two behaviours of equal order on one object
  // compare as equal, and the stable sorts keep them as they were added.
  const int oa = a->executionOrder(), ob = b->executionOrder();
  if (oa != ob) return oa < ob;
  return a->gameObject().id() < b->gameObject().id();
}
}  // namespace

void Engine::sortBehaviours() {
  if (!behavioursDirty_) return;
  behavioursDirty_ = false;
  std::stable_sort(behaviours_.begin(), behaviours_.end(), runsBefore);
}

void Engine::runStarts() {
  // A start may create objects: theirs run in the same pass, after it.
  for (int round = 0; round < 16 && !needStart_.empty(); ++round) {
    std::vector<Behaviour*> batch;
    batch.swap(needStart_);
    std::stable_sort(batch.begin(), batch.end(), runsBefore);
    std::vector<Behaviour*> later;
    for (Behaviour* b : batch) {
      if (b->gameObject().isDestroyed() || b->started_) continue;
      if (!b->awoken_ || !b->isActiveAndEnabled()) {
        later.push_back(b);  // starts once it is active and enabled
        continue;
      }
      b->started_ = true;
      guarded("start", [&] { b->start(); });
    }
    std::vector<Behaviour*> added;
    // Only behaviours added by the starts just run call for another round. The ones still waiting
    // are kept apart in later, since otherwise a single disabled behaviour would use up all
    // sixteen rounds.
    added.swap(needStart_);
    needStart_ = std::move(later);
    needStart_.insert(needStart_.end(), added.begin(), added.end());
    if (added.empty()) break;
  }
}

void Engine::runUpdates() {
  sortBehaviours();
  // An update may create objects and so grow behaviours_, hence the copy. The conditions are
  // tested per behaviour, because an earlier update may have disabled or destroyed a later one.
  const std::vector<Behaviour*> snapshot = behaviours_;
  for (Behaviour* b : snapshot) {
    if (!b->started_ || b->gameObject().isDestroyed() || !b->isActiveAndEnabled()) continue;
    guarded("update", [&] { b->update(); });
  }
}

void Engine::drainQueue() {
  std::vector<std::function<void()>> batch;
  {
    std::lock_guard lock(queueMutex_);
    // Swapped out under the lock and run outside it, so a closure may call post without a
    // deadlock; what it posts runs in the next frame.
    batch.swap(queue_);
  }
  for (auto& fn : batch) guarded("posted call", fn);
}

// ---- scheduling -------------------------------------------------------------

void Engine::scheduleInvoke(Behaviour& owner, std::string method, double seconds) {
  // Negative delays count as 0. A delay of 0 asked for in frame 10 is due at 0.2 s, already
  // reached, but the frame bound holds it until frame 11.
  Pending p{Pending::Kind::Invoke, time() + std::max(0.0, seconds), frame_ + 1, nextSeq_++, &owner,
            owner.gameObject().id(), std::move(method)};
  pending_.push_back(std::move(p));
}

void Engine::cancelInvokes(const Behaviour& owner, std::string_view method) {
  for (auto& p : pending_)
    if (p.kind == Pending::Kind::Invoke && p.owner == &owner && (method.empty() || p.method == method))
      p.cancelled = true;
}

bool Engine::hasInvoke(const Behaviour& owner, std::string_view method) const {
  return std::any_of(pending_.begin(), pending_.end(), [&](const Pending& p) {
    return p.kind == Pending::Kind::Invoke && p.owner == &owner && !p.cancelled &&
           (method.empty() || p.method == method);
  });
}

void Engine::scheduleResume(Behaviour& owner, std::uint64_t routineId, const RoutineWait& wait) {
  // A wait that is not in seconds gets due time 0, so the frame bound alone decides: it resumes in
  // the next frame, ahead of the timed entries in the sort.
  const double due = wait.kind == RoutineWait::Kind::Seconds ? time() + std::max(0.0, wait.seconds) : 0.0;
  Pending p{Pending::Kind::Resume, due, frame_ + 1, nextSeq_++, &owner, owner.gameObject().id(), {}};
  p.routine = routineId;
  pending_.push_back(std::move(p));
}

void Engine::scheduleDestroy(GameObject& target, double seconds) {
  // Holds the id and not a pointer, because the object may be gone before the delay is over.
  Pending p{Pending::Kind::Destroy, time() + seconds, frame_ + 1, nextSeq_++, nullptr, target.id(), {}};
  pending_.push_back(std::move(p));
}

std::size_t Engine::pendingCount() const {
  return static_cast<std::size_t>(
      std::count_if(pending_.begin(), pending_.end(), [](const Pending& p) { return !p.cancelled; }));
}

void Engine::runDue() {
  const double now = time();
  // Indices are collected before anything runs, so work scheduled by a delayed call waits for a
  // later frame.
  std::vector<std::size_t> due;
  for (std::size_t i = 0; i < pending_.size(); ++i) {
    const Pending& p = pending_[i];
    // A delay of 0.1 s set in frame 10 gives 0.2 + 0.1 = 0.30000000000000004 in doubles, while
    // frame 15 has time 0.3. Without the slack the call would slip to frame 16.
    if (!p.cancelled && frame_ >= p.notBeforeFrame && now + kDueSlack >= p.due) due.push_back(i);
  }
  if (!due.empty()) {
    std::sort(due.begin(), due.end(), [&](std::size_t a, std::size_t b) {
      if (pending_[a].due != pending_[b].due) return pending_[a].due < pending_[b].due;
      return pending_[a].seq < pending_[b].seq;
    });
    for (std::size_t i : due) {
      // pending_ may grow while we run; index i stays valid, references do not.
      if (pending_[i].cancelled) continue;
      // Flagged before the call, so that inside it isInvoking no longer counts this entry and a
      // method that invokes itself again adds a fresh one.
      pending_[i].cancelled = true;  // done
      const Pending::Kind kind = pending_[i].kind;
      Behaviour* owner = pending_[i].owner;
      const std::uint64_t objectId = pending_[i].objectId;
      if (kind == Pending::Kind::Destroy) {
        if (GameObject* o = scene_.byId(objectId)) scene_.destroy(*o);
        continue;
      }
      if (!scene_.byId(objectId)) continue;  // marked meanwhile
      if (kind == Pending::Kind::Invoke) {
        const MethodRegistry::Call* call = owner->methods().find(pending_[i].method);
        if (call) {
          auto fn = *call;
          guarded("delayed call", [&] { fn(*owner); });
        }
      } else {
        const std::uint64_t rid = pending_[i].routine;
        owner->resumeRoutine(rid);
      }
    }
  }
  pending_.erase(std::remove_if(pending_.begin(), pending_.end(), [](const Pending& p) { return p.cancelled; }),
                 pending_.end());
}

// ---- frames and scenes --------------------------------------------------------

void Engine::step() {
  // Counted up first, so the first step is frame 1 at 0.02 s, and work scheduled between two steps
  // can run in the very next one.
  ++frame_;
  if (EventLog* log = activeEventLog()) log->setFrame(frame_);
  runHooks(FramePhase::Input);
  runHooks(FramePhase::Physics);
  runHooks(FramePhase::Contacts);
  runStarts();
  drainQueue();
  runUpdates();
  runDue();
  scene_.teardownMarked();
  if (requestedScene_) {
    // Taken out and reset before the switch, so a load requested while the new scene is built is
    // kept for the end of the next frame.
    std::string name = std::move(*requestedScene_);
    requestedScene_.reset();
    switchScene(name);
  }
  runHooks(FramePhase::AfterFrame);
}

void Engine::switchScene(const std::string& name) {
  auto it = builders_.find(name);
  // The name is looked up before anything is torn down, so an unknown one leaves the current scene
  // as it is.
  if (it == builders_.end()) {
    std::string known;
    for (const auto& [n, entry] : builders_) known += (known.empty() ? "" : ", ") + n;
    const std::string msg = "no scene named \"" + name + "\" (the scenes are: " + known + ")";
    logError(msg);
    if (policy_ == ErrorPolicy::Throw) throw std::invalid_argument(msg);
    return;
  }
  for (auto& o : scene_.objects_)
    if (!o->persistent_) scene_.markDestroyed(*o);
  scene_.teardownMarked();
  for (auto& p : pending_)
    if (p.kind == Pending::Kind::Destroy && !scene_.byId(p.objectId)) p.cancelled = true;
  scene_.name_ = name;
  sceneStartFrame_ = frame_;
  logEvent("scene", {name});
  // A copy stays valid even if the builder registers the same name again while it runs.
  const SceneEntry entry = it->second;
  scene_.beginBuild();
  try {
    entry.build(scene_);
  } catch (...) {
    // The build is closed on failure too, since awakes are held back for as long as the scene
    // counts as building.
    scene_.endBuild();
    throw;
  }
  scene_.endBuild();
  // Checked after the build has ended; if this throws, the SceneLoaded hooks do not run.
  if (entry.manifest) checkManifest(*entry.manifest);
  runHooks(FramePhase::SceneLoaded);
}

void Engine::checkManifest(const SceneManifest& manifest) {
  const std::vector<std::string> problems = manifest.problems(scene_);
  if (problems.empty()) return;
  std::string all;
  // Each problem gets a log line of its own, and all of them are joined into one exception, so the
  // first does not hide the rest.
  for (const std::string& p : problems) {
    const std::string line = "scene \"" + scene_.name_ + "\": " + p;
    logError(line);
    all += (all.empty() ? "" : "; ") + line;
  }
  if (policy_ == ErrorPolicy::Throw && !shuttingDown_) throw SceneManifestError(all);
}

}  // namespace vel
