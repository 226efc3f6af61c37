#pragma once
// A small playfield for the paddle's, the ball's and the bricks' tests: the recording
// stand-in for the battle controller, the camera, a paddle with its shield, indicators and
// resting point, the main ball with the content's drop templates, the houses and the
// damage numbers; bricks, monsters and walls are added by each test where it needs them. The ball's draws come from a script
// (an extra, missing or out-of-range draw fails the test), and the data directory and
// preferences are a fresh test's own.
//
//   BallField t;
//   auto& brick = t.brick("stone", 3, {0, 0});
//   t.draws = vel::ScriptedDraws({99, 99});   // the gold and life draws
//   t.fly({0, -0.5f}, {0, 1});
//   t.frames(10);
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "data/battle_sprite_paths.h"
#include "engine/base/draw_source.h"
#include "engine/base/prefs.h"
#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/animator.h"
#include "engine/render/camera.h"
#include "engine/render/input.h"
#include "engine/render/sprite_renderer.h"
#include "playfield/ball_script.h"
#include "playfield/battle_content.h"
#include "playfield/brick_script.h"
#include "playfield/content_builders.h"
#include "playfield/content_paths.h"
#include "playfield/damage_sprite.h"
#include "playfield/monster_script.h"
#include "playfield/paddle_script.h"
#include "tests/data/temp_data_dir.h"
#include "tests/playfield/fake_battle_link.h"

class BallFieldTest : public TempDataDirTest {
 protected:
  void SetUp() override {
    TempDataDirTest::SetUp();
    vel::prefs().close();
  }
  void TearDown() override {
    vel::prefs().close();
    TempDataDirTest::TearDown();
  }
};

struct BallField {
  vel::Engine engine;
  vel::Scene& scene = engine.scene();
  vel::Input& input = engine.service<vel::Input>();
  vel::ScriptedDraws draws{{}};
  FakeBattleLink* battle = nullptr;
  playfield::PaddleScript* paddle = nullptr;
  playfield::BallScript* ball = nullptr;
  vel::RigidBody* body = nullptr;
  vel::GameObject* indicator = nullptr;
  vel::GameObject* laserIndicator = nullptr;
  vel::Camera* camera = nullptr;
  vel::Animator* houses = nullptr;
  DamageSprite* numbers = nullptr;

  static constexpr float kPaddleY = -3.6f;
  static constexpr float kBallRadius = 0.12f;

  // The skills are the battle's snapshot from the start (the ball reads some at start-up).
  explicit BallField(const SkillData& skills = {}) {
    playfield::battleContent();  // registers the content's templates
    {
      vel::Scene::Batch batch(scene);
      auto& cam = scene.createObject("Main Camera");
      cam.setTag("MainCamera");
      cam.transform().setPosition({0, 0, -10});
      camera = &cam.addComponent<vel::Camera>();
      camera->orthographicSize = 4.8f;
      battle = &scene.createObject("GameManager").addComponent<FakeBattleLink>();
      battle->skills = skills;
      battle->state.gameEnable = true;
      battle->state.damage = 3;
      battle->state.spd = 20;  // flies at 7
      battle->state.stageDamage = 2;
      battle->state.gameLevel = 1;
      auto& numbersObject = scene.createObject("DamageSprite");
      numbers = &numbersObject.addComponent<DamageSprite>();
      for (int32_t n = 1; n <= BattleSpritePaths::kDamageNumberCount; ++n)
        numbers->hitSpriteDamage[static_cast<std::size_t>(n - 1)] =
            vel::sprites().find(BattleSpritePaths::damageNumber(n));

      auto& paddleObject = scene.createObject("paddle");
      paddleObject.transform().setPosition({0, kPaddleY, 0});
      paddle = &paddleObject.addComponent<playfield::PaddleScript>();
      paddle->leftScreenEdge = -2;
      paddle->rightScreenEdge = 2;
      indicator = &scene.createObject("indicator", &paddleObject);
      indicator->setActive(false);
      paddle->indicator = indicator;
      laserIndicator = &scene.createObject("laserIndicator", &paddleObject);
      laserIndicator->setActive(false);
      paddle->laserIndicator = laserIndicator;
      auto& shield = scene.createObject("shield", &paddleObject);
      shield.setTag("paddle");
      shield.addComponent<vel::RigidBody>().setType(vel::BodyType::Kinematic);
      shield.addComponent<vel::BoxCollider>().setSize({1, 0.16f});
      auto& rest = scene.createObject("ballRest", &paddleObject);
      rest.transform().setLocalPosition({0, 0.24f, 0});

      auto& houseObject = scene.createObject("houses");
      houses = &houseObject.addComponent<vel::Animator>();
      houses->setBool("isHit", false);

      auto& ballObject = scene.createObject("ball");
      ballObject.setTag("ball");
      body = &ballObject.addComponent<vel::RigidBody>();
      body->setGravityScale(0);
      body->setBullet(true);
      body->setFixedRotation(true);
      auto& circle = ballObject.addComponent<vel::CircleCollider>();
      circle.setRadius(kBallRadius);
      circle.setBounciness(1);
      circle.setFriction(0);
      circle.setBounceThreshold(0.01f);
      ball = &ballObject.addComponent<playfield::BallScript>();
      ball->draws = &draws;
      ball->paddle = &rest;
      ball->minimumGapForce = 0.1f;
      ball->houseAnimator = houses;
      ball->trail = &scene.createObject("trail", &ballObject);
      ball->ballBlink = &scene.createObject("ballBlink", &ballObject);
      ball->ballBlink->setActive(false);
      namespace Paths = playfield::ContentPaths;
      ball->explosion = vel::findTemplate(Paths::kBrickExplosion);
      ball->dropLife = vel::findTemplate(Paths::kDropLife);
      ball->dropEventGold = vel::findTemplate(Paths::kDropEventGold);
      ball->dropEventGem = vel::findTemplate(Paths::kDropEventGem);
      ball->dropEventItem = vel::findTemplate(Paths::kDropEventItem);
      ball->dropCoin = vel::findTemplate(Paths::kCoinEffect);
      ball->dropItem = vel::findTemplate(Paths::kChestDisplay);
      ball->smokeEffect = vel::findTemplate(Paths::kSmoke);
    }
    engine.step();
    battle->calls.clear();
  }

