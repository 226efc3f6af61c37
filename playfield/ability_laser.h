#pragma once
// The laser of the "laser" card: on the level's first throw a beam fires from the paddle
// for one second, at the strength of the number of card slots holding "laser" (1..3),
// and destroys outright every brick it touches, paying it by the drop rule. Monsters,
// walls, the balls and everything else pass untouched.
//
// The object is the beam's anchor: a kinematic body whose children are the three beams,
// one trigger box per strength, each switched on only while its strength fires.
#include <array>
#include <cstdint>

#include "engine/base/draw_source.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/routine.h"
#include "engine/core/templates.h"
#include "engine/render/animator.h"
#include "engine/render/audio.h"
#include "playfield/battle_link.h"
#include "playfield/content_records.h"

namespace playfield {

class BrickScript;

class AbilityLaser : public vel::Behaviour {
 public:
  vel::GameObject* laserPos = nullptr;  // the beam's anchor, moved to the paddle when it fires
  vel::GameObject* paddle = nullptr;    // the paddle, where the beam starts
  vel::Animator* animatorLaser = nullptr;  // bools "FireLaser", "FireLaser2", "FireLaser3"
  vel::AudioSource* audioLaser = nullptr;
  int32_t laserLevel = 0;  // strength of the current shot: card slots holding "laser"
  vel::TemplateRef explosion;
  vel::TemplateRef dropCoin;
  vel::TemplateRef dropLife;
  vel::TemplateRef dropItem;
  // The beam of each strength 1..3 (the reach the animation gives it).
  std::array<vel::GameObject*, 3> beams{};

  // Where the drop rule takes its draws: the game stream in play.
  vel::DrawSource* draws = &vel::gameDraws();

  static constexpr double kBeamSeconds = 1;

  void start() override;
  void onTriggerEnter(vel::Collider& other) override;

  // Fires the beam at the strength of the cards held; it ends a second later.
  void fireLaser();
  // The laser sound's volume from the sound setting.
  void setVolumeSound();

  // The animation bool of a strength 1..3; "" for any other.
  static std::string_view strengthBool(int32_t level);

 private:
  BattleLink* link();
  void showStrength(int32_t level, bool on);
  vel::Routine hideLaser();
  void brickHit(BrickScript& brick, BattleLink& battle);

  vel::ComponentRef<BattleLink> link_;
};

// Under the laser's anchor: the three beams, each a switched-off trigger box over its
// strength's area, and the effect templates the brick rule drops.
void buildLaserBeams(AbilityLaser& laser, vel::GameObject& anchor, const std::array<BoxArea, 3>& reach);

}  // namespace playfield
