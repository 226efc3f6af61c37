// Objects in the scene: searches, destruction, scene loads, kept-alive objects, start order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/fatal_error.h"

namespace {

using vel::Engine;
using vel::GameObject;
using vel::Scene;

// Drives an engine frame by frame and checks which objects can be found, which hooks run and in
// what order. Most of the order tests register a scene, load it, step, and compare a shared
// journal of lines such as "x:awake" with the whole expected list, so an extra or misplaced hook
// fails as well. Later parts cover templates, transforms, switching objects on and off, sibling
// order, and what is torn down first when the engine goes. Several tests leave a block or reset
// the engine early, because the checked effect comes from its destruction.
struct Marker : vel::Behaviour {};
struct Other : vel::Behaviour {};

// Logs its hooks into a shared journal.
struct Journal : vel::Behaviour {
  std::vector<std::string>* out = nullptr;
  std::string who;
  int order = 0;
  // Read from a field, so one type can stand for components of different order.
  int executionOrder() const override { return order; }
  // out must be set before the first hook runs; it is null until then.
  void say(const char* what) { out->push_back(who + ":" + what); }
  void awake() override { say("awake"); }
  void start() override { say("start"); }
  void update() override { say("update"); }
  void onDestroy() override { say("destroy"); }
};

Journal& journal(Scene& s, const std::string& name, std::vector<std::string>& out, int order = 0) {
  // Holds back awake until the end of this function, by which time out, who and order are set.
  // Without it, addComponent would wake the journal with a null out when called during a frame.
  Scene::Batch batch(s);
  auto& j = s.createObject(name).addComponent<Journal>();
  j.out = &out;
  j.who = name;
  j.order = order;
  return j;
}

TEST(Find, CreationOrderActiveOnlyAndDestroyedAreInvisibleAtOnce) {
  Engine e;
  Scene& s = e.scene();
  GameObject& a = s.createObject("a");
  a.setTag("brick");
  a.addComponent<Marker>();
  GameObject& b = s.createObject("b");
  b.setTag("brick");
  b.addComponent<Marker>();
  GameObject& c = s.createObject("c");
  c.setTag("brick");
  // Has the tag but is inactive, so the searches by tag pass it over.
  c.setActive(false);
  EXPECT_EQ(s.countWithTag("brick"), 2);
  EXPECT_EQ(s.findWithTag("brick"), &a);
  EXPECT_EQ(s.findObjectOfType<Marker>(), a.getComponent<Marker>());
  ASSERT_EQ(s.findObjectsOfType<Marker>().size(), 2u);
  EXPECT_EQ(s.findObjectsOfType<Marker>()[1], b.getComponent<Marker>());

  s.destroy(a);
  EXPECT_TRUE(a.isDestroyed());
  EXPECT_EQ(a.name(), "a");  // still readable until the end of the frame
  EXPECT_EQ(s.countWithTag("brick"), 1);
  EXPECT_EQ(s.findWithTag("brick"), &b);
  EXPECT_EQ(s.findObjectOfType<Marker>(), b.getComponent<Marker>());
  // A marked object can no longer be reached by its id, yet it still counts in objectCount until
  // the frame ends: 3 now, 2 after the step.
  EXPECT_EQ(s.byId(a.id()), nullptr);
  EXPECT_EQ(s.objectCount(), 3u);
  e.step();
  EXPECT_EQ(s.objectCount(), 2u);
}

TEST(Destroy, ChildrenGoWithTheirParentAtTheEndOfTheFrame) {
  std::vector<std::string> log;  // outlives the engine, which sends onDestroy at shutdown
  Engine e;
  e.registerScene("T", [&](Scene& s) {
    auto& p = journal(s, "parent", log);
    auto& c = s.createObject("child", &p.gameObject());
    // Needs no batch of its own: while a scene is being built, waking waits until the builder has
    // returned, so out can be set after the component is added.
    auto& j = c.addComponent<Journal>();
    j.out = &log;
    j.who = "child";
  });
  e.loadSceneNow("T");
  // Gets awake, start and the first update out of the way, so that the cleared journal shows only
  // what destruction causes.
  e.step();
  log.clear();
  GameObject* parent = e.scene().find("parent");
  GameObject* child = e.scene().find("child");
  vel::ObjectRef childRef(child);
  e.scene().destroy(*parent);
  // Marking the parent marks the child in the same call, and references to the child are empty
  // from then on.
  EXPECT_TRUE(child->isDestroyed());
  EXPECT_FALSE(childRef);
  e.step();
  EXPECT_EQ(log, (std::vector<std::string>{"parent:destroy", "child:destroy"}));  // no updates once marked
  EXPECT_EQ(e.scene().objectCount(), 0u);
}

TEST(Lifecycle, SceneObjectsAllAwakeBeforeAnyStartsAndStartBeforeFirstUpdate) {
  std::vector<std::string> log;  // outlives the engine, which sends onDestroy at shutdown
  Engine e;
  e.registerScene("T", [&](Scene& s) {
    journal(s, "x", log);
    journal(s, "y", log);
  });
  e.loadSceneNow("T");
  // Loading wakes the objects but starts none; start waits for the next frame.
  EXPECT_EQ(log, (std::vector<std::string>{"x:awake", "y:awake"}));
  e.step();
  EXPECT_EQ(log, (std::vector<std::string>{"x:awake", "y:awake", "x:start", "y:start", "x:update", "y:update"}));
}

TEST(Lifecycle, ObjectCreatedDuringAFrameAwakesAtOnceAndStartsNextFrame) {
  struct Spawner : vel::Behaviour {
    std::vector<std::string>* out;
    bool done = false;
    void update() override {
      if (done) return;
      // Spawns once; otherwise each later frame would add another "late".
      done = true;
      journal(gameObject().scene(), "late", *out);
      // Written after journal returns. That "late:awake" stands before it in the list shows that
      // waking happened inside the call.
      out->push_back("spawned");
    }
  };
  std::vector<std::string> log;  // outlives the engine, which sends onDestroy at shutdown
  Engine e;
  e.registerScene("T", [&](Scene& s) { s.createObject("sp").addComponent<Spawner>().out = &log; });
  e.loadSceneNow("T");
  e.step();
  // No "late:start" yet: an object made during an update is not started or updated in the same
  // frame.
  EXPECT_EQ(log, (std::vector<std::string>{"late:awake", "spawned"}));
  e.step();
  EXPECT_EQ(log, (std::vector<std::string>{"late:awake", "spawned", "late:start", "late:update"}));
}

TEST(Lifecycle, LowerExecutionOrderStartsAndUpdatesFirst) {
  std::vector<std::string> log;  // outlives the engine, which sends onDestroy at shutdown
  Engine e;
  e.registerScene("T", [&](Scene& s) {
    journal(s, "controller", log);
    // Created second but with -100 against 0, so it comes first in awake, start and update alike.
    journal(s, "header", log, -100);
  });
  e.loadSceneNow("T");
  e.step();
  EXPECT_EQ(log, (std::vector<std::string>{"header:awake", "controller:awake", "header:start", "controller:start",
                                           "header:update", "controller:update"}));
}

TEST(Lifecycle, InactiveObjectAwakesAndStartsWhenFirstActivated) {
  std::vector<std::string> log;  // outlives the engine, which sends onDestroy at shutdown
  Engine e;
  e.registerScene("T", [&](Scene& s) {
    auto& j = journal(s, "popup", log);
    // Works after journal has returned because the scene is still being built; the object is
    // already inactive when waking would be due, so it does not wake.
    j.gameObject().setActive(false);
  });
  e.loadSceneNow("T");
  e.run(2);
  EXPECT_TRUE(log.empty());
  // Activation wakes the object within the call, before any frame; start still waits for the step
  // below.
  e.scene().objects()[0]->setActive(true);
  EXPECT_EQ(log, (std::vector<std::string>{"popup:awake"}));
  e.step();
  EXPECT_EQ(log, (std::vector<std::string>{"popup:awake", "popup:start", "popup:update"}));
}

TEST(SceneLoad, TakesEffectAtTheEndOfTheFrameAndASecondRequestIsIgnored) {
  std::vector<std::string> log;  // outlives the engine, which sends onDestroy at shutdown
  Engine e;
  e.registerScene("A", [&](Scene& s) { journal(s, "a", log); });
  e.registerScene("B", [&](Scene& s) { journal(s, "b", log); });
  e.registerScene("C", [&](Scene& s) { journal(s, "c", log); });
  e.loadSceneNow("A");
  e.step();
  log.clear();
  e.loadScene("B");
  // The first request wins, and the later one is dropped rather than queued.
  e.loadScene("C");
  EXPECT_EQ(e.scene().name(), "A");
  e.step();
  EXPECT_EQ(e.scene().name(), "B");
  // The old scene gets its full update in the frame of the request. Then its objects go and the
  // new ones wake, within the same step; "b:start" is left for the next frame.
  EXPECT_EQ(log, (std::vector<std::string>{"a:update", "a:destroy", "b:awake"}));
  // One more frame shows that "C" was not put off until later.
  e.step();
  EXPECT_EQ(e.scene().name(), "B");
}

struct Keeper : vel::Behaviour {
  int* starts = nullptr;
  // Claims the place on waking. The first instance is kept across loads; a later one finds the
  // place taken and is destroyed.
  void awake() override { vel::Engine::current().keepSingleInstance(*this); }
  // Counts into the test's own variable, so that a start of any instance would show.
  void start() override { ++*starts; }
};

TEST(SceneLoad, KeptAliveObjectsSurviveAndLaterDuplicatesDestroyThemselves) {
  Engine e;
  int starts = 0;
  // Both scenes use the same builder, so loading "B" makes a second "music" with a child of its
  // own.
  auto build = [&](Scene& s) {
    s.createObject("plain");
    auto& k = s.createObject("music").addComponent<Keeper>();
    k.starts = &starts;
    auto& child = s.createObject("child", &k.gameObject());
    (void)child;
  };
  e.registerScene("A", build);
  e.registerScene("B", build);
  e.loadSceneNow("A");
  Keeper* first = e.singleInstance<Keeper>();
  ASSERT_NE(first, nullptr);
  e.step();
  e.loadScene("B");
  // The first step carries out the load at its end; the second gives the new objects the chance to
  // start.
  e.step();
  e.step();
  EXPECT_EQ(e.singleInstance<Keeper>(), first);
  EXPECT_EQ(e.scene().findObjectsOfType<Keeper>().size(), 1u);
  EXPECT_EQ(e.scene().countWithTag("Untagged"), 3);  // the kept object, its child and the new plain one
  // Still 1: the kept object is not started again by the load, and the duplicate is gone before
  // its start was due.
  EXPECT_EQ(starts, 1);
}

TEST(Templates, InstantiateBuildsTheTreeAtAPlaceAndAwakesAfterTheWholeTree) {
  struct NeedsChild : vel::Behaviour {
    bool sawChild = false;
    void awake() override { sawChild = gameObject().findChild("part") != nullptr; }
  };
  Engine e;
  auto t = vel::makeTemplate("thing", [](GameObject& root) {
    root.setTag("monster");
    // Added before the part exists. sawChild can only become true if waking waits until the
    // builder has made the whole tree.
    root.addComponent<NeedsChild>();
    root.scene().createObject("part", &root).transform().setLocalPosition({1, 0, 0});
  });
  vel::registerTemplate("Prefabs/Test/thing", t);
  auto found = vel::findTemplate("Prefabs/Test/thing");
  ASSERT_TRUE(found);
  EXPECT_FALSE(vel::findTemplate("Prefabs/Test/none"));
  GameObject& parent = e.scene().createObject("holder");
  parent.transform().setPosition({10, 0, 0});
  // The place is given in world terms, so the holder at x = 10 does not shift it. The part lies 1
  // along x from the root; turned by 90 degrees that is 1 along y, so it ends at (2, 3 + 1).
  GameObject& o = e.scene().instantiate(found, {2, 3, 0}, 90, &parent);
  EXPECT_EQ(o.name(), "thing");
  EXPECT_EQ(o.tag(), "monster");
  EXPECT_EQ(o.parent(), &parent);
  EXPECT_TRUE(o.getComponent<NeedsChild>()->sawChild);
  auto pos = o.findChild("part")->transform().position();
  EXPECT_NEAR(pos.x, 2, 1e-5);
  EXPECT_NEAR(pos.y, 4, 1e-5);
  // Templates are shared by the whole process, not owned by the engine, so they are dropped here
  // for the sake of later tests.
  vel::clearTemplates();
}

TEST(Transform, WorldValuesFollowTheParentAndRotationReadsBackNormalised) {
  Engine e;
  GameObject& p = e.scene().createObject("p");
  GameObject& c = e.scene().createObject("c", &p);
  p.transform().setPosition({1, 1, 0});
  p.transform().setLocalScale({2, 2, 1});
  c.transform().setLocalPosition({1, 0, 0});
  // The local offset is scaled by the parent and then added to its position: 1 + 2 * 1 = 3.
  EXPECT_NEAR(c.transform().position().x, 3, 1e-5);
  p.transform().setRotation(-90);
  // Rotation reads back from 0 up to 360, so -90 becomes 270. The child's offset (2, 0) turns into
  // (0, -2), and from (1, 1) that gives (1, -1).
  EXPECT_FLOAT_EQ(p.transform().rotation(), 270);
  EXPECT_NEAR(c.transform().position().x, 1, 1e-5);
  EXPECT_NEAR(c.transform().position().y, -1, 1e-5);
  // Setting a world position works back through the parent's scale and rotation to a local one.
  c.transform().setPosition({5, 5, 0});
  EXPECT_NEAR(c.transform().position().x, 5, 1e-4);
  EXPECT_NEAR(c.transform().position().y, 5, 1e-4);
  // Leaving the parent keeps the place in the world, so the local position becomes the world
  // position.
  c.setParent(nullptr);
  EXPECT_NEAR(c.transform().localPosition().x, 5, 1e-4);
  EXPECT_FLOAT_EQ(vel::normalizeDegrees(720.0f), 0.0f);
  EXPECT_FLOAT_EQ(vel::normalizeDegrees(-0.0f), 0.0f);
}

}  // namespace

