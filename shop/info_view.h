#pragma once
// How the info screen changes what it shows: panels, areas, buttons, covers and the
// confirmation are shown by scaling their object to 1 on all three axes and hidden by
// scaling it to 0 (an object scaled to 0 draws nothing and takes no taps).
#include <string>

#include "engine/core/object.h"
#include "engine/render/canvas.h"

namespace InfoView {

inline void show(vel::GameObject* o, bool shown) {
  const float s = shown ? 1.0f : 0.0f;
  if (o) o->transform().setLocalScale({s, s, s});
}

template <class C>
void show(C* c, bool shown) {
  if (c) show(&c->gameObject(), shown);
}

inline void setText(vel::Text* t, std::string text) {
  if (t) t->text = std::move(text);
}

inline void setSprite(vel::Image* i, vel::SpriteRef sprite) {
  if (i) i->sprite = sprite;
}

}  // namespace InfoView
