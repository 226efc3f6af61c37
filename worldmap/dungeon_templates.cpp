// The templates of the dungeon popups, the weekend hub and the ads-not-ready popup.
#include <string>
#include <string_view>

#include "data/localization_data.h"
#include "worldmap/dungeon_popup.h"
#include "worldmap/pop_up_ads_not_ready.h"
#include "worldmap/pop_up_weekly.h"
#include "worldmap/popup_slot.h"
#include "worldmap/popup_templates.h"
#include "worldmap/world_layout.h"

namespace {

using vel::Colour;
using vel::GameObject;
using namespace WorldLayout;

// The widths fix the x values below: on the 440 wide dungeon panel a 220 wide button starts at 110
// to be centred.
constexpr vel::Vec2 kDungeonPanel{440, 460};
constexpr vel::Vec2 kHubPanel{480, 660};
constexpr vel::Vec2 kAdsPanel{440, 320};
// The cost lines as the templates write them (the popups write only the free forms).
constexpr std::string_view kDungeonCost = "Cost : 4";
// Written without the space before the colon, unlike the dungeon popups' line.
constexpr std::string_view kHubCost = "Cost: 4";

// A dungeon popup: its title, the cost line, the paid-entry button (its look set at
// the first showing), the ad button in its own look, and the close button.
template <class P, void (P::*Paid)(), void (P::*Ads)(), void (P::*Close)()>
void buildDungeonPopup(GameObject& root) {
  // Creating the component looks up its table row, so the title and the object names below can be
  // read from it. The three methods are template arguments because every popup class names its
  // own.
  auto& p = root.addComponent<P>();
  const DungeonPopups::Row& row = p.row();
  auto& panel = popupFrame(root, "DungeonPanel", kDungeonPanel);
  label(panel, "textDungeonTitle", {20, 370, 400, 50}, 30).text = std::string(row.title);
  auto& cost = label(panel, std::string(row.costText), {20, 280, 400, 44}, 26);
  cost.text = std::string(kDungeonCost);
  // No picture is given here, since start() picks the enabled or disabled one from the player's
  // energy.
  auto& paid = spriteButton(panel, std::string(row.paidButton), {110, 180, 220, 74}, LocalizationData::getText("ok"),
                            nullptr, p, Paid);
  auto& ads = spriteButton(panel, std::string(row.adButton), {110, 70, 220, 74}, "Free (video)",
                           popupPicture("buttonVideo"), p, Ads);
  closeButton(panel, "buttonCloseDungeon", p, Close);
  // start() draws through these three pointers, so they must be handed over while the popup is
  // being built. The named fields of the popup classes are references to the same pointers and
  // need no binding of their own.
  p.bind(&cost, &paid, &ads);
}

// Ties a dungeon's name to the hub field for its cost line and the hub method that opens its
// popup, so one loop can build all the rows.
struct HubRow {
  std::string_view name;
  vel::Text* popUpWeekly::*cost;
  std::string_view costName;
  void (popUpWeekly::*open)();
};
// Lists the five weekday dungeons from top to bottom; the seasonal ones have no row here. The name
// is shown to the player and also becomes part of the object names, so it must be unique.
const HubRow kHubRows[] = {
    {"Blaze", &popUpWeekly::textCostBlaze, "textCostBlaze", &popUpWeekly::openPopupBlaze},
    {"Bolt", &popUpWeekly::textCostBolt, "textCostBolt", &popUpWeekly::openPopupBolt},
    {"Gaia", &popUpWeekly::textCostGaia, "textCostGaia", &popUpWeekly::openPopupGaia},
    {"Leviathan", &popUpWeekly::textCostLeviathan, "textCostLeviathan", &popUpWeekly::openPopupLevi},
    {"Metal", &popUpWeekly::textCostMetal, "textCostMetal", &popUpWeekly::openPopupMetal},
};

// The weekend hub: a row per dungeon with its name, cost line and a button to its popup.
void buildWeekendHub(GameObject& root) {
  auto& hub = root.addComponent<popUpWeekly>();
  auto& panel = popupFrame(root, "WeekendPanel", kHubPanel);
  label(panel, "textWeekendTitle", {20, 580, 440, 50}, 30).text = "Weekend Dungeons";
  // The rows start at y 470 and step down by 96, giving 470, 374, 278, 182 and 86. They are 70
  // high, which leaves a gap of 26.
  float y = 470;
  for (const HubRow& r : kHubRows) {
    label(panel, "textName" + std::string(r.name), {20, y, 190, 70}, 24).text = std::string(r.name);
    auto& cost = label(panel, std::string(r.costName), {200, y, 120, 70}, 22);
    cost.text = std::string(kHubCost);
    // Stores the label in the hub field this row names, so the hub can rewrite the cost later.
    hub.*(r.cost) = &cost;
    // The button is 58 high in a 70 high row, so raising it by 6 centres it.
    button(panel, "buttonOpen" + std::string(r.name), {330, y + 6, 130, 58}, "Go", WorldLayout::kGoColour, hub, r.open);
    y -= 96;
  }
  closeButton(panel, "buttonCloseWeekend", hub, &popUpWeekly::closePopupDungeonWeekend);
}

// Builds the panel with its texts empty and hands the labels to the component, which has the
// fields to fill them. The OK button is its one way to close.
void buildAdsNotReady(GameObject& root) {
  auto& c = root.addComponent<popUpAdsNotReady>();
  auto& panel = popupFrame(root, "AdsNotReadyPanel", kAdsPanel);
  c.textAdsTitle = &label(panel, "textAdsTitle", {20, 220, 400, 60}, 28);
  c.textAdsDesc = &label(panel, "textAdsDesc", {20, 130, 400, 80}, 22);
  c.textAdsButtonOK = &labelButton(panel, "textAdsButtonOK", {120, 30, 200, 70}, WorldLayout::kGoColour, c,
                                   &popUpAdsNotReady::closePopupWaitAds);
}

}  // namespace

