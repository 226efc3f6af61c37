/*
 * Builds the info screen in code and lists what it should contain. buildInfoScene creates the
 * controller first and binds its sprites, then each builder adds its part under the canvas, stores
 * the pieces in the controller's fields and connects the buttons to its methods. The main menu is
 * left showing, while the set panel, the pet panel and the confirmation start hidden.
 * infoSceneManifest repeats the objects' names and component types, so a builder and the manifest
 * have to change together.
 */
#include "shop/info_scene.h"

#include <string>
#include <tuple>
#include <utility>

#include "data/armor_sets.h"
#include "data/item_catalog.h"
#include "data/item_master_data.h"
#include "data/menu_bar.h"
#include "data/menu_header.h"
#include "data/screen_sprite_paths.h"
#include "engine/render/animator.h"
#include "engine/render/audio.h"
#include "engine/render/button.h"
#include "engine/render/canvas.h"
#include "engine/render/page_visual.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_registry.h"
#include "engine/render/ui_build.h"
#include "shop/info_view.h"
#include "shop/touch_controller_menu_info.h"
#include "shop/touch_swap.h"

namespace {

using vel::Colour;
using vel::GameObject;
using vel::TextAnchor;
using vel::Vec2;
using C = TouchControllerMenuInfo;

constexpr float kTabWidth = 64;  // the stat lines' and cost texts' tab stops
// Both areas use this one place and size, so only one of them should show at a time.
constexpr Vec2 kArea{0, -185};   // the pet slots and the soul boxes
constexpr Vec2 kAreaSize{520, 290};
constexpr float kCellSize = 110;

const Colour kDark = Colour::bytes(30, 34, 44);
const Colour kPanel = Colour::bytes(38, 46, 64);
const Colour kLight = Colour::bytes(235, 235, 240);
const Colour kBlue = Colour::bytes(60, 90, 150);
const Colour kGreen = Colour::bytes(60, 160, 90);
const Colour kGrey = Colour::bytes(120, 120, 130);
const Colour kShade(0, 0, 0, 0.6f);

// Turns a 0-based index into a 1-based name: "selectPet" with index 0 gives "selectPet1". The
// builders and the manifest both use it, which keeps their names equal.
std::string numbered(std::string_view name, std::size_t i) { return std::string(name) + std::to_string(i + 1); }

// Images ignore taps unless asked, so pictures and frames laid over a button do not take its taps.
vel::Image& image(GameObject& o, vel::SpriteRef sprite, Colour colour = Colour::white(), bool takesTaps = false) {
  auto& img = o.addComponent<vel::Image>();
  img.sprite = sprite;
  img.colour = colour;
  img.raycastTarget = takesTaps;
  return img;
}

// The text itself is left unset; the caller writes it, or keeps the returned label for the
// controller to fill.
vel::Text& label(GameObject& parent, std::string name, Vec2 at, Vec2 size, float fontSize,
                 TextAnchor alignment = TextAnchor::MiddleCenter, Colour colour = kLight) {
  auto& t = vel::uiLabel(vel::uiElement(parent, std::move(name), at, size), fontSize, colour);
  t.alignment = alignment;
  return t;
}

// A button with a caption, calling onClick on the controller (null: no operation).
vel::Button& button(GameObject& parent, std::string name, Vec2 at, Vec2 size, Colour colour, C& c,
                    void (C::*onClick)(), std::string_view caption) {
  auto& o = vel::uiElement(parent, std::move(name), at, size);
  // The image sits on the button's own object and takes the taps; a null sprite leaves just the
  // colour.
  image(o, nullptr, colour, true);
  auto& b = o.addComponent<vel::Button>();
  if (onClick) b.onClick.add(c, onClick);
  if (!caption.empty()) vel::uiLabel(o, 22, Colour::white()).text = std::string(caption);
  return b;
}

vel::SpriteRef infoSprite(std::string_view field) { return vel::sprites().find(ScreenSpritePaths::infoSprite(field)); }

void bindSprites(C& c) {
  // Pairs each sprite name with the controller field it fills. A new sprite needs a row here, or
  // its field keeps the value it had.
  const std::pair<std::string_view, vel::SpriteRef C::*> fields[] = {
      {"arrowEnable", &C::arrowEnable},         {"arrowDisable", &C::arrowDisable},
      {"buttonEnabled", &C::buttonEnabled},     {"buttonDisabled", &C::buttonDisabled},
      {"boxGradePurple", &C::boxGradePurple},   {"boxGradeYellow", &C::boxGradeYellow},
      {"boxGradeRed", &C::boxGradeRed},         {"boxGradeBlue", &C::boxGradeBlue},
      {"auraGradePurple", &C::auraGradePurple}, {"auraGradeYellow", &C::auraGradeYellow},
      {"auraGradeRed", &C::auraGradeRed},       {"petFalcon", &C::petFalcon},
      {"petHound", &C::petHound},               {"petTurtle", &C::petTurtle},
      {"petTalos", &C::petTalos},               {"petQuelzacoatl", &C::petQuelzacoatl},
      {"petKaizer", &C::petKaizer},             {"boxBlank", &C::boxBlank},
      {"blank", &C::blank}};
  for (const auto& [field, member] : fields) c.*member = infoSprite(field);
}

void buildMainMenu(GameObject& canvas, C& c) {
  auto& menu = vel::uiFill(canvas, "menuSelection");
  c.menuSelection = &menu;
  // The menu is not hidden after it is built, unlike the other panels, so it is the first thing
  // seen.
  label(menu, "textMenuTitle", {0, 250}, {480, 60}, 34).text = "Info";
  button(menu, "buttonSetInfo", {0, 90}, {340, 110}, kBlue, c, &C::openSetInfo, "Armour Sets");
  button(menu, "buttonPetInfo", {0, -60}, {340, 110}, kBlue, c, &C::openPetInfo, "Pets");
}

// Page n of the carousel: set n's name, body, four pieces and bonus.
void buildSetPage(GameObject& carousel, vel::PageVisual& pages, ItemMasterData* sprites,
                  const ArmorSetTable::ArmorSet& set) {
  // Named by the set's own number, not its place in the table, because the manifest asks for
  // "setPage" plus that number.
  auto& page = vel::uiFill(carousel, "setPage" + std::to_string(set.number));
  const std::string n = std::to_string(set.number);
  label(page, "setPageName" + n, {0, 265}, {440, 50}, 30).text = std::string(set.name);
  auto& body = vel::uiElement(page, "setPageBody" + n, {0, 110}, {170, 240});
  // sprites may be null here; the page is then built with its texts but without pictures.
  image(body, sprites ? sprites->getSetArmorSprite(set.key) : nullptr);
  const int32_t pieces[] = {set.shield, set.ball, set.soulA, set.soulB};
  // Four boxes of 90 at a step of 110 have their centres at -165, -55, 55 and 165, which centres
  // the row on the page.
  float x = -165;
  for (std::size_t k = 0; k < std::size(pieces); ++k) {
    const Item* item = ItemCatalog::find(pieces[k]);
    auto& box = vel::uiElement(page, "setPagePiece" + n + "_" + std::to_string(k + 1), {x, -60}, {90, 90});
    image(box, nullptr, kDark);
    image(vel::uiElement(box, "icon", {0, 0}, {76, 76}), sprites ? sprites->getItemSprite(pieces[k], "icon") : nullptr);
    // An id the catalogue does not know leaves an empty name under its box and does not stop the
    // page.
    label(box, "name", {0, -62}, {106, 34}, 14).text = item ? item->name : std::string();
    x += 110;
  }
  auto& bonus = label(page, "setPageBonus" + n, {0, -185}, {320, 90}, 22, TextAnchor::MiddleLeft);
  // The tab stop lines up the second column: ATK on the first line and SPD on the second start at
  // the same place.
  bonus.tabWidth = 160;
  bonus.text = "HP +" + std::to_string(set.hp) + "\tATK +" + std::to_string(set.atk) + "\nDEF +" +
               std::to_string(set.def) + "\tSPD +" + std::to_string(set.spd);
  // The number stored with the page is what the carousel's "setNumber" is compared with, so it has
  // to be the set's number and not an index.
  pages.pages.push_back({set.number, &page});
}

// An arrow: its animator holding the image that takes the taps.
void buildArrow(GameObject& panel, C& c, bool left) {
  // The animator sits on the holder and the image with its button on the child. The controller
  // gets both, to play the arrow's states and to swap its sprite.
  auto& holder = vel::uiElement(panel, left ? "setArrowLeftAnimator" : "setArrowRightAnimator",
                                {left ? -235.0f : 235.0f, 60}, {56, 130});
  auto& anim = holder.addComponent<vel::Animator>();
  auto& arrow = vel::uiFill(holder, left ? "leftArrow" : "rightArrow");
  // The first look: page 2, nothing before it.
  auto& img = image(arrow, left ? c.arrowDisable : c.arrowEnable, Colour::white(), true);
  vel::uiLabel(arrow, 30, Colour::white()).text = left ? "<" : ">";
  arrow.addComponent<vel::Button>().onClick.add(c, left ? &C::prevSet : &C::nextSet);
  anim.setBool("isClicked", false);
  // Matches the first look: at the first set the left arrow has nowhere to go and is not idle, the
  // right one is.
  anim.setBool("isIddle", !left);
  if (left) {
    c.setArrowLeftAnimator = &anim;
    c.leftArrow = &img;
  } else {
    c.setArrowRightAnimator = &anim;
    c.rightArrow = &img;
  }
}

void buildSetPanel(GameObject& canvas, C& c, ItemMasterData* sprites) {
  auto& panel = vel::uiFill(canvas, "menuSetInfo");
  c.menuSetInfo = &panel;
  auto& carousel = vel::uiElement(panel, "listSetAnimator", {0, 60}, {400, 620});
  image(carousel, nullptr, kPanel);
  auto& anim = carousel.addComponent<vel::Animator>();
  // Starts at the first set shown, in step with the arrows' first look.
  anim.setInteger("setNumber", C::kFirstSet);
  c.listSetAnimator = &anim;
  // PageVisual reads the "setNumber" parameter of the animator on this same object, so the name
  // must be the same in both places.
  auto& pages = carousel.addComponent<vel::PageVisual>();
  pages.parameter = "setNumber";
  // The table may hold sets outside the carousel's range; they get no page, as the arrows should
  // not reach them.
  for (const auto& set : ArmorSetTable::sets())
    if (set.number >= C::kFirstSet && set.number <= C::kLastSet) buildSetPage(carousel, pages, sprites, set);
  buildArrow(panel, c, true);
  buildArrow(panel, c, false);
  button(panel, "buttonBackSet", {0, -320}, {200, 56}, kGrey, c, &C::backMainMenu, "Back");
  // Hidden only once it is complete; openSetInfo is the menu button's way in.
  InfoView::show(&panel, false);
}

void buildPreview(GameObject& panel, C& c) {
  auto& aura = vel::uiElement(panel, "selectedPetGrade", {-150, 250}, {180, 180});
  c.selectedPetGrade = &image(aura, nullptr);
  // The picture is a child of the aura, so moving the aura moves both.
  c.selectedPet = &image(vel::uiElement(aura, "selectedPet", {0, 0}, {140, 140}), nullptr);
  c.petName = &label(panel, "petName", {110, 320}, {300, 40}, 26, TextAnchor::MiddleLeft);
  c.petInfoLvExp = &label(panel, "petInfoLvExp", {110, 282}, {300, 32}, 20, TextAnchor::MiddleLeft);
  c.petInfoHPatk = &label(panel, "petInfoHPatk", {35, 215}, {150, 66}, 20, TextAnchor::MiddleLeft);
  c.petInfoDEFSPD = &label(panel, "petInfoDEFSPD", {190, 215}, {150, 66}, 20, TextAnchor::MiddleLeft);
  // Both stat texts share one tab stop, which keeps their values in line with each other.
  for (vel::Text* t : {c.petInfoHPatk, c.petInfoDEFSPD}) t->tabWidth = kTabWidth;

  // The four frames stand at -180, -60, 60 and 180, and each name label uses the same x to stay
  // under its frame.
  float x = -180;
  for (std::size_t k = 0; k < C::kMaterials; ++k) {
    auto& frame = vel::uiElement(panel, numbered("selectedMaterialGrade", k), {x, 120}, {84, 84});
    c.selectedMaterialGrade[k] = &image(frame, c.boxBlank);
    c.selectedMaterial[k] = &image(vel::uiElement(frame, numbered("selectedMaterial", k), {0, 0}, {68, 68}), nullptr);
    auto& cover = vel::uiFill(frame, numbered("selectedMaterialCover", k));
    image(cover, nullptr, Colour(0, 0, 0, 0.55f));
    // The shade starts hidden. It takes no taps, so it only darkens the soul below it.
    InfoView::show(&cover, false);
    c.selectedMaterialCover[k] = &cover;
    c.materialName[k] = &label(panel, "material" + std::to_string(k + 1) + "Name", {x, 62}, {118, 28}, 15);
    x += 120;
  }

  c.petCost = &label(panel, "petCost", {-120, 10}, {240, 40}, 22, TextAnchor::MiddleLeft);
  // Twice the usual stop, 128: the preview's cost text has a longer word before its tab than the
  // popup's, "Fusion Cost:" against "Cost:".
  c.petCost->tabWidth = kTabWidth * 2;
  c.buttonSelectMaterial =
      &button(panel, "buttonSelectMaterial", {140, 10}, {200, 56}, kGreen, c, &C::openSelectMaterial, "Fusion");
  // Shares the fusion button's place and size, so the two are meant to show in turn. It gets no
  // operation and no caption here.
  c.buttonEquip = &button(panel, "buttonEquip", {140, 10}, {200, 56}, Colour::white(), c, nullptr, "");
  // button() builds its image without a sprite, so the sprite is set afterwards. The image is
  // certain to exist, as button() has just added it, and bindSprites must have run for
  // buttonEnabled to be set.
  c.buttonEquip->gameObject().getComponent<vel::Image>()->sprite = c.buttonEnabled;
  // The cover lies over the fusion button and takes its taps.
  auto& cover = vel::uiElement(panel, "coverNotEligible", {140, 10}, {206, 62});
  // At 206 by 62 it reaches 3 past each edge of the 200 by 56 button, so no rim of the button
  // stays open to taps.
  image(cover, nullptr, Colour(0.3f, 0.3f, 0.32f, 0.85f), true);
  vel::uiLabel(cover, 18, kLight).text = "Not eligible";
  c.coverNotEligible = &cover;
  c.buttonSelectPet = &button(panel, "buttonSelectPet", {140, -42}, {200, 40}, kGrey, c, &C::openSelectPet, "Pets");
}

void buildSlots(GameObject& panel, C& c) {
  auto& area = vel::uiElement(panel, "areaSelectPet", kArea, kAreaSize);
  image(area, nullptr, kPanel);
  c.areaSelectPet = &area;
  // In pet number order, like the operations below. The last two slots hold no pet and show only
  // the dark box. The controller's sprites are copied here, so they must be bound before this
  // runs.
  const vel::SpriteRef pictures[C::kSlots] = {c.petFalcon, c.petHound,       c.petTurtle, c.petTalos,
                                              c.petQuelzacoatl, c.petKaizer, nullptr,     nullptr};
  const auto operations = C::slotOperations();
  for (std::size_t n = 0; n < C::kSlots; ++n) {
    // Two rows of four. Slot index 5 has column 1 and the lower row, which gives x -195 + 130 =
    // -65 and y -70.
    const Vec2 at{-195.0f + 130.0f * static_cast<float>(n % 4), n < 4 ? 70.0f : -70.0f};
    auto& slot = vel::uiElement(area, numbered("selectPet", n), at, {kCellSize, kCellSize});
    image(slot, pictures[n], kDark, true);
    auto& b = slot.addComponent<vel::Button>();
    // Operation n belongs to slot n, so slotOperations must keep the same order as the pictures.
    b.onClick.add(c, operations[n]);
    c.selectPet[n] = &b;
    auto& flag = vel::uiElement(slot, numbered("selectPetEquipFlag", n), {40, 40}, {28, 28});
    image(flag, nullptr, Colour::bytes(240, 200, 60));
    vel::uiLabel(flag, 18, Colour::black()).text = "E";
    // No slot is marked as equipped until the controller knows which pet is.
    InfoView::show(&flag, false);
    c.selectPetEquipFlag[n] = &flag;
  }
}

void buildSoulBoxes(GameObject& panel, C& c) {
  auto& area = vel::uiElement(panel, "areaSelectMaterial", kArea, kAreaSize);
  image(area, nullptr, kPanel);
  c.areaSelectMaterial = &area;
  const auto operations = C::boxOperations();
  for (std::size_t n = 0; n < C::kBoxes; ++n) {
    // The same grid as the pet slots, so box and slot n fall on the same spot.
    const Vec2 at{-195.0f + 130.0f * static_cast<float>(n % 4), n < 4 ? 70.0f : -70.0f};
    auto& box = vel::uiElement(area, numbered("soulBox", n), at, {kCellSize, kCellSize});
    auto& anim = box.addComponent<vel::Animator>();
    // 0 is the starting value of the box's "material" parameter, before any soul is listed in it.
    anim.setInteger("material", 0);
    c.soulBox[n] = &anim;
    // The frame fills the 110 box and the icon after it is 90, so 10 of the frame shows on each
    // side.
    c.soulMaterialGrade[n] = &image(vel::uiFill(box, numbered("soulMaterialGrade", n)), c.boxBlank);
    auto& icon = vel::uiElement(box, numbered("soulMaterial", n), {0, 0}, {90, 90});
    // The icon takes the taps and carries the button, while the frame and the stat text leave taps
    // alone.
    c.soulMaterial[n] = &image(icon, c.blank, Colour::white(), true);
    icon.addComponent<vel::Button>().onClick.add(c, operations[n]);
    c.textSoulPlusStat[n] = &label(box, numbered("textSoulPlusStat", n), {28, -38}, {50, 28}, 20, TextAnchor::MiddleRight);
  }
  // Only the soul boxes are hidden here. The pet slots at the same place stay on, so opening the
  // panel shows the slots first.
  InfoView::show(&area, false);
}

void buildPetPanel(GameObject& canvas, C& c) {
  auto& panel = vel::uiFill(canvas, "menuPetInfo");
  c.menuPetInfo = &panel;
  // The three parts are separate children of the panel, so hiding the panel below hides them all
  // whatever their own state.
  buildPreview(panel, c);
  buildSlots(panel, c);
  buildSoulBoxes(panel, c);
  button(panel, "buttonBackPet", {-190, -355}, {140, 44}, kGrey, c, &C::backMainMenu, "Back");
  InfoView::show(&panel, false);
}

void buildNavigation(GameObject& canvas, C& c) {
  auto& bar = vel::uiElement(canvas, "navigationBar", {0, -430}, {vel::kScreenWidth, 100});
  // The bar itself takes taps, so one that falls between two buttons does not reach what lies
  // behind.
  image(bar, nullptr, Colour::bytes(24, 28, 38), true);
  // With a step of 89, six buttons run from -222.5 to 222.5 and are centred; another count needs a
  // new start. The buttons are 84 wide, which leaves 5 between them.
  float x = -222.5f;
  for (const MenuBarButton<C>& b : menuBarButtons<C>()) {
    button(bar, std::string(b.name), {x, 0}, {84, 76}, kBlue, c, b.onClick, b.caption);
    x += 89;
  }
}

void buildConfirmation(GameObject& canvas, C& c) {
  auto& popup = vel::uiFill(canvas, "popupPetConfirmation");
  image(popup, nullptr, kShade, true);  // takes every tap while shown
  auto& panel = vel::uiElement(popup, "popupPetConfirmationPanel", {0, 0}, {420, 470});
  // Has the same tap rule as the shade, so a tap on the panel beside its buttons ends there.
  image(panel, nullptr, Colour::bytes(245, 240, 225), true);
  auto& aura = vel::uiElement(panel, "popupSelectedPetGrade", {0, 110}, {180, 180});
  c.popupSelectedPetGrade = &image(aura, nullptr);
  c.popupSelectedPet = &image(vel::uiElement(aura, "popupSelectedPet", {0, 0}, {140, 140}), nullptr);
  const Colour ink = Colour::bytes(40, 40, 50);
  c.popupPetName = &label(panel, "popupPetName", {0, -15}, {390, 40}, 26, TextAnchor::MiddleCenter, ink);
  c.popupPetCost = &label(panel, "popupPetCost", {-60, -65}, {220, 36}, 22, TextAnchor::MiddleLeft, ink);
  // Set to the single stop, as this text is the short "Cost:" one.
  c.popupPetCost->tabWidth = kTabWidth;
  button(panel, "buttonConfirmOK", {-100, -170}, {170, 64}, kGreen, c, &C::popupConfirmOK, "OK");
  button(panel, "buttonConfirmBack", {100, -170}, {170, 64}, kGrey, c, &C::popupConfirmBack, "Back");
  // The controller keeps the whole popup, shade included, so showing or hiding this one object
  // also turns the tap block on or off.
  c.popupPetConfirmation = &popup;
  InfoView::show(&popup, false);
}

}  // namespace

