// The paddle's aim and laser indicators as the battle controller drives them, against a
// recording stand-in for the controller.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/render/sprite_renderer.h"
#include "playfield/paddle_script.h"
#include "tests/playfield/fake_battle_link.h"

namespace {

class AimIndicator : public ::testing::Test {
 protected:
  vel::Engine engine;
  vel::Scene& scene = engine.scene();
  // The paddle is given the addresses of these two sprites, and the tests compare addresses, so
  // which picture is shown is decided by identity and not by the sprites' contents.
  vel::Sprite beforeThrow{"laserx1", "box", "red", {}, "x1"};
  vel::Sprite afterThrow{"laserx0", "box", "grey", {}, "x0"};
  FakeBattleLink* battle = nullptr;
  playfield::PaddleScript* paddle = nullptr;
  vel::GameObject* aim = nullptr;
  vel::GameObject* laser = nullptr;

  AimIndicator() {
    {
      vel::Scene::Batch batch(scene);
      battle = &scene.createObject("GameManager").addComponent<FakeBattleLink>();
      auto& paddleObject = scene.createObject("paddle");
      paddle = &paddleObject.addComponent<playfield::PaddleScript>();
      aim = &scene.createObject("indicator", &paddleObject);
      laser = &scene.createObject("laserIndicator", &paddleObject);
      laser->addComponent<vel::SpriteRenderer>();
      // Both indicators start hidden, so one that is visible later was shown by a call in the
      // test.
      aim->setActive(false);
      laser->setActive(false);
      paddle->indicator = aim;
      paddle->laserIndicator = laser;
      paddle->laserx1 = &beforeThrow;
      paddle->laserx0 = &afterThrow;
    }
    engine.step();
  }
  vel::SpriteRef laserPicture() const { return laser->getComponent<vel::SpriteRenderer>()->sprite; }
};

TEST_F(AimIndicator, ShowsTheLaserWithThePictureOfTheThrowsSoFarWhileALaserCardIsHeld) {
  // firstPicture counts only where laserShown is true; in the other rows the picture is not looked
  // at.
  struct Case {
    const char* ability1;
    const char* ability2;
    const char* ability3;
    int32_t numberFire;
    bool laserShown;
    bool firstPicture;
  };
  // A laser card counts in any of the three slots. The row with 3 throws expects the picture for
  // after a throw, those with 0 the one for before. The last row shows that the name must match
  // exactly: neither "Laser" nor "lasers" is a laser card.
  const Case cases[] = {
      {"", "", "", 0, false, false},     {"fire", "atkUP", "heal", 0, false, false},
      {"laser", "", "", 0, true, true},  {"fire", "laser", "", 0, true, true},
      {"", "", "laser", 3, true, false}, {"Laser", "lasers", "", 0, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.ability1) + "/" + c.ability2 + "/" + c.ability3 + " after " +
                 std::to_string(c.numberFire) + " throws");
    laser->setActive(true);  // a held laser from before is put away when no card is a laser
    battle->state.ability1 = c.ability1;
    battle->state.ability2 = c.ability2;
    battle->state.ability3 = c.ability3;
    battle->state.numberFire = c.numberFire;
    paddle->setActiveIndicator();
    EXPECT_TRUE(aim->activeSelf());
    EXPECT_EQ(laser->activeSelf(), c.laserShown);
    if (c.laserShown) {
      EXPECT_EQ(laserPicture(), c.firstPicture ? &beforeThrow : &afterThrow);
    }
  }
}

// Only the aim is put away by setInactiveIndicator; the laser indicator shown by the call before
// it has to survive.
TEST_F(AimIndicator, HidingTheAimLeavesTheLaserAsItIs) {
  battle->state.ability2 = "laser";
  paddle->setActiveIndicator();
  paddle->setInactiveIndicator();
  EXPECT_FALSE(aim->activeSelf());
  EXPECT_TRUE(laser->activeSelf());
}

}  // namespace
