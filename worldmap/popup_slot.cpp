/*
 * Registers popup templates under a path made from their field name, and puts instances of them on
 * the canvas. A PopupSlot remembers the instance it made, and show(), hide() and shown() act on
 * that object.
 */
#include "worldmap/popup_slot.h"

#include "engine/render/rect_transform.h"

void registerPopupTemplate(std::string_view field, std::function<void(vel::GameObject& root)> build) {
  vel::registerTemplate(popupTemplatePath(field), vel::makeTemplate(std::string(field), std::move(build)));
}

vel::GameObject& instantiatePopup(const vel::Template& popup, vel::GameObject& canvas) {
  vel::GameObject& o = canvas.scene().instantiate(popup, {}, 0, &canvas);
  auto* rt = o.getComponent<vel::RectTransform>();
  // Adds the transform when the template's root has none, so stretch() has one to work on.
  if (!rt) rt = &o.addComponent<vel::RectTransform>();
  rt->stretch();
  o.setActive(true);
  return o;
}

vel::GameObject* PopupSlot::instantiate(vel::GameObject& canvas) {
  if (!templ) return nullptr;
  vel::GameObject& o = instantiatePopup(*templ, canvas);
  instance_ = &o;
  return &o;
}

void PopupSlot::show() {
  // With no instance there is nothing to show; this does not create one.
  if (vel::GameObject* o = instance()) o->setActive(true);
}

void PopupSlot::hide() {
  if (vel::GameObject* o = instance()) o->setActive(false);
}

bool PopupSlot::shown() const {
  vel::GameObject* o = instance();
  return o && o->activeSelf();
}
