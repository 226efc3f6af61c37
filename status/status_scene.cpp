/*
 * Builds the status screen's object tree in code and declares the names it must contain. The two
 * controllers E and C are made first; the builders then create the panels, store pointers to the
 * new images, labels and objects in the controllers' fields, and connect buttons to their methods.
 * Sprites are bound to E before any popup is built, because popup builders copy them from there.
 * The order of creation is also the stacking order, from the summary up to the tutorial. The
 * manifest at the end repeats object names as strings, so a renamed object has to be changed in
 * both places.
 */
#include "status/status_scene.h"

#include <string>
#include <tuple>
#include <utility>

#include "data/battle_sprite_paths.h"
#include "data/item_master_data.h"
#include "data/menu_bar.h"
#include "data/menu_header.h"
#include "data/screen_sprite_paths.h"
#include "engine/render/audio.h"
#include "engine/render/grid_layout.h"
#include "engine/render/rect_transform.h"
#include "engine/render/scroll_view.h"
#include "engine/render/sprite_registry.h"
#include "status/engine_status.h"
#include "status/populate_grid_item.h"
#include "status/status_scene_parts.h"
#include "status/status_view.h"
#include "status/touch_controller_menu_status.h"

namespace StatusScene {

// Returns the added component itself, so a caller can keep its address in a controller field.
vel::Image& image(GameObject& o, vel::SpriteRef sprite, Colour colour, bool takesTaps) {
  auto& img = o.addComponent<vel::Image>();
  img.sprite = sprite;
  img.colour = colour;
  img.raycastTarget = takesTaps;
  return img;
}

vel::Text& label(GameObject& parent, std::string name, Vec2 at, Vec2 size, float fontSize, Colour colour,
                 vel::TextAnchor alignment) {
  vel::Text& t = vel::uiLabel(vel::uiElement(parent, std::move(name), at, size), fontSize, colour);
  t.alignment = alignment;
  return t;
}

// Makes the look of a button without a click handler. The background has no sprite yet and is set
// to take taps. The caption pointer stays null when captionName is empty, so a caller that writes
// to the caption has to pass a name.
ButtonParts buttonShell(GameObject& parent, std::string name, Vec2 at, Vec2 size, Colour colour,
                        std::string captionName, float fontSize) {
  auto& o = vel::uiElement(parent, std::move(name), at, size);
  vel::Image& look = image(o, nullptr, colour, true);
  vel::Text* caption = nullptr;
  if (!captionName.empty()) caption = &vel::uiLabel(vel::uiFill(o, std::move(captionName)), fontSize, Colour::white());
  return {o, look, caption};
}

// The root is the shaded backdrop and the panel is its child, so hiding the root hides both. Both
// images take taps, which keeps them from the screen below while the popup is open. For popupInfo
// the panel is named popupInfoPanel.
Popup popup(GameObject& canvas, std::string name, Vec2 panelSize, Vec2 at) {
  auto& root = vel::uiFill(canvas, name);
  image(root, nullptr, kShade, true);
  auto& panel = vel::uiElement(root, name + "Panel", at, panelSize);
  image(panel, nullptr, kPanel, true);
  StatusView::show(&root, false);
  return {root, panel};
}

}  // namespace StatusScene

