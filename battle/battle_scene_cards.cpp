// Inside the card popup: the five cards in a row, each a button with its face, its
// front animator and its back (which hides the face until the card is flipped), and the
// tutorial's hint; the chosen-card popup with the card's picture and text, OK and the
// redraw button.
#include <string>

#include "battle/battle_scene_parts.h"
#include "data/battle_sprite_paths.h"
#include "engine/render/animator.h"
#include "engine/render/bool_visual.h"
#include "engine/render/button.h"
#include "engine/render/rect_transform.h"
#include "engine/render/ui_build.h"

namespace BattleScene {
namespace {

using GM = GameManager;

constexpr vel::Vec2 kCardSize{80, 112};
constexpr float kCardSpacing = 90;

void buildCard(GameManager& gm, vel::GameObject& popup, int index, void (GM::*onTap)()) {
  const std::string n = std::to_string(index + 1);
  auto& card = vel::uiElement(popup, "randomCard" + n, {kCardSpacing * static_cast<float>(index - 2), 0}, kCardSize);
  auto& face = card.addComponent<vel::Image>();
  face.sprite = gm.picture("abilityCardNO");
  card.addComponent<vel::Button>().onClick.add(gm, onTap);
  gm.randomCard[static_cast<std::size_t>(index)] = &face;

  auto& front = vel::uiFill(card, "cardFrontAnimator" + n).addComponent<vel::Animator>();
  front.setBool("isSelected", false);
  gm.cardFrontAnimator[static_cast<std::size_t>(index)] = &front;
  // The back lies over the face while the card is face down; taps reach the card through it.
  vel::GameObject& back = vel::uiFill(card, "cardBackAnimator" + n);
  back.addComponent<vel::Image>().sprite = sprite(BattleSpritePaths::kCardBack);
  auto& backAnimator = back.addComponent<vel::Animator>();
  backAnimator.setBool("isSelected", false);
  auto& look = back.addComponent<vel::BoolVisual>();
  look.parameter = "isSelected";
  look.shownWhen = false;
  back.setActive(false);  // the preview shows the faces
  gm.cardBackAnimator[static_cast<std::size_t>(index)] = &backAnimator;
}

void buildChosenCardPopup(GameManager& gm) {
  vel::GameObject& popup = *gm.PopupChoosenCard;
  const float width = popup.getComponent<vel::RectTransform>()->sizeDelta.x;
  auto& animator = vel::uiFill(popup, "popupCardChoosenAnimator").addComponent<vel::Animator>();
  animator.setBool("isSelected", false);
  gm.popupCardChoosenAnimator = &animator;
  auto& view = vel::uiElement(popup, "ChoosenCardView", {0, 70}, {120, 168}).addComponent<vel::Image>();
  view.raycastTarget = false;
  gm.ChoosenCardView = &view;
  auto& text = vel::uiLabel(vel::uiElement(popup, "selectedCardAbility", {0, -40}, {width - 40, 40}), kLabelSize,
                            vel::Colour::white());
  gm.selectedCardAbility = &text;
  labelledButton(gm, popup, "buttonChoosenCardOK", "textButtonOK", 5, width, &GM::CardSupportSelectOK);
  vel::Image& redraw = labelledButton(gm, popup, "buttonRedraw", "textButtonAbilityReSelect", 6, width,
                                      &GM::ButtonRedrawCard);
  redraw.colour = vel::Colour::white();  // its picture says whether it may be used
  redraw.sprite = gm.picture("buttonEnabledGreen");
  gm.buttonRedraw = &redraw;
  // Shown and hidden by its scale.
  popup.setActive(true);
  popup.transform().setLocalScale({0, 0, 1});
}

}  // namespace

void buildCardPopups(GameManager& gm) {
  vel::GameObject& popup = *gm.popupSelectAbility;
  void (GM::*const taps[])() = {&GM::CardSupportSelect1, &GM::CardSupportSelect2, &GM::CardSupportSelect3,
                                &GM::CardSupportSelect4, &GM::CardSupportSelect5};
  for (int i = 0; i < 5; ++i) buildCard(gm, popup, i, taps[i]);
  // The hint below the cards, for a player who has not chosen a card before.
  auto& hint = vel::uiElement(popup, "tutorial5Card", {0, 30}, {420, 90}, {0.5f, 0});
  hint.addComponent<vel::Image>().colour = vel::Colour::bytes(250, 230, 120, 230);
  gm.textTutorialSelectCard = &vel::uiLabel(vel::uiFill(hint, "textTutorialSelectCard"), kLabelSize);
  hint.setActive(false);
  gm.tutorial5Card = &hint;
  buildChosenCardPopup(gm);
}

}  // namespace BattleScene
