/*
 * Turns a laser shot into destroyed bricks. fireLaser takes the strength from the cards held and
 * switches on that strength's beam and animation bool; hideLaser switches both off after the wait.
 * In between, onTriggerEnter passes standing bricks to brickHit, which pays them through the drop
 * rule. The firing and hiding halves share laserLevel, and showStrength relies on the beams that
 * buildLaserBeams stores.
 */
#include "playfield/ability_laser.h"

#include "data/pref_keys.h"
#include "engine/core/scene.h"
#include "engine/physics/collider.h"
#include "playfield/brick_drop_rule.h"
#include "playfield/brick_script.h"
#include "playfield/content_paths.h"

namespace playfield {
namespace {

// What the beam takes from a brick before it destroys it, whatever was left.
constexpr int32_t kBeamHit = 99;

}  // namespace

std::string_view AbilityLaser::strengthBool(int32_t level) {
  switch (level) {
    case 1:
      return "FireLaser";
    case 2:
      return "FireLaser2";
    case 3:
      return "FireLaser3";
    default:
      return "";
  }
}

BattleLink* AbilityLaser::link() {
  // Looked up on first use and tried again on later calls while nothing is found, so callers must
  // handle null.
  if (!link_) link_ = gameObject().scene().findObjectOfType<BattleLink>();
  return link_.get();
}

void AbilityLaser::start() {
  link();
  setVolumeSound();
}

void AbilityLaser::setVolumeSound() {
  if (audioLaser) audioLaser->setVolume(prefInt(PrefKey::soundEnable) == 1 ? 1.0f : 0.0f);
}

void AbilityLaser::showStrength(int32_t level, bool on) {
  const std::string_view name = strengthBool(level);
  // Also guards the index below: levels 1 to 3 reach beams[0] to beams[2], while 0 or 4 return
  // here.
  if (name.empty()) return;
  if (animatorLaser) animatorLaser->setBool(name, on);
  if (vel::GameObject* beam = beams[static_cast<std::size_t>(level - 1)]) beam->setActive(on);
}

void AbilityLaser::fireLaser() {
  BattleLink* battle = link();
  // The anchor moves before the beam is switched on, so the shot starts at the paddle's present
  // place.
  if (laserPos && paddle) laserPos->transform().setPosition(paddle->transform().position());
  laserLevel = battle ? battle->battle().cardsHeld("laser") : 0;
  showStrength(laserLevel, true);
  if (audioLaser) audioLaser->play();
  startRoutine(hideLaser());
}

vel::Routine AbilityLaser::hideLaser() {
  co_await vel::waitSeconds(kBeamSeconds);
  showStrength(laserLevel, false);
}

void AbilityLaser::onTriggerEnter(vel::Collider& other) {
  if (!other.gameObject().compareTag("brick")) return;
  auto* brick = other.gameObject().getComponent<BrickScript>();
  BattleLink* battle = link();
  if (!brick || !battle || brick->destroyed()) return;
  brickHit(*brick, *battle);
}

void AbilityLaser::brickHit(BrickScript& brick, BattleLink& battle) {
  brick.BreakBrick(kBeamHit);
  // Read before the drop rule takes the brick, because the sound is decided afterwards.
  const bool chest = brick.isChest();
  // The four null templates stand for event gold, event gem, event item and smoke, in the order
  // BallScript::dropTemplates uses.
  if (BrickDropRule::destroyAndDrop(brick, BrickDestroyer::Laser, {explosion, dropCoin, dropItem, dropLife, nullptr, nullptr, nullptr, nullptr}, battle,
                                    *draws) &&
      chest)
    battle.playGetItemSoul();
}

void buildLaserBeams(AbilityLaser& laser, vel::GameObject& anchor, const std::array<BoxArea, 3>& reach) {
  for (std::size_t i = 0; i < laser.beams.size(); ++i) {
    // Index i carries strength i + 1, so beams[0] is "laserBeam1"; showStrength depends on this
    // order.
    auto& beam = anchor.scene().createObject("laserBeam" + std::to_string(i + 1), &anchor);
    beam.transform().setLocalPosition({reach[i].center.x, reach[i].center.y, 0});
    auto& box = beam.addComponent<vel::BoxCollider>();
    box.setSize(reach[i].size);
    box.setTrigger(true);
    beam.setActive(false);
    laser.beams[i] = &beam;
  }
  namespace Paths = ContentPaths;
  laser.explosion = vel::findTemplate(Paths::kBrickExplosion);
  laser.dropCoin = vel::findTemplate(Paths::kCoinEffect);
  laser.dropLife = vel::findTemplate(Paths::kDropLife);
  laser.dropItem = vel::findTemplate(Paths::kChestDisplay);
}

}  // namespace playfield
