// Falling pickups: speed, direction and when they are cleared.
#include "playfield/drop_script.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"

namespace {

class Pickups : public ::testing::Test {
 protected:
  // The speed is in units per second and a frame lasts 0.02 s, so speed 2 moves a pickup 0.04 per
  // frame. The returned reference tests as false once the pickup has been destroyed.
  vel::ObjectRef drop(vel::Vec3 at, float speed, float rotation = 0) {
    vel::Scene::Batch batch(engine.scene());
    auto& o = engine.scene().createObject("dropCoin");
    o.setTag("dropCoin");
    o.transform().setPosition(at);
    o.transform().setRotation(rotation);
    o.addComponent<DropScript>().speed = speed;
    return &o;
  }
  vel::Engine engine;
};

TEST_F(Pickups, DestroyedInTheFirstFrameThatTakesThemBelowTheFloor) {
  auto coin = drop({0.5f, -5.9f, 0}, 2);  // 0.04 a frame: -5.94, -5.98, -6.02
  engine.run(2);
  ASSERT_TRUE(coin);
  EXPECT_NEAR(coin->transform().position().y, -5.98f, 1e-4);
  EXPECT_FLOAT_EQ(coin->transform().position().x, 0.5f);
  engine.step();
  EXPECT_FALSE(coin);
}

// 500 frames are 10 seconds. A pickup that rests above the floor is not cleared by age.
TEST_F(Pickups, AtSpeedZeroAPickupStaysUntilCaught) {
  auto gem = drop({0, -5.9f, 0}, 0);
  engine.run(500);
  ASSERT_TRUE(gem);
  EXPECT_FLOAT_EQ(gem->transform().position().y, -5.9f);
}

// Turned by 90 degrees, down becomes +x. Speed 5 makes 0.1 per frame, so ten frames give x 1 and
// leave y at 0.
TEST_F(Pickups, FallAlongTheirOwnAxes) {
  auto turned = drop({0, 0, 0}, 5, 90);  // its down points along +x
  engine.run(10);
  ASSERT_TRUE(turned);
  EXPECT_NEAR(turned->transform().position().x, 1.0f, 1e-4);
  EXPECT_NEAR(turned->transform().position().y, 0.0f, 1e-4);
}

TEST_F(Pickups, ATurnedPickupThatNeverSinksIsClearedFarOutsideTheField) {
  const float rotations[] = {90, 180, 270};
  std::vector<vel::ObjectRef> drops;
  for (float r : rotations) drops.push_back(drop({0, 0, 0}, 10, r));
  engine.run(100);  // 20 units on
  for (auto& d : drops) EXPECT_TRUE(d);
  engine.run(100);
  for (auto& d : drops) EXPECT_FALSE(d);
}

}  // namespace
