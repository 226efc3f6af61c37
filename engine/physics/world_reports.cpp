// Contact reports: solid contacts as Box2D begins them, the trigger pass, and delivery.
#include <algorithm>
#include <chrono>
#include <tuple>

#include <box2d/b2_distance.h>

#include "engine/base/event_log.h"
#include "engine/core/engine.h"
#include "engine/physics/box2d_units.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact_relay.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"

namespace vel {
namespace {

bool filtersAllow(const Collider& a, const Collider& b) {
  return (a.category() & b.mask()) != 0 && (b.category() & a.mask()) != 0;
}

// Whether two fixtures overlap or touch, measured on their true outlines (without the
// thin skin Box2D keeps around polygons).
bool fixturesOverlap(const b2Fixture* fa, const b2Fixture* fb) {
  const b2Shape* sa = fa->GetShape();
  const b2Shape* sb = fb->GetShape();
  const b2Transform& xa = fa->GetBody()->GetTransform();
  const b2Transform& xb = fb->GetBody()->GetTransform();
  const bool circleA = sa->GetType() == b2Shape::e_circle;
  const bool circleB = sb->GetType() == b2Shape::e_circle;
  if (circleA && circleB) {
    const b2Vec2 pa = b2Mul(xa, static_cast<const b2CircleShape*>(sa)->m_p);
    const b2Vec2 pb = b2Mul(xb, static_cast<const b2CircleShape*>(sb)->m_p);
    const float r = sa->m_radius + sb->m_radius;
    return b2DistanceSquared(pa, pb) <= r * r;
  }
  b2DistanceInput in;
  in.proxyA.Set(sa, 0);
  in.proxyB.Set(sb, 0);
  in.transformA = xa;
  in.transformB = xb;
  in.useRadii = false;
  b2SimplexCache cache;
  cache.count = 0;
  b2DistanceOutput out;
  b2Distance(&out, &cache, &in);
  const float reach = (circleA ? sa->m_radius : 0.0f) + (circleB ? sb->m_radius : 0.0f);
  return out.distance <= reach + 10.0f * b2_epsilon;
}

// Collects the fixtures whose (fattened) boxes meet the query box.
class Gather : public b2QueryCallback {
 public:
  explicit Gather(std::vector<b2Fixture*>& out) : out_(out) {}
  bool ReportFixture(b2Fixture* f) override {
    out_.push_back(f);
    return true;
  }

 private:
  std::vector<b2Fixture*>& out_;
};

// The two sides of a pair in delivery order: lower object id first, then lower serial.
std::pair<Collider*, Collider*> ordered(Collider* a, Collider* b) {
  const auto ka = std::make_tuple(a->gameObject().id(), a->serial());
  const auto kb = std::make_tuple(b->gameObject().id(), b->serial());
  return ka <= kb ? std::make_pair(a, b) : std::make_pair(b, a);
}

bool pairBefore(Collider* a1, Collider* b1, Collider* a2, Collider* b2) {
  const auto [l1, h1] = ordered(a1, b1);
  const auto [l2, h2] = ordered(a2, b2);
  return std::make_tuple(l1->gameObject().id(), h1->gameObject().id(), l1->serial(), h1->serial()) <
         std::make_tuple(l2->gameObject().id(), h2->gameObject().id(), l2->serial(), h2->serial());
}

// One side of a report on its way to the behaviours. A report may be heard while both
// colliders take part in the world (Collider::simulated). Liveness is asked by id
// first: a handler may destroy anything, and an object no longer live may be gone.
class Teller {
 public:
  Teller(Engine& engine, Collider& own, Collider& other)
      : scene_(engine.scene()), engine_(engine), own_(own), other_(other),
        ownId_(own.gameObject().id()), otherId_(other.gameObject().id()) {}

  bool hearable() const {
    return scene_.byId(ownId_) && scene_.byId(otherId_) && own_.simulated() && other_.simulated();
  }

