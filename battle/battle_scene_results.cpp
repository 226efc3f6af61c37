// Inside the results panel: the earnings, the boxes of the items found, the event
// shards, then the win panel (stars, doubled reward, next stage, home) and the lose
// panel (revive, home), shown one at a time, and the retry under both; in the level-up
// popup its OK and the hero's body with his old and new level.
#include <string>

#include "battle/battle_scene_parts.h"
#include "data/battle_sprite_paths.h"
#include "data/item_sprite_paths.h"
#include "engine/render/animator.h"
#include "engine/render/bool_visual.h"
#include "engine/render/rect_transform.h"
#include "engine/render/ui_build.h"

namespace BattleScene {
namespace {

constexpr float kWidth = vel::kScreenWidth;
// The buttons' rows, below what both panels show.
constexpr int kFirstButtonRow = 9;
// The found items' row is laid out in units twice the screen's (its boxes step by 110
// to 330 from the middle), drawn at half size.
constexpr float kBoxRowScale = 0.5f;
constexpr vel::Vec2 kBoxSize{180, 180};

// A part over the whole results panel, hidden until the battle shows it.
vel::GameObject& resultsPart(vel::GameObject& results, std::string name) {
  vel::GameObject& part = vel::uiFill(results, std::move(name));
  part.setActive(false);
  return part;
}

vel::Image& picture(vel::GameObject& parent, std::string name, vel::Vec2 at, vel::Vec2 size,
                    vel::Vec2 anchor = {0.5f, 0.5f}) {
  auto& image = vel::uiElement(parent, std::move(name), at, size, anchor).addComponent<vel::Image>();
  image.raycastTarget = false;
  return image;
}

vel::Text& number(vel::GameObject& parent, std::string name, vel::Vec2 at, vel::Vec2 size,
                  vel::Vec2 anchor = {0.5f, 0.5f}) {
  return vel::uiLabel(vel::uiElement(parent, std::move(name), at, size, anchor), 28, vel::Colour::white());
}

void buildEarnings(GameManager& gm, vel::GameObject& results) {
  vel::Text* GameManager::*const texts[] = {&GameManager::EarnedBattleResultExpText,
                                            &GameManager::EarnedBattleResultGoldText,
                                            &GameManager::EarnedBattleResultGemText};
  const char* const names[] = {"EarnedBattleResultExpText", "EarnedBattleResultGoldText", "EarnedBattleResultGemText"};
  for (int i = 0; i < 3; ++i)
    gm.*texts[i] = &number(results, names[i], {0, -200 - 50 * static_cast<float>(i)}, {300, 44}, {0.5f, 1});
}

// The four boxes all stand at one place; each payout moves them apart by their number.
void buildFoundItems(GameManager& gm, vel::GameObject& results) {
  auto& row = vel::uiElement(results, "itemGetBoxes", {0, -360}, {2 * kWidth, kBoxSize.y}, {0.5f, 1});
  row.transform().setLocalScale({kBoxRowScale, kBoxRowScale, 1});
  for (std::size_t i = 0; i < gm.itemGetBox.size(); ++i) {
    const std::string n = std::to_string(i + 1);
    vel::Image& box = picture(row, "itemGetBox" + n, {0, 0}, kBoxSize);
    box.sprite = gm.picture("boxGradeGreen");
    gm.itemGetBox[i] = &box;
    gm.itemGetEquip[i] = &picture(box.gameObject(), "itemGetEquip" + n, {0, 0}, {130, 130});
    gm.itemGetType[i] = &picture(box.gameObject(), "itemGetType" + n, {62, -62}, {50, 50});
  }
}

void buildShards(GameManager& gm, vel::GameObject& results) {
  vel::Image& back = picture(results, "imageBGShard", {0, -470}, {200, 60}, {0.5f, 1});
  back.colour = vel::Colour::bytes(0, 0, 0, 120);
  gm.imageShard = &picture(back.gameObject(), "imageShard", {-60, 0}, {50, 50});
  gm.totalGetShard = &number(back.gameObject(), "totalGetShard", {30, 0}, {120, 50});
  back.gameObject().setActive(false);
  gm.imageBGShard = &back.gameObject();
}

void buildWinPanel(GameManager& gm, vel::GameObject& results) {
  vel::GameObject& win = resultsPart(results, "winPanel");
  for (std::size_t i = 0; i < gm.starCompletion.size(); ++i) {
    const float x = 90 * (static_cast<float>(i) - 1);
    vel::Image& star = picture(win, "starCompletion" + std::to_string(i + 1), {x, -85}, {70, 70}, {0.5f, 1});
    star.sprite = sprite(BattleSpritePaths::kStar);
    auto& animator = star.gameObject().addComponent<vel::Animator>();
    animator.setBool("isShow", false);
    star.gameObject().addComponent<vel::BoolVisual>();
    gm.starCompletion[i] = &animator;
  }
  gm.buttonDoubleReward = &labelledButton(gm, win, "buttonDoubleReward", "textButton2xReward", kFirstButtonRow, kWidth,
                                          &GameManager::ButtonDoubleReward);
  gm.buttonDoubleReward->colour = vel::Colour::white();  // its picture says whether it may be used
  gm.buttonDoubleReward->sprite = gm.picture("buttonEnabledGreen");
  vel::Image& next = labelledButton(gm, win, "buttonNextStage", "textButtonNextStage", kFirstButtonRow + 1, kWidth,
                                    &GameManager::ButtonNextStage);
  next.colour = vel::Colour::white();  // its picture says whether there is a next stage
  next.sprite = gm.picture("buttonEnabledYellow");
  gm.buttonNextStage = &next;
  labelledButton(gm, win, "buttonWinHome", "textButtonWinHome", kFirstButtonRow + 2, kWidth,
                 &GameManager::ExecuteQuitBattle);
  gm.winPanel = &win;
}

void buildLosePanel(GameManager& gm, vel::GameObject& results) {
  vel::GameObject& lose = resultsPart(results, "losePanel");
  gm.buttonRevive =
      &labelledButton(gm, lose, "buttonRevive", "textButtonRevive", kFirstButtonRow, kWidth, &GameManager::ButtonRevive);
  gm.buttonRevive->colour = vel::Colour::white();  // its picture says whether it may be used
  gm.buttonRevive->sprite = gm.picture("buttonEnabledGreen");
  labelledButton(gm, lose, "buttonLoseHome", "textButtonLoseHome", kFirstButtonRow + 2, kWidth,
                 &GameManager::ExecuteQuitBattle);
  gm.losePanel = &lose;
}

// Under the win and the lose panel alike.
void buildRetry(GameManager& gm, vel::GameObject& results) {
  labelledButton(gm, results, "buttonRetry", "textButtonRetry", kFirstButtonRow + 3, kWidth, &GameManager::ButtonRetry);
}

// Below the popup's OK: the body, the level before and the level after.
void buildLevelUp(GameManager& gm) {
  vel::GameObject& popup = *gm.popupLvUp;
  labelledButton(gm, popup, "buttonLevelUpOK", "textButtonLevelUpOk", 2,
                 popup.getComponent<vel::RectTransform>()->sizeDelta.x, &GameManager::ButtonCloseLevelUP);
  vel::Image& body = picture(popup, "panelEquipedArmorLvup", {-140, -100}, {70, 70});
  body.sprite = sprite(ItemSpritePaths::setArmorSpritePath("base"));
  gm.panelEquipedArmorLvup = &body;
  gm.levelUpCurrentText = &number(popup, "levelUpCurrentText", {-20, -100}, {90, 44});
  gm.levelUpNewText = &number(popup, "levelUpNewText", {110, -100}, {90, 44});
}

}  // namespace

void buildResults(GameManager& gm) {
  vel::GameObject& results = *gm.gameOverPanel;
  buildEarnings(gm, results);
  buildFoundItems(gm, results);
  buildShards(gm, results);
  buildWinPanel(gm, results);
  buildLosePanel(gm, results);
  buildRetry(gm, results);
  buildLevelUp(gm);
}

}  // namespace BattleScene
