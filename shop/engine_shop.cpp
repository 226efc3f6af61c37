/*
 * Opens chests: it picks the payment, rolls a grade, grants an item of that grade, plays the
 * reveal and then charges. openChest drives this and calls processDraw for the grant and the
 * display. ChestFreeDraw sets the free flags and reads the cached ticket count, while openChest
 * reads balances and tickets afresh from the save. A routine and a delayed call finish the reveal,
 * and setCloseTreasure resets the popup for the next opening.
 */
#include "shop/engine_shop.h"

#include <string>

#include "data/item_catalog.h"
#include "data/item_grant.h"
#include "data/item_master_data.h"
#include "data/load_game_info.h"
#include "data/player_changes.h"
#include "data/pref_keys.h"
#include "data/save_files.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/base/prefs.h"
#include "engine/base/random.h"
#include "engine/core/analytics.h"
#include "engine/core/engine.h"
#include "engine/render/input.h"
#include "playfield/camera_script.h"

using ChestRules::Chest;
using ChestRules::Payment;

namespace {

void setScale(vel::GameObject* o, float scale) {
  if (o) o->transform().setLocalScale({scale, scale, 1});
}
void setActive(vel::GameObject* o, bool on) {
  if (o) o->setActive(on);
}

// The five animators that open with the chest, beside the chest's own.
template <class F>
void forItemAnimators(EngineShop& s, F f) {
  for (vel::Animator* a : {s.animatorChestLight, s.animatorChestItem, s.animatorChestItemName,
                           s.animatorChestItemGrade, s.animatorChestItemNamgeBG})
    if (a) f(*a);
}

// Writes the next due time of a free draw and saves the store at once, so the draw is
// used up on disk before its item is granted.
void moveFreeDraw(std::string_view key, int days) {
  // Counts from the moment of opening, not from the old due time, so a free draw left unused for
  // days does not build up further ones.
  setPrefText(key, vel::formatDateText(vel::localNow().addDays(days)));
  if (vel::Status st = vel::prefs().save(); !st)
    vel::logError("shop: the next free draw could not be saved yet: " + st.error().message);
}

}  // namespace

void EngineShop::start() {
  vel::Scene& scene = gameObject().scene();
  loadGameInfo = scene.findObjectOfType<LoadGameInfo>();
  itemMasterData = scene.findObjectOfType<ItemMasterData>();
  costGoldChest = ChestRules::kGoldChestCost;
  costGemChest = ChestRules::kGemChestCost;
  // Until ChestFreeDraw's update has compared the due times, no draw counts as free.
  isFreeNormalDraw = false;
  isFreeRareDraw = false;
  // Cached because ChestFreeDraw asks for tickets() every frame; openChest renews it after an
  // opening.
  tickets_ = SaveSystem::LoadConsume().item1;
  if (GemChestTicketText) GemChestTicketText->text = ChestRules::ticketText(tickets_);
  setVolumeSound();
}

void EngineShop::update() {
  if (cameraShake && gameObject().scene().engine().service<vel::Input>().getKeyDown(kShakeKey))
    startRoutine(cameraShake->ShakeWide(kShakeDuration, kShakeMagnitude, kShakeWide));
}

const vel::MethodRegistry& EngineShop::methods() const {
  // The registered name must stay equal to the text processDraw passes to invoke. The table is
  // built once and shared by all instances.
  static const auto table = vel::MethodRegistry::of<EngineShop>({{"starLightSpread", &EngineShop::starLightSpread}});
  return table;
}

void EngineShop::setVolumeSound() {
  // Any stored value other than 1 mutes both sounds.
  const float volume = prefInt(PrefKey::soundEnable) == 1 ? 1.0f : 0.0f;
  for (vel::AudioSource* s : {chestOpenSound, getRewardSound})
    if (s) s->setVolume(volume);
}

void EngineShop::refreshHeader() {
  if (loadGameInfo) loadGameInfo->loadGameInfoData();
}

