// The first battle's dialogue: the speaker's name and the typed line inside the popup,
// a tap anywhere on it for the next step, the pictures each step shows above it; and
// the swipe hand over the playfield until the first throw.
#include <string>

#include "battle/battle_scene_parts.h"
#include "data/localization_data.h"
#include "engine/render/button.h"
#include "engine/render/rect_transform.h"
#include "engine/render/ui_build.h"

namespace BattleScene {
namespace {

using GM = GameManager;

constexpr vel::Vec2 kPictureSize{180, 180};
constexpr vel::Vec2 kPictureAbove{0, 240};  // from the dialogue's centre

// A hidden picture showing the scene's picture `field`.
vel::GameObject& tutorialPicture(GameManager& gm, vel::GameObject& parent, std::string name, std::string_view field,
                                 vel::Vec2 at, vel::Vec2 size) {
  auto& o = vel::uiElement(parent, std::move(name), at, size);
  auto& image = o.addComponent<vel::Image>();
  image.sprite = gm.picture(field);
  image.raycastTarget = false;
  o.setActive(false);
  return o;
}

}  // namespace

void buildTutorial(GameManager& gm, vel::GameObject& canvas) {
  vel::GameObject& popup = *gm.popupTutorial;
  const float width = popup.getComponent<vel::RectTransform>()->sizeDelta.x;
  // The tap over the whole dialogue, under its texts.
  auto& tap = vel::uiFill(popup, "buttonDialog");
  tap.addComponent<vel::Image>().colour = vel::Colour::bytes(0, 0, 0, 0);
  tap.addComponent<vel::Button>().onClick.add(gm, &GM::buttonDialogClick);
  vel::Text& name = labelRow(gm, popup, "dialogName", 0, width);
  name.text = LocalizationData::getText("tutor_name2");
  name.colour = vel::Colour::bytes(250, 220, 120);
  gm.dialogName = &name;
  auto& line = vel::uiElement(popup, "dialogDesc", {0, -90}, {width - 40, 150}, {0.5f, 1});
  gm.dialogDesc = &vel::uiLabel(line, kLabelSize, vel::Colour::white());

  vel::GameObject* GM::*const pictures[] = {&GM::tutorial1Object, &GM::tutorial2Ball, &GM::tutorial3Monster,
                                            &GM::tutorial4Drop};
  const char* const names[] = {"tutorial1Object", "tutorial2Ball", "tutorial3Monster", "tutorial4Drop"};
  for (std::size_t i = 0; i < 4; ++i) gm.*pictures[i] = &tutorialPicture(gm, popup, names[i], names[i], kPictureAbove, kPictureSize);

  // Above the paddle: the hand and what it asks for.
  auto& hand = vel::uiElement(canvas, "tutorialSlideHand", {0, 200}, {480, 200}, {0.5f, 0});
  tutorialPicture(gm, hand, "tutorialSlideHandImage", "tutorialSlideHand", {0, 40}, {110, 110}).setActive(true);
  auto& swipe = vel::uiElement(hand, "textTutorialSwipe", {0, 0}, {480, 60}, {0.5f, 0});
  gm.textTutorialSwipe = &vel::uiLabel(swipe, kLabelSize, vel::Colour::white());
  hand.setActive(false);
  gm.tutorialSlideHand = &hand;
}

}  // namespace BattleScene
