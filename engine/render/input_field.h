#pragma once
// A one-line text field (the redeem code boxes). A click gives it the focus; while
// it has it, typed characters are appended to its text component, Backspace takes
// the last one off and Return (or Escape, or a press elsewhere) ends the edit. The
// text lives in textComponent, so game code reads and empties the field through
// that text. The placeholder shows while the text is empty.
#include <string>

#include "engine/core/component.h"
#include "engine/render/callbacks.h"
#include "engine/render/canvas.h"
#include "engine/render/pointer.h"

namespace vel {

class InputField : public Behaviour, public PointerHandler {
 public:
  Text* textComponent = nullptr;  // set in the scene (usually a child)
  Text* placeholder = nullptr;
  int characterLimit = 0;         // in characters; 0 for no limit
  bool interactable = true;
  Callbacks onEndEdit;

  std::string text() const { return textComponent ? textComponent->text : std::string(); }
  void setText(std::string t);
  bool isFocused() const;

  bool handlesPress() const override { return true; }
  void onPointerClick(PointerEvent&) override;
  void update() override;
  void onDisable() override;

  // Called by the event system.
  void edit(const std::string& typed, bool backspace);
  void endEdit();
};

}  // namespace vel
