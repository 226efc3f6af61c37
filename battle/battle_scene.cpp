// The battle scene's builder and its world: the camera placed by the content's scene
// geometry, the level engine with the terrain, the frame of the playfield, the paddle
// with the hero, the two balls, the decorations and the effects' pictures.
#include "battle/battle_scene.h"

#include <string>

#include "battle/battle_scene_parts.h"
#include "data/battle_sprite_paths.h"
#include "data/item_master_data.h"
#include "data/item_sprite_paths.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/particles.h"
#include "engine/render/sprite_renderer.h"
#include "playfield/battle_content.h"
#include "playfield/camera_script.h"
#include "playfield/content_builders.h"
#include "playfield/content_paths.h"
#include "playfield/content_sprites.h"
#include "playfield/level_tables.h"
#include "playfield/rare_monster_table.h"
#include "services/service_objects.h"

namespace BattleScene {
namespace {

namespace Tables = playfield::LevelTables;
using playfield::BoxArea;
using playfield::SceneGeometry;

// Sorting orders below and beside the content's (content_builders.h).
constexpr int kTerrainOrder = -10;
constexpr int kTerrainShadowOrder = -9;
constexpr int kDecorationOrder = 0;
constexpr int kFrameOrder = 1;
constexpr int kHeroOrder = 3;
constexpr int kPaddleOrder = 4;
constexpr int kBallOrder = 4;
constexpr float kTrackVolume = 0.8f;  // the battle tracks' volume in the scene

vel::SpriteRef sprite(std::string_view path) { return vel::sprites().find(path); }

vel::SpriteRenderer& look(vel::GameObject& o, vel::SpriteRef picture, vel::Vec2 size, int order) {
  auto& r = o.addComponent<vel::SpriteRenderer>();
  r.sprite = picture;
  r.size = size;
  r.sortingOrder = order;
  return r;
}

vel::GameObject& placed(vel::Scene& s, std::string name, vel::Vec2 at, vel::GameObject* parent = nullptr) {
  auto& o = s.createObject(std::move(name), parent);
  o.transform().setLocalPosition({at.x, at.y, 0});
  return o;
}

// A part of the frame: a static box where the geometry puts it, tagged by its name.
vel::GameObject& frameBox(vel::Scene& s, std::string name, const BoxArea& box, bool trigger, std::string_view picture) {
  auto& o = placed(s, name, box.center);
  o.setTag(name);
  auto& c = o.addComponent<vel::BoxCollider>();
  c.setSize(box.size);
  c.setTrigger(trigger);
  c.setBounciness(1);
  c.setFriction(0);
  if (!picture.empty()) look(o, sprite(picture), box.size, kFrameOrder);
  return o;
}

void buildCamera(vel::Scene& s, GameManager& gm, const SceneGeometry& g) {
  auto& cam = s.createObject("Main Camera");
  cam.setTag("MainCamera");
  cam.transform().setPosition(g.cameraPosition);
  cam.addComponent<vel::Camera>().orthographicSize = g.orthographicSize;
  gm.cameraShake = &cam.addComponent<CameraScript>();
}

// The terrain: the ground behind the playfield, the ground below the paddle and the
// strip above the upper wall, each with its shadow; the level engine dresses them by
// their tags. The twelve environment decorations wait hidden until one is chosen.
void buildLevelEngine(vel::Scene& s, const SceneGeometry& g, vel::GameObject& charShadow) {
  auto& engineObject = s.createObject("GameLevelEngine");
  auto& gl = engineObject.addComponent<playfield::GameLevelEngine>();
  for (int set = 0; set < Tables::kTerrainSetCount; ++set)
    for (int slot = 0; slot < Tables::kTerrainSlotCount; ++slot)
      gl.setTerrainSprite(set, slot, sprite(playfield::ContentSprites::terrainSprite(set, slot)));
  gl.charShadow = vel::ObjectRef(&charShadow);

  const BoxArea field = g.field();
  const float groundTop = g.paddleZoneTop;
  const float screenBottom = -g.playfieldSize.y / 2;
  const BoxArea areas[3] = {
      {{0, 0}, g.playfieldSize},
      {{0, (groundTop + screenBottom) / 2}, {g.playfieldSize.x, groundTop - screenBottom}},
      {{0, (field.top() + g.playfieldSize.y / 2) / 2}, {g.playfieldSize.x, g.playfieldSize.y / 2 - field.top()}},
  };
  for (int i = 0; i < 3; ++i) {
    const std::string ground(Tables::kTerrainSlots[i]);
    const std::string shadow(Tables::kTerrainSlots[i + 3]);
    auto& o = placed(s, ground, areas[i].center);
    o.setTag(ground);
    look(o, nullptr, areas[i].size, kTerrainOrder);
    auto& sh = placed(s, shadow, {areas[i].center.x, areas[i].top() - 0.05f});
    sh.setTag(shadow);
    look(sh, nullptr, {areas[i].size.x, 0.1f}, kTerrainShadowOrder);
  }
  for (std::string_view name : Tables::kEnvironmentObjects) {
    auto& env = s.createObject(std::string(name));
    env.setActive(false);
    gl.setEnvironment(name, &env);
  }
}

void buildFrame(vel::Scene& s, GameManager& gm, const SceneGeometry& g) {
  frameBox(s, "wallMainLeft", g.wallMainLeft, false, BattleSpritePaths::kWallSide);
  frameBox(s, "wallMainRight", g.wallMainRight, false, BattleSpritePaths::kWallSide);
  frameBox(s, "wallMainUpper", g.wallMainUpper, false, BattleSpritePaths::kWallTop);
  frameBox(s, "wallUpper", g.wallUpper, true, "");
  frameBox(s, "bottom", g.bottom, true, "");
  frameBox(s, "leftShield", g.leftShield, false, BattleSpritePaths::kSideShield);
  frameBox(s, "rightShield", g.rightShield, false, BattleSpritePaths::kSideShield);

  // The houses at the bottom, which the ball's fall shakes ("isHit"), and the bubble.
  auto& houses = placed(s, "houses", g.house);
  look(houses, sprite(BattleSpritePaths::kHouse), {1.2f, 0.5f}, kDecorationOrder);
  houses.addComponent<vel::Animator>().setBool("isHit", false);
  gm.houses = &houses;
  auto& bubble = placed(s, "bubble", {0, 0});
  look(bubble, sprite(BattleSpritePaths::kBubble), {4, 4}, kDecorationOrder);
  bubble.setActive(false);
  gm.bubble = &bubble;
}

// The paddle with the shield (its child, tagged "paddle": a kinematic box that follows
// the paddle), the point where the resting ball sits, the aim and laser indicators above
// it, the hero with his shadow behind it and the point where his skill icons appear;
// returns the shadow for the level engine.
vel::GameObject& buildPaddle(vel::Scene& s, GameManager& gm, const SceneGeometry& g) {
  auto& paddleObject = placed(s, "paddle", {0, g.paddleY});
  auto& paddle = paddleObject.addComponent<playfield::PaddleScript>();
  paddle.leftScreenEdge = g.paddleLeftEdge;
  paddle.rightScreenEdge = g.paddleRightEdge;

  auto& shieldObject = placed(s, "shield", {0, 0}, &paddleObject);
  shieldObject.setTag("paddle");
  auto& body = shieldObject.addComponent<vel::RigidBody>();
  body.setType(vel::BodyType::Kinematic);
  body.setGravityScale(0);
  auto& shield = shieldObject.addComponent<vel::BoxCollider>();
  shield.setSize(g.shieldSize);
  shield.setBounciness(1);
  shield.setFriction(0);
  gm.equipedShield =
      &look(shieldObject, sprite(BattleSpritePaths::kPaddleShield), {g.shieldSize.x, 0.3f}, kPaddleOrder);
  placed(s, "ballRest", g.ballRest, &paddleObject);

  auto& indicator = placed(s, "indicator", {0, 0.6f}, &paddleObject);
  look(indicator, sprite(BattleSpritePaths::kAimIndicator), {0.06f, 0.8f}, kPaddleOrder);
  indicator.setActive(false);
  paddle.indicator = &indicator;
  auto& laser = placed(s, "laserIndicator", {0.35f, 0.6f}, &paddleObject);
  look(laser, sprite(BattleSpritePaths::kLaserBeforeThrow), {0.2f, 0.2f}, kPaddleOrder);
  laser.setActive(false);
  paddle.laserIndicator = &laser;
  paddle.laserx1 = sprite(BattleSpritePaths::kLaserBeforeThrow);
  paddle.laserx0 = sprite(BattleSpritePaths::kLaserAfterThrow);

  // The hero walks in and out as a whole ("isEnter", "isExit"); his body wears the set.
  auto& hero = placed(s, "animatorPaddleChar", g.heroBody.center, &paddleObject);
  auto& heroAnimator = hero.addComponent<vel::Animator>();
  heroAnimator.setBool("isEnter", false);
  heroAnimator.setBool("isExit", false);
  gm.animatorPaddleChar = &heroAnimator;
  auto& heroBody = placed(s, "mainChar", {0, 0}, &hero);
  gm.equipedArmor = &look(heroBody, sprite(ItemSpritePaths::setArmorSpritePath("base")), g.heroBody.size, kHeroOrder);
  gm.animatorChar = &heroBody.addComponent<vel::Animator>();
  gm.animatorChar->setInteger("armorSet", 1);
  gm.mainChar = &heroBody;
  gm.skillPos = &placed(s, "skillPos", {g.heroBody.size.x / 2, g.heroBody.center.y + g.heroBody.size.y}, &paddleObject);
  auto& shadow = placed(s, "charShadow", {g.heroBody.center.x, g.heroBody.bottom()}, &paddleObject);
  look(shadow, nullptr, {g.heroBody.size.x, 0.12f}, kHeroOrder - 1);
  return shadow;
}

vel::GameObject& trailOf(vel::Scene& s, vel::GameObject& ball, std::string name, float radius) {
  auto& trail = placed(s, std::move(name), {0, 0}, &ball);
  auto& streak = trail.addComponent<vel::Trail>();
  streak.width = 2 * radius;
  streak.sortingOrder = kBallOrder - 1;
  trail.setActive(false);
  return trail;
}

// Slower approaches than this still bounce: a ball grazing a wall or a brick reflects.
constexpr float kBallBounceThreshold = 0.01f;
// The balls' collision categories: each meets everything but the other.
constexpr std::uint16_t kMainBallCategory = 0x0002;
constexpr std::uint16_t kShadowBallCategory = 0x0004;

// The main ball resting on the paddle with its drop templates, and the shadow ball beside
// it (its picture stays off until the skill throws it).
void buildBalls(vel::Scene& s, GameManager& gm, const SceneGeometry& g) {
  namespace Paths = playfield::ContentPaths;
  const vel::Vec2 rest{g.ballRest.x, g.paddleY + g.ballRest.y};
  auto& ballObject = placed(s, "ball", rest);
  ballObject.setTag("ball");
  auto& body = ballObject.addComponent<vel::RigidBody>();
  body.setMass(1);
  body.setGravityScale(0);
  body.setBullet(true);
  body.setFixedRotation(true);
  auto& circle = ballObject.addComponent<vel::CircleCollider>();
  circle.setRadius(g.ballRadius);
  circle.setBounciness(1);
  circle.setFriction(0);
  circle.setBounceThreshold(kBallBounceThreshold);
  const vel::Vec2 ballSize{2 * g.ballRadius, 2 * g.ballRadius};
  gm.equipedBall = &look(ballObject, sprite(BattleSpritePaths::kBall), ballSize, kBallOrder);
  // BallScript updates after PaddleScript (its execution order): a release throws in the
  // frame of the release, along the angle the paddle read in that frame.
  auto& ball = ballObject.addComponent<playfield::BallScript>();
  ball.minimumGapForce = g.minimumGapForce;
  ball.paddle = s.find("ballRest");
  ball.trail = &trailOf(s, ballObject, "trail", g.ballRadius);
  auto& blink = placed(s, "ballBlink", {0, 0}, &ballObject);
  look(blink, sprite(BattleSpritePaths::kBall), {3 * g.ballRadius, 3 * g.ballRadius}, kBallOrder - 1).colour =
      vel::Colour{1, 0.9f, 0.3f, 0.6f};
  blink.setActive(false);
  ball.ballBlink = &blink;
  ball.houseAnimator = gm.houses ? gm.houses->getComponent<vel::Animator>() : nullptr;
  ball.explosion = vel::findTemplate(Paths::kBrickExplosion);
  ball.dropLife = vel::findTemplate(Paths::kDropLife);
  ball.dropEventGold = vel::findTemplate(Paths::kDropEventGold);
  ball.dropEventGem = vel::findTemplate(Paths::kDropEventGem);
  ball.dropEventItem = vel::findTemplate(Paths::kDropEventItem);
  ball.dropCoin = vel::findTemplate(Paths::kCoinEffect);
  ball.dropItem = vel::findTemplate(Paths::kChestDisplay);
  ball.smokeEffect = vel::findTemplate(Paths::kSmoke);

  auto& shadowObject = placed(s, "ballShadow", {rest.x + 0.2f, rest.y});
  shadowObject.setTag("ballShadow");
  auto& shadowBody = shadowObject.addComponent<vel::RigidBody>();
  shadowBody.setMass(1);
  shadowBody.setGravityScale(0);
  shadowBody.setBullet(true);
  auto& shadowCircle = shadowObject.addComponent<vel::CircleCollider>();
  shadowCircle.setRadius(g.ballRadius);
  shadowCircle.setBounciness(1);
  shadowCircle.setFriction(0);
  shadowCircle.setBounceThreshold(kBallBounceThreshold);
  // The two balls fly through each other.
  circle.setCategory(kMainBallCategory);
  circle.setMask(static_cast<std::uint16_t>(~kShadowBallCategory));
  shadowCircle.setCategory(kShadowBallCategory);
  shadowCircle.setMask(static_cast<std::uint16_t>(~kMainBallCategory));
  auto& shadow = shadowObject.addComponent<playfield::BallShadowScript>();
  shadow.trail = &trailOf(s, shadowObject, "trailShadow", g.ballRadius);
  shadow.paddle = ball.paddle;
  shadow.minimumGapForce = g.minimumGapForce;
  shadow.explosion = ball.explosion;
  shadow.dropLife = ball.dropLife;
  shadow.dropCoin = ball.dropCoin;
  shadow.dropItem = ball.dropItem;
  gm.equipedBallShadow = &look(shadowObject, sprite(BattleSpritePaths::kBall), ballSize, kBallOrder);
  gm.equipedBallShadow->setEnabled(false);
}

// The numbers, the miss and kill pictures, the skill icons, the monsters' shots and the
// HP bars, with the templates that show them.
void buildEffectPictures(vel::Scene& s, GameManager& gm) {
  auto& damage = s.createObject("DamageSprite").addComponent<DamageSprite>();
  for (int32_t n = 1; n <= BattleSpritePaths::kDamageNumberCount; ++n)
    damage.hitSpriteDamage[static_cast<std::size_t>(n - 1)] = sprite(BattleSpritePaths::damageNumber(n));
  gm.hitSpriteDamageKill = sprite(BattleSpritePaths::kDamageKill);
  gm.hitSpriteDamageMiss = sprite(BattleSpritePaths::kDamageMiss);
  const auto icons = BattleSpritePaths::skillIcons();
  for (std::size_t i = 0; i < icons.size() && i < gm.skillIconSprites.size(); ++i)
    gm.skillIconSprites[i] = sprite(icons[i].path);
  const auto& shots = playfield::ContentSprites::monsterAttackSprites();  // in the order of the shot table
  for (std::size_t i = 0; i < shots.size() && i < gm.monsterAttackSprites.size(); ++i)
    gm.monsterAttackSprites[i] = sprite(shots[i].path);
  gm.damageBox = vel::findTemplate(playfield::ContentPaths::kDamageBox);
  gm.skillIcon = vel::findTemplate(playfield::ContentPaths::kSkillIcon);
  vel::SpriteRef playfield::BattleState::*const hpBars[] = {
      &playfield::BattleState::hpBar100, &playfield::BattleState::hpBar80, &playfield::BattleState::hpBar70,
      &playfield::BattleState::hpBar60,  &playfield::BattleState::hpBar50, &playfield::BattleState::hpBar40,
      &playfield::BattleState::hpBar30,  &playfield::BattleState::hpBar20, &playfield::BattleState::hpBar10};
  const auto& bars = playfield::ContentSprites::hpBarSprites();
  for (std::size_t i = 0; i < bars.size() && i < std::size(hpBars); ++i) gm.*hpBars[i] = sprite(bars[i].path);
}

void buildAudio(vel::Scene& s, GameManager& gm) {
  auto& root = s.createObject("BattleAudio");
  for (const GameManager::SourceField& track : GameManager::battleTracks()) {
    auto& source = s.createObject(std::string(track.name), &root).addComponent<vel::AudioSource>();
    source.clip = std::string(track.name);
    source.loop = true;
    source.setVolume(kTrackVolume);
    gm.*track.field = &source;
  }
  for (const GameManager::SourceField& effect : GameManager::effectSources()) {
    auto& source = s.createObject(std::string(effect.name), &root).addComponent<vel::AudioSource>();
    source.clip = std::string(effect.name);
    gm.*effect.field = &source;
  }
}

// The chest bricks with their pictures by location, the rare monsters and their pictures.
void bindChestsAndRareMonsters(GameManager& gm) {
  namespace Paths = playfield::ContentPaths;
  gm.chestNormal = vel::findTemplate(Paths::kChestNormal);
  gm.chestSilver = vel::findTemplate(Paths::kChestSilver);
  gm.chestGold = vel::findTemplate(Paths::kChestGold);
  for (const auto& picture : playfield::ContentSprites::chestPictures())
    gm.chestPictures[picture.field] = sprite(picture.path);
  for (const auto& picture : playfield::ContentSprites::rarePictures()) gm.rarePictures[picture.field] = sprite(picture.path);
  for (const auto& row : playfield::RareMonsterTable::rows())
    gm.rareTemplates[std::string(row.templateField)] = vel::findTemplate(Paths::rareMonster(row.monsterID));
}

}  // namespace

void buildWorld(vel::Scene& s, GameManager& gm, const SceneGeometry& g) {
  buildCamera(s, gm, g);
  buildFrame(s, gm, g);
  vel::GameObject& charShadow = buildPaddle(s, gm, g);
  buildLevelEngine(s, g, charShadow);
  buildBalls(s, gm, g);
  buildActors(s, gm, g);
  buildEffectPictures(s, gm);
  buildAudio(s, gm);
  gm.layoutOrigin = g.layoutOrigin;
  gm.halloweenObj = vel::findTemplate(playfield::ContentPaths::kHalloweenObj);
  gm.chineseObj = vel::findTemplate(playfield::ContentPaths::kChineseObj);
  gm.halloweenMonster = vel::findTemplate(playfield::ContentPaths::kHalloweenMonster);
  gm.chineseMonster = vel::findTemplate(playfield::ContentPaths::kChineseMonster);
  bindChestsAndRareMonsters(gm);
}

void build(vel::Scene& s) {
  const playfield::BattleContent& content = playfield::battleContent();  // registers the templates
  vel::Scene::Batch batch(s);
  s.createObject("ItemMasterData").addComponent<ItemMasterData>();
  placeAdUnityEngine(s);
  auto& gm = s.createObject("GameManager").addComponent<GameManager>();
  buildWorld(s, gm, content.geometry);
  buildInterface(s, gm);
}

}  // namespace BattleScene
