// The controller's tables of fields: the labels set at wake-up with their text keys,
// the battle tracks and the effect sources. The scene's builder creates and binds the
// objects from the same tables.
#include "battle/game_manager.h"

namespace {

using GM = GameManager;

// Each row joins a label's name, its text key and a pointer to the member that holds it. The
// compiler checks the pointer but not the two strings, so a renamed field needs its name corrected
// by hand. Keys may repeat: textButtonLoseHome and textButtonWinHome both use "home", so a new
// wording for that key reaches both, and a label that should differ needs a key of its own. The
// select buttons and set infos have rows for items 1 to 3 only, just as the offer fills a type
// icon only for its first three boxes.
constexpr GM::TextField kWakeUpLabels[] = {
    {"textButton2xReward", "double", &GM::textButton2xReward},
    {"textButtonNextStage", "nextStage", &GM::textButtonNextStage},
    {"textButtonLoseHome", "home", &GM::textButtonLoseHome},
    {"textButtonWinHome", "home", &GM::textButtonWinHome},
    {"textButtonRevive", "revive", &GM::textButtonRevive},
    {"textButtonRetry", "retry", &GM::textButtonRetry},
    {"textTitleNotEnoughtEnergy", "notEnoughEnergy", &GM::textTitleNotEnoughtEnergy},
    {"textButtonFree", "free", &GM::textButtonFree},
    {"textButtonNotEnoughOk", "ok", &GM::textButtonNotEnoughOk},
    {"textButtonLevelUpOk", "ok", &GM::textButtonLevelUpOk},
    {"textButtonOK", "ok", &GM::textButtonOK},
    {"textButtonAdsNotReady", "ok", &GM::textButtonAdsNotReady},
    {"textButtonExitOK", "ok", &GM::textButtonExitOK},
    {"textTitleLevelUp", "levelUp", &GM::textTitleLevelUp},
    {"textDescLevelUp", "levelUpDesc", &GM::textDescLevelUp},
    {"textRareMonsterTitle", "rareTitle", &GM::textRareMonsterTitle},
    {"textRareMonsterDesc", "rareDesc", &GM::textRareMonsterDesc},
    {"textTitleSelectCard", "titleSelectCard", &GM::textTitleSelectCard},
    {"textButtonAbilityReSelect", "reSelect", &GM::textButtonAbilityReSelect},
    {"textButtonDungeonReSelect", "reSelect", &GM::textButtonDungeonReSelect},
    {"textDungeonTitleEquipedItem", "titleEquipedItem", &GM::textDungeonTitleEquipedItem},
    {"textDungeonTitleSelectItem", "titleSelectItem", &GM::textDungeonTitleSelectItem},
    {"textDungeonDescRecoverInfo", "descRecoverDungeon", &GM::textDungeonDescRecoverInfo},
    {"textDungeonInfoSetItem1", "setStat", &GM::textDungeonInfoSetItem1},
    {"textDungeonInfoSetItem2", "setStat", &GM::textDungeonInfoSetItem2},
    {"textDungeonInfoSetItem3", "setStat", &GM::textDungeonInfoSetItem3},
    {"textButtonDungeonSelectItem1", "select", &GM::textButtonDungeonSelectItem1},
    {"textButtonDungeonSelectItem2", "select", &GM::textButtonDungeonSelectItem2},
    {"textButtonDungeonSelectItem3", "select", &GM::textButtonDungeonSelectItem3},
    {"textButtonDungeonReplaceSoul1", "select", &GM::textButtonDungeonReplaceSoul1},
    {"textButtonDungeonReplaceSoul2", "select", &GM::textButtonDungeonReplaceSoul2},
    {"textButtonDungeonSkip", "skip", &GM::textButtonDungeonSkip},
    {"textTitleReplaceSoul", "titleReplaceSoul", &GM::textTitleReplaceSoul},
    {"textTitleAdsNotReady", "titleAdsNotReady", &GM::textTitleAdsNotReady},
    {"textDescAdsNotReady", "descAdsNotReady", &GM::textDescAdsNotReady},
    {"textTitleConfirmExit", "titleConfirmExit", &GM::textTitleConfirmExit},
    {"textButtonExitBack", "back", &GM::textButtonExitBack},
    {"textTutorialSwipe", "tutor_s12", &GM::textTutorialSwipe},
    {"textTutorialSelectCard", "tutor_s16", &GM::textTutorialSelectCard},
};

// Rows have no text key, only the name and the member. A pointer to member names no particular
// object, so a reader of the table has to apply it to a GameManager, as in manager.*field.
constexpr GM::SourceField kBattleTracks[] = {
    {"musicQuestNormal", &GM::musicQuestNormal},
    {"musicQuestBoss", &GM::musicQuestBoss},
    {"musicQuestDungeon", &GM::musicQuestDungeon},
};

// The sources the battle code hands to playSource, such as audioCardFlip on a flipped card and
// audioBattleLOSE on a loss. No source stands in both this table and the tracks, so code that
// walks both meets each one once. A new effect needs its member declared in the class and a row
// here, with the same name in both columns.
constexpr GM::SourceField kEffectSources[] = {
    {"audioBounceBrick", &GM::audioBounceBrick},
    {"audioBounceWall", &GM::audioBounceWall},
    {"audioBounceShield", &GM::audioBounceShield},
    {"audioBounceMonster", &GM::audioBounceMonster},
    {"audioDestroyMonster", &GM::audioDestroyMonster},
    {"audioDestroyBrick", &GM::audioDestroyBrick},
    {"audioBurn", &GM::audioBurn},
    {"audioMonsterAttack", &GM::audioMonsterAttack},
    {"audioGetCoin", &GM::audioGetCoin},
    {"audioGetHeart", &GM::audioGetHeart},
    {"audioGetDamage", &GM::audioGetDamage},
    {"audioGetItemSoul", &GM::audioGetItemSoul},
    {"audioCardFlip", &GM::audioCardFlip},
    {"audioCardShuffle", &GM::audioCardShuffle},
    {"audioSkillActive", &GM::audioSkillActive},
    {"audioButtonClick", &GM::audioButtonClick},
    {"audioBattleWIN", &GM::audioBattleWIN},
    {"audioBattleWINLoop", &GM::audioBattleWINLoop},
    {"audioBattleLOSE", &GM::audioBattleLOSE},
};

}  // namespace

// The span points at a table with static lifetime, so it stays valid for the whole program and can
// be kept without copying. Its length follows the rows, and callers need no count of their own.
std::span<const GameManager::TextField> GameManager::wakeUpLabels() { return kWakeUpLabels; }
// Gives the music tracks alone, so a caller can treat them apart from the effects.
std::span<const GameManager::SourceField> GameManager::battleTracks() { return kBattleTracks; }
std::span<const GameManager::SourceField> GameManager::effectSources() { return kEffectSources; }
