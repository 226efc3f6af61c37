#pragma once
// The world-map controller's popup fields by name: each takes its template from
// popupTemplatePath(name) when the scene is built.
#include <span>
#include <string_view>

#include "engine/core/templates.h"
#include "worldmap/popup_slot.h"

class TouchControllerMenuStage;

struct PopupField {
  std::string_view name;
  PopupSlot TouchControllerMenuStage::*slot = nullptr;                 // a popup, kept once opened
  vel::TemplateRef TouchControllerMenuStage::*overlay = nullptr;       // a tutorial overlay, not kept
};

// Every popup and overlay field, in the controller's declaration order.
std::span<const PopupField> worldPopupFields();
