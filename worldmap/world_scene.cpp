/*
 * Builds the world map in code and lists what the built scene is to contain. buildWorldScene first
 * creates the controller, the stage selector and the stage painter, then passes them to builders
 * that create the elements, wire clicks to their methods and store pointers in their fields.
 * Elements are made from back to front, because a later sibling lies over an earlier one.
 * worldSceneManifest repeats many object names and component types by hand, so a renamed or
 * removed element has to be changed there as well.
 */
#include "worldmap/world_scene.h"

#include <iterator>
#include <string>
#include <tuple>
#include <utility>

#include "data/item_master_data.h"
#include "data/menu_bar.h"
#include "data/menu_header.h"
#include "data/screen_sprite_paths.h"
#include "engine/render/animator.h"
#include "engine/render/audio.h"
#include "engine/render/button.h"
#include "engine/render/canvas.h"
#include "engine/render/curtain_visual.h"
#include "engine/render/event_trigger.h"
#include "engine/render/rect_transform.h"
#include "engine/render/scroll_view.h"
#include "engine/render/sprite_registry.h"
#include "engine/render/ui_build.h"
#include "playfield/content_sprites.h"
#include "services/service_objects.h"
#include "worldmap/banner_weekly.h"
#include "worldmap/engine_stage.h"
#include "worldmap/location_table.h"
#include "worldmap/pop_up_news.h"
#include "worldmap/pop_up_rate.h"
#include "worldmap/popup_templates.h"
#include "worldmap/propogate_drag.h"
#include "worldmap/touch_controller_menu_stage.h"
#include "worldmap/touch_controller_menu_stage_select.h"
#include "worldmap/world_geometry.h"
#include "worldmap/world_layout.h"
#include "worldmap/world_popup_fields.h"

