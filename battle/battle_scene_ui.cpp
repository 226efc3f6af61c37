// The battle scene's canvas: the stage label, the gold and the card slots over the
// playfield, then every panel and popup of the battle (hidden until shown) with the
// labels that wake-up fills, drawn in this order, and the loading curtain over all.
#include <string>
#include <vector>

#include "battle/battle_scene_parts.h"
#include "data/battle_sprite_paths.h"
#include "engine/render/animator.h"
#include "engine/render/button.h"
#include "engine/render/canvas.h"
#include "engine/render/curtain_visual.h"
#include "engine/render/rect_transform.h"
#include "engine/render/ui_build.h"

namespace BattleScene {
namespace {

using GM = GameManager;

constexpr vel::Colour kPanelColour = vel::Colour::bytes(30, 34, 52, 235);
constexpr vel::Colour kShadeColour = vel::Colour::bytes(10, 12, 20, 200);
constexpr vel::Colour kButtonColour = vel::Colour::bytes(240, 190, 60);
constexpr float kRowHeight = 56;
constexpr float kLabelSize = 24;

vel::SpriteRef sprite(std::string_view path) { return vel::sprites().find(path); }

vel::Text* GM::*labelField(std::string_view name) {
  for (const GM::TextField& label : GM::wakeUpLabels())
    if (label.name == name) return label.field;
  return nullptr;
}

// A label in row `row` of a panel (rows run down from its top), bound when it is one of
// wake-up's table.
void labelRow(GameManager& gm, vel::GameObject& panel, std::string_view name, int row, float width) {
  auto& o = vel::uiElement(panel, std::string(name), {0, -30 - kRowHeight * static_cast<float>(row)},
                           {width - 40, kRowHeight - 8}, {0.5f, 1});
  vel::Text& text = vel::uiLabel(o, kLabelSize, vel::Colour::white());
  if (auto field = labelField(name)) gm.*field = &text;
}

// A button with its label of wake-up's table inside; the Image is what the controller
// greys.
vel::Image& labelledButton(GameManager& gm, vel::GameObject& panel, std::string name, std::string_view labelName,
                           int row, float width) {
  auto& o = vel::uiElement(panel, std::move(name), {0, -30 - kRowHeight * static_cast<float>(row)},
                           {width - 120, kRowHeight - 8}, {0.5f, 1});
  auto& image = o.addComponent<vel::Image>();
  image.colour = kButtonColour;
  o.addComponent<vel::Button>();
  vel::Text& text = vel::uiLabel(vel::uiFill(o, std::string(labelName)), kLabelSize, vel::Colour::white());
  text.colour = vel::Colour::black();
  if (auto field = labelField(labelName)) gm.*field = &text;
  return image;
}

// A panel of the battle, hidden until the battle shows it: a popup in the middle of the
// screen, or (size zero) a shade over the whole screen. Its labels fill its rows from the
// top; an empty name leaves a row free.
struct Panel {
  std::string_view name;
  vel::GameObject* GM::*field;
  vel::Vec2 size;
  std::vector<std::string_view> labels;
};

// In drawing order: the level transition, the choices, the results and the popups over
// them, the exit confirmation on top.
const std::vector<Panel>& panels() {
  static const std::vector<Panel> kPanels = {
      {"transitionLevelPanel", &GM::transitionLevelPanel, {}, {}},
      {"popupSelectAbility",
       &GM::popupSelectAbility,
       {460, 520},
       {"textTitleSelectCard", "textTutorialSelectCard", "textButtonAbilityReSelect"}},
      {"PopupChoosenCard", &GM::PopupChoosenCard, {400, 400}, {"textButtonOK"}},
      {"popupTutorial", &GM::popupTutorial, {480, 260}, {}},
      {"popupRareMonster", &GM::popupRareMonster, {440, 300}, {"textRareMonsterTitle", "textRareMonsterDesc"}},
      {"popupDungeonProgress", &GM::popupDungeonProgress, {460, 260}, {"textPopUpProgressDungeonName"}},
      {"loadLevelRandomEquip",
       &GM::loadLevelRandomEquip,
       {500, 760},
       {"textDungeonTitleEquipedItem", "textDungeonInfoSetItem1", "textDungeonInfoSetItem2", "textDungeonInfoSetItem3",
        "textDungeonTitleSelectItem", "textButtonDungeonSelectItem1", "textButtonDungeonSelectItem2",
        "textButtonDungeonSelectItem3", "textDungeonDescRecoverInfo", "textButtonDungeonReSelect",
        "textButtonDungeonSkip"}},
      {"popupSelectRandomSoul",
       &GM::popupSelectRandomSoul,
       {440, 360},
       {"textTitleReplaceSoul", "textButtonDungeonReplaceSoul1", "textButtonDungeonReplaceSoul2"}},
      // The results: rows 4 and 5 hold the revive and double-reward buttons.
      {"gameOverPanel",
       &GM::gameOverPanel,
       {},
       {"", "", "", "", "", "", "", "textButtonNextStage", "textButtonRetry", "textButtonWinHome",
        "textButtonLoseHome"}},
      {"popupLvUp", &GM::popupLvUp, {420, 320}, {"textTitleLevelUp", "textDescLevelUp", "textButtonLevelUpOk"}},
      // Row 2 holds the free button.
      {"popupEnergyNotEnough",
       &GM::popupEnergyNotEnough,
       {420, 300},
       {"textTitleNotEnoughtEnergy", "", "", "textButtonNotEnoughOk"}},
      {"popupWaitAds",
       &GM::popupWaitAds,
       {420, 300},
       {"textTitleAdsNotReady", "textDescAdsNotReady", "textButtonAdsNotReady"}},
      {"popupBacktoMenu",
       &GM::popupBacktoMenu,
       {420, 280},
       {"textTitleConfirmExit", "textButtonExitOK", "textButtonExitBack"}},
  };
  return kPanels;
}

void buildPanel(GameManager& gm, vel::GameObject& canvas, const Panel& wanted) {
  const bool shade = wanted.size.x == 0;
  vel::GameObject& panel = shade ? vel::uiFill(canvas, std::string(wanted.name))
                                 : vel::uiElement(canvas, std::string(wanted.name), {0, 0}, wanted.size);
  panel.addComponent<vel::Image>().colour = shade ? kShadeColour : kPanelColour;
  panel.setActive(false);
  gm.*wanted.field = &panel;
  const float width = shade ? vel::kScreenWidth : wanted.size.x;
  int row = 0;
  for (std::string_view label : wanted.labels) {
    if (!label.empty()) labelRow(gm, panel, label, row, width);
    ++row;
  }
}

void buildPlayfieldTexts(GameManager& gm, vel::GameObject& canvas) {
  vel::Text& stage =
      vel::uiLabel(vel::uiElement(canvas, "stageLevelText", {20, -20}, {200, 50}, {0, 1}), 28, vel::Colour::white());
  stage.alignment = vel::TextAnchor::MiddleLeft;
  gm.stageLevelText = &stage;
  vel::Text& gold =
      vel::uiLabel(vel::uiElement(canvas, "goldText", {-20, -20}, {200, 50}, {1, 1}), 28, vel::Colour::white());
  gold.alignment = vel::TextAnchor::MiddleRight;
  gm.goldText = &gold;
  vel::Image* GM::*slots[] = {&GM::selectedAbility1, &GM::selectedAbility2, &GM::selectedAbility3};
  for (int i = 0; i < 3; ++i) {
    // In the lower left corner, beside the houses and clear of the bricks.
    auto& slot = vel::uiElement(canvas, "selectedAbility" + std::to_string(i + 1),
                                {30.0f + 62.0f * static_cast<float>(i), 14}, {56, 56}, {0, 0});
    auto& image = slot.addComponent<vel::Image>();
    image.sprite = gm.abilityCardBase;
    image.raycastTarget = false;
    gm.*slots[i] = &image;
  }
  // The throw button, in the lower right corner: the main ball's throw request.
  auto& toss = vel::uiElement(canvas, "buttonThrow", {-20, 14}, {96, 56}, {1, 0});
  toss.addComponent<vel::Image>().colour = kButtonColour;
  auto& throwButton = toss.addComponent<vel::Button>();
  if (auto* paddle = canvas.scene().findObjectOfType<playfield::PaddleScript>())
    throwButton.onClick.add(*paddle, &playfield::PaddleScript::clickChangeDirrection);
  auto& swipe = vel::uiElement(canvas, "textTutorialSwipe", {0, 220}, {480, 60}, {0.5f, 0});
  gm.textTutorialSwipe = &vel::uiLabel(swipe, kLabelSize, vel::Colour::white());
  swipe.setActive(false);
}

// What the panels hold besides their labels: the animators, the rare monster's picture,
// the dungeon's name, the buttons whose picture the battle greys.
void buildPanelParts(GameManager& gm) {
  auto& transition = vel::uiFill(*gm.transitionLevelPanel, "animatorTransitionLevel").addComponent<vel::Animator>();
  transition.setBool("isStart", false);
  transition.setBool("isActive", false);
  gm.animatorTransitionLevel = &transition;
  auto& rare = vel::uiElement(*gm.popupRareMonster, "imageRareMonster", {0, -70}, {100, 100});
  rare.addComponent<vel::Image>().raycastTarget = false;
  gm.imageRareMonster = &rare;
  gm.textPopUpProgressDungeonName =
      gm.popupDungeonProgress->findChild("textPopUpProgressDungeonName")->getComponent<vel::Text>();
  auto& move = vel::uiFill(*gm.popupDungeonProgress, "dungeonProgressMoveAnimator").addComponent<vel::Animator>();
  move.setInteger("tolevel", 0);
  gm.dungeonProgressMoveAnimator = &move;
  gm.buttonRevive = &labelledButton(gm, *gm.gameOverPanel, "buttonRevive", "textButtonRevive", 4, vel::kScreenWidth);
  gm.buttonDoubleReward =
      &labelledButton(gm, *gm.gameOverPanel, "buttonDoubleReward", "textButton2xReward", 5, vel::kScreenWidth);
  gm.buttonFreeRetryNext = &labelledButton(gm, *gm.popupEnergyNotEnough, "buttonFreeRetryNext", "textButtonFree", 2,
                                           gm.popupEnergyNotEnough->getComponent<vel::RectTransform>()->sizeDelta.x);
}

void buildCurtain(GameManager& gm, vel::GameObject& canvas) {
  auto& curtain = vel::uiFill(canvas, "loadingWindowAnimator");
  curtain.addComponent<vel::Image>().colour = vel::Colour::black();
  auto& animator = curtain.addComponent<vel::Animator>();
  animator.setBool("isOpen", false);
  curtain.addComponent<vel::CurtainVisual>();
  gm.loadingWindowAnimator = &animator;
}

}  // namespace

void buildInterface(vel::Scene& s, GameManager& gm) {
  gm.abilityCardBase = sprite(BattleSpritePaths::kAbilityCardBase);
  gm.buttonDisabled = sprite(BattleSpritePaths::kButtonDisabled);
  auto& canvas = s.createObject("Canvas");
  canvas.addComponent<vel::Canvas>();
  canvas.addComponent<vel::RectTransform>().stretch();
  buildPlayfieldTexts(gm, canvas);
  for (const Panel& panel : panels()) buildPanel(gm, canvas, panel);
  buildPanelParts(gm);
  buildCurtain(gm, canvas);
}

}  // namespace BattleScene
