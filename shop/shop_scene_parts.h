#pragma once
// The parts of the shop scene's builder (shop/shop_scene.cpp): placing helpers, the
// popups and the tutorial dialog, and their names for the scene's manifest.
#include <string>
#include <string_view>

#include "engine/core/object.h"
#include "engine/core/scene_manifest.h"
#include "engine/render/canvas.h"
#include "engine/render/colour.h"
#include "engine/render/sprite_registry.h"

class TouchControllerMenuShop;
class EngineShop;
class EngineShopInfo;

namespace ShopSceneParts {

// An element whose top left corner lies (x, y) right of and below its parent's.
vel::GameObject& at(vel::GameObject& parent, std::string name, float x, float y, vel::Vec2 size);
// A text on o that takes no taps.
vel::Text& label(vel::GameObject& o, float size, vel::Colour colour,
                 vel::TextAnchor anchor = vel::TextAnchor::MiddleLeft);
// Hidden by scale 0.
void hide(vel::GameObject& o);
// A shop picture by its field (data/screen_sprite_paths.h), or null.
vel::SpriteRef shopSprite(std::string_view field);

// The insufficient popup and the trade confirmation.
void buildTradePopups(vel::GameObject& canvas, TouchControllerMenuShop& c);
// The chest popup with its lights, item, name, grade, close button and animators.
void buildChestPopup(vel::GameObject& canvas, TouchControllerMenuShop& c, EngineShop& shop);
// The drop list with the chests' chances and the four set lists with their panels.
void buildDropLists(vel::GameObject& canvas, TouchControllerMenuShop& c, EngineShopInfo& info);
// The tutorial dialog on its cover, with the speaker and the gift.
void buildTutorialDialog(vel::GameObject& canvas, TouchControllerMenuShop& c);

// The names of everything above.
void addPopupNames(vel::SceneManifest& m);

}  // namespace ShopSceneParts
