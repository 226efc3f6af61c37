// Damage numbers: the picture of an amount, where each box appears, and how long it lives.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/core/engine.h"
#include "engine/render/sprite_renderer.h"
#include "playfield/damage_box.h"
#include "playfield/damage_sprite.h"

namespace {

// Stand-in pictures: pics[n] is the picture of the number n, pics[0] the scene's start picture.
struct Pictures {
  // of() gives the address of an entry, so comparing two references tells whether they are the
  // same picture. The array has to outlive whatever holds such a reference.
  std::array<vel::Sprite, 256> pics;
  Pictures() {
    for (std::size_t n = 0; n < pics.size(); ++n) pics[n].label = std::to_string(n);
  }
  vel::SpriteRef of(int n) const { return &pics[static_cast<std::size_t>(n)]; }
};

TEST(DamageSprite, ThePictureOfAnAmount) {
  Pictures p;
  DamageSprite ds;
  // The picture of amount n belongs at index n - 1: amount 1 at 0 and amount 255 at 254.
  for (int n = 1; n <= 255; ++n) ds.hitSpriteDamage[static_cast<std::size_t>(n - 1)] = p.of(n);
  ds.hitSpriteBox = p.of(0);
  EXPECT_EQ(ds.getDamageBox(0), p.of(0)) << "before any call: the scene's start picture";
  // The order of the cases matters, as they share one DamageSprite that remembers its last
  // picture. 37 comes just before 0 and -5, which therefore show 37 again. INT32_MAX is capped to
  // 255, and INT32_MIN then repeats that 255.
  const std::pair<int32_t, int> cases[] = {
      {1, 1}, {255, 255}, {256, 255}, {100000, 255}, {37, 37},
      {0, 37}, {-5, 37},  // 0 or less: the picture of the previous call
      {INT32_MAX, 255}, {INT32_MIN, 255},
  };
  for (const auto& [amount, shown] : cases) EXPECT_EQ(ds.getDamageBox(amount), p.of(shown)) << amount;
  EXPECT_EQ(ds.hitSpriteBox, p.of(255));
}

// An amount of 0 or less repeats the remembered picture, and here nothing has been remembered or
// set, so the answer is null.
TEST(DamageSprite, NothingSetByTheSceneStaysNothing) {
  DamageSprite ds;
  EXPECT_EQ(ds.getDamageBox(-1), nullptr);
}

TEST(OffsetCycle, PointOneTwoThreeThenAgain) {
  OffsetCycle c;
  const float expected[] = {0.1f, 0.2f, 0.3f, 0.1f, 0.2f, 0.3f, 0.1f};
  for (float e : expected) {
    EXPECT_FLOAT_EQ(c.offset(), e);
    c.advance();
  }
  // After seven advances the cycle stands at 0.2, so a reset that did nothing would be noticed.
  c.reset();
  EXPECT_FLOAT_EQ(c.offset(), 0.1f);
}

// A hero (or brick) at a turned position and the damage-box template of its owner.
class DamageBoxes : public ::testing::Test {
 protected:
  // Position, depth and rotation are all non-zero, so a box that ignored one of them, or was
  // shifted along the turned axes, would give other numbers.
  DamageBoxes() {
    target = &engine.scene().createObject("mainChar");
    target->transform().setPosition({1.0f, 2.0f, 0.5f});
    target->transform().setRotation(30);
  }
  // Boxes made in one test share a single cycle, so the offset of each depends on those shown
  // before it.
  vel::GameObject& show(int picture, DamageBoxMotion motion) {
    return showDamageBox(*box, target->transform(), pictures.of(picture), motion, cycle);
  }
  static vel::Vec3 shift(const vel::GameObject& o, const vel::GameObject& from) {
    return o.transform().position() - from.transform().position();
  }

  vel::Engine engine;
  Pictures pictures;
  vel::TemplateRef box = vel::makeTemplate("damageBox", [](vel::GameObject& root) {
    root.addComponent<vel::SpriteRenderer>();
  });
  vel::GameObject* target = nullptr;
  OffsetCycle cycle;
};

// A small tolerance is needed because subtracting float positions does not give exactly 0.1 or
// 0.3. The depth must not change.
void expectShift(vel::Vec3 got, float dx, float dy, const std::string& what) {
  EXPECT_NEAR(got.x, dx, 1e-5) << what;
  EXPECT_NEAR(got.y, dy, 1e-5) << what;
  EXPECT_NEAR(got.z, 0.0f, 1e-5) << what;
}

TEST_F(DamageBoxes, DamageNumbersStepDownLeftInTurnAndAHealDoesNotAdvance) {
  struct Step {
    DamageBoxMotion motion;
    float dx, dy;
  };
  // The cycle starts at 0.1. The first damage uses it and moves on to 0.2. The heal uses 0.2
  // upwards and to the right without moving on, so the next damage gets 0.2 as well. The still box
  // has no shift and does not advance either, so 0.3 follows and then 0.1 again.
  const Step steps[] = {
      {DamageBoxMotion::Damage, -0.1f, -0.1f}, {DamageBoxMotion::Heal, 0.2f, 0.2f},
      {DamageBoxMotion::Damage, -0.2f, -0.2f}, {DamageBoxMotion::Still, 0, 0},
      {DamageBoxMotion::Damage, -0.3f, -0.3f}, {DamageBoxMotion::Damage, -0.1f, -0.1f},
  };
  int i = 0;
  for (const auto& s : steps) {
    vel::GameObject& made = show(7, s.motion);
    expectShift(shift(made, *target), s.dx, s.dy, "step " + std::to_string(i++));
    EXPECT_FLOAT_EQ(made.transform().rotation(), 30.0f);
  }
}

TEST_F(DamageBoxes, PictureAndTint) {
  auto* damage = show(12, DamageBoxMotion::Damage).getComponent<vel::SpriteRenderer>();
  EXPECT_EQ(damage->sprite, pictures.of(12));
  EXPECT_EQ(damage->colour, vel::Colour::white());
  auto* heal = show(5, DamageBoxMotion::Heal).getComponent<vel::SpriteRenderer>();
  EXPECT_EQ(heal->sprite, pictures.of(5));
  EXPECT_EQ(heal->colour, vel::Colour::bytes(0, 255, 145, 255));
}

// A frame lasts 0.02 s, so a life of 0.5 s is 25 frames. The first box has seen 10 + 14 = 24 when
// it is checked and goes with the next step. The second starts at frame 10 and has seen 15 by
// then, so it needs 10 more.
TEST_F(DamageBoxes, EachBoxIsGoneHalfASecondLaterWhateverHappensToItsOwner) {
  vel::ObjectRef first = &show(1, DamageBoxMotion::Damage);
  engine.run(10);
  vel::ObjectRef second = &show(2, DamageBoxMotion::Still);
  // Destroying the owner while both boxes are showing proves that they do not depend on it.
  engine.scene().destroy(*target);
  engine.run(14);
  EXPECT_TRUE(first) << "still there at 0.48 s";
  engine.step();
  EXPECT_FALSE(first) << "gone at 0.5 s";
  EXPECT_TRUE(second);
  engine.run(10);
  EXPECT_FALSE(second);
}

}  // namespace