namespace {

using namespace StatusScene;

constexpr Vec2 kSummaryAt{0, 195};  // the summary: the screen's upper part, below the header
constexpr Vec2 kSummarySize{530, 390};
// With positions measured from the centre, the summary covers y 0 to 390 and the inventory -365 to
// -15; the navigation bar, at -430 and 100 high, ends at -380. A new height has to fit between
// these edges or the areas overlap.
constexpr Vec2 kInventoryAt{0, -190};
constexpr Vec2 kInventorySize{530, 350};
constexpr float kStatTabWidth = 64;
constexpr float kSlotSize = 100;

// The engine's pictures: the status screen's own, the grade frames and the skill icons.
void bindSprites(E& e) {
  // Each pair ties a sprite's name to the field that holds it. A new picture of this kind needs a
  // pair here as well as a field, or the field keeps its initial value.
  const std::pair<std::string_view, vel::SpriteRef E::*> own[] = {
      {"plusButtonEnabled", &E::plusButtonEnabled},   {"plusButtonDisabled", &E::plusButtonDisabled},
      {"minusButtonEnabled", &E::minusButtonEnabled}, {"minusButtonDisabled", &E::minusButtonDisabled},
      {"ButtonEnabled", &E::ButtonEnabled},           {"ButtonDisabled", &E::ButtonDisabled},
      {"ButtonEnabledGreen", &E::ButtonEnabledGreen}, {"SkillHP", &E::SkillHP},
      {"SkillHPClicked", &E::SkillHPClicked},         {"SkillATK", &E::SkillATK},
      {"SkillATKClicked", &E::SkillATKClicked},       {"SkillDEF", &E::SkillDEF},
      {"SkillDEFClicked", &E::SkillDEFClicked},       {"SkillSPD", &E::SkillSPD},
      {"SkillSPDClicked", &E::SkillSPDClicked},       {"blank", &E::blank},
      {"itemBoxTemplateBase", &E::itemBoxTemplateBase}, {"typeBall", &E::typeBall},
      {"typeShield", &E::typeShield},                 {"typeSoul", &E::typeSoul},
      {"closeSign", &E::closeSign},                   {"showEnhanceNumberblank", &E::showEnhanceNumberblank},
      {"showEnhanceNumber1", &E::showEnhanceNumber1}};
  for (const auto& [field, member] : own) e.*member = vel::sprites().find(ScreenSpritePaths::statusSprite(field));
  // The order has to follow gradeIndex: index 0 is the green frame, index 4 the purple one. The
  // index is used as it comes below, so gradeFrames may hold only grades that gradeIndex places in
  // 0 to 4.
  vel::SpriteRef E::*const frames[] = {&E::itemBoxTemplateGreen, &E::itemBoxTemplateBlue, &E::itemBoxTemplateRed,
                                       &E::itemBoxTemplateYellow, &E::itemBoxTemplatePurple};
  for (const auto& frame : ScreenSpritePaths::gradeFrames())
    e.*frames[StatusSummary::gradeIndex(frame.grade)] = vel::sprites().find(frame.path);
  vel::SpriteRef E::*const icons[] = {&E::skillHP1,  &E::skillHP2,  &E::skillHP3,  &E::skillHP4,
                                      &E::skillATK1, &E::skillATK2, &E::skillATK3, &E::skillATK4,
                                      &E::skillDEF1, &E::skillDEF2, &E::skillDEF3, &E::skillDEF4,
                                      &E::skillSPD1, &E::skillSPD2, &E::skillSPD3, &E::skillSPD4};
  // Icons are matched by position, not by name: the fifth path goes to skillATK1. skillIcons
  // therefore has to list them tree by tree in this order, with no more than 16 entries.
  std::size_t i = 0;
  for (const auto& icon : BattleSpritePaths::skillIcons()) e.*icons[i++] = vel::sprites().find(icon.path);
}

// One equipment slot: the grade frame with the item's icon and its "+n" on it.
struct Slot {
  // These are object names, and the manifest lists the same ones.
  std::string frame, icon, plus;
  // Pointers to members let one loop fill different fields of the engine for each slot.
  vel::Image* E::*frameField;
  vel::Image* E::*iconField;
  vel::Text* E::*plusField;
  void (E::*onTap)();
};

void buildSlots(GameObject& summary, E& e) {
  const Slot slots[] = {{"newEquipedShieldGrade", "newEquipedShield", "newTextEquipedShieldPlus",
                         &E::newEquipedShieldGrade, &E::newEquipedShield, &E::newTextEquipedShieldPlus,
                         &E::newSelectEquipedShield},
                        {"newEquipedBallGrade", "newEquipedBall", "newTextEquipedBallPlus", &E::newEquipedBallGrade,
                         &E::newEquipedBall, &E::newTextEquipedBallPlus, &E::newSelectEquipedBall},
                        {"newEquipedSoul1Grade", "newEquipedSoul1", "newTextEquipedSoul1Plus", &E::newEquipedSoul1Grade,
                         &E::newEquipedSoul1, &E::newTextEquipedSoul1Plus, &E::newSelectEquipedSoul1},
                        {"newEquipedSoul2Grade", "newEquipedSoul2", "newTextEquipedSoul2Plus", &E::newEquipedSoul2Grade,
                         &E::newEquipedSoul2, &E::newTextEquipedSoul2Plus, &E::newSelectEquipedSoul2}};
  const vel::SpriteRef empty = vel::sprites().find(ScreenSpritePaths::statusSprite("itemBoxTemplateBase"));
  const vel::SpriteRef blank = vel::sprites().find(ScreenSpritePaths::statusSprite("blank"));
  // Four slots in steps of 130 stand at -195, -65, 65 and 195, centred on the summary with 30
  // between the frames.
  float x = -195;
  for (const Slot& s : slots) {
    auto& frame = vel::uiElement(summary, s.frame, {x, -140}, {kSlotSize, kSlotSize});
    e.*(s.frameField) = &image(frame, empty);
    // The slot takes taps: the item panel opens from it.
    auto& icon = vel::uiElement(frame, s.icon, {0, 0}, {76, 76});
    e.*(s.iconField) = &image(icon, blank, Colour::white(), true);
    // The handler is a method of E, while the Build button and the navigation bar report to C.
    icon.addComponent<vel::Button>().onClick.add(e, s.onTap);
    // The label is a child of the frame made after the icon, so it is drawn over the icon, in the
    // upper right corner of the slot.
    e.*(s.plusField) = &label(frame, s.plus, {28, 36}, {44, 26}, 20, Colour::white(), TextAnchor::MiddleRight);
    x += 130;
  }
}

void buildSummary(GameObject& canvas, E& e, C& c) {
  auto& summary = vel::uiElement(canvas, "summaryPanel", kSummaryAt, kSummarySize);
  image(summary, nullptr, Colour::bytes(36, 44, 62), true);

  auto& hero = vel::uiElement(summary, "heroPicture", {-145, 60}, {220, 250});
  image(hero, nullptr, Colour::bytes(54, 64, 88));
  // The three layers start without a sprite and overlap, so their order matters: the shield and
  // ball are made after the body and cover its edges.
  e.newCharArmor = &image(vel::uiElement(hero, "newCharArmor", {0, 10}, {140, 205}), nullptr);
  e.newCharShield = &image(vel::uiElement(hero, "newCharShield", {-70, -62}, {60, 60}), nullptr);
  e.newCharBall = &image(vel::uiElement(hero, "newCharBall", {72, -70}, {42, 42}), nullptr);

  const Colour light = Colour::bytes(235, 235, 240);
  e.newTextLevel = &label(summary, "newTextLevel", {120, 165}, {260, 40}, 30, light, TextAnchor::MiddleLeft);
  e.newTextExp = &label(summary, "newTextExp", {120, 128}, {260, 30}, 22, light, TextAnchor::MiddleLeft);
  // Both tuples need one type for the braced list, so an int x next to a float one would not
  // compile. The columns are 130 wide, so they meet at x 120 without overlapping.
  for (auto [name, x, field] :
       {std::tuple{"newTextHPATK", 55.0f, &E::newTextHPATK}, std::tuple{"newTextDEFSPD", 185.0f, &E::newTextDEFSPD}}) {
    vel::Text& t = label(summary, name, {x, 62}, {130, 70}, 24, light, TextAnchor::MiddleLeft);
    t.tabWidth = kStatTabWidth;
    e.*field = &t;
  }

  ButtonParts build =
      button(summary, "buttonBuild", {120, -10}, {220, 56}, kBlue, c, &C::openPopupLevelUp, "textButtonBuild", 26);
  e.textButtonBuild = build.caption;
  // The marker is made after the button, so it lies over the button's upper right corner. The
  // engine field holds the whole object, not the image, so showing or hiding it takes the
  // exclamation mark along.
  auto& marker = vel::uiElement(summary, "flagAllocateStatPoint", {222, 12}, {30, 30});
  image(marker, nullptr, Colour::bytes(220, 50, 50));
  // Built, not assigned from the literal: g++ 12 at -O2 warns falsely (-Wrestrict) on that.
  vel::uiLabel(marker, 22, Colour::white()).text = std::string(1, '!');
  e.flagAllocateStatPoint = &marker;

  buildSlots(summary, e);
}

void buildNavigation(GameObject& canvas, C& c) {
  auto& bar = vel::uiElement(canvas, "navigationBar", {0, -430}, {vel::kScreenWidth, 100});
  image(bar, nullptr, Colour::bytes(24, 28, 38), true);
  // Six buttons at steps of 89 run from -222.5 to 222.5, which centres the row; another number of
  // buttons in menuBarButtons needs a new start value.
  float x = -222.5f;
  for (const MenuBarButton<C>& b : menuBarButtons<C>()) {
    // The caption label sits on the button object itself, so unlike the Build caption it has no
    // object name of its own.
    vel::uiLabel(button(bar, std::string(b.name), {x, 0}, {84, 76}, Colour::bytes(60, 90, 150), c, b.onClick).object, 20,
                 Colour::white())
        .text = std::string(b.caption);
    x += 89;
  }
}

}  // namespace

