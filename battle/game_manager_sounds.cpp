// The sound effects the actors ask for: each plays its source once from its start.
#include "battle/game_manager.h"

void GameManager::playBounceBrick() { playSource(audioBounceBrick); }
void GameManager::playBounceMonster() { playSource(audioBounceMonster); }
void GameManager::playDestroyBrick() { playSource(audioDestroyBrick); }
void GameManager::playDestroyMonster() { playSource(audioDestroyMonster); }
void GameManager::playBurn() { playSource(audioBurn); }
void GameManager::playGetItemSoul() { playSource(audioGetItemSoul); }
void GameManager::playMonsterAttack() { playSource(audioMonsterAttack); }
