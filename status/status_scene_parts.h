#pragma once
// The pieces the status scene's builder makes its interface of (status/status_scene.cpp
// builds the screen, status/status_scene_popups.cpp its popups). Elements are placed by
// their centre's offset from the centre of their parent, on the fixed 540 x 960 screen.
#include <string>
#include <string_view>

#include "engine/core/object.h"
#include "engine/render/button.h"
#include "engine/render/canvas.h"
#include "engine/render/ui_build.h"

class EngineStatus;
class TouchControllerMenuStatus;

namespace StatusScene {

using vel::Colour;
using vel::GameObject;
using vel::TextAnchor;
using vel::Vec2;
using E = EngineStatus;
using C = TouchControllerMenuStatus;

inline constexpr vel::Colour kShade(0, 0, 0, 0.6f);
inline constexpr vel::Colour kPanel = vel::Colour::bytes(245, 240, 225);
inline constexpr vel::Colour kDark = vel::Colour::bytes(40, 40, 52);
inline constexpr vel::Colour kGrey = vel::Colour::bytes(120, 120, 130);
inline constexpr vel::Colour kBlue = vel::Colour::bytes(60, 110, 190);
inline constexpr vel::Colour kGreen = vel::Colour::bytes(60, 160, 90);

// A picture on o (a plain box of its colour without a sprite); it lets taps through
// unless takesTaps.
vel::Image& image(vel::GameObject& o, vel::SpriteRef sprite, vel::Colour colour = vel::Colour::white(),
                  bool takesTaps = false);
// A new element with a text on it, named after the text's field.
vel::Text& label(vel::GameObject& parent, std::string name, vel::Vec2 at, vel::Vec2 size, float fontSize,
                 vel::Colour colour = vel::Colour::black(), vel::TextAnchor alignment = vel::TextAnchor::MiddleCenter);

// A button: its element with a picture that takes the taps, and its caption (a text
// named captionName, none when empty) on it.
struct ButtonParts {
  vel::GameObject& object;
  vel::Image& look;
  vel::Text* caption;
};
ButtonParts buttonShell(vel::GameObject& parent, std::string name, vel::Vec2 at, vel::Vec2 size, vel::Colour colour,
                        std::string captionName = "", float fontSize = 24);
template <class T>
ButtonParts button(vel::GameObject& parent, std::string name, vel::Vec2 at, vel::Vec2 size, vel::Colour colour,
                   T& target, void (T::*onClick)(), std::string captionName = "", float fontSize = 24) {
  ButtonParts b = buttonShell(parent, std::move(name), at, size, colour, std::move(captionName), fontSize);
  b.object.addComponent<vel::Button>().onClick.add(target, onClick);
  return b;
}

// A popup: a full-screen backdrop that takes every tap, hidden (scaled to 0), and its
// panel in the middle (offset from the screen's centre).
struct Popup {
  vel::GameObject& root;
  vel::GameObject& panel;
};
Popup popup(vel::GameObject& canvas, std::string name, vel::Vec2 panelSize, vel::Vec2 at = {0, 0});

// The inventory grid inside its area (status/status_scene_inventory.cpp).
void buildInventory(vel::GameObject& inventory);
// The popups, in drawing order from the bottom up (status/status_scene_inventory.cpp,
// status/status_scene_popups.cpp).
void buildInventoryPopups(vel::GameObject& canvas, EngineStatus& e, TouchControllerMenuStatus& c);
void buildBuildPopup(vel::GameObject& canvas, EngineStatus& e, TouchControllerMenuStatus& c);
void buildResetAndSuccessPopups(vel::GameObject& canvas, EngineStatus& e, TouchControllerMenuStatus& c);
void buildSetPopup(vel::GameObject& canvas, EngineStatus& e, TouchControllerMenuStatus& c);
void buildTutorial(vel::GameObject& canvas, TouchControllerMenuStatus& c);

}  // namespace StatusScene
