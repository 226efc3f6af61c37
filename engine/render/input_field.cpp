/*
 * Edits the string inside textComponent directly and keeps no copy. A click asks UiEvents for the
 * focus, and whether the field is focused is always read back from there.
 */
#include "engine/render/input_field.h"

#include "engine/base/utf8.h"
#include "engine/core/engine.h"
#include "engine/render/ui_events.h"

namespace vel {

void InputField::setText(std::string t) {
  if (textComponent) textComponent->text = std::move(t);
}

bool InputField::isFocused() const {
  auto* ev = gameObject().scene().engine().findService<UiEvents>();
  return ev && ev->focused() == this;
}

void InputField::onPointerClick(PointerEvent&) {
  if (!interactable || !textComponent) return;
  // service, not findService: a click needs the event system to hold the focus.
  gameObject().scene().engine().service<UiEvents>().focus(this);
}

void InputField::edit(const std::string& typed, bool backspace) {
  if (!textComponent) return;
  std::string& t = textComponent->text;
  // Backspace is applied before the typed text of the same call.
  if (backspace) t.resize(previousCharacter(t, t.size()));
  // Characters one by one, so a limit never cuts one in half; control characters are dropped.
  for (std::size_t i = 0; i < typed.size();) {
    const unsigned char c = static_cast<unsigned char>(typed[i]);
    const std::size_t next = nextCharacter(typed, i);
    const std::string ch = typed.substr(i, next - i);
    i = next;
    // The first byte is enough: every byte of a longer UTF-8 character is 0x80 or above.
    if (c < 0x20 || c == 0x7F) continue;
    // With a limit of 5 and 4 characters present, typing "ab" adds only the a. Text already over
    // the limit is not cut.
    if (characterLimit > 0 && utf8Length(t) >= static_cast<std::size_t>(characterLimit)) break;
    t += ch;
  }
}

void InputField::endEdit() { onEndEdit.invoke(); }

void InputField::update() {
  if (placeholder) placeholder->setEnabled(text().empty());
}

void InputField::onDisable() {
  auto* ev = gameObject().scene().engine().findService<UiEvents>();
  // Gives up the focus only if this field holds it, so another field's edit is not disturbed.
  if (ev && ev->focused() == this) ev->focus(nullptr);
}

}  // namespace vel
