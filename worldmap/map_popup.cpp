/*
 * Gives the map popups null-tolerant steps on scene objects, plus the one closing sequence they
 * share.
 */
#include "worldmap/map_popup.h"

#include <string>

#include "engine/core/scene.h"
#include "worldmap/touch_controller_menu_stage.h"

namespace MapPopup {

TouchControllerMenuStage* findMap(const vel::Component& popup) {
  return popup.gameObject().scene().findObjectOfType<TouchControllerMenuStage>();
}

void play(vel::AudioSource* sound) {
  if (sound) sound->play();
}

// An object without an Image is left alone, just like a null one.
void setSprite(vel::GameObject* o, vel::SpriteRef sprite) {
  if (auto* image = o ? o->getComponent<vel::Image>() : nullptr) image->sprite = sprite;
}

void show(vel::GameObject* o, bool on) {
  if (o) o->setActive(on);
}

void setText(vel::Text* t, std::string_view text) {
  if (t) t->text = std::string(text);
}

// Without a controller nothing happens at all: no hiding, no register change and no click.
void close(TouchControllerMenuStage* tm, PopupSlot TouchControllerMenuStage::*popup) {
  if (!tm) return;
  (tm->*popup).hide();
  tm->popup = "no";
  play(tm->audioClickButton);
}

}  // namespace MapPopup
