/*
 * Runs a dungeon popup from its table row. start() finds the controller and ad wrappers and draws
 * the buttons; an entry then checks the saved player or the day's counter again before acting. A
 * paid entry writes the battle's settings to the prefs and the controller before starting the
 * curtain, while a free entry leaves the grant to a controller method. The template must call
 * bind() before start() runs.
 */
#include "worldmap/dungeon_popup.h"

#include <stdexcept>
#include <string>

#include "data/player_changes.h"
#include "data/pref_keys.h"
#include "data/saturating.h"
#include "data/save_files.h"
#include "engine/core/scene.h"
#include "services/ad_requests.h"
#include "worldmap/map_popup.h"
#include "worldmap/touch_controller_menu_stage.h"

namespace {

using DungeonPopups::kMostRefusedEnergy;

// What the cost line reads under free energy.
constexpr std::string_view kFreeCost = "Cost : 0";

void raise(std::string_view counter) { setPrefInt(counter, addSaturated(prefInt(counter), 1)); }

}  // namespace

// An unknown name throws here, so row_ is never null afterwards and the other methods use it
// unchecked.
DungeonPopup::DungeonPopup(std::string_view component) : row_(DungeonPopups::row(component)) {
  if (!row_) throw std::logic_error("no dungeon popup named " + std::string(component));
}

void DungeonPopup::bind(vel::Text* cost, vel::GameObject* paidButton, vel::GameObject* adButton) {
  cost_ = cost;
  paidButton_ = paidButton;
  adButton_ = adButton;
}

void DungeonPopup::start() {
  tm = MapPopup::findMap(*this);
  const AdWrappers ads = AdWrappers::find(gameObject().scene());
  adMobEngine = ads.adMob;
  adUnityEngine = ads.adUnity;
  adIron = ads.adIronSource;
  const PlayerData player = SaveSystem::LoadPlayer();
  // The button looks come from the controller, so without one nothing is drawn, not even the free
  // cost line.
  if (!tm) return;
  MapPopup::setSprite(paidButton_, tm->buttonEnable);
  // Energy 3 gives the disabled look, energy 4 keeps the enabled one.
  if (player.energy <= kMostRefusedEnergy) MapPopup::setSprite(paidButton_, tm->buttonDisable);
  if (prefInt(PrefKey::countFreeDungeon) > row_->freeEntryCap) MapPopup::setSprite(adButton_, tm->buttonDisable);
  if (player.isFreeEnergy) MapPopup::setText(cost_, kFreeCost);
}

void DungeonPopup::paidEntry() {
  if (!tm || tm->isLeaving()) return;
  const PlayerData player = SaveSystem::LoadPlayer();
  if (player.energy <= kMostRefusedEnergy) return;
  setPrefInt(PrefKey::selStage, DungeonPopups::kDungeonStage);
  tm->battleCost = DungeonPopups::kPaidEntryCost;
  setPrefText(PrefKey::selLocation, row_->locationKey);
  if (row_->countsPaidEntries) {
    raise(PrefKey::dailyTotalDungeon);
    raise(PrefKey::weeklyTotalDungeon);
  }
  // The cost is passed negated, so 4 becomes a change of -4. battleCost must be set before this
  // line.
  if (!player.isFreeEnergy) SaveSystem::PlayerStatusChanges(0, 0, 0, 0, 0, 0, 0, 0, 0, -tm->battleCost, 0, false, false);
  // The routine runs on the controller: hiding this popup meanwhile does not stop it.
  tm->startCloseLoadingToBattle();
}

void DungeonPopup::adEntry() {
  if (!tm || tm->isLeaving()) return;
  const PlayerData player = SaveSystem::LoadPlayer();
  if (prefInt(PrefKey::countFreeDungeon) > row_->freeEntryCap) return;
  // Copying the controller and the grant lets the callbacks work without touching this popup.
  TouchControllerMenuStage* map = tm;
  const auto grant = row_->freeEntry;
  offerRewardedVideo({adMobEngine, adUnityEngine, adIron}, row_->adCategory, player.isFreeAds,
                     [map, grant] { (map->*grant)(); },
                     [map] {
                       map->showWaitAds();
                       map->popup = "popupWaitAds";
                     });
}

void DungeonPopup::close() { MapPopup::close(tm, row_->slot); }
