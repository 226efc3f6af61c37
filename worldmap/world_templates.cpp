// The world map's popup templates: the stage confirmation, the first tutorial overlay
// and the bare stand-ins of the popups still to come.
#include <string>
#include <string_view>

#include "data/localization_data.h"
#include "engine/core/templates.h"
#include "engine/render/rect_transform.h"
#include "engine/render/ui_build.h"
#include "worldmap/bare_popup.h"
#include "worldmap/pop_up_confirm_stage.h"
#include "worldmap/popup_slot.h"
#include "worldmap/world_geometry.h"
#include "worldmap/world_layout.h"
#include "worldmap/world_popup_fields.h"
#include "worldmap/world_scene.h"

namespace {

using vel::Colour;
using vel::GameObject;
using vel::Rect;
using vel::Vec2;
using WorldLayout::around;
using WorldLayout::button;
using WorldLayout::image;
using WorldLayout::placed;
namespace geo = WorldGeometry;

constexpr std::string_view kConfirmation = "popupConfirmation";
constexpr std::string_view kFirstTutorialOverlay = "popupTutorialCoverBottomUpper";
constexpr Vec2 kPanelSize{480, 560};

const Colour kShade(0, 0, 0, 0.6f);
const Colour kPanel = Colour::bytes(245, 240, 225);

// The confirmation: a shade that takes every tap, the panel with the title, the three
// monster pictures, the cost, OK and the close button, and the tutorial pointer at OK.
void buildConfirmation(GameObject& root) {
  image(root, nullptr, kShade, true);
  auto& c = root.addComponent<popUpConfirmStage>();
  auto& panel = placed(root, "ConfirmPanel", around(vel::kScreenRect.centre(), kPanelSize));
  image(panel, nullptr, kPanel, true);
  const auto text = [&panel](std::string name, const Rect& r, float size) -> vel::Text& {
    return vel::uiLabel(placed(panel, std::move(name), r), size);
  };
  c.textConfirmationTitle = &text("textConfirmationTitle", {20, 440, 440, 90}, 28);
  GameObject** monsters[] = {&c.popupMonsterBase1, &c.popupMonsterBase2, &c.popupMonsterBase3};
  for (int i = 0; i < 3; ++i) {
    const float x = 40 + 140.0f * static_cast<float>(i);
    auto& m = placed(panel, "popupMonsterBase" + std::to_string(i + 1), {x, 270, 120, 120});
    image(m, nullptr);
    *monsters[i] = &m;
  }
  c.textConfirmationCost = &text("textConfirmationCost", {20, 200, 440, 50}, 26);
  c.popupOKButton = &button(panel, "popupOKButton", {130, 90, 220, 80}, LocalizationData::getText("ok"),
                            Colour::white(), c, &popUpConfirmStage::toBattle);
  button(panel, "buttonCloseConfirmation", {kPanelSize.x - 70, kPanelSize.y - 70, 56, 56}, "X",
         Colour::bytes(190, 70, 60), c, &popUpConfirmStage::closePopup);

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
  for (int i = 0; i < 4; ++i) image(placed(root, names[i], covers[i]), nullptr, kShade, true);
}

void buildBarePopup(GameObject& root, std::string_view field) {
  image(root, nullptr, kShade, true);
  auto& c = root.addComponent<BarePopup>();
  auto& panel = placed(root, "Panel", around(vel::kScreenRect.centre(), {420, 320}));
  image(panel, nullptr, kPanel, true);
  vel::uiLabel(placed(panel, "Title", {20, 180, 380, 100}), 26).text = std::string(field);
  button(panel, "buttonClose", {110, 40, 200, 70}, LocalizationData::getText("back"), Colour::bytes(120, 120, 130), c,
         &BarePopup::close);
}

}  // namespace

void registerWorldMapTemplates() {
  for (const PopupField& f : worldPopupFields()) {
    const std::string field(f.name);
    vel::TemplateRef t;
    if (f.name == kConfirmation)
      t = vel::makeTemplate(field, buildConfirmation);
    else if (f.name == kFirstTutorialOverlay)
      t = vel::makeTemplate(field, buildFirstTutorialOverlay);
    else
      t = vel::makeTemplate(field, [field](GameObject& root) { buildBarePopup(root, field); });
    vel::registerTemplate(popupTemplatePath(f.name), std::move(t));
  }
}
