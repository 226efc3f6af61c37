#pragma once
// The world map's popups. Each popup field of the map's controller is a slot: it first
// holds the template registered at "Prefabs/WorldMap/" + the field's name and, after its
// first opening, the instance made from it, which is then only shown and hidden (by
// activation) while the scene lives. A popup's own start-up therefore runs once, when
// its instance first shows.
//
//   PopupSlot popupStarReward;                       // the builder sets templ
//   popupStarReward.instantiate(canvas);             // the first opening
//   popupStarReward.show();                          // every later one
//   if (auto* panel = popupStarReward.find<StarRewardPopupForward>()) panel->setLocationStarInfo(0);
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/scene.h"
#include "engine/core/templates.h"

// Where the map's popup templates are registered: kPopupPathPrefix + the field's name.
inline constexpr std::string_view kPopupPathPrefix = "Prefabs/WorldMap/";
inline std::string popupTemplatePath(std::string_view field) {
  return std::string(kPopupPathPrefix) + std::string(field);
}

// Registers a popup's template at its field's path (over any template there before).
void registerPopupTemplate(std::string_view field, std::function<void(vel::GameObject& root)> build);

// Makes an instance of a popup template under the canvas: at position 0 with no rotation,
// stretched over the whole canvas, shown.
vel::GameObject& instantiatePopup(const vel::Template& popup, vel::GameObject& canvas);

class PopupSlot {
 public:
  vel::TemplateRef templ;  // until the first opening

  // The instance, once made (and while its object lives), else null.
  vel::GameObject* instance() const { return instance_.get(); }
  bool holdsInstance() const { return instance() != nullptr; }

  // Makes the instance from the template (instantiatePopup) and keeps it; null when the
  // slot has no template.
  vel::GameObject* instantiate(vel::GameObject& canvas);
  // Shows or hides the instance; nothing while the slot holds only the template.
  void show();
  void hide();
  bool shown() const;

  // A component of the instance (its root or below, shown or not), found by type; null
  // while there is no instance, so a forward to a popup that was never opened does nothing.
  template <class T>
  T* find() const {
    vel::GameObject* o = instance();
    return o ? o->getComponentInChildren<T>(true) : nullptr;
  }

 private:
  vel::ObjectRef instance_;
};
