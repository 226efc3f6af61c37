#pragma once
// A brick, chest or seasonal object of a layout: its hit points, the hit it plays, its
// damage numbers, the HP bar and gift boxes of the big event bricks, and burning while
// a "fire" card is held. Whatever destroys a brick (a ball, a pet shot, the laser, its
// own fire) pays and removes it through the drop rule (brick_drop_rule.h); the brick
// itself never decides that a hit destroys it. Its template values come from the content
// record it was built from (RecordOf<BrickRecord>), read when it wakes.
#include <cstdint>
#include <string>

#include "engine/base/draw_source.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/templates.h"
#include "playfield/battle_link.h"
#include "playfield/damage_box.h"
#include "playfield/damage_sprite.h"

namespace playfield {

class BrickScript : public vel::Behaviour {
 public:
  std::string brickID;          // the kind of brick: its rules, its loot and its burst colour
  int32_t points = 0;           // gold paid, with a 50 % chance, when it is destroyed
  int32_t maxHitsToBreak = 0;   // hit points at the start (the HP-bar bricks set it at start-up)
  int32_t hitsToBreak = 1;      // hit points left
  vel::TemplateRef damageBox;   // the damage number
  vel::TemplateRef explosion;   // burst of a brick destroyed by fire
  vel::TemplateRef hitExplosion;  // burst of a hit
  vel::TemplateRef dropLife;    // what fire's kill drops and shows: the life pickup,
  vel::TemplateRef dropCoin;    // the coin effect
  vel::TemplateRef dropItem;    // and a chest's item display
  vel::TemplateRef effectBurn;  // the flame attached while it burns
  int32_t burnTime = 0;         // burn ticks since burning last started or was renewed
  float posDamage = 0.1f;       // offset of the next damage number: 0.1, 0.2 or 0.3
  vel::TemplateRef eventGiftBox;  // the Christmas gift box brick
  int32_t gifFlag = 0;          // which event position the next gift box goes to

  // Where fire's kill takes its loot draws: the game stream in play.
  vel::DrawSource* draws = &vel::gameDraws();

  void awake() override;
  void start() override;
  const vel::MethodRegistry& methods() const override;

  // Takes the damage off its hit points and plays the hit; never destroys the brick.
  void BreakBrick(int32_t damage);
  // Shows a damage number at the brick, each one a step further down-left.
  void showDamageBoxBrick(int32_t damage);
  // Starts or renews burning while a "fire" card is held.
  void setCondition();
  // The tree and the basket drop a gift box at the next event position.
  void dropGiftBox();
  // Removes every child object: the flames, and the HP bar with them.
  void destroyBurnEffect();
  // Hides the HP bar (delayed call).
  void hideBoxHPAfterSecond();
  // Ends the hit animation (delayed call).
  void isHitNormal();

  // The big event bricks with an HP bar: "christmastree" and "easterBasket".
  bool hasHpBar() const { return brickID == "christmastree" || brickID == "easterBasket"; }
  // A chest: "chestNormal", "chestSilver" or "chestGold".
  bool isChest() const { return brickID == "chestNormal" || brickID == "chestSilver" || brickID == "chestGold"; }
  // Whether the drop rule has taken the brick (it is marked for destruction).
  bool destroyed() const { return gameObject().isDestroyed(); }

 private:
  BattleLink* link();
  DamageSprite* damageSprite();
  vel::Routine burnCondition();

  vel::ComponentRef<BattleLink> link_;
  vel::ComponentRef<DamageSprite> ds_;
  OffsetCycle damageCycle_;
  vel::ObjectRef hpBar_;  // the first child at start-up, on the HP-bar bricks
};

}  // namespace playfield
