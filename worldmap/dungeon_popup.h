#pragma once
// The dungeon popups of the world map: the five weekday dungeons and the Christmas and
// Easter dungeons, one implementation driven by their rows (worldmap/dungeon_popup_table.h).
// Each offers a paid entry for 4 energy and a free entry paid for by a rewarded video;
// both lead through the map's curtain into stage 1 of the dungeon.
//
// At its first showing a popup draws its paid button allowed, or refused at 3 energy
// or less (also with free energy), its ad button refused once the day's free entries
// are used up, and "Cost : 0" under free energy; later showings keep those looks, and
// each tap is judged on the saved record. Refusals are silent. Once the map has
// started to leave for a battle, neither entry does anything (a second tap charges
// nothing).
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/render/canvas.h"
#include "services/ad_iron_source_engine.h"
#include "services/ad_mob_engine.h"
#include "services/ad_unity_engine.h"
#include "worldmap/dungeon_popup_table.h"

class TouchControllerMenuStage;

class DungeonPopup : public vel::Behaviour {
 public:
  TouchControllerMenuStage* tm = nullptr;  // found at start, with the three wrappers
  vel::ComponentRef<AdMobEngine> adMobEngine;
  vel::ComponentRef<AdUnityEngine> adUnityEngine;
  vel::ComponentRef<AdIronSourceEngine> adIron;

  const DungeonPopups::Row& row() const { return *row_; }
  // The cost line and the two buttons, as the template made them.
  void bind(vel::Text* cost, vel::GameObject* paidButton, vel::GameObject* adButton);

  void start() override;

 protected:
  explicit DungeonPopup(std::string_view component);

  // The paid entry: energy above 3, then "sel_stage" 1, battleCost 4 and the location;
  // the quest counters (weekday dungeons); 4 energy unless free energy is on; the curtain.
  void paidEntry();
  // The free entry: refused over the day's cap; else the waterfall for the row's
  // category (at once with no-ads), and the ads-not-ready popup when no video is ready.
  void adEntry();
  // Hides the popup, register "no", click.
  void close();

  vel::Text* cost_ = nullptr;
  vel::GameObject* paidButton_ = nullptr;
  vel::GameObject* adButton_ = nullptr;

 private:
  const DungeonPopups::Row* row_;
};

// The seven popups. Each names its cost line and buttons as the scene binds them, and
// its three button methods.
class popUpBlaze final : public DungeonPopup {
 public:
  popUpBlaze() : DungeonPopup("popUpBlaze") {}
  vel::GameObject*& buttonDungeonBattleBlaze = paidButton_;
  vel::Text*& textCostBlaze = cost_;
  vel::GameObject*& buttonDungeonFreeBlaze = adButton_;
  void toDungeonBattleBlaze() { paidEntry(); }
  void toDungeonBattleBlazeAds() { adEntry(); }
  void closePopupDungeonBlaze() { close(); }
};

class popUpBolt final : public DungeonPopup {
 public:
  popUpBolt() : DungeonPopup("popUpBolt") {}
  vel::Text*& textCostBolt = cost_;
  vel::GameObject*& buttonDungeonBattleBolt = paidButton_;
  vel::GameObject*& buttonDungeonFreeBolt = adButton_;
  void toDungeonBattleBolt() { paidEntry(); }
  void toDungeonBattleBoltAds() { adEntry(); }
  void closePopupDungeonBolt() { close(); }
};

class popUpGaia final : public DungeonPopup {
 public:
  popUpGaia() : DungeonPopup("popUpGaia") {}
  vel::Text*& textCostGaia = cost_;
  vel::GameObject*& buttonDungeonBattleGaia = paidButton_;
  vel::GameObject*& buttonDungeonFreeGaia = adButton_;
  void toDungeonBattleGaia() { paidEntry(); }
  void toDungeonBattleGaiaAds() { adEntry(); }
  void closePopupDungeonGaia() { close(); }
};

class popUpLeviathan final : public DungeonPopup {
 public:
  popUpLeviathan() : DungeonPopup("popUpLeviathan") {}
  vel::Text*& textCostLevi = cost_;
  vel::GameObject*& buttonDungeonBattleLevi = paidButton_;
  vel::GameObject*& buttonDungeonFreeLevi = adButton_;
  void toDungeonBattleLevi() { paidEntry(); }
  void toDungeonBattleLeviAds() { adEntry(); }
  void closePopupDungeonLevi() { close(); }
};

class popUpMetal final : public DungeonPopup {
 public:
  popUpMetal() : DungeonPopup("popUpMetal") {}
  vel::Text*& textCostMetal = cost_;
  vel::GameObject*& buttonDungeonBattleMetal = paidButton_;
  vel::GameObject*& buttonDungeonFreeMetal = adButton_;
  void toDungeonBattleMetal() { paidEntry(); }
  void toDungeonBattleMetalAds() { adEntry(); }
  void closePopupDungeonMetal() { close(); }
};

// Its cost line and buttons carry the Metal names, and its paid entry is spelled so.
class popUpEventChristmas final : public DungeonPopup {
 public:
  popUpEventChristmas() : DungeonPopup("popUpEventChristmas") {}
  vel::Text*& textCostMetal = cost_;
  vel::GameObject*& buttonDungeonBattleMetal = paidButton_;
  vel::GameObject*& buttonDungeonFreeMetal = adButton_;
  void toDungeonBattleChristmast() { paidEntry(); }
  void toDungeonBattleChristmasAds() { adEntry(); }
  void closePopupDungeonChristmas() { close(); }
};

class popUpEventEaster final : public DungeonPopup {
 public:
  popUpEventEaster() : DungeonPopup("popUpEventEaster") {}
  vel::Text*& textCostEaster = cost_;
  vel::GameObject*& buttonDungeonEaster = paidButton_;
  vel::GameObject*& buttonDungeonFreeEaster = adButton_;
  void toDungeonBattleEaster() { paidEntry(); }
  void toDungeonBattleEasterAds() { adEntry(); }
  void closePopupDungeonEaster() { close(); }
};