void buildInfoScene(vel::Scene& scene, vel::GameObject& canvas) {
  // Stays in force until the function returns, so everything below is created within it.
  vel::Scene::Batch batch(scene);
  auto& root = scene.createObject("TouchControllerMenuInfo");
  auto& c = root.addComponent<C>();
  scene.createObject("TouchSwap").addComponent<TouchSwap>();
  c.audioSetMaterial = &vel::soundObject(root, "audioSetMaterial", "setMaterial");
  c.audioFuseSuccess = &vel::soundObject(root, "audioFuseSuccess", "fuseSuccess");
  // Has to come before the builders: they copy arrowEnable, boxBlank, buttonEnabled and the pet
  // pictures out of the controller, and would copy unset values otherwise.
  bindSprites(c);

  // Added to the canvas first, behind the panels that follow.
  image(vel::uiFill(canvas, "Background"), nullptr, Colour::bytes(18, 20, 28), true);
  buildMainMenu(canvas, c);
  // ItemMasterData is looked up, not created, so it should be in the scene already. If none is
  // found the set pages are built without pictures.
  buildSetPanel(canvas, c, scene.findObjectOfType<ItemMasterData>());
  buildPetPanel(canvas, c);
  scene.instantiate(vel::findTemplate(kMenuHeaderTemplatePath), {}, 0, &canvas);
  buildNavigation(canvas, c);
  // Comes last, after the header and the navigation bar, so that its shade covers them too.
  buildConfirmation(canvas, c);
}

