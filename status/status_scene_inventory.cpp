// The inventory's part of the status scene: the grid with its cell template, the item
// panel, the enhancement popup, the soul choice and the two confirmations.
#include <string>
#include <tuple>

#include "data/screen_sprite_paths.h"
#include "engine/core/scene.h"
#include "engine/render/animator.h"
#include "engine/render/event_trigger.h"
#include "engine/render/grid_layout.h"
#include "engine/render/rect_transform.h"
#include "engine/render/scroll_view.h"
#include "engine/render/sprite_registry.h"
#include "status/engine_status.h"
#include "status/item_grid.h"
#include "status/populate_grid_item.h"
#include "status/status_scene_parts.h"
#include "status/status_view.h"
#include "status/touch_controller_menu_status.h"

namespace StatusScene {
namespace {

// Five cells of 96, four gaps of 8 and the padding of 9 on both sides make 480 + 32 + 18 = 530,
// the width of the inventory area. If one of these values changes, another has to give.
constexpr Vec2 kCellSize{96, 96};
constexpr float kCellSpacing = 8;
constexpr float kGridPadding = 9;
constexpr int kGridColumns = 5;

vel::SpriteRef statusSprite(std::string_view field) {
  return vel::sprites().find(ScreenSpritePaths::statusSprite(field));
}

// The cell: its grade background, then the icon, the type icon and the level label,
// the info box with INFO, and the cover, in this hierarchy order (the grid addresses
// the first three images and the first text by it).
void buildCell(GameObject& cell) {
  // Populate finds the old cells by this tag; a cell without it would stay in the grid at the next
  // rebuild.
  cell.setTag(std::string(PopulateGridItem::kCellTag));
  auto& rt = cell.addComponent<vel::RectTransform>();
  rt.sizeDelta = kCellSize;
  image(cell, statusSprite("BGGradeC"), Colour::white(), true);
  auto& grid = cell.addComponent<ItemGrid>();
  grid.animatorItem = &cell.addComponent<vel::Animator>();
  grid.animatorItem->setBool("isSelected", false);
  // The cell's only press handler; its drags go on to the scroll view.
  auto& trigger = cell.addComponent<vel::EventTrigger>();
  using T = vel::EventTriggerType;
  // The handlers keep a reference to the ItemGrid on the same cell, so handler and target go
  // together when the cell is destroyed. Press, release and click arrive as separate events, and
  // only the click calls selectItemGrid.
  trigger.add(T::PointerDown, [&grid](vel::PointerEvent&) { grid.clickDownItemGrid(); });
  trigger.add(T::PointerUp, [&grid](vel::PointerEvent&) { grid.clickUpItemGrid(); });
  trigger.add(T::PointerClick, [&grid](vel::PointerEvent&) { grid.selectItemGrid(); });

  // Both pictures start blank. Populate replaces the icon when it has a sprite source, and the
  // type only for ball, shield and soul; otherwise the blank picture stays.
  image(vel::uiElement(cell, "itemIcon", {0, 4}, {70, 70}), statusSprite("blank"));
  image(vel::uiElement(cell, "itemType", {-34, 34}, {24, 24}), statusSprite("blank"));
  // Has to come before the INFO caption, since Populate writes the level into the first text of
  // the cell.
  label(cell, "itemPlus", {20, -34}, {52, 24}, 18, Colour::white(), TextAnchor::MiddleRight);

  // The box belongs to the cell and starts hidden; its button calls the ItemGrid of this cell, not
  // a screen controller.
  auto& info = vel::uiElement(cell, "infoBox", {0, -26}, {90, 40});
  image(info, nullptr, kDark);
  ButtonParts infoButton = button(info, "buttonInfo", {0, 0}, {84, 34}, kBlue, grid, &ItemGrid::selectItemGridInfo,
                                  "textInfo", 18);
  grid.infoBox = &info;
  grid.textInfo = infoButton.caption;
  StatusView::show(&info, false);

  // Made last so that it lies over everything else in the cell.
  auto& cover = vel::uiFill(cell, "coverEnhance");
  // See-through, so the item stays recognisable; it lets taps through to the cell.
  grid.coverEnhance = &image(cover, statusSprite("blank"), Colour(1, 1, 1, 0.7f));
  StatusView::show(&cover, false);
  grid.selectedEnhance1 = statusSprite("selectedEnhance1");
  grid.selectedEnhance2 = statusSprite("selectedEnhance2");
  grid.selectedEnhance3 = statusSprite("selectedEnhance3");
  grid.selectedEnhanceBase = statusSprite("selectedEnhanceBase");
}

void buildGrid(GameObject& inventory) {
  auto& view = vel::uiFill(inventory, "inventoryScroll");
  image(view, nullptr, Colour::bytes(30, 34, 44), true);  // drags between the cells scroll
  view.addComponent<vel::RectMask>();
  auto& scroll = view.addComponent<vel::ScrollView>();

  auto& content = inventory.scene().createObject("gridContent", &view);
  auto& rt = content.addComponent<vel::RectTransform>();
  // The content is pinned to the view's top edge over its full width, with the pivot at the top
  // centre. Added height therefore extends downward and the first row stays at the top. A size of
  // 0 means the width of the view and, at first, no height.
  rt.anchorMin = {0, 1};
  rt.anchorMax = {1, 1};
  rt.pivot = {0.5f, 1};
  rt.sizeDelta = {0, 0};
  scroll.content = &content;
  auto& layout = content.addComponent<vel::GridLayout>();
  layout.cellSize = kCellSize;
  layout.spacing = {kCellSpacing, kCellSpacing};
  layout.columns = kGridColumns;
  layout.padding = kGridPadding;

  // Has to sit on the same object as the layout: Populate adds the cells under its own object and
  // asks that object for the GridLayout.
  auto& grid = content.addComponent<PopulateGridItem>();
  grid.cellTemplate = vel::makeTemplate("gridItem", buildCell);
  const std::pair<std::string_view, vel::SpriteRef PopulateGridItem::*> sprites[] = {
      {"BGGradeC", &PopulateGridItem::BGGradeC},     {"BGGradeUC", &PopulateGridItem::BGGradeUC},
      {"BGGradeR", &PopulateGridItem::BGGradeR},     {"BGGradeSR", &PopulateGridItem::BGGradeSR},
      {"BGGradeUR", &PopulateGridItem::BGGradeUR},   {"typeBall", &PopulateGridItem::typeBall},
      {"typeShield", &PopulateGridItem::typeShield}, {"typeSoul", &PopulateGridItem::typeSoul}};
  for (const auto& [field, member] : sprites) grid.*member = statusSprite(field);
}

// A button whose look is one of the engine's button sprites.
ButtonParts lookButton(GameObject& parent, std::string name, Vec2 at, Vec2 size, vel::SpriteRef look, C& c,
                       void (C::*onClick)(), std::string caption) {
  // White leaves the sprite's own colours as they are. The caption name is passed through, so the
  // returned caption exists when that name is not empty.
  ButtonParts b = button(parent, std::move(name), at, size, Colour::white(), c, onClick, std::move(caption));
  b.look.sprite = look;
  return b;
}

// Builds the panel hidden and with blank pictures, and hands its parts to the engine. It needs the
// sprites bound to e already, since blank, itemBoxTemplateBase and ButtonEnabled are copied into
// the images here.
void buildItemPanel(GameObject& canvas, E& e, C& c) {
  Popup p = popup(canvas, "popupInfo", {500, 760});
  // The address is that of the scene object p refers to, not of the local Popup, so it can be kept
  // after the function ends.
  e.popupInfo = &p.root;
  GameObject& panel = p.panel;
  auto& frame = vel::uiElement(panel, "newInfoGrade", {-150, 250}, {140, 140});
  e.newInfoGrade = &image(frame, e.itemBoxTemplateBase);
  e.newInfoItem = &image(vel::uiElement(frame, "newInfoItem", {0, 0}, {104, 104}), e.blank);
  e.previewSelectedType = &image(vel::uiElement(panel, "previewSelectedType", {-205, 305}, {36, 36}), e.blank);
  e.newInfoItemName = &label(panel, "newInfoItemName", {90, 295}, {290, 40}, 28, kDark, TextAnchor::MiddleLeft);
  e.newInfoItemStat = &label(panel, "newInfoItemStat", {90, 205}, {290, 120}, 22, kDark, TextAnchor::UpperLeft);
  e.previewSelectedArmorSet = &image(vel::uiElement(panel, "previewSelectedArmorSet", {-150, 40}, {140, 190}), e.blank);
  e.newInfoItemSetStat = &label(panel, "newInfoItemSetStat", {90, 60}, {290, 90}, 22, kDark, TextAnchor::UpperLeft);

  // The comparison: one column for a ball, a shield or a soul into a free slot, two
  // (replacing soul 1, soul 2) when both soul slots are full.
  const std::tuple<std::string, vel::Text* E::*, vel::Text* E::*, vel::Text* E::*> rows[] = {
      {"1", &E::newTextHPPlus, &E::newSoul1PlusStat1, &E::newSoul2PlusStat1},
      {"2", &E::newTextATKPlus, &E::newSoul1PlusStat2, &E::newSoul2PlusStat2},
      {"3", &E::newTextDEFPlus, &E::newSoul1PlusStat3, &E::newSoul2PlusStat3},
      {"4", &E::newTextSPDPlus, &E::newSoul1PlusStat4, &E::newSoul2PlusStat4}};
  // The single column's names do not follow the number pattern of the other two, so they are
  // listed, in the same order as rows; i steps through both arrays with it.
  const char* statNames[] = {"newTextHPPlus", "newTextATKPlus", "newTextDEFPlus", "newTextSPDPlus"};
  const char* statLabels[] = {"HP", "ATK", "DEF", "SPD"};
  // Rows stand at -90, -126, -162 and -198, which keeps them above the buttons, whose upper edge
  // is at -292.
  float y = -90;
  int i = 0;
  for (const auto& [n, single, soul1, soul2] : rows) {
    label(panel, std::string("compareLabel") + n, {-190, y}, {80, 32}, 22, kDark, TextAnchor::MiddleLeft).text =
        statLabels[i];
    e.*single = &label(panel, statNames[i], {-90, y}, {120, 32}, 22, kDark, TextAnchor::MiddleLeft);
    e.*soul1 = &label(panel, "newSoul1PlusStat" + n, {40, y}, {110, 32}, 22, kDark, TextAnchor::MiddleLeft);
    e.*soul2 = &label(panel, "newSoul2PlusStat" + n, {165, y}, {110, 32}, 22, kDark, TextAnchor::MiddleLeft);
    y -= 36;
    ++i;
  }

  ButtonParts equip = lookButton(panel, "newButtonEquip", {-180, -320}, {110, 56}, e.ButtonEnabled, c, &C::equipItem,
                                 "textButtonInfoEquip");
  e.newButtonEquip = &equip.look;
  e.textButtonInfoEquip = equip.caption;
  ButtonParts sell = lookButton(panel, "newButtonSell", {-60, -320}, {110, 56}, e.ButtonEnabled, c,
                                &C::openPopupSellItem, "textButtonInfoSell");
  // Two engine fields share this one image, so a sprite set through either changes the same
  // button.
  e.newButtonSell = e.buttonSell = &sell.look;
  e.textButtonInfoSell = sell.caption;
  e.textButtonInfoEnhance =
      button(panel, "buttonInfoEnhance", {60, -320}, {110, 56}, kGreen, c, &C::newOpenEnhance, "textButtonInfoEnhance")
          .caption;
  e.textButtonInfoBack =
      button(panel, "buttonInfoBack", {180, -320}, {110, 56}, kGrey, c, &C::popupInfoClosed, "textButtonInfoBack")
          .caption;
}

// The enhancement popup lies over the summary (its equipment slots too): the inventory
// below takes the taps that pick its materials.
void buildEnhancePopup(GameObject& canvas, E& e, C& c) {
  // Not made with popup(), whose backdrop fills the screen. This root is 480 high around y 240, so
  // it covers y 0 to 480 and ends 15 above the inventory's upper edge at -15.
  auto& root = vel::uiElement(canvas, "newEnhancePopup", {0, 240}, {vel::kScreenWidth, 480});
  image(root, nullptr, kShade, true);
  auto& panel = vel::uiElement(root, "newEnhancePopupPanel", {0, -10}, {500, 400});
  image(panel, nullptr, kPanel, true);
  StatusView::show(&root, false);
  c.newEnhancePopup = &root;
  e.textTitleEnhanceProcess = &label(panel, "textTitleEnhanceProcess", {0, 170}, {460, 40}, 26, kDark);

  struct Slot {
    std::string n;
    float x;
    vel::Image* E::*box;
    vel::Image* E::*icon;
    vel::Text* E::*level;
  };
  const Slot slots[] = {{"1", -150, &E::enhanceBox1, &E::enhanceItem1, &E::plusStatEnhance1},
                        {"2", 0, &E::enhanceBox2, &E::enhanceItem2, &E::plusStatEnhance2},
                        {"3", 150, &E::enhanceBox3, &E::enhanceItem3, &E::plusStatEnhance3}};
  // The icon and the level are children of the box, in that order, so the level is drawn over the
  // picture.
  for (const Slot& s : slots) {
    auto& box = vel::uiElement(panel, "enhanceBox" + s.n, {s.x, 80}, {110, 110});
    e.*(s.box) = &image(box, e.itemBoxTemplateBase);
    e.*(s.icon) = &image(vel::uiElement(box, "enhanceItem" + s.n, {0, 0}, {84, 84}), e.blank);
    e.*(s.level) =
        &label(box, "plusStatEnhance" + s.n, {28, -38}, {50, 26}, 20, Colour::white(), TextAnchor::MiddleRight);
  }
  // Slot 1 gets no remove button. The x values repeat those of the slots above, so the two tables
  // have to be changed together.
  const std::tuple<std::string, float, vel::Image* E::*, void (C::*)()> removes[] = {
      {"2", 0, &E::closeSignItem2, &C::removeEnhanceSelected2},
      {"3", 150, &E::closeSignItem3, &C::removeEnhanceSelected3}};
  for (const auto& [n, x, mark, onClick] : removes) {
    // The button colour is fully transparent: it only takes the tap, and the mark inside it is
    // what can be seen. Made after the boxes, it lies over the upper right corner of its box: for
    // slot 3 its centre is at 195, 125.
    ButtonParts b = button(panel, "buttonRemoveEnhance" + n, {x + 45, 125}, {36, 36}, Colour(0, 0, 0, 0), c, onClick);
    e.*mark = &image(vel::uiFill(b.object, "closeSignItem" + n), e.blank);
  }

  e.textEnhanceAddedStat =
      &label(panel, "textEnhanceAddedStat", {-150, -10}, {160, 32}, 22, kDark, TextAnchor::MiddleLeft);
  e.enhanceEffect = &label(panel, "enhanceEffect", {70, -30}, {240, 90}, 20, kGreen, TextAnchor::UpperLeft);
  e.textEnhanceCost = &label(panel, "textEnhanceCost", {-150, -95}, {160, 32}, 22, kDark, TextAnchor::MiddleLeft);
  e.enhanceCostText = &label(panel, "enhanceCostText", {70, -95}, {240, 32}, 22, kDark, TextAnchor::MiddleLeft);
  // Starts with the disabled look, but the handler is connected from the start, so the look alone
  // does not hold back a tap.
  ButtonParts enhance = lookButton(panel, "buttonEnhance", {-100, -160}, {170, 56}, e.ButtonDisabled, c,
                                   &C::enhanceExecuteCheck, "textButtonEnhanceProcced");
  e.buttonEnhance = &enhance.look;
  e.textButtonEnhanceProcced = enhance.caption;
  e.textButtonEnhanceBack =
      button(panel, "buttonEnhanceBack", {100, -160}, {170, 56}, kGrey, c, &C::newCloseEnhance, "textButtonEnhanceBack")
          .caption;
}

void buildSoulChoice(GameObject& canvas, E& e, C& c) {
  Popup p = popup(canvas, "popupUpChoiceSoul", {480, 520});
  c.popupUpChoiceSoul = &p.root;
  e.textTitleReplaceSoul = &label(p.panel, "textTitleReplaceSoul", {0, 210}, {440, 40}, 24, kDark);
  struct Soul {
    std::string n;
    float x;
    vel::Image* E::*box;
    vel::Image* E::*item;
    vel::Text* E::*stats;
    vel::Text* E::*plus;
    void (C::*choose)();
  };
  const Soul souls[] = {{"1", -110, &E::equipedChoseBoxSoul1, &E::equipedChoseItemSoul1, &E::equipedChoseStatSoul1,
                         &E::plusStatChoseSoul1, &C::chooseEquipedSoul1},
                        {"2", 110, &E::equipedChoseBoxSoul2, &E::equipedChoseItemSoul2, &E::equipedChoseStatSoul2,
                         &E::plusStatChoseSoul2, &C::chooseEquipedSoul2}};
  for (const Soul& s : souls) {
    // The slot's button lies under the soul it shows: a tap anywhere on it chooses.
    button(p.panel, "buttonChoiceSoul" + s.n, {s.x, 20}, {200, 300}, Colour::bytes(225, 220, 205), c, s.choose);
    // The box and the texts are made after the button and are not its children, so they have to be
    // moved along with it. They fit in its area, x plus or minus 100 and y -130 to 170.
    auto& box = vel::uiElement(p.panel, "equipedChoseBoxSoul" + s.n, {s.x, 90}, {110, 110});
    e.*(s.box) = &image(box, nullptr);
    e.*(s.item) = &image(vel::uiElement(box, "equipedChoseItemSoul" + s.n, {0, 0}, {84, 84}), nullptr);
    e.*(s.plus) =
        &label(box, "plusStatChoseSoul" + s.n, {30, 38}, {44, 26}, 20, Colour::white(), TextAnchor::MiddleRight);
    e.*(s.stats) =
        &label(p.panel, "equipedChoseStatSoul" + s.n, {s.x, -50}, {190, 110}, 22, kDark, TextAnchor::UpperCenter);
  }
  e.textButtonBackReplaceSoul = button(p.panel, "buttonBackReplaceSoul", {0, -200}, {180, 56}, kGrey, c,
                                       &C::closePopupChoiceSoul, "textButtonBackReplaceSoul")
                                    .caption;
}

// A confirmation: its title, its amount line, OK and Back.
struct Confirmation {
  // The popup's object name; buildConfirmation cuts off its first seven characters to name the
  // buttons.
  std::string name;
  // The root goes to C and the four texts go to E, hence the two kinds of member pointers.
  GameObject* C::*root;
  vel::Text* E::*title;
  vel::Text* E::*amount;
  vel::Text* E::*ok;
  vel::Text* E::*back;
  void (C::*onOk)();
  void (C::*onBack)();
};

void buildConfirmation(GameObject& canvas, E& e, C& c, const Confirmation& k, std::string titleName,
                       std::string amountName, std::string okName, std::string backName) {
  Popup p = popup(canvas, k.name, {440, 340});
  c.*(k.root) = &p.root;
  // popupUpConfirmationSell leaves ConfirmationSell, which gives buttonOKConfirmationSell and
  // buttonBackConfirmationSell, the names in the manifest. The prefix is cut by length, not
  // compared, so a name of fewer than 7 characters makes substr throw.
  const std::string suffix = k.name.substr(std::string("popupUp").size());
  e.*(k.title) = &label(p.panel, std::move(titleName), {0, 90}, {400, 100}, 26, kDark);
  e.*(k.amount) = &label(p.panel, std::move(amountName), {0, 5}, {400, 40}, 24, kDark);
  e.*(k.ok) = button(p.panel, "buttonOK" + suffix, {-100, -100}, {170, 60}, kGreen, c, k.onOk, std::move(okName)).caption;
  e.*(k.back) =
      button(p.panel, "buttonBack" + suffix, {100, -100}, {170, 60}, kGrey, c, k.onBack, std::move(backName)).caption;
}

}  // namespace

// Outside the unnamed namespace, because buildStatusScene calls it from another source file.
void buildInventory(GameObject& inventory) { buildGrid(inventory); }

// The confirmations come last, so they are drawn over the item panel and the enhancement popup,
// which hold the Sell and Enhance buttons. The sprites must be bound to e before this call.
void buildInventoryPopups(GameObject& canvas, E& e, C& c) {
  buildItemPanel(canvas, e, c);
  buildEnhancePopup(canvas, e, c);
  buildSoulChoice(canvas, e, c);
  // Both confirmations share one builder; only names, fields and handlers differ, and the four
  // names passed at the end must match those in the manifest.
  buildConfirmation(canvas, e, c,
                    {"popupUpConfirmationSell", &C::popupUpConfirmationSell, &E::textTitleSell, &E::sellPriceText,
                     &E::textButtonOKSellConfirm, &E::textButtonBackSellConfirm, &C::popupConfirmSellOK,
                     &C::closePopupSellItem},
                    "textTitleSell", "sellPriceText", "textButtonOKSellConfirm", "textButtonBackSellConfirm");
  buildConfirmation(canvas, e, c,
                    {"popupUpConfirmationEnhance", &C::popupUpConfirmationEnhance, &E::textTitleEnhance,
                     &E::enhanceCostConfirmationText, &E::textButtonOKEnhanceConfirm, &E::textButtonBackEnhanceConfirm,
                     &C::popupConfirmEnhanceOK, &C::popupConfirmEnhanceBack},
                    "textTitleEnhance", "enhanceCostConfirmationText", "textButtonOKEnhanceConfirm",
                    "textButtonBackEnhanceConfirm");
}

}  // namespace StatusScene
