#pragma once
// How the status screen changes what it shows: popups, pointers and marks are shown by
// scaling their object to 1 and hidden by scaling it to 0 (an object scaled to 0 draws
// nothing and takes no taps); texts and pictures are written where the scene has them.
#include <string>

#include "engine/core/object.h"
#include "engine/render/canvas.h"

namespace StatusView {

inline void show(vel::GameObject* o, bool shown) {
  if (o) o->transform().setLocalScale({shown ? 1.0f : 0.0f, shown ? 1.0f : 0.0f, 1});
}

// Scaled to something on both axes (the object itself; its parents aside).
inline bool shown(const vel::GameObject* o) {
  if (!o) return false;
  const vel::Vec3 s = o->transform().localScale();
  return s.x != 0 && s.y != 0;
}

// The object of a component, or null.
template <class C>
vel::GameObject* objectOf(C* c) {
  return c ? &c->gameObject() : nullptr;
}

inline void setText(vel::Text* t, std::string text) {
  if (t) t->text = std::move(text);
}

inline void setSprite(vel::Image* i, vel::SpriteRef sprite) {
  if (i) i->sprite = sprite;
}

}  // namespace StatusView