namespace {

using vel::Colour;
using vel::GameObject;
using vel::Rect;
using vel::Vec2;
namespace geo = WorldGeometry;
using C = TouchControllerMenuStage;
using Select = TouchControllerMenuStageSelect;
using WorldLayout::around;
using WorldLayout::button;
using WorldLayout::image;
using WorldLayout::placed;

constexpr Rect kTitleBar{0, 820, 540, 60};
// A strip of buttons under the title bar, above the first view of the stage path.
constexpr Rect kSettingButton{8, 764, 100, 48};
// The four event buttons share this place, which works because seasonalEventCalendar shows at most
// one of them.
constexpr Rect kEventButton{114, 764, 110, 48};
// Shared in the same way by the six dungeon buttons, of which weekdayDungeonRotation shows one.
constexpr Rect kDungeonButton{316, 764, 110, 48};
constexpr Rect kStarRewardSection{432, 764, 100, 48};
constexpr Vec2 kStarImageSize{80, 28};
// Leaves a gap of 2 under the circle: 58 less 42 for half the circle and 14 for half the star
// image.
constexpr float kStarImageDrop = 58;  // below its circle's centre

// Indexed by location - 1. The grassland has no flag, and its empty entry keeps the other names at
// their index.
const std::string_view kFlagFields[] = {"", "forestFlag", "riverFlag", "desertFlag", "snowFlag", "graveFlag",
                                        "caveFlag"};
// Also indexed by location - 1; a name serves both as the band's object name and as the key of its
// sprite.
const std::string_view kMapArt[] = {"mapGrassland", "mapForest",    "mapRiver", "mapDesert",
                                    "mapSnow",      "mapGraveyard", "mapCave"};

vel::SpriteRef mapSprite(std::string_view field) {
  return vel::sprites().find(ScreenSpritePaths::worldMapSprite(field));
}

// Fills the sprite fields of the controller and the painter by name, so adding a picture takes a
// new field and a row in the matching table here.
void bindSprites(C& c, EngineStage& painter) {
  const std::pair<std::string_view, vel::SpriteRef C::*> controller[] = {
      {"buttonDisable", &C::buttonDisable}, {"buttonEnable", &C::buttonEnable},
      {"iconBall", &C::iconBall},           {"iconShield", &C::iconShield},
      {"iconSoul", &C::iconSoul},           {"blank", &C::blank},
      {"objectHalloween", &C::objectHalloween}, {"objectChristmas", &C::objectChristmas},
      {"objectCNY", &C::objectCNY},         {"objectEaster", &C::objectEaster},
      {"boxYellow", &C::boxYellow}};
  for (const auto& [field, member] : controller) c.*member = mapSprite(field);
  // The location table supplies both the monster's id and the controller field that receives its
  // sprite, so no list of monsters is kept here.
  for (const LocationRow& row : LocationTable::rows())
    c.*(row.monster) = vel::sprites().find(playfield::ContentSprites::monsterSprite(row.monsterId));
  const std::pair<std::string_view, vel::SpriteRef EngineStage::*> stages[] = {
      {"tilesBlank", &EngineStage::tilesBlank},
      {"stageEnable", &EngineStage::stageEnable},
      {"stageDisable", &EngineStage::stageDisable},
      {"stageStar0", &EngineStage::stageStar0},
      {"stageStar1", &EngineStage::stageStar1},
      {"stageStar2", &EngineStage::stageStar2},
      {"stageStar3", &EngineStage::stageStar3},
      {"stageCircleDisable", &EngineStage::stageCircleDisable},
      {"stageCircleEnable", &EngineStage::stageCircleEnable}};
  for (const auto& [field, member] : stages) painter.*member = mapSprite(field);
}

void bindPopupTemplates(C& c) {
  for (const PopupField& f : worldPopupFields()) {
    vel::TemplateRef t = vel::findTemplate(popupTemplatePath(f.name));
    // A slot holds its template beside the popup's other state, while an overlay field is itself
    // the template reference.
    if (f.slot) (c.*(f.slot)).templ = std::move(t);
    else c.*(f.overlay) = std::move(t);
  }
}

// What each stage button calls, by global stage number - 1.
#define VELLICOR_STAGE_ENTRY(name, g) &C::name,
// The macro drops g, so only the order of the list gives a stage its index. An entry left out
// would make the later buttons call the wrong stage, with no compile error from this table.
constexpr void (C::*kStagesOnController[])() = {VELLICOR_MAP_STAGES_ON_CONTROLLER(VELLICOR_STAGE_ENTRY)};
#undef VELLICOR_STAGE_ENTRY
#define VELLICOR_STAGE_ENTRY(name, g) &Select::name,
// Goes on where the controller's list ends, so its first entry belongs to global stage
// kStagesOnControllerCount + 1.
constexpr void (Select::*kStagesOnSelect[])() = {VELLICOR_MAP_STAGES_ON_SELECT(VELLICOR_STAGE_ENTRY)};
#undef VELLICOR_STAGE_ENTRY
constexpr int kStagesOnControllerCount = static_cast<int>(std::size(kStagesOnController));

// The circle with its number, handing its drags on to the map, and the star image below.
void stageButton(GameObject& map, int global, C& c, Select& select, EngineStage& painter) {
  // The position is on the whole map, so the circle and its star image are children of the map
  // rather than of their band.
  const Vec2 centre = geo::stageOnMap(global);
  const auto index = static_cast<std::size_t>(global - 1);
  auto& circle = placed(map, "newStage1_" + std::to_string(global),
                        around(centre, {geo::kStageButtonSize, geo::kStageButtonSize}));
  // Until painted: what a stage with a damaged star value keeps.
  painter.newStage1[index] = &image(circle, nullptr, Colour::bytes(200, 200, 205), true);
  auto& b = circle.addComponent<vel::Button>();
  // With 80 stages on the controller, stage 80 uses entry 79 of its table, and stage 81 has index
  // 80 and uses entry 0 of the selector's. The two lists together have to cover stages 1 to
  // StageFamily::kStageCount, or the index runs past the second table.
  if (global <= kStagesOnControllerCount)
    b.onClick.add(c, kStagesOnController[index]);
  else
    b.onClick.add(select, kStagesOnSelect[index - kStagesOnControllerCount]);
  circle.addComponent<vel::EventTrigger>();
  circle.addComponent<PropogateDrag>();
  vel::uiLabel(vel::uiFill(circle, "number"), 26, Colour::white()).text = std::to_string(global);

  auto& star = placed(map, "starNewStage1_" + std::to_string(global),
                      around({centre.x, centre.y - kStarImageDrop}, kStarImageSize));
  // Starts blank, and the stored pointer lets the painter change it later. It takes no taps, so
  // touches on it go through to the band behind.
  painter.starNewStage1[index] = &image(star, mapSprite("blank"));
}

// Nests the fixed view, the tall map inside it and the map's parts. The creation order sets the
// layers: bands with their decorations, then flags, stage buttons and at last the cloud.
void buildMap(GameObject& canvas, C& c, Select& select, EngineStage& painter) {
  auto& view = placed(canvas, "scrollView", geo::kViewport);
  view.setTag("scrollView");
  image(view, nullptr, Colour::bytes(30, 34, 44), true);
  // Clips the map, which is 7 * 800 = 5600 high, to the viewport.
  view.addComponent<vel::RectMask>();
  auto& scroll = view.addComponent<vel::ScrollView>();

  // Its lower left corner meets the view's, so the map opens on location 1.
  auto& map = placed(view, "posContent", {0, 0, geo::kViewport.width, geo::kMapHeight});
  scroll.content = &map;
  c.posContent = &map;

  for (int location = 1; location <= geo::kBands; ++location) {
    // Location 1 starts at 0, location 2 at 800 and location 7 at 4800.
    const float bottom = geo::bandBottom(location);
    auto& band = placed(map, std::string(kMapArt[location - 1]), {0, bottom, geo::kViewport.width, geo::kBandHeight});
    image(band, mapSprite(kMapArt[location - 1]), Colour::white(), true);  // drags on the backdrop scroll
    // Two decorations a band above its stage path, each over its shadow: dressed for the
    // month at start.
    for (const Vec2 at : {Vec2{150, bottom + 710}, Vec2{390, bottom + 710}}) {
      // Made before its decoration so as to lie beneath it. The path's fourth row is centred at
      // 110 + 3 * 160 = 590 and its circles end at 632, below the shadow's lower edge at 679, so
      // the decorations keep clear of the buttons.
      auto& shadow = placed(map, "decorationShadow", around({at.x, at.y - 24}, {56, 14}));
      // seasonalDecoration finds the shadows and decorations by these tags alone, as no pointer to
      // them is kept.
      shadow.setTag("eventShadow");
      image(shadow, mapSprite("decorationShadow"));
      auto& decoration = placed(map, "decoration", around(at, {56, 56}));
      decoration.setTag("eventObject");
      image(decoration, mapSprite("blank"));
    }
  }
  for (int location = 2; location <= geo::kBands; ++location) {
    // Dereferenced without a check: the table must have a row with a flag field for locations 2 to
    // 7.
    const LocationRow& row = *LocationTable::row(location);
    auto& flag = placed(map, std::string(kFlagFields[location - 1]), {20, geo::flagHeight(location), 40, 56});
    image(flag, mapSprite("locationFlag"));
    // moveCloud reads the flag back through the same member pointer in the row.
    c.*(row.flag) = &flag;
  }
  // Has to follow the bands, whose backdrops take taps and would otherwise lie over the buttons.
  for (int g = 1; g <= StageFamily::kStageCount; ++g) stageButton(map, g, c, select, painter);
  // Over the locked part of the map, from the forest's flag up until the start moves it.
  auto& cloud = placed(map, "cloudCover", {0, geo::flagHeight(2), geo::kViewport.width, geo::kMapHeight});
  // The cloud takes no taps, so buttons under it can still be pressed, and it is the unlock check
  // in checkEligibleStageLevel that turns locked stages away. At the full map height it reaches
  // the top from whichever flag it is moved to.
  image(cloud, mapSprite("cloudCover"), Colour(1, 1, 1, 0.88f));
  c.cloudCover = &cloud;

  // A point without size, placed in the view and not on the map, so it stays put while the flags
  // scroll past it.
  auto& marker = placed(view, "coorFlag", {geo::kViewport.width / 2, geo::kMarkerHeight, 0, 0});
  c.coorFlag = &marker;
}

void buildTopBar(GameObject& canvas, C& c) {
  auto& bar = placed(canvas, "sectionTitleLocation", kTitleBar);
  // Taking taps keeps a touch on the bar from reaching the map beneath it.
  image(bar, nullptr, Colour(0.08f, 0.1f, 0.16f, 0.85f), true);
  c.currentLocation =
      &vel::uiLabel(placed(bar, "currentLocation", {16, 0, 340, kTitleBar.height}), 26, Colour::white());
  c.currentLocation->alignment = vel::TextAnchor::MiddleLeft;
  const Colour gold = Colour::bytes(250, 210, 70);
  c.currentStarLocation = &vel::uiLabel(placed(bar, "currentStarLocation", {380, 0, 144, kTitleBar.height}), 26, gold);
  c.currentStarLocation->alignment = vel::TextAnchor::MiddleRight;
  c.sectionTitleLocation = &bar;

  // The section wraps its button, so tutorialOverlays hides both by switching off this one object.
  auto& stars = placed(canvas, "sectionStarReward", kStarRewardSection);
  button(stars, "buttonStarReward", {0, 0, kStarRewardSection.width, kStarRewardSection.height}, "Stars",
         Colour::bytes(200, 150, 40), c, &C::showPopupStarReward);
  c.sectionStarReward = &stars;
  c.buttonSetting = &button(canvas, "buttonSetting", kSettingButton, "Settings", Colour::bytes(90, 100, 120), c,
                            &C::openPopupConfig);
}

void buildNavigation(GameObject& canvas, C& c) {
  auto& bar = placed(canvas, "navigationBar", {0, 0, vel::kScreenWidth, geo::kNavigationBarHeight});
  image(bar, nullptr, Colour::bytes(24, 28, 38), true);
  // Buttons are 84 wide with a gap of 5, hence the step of 89: a sixth one starts at 6 + 5 * 89 =
  // 451 and ends at 535.
  float x = 6;
  for (const MenuBarButton<C>& b : menuBarButtons<C>()) {
    button(bar, std::string(b.name), {x, 12, 84, 76}, b.caption, Colour::bytes(60, 90, 150), c, b.onClick);
    x += 89;
  }
}

void buildDungeonAndEventButtons(GameObject& canvas, C& c) {
  // A row gives the object's name, its caption, the controller field that keeps it and the method
  // its click calls.
  const std::tuple<std::string_view, std::string_view, GameObject* C::*, void (C::*)()> dungeons[] = {
      {"dungeonBlaze", "Blaze", &C::dungeonBlaze, &C::selectDungeonBlaze},
      {"dungeonBolt", "Bolt", &C::dungeonBolt, &C::selectDungeonBolt},
      {"dungeonGaia", "Gaia", &C::dungeonGaia, &C::selectDungeonGaia},
      {"dungeonLevi", "Leviathan", &C::dungeonLevi, &C::selectDungeonLevi},
      {"dungeonMetal", "Metal", &C::dungeonMetal, &C::selectDungeonMetal},
      {"dungeonWeekend", "Weekend", &C::dungeonWeekend, &C::selectDungeonWeekend},
      {"selectEventHalloween", "Halloween", &C::selectEventHalloween, &C::selectEventHalloweenPopup},
      {"selectEventChristmas", "Christmas", &C::selectEventChristmas, &C::selectEventChristmasPopup},
      {"selectEventChineseYear", "New Year", &C::selectEventChineseYear, &C::selectEventChinesePopup},
      {"selectEventEaster", "Easter", &C::selectEventEaster, &C::selectEventEasterPopup}};
  for (const auto& [name, label, field, onClick] : dungeons) {
    // The name's prefix alone picks the place and the colour, so a new event row must begin with
    // selectEvent to land among the events.
    const bool event = name.starts_with("selectEvent");
    auto& b = button(canvas, std::string(name), event ? kEventButton : kDungeonButton, label,
                     event ? Colour::bytes(170, 60, 120) : Colour::bytes(190, 80, 40), c, onClick);
    // Starting inactive matters most for the dungeons, since the rotation only switches one on and
    // hides no other.
    b.setActive(false);
    c.*field = &b;
  }
  // Under the weekend button, and shown with it: it opens the hub too.
  auto& banner = placed(*c.dungeonWeekend, "bannerWeekly", {0, -34, kDungeonButton.width, 30});
  image(banner, nullptr, Colour::bytes(250, 210, 70), true);
  // Added before the button because the click is bound to this component.
  auto& weekly = banner.addComponent<bannerWeekly>();
  banner.addComponent<vel::Button>().onClick.add(weekly, &bannerWeekly::selectDungeonWeekend);
  vel::uiLabel(banner, 16).text = "All five dungeons";
}

// The first tutorial step's hint, shown over the overlay beside stage 1.
void buildTutorial(GameObject& canvas, C& c) {
  auto& tutorial = vel::uiFill(canvas, "popupTutorial");
  // stageInBand gives (70, 110) within the band; adding the viewport's corner (0, 100) gives (70,
  // 210) on the canvas. This holds only while the map is scrolled to its bottom, since the hint
  // lies on the canvas and doesn't move with the map.
  const Vec2 first = geo::stageInBand(1) + Vec2{geo::kViewport.x, geo::kViewport.y};
  image(placed(tutorial, "tutorialPointer", around({first.x, first.y + 70}, {24, 40})), nullptr,
        Colour::bytes(250, 220, 60));
  c.texTutorSelectStage1 =
      &vel::uiLabel(placed(tutorial, "texTutorSelectStage1", {20, first.y + 100, 500, 60}), 26,
                    Colour::bytes(250, 230, 120));
  // Stays hidden until tutorialOverlays shows it at step 0 or 1.
  tutorial.setActive(false);
  c.popupTutorial = &tutorial;
}

// A black cover over the canvas that starts closed and takes taps, so nothing below is reached
// while it is down. The controller gets both the object and its animator.
void buildCurtain(GameObject& canvas, C& c) {
  auto& curtain = vel::uiFill(canvas, "gameLoadingWindow");
  image(curtain, nullptr, Colour::black(), true);
  auto& visual = curtain.addComponent<vel::CurtainVisual>();
  visual.startsOpen = false;
  visual.fadeSeconds = 1;
  visual.blocksTaps = true;
  c.loadingWindowAnimator = &curtain.addComponent<vel::Animator>();
  c.gameLoadingWindow = &curtain;
}

}  // namespace

