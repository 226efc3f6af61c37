// The title's redeem codes: the code popup, the check of a typed code against the
// title's table and the codes already recorded, and the reward popup.
#include "data/item_catalog.h"
#include "data/item_grant.h"
#include "data/item_master_data.h"
#include "data/localization_data.h"
#include "data/save_files.h"
#include "engine/base/log.h"
#include "title/engine_cover.h"

namespace {

void setScale(vel::GameObject* o, float s) {
  if (o) o->transform().setLocalScale({s, s, 1});
}

}  // namespace

void EngineCover::openPopupCodeReward() {
  if (popupRewardCode) popupRewardCode->setActive(true);
  if (incorrectCode) incorrectCode->text.clear();
}

void EngineCover::closePopupCodeReward() {
  if (popupRewardCode) popupRewardCode->setActive(false);
}

void EngineCover::closePopupGetReward() {
  setScale(popupGetReward, 0);
  if (codeInput) codeInput->text.clear();
}

void EngineCover::submitCode() {
  // The typed text is the player's own: it is never logged nor stored.
  const std::string typed = codeInput ? codeInput->text : std::string();
  vel::logDebug("Code enter:");
  const CodeData recorded = SaveSystem::LoadCodeReward();
  const RedeemCodes::Code* row = codeTable_ ? codeTable_->redeemable(typed, recorded.code1) : nullptr;
  const Item* item = row && row->reward == RedeemCodes::Reward::Item ? ItemCatalog::find(row->value) : nullptr;
  if (!item) {
    refuseCode();
    return;
  }
  if (rewardItemGrade) rewardItemGrade->sprite = gradePurple;
  // With every entry taken the code could not be recorded, and granting it anyway
  // would let it be redeemed again and again.
  if (!saveCodeReward(row->code)) {
    refuseCode();
    return;
  }
  if (vel::Status st = SaveSystem::grantItem(item->id); !st) vel::logError("redeem codes: " + st.error().message);
  if (rewardItemName) rewardItemName->text = item->name;
  if (rewardItemImage && itemMasterData) rewardItemImage->sprite = itemMasterData->getItemSprite(item->id, "icon");
  setScale(popupGetReward, 1);
  if (audioGetItem) audioGetItem->play();
}

void EngineCover::refuseCode() {
  if (incorrectCode) incorrectCode->text = LocalizationData::getText("codeInvalid");
  vel::logDebug("Code Invalid");
  if (audioWrongCode) audioWrongCode->play();
}

bool EngineCover::saveCodeReward(std::string_view code) { return RedeemCodes::saveRecordedCode(&CodeData::code1, code); }
