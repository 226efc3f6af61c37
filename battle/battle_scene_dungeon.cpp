// The dungeon's equipment offer: on the left the run's ball, shield and two souls, on
// the right the four items on offer, each with its select button, then the re-roll and
// skip buttons; and the soul choice with the two souls worn and a button under each.
// Every box is a grade frame with the item's picture inside and its stats below.
#include <string>

#include "battle/battle_scene_parts.h"
#include "data/localization_data.h"
#include "engine/render/button.h"
#include "engine/render/rect_transform.h"
#include "engine/render/ui_build.h"

namespace BattleScene {
namespace {

using GM = GameManager;

// Fills two panels that already exist and binds the new parts into the GameManager, leaving item
// pictures, stats and nearly all captions blank for it to fill. Small helpers each create one
// element and return a reference, whose address goes into the controller's arrays and fields. The
// offer and the soul choice are laid out separately but share these helpers. Each choice button
// calls its own controller method, so the row is fixed here and no index is passed on a click.
// Object names count from 1 while the arrays count from 0.
constexpr vel::Vec2 kTop{0.5f, 1};
constexpr vel::Vec2 kBoxSize{80, 80};
constexpr float kRowStep = 140;     // between the offer's rows
constexpr float kFirstRow = -70;    // the top of the first row
constexpr float kWornX = -195;      // the worn column
constexpr float kOfferX = -85;      // the offered boxes
constexpr float kSmallText = 16;
constexpr vel::Colour kButtonColour = vel::Colour::bytes(240, 190, 60);

// Offsets run down from the panel's top, so they are negative: row 0 is at -70, row 3 at -490. The
// box (80 high) and the stats 84 below its top (54 high) use 138 of a row's 140 units; a taller
// stat text needs a larger kRowStep.
float rowTop(std::size_t row) { return kFirstRow - kRowStep * static_cast<float>(row); }

// Not a raycast target, so a picture never takes a tap meant for something under it. The sprite is
// left to the caller or the controller.
vel::Image& picture(vel::GameObject& parent, std::string name, vel::Vec2 at, vel::Vec2 size, vel::Vec2 anchor = kTop) {
  auto& image = vel::uiElement(parent, std::move(name), at, size, anchor).addComponent<vel::Image>();
  image.raycastTarget = false;
  return image;
}

vel::Text& text(vel::GameObject& parent, std::string name, vel::Vec2 at, vel::Vec2 size, float fontSize) {
  return vel::uiLabel(vel::uiElement(parent, std::move(name), at, size, kTop), fontSize, vel::Colour::white());
}

// A grade frame with the item's picture inside; returns the frame.
vel::Image& itemBox(GameManager& gm, vel::GameObject& parent, const std::string& frameName,
                    const std::string& imageName, vel::Vec2 at, vel::Image*& image) {
  // The picture is a child of the frame, centred in it with 8 units of border on each side, so it
  // moves and hides with the frame. `image` is a reference to the controller's own slot, which is
  // written here.
  vel::Image& frame = picture(parent, frameName, at, kBoxSize);
  frame.sprite = gm.picture("boxBlankColor");
  image = &picture(frame.gameObject(), imageName, {0, 0}, {64, 64}, {0.5f, 0.5f});
  return frame;
}

vel::Text& button(vel::GameObject& parent, std::string name, std::string labelName, vel::Vec2 at, vel::Vec2 size,
                  GameManager& gm, void (GM::*onClick)(), vel::Image** image = nullptr) {
  // The label is what gets returned, since that is what callers bind; a caller that also needs the
  // face passes `image`.
  auto& o = vel::uiElement(parent, std::move(name), at, size, kTop);
  auto& face = o.addComponent<vel::Image>();
  face.colour = kButtonColour;
  o.addComponent<vel::Button>().onClick.add(gm, onClick);
  if (image) *image = &face;
  return vel::uiLabel(vel::uiFill(o, std::move(labelName)), 20);
}

void buildOffer(GameManager& gm) {
  vel::GameObject& panel = *gm.loadLevelRandomEquip;
  gm.textDungeonTitleEquipedItem = &text(panel, "textDungeonTitleEquipedItem", {kWornX, -20}, {120, 40}, kSmallText);
  gm.textDungeonTitleSelectItem = &text(panel, "textDungeonTitleSelectItem", {65, -20}, {370, 40}, 22);

  void (GM::*const selects[])() = {&GM::ButtonSelectRandom1, &GM::ButtonSelectRandom2, &GM::ButtonSelectRandom3,
                                   &GM::ButtonSelectRandom4};
  // Only three entries here and in setCaptions, against four select methods, so both may be
  // indexed only while i < 3.
  vel::Text* GM::*const selectLabels[] = {&GM::textButtonDungeonSelectItem1, &GM::textButtonDungeonSelectItem2,
                                          &GM::textButtonDungeonSelectItem3};
  vel::Text* GM::*const setCaptions[] = {&GM::textDungeonInfoSetItem1, &GM::textDungeonInfoSetItem2,
                                         &GM::textDungeonInfoSetItem3};
  for (std::size_t i = 0; i < 4; ++i) {
    const std::string n = std::to_string(i + 1);
    const float top = rowTop(i);
    gm.equipedItemGrade[i] =
        &itemBox(gm, panel, "equipedItemGrade" + n, "equipedItemImage" + n, {kWornX, top}, gm.equipedItemImage[i]);
    gm.equipedStat[i] = &text(panel, "equipedStat" + n, {kWornX, top - 84}, {120, 54}, kSmallText);

    vel::Image& box =
        itemBox(gm, panel, "randomItemGrade" + n, "randomItemImage" + n, {kOfferX, top}, gm.randomItemImage[i]);
    gm.randomItemGrade[i] = &box;
    // Hangs on the lower right corner of the box: centred 28 out and 30 wide, it reaches 43 where
    // the box ends at 40. The fourth item has no type picture.
    if (i < 3) gm.randomItemType[i] = &picture(box.gameObject(), "randomItemType" + n, {28, -28}, {30, 30}, {0.5f, 0.5f});
    gm.randomStat[i] = &text(panel, "randomStat" + n, {kOfferX, top - 84}, {120, 54}, kSmallText);
    vel::Text& label = button(panel, "buttonSelectRandom" + n, "textButtonDungeonSelectItem" + n, {150, top},
                              {140, 48}, gm, selects[i]);
    if (i < 3) {
      gm.*selectLabels[i] = &label;
      gm.*setCaptions[i] = &text(panel, "textDungeonInfoSetItem" + n, {150, top - 56}, {200, 26}, kSmallText);
    } else {
      label.text = LocalizationData::getText("select");  // the fourth select has no label of wake-up's
    }
    gm.randomSet[i] = &text(panel, "randomSet" + n, {150, top - 84}, {200, 54}, 14);
  }

  // The first row past the items, -70 - 140 * 4 = -630. The buttons below start at -670 and end at
  // -720, just inside the panel's height of 730.
  const float bottom = rowTop(4);
  gm.textDungeonDescRecoverInfo = &text(panel, "textDungeonDescRecoverInfo", {120, bottom}, {240, 30}, kSmallText);
  gm.textButtonDungeonReSelect = &button(panel, "buttonRerandomItem", "textButtonDungeonReSelect", {-120, bottom - 40},
                                         {200, 50}, gm, &GM::ButtonRandomDungeonItem, &gm.buttonRerandomItem);
  // Works only after the button() call above, which has stored the face in gm.buttonRerandomItem.
  gm.buttonRerandomItem->colour = vel::Colour::white();  // its picture says whether it may be used
  gm.buttonRerandomItem->sprite = gm.picture("buttonEnabledGreen");
  gm.textButtonDungeonSkip = &button(panel, "buttonRandomDungeonItemSkip", "textButtonDungeonSkip", {120, bottom - 40},
                                     {200, 50}, gm, &GM::ButtonRandomDungeonItemSkip);
}

void buildSoulChoice(GameManager& gm) {
  vel::GameObject& popup = *gm.popupSelectRandomSoul;
  void (GM::*const choices[])() = {&GM::ButtonSelectRandomSoul1, &GM::ButtonSelectRandomSoul2};
  vel::Text* GM::*const labels[] = {&GM::textButtonDungeonReplaceSoul1, &GM::textButtonDungeonReplaceSoul2};
  for (std::size_t i = 0; i < 2; ++i) {
    const std::string n = std::to_string(i + 1);
    const float x = i == 0 ? -100 : 100;
    // The popup's title is already in its row 0, made with the panel, so the boxes start below it
    // at -90.
    gm.randomEqSoulGrade[i] =
        &itemBox(gm, popup, "randomEqSoulGrade" + n, "randomEqSoulImage" + n, {x, -90}, gm.randomEqSoulImage[i]);
    gm.randomEqSoulStat[i] = &text(popup, "randomEqSoulStat" + n, {x, -180}, {170, 90}, kSmallText);
    gm.*labels[i] = &button(popup, "buttonSelectRandomSoul" + n, "textButtonDungeonReplaceSoul" + n, {x, -300},
                            {160, 50}, gm, choices[i]);
  }
}

}  // namespace

// Both panels are dereferenced unchecked and pictures are looked up by name, so buildInterface()
// must have loaded the pictures and built the panels first.
void buildDungeonOffer(GameManager& gm) {
  buildOffer(gm);
  buildSoulChoice(gm);
}

}  // namespace BattleScene