void buildWorldScene(vel::Scene& scene, vel::GameObject& canvas) {
  // Lives until the function returns, so the whole scene is built within one batch.
  vel::Scene::Batch batch(scene);
  placeAdUnityEngine(scene);
  auto& root = scene.createObject("TouchControllerMenuStage");
  // These three components come before the interface because the builders bind clicks to them and
  // write into their fields.
  auto& c = root.addComponent<C>();
  auto& select = scene.createObject("TouchControllerMenuStageSelect").addComponent<Select>();
  auto& painter = scene.createObject("EngineStage").addComponent<EngineStage>();
  c.canvas = &canvas;
  c.getRewardAudio = &vel::soundObject(root, "getRewardAudio", "getReward");
  c.audioWrongCode = &vel::soundObject(root, "audioWrongCode", "wrongCode");
  c.audioClickButton = &vel::soundObject(root, "audioClickButton", "clickButton");
  c.menuMusic = &vel::soundObject(root, "menuMusic", "menuMusic", true);
  bindSprites(c, painter);
  bindPopupTemplates(c);

  buildMap(canvas, c, select, painter);
  // The header comes from a template rather than from a builder here, and goes in after the map so
  // that it lies over it.
  scene.instantiate(vel::findTemplate(kMenuHeaderTemplatePath), {}, 0, &canvas);
  buildTopBar(canvas, c);
  buildNavigation(canvas, c);
  buildDungeonAndEventButtons(canvas, c);
  buildTutorial(canvas, c);
  c.popupNewsButton = &buildNewsPopup(canvas);
  c.popupRate = &buildRatePopup(canvas);
  // Comes last so that the curtain covers everything built before it, the news and rating popups
  // included.
  buildCurtain(canvas, c);
}

