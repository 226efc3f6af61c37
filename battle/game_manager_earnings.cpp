// What the actors report and ask for: earnings (kept until the battle pays out), the
// items found, a monster's shot sprite and a brick's burst colour.
#include <string>

#include "battle/game_manager.h"
#include "data/saturating.h"
#include "playfield/brick_colours.h"

void GameManager::UpdateGold(int32_t golds) {
  earnedGold = addSaturated(earnedGold, golds);
  if (goldText) goldText->text = std::to_string(earnedGold);
  playSource(audioGetCoin);
}

void GameManager::UpdateExp(int32_t exp) { earnedExp = addSaturated(earnedExp, exp); }

void GameManager::UpdateGem(int32_t gem) { earnedGem = addSaturated(earnedGem, gem); }

void GameManager::updateGetItemID(int32_t itemID) {
  const ResultSlots::Slots slots = ResultSlots::withFound(resultSlots(), itemID);
  itemIDGet1 = slots[0];
  itemIDGet2 = slots[1];
  itemIDGet3 = slots[2];
  itemIDGet4 = slots[3];
}

vel::SpriteRef GameManager::getAttackMonster(std::string_view monster) {
  return monsterAttackSprites[playfield::MonsterShotSprites::slotFor(monster)];
}

vel::Colour GameManager::getBrickExplodeColor(std::string_view brickID) {
  return playfield::BrickColours::explodeColour(brickID);
}
