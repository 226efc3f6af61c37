/*
 * Builds the menu header as a reusable template: a bar with LoadGameInfo on it, four labels that
 * component writes to, and a button that calls it. The template is made on first request, and
 * registering it lets scenes find it by path.
 */
#include "data/menu_header.h"

#include <string>

#include "data/load_game_info.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/render/button.h"
#include "engine/render/canvas.h"
#include "engine/render/rect_transform.h"
#include "engine/render/ui_build.h"

namespace {

constexpr float kBarHeight = 80;

// An element of the bar, `x` from its left edge, vertically centred.
vel::GameObject& element(vel::GameObject& bar, std::string name, float x, float width) {
  return vel::uiElement(bar, std::move(name), {x, 0}, {width, kBarHeight - 20}, {0, 0.5f});
}

vel::Text& label(vel::GameObject& bar, std::string name, float x, float width) {
  auto& t = vel::uiLabel(element(bar, std::move(name), x, width), 24, vel::Colour::white());
  // A long number stays on one line instead of breaking inside the bar.
  t.wrap = false;
  return t;
}

void buildHeader(vel::GameObject& bar) {
  auto& rt = bar.addComponent<vel::RectTransform>();
  // Anchored to both top corners with no extra width, the bar follows its parent's width and hangs
  // down from the top edge.
  rt.anchorMin = {0, 1};
  rt.anchorMax = {1, 1};
  rt.pivot = {0.5f, 1};
  rt.anchoredPosition = {0, 0};
  rt.sizeDelta = {0, kBarHeight};
  auto& header = bar.addComponent<LoadGameInfo>();

  // Positions are fixed: the columns run from 10 to 530, where the shop button ends.
  header.textGold = &label(bar, "TextGold", 10, 120);
  header.textGem = &label(bar, "TextGem", 140, 100);
  header.textEnergy = &label(bar, "TextEnergy", 250, 110);
  header.textTimer = &label(bar, "TextTimer", 360, 90);

  auto& shop = element(bar, "ButtonShop", 460, 70);
  shop.addComponent<vel::Image>().colour = vel::Colour::bytes(240, 190, 60);
  shop.addComponent<vel::Button>().onClick.add(header, &LoadGameInfo::goToShop);
}

}  // namespace

vel::TemplateRef menuHeaderTemplate() {
  static const vel::TemplateRef t = vel::makeTemplate("MenuHeader", buildHeader);
  return t;
}

void registerMenuHeaderTemplate() { vel::registerTemplate(std::string(kMenuHeaderTemplatePath), menuHeaderTemplate()); }