void buildStatusScene(vel::Scene& scene, vel::GameObject& canvas) {
  // A named local, so the batch lasts until the function returns and spans everything built below.
  vel::Scene::Batch batch(scene);
  // Both controllers have to exist before the builders run, which write to their fields and bind
  // buttons to their methods.
  auto& e = scene.createObject("EngineStatus").addComponent<E>();
  auto& c = scene.createObject("TouchControllerMenuStatus").addComponent<C>();
  c.soundClick = &vel::soundObject(scene, "soundClick", "clickButton");
  c.soundTyping = &vel::soundObject(scene, "soundTyping", "typing", true);
  e.enhanceSuccessAudio = &vel::soundObject(scene, "enhanceSuccessAudio", "enhanceSuccess");
  e.sellSuccessAudio = &vel::soundObject(scene, "sellSuccessAudio", "sellSuccess");
  // The popup builders read e.blank, e.ButtonEnabled and others while they build. If this ran
  // later, their images would get whatever the fields held before.
  bindSprites(e);

  buildSummary(canvas, e, c);
  auto& inventory = vel::uiElement(canvas, "inventoryArea", kInventoryAt, kInventorySize);
  image(inventory, nullptr, Colour::bytes(30, 34, 44), true);
  buildInventory(inventory);
  buildNavigation(canvas, c);
  // The header is made before the popups, so their backdrops cover it too.
  scene.instantiate(vel::findTemplate(kMenuHeaderTemplatePath), {}, 0, &canvas);

  // From here on each call adds objects above the ones before, so a popup that opens from another
  // has to be built after it.
  buildInventoryPopups(canvas, e, c);
  buildBuildPopup(canvas, e, c);
  buildResetAndSuccessPopups(canvas, e, c);
  buildSetPopup(canvas, e, c);
  // Last, so the tutorial's dialog and pointers are on top of the screen and its popups.
  buildTutorial(canvas, c);
}

