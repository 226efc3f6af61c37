#pragma once
// Box2D's callbacks into the world: which fixture pairs may touch, and when solid pairs
// begin and end touching.
#include <cstdint>

#include <box2d/box2d.h>

namespace vel {

class PhysicsWorld;
class Collider;

inline Collider* colliderOf(b2Fixture* f) { return reinterpret_cast<Collider*>(f->GetUserData().pointer); }

// The key of an unordered pair of colliders, by their serials.
inline std::uint64_t pairKey(std::uint32_t a, std::uint32_t b) {
  return a < b ? (std::uint64_t{a} << 32) | b : (std::uint64_t{b} << 32) | a;
}

class ContactRelay : public b2ContactListener, public b2ContactFilter {
 public:
  explicit ContactRelay(PhysicsWorld& w) : world_(w) {}
  // Triggers never enter Box2D's contacts: the world's own trigger pass handles them.
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
  void BeginContact(b2Contact* contact) override;
  void EndContact(b2Contact* contact) override;

 private:
  PhysicsWorld& world_;
};

}  // namespace vel
