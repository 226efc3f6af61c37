// The battle scene's canvas: the stage label, the gold, the hero's hit points and
// level, the card slots and the equipment over the playfield, then every panel and
// popup of the battle (hidden until shown) with the labels that wake-up fills, drawn
// in this order, and the loading curtain over all.
#include <string>
#include <vector>

#include "battle/battle_scene_parts.h"
#include "data/battle_sprite_paths.h"
#include "engine/render/animator.h"
#include "engine/render/button.h"
#include "engine/render/canvas.h"
#include "engine/render/curtain_visual.h"
#include "engine/render/rect_transform.h"
#include "engine/render/screen.h"
#include "engine/render/ui_build.h"

namespace BattleScene {
namespace {

using GM = GameManager;

constexpr vel::Colour kPanelColour = vel::Colour::bytes(30, 34, 52, 235);
constexpr vel::Colour kShadeColour = vel::Colour::bytes(10, 12, 20, 200);
constexpr vel::Colour kButtonColour = vel::Colour::bytes(240, 190, 60);

vel::Text* GM::*labelField(std::string_view name) {
  for (const GM::TextField& label : GM::wakeUpLabels())
    if (label.name == name) return label.field;
  return nullptr;
}

vel::Vec2 rowOffset(int row) { return {0, -30 - kRowHeight * static_cast<float>(row)}; }

// A panel of the battle, hidden until the battle shows it: a popup in the middle of the
// screen, or (size zero) a shade over the whole screen. Its labels fill its rows from the
// top; an empty name leaves a row free.
struct Panel {
  std::string_view name;
  vel::GameObject* GM::*field;
  vel::Vec2 size;
  std::vector<std::string_view> labels;
  bool modal;  // takes every tap outside it too, so that nothing under it acts
};

// In drawing order: the level transition, the choices, the results and the popups over
// them, the exit confirmation on top. The tutorial's dialogue, the equipment offer and
// the soul choice are filled by their own builders, the popups' buttons below.
const std::vector<Panel>& panels() {
  static const std::vector<Panel> kPanels = {
      {"transitionLevelPanel", &GM::transitionLevelPanel, {}, {}, false},
      // The cards, the hint and the chosen card: battle_scene_cards.cpp.
      {"popupSelectAbility", &GM::popupSelectAbility, {460, 520}, {"textTitleSelectCard"}, false},
      {"PopupChoosenCard", &GM::PopupChoosenCard, {400, 400}, {}, false},
      {"popupTutorial", &GM::popupTutorial, {480, 260}, {}, false},
      {"popupRareMonster", &GM::popupRareMonster, {440, 300}, {"textRareMonsterTitle", "textRareMonsterDesc"}, false},
      {"popupDungeonProgress", &GM::popupDungeonProgress, {460, 260}, {"textPopUpProgressDungeonName"}, false},
      {"loadLevelRandomEquip", &GM::loadLevelRandomEquip, {520, 730}, {}, false},
      {"popupSelectRandomSoul", &GM::popupSelectRandomSoul, {440, 420}, {"textTitleReplaceSoul"}, true},
      // The results: the win and the lose panels inside (battle_scene_results.cpp).
      {"gameOverPanel", &GM::gameOverPanel, {}, {}, false},
      {"popupLvUp", &GM::popupLvUp, {420, 320}, {"textTitleLevelUp", "textDescLevelUp"}, true},
      {"popupEnergyNotEnough", &GM::popupEnergyNotEnough, {420, 300}, {"textTitleNotEnoughtEnergy"}, true},
      {"popupWaitAds", &GM::popupWaitAds, {420, 300}, {"textTitleAdsNotReady", "textDescAdsNotReady"}, true},
      {"popupBacktoMenu", &GM::popupBacktoMenu, {420, 280}, {"textTitleConfirmExit"}, true},
  };
  return kPanels;
}

}  // namespace

vel::SpriteRef sprite(std::string_view path) { return vel::sprites().find(path); }

vel::Text& labelRow(GameManager& gm, vel::GameObject& panel, std::string_view name, int row, float width) {
  auto& o = vel::uiElement(panel, std::string(name), rowOffset(row), {width - 40, kRowHeight - 8}, {0.5f, 1});
  vel::Text& text = vel::uiLabel(o, kLabelSize, vel::Colour::white());
  if (auto field = labelField(name)) gm.*field = &text;
  return text;
}

vel::Image& labelledButton(GameManager& gm, vel::GameObject& panel, std::string name, std::string_view labelName,
                           int row, float width, void (GameManager::*onClick)()) {
  auto& o = vel::uiElement(panel, std::move(name), rowOffset(row), {width - 120, kRowHeight - 8}, {0.5f, 1});
  auto& image = o.addComponent<vel::Image>();
  image.colour = kButtonColour;
  auto& button = o.addComponent<vel::Button>();
  if (onClick) button.onClick.add(gm, onClick);
  vel::Text& text = vel::uiLabel(vel::uiFill(o, std::string(labelName)), kLabelSize, vel::Colour::white());
  text.colour = vel::Colour::black();
  if (auto field = labelField(labelName)) gm.*field = &text;
  return image;
}

namespace {

void buildPanel(GameManager& gm, vel::GameObject& canvas, const Panel& wanted) {
  const bool shade = wanted.size.x == 0;
  vel::GameObject& panel = shade ? vel::uiFill(canvas, std::string(wanted.name))
                                 : vel::uiElement(canvas, std::string(wanted.name), {0, 0}, wanted.size);
  panel.addComponent<vel::Image>().colour = shade ? kShadeColour : kPanelColour;
  panel.setActive(false);
  gm.*wanted.field = &panel;
  if (wanted.modal) {
    // Clear, over the whole screen and under the popup's own parts.
    auto& shade = vel::uiElement(panel, std::string(wanted.name) + "Shade", {0, 0}, {vel::kScreenWidth, vel::kScreenHeight});
    shade.addComponent<vel::Image>().colour = vel::Colour::bytes(0, 0, 0, 0);
  }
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
  // Above the playfield, between the stage label and the gold.
  gm.hpText = &vel::uiLabel(vel::uiElement(canvas, "hpText", {0, -20}, {120, 50}, {0.5f, 1}), 28, vel::Colour::white());
  vel::Text& level =
      vel::uiLabel(vel::uiElement(canvas, "levelText", {20, -64}, {200, 36}, {0, 1}), 20, vel::Colour::white());
  level.alignment = vel::TextAnchor::MiddleLeft;
  gm.levelText = &level;
  auto corner = [&canvas](std::string name, float x, vel::Vec2 anchor) -> vel::Image& {
    auto& image = vel::uiElement(canvas, std::move(name), {x, 14}, {56, 56}, anchor).addComponent<vel::Image>();
    image.raycastTarget = false;
    return image;
  };
  // The card slots in the lower left corner, beside the houses and clear of the bricks,
  // and the equipment worn in the lower right one.
  vel::Image* GM::*slots[] = {&GM::selectedAbility1, &GM::selectedAbility2, &GM::selectedAbility3};
  for (int i = 0; i < 3; ++i) {
    const float x = 30.0f + 62.0f * static_cast<float>(i);
    vel::Image& image = corner("selectedAbility" + std::to_string(i + 1), x, {0, 0});
    image.sprite = gm.abilityCardBase;
    gm.*slots[i] = &image;
  }
  gm.showEquipedShield = &corner("showEquipedShield", -92, {1, 0});
  gm.showEquipedBall = &corner("showEquipedBall", -30, {1, 0});
  // The throw button, above them: the main ball's throw request.
  auto& toss = vel::uiElement(canvas, "buttonThrow", {-20, 84}, {118, 48}, {1, 0});
  toss.addComponent<vel::Image>().colour = kButtonColour;
  auto& throwButton = toss.addComponent<vel::Button>();
  if (auto* paddle = canvas.scene().findObjectOfType<playfield::PaddleScript>())
    throwButton.onClick.add(*paddle, &playfield::PaddleScript::clickChangeDirrection);
}

// The pause button, below the gold, over the panels (it acts only while no popup of the
// register is open) and clear of every popup: the exit confirmation.
void buildPauseButton(GameManager& gm, vel::GameObject& canvas) {
  auto& pause = vel::uiElement(canvas, "buttonPause", {-20, -76}, {80, 40}, {1, 1});
  pause.addComponent<vel::Image>().colour = kButtonColour;
  pause.addComponent<vel::Button>().onClick.add(gm, &GM::ButtonBackToQuestMenu);
  vel::uiLabel(vel::uiFill(pause, "textButtonPause"), 20).text = "II";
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
  auto width = [](const vel::GameObject* panel) { return panel->getComponent<vel::RectTransform>()->sizeDelta.x; };
  gm.buttonFreeRetryNext = &labelledButton(gm, *gm.popupEnergyNotEnough, "buttonFreeRetryNext", "textButtonFree", 2,
                                           width(gm.popupEnergyNotEnough), &GM::ButtonFreeNextOrRetry);
  gm.buttonFreeRetryNext->colour = vel::Colour::white();  // its picture says whether it may be used
  gm.buttonFreeRetryNext->sprite = gm.picture("buttonEnabledGreen");
  labelledButton(gm, *gm.popupEnergyNotEnough, "buttonNotEnoughOK", "textButtonNotEnoughOk", 3,
                 width(gm.popupEnergyNotEnough), &GM::ButtonClosePopupEnergyNotEnough);
  labelledButton(gm, *gm.popupWaitAds, "buttonAdsNotReadyOK", "textButtonAdsNotReady", 3, width(gm.popupWaitAds),
                 &GM::closePopupWaitAds);
  labelledButton(gm, *gm.popupBacktoMenu, "buttonExitOK", "textButtonExitOK", 1, width(gm.popupBacktoMenu),
                 &GM::ExecuteQuitBattle);
  labelledButton(gm, *gm.popupBacktoMenu, "buttonExitBack", "textButtonExitBack", 2, width(gm.popupBacktoMenu),
                 &GM::ButtonCloseQuitMenu);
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
  for (const BattleSpritePaths::NamedPicture& p : BattleSpritePaths::namedPictures())
    gm.pictures[std::string(p.field)] = sprite(p.path);
  gm.abilityCardBase = gm.picture("abilityCardBase");
  gm.buttonDisabled = gm.picture("buttonDisabled");
  auto& canvas = s.createObject("Canvas");
  canvas.addComponent<vel::Canvas>();
  canvas.addComponent<vel::RectTransform>().stretch();
  buildPlayfieldTexts(gm, canvas);
  for (const Panel& panel : panels()) buildPanel(gm, canvas, panel);
  buildPanelParts(gm);
  buildCardPopups(gm);
  buildTutorial(gm, canvas);
  buildDungeonOffer(gm);
  buildResults(gm);
  buildPauseButton(gm, canvas);
  buildCurtain(gm, canvas);
}

}  // namespace BattleScene
