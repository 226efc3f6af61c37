#pragma once
// How the playfield actors reach the battle: the state they read (and the few fields
// they write), the battle's skill snapshot and the services they call. The battle
// controller implements it; an actor finds it when it starts,
//
//   link_ = gameObject().scene().findObjectOfType<playfield::BattleLink>();
//   if (link_->battle().gameEnable && !link_->battle().gameOver) ...
//
// and an actor's tests put a recording fake in its place (tests/playfield/).
#include <cstdint>
#include <string>
#include <string_view>

#include "data/records.h"
#include "engine/render/colour.h"
#include "engine/render/sprite_registry.h"

namespace playfield {

// The battle's shared state, under the controller's own field names.
struct BattleState {
  std::string gameLocation;  // the location key of this battle
  int32_t gameStage = 0;     // stage 1..20 within the location
  int32_t gameLevel = 0;     // level 1..3 within the stage
  int32_t stageDamage = 0;   // the stage's damage unit: a fallen ball, burns, extra lives
  int32_t damage = 1;        // the hero's damage per hit
  int32_t spd = 0;           // the hero's speed: how fast the balls fly
  int32_t def = 0;           // the hero's defence, taken off monster shots
  float speed = 100;         // the balls' launch force
  int32_t numberFire = 0;    // throws since the card popup last opened; the balls raise it
  std::string ability1;      // the cards taken for level index 0, 1 and 2
  std::string ability2;
  std::string ability3;
  bool gameEnable = false;                       // play runs: the actors act only while it is set
  bool gameOver = false;                         // the battle's run is over
  bool isShadow = false;                         // the shadow ball flies with the main ball (the ball sets it)
  bool isInvincible = false;                     // the shield's aura is up (the shield sets it)
  int32_t totalShard = 0;                        // event shards collected in this battle (the actors raise it)
  vel::SpriteRef hitSpriteDamageKill = nullptr;  // the kill picture
  vel::SpriteRef hpBar100 = nullptr;             // the HP-bar pictures, full to a tenth
  vel::SpriteRef hpBar80 = nullptr;
  vel::SpriteRef hpBar70 = nullptr;
  vel::SpriteRef hpBar60 = nullptr;
  vel::SpriteRef hpBar50 = nullptr;
  vel::SpriteRef hpBar40 = nullptr;
  vel::SpriteRef hpBar30 = nullptr;
  vel::SpriteRef hpBar20 = nullptr;
  vel::SpriteRef hpBar10 = nullptr;

  // How many of the three card slots hold this card ("fire": how strongly things burn).
  int32_t cardsHeld(std::string_view card) const {
    return (ability1 == card ? 1 : 0) + (ability2 == card ? 1 : 0) + (ability3 == card ? 1 : 0);
  }
};

class BattleLink {
 public:
  virtual ~BattleLink() = default;

  // The shared state; actors write only the fields their own rules name.
  virtual BattleState& battle() = 0;
  // The skill record as it stood when the battle started (skills do not change inside
  // a battle, so no actor reads the file during play).
  virtual const SkillData& skillSnapshot() const = 0;

  // Hit points (the final signed change, defence applied), earnings and finds.
  virtual void UpdateLives(int32_t changeInLives) = 0;
  virtual void UpdateGold(int32_t golds) = 0;
  virtual void UpdateExp(int32_t exp) = 0;
  virtual void UpdateGem(int32_t gem) = 0;
  virtual void updateGetItemID(int32_t itemID) = 0;
  // Pays a destroyed chest's item and returns its grade, 1..5.
  virtual int32_t getDropItemfromChest(std::string_view brickID) = 0;

  // Effects and lookups.
  virtual void respawnSkillIcon(std::string_view skilltype) = 0;
  virtual void showDamageMiss() = 0;
  virtual void cameraShaked() = 0;
  virtual vel::Colour getBrickExplodeColor(std::string_view brickID) = 0;
  virtual vel::SpriteRef getAttackMonster(std::string_view monster) = 0;

  // The battle's flow: the level-clear test one second later, a boss's end, the throw.
  virtual void UpdateNumberOfBricks() = 0;
  virtual void gameOverBossDefeat() = 0;
  virtual void hideTutorialThrowBall() = 0;

  // Sound effects, each played once from its start.
  virtual void playBounceBrick() = 0;
  virtual void playBounceMonster() = 0;
  virtual void playDestroyBrick() = 0;
  virtual void playDestroyMonster() = 0;
  virtual void playBurn() = 0;
  virtual void playGetItemSoul() = 0;
  virtual void playMonsterAttack() = 0;
};

}  // namespace playfield
