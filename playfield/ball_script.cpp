#include "playfield/ball_script.h"

namespace playfield {

void BallScript::start() {
  link();
  shadow_ = gameObject().scene().findObjectOfType<BallShadowScript>();
}

BattleLink* BallScript::link() {
  if (!link_) link_ = gameObject().scene().findObjectOfType<BattleLink>();
  return link_.get();
}

void BallScript::returnFromPause() {
  pushAfterPause(rb_, Ydirection, speed);
  BattleLink* battle = link();
  BallShadowScript* shadow = shadow_.get();
  if (battle && battle->battle().isShadow && shadow) {
    shadow->returnFromPause();
    shadow->isPause = false;
  }
}

void BallScript::checkBreakBallActive() {
  BattleLink* battle = link();
  if (ballBlink && battle && battle->skillSnapshot().skillSPD3 > 0) ballBlink->setActive(true);
}

}  // namespace playfield
