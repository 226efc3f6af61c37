/*
 * Owns the objects and moves them through creation, marking and teardown. Creation enters an
 * object in both the ordered list and the id table; marking removes it from the table at once,
 * while the object itself stays in memory until teardownMarked. Builds are counted, and the awakes
 * they hold back are flushed when the outermost one ends.
 */
#include "engine/core/scene.h"

#include <algorithm>

#include "engine/core/engine.h"

namespace vel {

Scene::~Scene() = default;

GameObject& Scene::createObject(std::string name, GameObject* parent) {
  // Ids start at 1 and grow by one, so objects_ stays sorted by id as well as by creation.
  auto obj = std::make_unique<GameObject>(*this, nextId_++, std::move(name));
  GameObject& ref = *obj;
  byId_.emplace(ref.id(), &ref);
  objects_.push_back(std::move(obj));
  if (parent) {
    ref.parent_ = parent;
    ref.persistent_ = parent->persistent_;  // a child made later under a kept object is kept too
    parent->children_.push_back(&ref);
  }
  return ref;
}

GameObject& Scene::instantiate(const Template& t, Vec3 position, float rotation, GameObject* parent) {
  beginBuild();
  GameObject& root = createObject(t.name, parent);
  root.transform().setPosition(position);
  root.transform().setRotation(rotation);
  if (t.build) {
    try {
      t.build(root);
    } catch (...) {
      // Balances beginBuild; without it the depth would stay above zero and later builds would
      // never flush their awakes.
      endBuild();
      throw;
    }
  }
  endBuild();
  return root;
}

void Scene::endBuild() {
  // A template that instantiates another goes from depth 2 to 1 here without a flush; the outer
  // build reaches 0 and flushes for both.
  if (--buildDepth_ == 0) engine_.flushAwakes();
}

void Scene::destroy(GameObject& object) { markDestroyed(object); }

void Scene::destroy(GameObject& object, double delaySeconds) {
  // A zero or negative delay marks at once, as the plain overload does.
  if (delaySeconds <= 0) {
    markDestroyed(object);
  } else if (!object.isDestroyed()) {
    engine_.scheduleDestroy(object, delaySeconds);
  }
}

void Scene::dontDestroyOnLoad(GameObject& object) {
  // Climbs to the root first, so naming a child keeps its whole tree.
  GameObject* root = &object;
  while (root->parent_) root = root->parent_;
  std::vector<GameObject*> stack{root};
  while (!stack.empty()) {
    GameObject* o = stack.back();
    stack.pop_back();
    o->persistent_ = true;
    for (auto* ch : o->children_) stack.push_back(ch);
  }
}

void Scene::markDestroyed(GameObject& object) {
  if (object.destroyed_) return;
  std::vector<GameObject*> stack{&object};
  while (!stack.empty()) {
    GameObject* o = stack.back();
    stack.pop_back();
    // A subtree marked earlier is skipped whole, so the engine hears of each object once.
    if (o->destroyed_) continue;
    o->destroyed_ = true;
    byId_.erase(o->id());
    engine_.objectMarked(*o);
    for (auto* ch : o->children_) stack.push_back(ch);
  }
  anyMarked_ = true;
}

std::size_t Scene::teardownMarked() {
  if (!anyMarked_) return 0;
  anyMarked_ = false;
  // onDestroy in creation order, while every doomed object is still readable. An
  // onDestroy may destroy more objects: they are torn down in the same pass.
  std::vector<GameObject*> doomed;
  for (int round = 0; round < 64; ++round) {
    // Gathered before the hooks run, because a hook that creates an object can reallocate objects_
    // in the middle of a loop over it.
    std::vector<GameObject*> fresh;
    for (auto& o : objects_)
      if (o->destroyed_ && !o->onDestroySent_) fresh.push_back(o.get());
    if (fresh.empty()) break;
    // Set for the whole round before its first hook, so the next round gathers only newly marked
    // objects. The steps below use this flag to tell which objects go.
    for (GameObject* o : fresh) o->onDestroySent_ = true;
    for (GameObject* o : fresh)
      for (auto& c : o->components_)
        if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && b->awoken_)
          engine_.guarded("onDestroy", [&] { b->onDestroy(); });
    doomed.insert(doomed.end(), fresh.begin(), fresh.end());
  }
  anyMarked_ = false;
  for (GameObject* o : doomed) {
    // A surviving parent would keep a dangling child pointer. When the parent goes too, its list
    // dies with it.
    if (o->parent_ && !o->parent_->onDestroySent_) {
      auto& sib = o->parent_->children_;
      sib.erase(std::remove(sib.begin(), sib.end(), o), sib.end());
    }
  }
  // Must run while the doomed objects and their behaviours still exist.
  engine_.forgetBehaviours(doomed);
  std::vector<std::unique_ptr<GameObject>> dead;
  // Stable, because the searches promise creation order among the objects that remain.
  auto keep = std::stable_partition(objects_.begin(), objects_.end(), [](auto& o) { return !o->onDestroySent_; });
  for (auto it = keep; it != objects_.end(); ++it) dead.push_back(std::move(*it));
  objects_.erase(keep, objects_.end());
  // Components go first, in reverse order of their objects, so that platform
  // components can unregister while their objects still exist.
  for (auto it = dead.rbegin(); it != dead.rend(); ++it) {
    auto& comps = (*it)->components_;
    while (!comps.empty()) comps.pop_back();
  }
  // The objects were moved out of objects_ beforehand, so code run by component destructors no
  // longer meets them there.
  dead.clear();
  return doomed.size();
}

GameObject* Scene::findWithTag(std::string_view tag) const {
  for (auto& o : objects_)
    if (o->tag_ == tag && live(*o)) return o.get();
  return nullptr;
}

std::vector<GameObject*> Scene::findGameObjectsWithTag(std::string_view tag) const {
  std::vector<GameObject*> out;
  for (auto& o : objects_)
    if (o->tag_ == tag && live(*o)) out.push_back(o.get());
  return out;
}

int Scene::countWithTag(std::string_view tag) const {
  int n = 0;
  for (auto& o : objects_)
    if (o->tag_ == tag && live(*o)) ++n;
  return n;
}

GameObject* Scene::find(std::string_view name) const {
  for (auto& o : objects_)
    if (o->name_ == name && live(*o)) return o.get();
  return nullptr;
}

// Unlike the searches above, this also finds inactive objects; marked ones have already left the
// table.
GameObject* Scene::byId(std::uint64_t id) const {
  auto it = byId_.find(id);
  return it == byId_.end() ? nullptr : it->second;
}

}  // namespace vel
