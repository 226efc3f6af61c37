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
vel::Text& labelRow(GameManager& gm, vel::GameObject& panel, std::string_view name, int row, float width) {
  auto& o = vel::ui::element(panel, std::string(name), {0, -30 - kRowHeight * static_cast<float>(row)},
                             {width - 40, kRowHeight - 8}, {0.5f, 1});
  vel::Text& text = vel::ui::label(o, kLabelSize);
  if (auto field = labelField(name)) gm.*field = &text;
  return text;
}

// A button with its label of wake-up's table inside; the Image is what the controller
// greys.
vel::Image& labelledButton(GameManager& gm, vel::GameObject& panel, std::string name, std::string_view labelName,
                           int row, float width) {
  auto& o = vel::ui::element(panel, std::move(name), {0, -30 - kRowHeight * static_cast<float>(row)},
                             {width - 120, kRowHeight - 8}, {0.5f, 1});
  auto& image = o.addComponent<vel::Image>();
  image.colour = kButtonColour;
  o.addComponent<vel::Button>();
  vel::Text& text = vel::ui::label(vel::ui::stretched(o, std::string(labelName)), kLabelSize);
  text.colour = vel::Colour::black();
  if (auto field = labelField(labelName)) gm.*field = &text;
  return image;
}

// A popup: a panel in the middle of the screen, hidden until the battle shows it.
vel::GameObject& popup(vel::GameObject& canvas, std::string name, vel::Vec2 size) {
  auto& o = vel::ui::element(canvas, std::move(name), {0, 0}, size);
  o.addComponent<vel::Image>().colour = kPanelColour;
  o.setActive(false);
  return o;
}

vel::GameObject& shade(vel::GameObject& canvas, std::string name) {
  auto& o = vel::ui::stretched(canvas, std::move(name));
  o.addComponent<vel::Image>().colour = kShadeColour;
  o.setActive(false);
  return o;
}

// A popup that holds only labels, one a row.
struct LabelledPopup {
  std::string_view name;
  vel::GameObject* GM::*field;
  vel::Vec2 size;
  std::vector<std::string_view> labels;
};

vel::GameObject& labelledPopup(GameManager& gm, vel::GameObject& canvas, const LabelledPopup& wanted) {
  vel::GameObject& panel = popup(canvas, std::string(wanted.name), wanted.size);
  gm.*wanted.field = &panel;
  int row = 0;
  for (std::string_view label : wanted.labels) labelRow(gm, panel, label, row++, wanted.size.x);
  return panel;
}

void buildPlayfieldTexts(GameManager& gm, vel::GameObject& canvas) {
  vel::Text& stage = vel::ui::label(vel::ui::element(canvas, "stageLevelText", {20, -20}, {200, 50}, {0, 1}), 28);
  stage.alignment = vel::TextAnchor::MiddleLeft;
  gm.stageLevelText = &stage;
  vel::Text& gold = vel::ui::label(vel::ui::element(canvas, "goldText", {-20, -20}, {200, 50}, {1, 1}), 28);
  gold.alignment = vel::TextAnchor::MiddleRight;
  gm.goldText = &gold;
  vel::Image* GM::*slots[] = {&GM::selectedAbility1, &GM::selectedAbility2, &GM::selectedAbility3};
  for (int i = 0; i < 3; ++i) {
    // In the lower left corner, beside the houses and clear of the bricks.
    auto& slot = vel::ui::element(canvas, "selectedAbility" + std::to_string(i + 1),
                                  {30.0f + 62.0f * static_cast<float>(i), 14}, {56, 56}, {0, 0});
    auto& image = slot.addComponent<vel::Image>();
    image.sprite = gm.abilityCardBase;
    image.raycastTarget = false;
    gm.*slots[i] = &image;
  }
  auto& swipe = vel::ui::element(canvas, "textTutorialSwipe", {0, 220}, {480, 60}, {0.5f, 0});
  gm.textTutorialSwipe = &vel::ui::label(swipe, kLabelSize);
  swipe.setActive(false);
}

void buildTransitionPanel(GameManager& gm, vel::GameObject& canvas) {
  vel::GameObject& panel = shade(canvas, "transitionLevelPanel");
  gm.transitionLevelPanel = &panel;
  auto& animator = vel::ui::stretched(panel, "animatorTransitionLevel").addComponent<vel::Animator>();
  animator.setBool("isStart", false);
  animator.setBool("isActive", false);
  gm.animatorTransitionLevel = &animator;
}

