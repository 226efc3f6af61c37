#pragma once
// The templates of the map's popups, each registered at its field's path (popup_slot.h)
// by registerWorldMapTemplates (world_scene.h), and the two popups that are objects of
// the scene.
#include "engine/core/object.h"

// The five weekday dungeon popups, the two seasonal ones, the weekend hub and the
// ads-not-ready popup.
void registerDungeonPopupTemplates();
// The Halloween and Chinese New Year prize boards.
void registerPrizeBoardTemplates();
void registerLoginTemplate();
void registerStarRewardTemplate();
void registerConfigTemplate();
// The quit question and the two tutorial pointers.
void registerSmallPopupTemplates();

// The news and rate-us popups, hidden objects of the scene under the canvas.
vel::GameObject& buildNewsPopup(vel::GameObject& canvas);
vel::GameObject& buildRatePopup(vel::GameObject& canvas);