// Registers the builders under the popup names. The dungeon names equal the field column of the
// table rows, not the component names: the Blaze popup is "popupDungeonBlaze" here and
// "popUpBlaze" there.
void registerDungeonPopupTemplates() {
  const auto at = registerPopupTemplate;
  // After the class come the paid entry, the ad entry and the close method, in that order. All
  // three have the same signature, so swapping them would still compile and bind the wrong action
  // to a button.
  at("popupDungeonBlaze", buildDungeonPopup<popUpBlaze, &popUpBlaze::toDungeonBattleBlaze,
                                            &popUpBlaze::toDungeonBattleBlazeAds, &popUpBlaze::closePopupDungeonBlaze>);
  at("popupDungeonBolt", buildDungeonPopup<popUpBolt, &popUpBolt::toDungeonBattleBolt,
                                           &popUpBolt::toDungeonBattleBoltAds, &popUpBolt::closePopupDungeonBolt>);
  at("popupDungeonGaia", buildDungeonPopup<popUpGaia, &popUpGaia::toDungeonBattleGaia,
                                           &popUpGaia::toDungeonBattleGaiaAds, &popUpGaia::closePopupDungeonGaia>);
  // The key uses the short form Levi, while the class is popUpLeviathan.
  at("popupDungeonLevi",
     buildDungeonPopup<popUpLeviathan, &popUpLeviathan::toDungeonBattleLevi, &popUpLeviathan::toDungeonBattleLeviAds,
                       &popUpLeviathan::closePopupDungeonLevi>);
  at("popupDungeonMetal", buildDungeonPopup<popUpMetal, &popUpMetal::toDungeonBattleMetal,
                                            &popUpMetal::toDungeonBattleMetalAds, &popUpMetal::closePopupDungeonMetal>);
  at("popupEventChristmas",
     buildDungeonPopup<popUpEventChristmas, &popUpEventChristmas::toDungeonBattleChristmast,
                       &popUpEventChristmas::toDungeonBattleChristmasAds,
                       &popUpEventChristmas::closePopupDungeonChristmas>);
  at("popupEventEaster",
     buildDungeonPopup<popUpEventEaster, &popUpEventEaster::toDungeonBattleEaster,
                       &popUpEventEaster::toDungeonBattleEasterAds, &popUpEventEaster::closePopupDungeonEaster>);
  // The last two have builders of their own because they have no row in the dungeon table.
  at("popupDungeonWeekend", buildWeekendHub);
  at("popupWaitAds", buildAdsNotReady);
}