void buildChoosingPopups(GameManager& gm, vel::GameObject& canvas) {
  labelledPopup(gm, canvas,
                {"popupSelectAbility",
                 &GM::popupSelectAbility,
                 {460, 520},
                 {"textTitleSelectCard", "textTutorialSelectCard", "textButtonAbilityReSelect"}});
  labelledPopup(gm, canvas, {"PopupChoosenCard", &GM::PopupChoosenCard, {400, 400}, {"textButtonOK"}});
  labelledPopup(gm, canvas, {"popupTutorial", &GM::popupTutorial, {480, 260}, {}});
  labelledPopup(
      gm, canvas,
      {"popupRareMonster", &GM::popupRareMonster, {440, 300}, {"textRareMonsterTitle", "textRareMonsterDesc"}});
  vel::GameObject& progress =
      labelledPopup(gm, canvas, {"popupDungeonProgress", &GM::popupDungeonProgress, {460, 260}, {}});
  gm.textPopUpProgressDungeonName = &labelRow(gm, progress, "textPopUpProgressDungeonName", 0, 460);
  auto& move = vel::ui::stretched(progress, "dungeonProgressMoveAnimator").addComponent<vel::Animator>();
  move.setInteger("tolevel", 0);
  gm.dungeonProgressMoveAnimator = &move;
  labelledPopup(gm, canvas,
                {"loadLevelRandomEquip",
                 &GM::loadLevelRandomEquip,
                 {500, 760},
                 {"textDungeonTitleEquipedItem", "textDungeonInfoSetItem1", "textDungeonInfoSetItem2",
                  "textDungeonInfoSetItem3", "textDungeonTitleSelectItem", "textButtonDungeonSelectItem1",
                  "textButtonDungeonSelectItem2", "textButtonDungeonSelectItem3", "textDungeonDescRecoverInfo",
                  "textButtonDungeonReSelect", "textButtonDungeonSkip"}});
  labelledPopup(gm, canvas,
                {"popupSelectRandomSoul",
                 &GM::popupSelectRandomSoul,
                 {440, 360},
                 {"textTitleReplaceSoul", "textButtonDungeonReplaceSoul1", "textButtonDungeonReplaceSoul2"}});
}

void buildResults(GameManager& gm, vel::GameObject& canvas) {
  vel::GameObject& results = shade(canvas, "gameOverPanel");
  gm.gameOverPanel = &results;
  constexpr float kWidth = 540;
  gm.buttonRevive = &labelledButton(gm, results, "buttonRevive", "textButtonRevive", 4, kWidth);
  gm.buttonDoubleReward = &labelledButton(gm, results, "buttonDoubleReward", "textButton2xReward", 5, kWidth);
  int row = 7;
  for (std::string_view label : {"textButtonNextStage", "textButtonRetry", "textButtonWinHome", "textButtonLoseHome"})
    labelRow(gm, results, label, row++, kWidth);

  labelledPopup(
      gm, canvas,
      {"popupLvUp", &GM::popupLvUp, {420, 320}, {"textTitleLevelUp", "textDescLevelUp", "textButtonLevelUpOk"}});
  vel::GameObject& energy = labelledPopup(
      gm, canvas, {"popupEnergyNotEnough", &GM::popupEnergyNotEnough, {420, 300}, {"textTitleNotEnoughtEnergy"}});
  gm.buttonFreeRetryNext = &labelledButton(gm, energy, "buttonFreeRetryNext", "textButtonFree", 2, 420);
  labelRow(gm, energy, "textButtonNotEnoughOk", 3, 420);
  labelledPopup(gm, canvas,
                {"popupWaitAds",
                 &GM::popupWaitAds,
                 {420, 300},
                 {"textTitleAdsNotReady", "textDescAdsNotReady", "textButtonAdsNotReady"}});
  labelledPopup(gm, canvas,
                {"popupBacktoMenu",
                 &GM::popupBacktoMenu,
                 {420, 280},
                 {"textTitleConfirmExit", "textButtonExitOK", "textButtonExitBack"}});
}

void buildCurtain(GameManager& gm, vel::GameObject& canvas) {
  auto& curtain = vel::ui::stretched(canvas, "loadingWindowAnimator");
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
  buildTransitionPanel(gm, canvas);
  buildChoosingPopups(gm, canvas);
  buildResults(gm, canvas);
  buildCurtain(gm, canvas);
}

}  // namespace BattleScene
