// What the actors report and ask for: earnings (kept until the battle pays out), the
// items found, a monster's shot sprite and a brick's burst colour.
#include <string>

#include "battle/game_manager.h"
#include "data/saturating.h"
#include "engine/base/event_log.h"
#include "playfield/brick_colours.h"

void GameManager::UpdateGold(int32_t golds) {
  earnedGold = addSaturated(earnedGold, golds);
  vel::logEvent("gold", {golds, earnedGold});
  if (goldText) goldText->text = std::to_string(earnedGold);
  playSource(audioGetCoin);
}

void GameManager::UpdateExp(int32_t exp) {
  earnedExp = addSaturated(earnedExp, exp);
  vel::logEvent("exp", {exp, earnedExp});
}

void GameManager::UpdateGem(int32_t gem) {
  earnedGem = addSaturated(earnedGem, gem);
  vel::logEvent("gem", {gem, earnedGem});
}

void GameManager::updateGetItemID(int32_t itemID) {
  const ResultSlots::Slots slots = ResultSlots::withFound(resultSlots(), itemID);
  itemIDGet1 = slots[0];
  itemIDGet2 = slots[1];
  itemIDGet3 = slots[2];
  itemIDGet4 = slots[3];
  vel::logEvent("slots", {itemIDGet1, itemIDGet2, itemIDGet3, itemIDGet4});
}

vel::SpriteRef GameManager::getAttackMonster(std::string_view monster) {
  return monsterAttackSprites[playfield::MonsterShotSprites::slotFor(monster)];
}

vel::Colour GameManager::getBrickExplodeColor(std::string_view brickID) {
  return playfield::BrickColours::explodeColour(brickID);
}