// Groups the names by the component types each object must carry. The cells of the inventory grid
// are absent because they are made later, from the owned items.
vel::SceneManifest statusSceneManifest() {
  vel::SceneManifest m;
  m.object<ItemMasterData>("ItemMasterData").object<E>("EngineStatus").object<C>("TouchControllerMenuStatus");
  for (const char* name : {"soundClick", "soundTyping", "enhanceSuccessAudio", "sellSuccessAudio"})
    m.object<vel::AudioSource>(name);
  // These are handled as whole objects; RectTransform is the component asked for, since showing
  // and hiding works on the scale.
  for (const char* name : {"popupInfo", "newEnhancePopup", "popupUpChoiceSoul", "popupUpConfirmationSell",
                           "popupUpConfirmationEnhance", "popupUpLevelup", "popupUpResetStatPoint",
                           "popupUpSkillSuccess", "popupUpResetStatSuccess", "popupUpSetView", "popupTutorialDialog",
                           "popupTutorClickBuild", "popupTutorCheckStat", "popupTutorSkill", "flagAllocateStatPoint"})
    m.object<vel::RectTransform>(name);
  for (const char* name :
       {"newCharArmor", "newCharBall", "newCharShield", "newEquipedShieldGrade", "newEquipedBallGrade", "newEquipedSoul1Grade",
        "newEquipedSoul2Grade", "equipedChoseBoxSoul1", "equipedChoseBoxSoul2", "equipedChoseItemSoul1",
        "equipedChoseItemSoul2", "setViewArmor", "setViewShield", "setViewBall", "skillLearnedImage",
        "newInfoItem", "newInfoGrade", "previewSelectedType", "previewSelectedArmorSet", "enhanceBox1", "enhanceBox2",
        "enhanceBox3", "enhanceItem1", "enhanceItem2", "enhanceItem3", "closeSignItem2", "closeSignItem3"})
    m.object<vel::Image>(name);
  // gridContent needs both GridLayout and PopulateGridItem: the grid looks up the layout on its
  // own object.
  m.object<vel::ScrollView, vel::RectMask>("inventoryScroll")
      .object<vel::RectTransform, vel::GridLayout, PopulateGridItem>("gridContent");
  // The equipment icons such as newEquipedShield are in this list and not among the images,
  // because buildSlots puts a Button on them too.
  for (const char* name :
       {"LvUpHPMinus",     "LvUpHPPlus",      "LvUpATKMinus",       "LvUpATKPlus",          "LvUpDEFMinus",
        "LvUpDEFPlus",     "LvUpSPDMinus",    "LvUpSPDPlus",        "buttonSkillHP",        "buttonSkillATK",
        "buttonSkillDEF",  "buttonSkillSPD",  "buttonSkill1",       "buttonSkill2",         "buttonSkill3",
        "buttonSkill4",    "buttonUnlock",    "buttonResetProcced", "buttonBuild",          "buttonSaveBuild",
        "buttonBackBuild", "buttonResetStat", "buttonResetBack",    "buttonResetSuccessOK", "buttonOKLearnSkill",
        "buttonOKSetView", "buttonDialog",    "buttonWorldMap",     "buttonQuest",          "buttonStatus",
        "buttonShop",      "buttonInfo",      "buttonTitle",        "newEquipedShield",     "newEquipedBall",
        "newEquipedSoul1", "newEquipedSoul2", "newButtonEquip",     "newButtonSell",        "buttonInfoEnhance",
        "buttonInfoBack",  "buttonChoiceSoul1", "buttonChoiceSoul2", "buttonBackReplaceSoul",
        "buttonOKConfirmationSell", "buttonBackConfirmationSell", "buttonOKConfirmationEnhance",
        "buttonBackConfirmationEnhance", "buttonEnhance", "buttonEnhanceBack", "buttonRemoveEnhance2",
        "buttonRemoveEnhance3"})
    m.object<vel::Image, vel::Button>(name);
  // The labels set at creation (textPopupLearnNewSkill is skillLearnedTitle's text).
  for (const char* name : {"textButtonBuild",
                           "textButtonSaveBuild",
                           "textButtonUnlock",
                           "textButtonBackBuild",
                           "textButtonOKLearnSkill",
                           "textTitleReplaceSoul",
                           "textButtonBackReplaceSoul",
                           "textTitleEnhance",
                           "textButtonOKEnhanceConfirm",
                           "textButtonBackEnhanceConfirm",
                           "textTitleSell",
                           "textButtonOKSellConfirm",
                           "textButtonBackSellConfirm",
                           "textTitleSetStatGet",
                           "textButtonOKSetConfirm",
                           "textButtonInfoEnhance",
                           "textButtonInfoSell",
                           "textButtonInfoBack",
                           "textButtonInfoEquip",
                           "textTitleEnhanceProcess",
                           "textEnhanceAddedStat",
                           "textEnhanceCost",
                           "textButtonEnhanceProcced",
                           "textButtonEnhanceBack",
                           "textButtonResetStat",
                           "textPopupTitleResetStat",
                           "textPopupCostResetStat",
                           "textPopupResetStatDesc",
                           "textPopupResetStatButtonBack",
                           "textPopupResetStatButtonReset",
                           "textResetSuccessButton",
                           "textResetSuccessTitle",
                           "textResetSuccessDesc",
                           "textButtonDialog"})
    m.object<vel::Text>(name);
  // Some of the numbered names are put together in loops when the labels are built, for example
  // newSoul1PlusStat and 4. They stand here in full, so a change in such a loop has to be repeated
  // here.
  for (const char* name : {"newTextLevel",
                           "newTextExp",
                           "newTextHPATK",
                           "newTextHPPlus",
                           "newTextATKPlus",
                           "newTextDEFSPD",
                           "newTextDEFPlus",
                           "newTextSPDPlus",
                           "newTextEquipedBallPlus",
                           "newTextEquipedShieldPlus",
                           "newTextEquipedSoul1Plus",
                           "newTextEquipedSoul2Plus",
                           "equipedChoseStatSoul1",
                           "equipedChoseStatSoul2",
                           "plusStatChoseSoul1",
                           "plusStatChoseSoul2",
                           "setViewArmorName",
                           "setViewArmorEffect",
                           "LvUpPointRemaining",
                           "LvUpStatusExisting",
                           "LvUpStatusAdded",
                           "LvUpStatusHP",
                           "LvUpStatusATK",
                           "LvUpStatusDEF",
                           "LvUpStatusSPD",
                           "skillLearnedText",
                           "skillLearnedTitle",
                           "allocatedPointText",
                           "allocatedPointValue",
                           "skillName",
                           "skillReq",
                           "skillEffect",
                           "skillEffectUpgrade",
                           "skillCost",
                           "textPopupTotalskillPoint",
                           "texTutorClickBuild",
                           "dialogName",
                           "dialogDesc",
                           "newInfoItemName",
                           "newInfoItemStat",
                           "newInfoItemSetStat",
                           "newSoul1PlusStat1",
                           "newSoul1PlusStat2",
                           "newSoul1PlusStat3",
                           "newSoul1PlusStat4",
                           "newSoul2PlusStat1",
                           "newSoul2PlusStat2",
                           "newSoul2PlusStat3",
                           "newSoul2PlusStat4",
                           "sellPriceText",
                           "enhanceEffect",
                           "enhanceCostText",
                           "enhanceCostConfirmationText",
                           "plusStatEnhance1",
                           "plusStatEnhance2",
                           "plusStatEnhance3"})
    m.object<vel::Text>(name);
  // The path is the same constant that buildStatusScene gives to findTemplate, so the check and
  // the use cannot differ.
  m.tag("BGM").templatePath(std::string(kMenuHeaderTemplatePath));
  return m;
}
