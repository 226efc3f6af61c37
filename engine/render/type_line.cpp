/*
 * Types a line into a text, one character per frame. `line` is held by value to last across
 * frames; `typing` and the pointers must outlive the routine.
 */
#include "engine/render/type_line.h"

#include "engine/base/utf8.h"

namespace vel {

Routine typeLine(Text* text, std::string line, bool& typing, AudioSource* sound) {
  typing = true;
  if (sound) sound->play();
  if (text) text->text.clear();
  for (std::size_t i = 0; i < line.size();) {
    const std::size_t next = nextCharacter(line, i);
    if (text) text->text.append(line, i, next - i);
    i = next;
    co_await nextFrame();
  }
  typing = false;
  if (sound) sound->stop();
}

}  // namespace vel