EngineShop::Opening EngineShop::openChest(std::string_view category) {
  const std::optional<Chest> chest = ChestRules::chestOf(category);
  if (!chest) return Opening::Failed;
  const bool gold = *chest == Chest::Gold;
  const bool freeDue = gold ? isFreeNormalDraw : isFreeRareDraw;
  const PlayerData player = SaveSystem::LoadPlayer();
  // The gold chest takes no tickets, so it passes 0 and skips reading the consumables.
  const int32_t tickets = gold ? 0 : SaveSystem::LoadConsume().item1;
  const Payment pay = ChestRules::payment(*chest, freeDue, gold ? player.gold : player.gem, tickets);
  if (pay == Payment::Refused) {
    // A grant that arrives when nothing pays for it any more (a late video, a second
    // grant) draws nothing.
    vel::logWarn("shop: a " + std::string(category) + " chest with nothing to pay for it is not opened");
    return Opening::Refused;
  }

  // The upper bound is exclusive: range(1, 101) yields 1 to 100, matching the bands.
  const std::string grade(ChestRules::gradeForRoll(*chest, vel::gameRandom().range(ChestRules::kRollFrom,
                                                                                   ChestRules::kRollUntil)));
  // Checked before moveFreeDraw, so a grade without items does not use up the free draw.
  if (ChestRules::drawPool(grade).empty()) {
    vel::logError("shop: no item of grade " + grade + " to draw; nothing granted or charged");
    return Opening::Failed;
  }
  if (pay == Payment::FreeDraw)
    moveFreeDraw(gold ? PrefKey::nextN : PrefKey::nextR, gold ? ChestRules::kFreeGoldDays : ChestRules::kFreeGemDays);
  // The price or ticket is taken further down, so a draw that fails here costs neither.
  if (!processDraw(grade, category)) return Opening::Failed;
  // The draw is used up now, not only from the timers' next frame: a second grant in
  // this frame pays.
  if (pay == Payment::FreeDraw) (gold ? isFreeNormalDraw : isFreeRareDraw) = false;
  if (ChestRules::asksForRating(*chest, grade)) setPrefInt(PrefKey::showRate, 1);

  switch (pay) {
    case Payment::Price:
      // Costs go in as negative changes, and the other currency gets 0: a gold chest passes -10000
      // for gold and 0 for gems.
      SaveSystem::PlayerStatusChanges(0, 0, 0, 0, 0, 0, 0, gold ? -costGoldChest : 0, gold ? 0 : -costGemChest, 0, 0,
                                      false, false);
      refreshHeader();
      break;
    case Payment::Ticket:
      // Uses the count read before the ticket is taken, hence the minus one: 3 tickets show "Free
      // x2".
      if (GemChestTicketText) GemChestTicketText->text = ChestRules::ticketText(tickets - 1);
      SaveSystem::ConsumeDataChanges(-1, 0, 0, 0, 0, 0, 0, 0, 0);
      break;
    case Payment::FreeDraw:
    case Payment::Refused:
      break;
  }
  // Read back from the save after both the grant and the charge, so the gem price text follows the
  // new count.
  tickets_ = SaveSystem::LoadConsume().item1;
  return Opening::Opened;
}

