// The world map's popup templates: the stage confirmation and the first tutorial
// overlay here, the other popups in their own files (worldmap/popup_templates.h).
#include <string>
#include <string_view>

#include "data/localization_data.h"
#include "engine/core/templates.h"
#include "engine/render/rect_transform.h"
#include "engine/render/ui_build.h"
#include "worldmap/pop_up_confirm_stage.h"
#include "worldmap/popup_slot.h"
#include "worldmap/popup_templates.h"
#include "worldmap/world_geometry.h"
#include "worldmap/world_layout.h"
#include "worldmap/world_scene.h"

namespace {

using vel::Colour;
using vel::GameObject;
using vel::Rect;
using vel::Vec2;
using namespace WorldLayout;
namespace geo = WorldGeometry;

constexpr std::string_view kConfirmation = "popupConfirmation";
constexpr std::string_view kFirstTutorialOverlay = "popupTutorialCoverBottomUpper";
constexpr Vec2 kPanelSize{480, 560};

// The confirmation: a shade that takes every tap, the panel with the title, the three
// monster pictures, the cost, OK and the close button, and the tutorial pointer at OK.
void buildConfirmation(GameObject& root) {
  auto& c = root.addComponent<popUpConfirmStage>();
  auto& panel = popupFrame(root, "ConfirmPanel", kPanelSize);
  c.textConfirmationTitle = &label(panel, "textConfirmationTitle", {20, 440, 440, 90}, 28);
  GameObject** monsters[] = {&c.popupMonsterBase1, &c.popupMonsterBase2, &c.popupMonsterBase3};
  for (int i = 0; i < 3; ++i) {
    const float x = 40 + 140.0f * static_cast<float>(i);
    auto& m = placed(panel, "popupMonsterBase" + std::to_string(i + 1), {x, 270, 120, 120});
    image(m, nullptr);
    *monsters[i] = &m;
  }
  c.textConfirmationCost = &label(panel, "textConfirmationCost", {20, 200, 440, 50}, 26);
  c.popupOKButton = &button(panel, "popupOKButton", {130, 90, 220, 80}, LocalizationData::getText("ok"),
                            Colour::white(), c, &popUpConfirmStage::toBattle);
  closeButton(panel, "buttonCloseConfirmation", c, &popUpConfirmStage::closePopup);

  auto& pointer = placed(panel, "popupTutorialConfirm", {40, 10, 400, 70});
  c.texTutorConfirmStage1 = &vel::uiLabel(pointer, 24, Colour::bytes(200, 120, 20));
  pointer.setActive(false);
  c.popupTutorialConfirm = &pointer;
}

// The first tutorial overlay: a shade over the whole screen but stage 1, which the new
// player is to tap (the map opens on it).
void buildFirstTutorialOverlay(GameObject& root) {
  const Vec2 first = geo::stageInBand(1) + Vec2{geo::kViewport.x, geo::kViewport.y};
  const Rect hole = around(first, {120, 120});
  const Rect covers[] = {
      {0, 0, vel::kScreenWidth, hole.y},                                              // below
      {0, hole.yMax(), vel::kScreenWidth, vel::kScreenHeight - hole.yMax()},          // above
      {0, hole.y, hole.x, hole.height},                                               // left
      {hole.xMax(), hole.y, vel::kScreenWidth - hole.xMax(), hole.height},            // right
  };
  const char* names[] = {"coverBottom", "coverUpper", "coverLeft", "coverRight"};
  for (int i = 0; i < 4; ++i) image(placed(root, names[i], covers[i]), nullptr, WorldLayout::kShade, true);
}

}  // namespace

void registerWorldMapTemplates() {
  registerPopupTemplate(kConfirmation, buildConfirmation);
  registerPopupTemplate(kFirstTutorialOverlay, buildFirstTutorialOverlay);
  registerDungeonPopupTemplates();
  registerPrizeBoardTemplates();
  registerLoginTemplate();
  registerStarRewardTemplate();
  registerConfigTemplate();
  registerSmallPopupTemplates();
}
