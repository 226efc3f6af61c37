#pragma once
// Carried by a button inside the scrolled map: a drag that begins on the button scrolls
// the map as one on the map's background would. The button keeps its press, so a drag
// that ends on it may still click, and the stage taps' filter then decides.
#include "engine/core/component.h"

namespace vel {
class ScrollView;
}

class PropogateDrag : public vel::Behaviour {
 public:
  vel::ScrollView* scrollView = nullptr;  // of the first object tagged "scrollView"

  // Hands begin drag, drag, end drag, potential drag and the wheel on to the scroll view
  // through the event trigger of its own object; with no scroll view, nothing.
  void start() override;
};
