// Bursts and trails are visual only: their colours come from the visual random
// stream and leave the game's stream untouched.
#include <gtest/gtest.h>

#include "engine/base/random.h"
#include "engine/core/engine.h"
#include "engine/render/particles.h"

namespace {

std::vector<int> gameDraws(int n) {
  std::vector<int> out;
  for (int i = 0; i < n; ++i) out.push_back(vel::gameRandom().range(0, 1000000));
  return out;
}

TEST(ParticleBurst, ColoursLieBetweenTheTwoStartColoursAndTheGameStreamIsUntouched) {
  vel::seedRandom(42);
  const auto expected = gameDraws(5);

  vel::seedRandom(42);
  vel::Engine e;
  auto& o = e.scene().createObject("burst");
  o.transform().setPosition({1, 2, 0});
  auto& b = o.addComponent<vel::ParticleBurst>();
  const vel::Colour a = vel::Colour::bytes(68, 51, 85), c = vel::Colour::bytes(255, 200, 0);
  b.setStartColour(a, c);
  b.count = 40;
  e.step();  // emits at start
  ASSERT_EQ(b.particles().size(), 40u);
  bool varied = false;
  for (const auto& p : b.particles()) {
    EXPECT_GE(p.colour.r, a.r - 1e-6f);
    EXPECT_LE(p.colour.r, c.r + 1e-6f);
    EXPECT_GE(p.colour.g, a.g - 1e-6f);
    EXPECT_LE(p.colour.g, c.g + 1e-6f);
    // One blend for all channels: the point lies on the line between the two colours.
    const float t = (p.colour.r - a.r) / (c.r - a.r);
    EXPECT_NEAR(p.colour.b, a.b + (c.b - a.b) * t, 1e-5f);
    varied = varied || !(p.colour == b.particles()[0].colour);
  }
  EXPECT_TRUE(varied);
  EXPECT_EQ(gameDraws(5), expected);
}

TEST(ParticleBurst, ParticlesFadeOutAfterTheirLifetime) {
  vel::Engine e;
  auto& b = e.scene().createObject("burst").addComponent<vel::ParticleBurst>();
  b.lifetime = 0.1f;
  e.step();
  EXPECT_TRUE(b.alive());
  e.run(10);
  EXPECT_FALSE(b.alive());
}

TEST(Trail, FollowsItsObjectAndForgetsOldPoints) {
  vel::Engine e;
  auto& o = e.scene().createObject("ball");
  auto& t = o.addComponent<vel::Trail>();
  t.time = 0.1f;
  for (int i = 0; i < 20; ++i) {
    o.transform().setPosition({static_cast<float>(i), 0, 0});
    e.step();
  }
  ASSERT_FALSE(t.points().empty());
  EXPECT_LE(t.points().size(), 6u);
  EXPECT_EQ(t.points().back().position, (vel::Vec2{19, 0}));
  o.setActive(false);  // the ball is lost: its trail hidden for a while
  e.run(3);
  o.transform().setPosition({-5, 0, 0});
  o.setActive(true);
  e.step();
  ASSERT_EQ(t.points().size(), 1u);  // shown again: starts afresh
  EXPECT_EQ(t.points().back().position, (vel::Vec2{-5, 0}));
}

}  // namespace
