#include "playfield/paddle_script.h"

#include "engine/render/sprite_renderer.h"

namespace playfield {

void PaddleScript::start() { link(); }

BattleLink* PaddleScript::link() {
  if (!link_) link_ = gameObject().scene().findObjectOfType<BattleLink>();
  return link_.get();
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

vel::Routine PaddleScript::setControllWithDelay() {
  co_await vel::waitSeconds(0.3);
  isControlable = true;
  setActiveIndicator();
}

}  // namespace playfield