// Lists object names with the components expected on them, along with template paths and tags.
vel::SceneManifest worldSceneManifest() {
  vel::SceneManifest m;
  m.object<ItemMasterData>("ItemMasterData")
      .object<C>("TouchControllerMenuStage")
      .object<Select>("TouchControllerMenuStageSelect")
      .object<EngineStage>("EngineStage");
  m.object<vel::Animator, vel::CurtainVisual>("gameLoadingWindow");
  m.object<vel::ScrollView, vel::RectMask>("scrollView").object<vel::RectTransform>("posContent");
  m.object<vel::RectTransform>("coorFlag").object<vel::Image>("cloudCover");
  // Starts at 1 to skip the grassland's empty name.
  for (std::size_t i = 1; i < std::size(kFlagFields); ++i) m.object<vel::RectTransform>(std::string(kFlagFields[i]));
  for (const char* name : {"popupTutorial", "sectionTitleLocation", "sectionStarReward"}) m.object(name);
  m.object<popUpNews>("popupNewsButton").object<popUpRate>("popupRate");
  for (const char* name : {"texTutorSelectStage1", "currentStarLocation", "currentLocation"}) m.object<vel::Text>(name);
  for (const char* name : {"buttonSetting", "buttonStarReward", "dungeonBlaze", "dungeonBolt", "dungeonGaia",
                           "dungeonLevi", "dungeonMetal", "dungeonWeekend", "selectEventHalloween",
                           "selectEventChristmas", "selectEventChineseYear", "selectEventEaster", "buttonWorldMap",
                           "buttonQuest", "buttonStatus", "buttonShop", "buttonInfo", "buttonTitle"})
    m.object<vel::Button>(name);
  m.object<bannerWeekly, vel::Button>("bannerWeekly");
  for (const char* name : {"getRewardAudio", "audioWrongCode", "audioClickButton", "menuMusic"})
    m.object<vel::AudioSource>(name);
  // The names are put together as in stageButton, from newStage1_1 up to the last global stage.
  for (int g = 1; g <= StageFamily::kStageCount; ++g) {
    m.object<vel::Image, vel::Button, vel::EventTrigger, PropogateDrag>("newStage1_" + std::to_string(g));
    m.object<vel::Image>("starNewStage1_" + std::to_string(g));
  }
  // Uses the list that bindPopupTemplates reads, so a popup added there is both bound and listed
  // without a change here.
  for (const PopupField& f : worldPopupFields()) m.templatePath(popupTemplatePath(f.name));
  // A wrong eventObject or eventShadow tag would leave seasonalDecoration with nothing to paint
  // and raise no error there, so the tags are listed along with the objects.
  m.tag("BGM").tag("scrollView").tag("eventObject").tag("eventShadow");
  return m;
}