vel::SceneManifest infoSceneManifest() {
  vel::SceneManifest m;
  m.object<ItemMasterData>("ItemMasterData").object<C>("TouchControllerMenuInfo").object<TouchSwap>("TouchSwap");
  m.object<vel::AudioSource>("audioSetMaterial").object<vel::AudioSource>("audioFuseSuccess");
  // These are listed by name alone, with no component asked for.
  for (const char* name : {"menuSelection", "menuSetInfo", "menuPetInfo", "areaSelectPet", "areaSelectMaterial",
                           "coverNotEligible", "popupPetConfirmation"})
    m.object(name);
  m.object<vel::Animator, vel::PageVisual>("listSetAnimator");
  m.object<vel::Animator>("setArrowLeftAnimator").object<vel::Animator>("setArrowRightAnimator");
  m.object<vel::Image, vel::Button>("leftArrow").object<vel::Image, vel::Button>("rightArrow");
  // Asks for a page for every number from first to last, while buildSetPanel makes one only for
  // sets in the table; a gap in the table's numbers leaves a page missing.
  for (int n = C::kFirstSet; n <= C::kLastSet; ++n) m.object("setPage" + std::to_string(n));
  for (const char* name : {"selectedPet", "selectedPetGrade", "popupSelectedPet", "popupSelectedPetGrade"})
    m.object<vel::Image>(name);
  for (const char* name : {"petCost", "petName", "petInfoLvExp", "petInfoHPatk", "petInfoDEFSPD", "popupPetCost",
                           "popupPetName"})
    m.object<vel::Text>(name);
  for (const char* name : {"buttonSelectMaterial", "buttonSelectPet", "buttonEquip"})
    m.object<vel::Image, vel::Button>(name);
  // Runs over the controller's own counts, as the builders do, so a changed count reaches both
  // sides.
  for (std::size_t k = 0; k < C::kMaterials; ++k) {
    m.object<vel::Image>(numbered("selectedMaterial", k)).object<vel::Image>(numbered("selectedMaterialGrade", k));
    m.object(numbered("selectedMaterialCover", k)).object<vel::Text>("material" + std::to_string(k + 1) + "Name");
  }
  for (std::size_t n = 0; n < C::kSlots; ++n)
    m.object<vel::Image, vel::Button>(numbered("selectPet", n)).object(numbered("selectPetEquipFlag", n));
  for (std::size_t n = 0; n < C::kBoxes; ++n) {
    // The button is listed with the icon and not with the frame, just as buildSoulBoxes places it.
    m.object<vel::Image, vel::Button>(numbered("soulMaterial", n)).object<vel::Image>(numbered("soulMaterialGrade", n));
    m.object<vel::Animator>(numbered("soulBox", n)).object<vel::Text>(numbered("textSoulPlusStat", n));
  }
  // The names from buttonWorldMap to buttonTitle come from the shared menu bar table, not from a
  // builder here, so a rename there has to be repeated in this list.
  for (const char* name : {"buttonSetInfo", "buttonPetInfo", "buttonBackSet", "buttonBackPet", "buttonConfirmOK",
                           "buttonConfirmBack", "buttonWorldMap", "buttonQuest", "buttonStatus", "buttonShop",
                           "buttonInfo", "buttonTitle"})
    m.object<vel::Button>(name);
  // The same path constant that buildInfoScene instantiates the header from.
  m.templatePath(std::string(kMenuHeaderTemplatePath));
  return m;
}
