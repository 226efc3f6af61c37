/*
 * Opens the gold and gem chests and moves the tutorial on from the gem chest. A button press is
 * filtered, then either checked against the player's saved funds or, when the draw is free, sent
 * through a rewarded video; both ways lead to an executeOpen method. There engineShop has the
 * final say, and its result decides which popup appears.
 */
#include <string>

#include "data/localization_data.h"
#include "data/pref_keys.h"
#include "data/save_files.h"
#include "engine/base/log.h"
#include "engine/core/analytics.h"
#include "services/ad_iron_source_engine.h"
#include "services/ad_requests.h"
#include "shop/engine_shop.h"
#include "shop/touch_controller_menu_shop.h"

using C = TouchControllerMenuShop;

namespace {
// start() compares the same two values as plain 2 and 3, so a change here needs one there.
constexpr int32_t kTutorialChestStep = 2;
constexpr int32_t kTutorialStatusStep = 3;
}  // namespace

void C::clickOpenGoldenChest() {
  if (!passesTapFilter()) return;
  click();
  if (!engineShop) return;
  const PlayerData player = SaveSystem::LoadPlayer();
  if (!engineShop->isFreeNormalDraw) {
    if (player.gold < engineShop->costGoldChest)
      showInsufficientGold();
    else
      executeOpenGoldenChest();
    return;
  }
  adIron = gameObject().scene().findObjectOfType<AdIronSourceEngine>();
  C* self = this;
  offerRewardedVideo({adMobEngine, adUnityEngine, adIron}, "ChestNormal", player.isFreeAds,
                     [self] { self->executeOpenGoldenChest(); }, [self] { self->executeOpenGoldenChest(); });
}

void C::clickOpenGemChest() {
  if (!passesTapFilter()) return;
  click();
  if (!engineShop) return;
  const PlayerData player = SaveSystem::LoadPlayer();
  if (!engineShop->isFreeRareDraw) {
    // One item1 serves in place of the gems, so a player with 0 gems and one item1 goes on to the
    // draw.
    if (player.gem >= engineShop->costGemChest || SaveSystem::LoadConsume().item1 >= 1)
      executeOpenGemChest();
    else
      showInsufficientGems(std::to_string(engineShop->costGemChest));
    return;
  }
  adIron = gameObject().scene().findObjectOfType<AdIronSourceEngine>();
  C* self = this;
  offerRewardedVideo({adMobEngine, adUnityEngine, adIron}, "ChestGem", player.isFreeAds,
                     [self] { self->executeOpenGemChest(); }, [self] { self->executeOpenGemChest(); });
}

void C::executeOpenGoldenChest() {
  vel::logInfo("Draw Gold Chest");
  if (!engineShop) return;
  switch (engineShop->openChest("gold")) {
    case EngineShop::Opening::Opened:
      setScale(popupOpenChest, 1);
      break;
    case EngineShop::Opening::Refused:
      showInsufficientGold();
      break;
    case EngineShop::Opening::Failed:
      break;
  }
}

void C::executeOpenGemChest() {
  vel::logInfo("Draw Gem Chest");
  if (!engineShop) return;
  const EngineShop::Opening opening = engineShop->openChest("gem");
  if (opening == EngineShop::Opening::Refused) showInsufficientGems(std::to_string(engineShop->costGemChest));
  // Past this point the chest did open, so a refused or failed draw leaves the tutorial at step 2.
  if (opening != EngineShop::Opening::Opened) return;
  setScale(popupOpenChest, 1);
  if (prefInt(PrefKey::tutorialSeq) == kTutorialChestStep) {
    setScale(popupTutorialDraw, 0);
    setPrefInt(PrefKey::tutorialSeq, kTutorialStatusStep);
    vel::analytics().event("tutorial", {{"step", std::string("7")}});
  }
}

void C::closePopupOpenChest() {
  setScale(popupOpenChest, 0);
  click();
  if (engineShop) engineShop->setCloseTreasure();
  // Step 3 is set by the gem chest's opening, so the hint comes up when that chest's popup closes,
  // and at later closings while the step stays 3.
  if (prefInt(PrefKey::tutorialSeq) == kTutorialStatusStep) {
    setScale(popupTutorialGoToStatus, 1);
    if (texTutorClickStatus) texTutorClickStatus->text = LocalizationData::getText("tutor_s22");
  }
}
