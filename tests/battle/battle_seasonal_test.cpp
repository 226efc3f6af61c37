// The seasonal objects and monsters of October, November and February: where the battle
// places them on the playfield, with the draw that decides the monster, and the shadow
// they are dressed with.
#include "battle/battle_rules.h"
#include "engine/render/sprite_renderer.h"
#include "playfield/battle_content.h"
#include "playfield/content_builders.h"
#include "playfield/content_paths.h"
#include "tests/battle/battle_scene_fixture.h"
#include "tests/playfield/template_guard.h"

namespace {

using BattleRules::Season;

// Each new level is dealt its cards (seven draws) before the month's draw is made.
std::vector<int> afterDealing(std::vector<int> seasonal) {
  std::vector<int> script(7, 0);
  script.insert(script.end(), seasonal.begin(), seasonal.end());
  return script;
}

class Seasonal : public BattleSceneTest {
 protected:
  // The seasonal objects and monsters standing on the playfield, by template name.
  std::vector<std::string> placed() {
    std::vector<std::string> out;
    for (const char* path :
         {playfield::ContentPaths::kHalloweenObj.data(), playfield::ContentPaths::kChineseObj.data(),
          playfield::ContentPaths::kHalloweenMonster.data(), playfield::ContentPaths::kChineseMonster.data()}) {
      const std::string name = layoutName(path);
      for (const auto& o : scene().objects())
        if (!o->isDestroyed() && o->name() == name && o->parent() == nullptr) out.push_back(name);
    }
    return out;
  }
  // Builds the next level as play would reach it: the last one cleared first.
  void nextLevel(vel::ScriptedDraws& draws) {
    gm().draws = &draws;
    clearLevel();
    gm().gameLevel += 1;
    gm().GenerateLevelNew();
  }
  vel::Vec3 firstMarker(std::string_view tag) { return scene().findWithTag(tag)->transform().position(); }
};

TEST_F(Seasonal, EachMonthPlacesItsObjectsOnTheLevelsItNames) {
  struct Case {
    int month;
    const char* location;
    int32_t step;
    std::vector<int> draws;               // the monster draw of level 2, when one is made
    std::vector<std::string> onLevel[3];  // what stands on levels 1, 2 and 3
  };
  const Case cases[] = {
      {10, "grassland", 5, {49}, {{"halloweenObj"}, {"halloweenMonster"}, {"halloweenObj"}}},
      {11, "cave", 4, {50}, {{"halloweenObj"}, {"halloweenMonster"}, {"halloweenObj"}}},
      {2, "river", 5, {51}, {{"chineseObj"}, {}, {"chineseObj"}}},
      {2, "forest", 5, {1}, {{"chineseObj"}, {"chineseMonster"}, {"chineseObj"}}},
      // October's object may come to "metal" on level 3; nothing else there.
      {10, "metal", 5, {}, {{}, {}, {"halloweenObj"}}},
      {11, "metal", 5, {}, {{}, {}, {}}},
      {2, "metal", 5, {}, {{}, {}, {}}},
      // Only above tutorial step 3, and only in the three months.
      {10, "grassland", 3, {}, {{}, {}, {}}},
      {12, "grassland", 5, {}, {{}, {}, {}}},
      {9, "snow", 5, {}, {{}, {}, {}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.month) + " " + c.location + " step " + std::to_string(c.step));
    load({.tutorialSeq = c.step, .location = c.location, .stage = 3, .month = c.month});
    EXPECT_EQ(placed(), c.onLevel[0]);
    vel::ScriptedDraws level2(afterDealing(c.draws));
    nextLevel(level2);
    EXPECT_EQ(placed(), c.onLevel[1]);
    vel::ScriptedDraws level3(afterDealing({}));
    nextLevel(level3);
    EXPECT_EQ(placed(), c.onLevel[2]);
    EXPECT_EQ(level2.unused() + level3.unused(), 0u);
    for (std::size_t i = 7; i < level2.ranges().size(); ++i)
      EXPECT_EQ(level2.ranges()[i], (std::pair<int, int>{1, 101}));
  }
}

TEST_F(Seasonal, AnObjectStandsFreeAtTheFirstMarkerAndTakesTheHerosShadow) {
  GameManager& gm = load({.location = "desert", .stage = 2, .month = 2});
  const vel::Vec3 marker = firstMarker("eventObjectPos");
  vel::GameObject* lantern = scene().find("chineseObj");
  ASSERT_NE(lantern, nullptr);
  EXPECT_EQ(lantern->parent(), nullptr) << "not part of the layout: it outlives the level's root";
  EXPECT_EQ(lantern->transform().position(), marker);
  EXPECT_EQ(lantern->tag(), "brick");
  vel::GameObject* shadow = scene().findWithTag("monsterShadow");
  ASSERT_NE(shadow, nullptr);
  EXPECT_EQ(shadow->parent(), lantern);
  const vel::SpriteRef heroShadow = gm.gl->charShadow->getComponent<vel::SpriteRenderer>()->sprite;
  ASSERT_NE(heroShadow, nullptr);
  EXPECT_EQ(heroShadow->path, "Sprite/Battle/playerShadow_DESERT");
  EXPECT_EQ(shadow->getComponent<vel::SpriteRenderer>()->sprite, heroShadow);

  vel::ScriptedDraws draws(afterDealing({50}));
  nextLevel(draws);
  vel::GameObject* monster = scene().find("chineseMonster");
  ASSERT_NE(monster, nullptr);
  EXPECT_EQ(monster->transform().position(), firstMarker("rareMonPos"));
  EXPECT_EQ(scene().findWithTag("monsterShadow")->getComponent<vel::SpriteRenderer>()->sprite, heroShadow);
  EXPECT_EQ(gm.numberOfBricks, scene().countWithTag("brick"));
}

TEST_F(Seasonal, ALayoutWithoutTheMarkerGetsNothingButItsOwnLevel) {
  playfield::battleContent();  // registered first, so the guard puts it back
  TemplateRegistryGuard guard;
  // Levels 2 and 3 of this stage hold nothing but a brick.
  for (int level : {1, 2}) {
    const std::string path = playfield::LevelTables::layoutPath("grassland", 7, level);
    vel::registerTemplate(path, vel::makeTemplate(layoutName(path), [](vel::GameObject& root) {
                            root.setTag("stageLevel");
                            auto& brick = root.scene().createObject("stone", &root);
                            playfield::Builders::brick(brick, *playfield::battleContent().findBrickKind("stone"));
                          }));
  }
  GameManager& gm = load({.location = "grassland", .stage = 7, .month = 10});
  vel::ScriptedDraws level2(afterDealing({20}));  // the draw is made; there is nowhere to put the monster
  nextLevel(level2);
  vel::ScriptedDraws level3(afterDealing({}));
  nextLevel(level3);
  EXPECT_EQ(placed(), std::vector<std::string>{});
  EXPECT_EQ(level2.unused() + level3.unused(), 0u);
  EXPECT_EQ(gm.numberOfBricks, 1);
  EXPECT_EQ(gm.currentLevelIndex, 2);
}

}  // namespace