bool EngineShop::processDraw(std::string_view grade, std::string_view category) {
  const std::vector<int32_t> pool = ChestRules::drawPool(grade);
  if (pool.empty()) {
    vel::logError("shop: no item of grade " + std::string(grade) + " to draw");
    return false;
  }
  // The upper bound is exclusive, so a pool of three gives index 0, 1 or 2. The empty pool has to
  // be turned away first, as it has no valid index.
  const int32_t id = pool[static_cast<std::size_t>(vel::gameRandom().range(0, static_cast<int>(pool.size())))];
  const Item* item = ItemCatalog::find(id);
  // The grant comes before any text, sound or animation, so a failed one leaves the popup as it
  // was.
  if (vel::Status st = SaveSystem::grantItem(id); !st || !item) {
    vel::logError("shop: the drawn item could not be granted: " + (st ? std::string("unknown id") : st.error().message));
    return false;
  }

  if (textItemName) textItemName->text = item->name;
  // A grade without a look keeps the previous label, colours and sprites; the reveal still runs.
  if (const ChestRules::GradeLook* look = ChestRules::gradeLook(item->grade)) {
    vel::logDebug(look->message);
    if (textItemGrade) {
      textItemGrade->text = std::string(look->label);
      textItemGrade->colour = look->colour;
    }
    if (textItemName) textItemName->colour = look->colour;
    if (itemBackground) itemBackground->sprite = gradeSprite(look->background);
    if (itemLight) itemLight->sprite = gradeSprite(look->light);
  }
  if (itemGetImage && itemMasterData) itemGetImage->sprite = itemMasterData->getItemSprite(id, "icon");

  if (chestOpenSound) chestOpenSound->play();
  const bool gold = category == "gold";
  // Only the chest's own animator tells the two chests apart; the light, item and text animators
  // use "isOpen" for both.
  if (animatorChestOpen) animatorChestOpen->setBool(gold ? "isOpenGold" : "isOpen", true);
  forItemAnimators(*this, [](vel::Animator& a) { a.setBool("isOpen", true); });
  // The close button stays hidden until this routine has waited, while the blinking light runs
  // until starLightSpread replaces it.
  startRoutine(hidetreasureOpen());
  setActive(lightBlink, true);
  invoke("starLightSpread", kLightSpreadDelay);

  vel::analytics().event("chest", {{"type", std::string(category)},
                                   {"grade", std::string(grade)},
                                   {"isFree", gold ? isFreeNormalDraw : isFreeRareDraw}});
  return true;
}

vel::Routine EngineShop::hidetreasureOpen() {
  co_await vel::waitSeconds(kCloseButtonDelay);
  // The button is shown and hidden by scale, 1 here and 0 in setCloseTreasure, and its active
  // state is left alone.
  setScale(buttonCloseOpen, 1);
}

void EngineShop::starLightSpread() {
  setActive(lightSpread, true);
  setActive(lightBlink, false);
}

void EngineShop::setCloseTreasure() {
  if (animatorChestOpen) {
    // Clears both flags because this method is not told which chest was opened.
    animatorChestOpen->setBool("isOpen", false);
    animatorChestOpen->setBool("isOpenGold", false);
  }
  forItemAnimators(*this, [](vel::Animator& a) { a.setBool("isOpen", false); });
  setScale(buttonCloseOpen, 0);
  setActive(lightSpread, false);
}

vel::SpriteRef EngineShop::gradeSprite(std::string_view field) const {
  // Built on each call from the current fields, so a sprite assigned later is picked up. The names
  // are those in the GradeLook table; an unknown one gives a null sprite.
  const std::pair<std::string_view, vel::SpriteRef> sprites[] = {
      {"bgItemGreen", bgItemGreen}, {"bgItemBlue", bgItemBlue},   {"bgItemRed", bgItemRed},
      {"bgItemYellow", bgItemYellow}, {"bgItemPurple", bgItemPurple}, {"lightGreen", lightGreen},
      {"lightBlue", lightBlue},     {"lightRed", lightRed},       {"lightYellow", lightYellow},
      {"lightPurple", lightPurple}};
  for (const auto& [name, sprite] : sprites)
    if (name == field) return sprite;
  return nullptr;
}

void EngineShop::showIconAdsFreeGoldChest() { setActive(iconAdsFreeGoldChest, true); }
void EngineShop::hideIconAdsFreeGoldChest() { setActive(iconAdsFreeGoldChest, false); }
void EngineShop::showIconAdsFreeGemChest() { setActive(iconAdsFreeGemChest, true); }
void EngineShop::hideIconAdsFreeGemChest() { setActive(iconAdsFreeGemChest, false); }
