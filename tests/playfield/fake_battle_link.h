#pragma once
// A stand-in for the battle controller in actor tests: it keeps the shared state and
// the skill snapshot the test sets, and writes every service call with its arguments
// ("UpdateLives(-2)", "playBurn()") into `calls`. Place it in the scene, where the
// actors find it as playfield::BattleLink:
//
//   auto& battle = scene.createObject("GameManager").addComponent<FakeBattleLink>();
//   battle.state.gameEnable = true;
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "playfield/battle_link.h"

class FakeBattleLink : public vel::Behaviour, public playfield::BattleLink {
 public:
  playfield::BattleState state;
  SkillData skills;
  std::vector<std::string> calls;
  // What the lookups answer.
  int32_t chestGrade = 1;
  vel::Colour explodeColour = vel::Colour::white();
  vel::SpriteRef attackSprite = nullptr;

  playfield::BattleState& battle() override { return state; }
  const SkillData& skillSnapshot() const override { return skills; }

  void UpdateLives(int32_t change) override { add("UpdateLives", std::to_string(change)); }
  void UpdateGold(int32_t golds) override { add("UpdateGold", std::to_string(golds)); }
  void UpdateExp(int32_t exp) override { add("UpdateExp", std::to_string(exp)); }
  void UpdateGem(int32_t gem) override { add("UpdateGem", std::to_string(gem)); }
  void updateGetItemID(int32_t itemID) override { add("updateGetItemID", std::to_string(itemID)); }
  int32_t getDropItemfromChest(std::string_view brickID) override {
    add("getDropItemfromChest", std::string(brickID));
    return chestGrade;
  }
  void respawnSkillIcon(std::string_view skilltype) override { add("respawnSkillIcon", std::string(skilltype)); }
  void showDamageMiss() override { add("showDamageMiss"); }
  void cameraShaked() override { add("cameraShaked"); }
  vel::Colour getBrickExplodeColor(std::string_view brickID) override {
    add("getBrickExplodeColor", std::string(brickID));
    return explodeColour;
  }
  vel::SpriteRef getAttackMonster(std::string_view monster) override {
    add("getAttackMonster", std::string(monster));
    return attackSprite;
  }
  void UpdateNumberOfBricks() override { add("UpdateNumberOfBricks"); }
  void gameOverBossDefeat() override { add("gameOverBossDefeat"); }
  void hideTutorialThrowBall() override { add("hideTutorialThrowBall"); }
  void playBounceBrick() override { add("playBounceBrick"); }
  void playBounceMonster() override { add("playBounceMonster"); }
  void playDestroyBrick() override { add("playDestroyBrick"); }
  void playDestroyMonster() override { add("playDestroyMonster"); }
  void playBurn() override { add("playBurn"); }
  void playGetItemSoul() override { add("playGetItemSoul"); }
  void playMonsterAttack() override { add("playMonsterAttack"); }

 private:
  void add(std::string name, std::string args = {}) { calls.push_back(name + "(" + args + ")"); }
};
