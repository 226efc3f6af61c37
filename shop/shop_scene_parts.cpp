/*
 * Builds the shop's popups and the tutorial dialog, along with the small helpers for placing,
 * labelling and hiding that the rest of the shop scene shares. Each builder creates its objects
 * under the canvas, stores pointers to them in the controller, the shop or the drop-list info, and
 * connects the buttons to the controller's methods. The popups start hidden at scale 0 and stay in
 * the scene, so opening one means scaling it up, not creating it. The table kSetLists ties the
 * four set lists to their fields and handlers, and both the builder and the manifest names are
 * driven by it.
 */
#include "shop/shop_scene_parts.h"

#include <tuple>
#include <utility>

#include "data/screen_sprite_paths.h"
#include "engine/render/animator.h"
#include "engine/render/button.h"
#include "engine/render/rect_transform.h"
#include "engine/render/screen.h"
#include "engine/render/ui_build.h"
#include "shop/chest_rules.h"
#include "shop/engine_shop.h"
#include "shop/engine_shop_info.h"
#include "shop/shop_drop_lists.h"
#include "shop/touch_controller_menu_shop.h"
#include "worldmap/world_layout.h"

namespace ShopSceneParts {
namespace {

using vel::Colour;
using vel::GameObject;
using vel::Vec2;
using C = TouchControllerMenuShop;
using WorldLayout::image;

constexpr Colour kInk = Colour::bytes(40, 40, 50);
constexpr float kWidth = vel::kScreenWidth;

// A popup's root over the whole screen: a shade that takes every tap and a panel.
GameObject& popupRoot(GameObject& canvas, std::string name, std::string panelName, Vec2 size, GameObject*& panel) {
  auto& root = vel::uiFill(canvas, std::move(name));
  // The panel comes back through the reference, which each call overwrites. A builder that makes
  // several popups with one variable must finish the first panel before it asks for the next.
  panel = &WorldLayout::popupFrame(root, std::move(panelName), size);
  hide(root);
  return root;
}

GameObject& button(GameObject& parent, std::string name, float x, float y, Vec2 size, std::string_view text,
                   Colour colour, C& c, void (C::*onClick)()) {
  auto& b = at(parent, std::move(name), x, y, size);
  // The last argument makes the picture take taps; without it the button would have nothing to be
  // hit on.
  image(b, nullptr, colour, true);
  b.addComponent<vel::Button>().onClick.add(c, onClick);
  vel::uiLabel(b, 22, Colour::white()).text = std::string(text);
  return b;
}

// Only adds the component; which animation it plays is not set here.
vel::Animator& animated(GameObject& o) { return o.addComponent<vel::Animator>(); }

// The set lists: which popup field, opener and closer belong to each.
struct SetListParts {
  std::string_view list;
  // Pointers to members of the controller let one loop fill four different fields and connect
  // eight different methods.
  GameObject* C::*field;
  void (C::*open)();
  void (C::*close)();
};
// The names must equal the list column of ShopDropLists::setRows, since buildDropLists compares
// them to pick the rows; a name that matches none gives an empty popup. They also become part of
// the object names. The order here is the order of the buttons in the drop-list popup.
constexpr SetListParts kSetLists[] = {
    {"UR", &C::popupListSetUR, &C::openPopupListSetUR, &C::closePopupListSetUR},
    {"SR", &C::popupListSetSR, &C::openPopupListSetSR, &C::closePopupListSetSR},
    {"R", &C::popupListSetR, &C::openPopupListSetR, &C::closePopupListSetR},
    {"UC", &C::popupListSetUC, &C::openPopupListSetUC, &C::closePopupListSetUC},
};

// This is the step from one panel to the next. The panel itself is 6 lower, which leaves the gap.
// Seven panels starting at 70 end at 70 + 6 * 106 + 100 = 806, inside the 840 high popup, so an
// eighth would not fit.
constexpr float kPanelHeight = 106;
constexpr float kPanelWidth = 500;

// One set's panel: the title and the bonus on top, the four pieces below.
void setPanel(GameObject& list, EngineShopInfo& info, std::size_t row, float y) {
  // The row is the index in the whole table, not the place within one list, because the same
  // number selects the set and its text fields in EngineShopInfo.
  const ShopDropLists::SetRow& r = ShopDropLists::setRows()[row];
  auto& panel = at(list, "panel" + std::string(r.set), 10, y, {kPanelWidth, kPanelHeight - 6});
  image(panel, nullptr, Colour::bytes(225, 218, 200));
  const auto& fields = EngineShopInfo::textFields(row);
  // Creates the label for one of the ten parts, names it after the part and the set, and stores it
  // in the matching field. The part number indexes kTextParts and the fields alike, so those two
  // must keep the same order. The label gets no text here.
  auto text = [&](std::size_t part, float x, float ty, Vec2 size, float font) {
    vel::Text& t = label(at(panel, ShopDropLists::textName(ShopDropLists::kTextParts[part], r.set), x, ty, size), font,
                         kInk, vel::TextAnchor::UpperLeft);
    info.*fields[part] = &t;
  };
  text(0, 6, 4, {180, 22}, 16);
  text(1, 190, 4, {300, 22}, 12);
  for (std::size_t piece = 0; piece < 4; ++piece) {
    // Four columns of 120 with a gap of 4. The last begins at 6 + 3 * 124 = 378 and ends at 498,
    // just inside the panel's width of 500.
    const float x = 6 + static_cast<float>(piece) * 124;
    // Parts 0 and 1 are the title and the bonus, so the pieces start at 2 and take two parts each:
    // the first soul, piece 2, uses 6 for its name and 7 for its effect.
    text(2 + 2 * piece, x, 28, {120, 20}, 12);
    text(3 + 2 * piece, x, 48, {120, 50}, 10);
  }
}

}  // namespace

// Positions are counted from the parent's top left corner with y growing downwards, while
// uiElement counts upwards, hence the minus sign. A negative y therefore places an object above
// its parent's top edge, as the tutorial dialog does with its figures.
GameObject& at(GameObject& parent, std::string name, float x, float y, Vec2 size) {
  return vel::uiElement(parent, std::move(name), {x, -y}, size, {0, 1});
}

// Returns the text so that a caller can set its content in the same statement or keep a pointer to
// it.
vel::Text& label(GameObject& o, float size, Colour colour, vel::TextAnchor anchor) {
  auto& t = vel::uiLabel(o, size, colour);
  t.alignment = anchor;
  return t;
}

// Scaling leaves the object active, so its components remain in place while it draws nothing and
// takes no taps. Showing it again needs a scale above 0 on both x and y; setActive has no part in
// it.
void hide(GameObject& o) { o.transform().setLocalScale({0, 0, 1}); }

// Looks up in two steps, from the field's name to a path and from the path to the loaded sprite.
vel::SpriteRef shopSprite(std::string_view field) { return vel::sprites().find(ScreenSpritePaths::shopSprite(field)); }

void buildTradePopups(GameObject& canvas, C& c) {
  GameObject* panel = nullptr;
  c.popupCostInsufficient = &popupRoot(canvas, "popupCostInsufficient", "panelInsufficient", {420, 300}, panel);
  auto& goldLine = at(*panel, "textInsufficientGold", 20, 40, {380, 120});
  label(goldLine, 26, kInk, vel::TextAnchor::MiddleCenter).text = "Not enough gold.";
  c.textInsufficientGold = &goldLine;
  // Takes the same place as the gold line, so only one of the two can be shown at a time. Both are
  // left visible here; the choice is made through the pointers stored in the controller.
  auto& gemLine = at(*panel, "textInsufficientGem", 20, 40, {380, 120});
  label(gemLine, 26, kInk, vel::TextAnchor::UpperCenter).text = "Not enough gems. You need";
  // The value is a child of the gem line and so appears and disappears with it. The line is
  // aligned to the top to leave room for the value 50 below.
  c.textInsufficientGemValue = &label(at(gemLine, "textInsufficientGemValue", 0, 50, {380, 60}), 34,
                                      Colour::bytes(40, 120, 200), vel::TextAnchor::MiddleCenter);
  c.textInsufficientGem = &gemLine;
  button(*panel, "buttonCloseInsufficient", 110, 200, {200, 70}, "OK", WorldLayout::kGoColour, c,
         &C::closePopupInsufficient);

  c.popupConfirmationBuy = &popupRoot(canvas, "popupConfirmationBuy", "panelConfirmationBuy", {420, 320}, panel);
  label(at(*panel, "textConfirmTitle", 20, 20, {380, 50}), 26, kInk, vel::TextAnchor::MiddleCenter).text =
      "Trade your gems for";
  // The gold part and the energy part share one rectangle in the panel, so here too only one may
  // be visible when the popup opens.
  const std::tuple<std::string, std::string, std::string, vel::Text* C::*, GameObject* C::*> parts[] = {
      {"confirmationBuyGold", "textBuyConfirmGold", " Gold", &C::textBuyConfirmGold, &C::confirmationBuyGold},
      {"confirmationBuyEnergy", "textBuyConfirmEnergy", " Energy", &C::textBuyConfirmEnergy,
       &C::confirmationBuyEnergy}};
  for (const auto& [partName, textName, unit, textField, partField] : parts) {
    auto& part = at(*panel, partName, 20, 80, {380, 100});
    // The unit carries a leading space in the table, which substr(1) drops: " Gold" is shown as
    // "Gold".
    label(at(part, "unit", 200, 0, {180, 100}), 28, kInk).text = unit.substr(1);
    // The amount is aligned to the right and ends at 190, the unit starts at 200, so the two read
    // as one phrase however many digits the amount has.
    c.*textField = &label(at(part, textName, 0, 0, {190, 100}), 40, Colour::bytes(40, 120, 200),
                          vel::TextAnchor::MiddleRight);
    c.*partField = &part;
  }
  button(*panel, "buttonConfirmBuy", 30, 220, {170, 70}, "OK", WorldLayout::kGoColour, c,
         &C::proccessBuyResourceConfirm);
  button(*panel, "buttonCancelBuy", 220, 220, {170, 70}, "Cancel", WorldLayout::kBackColour, c,
         &C::closePopupConfirmationBuy);
}

// Lays the reward picture out in layers, where what is created later is drawn on top. Both light
// effects, the item's light, its background and the item share the centre (230, 240), for example
// 90 + 280 / 2 and 150 + 160 / 2 across. Whoever resizes one has to move it as well to keep them
// aligned. The parts that are animated carry an Animator each, so the shop can run them
// separately.
void buildChestPopup(GameObject& canvas, C& c, EngineShop& shop) {
  GameObject* panel = nullptr;
  c.popupOpenChest = &popupRoot(canvas, "popupOpenChest", "panelOpenChest", {460, 620}, panel);
  auto& spread = at(*panel, "lightSpread", 30, 40, {400, 400});
  image(spread, nullptr, Colour(1, 1, 0.8f, 0.35f));
  // The two light effects are switched off by their active flag, whereas the popup and its close
  // button are hidden by scale; each has to be shown again in its own way.
  spread.setActive(false);
  shop.lightSpread = &spread;
  auto& blink = at(*panel, "lightBlink", 80, 90, {300, 300});
  image(blink, nullptr, Colour(1, 1, 1, 0.5f));
  blink.setActive(false);
  shop.lightBlink = &blink;
  auto& chest = at(*panel, "animatorChestOpen", 130, 360, {200, 150});
  image(chest, shopSprite("chestGem"));
  shop.animatorChestOpen = &animated(chest);
  auto& light = at(*panel, "itemLight", 90, 100, {280, 280});
  // The item's light, background and picture start without a sprite, since they depend on what is
  // drawn from the chest.
  shop.itemLight = &image(light, nullptr);
  shop.animatorChestLight = &animated(light);
  auto& background = at(*panel, "itemBackground", 150, 160, {160, 160});
  shop.itemBackground = &image(background, nullptr);
  auto& item = at(*panel, "itemGetImage", 170, 180, {120, 120});
  shop.itemGetImage = &image(item, nullptr);
  shop.animatorChestItem = &animated(item);
  auto& nameBackground = at(*panel, "itemNameBackground", 30, 330, {400, 50});
  image(nameBackground, nullptr, Colour(0, 0, 0, 0.5f));
  shop.animatorChestItemNamgeBG = &animated(nameBackground);
  // The text is a sibling of its background, not a child, so that both can be animated
  // independently. It has the same rectangle and is created second to be drawn over it.
  auto& name = at(*panel, "textItemName", 30, 330, {400, 50});
  shop.textItemName = &label(name, 26, Colour::white(), vel::TextAnchor::MiddleCenter);
  shop.animatorChestItemName = &animated(name);
  auto& grade = at(*panel, "textItemGrade", 30, 30, {400, 50});
  shop.textItemGrade = &label(grade, 26, Colour::white(), vel::TextAnchor::MiddleCenter);
  shop.animatorChestItemGrade = &animated(grade);
  auto& close = button(*panel, "buttonCloseOpen", 130, 530, {200, 70}, "OK", WorldLayout::kGoColour, c,
                       &C::closePopupOpenChest);
  // The button stays hidden even when the popup is shown, so the popup cannot be closed with it
  // until the button is scaled up through the shop's pointer.
  hide(close);
  shop.buttonCloseOpen = &close;
}

// Creates the popup with the chances and the four list buttons first and the set lists after it,
// so that a list opened from there is drawn on top.
void buildDropLists(GameObject& canvas, C& c, EngineShopInfo& info) {
  GameObject* panel = nullptr;
  c.popupListItemReceived = &popupRoot(canvas, "popupListItemReceived", "panelListItemReceived", {480, 700}, panel);
  label(at(*panel, "textDropListTitle", 20, 16, {440, 50}), 28, kInk, vel::TextAnchor::MiddleCenter).text = "Drop List";
  const std::pair<ChestRules::Chest, std::string_view> chests[] = {{ChestRules::Chest::Gold, "Gold"},
                                                                   {ChestRules::Chest::Gem, "Gem"}};
  float x = 20;
  for (const auto& [chest, kind] : chests) {
    label(at(*panel, "textChance" + std::string(kind) + "Title", x, 80, {210, 40}), 22, kInk).text =
        std::string(kind) + " Chest";
    // The text is taken from the chest rules once, while the scene is built; it is not refreshed
    // later.
    label(at(*panel, "textChance" + std::string(kind), x, 120, {210, 170}), 20, kInk, vel::TextAnchor::UpperLeft)
        .text = ChestRules::chanceText(chest);
    x += 230;
  }
  float y = 310;
  for (const SetListParts& list : kSetLists) {
    button(*panel, "buttonListSet" + std::string(list.list), 90, y, {300, 64}, std::string(list.list) + " Sets",
           Colour::bytes(60, 90, 150), c, list.open);
    y += 76;
  }
  button(*panel, "buttonCloseListItemReceived", 400, 10, {60, 60}, "X", WorldLayout::kCloseColour, c,
         &C::closePopupListItemReceivedChance);

  const auto rows = ShopDropLists::setRows();
  for (const SetListParts& list : kSetLists) {
    GameObject* listPanel = nullptr;
    GameObject& root = popupRoot(canvas, "popupListSet" + std::string(list.list), "panelListSet" + std::string(list.list),
                                 {520, 840}, listPanel);
    c.*list.field = &root;
    label(at(*listPanel, "textListSet" + std::string(list.list) + "Title", 10, 10, {400, 50}), 28, kInk).text =
        std::string(list.list) + " Sets";
    button(*listPanel, "buttonCloseListSet" + std::string(list.list), 450, 6, {60, 60}, "X", WorldLayout::kCloseColour,
           c, list.close);
    float panelY = 70;
    // Goes through the whole table for each list and skips the rows of the others, since setPanel
    // needs the table index. Golem, for instance, is row 5 but the first panel of "SR", so it is
    // placed at 70. Only matching rows move panelY on, which leaves no holes.
    for (std::size_t r = 0; r < rows.size(); ++r) {
      if (rows[r].list != list.list) continue;
      setPanel(*listPanel, info, r, panelY);
      panelY += kPanelHeight;
    }
  }
}

void buildTutorialDialog(GameObject& canvas, C& c) {
  // The cover is created before the dialog so that it lies beneath it: it takes the taps meant for
  // the screen behind while the dialog's own button stays within reach. It is hidden apart from
  // the dialog, so both have to be shown and hidden together.
  auto& cover = vel::uiFill(canvas, "popupTutorialDialogCover");
  image(cover, nullptr, Colour(0, 0, 0, 0.45f), true);
  hide(cover);
  c.popupTutorialDialogCover = &cover;
  // Stands in the middle at the bottom, 110 up, which leaves 10 above the navigation bar's 100.
  auto& dialog = vel::uiElement(canvas, "popupTutorialDialog", {0, 110}, {kWidth - 20, 260}, {0.5f, 0});
  image(dialog, nullptr, WorldLayout::kPanel, true);
  // The figure starts 150 above the dialog's top edge and is 160 high, so its lowest 10 overlap
  // the dialog.
  auto& speaker = at(dialog, "char2", 10, -150, {140, 160});
  image(speaker, vel::sprites().find(ScreenSpritePaths::kFairyFigure));
  c.char2Animator = &animated(speaker);
  auto& gift = at(dialog, "item1", 190, -130, {140, 120});
  image(gift, WorldLayout::popupPicture("iconGem"));
  c.item1Animator = &animated(gift);
  c.dialogName = &label(at(dialog, "dialogName", 20, 10, {300, 40}), 24, Colour::bytes(120, 60, 140));
  c.dialogDesc = &label(at(dialog, "dialogDesc", 20, 56, {kWidth - 60, 120}), 22, kInk, vel::TextAnchor::UpperLeft);
  auto& ok = at(dialog, "buttonDialog", kWidth - 200, 186, {160, 60});
  image(ok, nullptr, WorldLayout::kGoColour, true);
  ok.addComponent<vel::Button>().onClick.add(c, &C::buttonDialogClick);
  c.textButtonDialog = &label(vel::uiFill(ok, "textButtonDialog"), 22, Colour::white(), vel::TextAnchor::MiddleCenter);
  hide(dialog);
  c.popupTutorialDialog = &dialog;
}

// Names the popups' objects with the components they must carry. A component dropped in a builder
// above has to be dropped here too.
void addPopupNames(vel::SceneManifest& m) {
  for (const char* name : {"popupCostInsufficient", "textInsufficientGold", "textInsufficientGem",
                           "popupConfirmationBuy", "confirmationBuyGold", "confirmationBuyEnergy", "popupOpenChest",
                           "lightSpread", "lightBlink", "popupListItemReceived", "popupTutorialDialog",
                           "popupTutorialDialogCover"})
    m.object(name);
  for (const char* name : {"textInsufficientGemValue", "textBuyConfirmGold", "textBuyConfirmEnergy", "dialogName",
                           "dialogDesc", "textButtonDialog", "textChanceGold", "textChanceGem"})
    m.object<vel::Text>(name);
  for (const char* name : {"buttonCloseInsufficient", "buttonConfirmBuy", "buttonCancelBuy", "buttonCloseOpen",
                           "buttonCloseListItemReceived", "buttonDialog"})
    m.object<vel::Button>(name);
  for (const char* name : {"animatorChestOpen", "itemLight", "itemGetImage", "itemNameBackground", "char2", "item1"})
    m.object<vel::Image, vel::Animator>(name);
  // Unlike its neighbours in the chest popup, this one is built without an Animator, so it is
  // listed apart from them.
  m.object<vel::Image>("itemBackground");
  m.object<vel::Text, vel::Animator>("textItemName").object<vel::Text, vel::Animator>("textItemGrade");
  for (const SetListParts& list : kSetLists) {
    m.object("popupListSet" + std::string(list.list));
    m.object<vel::Button>("buttonListSet" + std::string(list.list));
    m.object<vel::Button>("buttonCloseListSet" + std::string(list.list));
  }
  // Uses textName and kTextParts just as setPanel does, so both produce the same names: 26 rows
  // with ten parts each, 260 texts in all.
  for (const ShopDropLists::SetRow& r : ShopDropLists::setRows())
    for (std::string_view part : ShopDropLists::kTextParts) m.object<vel::Text>(ShopDropLists::textName(part, r.set));
}

}  // namespace ShopSceneParts
