#pragma once
// The 2D physics world of one engine, on Box2D: engine.service<PhysicsWorld>().
//
// Each frame, in the engine's Physics phase, the world
//   1. brings the bodies up to date with the scene: new bodies and colliders join, the
//      colliders of disabled, inactive or destroyed objects leave, changed sizes and
//      scales are rebuilt, and objects whose transform game code moved are teleported;
//   2. steps Box2D once by the frame's 0.02 s with fixed iteration counts, so that the
//      same inputs always give the same results;
//   3. writes the moved bodies' positions and angles back to their transforms;
//   4. runs the trigger pass: every pair that involves a trigger and overlaps now but
//      did not after the previous step is an enter (Box2D itself reports no trigger on
//      static or kinematic bodies; here every pair counts).
// Then, in the Contacts phase, it delivers the collision enters that Box2D began during
// the step (after the step, so the bounce is resolved), then the trigger enters, each
// list ordered by the creation ids of the pair's objects. A report goes to the
// behaviours of the collider's object and, when the collider sits on a child of its
// body's object, to those of the body's object too; the lower id's side hears first.
// Neither side hears anything once either object is marked for destruction, or either
// collider stops taking part (Collider::simulated). Only enabled behaviours hear, and
// because the physics phases come first in a frame, a behaviour made in the previous
// frame may hear a report before its start().
//
// Touching counts as overlapping for triggers; two colliders of one object or one body
// never meet. A collider whose fixtures are rebuilt (a size or scale change) begins its
// solid contacts, and reports them, again.
#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/math.h"
#include "engine/physics/collision.h"

class b2World;
class b2Body;
class b2Fixture;

namespace vel {

class Engine;
class GameObject;
class RigidBody;
class Collider;
class ContactRelay;

// Time spent in each part of the steps since profiling was turned on (seconds, summed).
struct PhysicsProfile {
  std::uint64_t steps = 0;
  double sync = 0;       // scene to bodies
  double solver = 0;     // the Box2D step itself
  double writeBack = 0;  // bodies to transforms
  double triggers = 0;   // the trigger pass
  double delivery = 0;   // collision and trigger reports
};

class PhysicsWorld {
 public:
  static constexpr int kVelocityIterations = 8;
  static constexpr int kPositionIterations = 3;

  explicit PhysicsWorld(Engine& engine);
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  Engine& engine() const { return engine_; }

  // Units a second squared; (0, -9.81) unless set. Bodies scale it by their gravity scale.
  Vec2 gravity() const;
  void setGravity(Vec2 g);

  // The two phases of a frame (the engine's hooks call them).
  void step(float seconds);
  void deliverReports();

  void setProfiling(bool on);
  const PhysicsProfile& profile() const { return profile_; }

  std::size_t bodyCount() const { return bodies_.size(); }
  std::size_t colliderCount() const { return colliders_.size(); }

 private:
  friend class RigidBody;
  friend class Collider;
  friend class ContactRelay;

  struct CollisionRecord {
    Collider* a;  // Box2D's side A: the normal points from A to B
    Collider* b;
    std::uint64_t idA, idB;  // their objects' ids
    std::array<Vec2, 2> points;
    int pointCount;
    Vec2 normal;
    Vec2 velocityA, velocityB;
  };
  struct TriggerRecord {
    Collider* a;
    Collider* b;
    std::uint64_t idA, idB;
  };
  struct Overlap {
    std::uint64_t key;
    Collider* a;
    Collider* b;
  };

  // Membership, called by the components.
  void addBody(RigidBody& rb);
  void removeBody(RigidBody& rb);
  void addCollider(Collider& c);
  void removeCollider(Collider& c);
  void createBody(RigidBody& rb);  // in the world of the body's own engine
  void colliderEnabledChanged(Collider& c);

  // The parts of a step.
  void syncBeforeStep();
  void bindNewcomers();
  void resolveAttachments();
  void unresolveBelow(const GameObject& holder);
  void syncBody(RigidBody& rb);
  void syncCollider(Collider& c);
  void ensureStaticBody(Collider& c);
  void buildFixtures(Collider& c, b2Body* host, Vec3 scale, Vec2 relPosition, float relRotation);
  void destroyFixtures(Collider& c);
  void writeBack();
  void findTriggerEnters();
  void markMoved(Collider& c);
  void markMoved(RigidBody& rb);
  void attach(Collider& c, RigidBody* rb);
  void lookAround(Collider& trigger, const Bounds& box);
  void testPair(Collider& trigger, Collider& other);
  static bool present(const Collider& c);  // has fixtures in the running world
  void dropReportsOf(const Collider& c);

  Engine& engine_;
  std::unique_ptr<b2World> world_;
  std::unique_ptr<ContactRelay> relay_;
  std::vector<RigidBody*> bodies_;   // in order of creation
  std::vector<Collider*> colliders_;  // in order of creation
  std::vector<Collider*> unresolved_; // colliders whose body must be found again

  std::unordered_map<std::uint64_t, int> touching_;  // touching fixture pairs per collider pair
  std::vector<CollisionRecord> collisions_;
  std::vector<Overlap> overlaps_;     // after the previous trigger pass, by key
  std::vector<Overlap> overlapsNow_;
  std::vector<TriggerRecord> triggers_;
  std::vector<Collider*> movedColliders_;  // since the last trigger pass
  std::vector<RigidBody*> movedBodies_;
  std::vector<Collider*> triggerColliders_;
  bool triggersDirty_ = true;
  std::vector<b2Fixture*> scratchFixtures_;

  int physicsHook_ = 0;
  int contactsHook_ = 0;
  bool profiling_ = false;
  PhysicsProfile profile_;
};

}  // namespace vel