  // Calls `hear` on every enabled behaviour of the collider's object and, when the
  // collider sits below its body's object, of the body's object, while it is hearable.
  template <class F>
  void tell(const char* what, F&& hear) {
    std::uint64_t targets[2] = {ownId_, 0};
    if (RigidBody* rb = own_.attachedBody(); rb && rb->gameObject().id() != ownId_) targets[1] = rb->gameObject().id();
    for (std::uint64_t id : targets) {
      if (id == 0) continue;
      GameObject* o = scene_.byId(id);
      if (!o) continue;
      const std::size_t n = o->components().size();  // behaviours added meanwhile hear the next report
      for (std::size_t i = 0; i < n; ++i) {
        if (!hearable() || scene_.byId(id) != o || i >= o->components().size()) return;
        auto* b = dynamic_cast<Behaviour*>(o->components()[i].get());
        if (!b || !b->isActiveAndEnabled()) continue;
        engine_.guarded(what, [&] { hear(*b); });
      }
    }
  }

 private:
  Scene& scene_;
  Engine& engine_;
  Collider& own_;
  Collider& other_;
  std::uint64_t ownId_, otherId_;
};

}  // namespace

// ---- Box2D's callbacks -------------------------------------------------------------

bool ContactRelay::ShouldCollide(b2Fixture* a, b2Fixture* b) {
  if (a->IsSensor() || b->IsSensor()) return false;
  return b2ContactFilter::ShouldCollide(a, b);
}

void ContactRelay::BeginContact(b2Contact* contact) {
  b2Fixture* fa = contact->GetFixtureA();
  b2Fixture* fb = contact->GetFixtureB();
  Collider* a = colliderOf(fa);
  Collider* b = colliderOf(fb);
  // A collider of several pieces begins once, with its first touching piece.
  if (world_.touching_[pairKey(a->serial(), b->serial())]++ > 0) return;
  PhysicsWorld::CollisionRecord r{a, b, a->gameObject().id(), b->gameObject().id(), {}, 0, {}, {}, {}};
  b2WorldManifold wm;
  contact->GetWorldManifold(&wm);
  r.pointCount = contact->GetManifold()->pointCount;
  for (int i = 0; i < r.pointCount && i < 2; ++i) r.points[static_cast<std::size_t>(i)] = toUnits(wm.points[i]);
  r.normal = {wm.normal.x, wm.normal.y};
  r.velocityA = toUnits(fa->GetBody()->GetLinearVelocity());
  r.velocityB = toUnits(fb->GetBody()->GetLinearVelocity());
  world_.collisions_.push_back(r);
}

void ContactRelay::EndContact(b2Contact* contact) {
  const Collider* a = colliderOf(contact->GetFixtureA());
  const Collider* b = colliderOf(contact->GetFixtureB());
  if (!a || !b) return;
  auto it = world_.touching_.find(pairKey(a->serial(), b->serial()));
  if (it != world_.touching_.end() && --it->second <= 0) world_.touching_.erase(it);
}

// ---- the trigger pass ------------------------------------------------------------
//
// Overlaps only change where something moved (or was built, switched or refiltered):
//   - pairs of colliders that both stayed put keep what the previous pass found;
//   - every solid collider that moved is tried against every trigger;
//   - every trigger that moved is tried against the solid colliders that stayed put
//     near it: it asks Box2D's tree for them with a margin, and asks again only once
//     it leaves that box (solid colliders that come near later are movers then, and
//     are added to the neighbourhoods they enter);
//   - triggers are tried against each other when one of them moved.

namespace {

constexpr float kLookMargin = 0.3f * b2_lengthUnitsPerMeter;

b2AABB boxOf(const std::vector<b2Fixture*>& fixtures) {
  b2AABB box = fixtures.front()->GetAABB(0);
  for (std::size_t i = 1; i < fixtures.size(); ++i) box.Combine(fixtures[i]->GetAABB(0));
  return box;
}

bool inside(const b2AABB& box, const Bounds& outer) {
  return box.lowerBound.x >= outer.min.x && box.lowerBound.y >= outer.min.y && box.upperBound.x <= outer.max.x &&
         box.upperBound.y <= outer.max.y;
}

bool meets(const b2AABB& box, const Bounds& other) {
  return box.lowerBound.x <= other.max.x && other.min.x <= box.upperBound.x && box.lowerBound.y <= other.max.y &&
         other.min.y <= box.upperBound.y;
}

struct LiveTrigger {
  Collider* c;
  b2AABB box;
  bool moved;
};

}  // namespace

bool PhysicsWorld::present(const Collider& c) {
  return !c.fixtures_.empty() && c.fixtures_.front()->GetBody()->IsEnabled() && !c.gameObject().isDestroyed();
}

void PhysicsWorld::testPair(Collider& a, Collider& b) {
  if (&a.gameObject() == &b.gameObject() || !filtersAllow(a, b)) return;
  for (b2Fixture* fa : a.fixtures_)
    for (b2Fixture* fb : b.fixtures_) {
      if (fa->GetBody() == fb->GetBody() || !b2TestOverlap(fa->GetAABB(0), fb->GetAABB(0))) continue;
      if (!fixturesOverlap(fa, fb)) continue;
      overlapsNow_.push_back({pairKey(a.serial_, b.serial_), &a, &b});
      return;
    }
}

void PhysicsWorld::lookAround(Collider& trigger, const Bounds& box) {
  std::vector<b2Fixture*>& near = scratchFixtures_;
  near.clear();
  Gather gather(near);
  b2AABB q;
  q.lowerBound = {box.min.x, box.min.y};
  q.upperBound = {box.max.x, box.max.y};
  world_->QueryAABB(&gather, q);
  trigger.nearby_.clear();
  for (b2Fixture* f : near) {
    Collider* o = colliderOf(f);
    if (!o->trigger_ && o != &trigger) trigger.nearby_.push_back(o);
  }
  std::sort(trigger.nearby_.begin(), trigger.nearby_.end());
  trigger.nearby_.erase(std::unique(trigger.nearby_.begin(), trigger.nearby_.end()), trigger.nearby_.end());
  trigger.queryBox_ = box;
  trigger.queryValid_ = true;
}

void PhysicsWorld::findTriggerEnters() {
  if (triggersDirty_) {
    triggerColliders_.clear();
    for (Collider* c : colliders_)
      if (c->trigger_) triggerColliders_.push_back(c);
    triggersDirty_ = false;
  }
  for (RigidBody* rb : movedBodies_)
    for (Collider* c : rb->attached_) markMoved(*c);

  overlapsNow_.clear();
  for (const Overlap& o : overlaps_)
    if (!o.a->movedSincePass_ && !o.b->movedSincePass_ && present(*o.a) && present(*o.b)) overlapsNow_.push_back(o);

  std::vector<LiveTrigger> live;
  live.reserve(triggerColliders_.size());
  for (Collider* t : triggerColliders_)
    if (present(*t)) live.push_back({t, boxOf(t->fixtures_), t->movedSincePass_});

  for (LiveTrigger& t : live) {
    if (!t.moved) continue;
    if (!t.c->queryValid_ || !inside(t.box, t.c->queryBox_))
      lookAround(*t.c, {{t.box.lowerBound.x - kLookMargin, t.box.lowerBound.y - kLookMargin},
                        {t.box.upperBound.x + kLookMargin, t.box.upperBound.y + kLookMargin}});
    for (Collider* o : t.c->nearby_)
      if (!o->movedSincePass_ && present(*o)) testPair(*t.c, *o);
  }
  for (Collider* m : movedColliders_) {
    if (m->trigger_ || !present(*m)) continue;
    const b2AABB box = boxOf(m->fixtures_);
    for (LiveTrigger& t : live) {
      if (t.c->queryValid_ && meets(box, t.c->queryBox_) &&
          std::find(t.c->nearby_.begin(), t.c->nearby_.end(), m) == t.c->nearby_.end())
        t.c->nearby_.push_back(m);
      if (b2TestOverlap(box, t.box)) testPair(*t.c, *m);
    }
  }
  for (std::size_t i = 0; i < live.size(); ++i)
    for (std::size_t j = i + 1; j < live.size(); ++j)
      if ((live[i].moved || live[j].moved) && b2TestOverlap(live[i].box, live[j].box)) testPair(*live[i].c, *live[j].c);

  for (Collider* c : movedColliders_) c->movedSincePass_ = false;
  for (RigidBody* rb : movedBodies_) rb->movedSincePass_ = false;
  movedColliders_.clear();
  movedBodies_.clear();

  auto byKey = [](const Overlap& x, const Overlap& y) { return x.key < y.key; };
  std::sort(overlapsNow_.begin(), overlapsNow_.end(), byKey);
  overlapsNow_.erase(std::unique(overlapsNow_.begin(), overlapsNow_.end(),
                                 [](const Overlap& x, const Overlap& y) { return x.key == y.key; }),
                     overlapsNow_.end());
  // Pairs overlapping now that did not after the previous pass begin here.
  auto was = overlaps_.begin();
  for (const Overlap& now : overlapsNow_) {
    while (was != overlaps_.end() && was->key < now.key) ++was;
    if (was == overlaps_.end() || was->key != now.key)
      triggers_.push_back({now.a, now.b, now.a->gameObject().id(), now.b->gameObject().id()});
  }
  overlaps_.swap(overlapsNow_);
}

// ---- delivery ----------------------------------------------------------------------

void PhysicsWorld::deliverReports() {
  const bool timing = profiling_;
  const auto start = timing ? std::chrono::steady_clock::now() : std::chrono::steady_clock::time_point{};
  std::vector<CollisionRecord> collisions;
  collisions.swap(collisions_);
  std::vector<TriggerRecord> triggers;
  triggers.swap(triggers_);
  std::stable_sort(collisions.begin(), collisions.end(),
                   [](const CollisionRecord& x, const CollisionRecord& y) { return pairBefore(x.a, x.b, y.a, y.b); });
  std::stable_sort(triggers.begin(), triggers.end(),
                   [](const TriggerRecord& x, const TriggerRecord& y) { return pairBefore(x.a, x.b, y.a, y.b); });

  Scene& scene = engine_.scene();
  // Both sides of a live pair, in the fixed order, until one of them is gone.
  auto eachSide = [&](const auto& r, auto&& tell) {
    if (!scene.byId(r.idA) || !scene.byId(r.idB)) return;
    const auto [first, second] = ordered(r.a, r.b);
    for (Collider* own : {first, second}) {
      Collider* other = own == r.a ? r.b : r.a;
      Teller teller(engine_, *own, *other);
      if (!teller.hearable()) break;
      tell(teller, own, other);
    }
  };
  for (const CollisionRecord& r : collisions) {
    if (eventLogActive() && scene.byId(r.idA) && scene.byId(r.idB)) logEvent("collision", {r.idA, r.idB});
    eachSide(r, [&](Teller& teller, Collider* own, Collider* other) {
      Collision c;
      c.gameObject = &other->gameObject();
      c.collider = other;
      c.rigidBody = other->body_;
      c.ownCollider = own;
      c.points = r.points;
      c.pointCount = r.pointCount;
      const bool ownIsA = own == r.a;
      c.normal = ownIsA ? -r.normal : r.normal;  // Box2D's normal points from A to B
      c.relativeVelocity = ownIsA ? r.velocityA - r.velocityB : r.velocityB - r.velocityA;
      teller.tell("onCollisionEnter", [&](Behaviour& b) { b.onCollisionEnter(c); });
    });
  }
  for (const TriggerRecord& r : triggers) {
    if (eventLogActive() && scene.byId(r.idA) && scene.byId(r.idB)) logEvent("trigger", {r.idA, r.idB});
    eachSide(r, [&](Teller& teller, Collider*, Collider* other) {
      teller.tell("onTriggerEnter", [&](Behaviour& b) { b.onTriggerEnter(*other); });
    });
  }
  if (timing) profile_.delivery += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace vel
