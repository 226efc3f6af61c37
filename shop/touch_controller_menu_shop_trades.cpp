/*
 * Trades gems for energy or gold in two steps. A button finds its row of the trade table, checks
 * the saved gems and leaves the row's key in confirmBuy; the confirmation takes the key from there
 * and makes the change to the player's record. Either step shows the insufficient popup when the
 * gems fall short.
 */
#include <string>

#include "data/player_changes.h"
#include "data/save_files.h"
#include "engine/core/analytics.h"
#include "shop/gem_trades.h"
#include "shop/touch_controller_menu_shop.h"

using C = TouchControllerMenuShop;

void C::buyEnergySmall() { buyResource("buyEnergySmall"); }
void C::buyEnergyMedium() { buyResource("buyEnergyMedium"); }
void C::buyEnergyLarge() { buyResource("buyEnergyLarge"); }
void C::buyGoldSmall() { buyResource("buyGoldSmall"); }
void C::buyGoldMedium() { buyResource("buyGoldMedium"); }
void C::buyGoldLarge() { buyResource("buyGoldLarge"); }

void C::buyResource(std::string_view button) {
  const GemTrades::Trade* trade = nullptr;
  for (const GemTrades::Trade& t : GemTrades::trades())
    if (t.button == button) trade = &t;
  // The trade is tested first, so an unknown button name does not move the tap filter's position.
  if (!trade || !passesTapFilter()) return;
  click();
  if (!GemTrades::affordable(*trade, SaveSystem::LoadPlayer().gem)) {
    showInsufficientGems(std::to_string(trade->gems));
    return;
  }
  confirmBuy = std::string(trade->key);
  setScale(popupConfirmationBuy, 1);
  const bool energy = trade->energy > 0;
  setScale(confirmationBuyGold, energy ? 0 : 1);
  setScale(confirmationBuyEnergy, energy ? 1 : 0);
  if (vel::Text* amount = energy ? textBuyConfirmEnergy : textBuyConfirmGold) amount->text = std::string(trade->amount);
  popup = kConfirmationPopup;
  vel::analytics().event("shop_gem", {{"type", std::string(trade->type)}, {"category", std::string(trade->key)}});
}

void C::proccessBuyResourceConfirm() {
  setScale(popupConfirmationBuy, 0);
  popup = kNoPopup;
  const GemTrades::Trade* trade = GemTrades::byKey(confirmBuy);
  // Cleared after the lookup, which needs it, and before the price check, so a refused trade has
  // to start again from its button.
  confirmBuy.clear();
  if (trade) {
    // The gems may have changed since the confirmation opened: trade only while they
    // are still above the price.
    if (!GemTrades::affordable(*trade, SaveSystem::LoadPlayer().gem)) {
      showInsufficientGems(std::to_string(trade->gems));
      return;
    }
    // The arguments go by position: gold is the eighth, gems the ninth with a minus because they
    // are spent, energy the tenth.
    SaveSystem::PlayerStatusChanges(0, 0, 0, 0, 0, 0, 0, trade->gold, -trade->gems, trade->energy, 0, false, false);
  }
  refreshHeader();
  if (audioGetItem) audioGetItem->play();
}

void C::closePopupConfirmationBuy() {
  click();
  setScale(popupConfirmationBuy, 0);
  popup = kNoPopup;
}

void C::closePopupInsufficient() {
  setScale(popupCostInsufficient, 0);
  click();
}

// Both lines share one popup that keeps its last state, so each show method also hides the other's
// line.
void C::showInsufficientGold() {
  setScale(popupCostInsufficient, 1);
  setScale(textInsufficientGold, 1);
  setScale(textInsufficientGem, 0);
}

void C::showInsufficientGems(std::string_view price) {
  setScale(popupCostInsufficient, 1);
  setScale(textInsufficientGem, 1);
  setScale(textInsufficientGold, 0);
  if (textInsufficientGemValue) textInsufficientGemValue->text = std::string(price);
}