namespace {

struct EnableLog : vel::Behaviour {
  std::vector<std::string>* out = nullptr;
  void onEnable() override { out->push_back("enable"); }
  void onDisable() override { out->push_back("disable"); }
};

TEST(Activity, SwitchingAnObjectOrItsBehaviourSendsDisableAndEnable) {
  std::vector<std::string> log;
  vel::Engine e;
  vel::GameObject* o = nullptr;
  vel::GameObject* child = nullptr;
  EnableLog* own = nullptr;
  {
    // Keeps onEnable from running until both journals have their out pointer.
    vel::Scene::Batch b(e.scene());
    o = &e.scene().createObject("popup");
    own = &o->addComponent<EnableLog>();
    own->out = &log;
    child = &e.scene().createObject("label", o);
    child->addComponent<EnableLog>().out = &log;
  }
  EXPECT_EQ(log, (std::vector<std::string>{"enable", "enable"}));
  log.clear();
  // Switching the parent reaches the child's behaviour too, although the child's own switch is not
  // touched.
  o->setActive(false);  // the object itself and its child
  EXPECT_EQ(log, (std::vector<std::string>{"disable", "disable"}));
  log.clear();
  o->setActive(true);
  EXPECT_EQ(log, (std::vector<std::string>{"enable", "enable"}));
  log.clear();
  own->setEnabled(false);
  // Setting the state it already has sends nothing, so the log holds a single "disable".
  own->setEnabled(false);
  EXPECT_EQ(log, (std::vector<std::string>{"disable"}));
  o->setActive(false);  // already disabled: only the child reports
  o->setActive(true);
  own->setEnabled(true);
  // In order: own switched off, child off with the object, child on again, own switched on.
  // Reactivating the object does not enable a behaviour that was disabled by itself.
  EXPECT_EQ(log, (std::vector<std::string>{"disable", "disable", "enable", "enable"}));
}

TEST(Hierarchy, SiblingOrderCanBeChanged) {
  vel::Engine e;
  auto& p = e.scene().createObject("p");
  auto& a = e.scene().createObject("a", &p);
  auto& b = e.scene().createObject("b", &p);
  auto& c = e.scene().createObject("c", &p);
  // From a, b, c this gives b, c, a; moving c to the front then gives c, b, a.
  a.setAsLastSibling();
  EXPECT_EQ(p.children(), (std::vector<vel::GameObject*>{&b, &c, &a}));
  c.setAsFirstSibling();
  EXPECT_EQ(p.children(), (std::vector<vel::GameObject*>{&c, &b, &a}));
  // An index past the end is cut down to the last place, 2 for three children.
  b.setSiblingIndex(99);
  EXPECT_EQ(b.siblingIndex(), 2u);
}

}  // namespace

