#pragma once
// What destroying a brick pays and drops, for every destroyer: the loot by brick id (a
// chest's item, an event box's gold, gem or item, an ordinary brick's gold, life and
// event shards), "Brick Regeneration" where the destroyer rolls it, the burst, then the
// brick removed and the level-clear test asked for once. The destroyers differ a little
// (the variant table in brick_drop_rule.cpp); each passes its own templates.
//
//   BrickDropRule::destroyAndDrop(brick, BrickDestroyer::Laser, laserTemplates, *link, vel::gameDraws());
//
// The sounds and the damage number stay with the destroyer.
#include <cstdint>

#include "engine/base/draw_source.h"
#include "engine/core/templates.h"
#include "playfield/battle_link.h"

namespace playfield {

class BrickScript;

enum class BrickDestroyer { MainBall, PetShot, ShadowBall, Laser, Burning };

// The destroyer's templates; a null one is simply not shown.
struct BrickDropTemplates {
  vel::TemplateRef explosion;  // the burst, 1 s
  vel::TemplateRef dropCoin;   // the coin effect where gold was paid, 1.5 s
  vel::TemplateRef dropItem;   // the chest's item display, int "grade", 3 s
  vel::TemplateRef dropLife;   // the falling life pickup
  // The main ball's event-box drops (the others treat event boxes as ordinary bricks).
  vel::TemplateRef dropEventGold;
  vel::TemplateRef dropEventGem;
  vel::TemplateRef dropEventItem;
  vel::TemplateRef smokeEffect;  // where an event box broke, 0.5 s
};

namespace BrickDropRule {

inline constexpr double kCoinSeconds = 1.5;
inline constexpr double kChestDisplaySeconds = 3;
inline constexpr double kExplosionSeconds = 1;
inline constexpr double kSmokeSeconds = 0.5;
// An event box pays its item for certain at this many rolls since the last item.
inline constexpr int32_t kEventBoxPity = 50;

// Pays and removes the brick as `who` destroyed it. `regenerationCounter` is the pity
// counter of "Brick Regeneration" for the destroyers that roll it (the main ball and the
// pet shot share the ball's); the others pass none. A brick already taken (marked for
// destruction) is refused: nothing is paid twice, and the result is false.
bool destroyAndDrop(BrickScript& brick, BrickDestroyer who, const BrickDropTemplates& templates,
                    BattleLink& battle, vel::DrawSource& draws, int32_t* regenerationCounter = nullptr);

}  // namespace BrickDropRule
}  // namespace playfield
