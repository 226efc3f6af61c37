/*
 * Turns the two stored due times into the free-draw flags and button texts of the chest popup.
 * Start repairs the stored times once; update then parses them each frame, compares them with one
 * shared now, and writes the result into EngineShop, whose openChest reads the flags to choose the
 * payment.
 */
#include "shop/chest_free_draw.h"

#include <string>

#include "data/pref_keys.h"
#include "engine/base/log.h"
#include "engine/core/scene.h"
#include "shop/chest_rules.h"
#include "shop/engine_shop.h"

namespace {

// Assigns only on a difference, so the calls made every frame leave an unchanged text alone.
void setText(vel::Text* t, std::string_view value) {
  if (t && t->text != value) t->text = std::string(value);
}
void setActive(vel::GameObject* o, bool on) {
  if (o && o->activeSelf() != on) o->setActive(on);
}

// A due time that is missing, empty or unreadable becomes now.
void settle(std::string_view key) {
  const std::string stored = prefText(key);
  if (!stored.empty() && vel::parseDateText(stored)) return;
  if (!stored.empty())
    vel::logWarn("shop: stored \"" + std::string(key) + "\" \"" + stored + "\" cannot be read; the free draw is due now");
  setPrefText(key, vel::formatDateText(vel::localNow()));
}

}  // namespace

void ChestFreeDraw::start() {
  engineShop = gameObject().scene().findObjectOfType<EngineShop>();
  settle(PrefKey::nextN);
  settle(PrefKey::nextR);
}

void ChestFreeDraw::update() {
  nextN = vel::parseDateText(prefText(PrefKey::nextN));
  nextR = vel::parseDateText(prefText(PrefKey::nextR));
  const vel::DateTime now = vel::localNow();
  EngineShop* shop = engineShop;

  // A due time equal to now is already free, and so is an empty optional.
  const bool goldWaits = nextN && *nextN > now;
  if (goldWaits)
    setText(textGoldDrawTimer, ChestRules::goldTimerText(nextN->ticks() - now.ticks()));
  else
    setText(textGoldDrawTimer, ChestRules::kFreeNowText);
  if (shop) {
    // This overwrites the flag openChest cleared; it stays false because moveFreeDraw has already
    // put the stored time days ahead.
    shop->isFreeNormalDraw = !goldWaits;
    setText(shop->textOpenGoldChestPrice, goldWaits ? ChestRules::kGoldPriceText : ChestRules::kFreePriceText);
    setActive(shop->iconAdsFreeGoldChest, !goldWaits);
  }

  const bool gemWaits = nextR && *nextR > now;
  if (gemWaits)
    setText(textGemDrawTimer, ChestRules::gemTimerText(nextR->ticks() - now.ticks()));
  else
    setText(textGemDrawTimer, ChestRules::kFreeNowText);
  if (shop) {
    shop->isFreeRareDraw = !gemWaits;
    // A ticket changes only the price text: with one ticket and two days left it reads "FREE",
    // while the flag stays false and the video icon hidden.
    const bool ticket = shop->tickets() >= 1;
    setText(shop->textOpenGemChestPrice,
            gemWaits && !ticket ? ChestRules::kGemPriceText : ChestRules::kFreePriceText);
    setActive(shop->iconAdsFreeGemChest, !gemWaits);
  }
}