  void frames(int n) { engine.run(static_cast<std::uint64_t>(n)); }
  // A screen point above a world x (only x counts to the paddle).
  vel::Vec2 screenAt(float worldX) const { return camera->worldToScreenPoint({worldX, kPaddleY, 0}).xy(); }
  float paddleX() const { return paddle->transform().position().x; }
  float aimAngle() const { return indicator->transform().localRotation(); }

  // A brick of the content's kit, built as a layout builds it.
  playfield::BrickScript& brick(std::string id, int32_t hits, vel::Vec2 at, int32_t points = 4) {
    playfield::BrickRecord r;
    r.brickID = std::move(id);
    r.hitsToBreak = hits;
    r.points = points;
    r.hpBar = r.brickID == "christmastree" || r.brickID == "easterBasket";
    r.kit = playfield::battleContent().brickKits.front();
    vel::Scene::Batch batch(scene);
    auto& o = scene.createObject(r.brickID);
    o.transform().setPosition({at.x, at.y, 0});
    playfield::Builders::brick(o, r);
    return *o.getComponent<playfield::BrickScript>();
  }
  playfield::MonsterScript& monster(int32_t hp, vel::Vec2 at, std::string tag = "monster") {
    vel::Scene::Batch batch(scene);
    auto& o = scene.createObject("monster");
    o.setTag(std::move(tag));
    o.transform().setPosition({at.x, at.y, 0});
    o.addComponent<vel::RigidBody>().setType(vel::BodyType::Kinematic);
    o.addComponent<vel::BoxCollider>().setSize({0.4f, 0.4f});
    auto& m = o.addComponent<playfield::MonsterScript>();
    m.maxhp = m.hp = hp;
    return m;
  }
  // A static box of the frame, tagged as named.
  vel::GameObject& wall(std::string tag, vel::Vec2 at, vel::Vec2 size, bool trigger = false) {
    auto& o = scene.createObject(tag);
    o.setTag(tag);
    o.transform().setPosition({at.x, at.y, 0});
    auto& c = o.addComponent<vel::BoxCollider>();
    c.setSize(size);
    c.setTrigger(trigger);
    c.setBounciness(1);
    c.setFriction(0);
    return o;
  }

  // The ball in play from a point, along a direction (at its flight speed from the next frame).
  void fly(vel::Vec2 from, vel::Vec2 direction) {
    ball->inPlay = true;
    ball->speed = 100;
    ball->transform().setPosition({from.x, from.y, 0});
    body->setVelocity(direction * 7);
  }
  // Frames until the ball's next contact call of the controller named `call` (at most `limit`).
  bool until(std::string_view call, int limit = 100) {
    for (int i = 0; i < limit; ++i) {
      for (const auto& c : battle->calls)
        if (c.starts_with(call)) return true;
      engine.step();
    }
    return false;
  }

  // Live objects of this name (the templates' roots take the last part of their path).
  std::vector<vel::GameObject*> named(std::string_view name) const {
    std::vector<vel::GameObject*> out;
    for (const auto& o : scene.objects())
      if (!o->isDestroyed() && o->name() == name) out.push_back(o.get());
    return out;
  }
  // The damage numbers shown, newest last, as the values they picture.
  std::vector<int> damageNumbers() const {
    std::vector<int> out;
    for (vel::GameObject* box : named("damageBox")) {
      auto* r = box->getComponentInChildren<vel::SpriteRenderer>(true);
      for (int n = 1; r && n <= BattleSpritePaths::kDamageNumberCount; ++n)
        if (r->sprite == numbers->hitSpriteDamage[static_cast<std::size_t>(n - 1)]) out.push_back(n);
    }
    return out;
  }
  int count(std::string_view call) const {
    int n = 0;
    for (const auto& c : battle->calls) n += c == call;
    return n;
  }
};
