// Bodies and colliders come and go with their objects: in any order of components,
// while touching, across scene loads and at engine shutdown.
#include <gtest/gtest.h>

#include "playfield_kit.h"

namespace {

using kit::Heard;
using vel::Engine;
using vel::Vec2;

TEST(Lifetime, ObjectsDestroyedWhileTouchingLeaveNothingBehind) {
  Engine e;
  vel::Scene& s = e.scene();
  auto& world = e.service<vel::PhysicsWorld>();
  std::vector<Heard> log;
  auto& floor = kit::staticBox(s, "floor", {0, -0.1f}, {4, 0.2f}, 0, 0.4f);
  world.setGravity({0, -10});
  std::vector<vel::GameObject*> crates;
  for (int i = 0; i < 4; ++i) {
    auto& o = kit::object(s, "crate" + std::to_string(i), {static_cast<float>(i) - 1.5f, 0.25f});
    if (i % 2) {  // either order of components
      o.addComponent<vel::BoxCollider>().setSize({0.5f, 0.5f});
      o.addComponent<vel::RigidBody>();
    } else {
      o.addComponent<vel::RigidBody>();
      o.addComponent<vel::BoxCollider>().setSize({0.5f, 0.5f});
    }
    kit::listen(o, log);
    crates.push_back(&o);
  }
  e.run(20);  // resting on the floor
  EXPECT_EQ(log.size(), 4u);
  EXPECT_EQ(world.bodyCount(), 4u);
  s.destroy(*crates[0]);
  s.destroy(*crates[3]);
  s.destroy(floor.gameObject());
  e.step();
  EXPECT_EQ(world.bodyCount(), 2u);
  EXPECT_EQ(world.colliderCount(), 2u);
  e.run(20);  // the floor is gone: the others fall
  EXPECT_LT(kit::at(*crates[1]).y, 0.0f);
  EXPECT_EQ(log.size(), 4u);
}

TEST(Lifetime, ASceneLoadReplacesTheBodiesAndDropsTheirReports) {
  Engine e;
  std::vector<Heard> log;
  e.registerScene("Field", [&](vel::Scene& s) {
    kit::walls(s, 5.4f, 9.6f);
    auto& b = kit::ball(s, "ball", {2, 2}, {5, 7});
    kit::listen(b.gameObject(), log);
  });
  e.loadSceneNow("Field");
  e.run(200);
  const std::size_t heard = log.size();
  EXPECT_GT(heard, 2u);
  e.loadSceneNow("Field");
  EXPECT_EQ(e.service<vel::PhysicsWorld>().bodyCount(), 1u);
  EXPECT_EQ(e.service<vel::PhysicsWorld>().colliderCount(), 5u);
  e.run(200);
  EXPECT_GT(log.size(), heard);
}

// Builds a new physics object when it goes.
struct Builder : vel::Behaviour {
  bool* built = nullptr;
  void onDestroy() override {
    auto& o = gameObject().scene().createObject("late");
    o.addComponent<vel::RigidBody>();
    o.addComponent<vel::CircleCollider>();
    *built = true;
  }
};

// What can go wrong here is a body or collider that reaches into the freed world while
// the engine shuts down: that shows only as a use-after-free report of the sanitizer
// build (scripts/test), so this test needs it to fail.
TEST(Lifetime, ShutdownWithLiveBodiesAndOnesMadeMeanwhileIsCheckedByTheSanitizer) {
  auto e = std::make_unique<Engine>();
  vel::Scene& s = e->scene();
  kit::walls(s, 5.4f, 9.6f);
  kit::ball(s, "ball", {1, 1}, {3, 3});
  bool built = false;
  s.createObject("builder").addComponent<Builder>().built = &built;
  e->run(10);
  ASSERT_EQ(e->service<vel::PhysicsWorld>().bodyCount(), 1u);
  e.reset();  // objects made during shutdown outlive the world: they must let go of it
  EXPECT_TRUE(built) << "the shutdown made a physics object while the world was going";
}

TEST(Lifetime, ABodyTypeChangeKeepsItsColliders) {
  Engine e;
  vel::Scene& s = e.scene();
  std::vector<Heard> log;
  kit::staticBox(s, "floor", {0, -0.1f}, {4, 0.2f});
  auto& o = kit::object(s, "box", {0, 1});
  auto& rb = o.addComponent<vel::RigidBody>();
  rb.setType(vel::BodyType::Static);
  rb.setGravityScale(0);
  o.addComponent<vel::BoxCollider>().setSize({0.2f, 0.2f});
  kit::listen(o, log);
  e.run(5);
  rb.setType(vel::BodyType::Dynamic);
  rb.setVelocity({0, -4});
  e.run(30);
  EXPECT_EQ(log.size(), 1u);
  EXPECT_FLOAT_EQ(rb.mass(), 1.0f);
}

}  // namespace
