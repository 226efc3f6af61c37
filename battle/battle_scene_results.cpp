// Inside the results panel: the win panel and the lose panel, each with its buttons,
// shown one at a time over the results; and the hero's body in the level-up popup.
#include "battle/battle_scene_parts.h"
#include "data/item_sprite_paths.h"
#include "engine/render/rect_transform.h"
#include "engine/render/ui_build.h"

namespace BattleScene {
namespace {

// A panel over the whole results panel, hidden until the battle shows it.
vel::GameObject& resultsPart(vel::GameObject& results, std::string name) {
  vel::GameObject& part = vel::uiFill(results, std::move(name));
  part.setActive(false);
  return part;
}

}  // namespace

void buildResults(GameManager& gm) {
  constexpr float width = vel::kScreenWidth;
  // The lower rows of the results, below what both panels show.
  constexpr int kFirstButtonRow = 9;
  vel::GameObject& win = resultsPart(*gm.gameOverPanel, "winPanel");
  gm.buttonDoubleReward = &labelledButton(gm, win, "buttonDoubleReward", "textButton2xReward", kFirstButtonRow, width);
  labelRow(gm, win, "textButtonNextStage", kFirstButtonRow + 1, width);
  labelRow(gm, win, "textButtonWinHome", kFirstButtonRow + 2, width);
  gm.winPanel = &win;

  vel::GameObject& lose = resultsPart(*gm.gameOverPanel, "losePanel");
  gm.buttonRevive = &labelledButton(gm, lose, "buttonRevive", "textButtonRevive", kFirstButtonRow, width);
  labelRow(gm, lose, "textButtonRetry", kFirstButtonRow + 1, width);
  labelRow(gm, lose, "textButtonLoseHome", kFirstButtonRow + 2, width);
  gm.losePanel = &lose;

  // Between the popup's description and its OK.
  auto& body = vel::uiElement(*gm.popupLvUp, "panelEquipedArmorLvup", {-150, 10}, {80, 80}).addComponent<vel::Image>();
  body.sprite = sprite(ItemSpritePaths::setArmorSpritePath("base"));
  body.raycastTarget = false;
  gm.panelEquipedArmorLvup = &body;
}

}  // namespace BattleScene
