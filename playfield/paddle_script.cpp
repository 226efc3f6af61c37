#include "playfield/paddle_script.h"

#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "engine/render/input.h"
#include "engine/render/sprite_renderer.h"
#include "playfield/ball_script.h"

namespace playfield {
namespace {

constexpr double kControlDelay = 0.3;
constexpr float kTouchDepth = 5;  // the depth a touch is taken to the world at
// The swing turns around inside these bounds (strict), a step past them at most.
constexpr float kLeftTurnFrom = 75, kLeftTurnTo = 200;
constexpr float kRightTurnFrom = 200, kRightTurnTo = 285;

}  // namespace

void PaddleScript::start() {
  link();
  ball();
}

BattleLink* PaddleScript::link() {
  if (!link_) link_ = gameObject().scene().findObjectOfType<BattleLink>();
  return link_.get();
}

BallScript* PaddleScript::ball() {
  if (!ball_) ball_ = gameObject().scene().findObjectOfType<BallScript>();
  return ball_.get();
}

void PaddleScript::update() {
  BattleLink* battle = link();
  if ((battle && battle->battle().gameOver) || !isControlable) return;
  swing(static_cast<float>(gameObject().scene().engine().deltaTime()));

  const vel::Input& input = gameObject().scene().engine().service<vel::Input>();
  if (input.touchCount() == 0) return;
  const vel::Touch& touch = input.touch(0);
  follow(touch.position);
  if (touch.phase != vel::TouchPhase::Ended) return;
  // The release is the throw gesture; the ball decides whether it counts, and the
  // indicators go at every release all the same.
  if (BallScript* b = ball()) b->touchLaunchBall();
  if (indicator) indicator->setActive(false);
  if (laserIndicator) laserIndicator->setActive(false);
}

void PaddleScript::swing(float frameSeconds) {
  if (!indicator) return;
  vel::Transform& aim = indicator->transform();
  curRot = aim.localRotation();
  // The turn-around is tested before the step, so the angle may pass a bound by one step.
  if (curRot > kLeftTurnFrom && curRot < kLeftTurnTo && IndicatorDirrection == "left")
    IndicatorDirrection = "right";
  else if (curRot > kRightTurnFrom && curRot < kRightTurnTo && IndicatorDirrection == "right")
    IndicatorDirrection = "left";
  const float step = 2 * degreesPerSec * frameSeconds;
  if (IndicatorDirrection == "left") aim.setLocalRotation(curRot + step);
  if (IndicatorDirrection == "right") aim.setLocalRotation(curRot - step);
}

void PaddleScript::follow(const vel::Vec2& screenPoint) {
  const vel::Camera* camera = vel::Camera::main();
  if (!camera) return;
  const float x = camera->screenToWorldPoint({screenPoint.x, screenPoint.y, kTouchDepth}).x;
  vel::Transform& t = transform();
  vel::Vec3 at = t.position();
  at.x = x;
  if (at.x <= leftScreenEdge)
    at.x = leftScreenEdge;
  else if (at.x >= rightScreenEdge)
    at.x = rightScreenEdge;
  t.setPosition(at);
}

void PaddleScript::setActiveIndicator() {
  if (indicator) indicator->setActive(true);
  if (!laserIndicator) return;
  BattleLink* battle = link();
  const bool laser = battle && (battle->battle().ability1 == "laser" || battle->battle().ability2 == "laser" ||
                                battle->battle().ability3 == "laser");
  laserIndicator->setActive(laser);
  if (!laser) return;
  if (auto* look = laserIndicator->getComponent<vel::SpriteRenderer>())
    look->sprite = battle->battle().numberFire == 0 ? laserx1 : laserx0;
}

void PaddleScript::setInactiveIndicator() {
  if (indicator) indicator->setActive(false);
}

void PaddleScript::setControllableIndicatorWithDelay() { startRoutine(setControllWithDelay()); }

vel::Routine PaddleScript::setControllWithDelay() { return handBackControl(kControlDelay, true); }

void PaddleScript::regainControl() { startRoutine(handBackControl(0, false)); }

bool PaddleScript::playRuns() {
  BattleLink* battle = link();
  return battle && battle->battle().gameEnable && !battle->battle().gameOver;
}

vel::Routine PaddleScript::handBackControl(double delay, bool showIndicator) {
  if (delay > 0) co_await vel::waitSeconds(delay);
  // A pause taken meanwhile keeps the paddle still until play goes on; a level change or
  // the battle's end keeps it still for good (the next start of play hands it back).
  for (BallScript* b = ball(); b && b->isPause && !playRuns(); b = ball()) {
    BattleLink* battle = link();
    if (battle && battle->battle().gameOver) break;
    co_await vel::nextFrame();
  }
  if (!playRuns()) co_return;
  isControlable = true;
  if (showIndicator) setActiveIndicator();
}

void PaddleScript::clickChangeDirrection() {
  // The extra balls of the multi-ball mode are not in the scene: the main ball is asked alone.
  if (BallScript* b = ball()) b->touchLaunchBall();
}

}  // namespace playfield
