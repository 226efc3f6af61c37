#include "engine/render/input_field.h"

#include "engine/core/engine.h"
#include "engine/render/ui_events.h"

namespace vel {

std::size_t utf8Length(const std::string& s) {
  std::size_t n = 0;
  for (unsigned char c : s)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

namespace {
void popLastCharacter(std::string& s) {
  while (!s.empty()) {
    const unsigned char c = static_cast<unsigned char>(s.back());
    s.pop_back();
    if ((c & 0xC0) != 0x80) break;
  }
}
}  // namespace

void InputField::setText(std::string t) {
  if (textComponent) textComponent->text = std::move(t);
}

bool InputField::isFocused() const {
  auto* ev = gameObject().scene().engine().findService<UiEvents>();
  return ev && ev->focused() == this;
}

void InputField::onPointerClick(PointerEvent&) {
  if (!interactable || !textComponent) return;
  gameObject().scene().engine().service<UiEvents>().focus(this);
}

void InputField::edit(const std::string& typed, bool backspace) {
  if (!textComponent) return;
  std::string& t = textComponent->text;
  if (backspace) popLastCharacter(t);
  // Characters one by one, so a limit never cuts one in half; control characters are dropped.
  for (std::size_t i = 0; i < typed.size();) {
    std::size_t len = 1;
    const unsigned char c = static_cast<unsigned char>(typed[i]);
    if (c >= 0xF0) len = 4;
    else if (c >= 0xE0) len = 3;
    else if (c >= 0xC0) len = 2;
    const std::string ch = typed.substr(i, len);
    i += len;
    if (c < 0x20 || c == 0x7F) continue;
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
  if (ev && ev->focused() == this) ev->focus(nullptr);
}

}  // namespace vel
