#pragma once
// The menu-header template: a bar across the top of its canvas holding LoadGameInfo,
// its four texts (gold, gems, energy, countdown) and the shop button bound to
// LoadGameInfo::goToShop. Each menu scene places it under its canvas:
//
//   registerMenuHeaderTemplate();   // once, at program start
//   scene.instantiate(vel::findTemplate(kMenuHeaderTemplatePath), {}, 0, &canvas);
#include <string_view>

#include "engine/core/templates.h"

inline constexpr std::string_view kMenuHeaderTemplatePath = "Prefabs/Menu/MenuHeader";

// The header's template (its object names: "TextGold", "TextGem", "TextEnergy",
// "TextTimer", "ButtonShop").
vel::TemplateRef menuHeaderTemplate();
// Registers it under kMenuHeaderTemplatePath.
void registerMenuHeaderTemplate();