namespace {

TEST(Hooks, AFatalErrorAlwaysStopsTheFrameLoopButNotTheShutdown) {
  struct Broken : vel::Behaviour {
    // Even LogAndContinue, which goes past other exceptions, lets this type out of step.
    void start() override { throw vel::FatalError("cannot read /player.wps"); }
    void onDestroy() override { throw vel::FatalError("again"); }
  };
  // Held by pointer so that the engine's destruction can be checked by itself. onDestroy throws
  // again there, and the exception must be swallowed, since one leaving a destructor would end the
  // program.
  auto e = std::make_unique<vel::Engine>();
  e->setErrorPolicy(vel::ErrorPolicy::LogAndContinue);
  e->scene().createObject("b").addComponent<Broken>();
  EXPECT_THROW(e->step(), vel::FatalError);
  EXPECT_NO_THROW(e.reset());
}

}  // namespace

namespace {

// Shows through a static flag whether the service still exists, because the check is made when the
// engine is already half gone.
struct ShutdownService {
  explicit ShutdownService(vel::Engine&) {}
  ~ShutdownService() { alive = false; }
  static inline bool alive = false;
};

struct ShutdownWatcher : vel::Behaviour {
  // Recorded in the destructor, the last moment of the component's life. sawService starts false,
  // so it becomes true only if a watcher was made and went before the service.
  ~ShutdownWatcher() override { sawService = ShutdownService::alive; }
  static inline bool sawService = false;
};

struct ShutdownSpawner : vel::Behaviour {
  // Makes an object while the engine is shutting down; it too has to be destroyed before the
  // services are.
  void onDestroy() override { gameObject().scene().createObject("late").addComponent<ShutdownWatcher>(); }
};

TEST(Shutdown, ObjectsMadeInOnDestroyGoBeforeTheServices) {
  {
    vel::Engine e;
    e.service<ShutdownService>();
    // Set by the test once the service exists, and cleared by the service's destructor.
    ShutdownService::alive = true;
    e.scene().createObject("s").addComponent<ShutdownSpawner>();
  }
  EXPECT_TRUE(ShutdownWatcher::sawService);
}

}  // namespace

namespace {

// Global because it is written by destructors that run after the test has lost its engine.
std::vector<int> g_servicesGone;

// Each number makes a separate type, and so a separate service.
template <int N>
struct NumberedService {
  explicit NumberedService(vel::Engine&) {}
  ~NumberedService() { g_servicesGone.push_back(N); }
};

// A later service may lean on an earlier one (the interface events on the input) up to
// its own end, so they go in reverse order of creation.
TEST(Shutdown, ServicesGoInReverseOrderOfCreation) {
  g_servicesGone.clear();
  {
    vel::Engine e;
    // The numbers are out of order on purpose: destruction sorted by number instead of by creation
    // would not match. Asking for 1 again does not move it, so it still goes between 7 and 3.
    e.service<NumberedService<3>>();
    e.service<NumberedService<1>>();
    e.service<NumberedService<7>>();
    e.service<NumberedService<0>>();
    e.service<NumberedService<1>>();  // already there: no new one
    e.service<NumberedService<5>>();
    e.service<NumberedService<2>>();
    e.service<NumberedService<6>>();
    e.service<NumberedService<4>>();
  }
  EXPECT_EQ(g_servicesGone, (std::vector<int>{4, 6, 2, 5, 0, 7, 1, 3}));
}

}  // namespace
