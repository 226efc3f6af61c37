// The hero's battle stats: computed from the saved player, the equipment worn (the
// owned list, or a weekday-dungeon run's own equipment) and the battle's skill
// snapshot, then shown: the equipment's sprites, the set body, hit points and level.
#include <string>

#include "battle/battle_rules.h"
#include "battle/game_manager.h"
#include "data/pref_keys.h"
#include "data/save_files.h"

void GameManager::setCurrentdata() {
  const PlayerData player = SaveSystem::LoadPlayer();
  const ItemData items = SaveSystem::LoadItemOwn();
  HeroStats::Input in;
  in.location = gameLocation;
  in.player = player;
  in.owned = items.itemOwn;
  in.dungeon = {dungeonEquipBall, dungeonEquipShield, dungeonEquipSoul1, dungeonEquipSoul2};
  in.skills = skills_;
  in.previousMaxhp = maxhp;
  in.previousHp = hp;
  in.firstOfRun = gameStage == 1 && gameLevel == 1;
  in.skipRandom = skipRandom;
  const HeroStats::Result stats = HeroStats::compute(in);

  if (ItemMasterData* sprites = itemMasterData.get()) {
    if (stats.shieldSprite) {
      if (equipedShield) equipedShield->sprite = sprites->getItemSprite(*stats.shieldSprite, "upper");
      if (showEquipedShield) showEquipedShield->sprite = sprites->getItemSprite(*stats.shieldSprite, "icon");
    }
    if (stats.ballSprite) {
      const vel::SpriteRef upper = sprites->getItemSprite(*stats.ballSprite, "upper");
      if (equipedBall) equipedBall->sprite = upper;
      if (equipedBallShadow) equipedBallShadow->sprite = upper;
      if (showEquipedBall) showEquipedBall->sprite = sprites->getItemSprite(*stats.ballSprite, "icon");
    }
    // Without two souls there was no set test: the body stays as it was.
    if (stats.body) {
      if (animatorChar) animatorChar->setInteger("armorSet", stats.body->number);
      const vel::SpriteRef body = sprites->getSetArmorSprite(stats.body->key);
      if (equipedArmor) equipedArmor->sprite = body;
      if (panelEquipedArmorLvup) panelEquipedArmorLvup->sprite = body;
    }
  }

  maxhp = stats.maxhp;
  hp = stats.hp;
  if (stats.skipHeal > 0) {
    isHeal = true;
    UpdateLives(stats.skipHeal);
  }
  atk = stats.atk;
  damage = stats.damage;
  def = stats.def;
  spd = stats.spd;
  level = stats.level;
  if (hpText) hpText->text = std::to_string(hp);
  if (levelText) levelText->text = "Level " + std::to_string(level);

  if (BattleRules::statsCallDealsCards(BattleRules::modeOf(prefInt(PrefKey::tutorialSeq), gameLocation)))
    setAnimationAbility();
}
