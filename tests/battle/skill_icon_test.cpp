// Skill icons float up left of their point in turn and go after a second.
#include <gtest/gtest.h>

#include "battle/skill_icons.h"
#include "engine/core/engine.h"
#include "engine/render/sprite_renderer.h"

namespace {

class SkillIconSpawn : public ::testing::Test {
 protected:
  SkillIconSpawn() { skillPos.transform().setPosition({-2, 3, 0}); }
  // Each call passes the fixture's one posSkill, so icons shown within a test take successive
  // places in its cycle.
  vel::GameObject& show(std::optional<vel::SpriteRef> picture) {
    return SkillIcons::showSkillIcon(*icon, skillPos.transform(), picture, posSkill);
  }

  // The engine must come before skillPos, whose initializer already asks it for the scene; members
  // are built in the order they are declared.
  vel::Engine engine;
  vel::Sprite templatePicture, evade;
  vel::TemplateRef icon = vel::makeTemplate("skillIcon", [this](vel::GameObject& root) {
    root.addComponent<vel::SpriteRenderer>().sprite = &templatePicture;
  });
  vel::GameObject& skillPos = engine.scene().createObject("skillPos");
  OffsetCycle posSkill;
};

TEST_F(SkillIconSpawn, ThreeInARowSitFurtherLeftTheFourthStartsAgain) {
  // The cycle has three places: from x = -2 the icons land at -2.1, -2.2 and -2.3, and the fourth
  // is back at -2.1, all at y = 3.
  const float expected[] = {-0.1f, -0.2f, -0.3f, -0.1f};
  for (float dx : expected) {
    const vel::Vec3 p = show(&evade).transform().position();
    EXPECT_NEAR(p.x, -2 + dx, 1e-5);
    EXPECT_FLOAT_EQ(p.y, 3);
  }
}

TEST_F(SkillIconSpawn, AnUnknownKeyKeepsTheTemplatesPicture) {
  EXPECT_EQ(show(&evade).getComponent<vel::SpriteRenderer>()->sprite, &evade);
  EXPECT_EQ(show(std::nullopt).getComponent<vel::SpriteRenderer>()->sprite, &templatePicture);
}

TEST_F(SkillIconSpawn, GoneOneSecondLater) {
  vel::ObjectRef made = &show(&evade);
  // The icon is still there after 49 steps and gone after the 50th, which pins its life to an
  // exact step.
  engine.run(49);
  EXPECT_TRUE(made);
  engine.step();
  EXPECT_FALSE(made);
}

}  // namespace
