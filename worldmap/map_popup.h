#pragma once
// What the world map's popups share: the map's controller found at their start, and
// small steps on scene objects that may be missing (a popup built without one of its
// parts does nothing with it rather than fail).
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/render/audio.h"
#include "engine/render/canvas.h"
#include "engine/render/sprite_registry.h"
#include "worldmap/popup_slot.h"

class TouchControllerMenuStage;

namespace MapPopup {

// The world-map controller of the popup's scene, or null.
TouchControllerMenuStage* findMap(const vel::Component& popup);

void play(vel::AudioSource* sound);
// The picture of an object's Image.
void setSprite(vel::GameObject* o, vel::SpriteRef sprite);
void show(vel::GameObject* o, bool on = true);
void setText(vel::Text* t, std::string_view text);

// A popup's close button: hides the instance the controller's field holds, writes the
// register "no" and plays the click.
void close(TouchControllerMenuStage* tm, PopupSlot TouchControllerMenuStage::*popup);

}  // namespace MapPopup
