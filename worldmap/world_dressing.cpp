// The world map dressed at each start: the weekday dungeon, the event of the month with
// its decoration, the tutorial overlays and the cloud over the locked map.
#include <initializer_list>

#include "data/localization_data.h"
#include "data/save_files.h"
#include "engine/base/clock.h"
#include "engine/render/rect_transform.h"
#include "worldmap/location_table.h"
#include "worldmap/touch_controller_menu_stage.h"
#include "worldmap/world_rules.h"

namespace {

using C = TouchControllerMenuStage;
using WorldRules::SeasonalEvent;
using WorldRules::WeekdayDungeon;

constexpr int kFirstDungeonStep = 5;  // the weekday dungeon shows from this step
constexpr int kFirstEventStep = 4;    // the event button from this one

// Gives a pointer to member, which the caller applies to its own controller. Weekend leaves the
// switch and shares the final return with values outside the enumeration.
vel::GameObject* C::*dungeonButton(WeekdayDungeon d) {
  switch (d) {
    case WeekdayDungeon::Blaze: return &C::dungeonBlaze;
    case WeekdayDungeon::Bolt: return &C::dungeonBolt;
    case WeekdayDungeon::Gaia: return &C::dungeonGaia;
    case WeekdayDungeon::Levi: return &C::dungeonLevi;
    case WeekdayDungeon::Metal: return &C::dungeonMetal;
    case WeekdayDungeon::Weekend: break;
  }
  return &C::dungeonWeekend;
}

// An event's button and the picture its decoration wears.
struct EventDressing {
  // Null when the month has no event.
  vel::GameObject* C::*button;
  vel::SpriteRef C::*decoration;
};

// Without an event the button is null and the picture is `blank`, so painting it clears the
// decorations instead of leaving them as they were.
EventDressing eventDressing(SeasonalEvent e) {
  switch (e) {
    case SeasonalEvent::Halloween: return {&C::selectEventHalloween, &C::objectHalloween};
    case SeasonalEvent::Christmas: return {&C::selectEventChristmas, &C::objectChristmas};
    case SeasonalEvent::ChineseYear: return {&C::selectEventChineseYear, &C::objectCNY};
    case SeasonalEvent::Easter: return {&C::selectEventEaster, &C::objectEaster};
    case SeasonalEvent::None: break;
  }
  return {nullptr, &C::blank};
}

void show(vel::GameObject* o, bool on) {
  if (o) o->setActive(on);
}

void paintTagged(const vel::Scene& scene, std::string_view tag, vel::SpriteRef sprite) {
  for (vel::GameObject* o : scene.findGameObjectsWithTag(tag))
    if (auto* image = o->getComponent<vel::Image>()) image->sprite = sprite;
}

}  // namespace

// Only switches a button on, so it counts on the dungeon buttons being inactive beforehand, as
// buildDungeonAndEventButtons leaves them. At step 5 on a Monday, day 1 gives Blaze and shows
// dungeonBlaze.
void TouchControllerMenuStage::weekdayDungeonRotation(const vel::DateTime& today, int tutorialStep) {
  if (tutorialStep < kFirstDungeonStep) return;
  show(this->*dungeonButton(WorldRules::weekdayDungeon(today.dayOfWeek())), true);
}

// Hiding the four buttons comes before the step check, so steps 0 to 3 end with none of them
// shown. From step 4 on, November shows the Halloween button and March shows none.
void TouchControllerMenuStage::seasonalEventCalendar(const vel::DateTime& today, int tutorialStep) {
  for (vel::GameObject* b : {selectEventHalloween, selectEventChristmas, selectEventChineseYear, selectEventEaster})
    show(b, false);
  if (tutorialStep < kFirstEventStep) return;
  const EventDressing d = eventDressing(WorldRules::seasonalEvent(today.month()));
  if (d.button) show(this->*d.button, true);
}

void TouchControllerMenuStage::tutorialOverlays(int tutorialStep) {
  const vel::TemplateRef* overlay = nullptr;
  if (tutorialStep <= 1)
    overlay = &popupTutorialCoverBottomUpper;
  else if (tutorialStep == 2)
    overlay = &popupTutorialShop;
  else if (tutorialStep == 3)
    overlay = &popupTutorialStatus;
  else
    return;
  for (vel::GameObject* part : {buttonSetting, sectionTitleLocation, sectionStarReward}) show(part, false);
  if (*overlay && canvas) instantiatePopup(**overlay, *canvas);
  // Steps 2 and 3 end here; the hint belongs to steps 0 and 1.
  if (tutorialStep > 1) return;
  show(dungeonBlaze, false);
  if (texTutorSelectStage1) texTutorSelectStage1->text = LocalizationData::getText("tutor_s8");
  // The hint lies over the overlay's shade, beside the one stage it leaves open.
  if (popupTutorial) {
    popupTutorial->setActive(true);
    // Moves only past siblings that exist by now, so it has to follow the overlay's instantiation.
    popupTutorial->setAsLastSibling();
  }
}

// Shifts the cloud by the height difference between it and a flag. With only stage 20 of location
// 1 starred, the flag is location 3's at 1640 on the map, so a cloud at 840 rises by 800.
// Scrolling moves both alike and leaves the difference unchanged.
void TouchControllerMenuStage::moveCloud() {
  if (!cloudCover) return;
  cloudCover->setActive(true);
  const WorldRules::CloudPlace place = WorldRules::cloudPlace(SaveSystem::LoadStage());
  if (place.hidden) {
    cloudCover->setActive(false);
    return;
  }
  // Without a row or a flag, mark ends up null and the cloud stays where it is.
  const LocationRow* row = LocationTable::row(place.flagLocation);
  const vel::GameObject* flag = row && row->flag ? this->*(row->flag) : nullptr;
  auto* cloud = cloudCover->getComponent<vel::RectTransform>();
  const auto* mark = flag ? flag->getComponent<vel::RectTransform>() : nullptr;
  if (!cloud || !mark) return;
  // Both lie on the scrolled map; the cloud keeps its horizontal place.
  cloud->anchoredPosition.y += mark->canvasPosition().y - cloud->canvasPosition().y;
}

// Event months leave the shadows as they are and change only the decorations; in other months both
// become blank.
void TouchControllerMenuStage::seasonalDecoration(const vel::DateTime& today) {
  const EventDressing d = eventDressing(WorldRules::seasonalEvent(today.month()));
  const vel::Scene& scene = gameObject().scene();
  if (!d.button) paintTagged(scene, "eventShadow", blank);
  paintTagged(scene, "eventObject", this->*d.decoration);
}
